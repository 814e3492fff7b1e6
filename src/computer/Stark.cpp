// The strong computer: at each point where the classic rules decide, it lists what a seat may do there,
// plays the game ahead for each and does what promises most, with the classic rules' own messages.
#include "computer/Abfragen.h"
#include "computer/Computer.h"
#include "computer/Entscheidung.h"
#include "computer/Starkwahl.h"
#include "computer/Vorausschau.h"
#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shops/Kauf.h"
#include "shops/Verkauf.h"
#include "sitze/Entscheider.h"
#include "trading/Abkauf.h"
#include "trading/Tausch.h"

#include <algorithm>
#include <set>

namespace {
constexpr int Forderungsstufe = 100; // an extra payment asked is a multiple of this

// ---- Developing and selling at the start of the turn ----

// The levels of the chain under the piece in the classic order (the weakest shop first, the lowest number
// on equal levels): how many the credit rule allows one after another, and how many the classic reserve
// rule would buy.
struct Stufenzahl {
    int Moeglich = 0;
    int Klassisch = 0;
};

Stufenzahl StufenZaehlen() {
    const Spieler& spieler = Aktiver();
    const int kette = Spiel.Feld[spieler.Position].Kette;
    Reihe<int, AnzahlFelder> stufe{};
    for (int feld = 1; feld <= AnzahlFelder; ++feld) stufe[feld] = HoechsteStufe(feld);
    auto schwaechstes = [&] {
        int gefunden = 0, wenigste = AnzahlStufen;
        for (int feld = 1; feld <= AnzahlFelder; ++feld)
            if (Spiel.Feld[feld].Kette == kette && stufe[feld] < wenigste)
                gefunden = feld, wenigste = stufe[feld];
        return gefunden;
    };
    Stufenzahl zahl;
    // The classic reserve: the credit beyond the worst bill, less any debt.
    int64_t reserve = static_cast<int64_t>(spieler.Limit) - HoechsteFremdeMiete();
    if (spieler.Taler < 0) reserve += spieler.Taler;
    int64_t taler = spieler.Taler;
    bool klassischWeiter = true;
    for (int feld = schwaechstes(); feld != 0; feld = schwaechstes()) {
        const int32_t preis = Spiel.Feld[feld].AusbauPreis[stufe[feld] + 1];
        if (taler + spieler.Limit < preis) break;
        if (klassischWeiter && taler + reserve > preis) ++zahl.Klassisch;
        taler -= preis;
        klassischWeiter = klassischWeiter && taler + reserve > preis;
        ++stufe[feld];
        ++zahl.Moeglich;
    }
    return zahl;
}

// That many levels in the classic order, each under the credit rule, with the classic message.
void StufenKaufen(int anzahl) {
    bool gekauft = false;
    for (int gekaufte = 0; gekaufte < anzahl; ++gekaufte) {
        const int feld = SchwaechstesKettenfeld();
        if (feld == 0 || Kredit(Spiel.AmZug) < Spiel.Feld[feld].AusbauPreis[HoechsteStufe(feld) + 1]) break;
        ComputerKauftStufe(feld);
        gekauft = true;
    }
    if (gekauft) AusbauMelden();
}

// That many sales from the shop under the piece, its levels from the top first and then the shop, as the
// classic liquidation sells; a shop of a complete chain is never sold.
void Verkaufen(int anzahl) {
    const int f = Aktiver().Position;
    for (int verkaufte = 0; verkaufte < anzahl && Spiel.Feld[f].Besitzer == Spiel.AmZug; ++verkaufte) {
        const int L = HoechsteStufe(f);
        if (L > 0)
            ComputerVerkauftStufe(L);
        else if (!ComputerVerkauftGeschaeft())
            break;
    }
}

// How many sales the classic liquidation makes now: until the credit covers the worst bill.
int KlassischeVerkaeufe() {
    const int f = Aktiver().Position;
    const int p = Spiel.AmZug;
    int64_t kredit = Kredit(p);
    int stufe = HoechsteStufe(f);
    int verkaeufe = 0;
    for (;;) {
        if (stufe > 0) {
            kredit += StufenErloes(f, stufe);
            --stufe;
        } else {
            if (KetteKomplett(f, p)) break;
            ++verkaeufe;
            break; // the shop is gone
        }
        ++verkaeufe;
        // The worst bill does not change by selling own levels: only own shops are skipped.
        if (kredit >= HoechsteFremdeMiete()) break;
    }
    return verkaeufe;
}

void Ausfuehren(int schritte) {
    if (schritte > 0) StufenKaufen(schritte);
    if (schritte < 0) Verkaufen(-schritte);
}

std::optional<Starkwahl> BauplanWaehlen(Entscheidung& entscheidung) {
    const int p = Spiel.AmZug;
    const int f = Aktiver().Position;
    if (!IstGeschaeft(f) || Spiel.Feld[f].Besitzer != p) return std::nullopt;
    const bool verkaufen = HoechsteFremdeMiete() > Notfaktor * Kredit(p);
    // Each entry: levels to buy (positive) or sales (negative); the first is what the classic rules do.
    std::vector<int> plan;
    std::set<int> andere;
    if (verkaufen) {
        plan.push_back(-KlassischeVerkaeufe());
        const int verkaeuflich = HoechsteStufe(f) + (KetteKomplett(f, p) ? 0 : 1);
        for (int verkaeufe = 0; verkaeufe <= verkaeuflich; ++verkaeufe) andere.insert(-verkaeufe);
    } else if (KetteKomplett(f, p)) {
        const Stufenzahl stufen = StufenZaehlen();
        plan.push_back(stufen.Klassisch);
        andere = {0, stufen.Moeglich};
        for (int viertel = 1; viertel <= 3; ++viertel) andere.insert((stufen.Moeglich * viertel + 2) / 4);
    }
    for (int schritte : andere)
        if (plan.empty() || schritte != plan.front()) plan.push_back(schritte);
    if (plan.empty()) return std::nullopt;
    Kandidaten kandidaten;
    for (int schritte : plan) kandidaten.emplace_back([schritte] { Ausfuehren(schritte); });
    const std::size_t gewaehlt = entscheidung.Waehlen(p, kandidaten, 0, Fortsetzung::NachZugBeginn, 1.0);
    return Starkwahl{plan, gewaehlt,
                     kandidaten.size() < 2 ? std::vector<Aussicht>{} : entscheidung.Zuletzt()};
}

void VerkaufenOderBauen(Entscheidung& entscheidung) {
    if (const std::optional<Starkwahl> wahl = BauplanWaehlen(entscheidung))
        Ausfuehren(wahl->Plaene[wahl->Gewaehlt]);
}

} // namespace

void StarkZugBeginn() {
    Entscheidung entscheidung;
    StarkHandeln(entscheidung);
    VerkaufenOderBauen(entscheidung);
}

std::optional<Starkwahl> StarkAusbauWaehlen() {
    Entscheidung entscheidung;
    return BauplanWaehlen(entscheidung);
}

std::optional<Starkwahl> StarkKaufWaehlen() {
    const int f = Aktiver().Position;
    const int64_t preis = Spiel.Feld[f].Preis;
    if (Kredit(Spiel.AmZug) < preis) return std::nullopt;
    Entscheidung entscheidung;
    // The default buys while the credit covers twice the price, blocked chain or not.
    const std::size_t vorgabe = Kredit(Spiel.AmZug) >= Kaufdeckung * preis ? 1 : 0;
    const Kandidaten kandidaten = {[] {}, [] { GeschaeftKaufen(); }};
    const std::size_t gewaehlt =
        entscheidung.Waehlen(Spiel.AmZug, kandidaten, vorgabe, Fortsetzung::NachLandung, 1.0);
    return Starkwahl{{0, 1}, gewaehlt, entscheidung.Zuletzt()};
}

bool StarkKauft() {
    const std::optional<Starkwahl> wahl = StarkKaufWaehlen();
    if (!wahl || wahl->Gewaehlt != 1) return false;
    ComputerKaufMelden();
    return true;
}

bool StarkTauschAntwort(int W, int O, const QString& N) {
    const int K = Spiel.Feld[W].Besitzer;
    const int H = Spiel.Feld[O].Besitzer;
    auto tauschen = [W, O, K, H](int64_t D) {
        Buchen(TalerVon(H), -D);
        Buchen(TalerVon(K), D);
        TauschVollziehen(W, O, Tauschart::Angebot);
    };
    // Refuse (the default), swap for nothing, or ask an extra payment that the person's credit covers.
    std::vector<int64_t> forderungen = {-1, 0};
    const int64_t wert = Ausbauwert(W);
    for (int64_t forderung : {wert / 2, wert, 2 * wert}) {
        forderung = forderung / Forderungsstufe * Forderungsstufe;
        if (forderung > 0 && forderung <= Kredit(H)) forderungen.push_back(forderung);
    }
    Entscheidung entscheidung;
    Kandidaten kandidaten;
    for (int64_t forderung : forderungen)
        kandidaten.emplace_back([forderung, tauschen] {
            if (forderung >= 0) tauschen(forderung);
        });
    const int64_t D = forderungen[entscheidung.Waehlen(K, kandidaten, 0, Fortsetzung::VorWurf, 1.0)];
    if (D < 0) {
        TauschAntwortZeigen(N, false);
        return false;
    }
    if (D > 0 && !ZuzahlungVerlangen(W, O, D)) return false;
    TauschAntwortZeigen(N, true);
    return true;
}

bool StarkAbkaufAntwort() {
    const int G = Spiel.GewaehltesFeld;
    const int E = Spiel.Feld[G].Besitzer;
    const int kaeufer = Spiel.AmZug;
    // As for the classic computer, a complete chain is never broken up for money.
    if (KetteKomplett(G, E)) return AbkaufMelden(Abkaufantwort::Unverkaeuflich);
    Entscheidung entscheidung;
    // Refusing is the default: a sale must prove itself.
    const Kandidaten kandidaten = {[] {}, [G, kaeufer] { GeschaeftUebergeben(G, kaeufer, false); }};
    if (entscheidung.Waehlen(E, kandidaten, 0, Fortsetzung::VorWurf, 1.0) == 1)
        return AbkaufMelden(Abkaufantwort::Zusage);
    if (KetteFastKomplett(G, kaeufer)) return AbkaufMelden(Abkaufantwort::GanzeKette);
    return AbkaufMelden(Abkaufantwort::MehrBares);
}
