// Selling the marked shop or its highest level back to the bank for four fifths of the price.
#include "shops/Verkauf.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shops/Ausbau.h"
#include "shops/Kauf.h"

#include <array>
#include <cassert>

namespace {
struct Verkaufstext {
    const char* Frage;
    const char* Schluss;
};
// Index 0 is the shop itself, 1..5 the levels.
constexpr std::array<Verkaufstext, AnzahlStufen + 1> Verkaufstexte = {{
    {", der Verkauf bringt Ihnen ", "verkaufen ?"},
    {", der Verkauf der Einrichtung bringt ", "verkaufen ?"},
    {", die Rückgabe der Waren bringt ", "zurückgeben ?"},
    {", die Auflösung der Verwaltung bringt ", "auflösen ?"},
    {", die Entlassung des Personals bringt ", "entlassen ?"},
    {", die Kündigung des Vertrages bringt ", "kündigen ?"},
}};

const Verkaufstext& Text(int k) {
    return Verkaufstexte[static_cast<std::size_t>(k)];
}
} // namespace

int32_t GeschaeftsErloes(int f) {
    return Runden(Spiel.Feld[f].Preis * 0.8);
}
int32_t StufenErloes(int f, int k) {
    return Runden(Spiel.Feld[f].AusbauPreis[k] * 0.8);
}

void GeschaeftZurueckgeben(int f) {
    Spieler& s = Aktiver();
    s.Taler += GeschaeftsErloes(f);
    s.Limit -= LimitAnteil(f);
    Spiel.Feld[f].Besitzer = 0; // mark and price rise stay with the field
    Klang(Ereignis::Erhalten);
    Brett().BesitzerAnzeigen(f, true);
    Brett().StatusAnzeigen();
}

void StufeZurueckgeben(int f, int k) {
    Aktiver().Taler += StufenErloes(f, k);
    Spiel.Feld[f].Ausbau[k] = false;
    Klang(Ereignis::Erhalten);
    Brett().AusbauAnzeigen(k - 1, f);
    Brett().StatusAnzeigen();
}

void GeschaeftVerkaufen() {
    const int m = ErstesMarkiertesFeld();
    if (m == 0) return HinweisZeigen(14);
    if (Aktiver().Position == 0) return HinweisZeigen(12);
    if (Spiel.Feld[m].Besitzer != Spiel.AmZug) return HinweisZeigen(9);
    if (HoechsteStufe(m) > 0) return HinweisZeigen(11);
    const QString frage = AktiverName() + QString::fromUtf8(Text(0).Frage) + Zahl(GeschaeftsErloes(m)) +
                          QString::fromUtf8(" Taler bar auf die Hand. Möchten Sie wirklich ") +
                          QString::fromUtf8(Text(0).Schluss);
    if (!FrageJaNein(frage, Spiel.Feld[m].Name)) return;
    GeschaeftZurueckgeben(m);
}

void AusbauVerkaufen(int k) {
    assert(k >= 1 && k <= AnzahlStufen);
    const int m = ErstesMarkiertesFeld();
    if (m == 0) return HinweisZeigen(14);
    const Feld& feld = Spiel.Feld[m];
    if (feld.Besitzer != Spiel.AmZug || !feld.Ausbau[k]) return HinweisZeigen(13);
    // Only the top level may go, or the levels would no longer run from 1 upwards.
    if (k < HoechsteStufe(m)) return HinweisZeigen(13);
    const QString frage = AktiverName() + QString::fromUtf8(Text(k).Frage) + QStringLiteral("Ihnen ") +
                          Zahl(StufenErloes(m, k)) + QString::fromUtf8(" Taler. Möchten Sie wirklich ") +
                          QString::fromUtf8(Text(k).Schluss);
    if (!FrageJaNein(frage, feld.Name)) return;
    StufeZurueckgeben(m, k);
}
