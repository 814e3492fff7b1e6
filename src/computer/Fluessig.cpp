// Raising money: selling the levels and then the shop under the computer's piece back to the bank.
#include "computer/Abfragen.h"
#include "computer/Computer.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shops/Verkauf.h"

#include <array>
#include <cassert>

namespace {
struct Stufentext {
    const char* Erstes;
    const char* Zweites;
};
// By level 1..5; the second piece of level 3 ends with a blank.
constexpr std::array<Stufentext, AnzahlStufen + 1> Stufentexte = {{
    {"", ""},
    {" mußte leider die Einrichtung dieses ", "Geschäftes verkaufen."},
    {" mußte leider die Waren dieses ", "Geschäftes zurückgeben."},
    {" mußte leider die Verwaltung dieses ", "Geschäftes auflösen. "},
    {" mußte leider das Personal dieses ", "Geschäftes entlassen."},
    {" mußte leider den Nutzungsvertrag für ", "dieses Geschäft kündigen."},
}};
} // namespace

void ComputerMachtFluessig() {
    const int f = Aktiver().Position;
    if (!IstGeschaeft(f) || Spiel.Feld[f].Besitzer != Spiel.AmZug) return;
    bool weiter = true;
    for (;;) {
        const int L = HoechsteStufe(f);
        if (L == 0)
            weiter = ComputerVerkauftGeschaeft();
        else
            ComputerVerkauftStufe(L);
        if (Kredit(Spiel.AmZug) >= HoechsteFremdeMiete()) break;
        if (Spiel.Feld[f].Besitzer == 0) break;
        if (!weiter) break;
    }
}

void ComputerVerkauftStufe(int L) {
    assert(L >= 1 && L <= AnzahlStufen);
    const int f = Aktiver().Position;
    if (Spiel.AutodialogeZeigen) {
        const Stufentext& t = Stufentexte[static_cast<std::size_t>(L)];
        Meldung(Kuerzen(AktiverName() + QString::fromUtf8(t.Erstes) + QString::fromUtf8(t.Zweites), 80),
                Spiel.Feld[f].Name, Symbol::Information);
    }
    StufeZurueckgeben(f, L);
}

bool ComputerVerkauftGeschaeft() {
    const int f = Aktiver().Position;
    if (KetteKomplett(f, Spiel.AmZug)) return false;
    if (Spiel.AutodialogeZeigen)
        Meldung(Kuerzen(AktiverName() + QString::fromUtf8(" mußte sich leider aus finanziellen Gründen ") +
                            QString::fromUtf8("von diesem Geschäft für ") +
                            Kuerzen(Zahl(GeschaeftsErloes(f)), 6) + QString::fromUtf8(" Taler trennen."),
                        100),
                Spiel.Feld[f].Name, Symbol::Information);
    GeschaeftZurueckgeben(f);
    return true;
}
