// Selling the marked shop or its highest level back to the bank for four fifths of the price.
#include "shops/Verkauf.h"

#include "chronik/Chronik.h"

#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shops/Ausbau.h"
#include "shops/Kauf.h"

#include <array>
#include <cassert>

namespace {
// A Preis of 1000 brings 800. Both proceeds functions use this one rate, so shop and levels lose
// the same share.
constexpr double Rueckkaufquote = 0.8; // of the price the bank pays back

// Frage directly follows the player's name, hence its leading comma. The amount and one of the two
// middle texts come next, and Schluss ends the sentence.
struct Verkaufstext {
    QStringView Frage;
    QStringView Schluss;
};
// Index 0 is the shop itself, 1..5 the levels.
constexpr std::array<Verkaufstext, AnzahlStufen + 1> Verkaufstexte = {{
    {u", der Verkauf bringt Ihnen ", u"verkaufen ?"},
    {u", der Verkauf der Einrichtung bringt ", u"verkaufen ?"},
    {u", die Rückgabe der Waren bringt ", u"zurückgeben ?"},
    {u", die Auflösung der Verwaltung bringt ", u"auflösen ?"},
    {u", die Entlassung des Personals bringt ", u"entlassen ?"},
    {u", die Kündigung des Vertrages bringt ", u"kündigen ?"},
}};
// Between the amount and the closing question: for the shop, and for a level (which names the amount's
// receiver after its verb).
constexpr QStringView GeschaeftMitte = u" Taler bar auf die Hand. Möchten Sie wirklich ";
constexpr QStringView StufeEmpfaenger = u"Ihnen ";
constexpr QStringView StufeMitte = u" Taler. Möchten Sie wirklich ";

// The index is k itself without an offset, and operator[] does no range check, so k must lie in
// 0..AnzahlStufen.
const Verkaufstext& VerkaufstextVon(int k) {
    return Verkaufstexte[static_cast<std::size_t>(k)];
}
} // namespace

int32_t GeschaeftsErloes(int f) {
    return Runden(Spiel.Feld[f].Preis * Rueckkaufquote);
}
int32_t StufenErloes(int f, int k) {
    return Runden(Spiel.Feld[f].AusbauPreis[k] * Rueckkaufquote);
}

// Buchen returns what really reached the account, which may be less than the proceeds. The
// chronicle therefore quotes bekommen and lets Kappung compare it with the full amount.
void GeschaeftZurueckgeben(int f) {
    const int64_t bekommen = Buchen(TalerVon(Spiel.AmZug), GeschaeftsErloes(f));
    Buchen(LimitVon(Spiel.AmZug), -LimitAnteil(f));
    Spiel.Feld[f].Besitzer = 0; // mark and price rise stay with the field
    ChronikEintragen(Ereignis::Verkauf, f, [&] {
        return bekommen == 0 ? QStringLiteral("%1 gibt %2 der Stadtbank zurück und bekommt nichts dafür: %3.")
                                   .arg(AktiverName(), FeldZitat(f))
                                   .arg(KontoVoll)
                             : QStringLiteral("%1 verkauft %2 für %3 Taler an die Stadtbank%4.")
                                   .arg(AktiverName(), FeldZitat(f), Tausender(bekommen),
                                        Kappung(GeschaeftsErloes(f), bekommen));
    });
    Klang(Klangereignis::Erhalten);
    Brett().BesitzerAnzeigen(f, true);
    Brett().StatusAnzeigen();
}

// Unlike the return of a whole shop, this leaves the owner and the credit limit alone. With levels
// 1 to 3 present, k = 3 leaves 1 and 2; a lower k would leave a gap.
void StufeZurueckgeben(int f, int k) {
    const int64_t bekommen = Buchen(TalerVon(Spiel.AmZug), StufenErloes(f, k));
    Spiel.Feld[f].Ausbau[k] = false;
    const QString stufe = QStringLiteral("%1 verkauft die Stufe %2 (%3) von %4")
                              .arg(AktiverName())
                              .arg(k)
                              .arg(QString::fromUtf8(Ausbaustufe[static_cast<std::size_t>(k)]), FeldZitat(f));
    ChronikEintragen(Ereignis::Rueckbau, f, [&] {
        // Each .arg here binds to the appended literal alone, so its placeholders start again at
        // %1 and the names already set into stufe are not searched.
        return bekommen == 0 ? stufe + QStringLiteral(" und bekommt nichts dafür: %1.").arg(KontoVoll)
                             : stufe + QStringLiteral(" für %1 Taler%2.")
                                           .arg(Tausender(bekommen), Kappung(StufenErloes(f, k), bekommen));
    });
    Klang(Klangereignis::Erhalten);
    // The board gets k - 1: 0 for level 1, 4 for level 5.
    Brett().AusbauAnzeigen(k - 1, f);
    Brett().StatusAnzeigen();
}

// The shop sold is the marked one, not the one under the piece. The first check that fails picks
// the hint, and nothing is booked before the player answers Yes.
void GeschaeftVerkaufen() {
    const int m = ErstesMarkiertesFeld();
    if (m == 0) return HinweisZeigen(Hinweis::KeinGeschaeft);
    if (Aktiver().Position == 0) return HinweisZeigen(Hinweis::VerkaufVorDemStart);
    // A free shop has owner 0 and so is refused here as well.
    if (Spiel.Feld[m].Besitzer != Spiel.AmZug) return HinweisZeigen(Hinweis::VerkaufFremd);
    // The levels must be sold first: GeschaeftZurueckgeben resets only the owner and would hand
    // the bank a shop with its levels still set.
    if (HoechsteStufe(m) > 0) return HinweisZeigen(Hinweis::VerkaufMitStufen);
    const Verkaufstext& t = VerkaufstextVon(0);
    const QString frage =
        Text({AktiverName(), t.Frage, Zahl(GeschaeftsErloes(m)), GeschaeftMitte, t.Schluss});
    if (!FrageJaNein(AnSitz(Spiel.AmZug), frage, Spiel.Feld[m].Name)) return;
    GeschaeftZurueckgeben(m);
}

// Works like GeschaeftVerkaufen, but the levels' sentences need StufeEmpfaenger before the amount,
// because their Frage ends with the verb.
void AusbauVerkaufen(int k) {
    assert(k >= 1 && k <= AnzahlStufen);
    const int m = ErstesMarkiertesFeld();
    if (m == 0) return HinweisZeigen(Hinweis::KeinGeschaeft);
    const Feld& feld = Spiel.Feld[m];
    // Ownership and presence of the level share one hint.
    if (feld.Besitzer != Spiel.AmZug || !feld.Ausbau[k]) return HinweisZeigen(Hinweis::StufeNichtBesessen);
    // Only the top level may go, or the levels would no longer run from 1 upwards.
    if (k < HoechsteStufe(m)) return HinweisZeigen(Hinweis::StufeNichtBesessen);
    const Verkaufstext& t = VerkaufstextVon(k);
    const QString frage =
        Text({AktiverName(), t.Frage, StufeEmpfaenger, Zahl(StufenErloes(m, k)), StufeMitte, t.Schluss});
    if (!FrageJaNein(AnSitz(Spiel.AmZug), frage, feld.Name)) return;
    StufeZurueckgeben(m, k);
}
