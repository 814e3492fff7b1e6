// The strong computer's trades: the swaps and buy-outs it offers at the start of its turn, the same weighed
// as advice for any seat on turn, and its answer when another computer would take one of its shops.
#include "computer/StarkerHandel.h"

#include "chronik/Chronik.h"
#include "computer/Abfragen.h"
#include "computer/Computer.h"
#include "computer/Entscheidung.h"
#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "sitze/Entscheider.h"
#include "trading/Abkauf.h"
#include "trading/Tausch.h"

#include <cmath>

namespace {
// How a shop a of another owner may change hands; each the way its rules book it.
enum class Weg {
    Keiner,
    RechnerTausch, // between computers: a for b, announced, no money
    Vorschlag,     // a computer's proposal to a person: a for b, the person pays the classic extra
    Tauschangebot, // a person's offer: a for b, with the extra a computer partner asks
    Zwangskauf,    // between computers: a by force for three times its price
    Kaufvorschlag, // a computer's offer of three times the price to a person
    Abkaufangebot, // an offer of Betrag that the owner answers by its own rule
};

struct Handel {
    Weg Art = Weg::Keiner;
    int a = 0;
    int b = 0;
    int64_t Betrag = 0; // what AmZug pays the owner of a besides; negative: it receives
};

// The prices of the buy-outs worth trying for the last shop of a chain: a classic owner takes the lower
// one in half of its answers and the higher one always.
constexpr int PreisfaktorHalb = (KleinsterPreisfaktor + GroessterPreisfaktor + 1) / 2;

int64_t Kettenpreis(int a, int faktor) {
    return int64_t{faktor} * Spiel.Feld[a].Preis + int64_t{KettenErloese} * Spiel.Feld[a].Erloes;
}

// The trade played through, a person's Yes assumed; a computer owner's answer to an offer is its own.
void Durchspielen(const Handel& h, bool besitzerRechnet) {
    const int p = Spiel.AmZug;
    switch (h.Art) {
    case Weg::Keiner:
        break;
    case Weg::RechnerTausch:
        TauschVollziehen(h.a, h.b, Tauschart::UnterRechnern);
        break;
    case Weg::Vorschlag:
    case Weg::Tauschangebot:
        Buchen(TalerVon(p), -h.Betrag);
        Buchen(TalerVon(Spiel.Feld[h.a].Besitzer), h.Betrag);
        TauschVollziehen(h.a, h.b, h.Art == Weg::Vorschlag ? Tauschart::Vorschlag : Tauschart::Angebot);
        break;
    case Weg::Zwangskauf:
    case Weg::Kaufvorschlag:
        Spiel.Handelspreis = static_cast<int32_t>(h.Betrag);
        GeschaeftUebergeben(h.a, p, false);
        break;
    case Weg::Abkaufangebot:
        Spiel.Handelspreis = static_cast<int32_t>(h.Betrag);
        Spiel.GewaehltesFeld = static_cast<uint8_t>(h.a);
        if (!besitzerRechnet || KlassischeAbkaufAntwort()) GeschaeftUebergeben(h.a, p, false);
        break;
    }
}

// The trades for a that AmZug can start, the classic computer's own first; rechner: AmZug is a computer
// and trades by its initiatives, else a person by commands.
std::vector<Handel> Moeglichkeiten(int a, bool rechner) {
    const int p = Spiel.AmZug;
    const int E = Spiel.Feld[a].Besitzer;
    const bool partnerRechner = IstRechner(E);
    std::vector<Handel> m;
    for (int b = 1; b <= AnzahlFelder; ++b) {
        if (!Tauschkandidat(b, a, E)) continue;
        if (rechner)
            m.push_back(partnerRechner ? Handel{Weg::RechnerTausch, a, b, 0}
                                       : Handel{Weg::Vorschlag, a, b, -Zuzahlung(a, b)});
        else if (const int64_t D = partnerRechner ? KlassischeTauschforderung(a, b) : 0; D <= Kredit(p))
            m.push_back({Weg::Tauschangebot, a, b, D});
    }
    const int64_t dreifach = int64_t{AbkaufFaktor} * Spiel.Feld[a].Preis;
    const bool kredit = Kredit(p) > AbkaufDeckung * dreifach;
    if (rechner && !partnerRechner && kredit) m.push_back({Weg::Kaufvorschlag, a, 0, dreifach});
    // Between computers a sale is forced only where no swap would do, as the classic rules force it.
    if (rechner && partnerRechner && m.empty() && kredit && FreieGeschaefte() < ZwangFreieGeschaefte)
        m.push_back({Weg::Zwangskauf, a, 0, dreifach});
    // A computer answers an offer by its rule; a person is offered money by command only.
    if (partnerRechner || !rechner)
        for (int faktor : {PreisfaktorHalb, GroessterPreisfaktor})
            if (const int64_t preis = Kettenpreis(a, faktor); preis <= Kredit(p))
                m.push_back({Weg::Abkaufangebot, a, 0, preis});
    return m;
}

// The shops that alone keep AmZug from a complete chain, in board order; a computer passes by those a
// person has refused.
template <class Tun> void FuerLetzteGeschaefte(bool rechner, Tun tun) {
    const int p = Spiel.AmZug;
    std::array<uint8_t, 256> fremde = NichtEigeneJeKette(p);
    for (int a = 1; a <= AnzahlFelder; ++a) {
        const Feld& fa = Spiel.Feld[a];
        if (fa.Besitzer == p || fa.Besitzer == 0 || (rechner && !fa.AnfrageErlaubt) || fremde[fa.Kette] != 1)
            continue;
        tun(a);
        fremde = NichtEigeneJeKette(p); // a trade moves owners
    }
}

Kandidaten Durchspiele(const std::vector<Handel>& moeglich) {
    Kandidaten k;
    for (const Handel& h : moeglich) {
        const bool besitzerRechnet = h.a != 0 && IstRechner(Spiel.Feld[h.a].Besitzer);
        k.emplace_back([h, besitzerRechnet] { Durchspielen(h, besitzerRechnet); });
    }
    return k;
}

// A trade with a computer owner, made for real: it is asked or answers by its own rule.
void MitRechnerHandeln(const Handel& h) {
    switch (h.Art) {
    case Weg::RechnerTausch:
        RechnerTauschen(h.a, h.b);
        break;
    case Weg::Zwangskauf:
        ComputerKauftAb(h.a, true);
        break;
    case Weg::Abkaufangebot:
        Spiel.Handelspreis = static_cast<int32_t>(h.Betrag);
        Spiel.GewaehltesFeld = static_cast<uint8_t>(h.a);
        if (AbkaufAntwort()) GeschaeftUebergeben(h.a, Spiel.AmZug, false);
        break;
    default:
        break;
    }
}

void Handeln(int a, Entscheidung& entscheidung) {
    std::vector<Handel> moeglich = Moeglichkeiten(a, true);
    if (moeglich.empty()) return;
    moeglich.push_back({});
    const std::vector<Aussicht> aussichten =
        entscheidung.Schauen(Spiel.AmZug, Durchspiele(moeglich), Fortsetzung::NachHandel, 0.5);
    // The default is what the classic computer does: its trade, listed first, or none.
    const bool klassisch = moeglich.front().Art != Weg::Abkaufangebot && moeglich.front().Art != Weg::Keiner;
    const std::size_t beste = BesteAussicht(aussichten, klassisch ? 0 : moeglich.size() - 1);
    if (IstRechner(Spiel.Feld[a].Besitzer)) {
        MitRechnerHandeln(moeglich[beste]);
        return;
    }
    // A person may say No: the chosen trade is put first, then every other that is not clearly worse than
    // none, in the classic order.
    const std::size_t keiner = moeglich.size() - 1;
    std::vector<std::size_t> folge = {beste};
    for (std::size_t nummer = 0; nummer < keiner; ++nummer)
        if (nummer != beste && Vergleich(aussichten[nummer], aussichten[keiner]) >= 0)
            folge.push_back(nummer);
    for (std::size_t nummer : folge) {
        const Handel& h = moeglich[nummer];
        if (h.Art == Weg::Vorschlag) {
            if (TauschVorschlag(a, h.b)) {
                TauschVollziehen(a, h.b, Tauschart::Vorschlag);
                return;
            }
        } else if (h.Art == Weg::Kaufvorschlag) {
            ComputerKauftAb(a, false);
            if (Spiel.Feld[a].Besitzer == Spiel.AmZug) return;
        } else {
            return;
        }
    }
}
} // namespace

void StarkHandeln(Entscheidung& entscheidung) {
    FuerLetzteGeschaefte(true, [&](int a) { Handeln(a, entscheidung); });
}

bool StarkRechnerhandelDulden(int a, int b) {
    const int K = Spiel.Feld[a].Besitzer;
    const int P = Spiel.AmZug;
    const Kandidaten kandidaten = {[a, b, P] {
                                       if (b != 0)
                                           TauschVollziehen(a, b, Tauschart::UnterRechnern);
                                       else
                                           GeschaeftUebergeben(a, P, false);
                                   },
                                   [] {}};
    // Letting it happen is the default, as the classic computers hold together: a refusal must prove itself.
    Entscheidung entscheidung;
    return entscheidung.Waehlen(K, kandidaten, 0, Fortsetzung::NachHandel, 1.0) == 0;
}

std::optional<Handelsvorschlag> StarkerHandelsvorschlag(int p) {
    if (p != Spiel.AmZug || !Spiel.Spieler[p].SpieltMit) return std::nullopt;
    const bool rechner = IstRechner(p);
    std::vector<Handel> moeglich;
    FuerLetzteGeschaefte(rechner, [&](int a) {
        const std::vector<Handel> fuerA = Moeglichkeiten(a, rechner);
        moeglich.insert(moeglich.end(), fuerA.begin(), fuerA.end());
    });
    if (moeglich.empty()) return std::nullopt;
    moeglich.push_back({});
    const std::size_t keiner = moeglich.size() - 1;
    Entscheidung entscheidung;
    const std::vector<Aussicht> aussichten = entscheidung.Schauen(
        p, Durchspiele(moeglich), rechner ? Fortsetzung::NachHandel : Fortsetzung::VorWurf, 1.0);
    // Only what is clearly better than trading nothing is worth the offer.
    const std::size_t beste = BesteAussicht(aussichten, keiner);
    if (beste == keiner) return std::nullopt;
    const Handel& h = moeglich[beste];
    const bool tausch = h.b != 0;
    return Handelsvorschlag{tausch ? Handelsangebot::Tausch : Handelsangebot::Abkauf,
                            h.a,
                            h.b,
                            h.Betrag,
                            aussichten[beste].MittlererSieg(),
                            aussichten[keiner].MittlererSieg()};
}

std::optional<QString> StarkerHandelsrat() {
    const std::optional<Handelsvorschlag> v = StarkerHandelsvorschlag(Spiel.AmZug);
    if (!v) return std::nullopt;
    const QString& partner = Spiel.Spielername[Spiel.Feld[v->Gewuenscht].Besitzer];
    QString rat;
    if (v->Art == Handelsangebot::Abkauf) {
        rat = QStringLiteral("Abkaufen: %1 von %2 für %3 Taler")
                  .arg(FeldZitat(v->Gewuenscht), partner, Tausender(v->Betrag));
    } else {
        rat = QStringLiteral("Tauschen: %1 von %2 gegen %3")
                  .arg(FeldZitat(v->Gewuenscht), partner, FeldZitat(v->Angeboten));
        if (v->Betrag > 0) rat += QStringLiteral(", mit %1 Taler Aufpreis").arg(Tausender(v->Betrag));
        if (v->Betrag < 0) rat += QStringLiteral(", und %1 Taler dazu").arg(Tausender(-v->Betrag));
    }
    return QStringLiteral("%1: Gewinnchance %2 % statt %3 % ohne Handel")
        .arg(rat)
        .arg(std::lround(100 * v->Gewinnchance))
        .arg(std::lround(100 * v->GewinnchanceOhne));
}
