// The computer's trade initiatives: for each shop that alone keeps it from a complete chain, a swap or a
// purchase.
#include "computer/Abfragen.h"

#include "chronik/Chronik.h"
#include "computer/Computer.h"
#include "computer/Rechnersitze.h"
#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "sitze/Entscheider.h"
#include "sitze/OffeneFrage.h"
#include "trading/Abkauf.h"
#include "trading/Tausch.h"

#include <algorithm>

namespace {
constexpr int NamenLaenge = 30; // each name in a trade message
constexpr int BetragLaenge = 8;
constexpr int TauschMeldungLaenge = 150;
constexpr int TauschVorschlagLaenge = 255;
constexpr int ZwangLaenge = 160;
constexpr int KaufVorschlagLaenge = 150;

// A swap between computers, around the two players' and the two shops' names.
constexpr QStringView TauschAnfang = u"Da Elektonenspieler zusammenhalten müssen, tauschen ";
constexpr QStringView TauschUnd = u" und ";
constexpr QStringView TauschGeschaefte = u" ihre Geschäfte ";
constexpr QStringView TauschSchluss = u".";
// A swap proposal to a person: without and with an extra payment.
constexpr QStringView Hallo = u"Hallo ";
constexpr QStringView VorschlagAnfang = u", ich möchte Ihnen einen Tausch "
                                        u"vorschlagen: Ihr Geschäft ";
constexpr QStringView VorschlagMitte = u" gegen mein Geschäft ";
constexpr QStringView VorschlagSchluss = u". Sind Sie einverstanden ?";
constexpr QStringView AufpreisAnfang = u", finden Sie nicht auch, daß das "
                                       u"Spiel spannender wird, wenn ich Ihnen mein Geschäft ";
constexpr QStringView AufpreisGegen = u" gegen Ihr Geschäft ";
constexpr QStringView AufpreisBetrag = u" anbiete und Sie mir noch ";
constexpr QStringView AufpreisSchluss = u" Taler abtreten ? Machen wir "
                                        u"den Handel ?";
// A forced sale between computers, around the seller's name, the shop and the buyer's name.
constexpr QStringView ZwangAnfang = u"Um diesem Spiel etwas mehr \"Würze\" zu verleihen, wird ";
constexpr QStringView ZwangGeschaeft = u" das Geschäft ";
constexpr QStringView ZwangAn = u" an ";
constexpr QStringView ZwangSchluss = u" verkaufen.";
// A purchase offer to a person, around the owner's name, the shop and the amount.
constexpr QStringView KaufAnfang = u", ich möchte Ihnen einen Handel "
                                   u"vorschlagen: Für Ihr Geschäft ";
constexpr QStringView KaufBetrag = u" bezahle ich Ihnen ";
constexpr QStringView KaufSchluss = u" Taler. "
                                    u"Sind Sie einverstanden ?";

QString KurzerName(int f) {
    return Kuerzen(Spiel.Feld[f].Name, NamenLaenge);
}
QString KurzerSpielername(int p) {
    return Kuerzen(Spiel.Spielername[p], NamenLaenge);
}

// The chronicle hears when the owner E of a would not swap it for b, or not sell it for Handelspreis (b = 0).
void AbsageEintragen(int E, int a, int b) {
    if (b != 0)
        ChronikEintragen(Ereignis::Angebot, b, [&] {
            return QStringLiteral("%1 will %2 nicht gegen %3 tauschen.")
                .arg(Spiel.Spielername[E], FeldZitat(a), FeldZitat(b));
        });
    else
        ChronikEintragen(Ereignis::Angebot, a, [&] {
            return QStringLiteral("%1 will %2 nicht für %3 Taler verkaufen.")
                .arg(Spiel.Spielername[E], FeldZitat(a), Tausender(Spiel.Handelspreis));
        });
}
} // namespace

bool Tauschkandidat(int b, int a, int E) {
    const Feld& fb = Spiel.Feld[b];
    // The cheap and the most selective tests first; all are pure, so the order changes nothing else.
    return fb.Besitzer == Spiel.AmZug && fb.Kette != Spiel.Feld[a].Kette && KetteFastKomplett(b, E) &&
           !KetteKomplett(b, Spiel.AmZug) && !KetteAusgebaut(b);
}

void ComputerHandel() {
    const int p = Spiel.AmZug;
    std::array<uint8_t, 256> fremde = NichtEigeneJeKette(p);
    for (int a = 1; a <= AnzahlFelder; ++a) {
        const Feld& fa = Spiel.Feld[a];
        if (fa.Besitzer == p || fa.Besitzer == 0 || !fa.AnfrageErlaubt || fremde[fa.Kette] != 1) continue;
        if (IstRechner(fa.Besitzer)) {
            if (!ComputerTausch(a)) ComputerKauftAb(a, true);
        } else if (!TauschAnbieten(a)) {
            ComputerKauftAb(a, false);
        }
        fremde = NichtEigeneJeKette(p); // a trade moves owners
    }
}

bool ComputerTausch(int a) {
    const int E = Spiel.Feld[a].Besitzer;
    for (int b = 1; b <= AnzahlFelder; ++b)
        if (Tauschkandidat(b, a, E) && RechnerTauschen(a, b))
            return true; // a is AmZug's now, so no later b can qualify
    return false;
}

bool RechnerTauschen(int a, int b) {
    const int E = Spiel.Feld[a].Besitzer;
    if (!Rechnerentscheider(E).RechnerhandelDulden(a, b)) {
        AbsageEintragen(E, a, b);
        return false;
    }
    ComputerTauschMit(a, b);
    return true;
}

void ComputerTauschMit(int a, int b) {
    const int p = Spiel.AmZug;
    const int E = Spiel.Feld[a].Besitzer;
    MarkierungUmschalten(a);
    MarkierungUmschalten(b);
    Mitteilung(AnAlle,
               Text({TauschAnfang, KurzerSpielername(E), TauschUnd, KurzerSpielername(p), TauschGeschaefte,
                     KurzerName(a), TauschUnd, KurzerName(b), TauschSchluss},
                    TauschMeldungLaenge),
               QString::fromUtf8("Geschäfts-Tausch"), Symbol::Information);
    MarkierungUmschalten(a);
    MarkierungUmschalten(b);
    TauschVollziehen(a, b, Tauschart::UnterRechnern);
}

bool TauschAnbieten(int a) {
    const int E = Spiel.Feld[a].Besitzer;
    for (int b = 1; b <= AnzahlFelder; ++b) {
        if (!Tauschkandidat(b, a, E) || !TauschVorschlag(a, b)) continue;
        TauschVollziehen(a, b, Tauschart::Vorschlag);
        return true;
    }
    return false;
}

bool TauschVorschlag(int a, int b) {
    const int p = Spiel.AmZug;
    const int E = Spiel.Feld[a].Besitzer;
    MarkierungUmschalten(a);
    MarkierungUmschalten(b);
    const int64_t S = Zuzahlung(a, b);

    const QString& partner = Spiel.Spielername[E];
    const QString text =
        S == 0 ? Text({Hallo, partner, VorschlagAnfang, KurzerName(a), VorschlagMitte, KurzerName(b),
                       VorschlagSchluss},
                      TauschVorschlagLaenge)
               : Text({Hallo, partner, AufpreisAnfang, KurzerName(b), AufpreisGegen, KurzerName(a),
                       AufpreisBetrag, Kuerzen(Zahl(S), BetragLaenge), AufpreisSchluss},
                      TauschVorschlagLaenge);
    const FrageOffen offen({Frageart::TauschVorschlag, E, a, b, S});
    const bool ja = Sitz(E).VorschlagAnnehmen(text, Spiel.Spielername[p]);
    if (ja) {
        Buchen(TalerVon(p), S);
        Buchen(TalerVon(E), -S);
    } else {
        Spiel.Feld[a].AnfrageErlaubt = false;
        AbsageEintragen(E, a, b);
    }
    MarkierungUmschalten(a);
    MarkierungUmschalten(b);
    Brett().StatusAnzeigen();
    return ja;
}

int64_t Zuzahlung(int a, int b) {
    const int E = Spiel.Feld[a].Besitzer;
    const int aP = KettenAnteil(a, Spiel.AmZug);
    const int aE = KettenAnteil(b, E);
    const int32_t wa = Ausbauwert(a);
    const int32_t wb = Ausbauwert(b);
    int64_t S = 0;
    if (wa < wb && KetteFastKomplett(b, E)) S = wb;
    if (aP < aE && KetteFastKomplett(b, E)) S += wb;
    // Never more than the partner's credit, and never below zero: a negative credit would otherwise
    // turn the demand into a payment from the computer to the person.
    return std::max<int64_t>(0, std::min(S, Kredit(E)));
}

void ComputerKauftAb(int a, bool Zwang) {
    const int p = Spiel.AmZug;
    const int E = Spiel.Feld[a].Besitzer;
    Spiel.Handelspreis = AbkaufFaktor * Spiel.Feld[a].Preis;
    if (Kredit(p) <= AbkaufDeckung * static_cast<int64_t>(Spiel.Handelspreis)) return;
    if (!Zwang) {
        if (!KaufVorschlag(a)) return;
    } else {
        if (FreieGeschaefte() >= ZwangFreieGeschaefte) return;
        if (!Rechnerentscheider(E).RechnerhandelDulden(a, 0)) {
            AbsageEintragen(E, a, 0);
            return;
        }
        MarkierungUmschalten(a);
        Mitteilung(AnAlle,
                   Text({ZwangAnfang, Spiel.Spielername[E], ZwangGeschaeft, KurzerName(a), ZwangAn,
                         Spiel.Spielername[p], ZwangSchluss},
                        ZwangLaenge),
                   QString::fromUtf8("Geschäfts-Verkauf"), Symbol::Information);
        MarkierungUmschalten(a);
    }
    GeschaeftUebergeben(a, p, false);
}

bool KaufVorschlag(int a) {
    const int E = Spiel.Feld[a].Besitzer;
    MarkierungUmschalten(a);
    const FrageOffen offen({Frageart::KaufVorschlag, E, a, 0, Spiel.Handelspreis});
    const bool ja = Sitz(E).VorschlagAnnehmen(Text({Hallo, Spiel.Spielername[E], KaufAnfang, KurzerName(a),
                                                    KaufBetrag, Zahl(Spiel.Handelspreis), KaufSchluss},
                                                   KaufVorschlagLaenge),
                                              AktiverName());
    if (!ja) {
        Spiel.Feld[a].AnfrageErlaubt = false;
        AbsageEintragen(E, a, 0);
    }
    MarkierungUmschalten(a);
    return ja;
}
