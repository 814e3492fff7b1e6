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
// Sells the shop under the piece of the player on turn step by step, the highest level first and
// the bare shop last. The loop in ComputerMachtFluessig picks each step from the board as it
// stands, and the two sale functions announce the step, if automatic dialogues are shown, before
// they carry it out.
constexpr int StufeLaenge = 80;
constexpr int GeschaeftLaenge = 100;
constexpr int BetragLaenge = 6;

struct Stufentext {
    QStringView Erstes;
    QStringView Zweites;
};
// By level 1..5, after the player's name; the second piece of level 3 ends with a blank.
constexpr std::array<Stufentext, AnzahlStufen + 1> Stufentexte = {{
    {u"", u""},
    {u" mußte leider die Einrichtung dieses ", u"Geschäftes verkaufen."},
    {u" mußte leider die Waren dieses ", u"Geschäftes zurückgeben."},
    {u" mußte leider die Verwaltung dieses ", u"Geschäftes auflösen. "},
    {u" mußte leider das Personal dieses ", u"Geschäftes entlassen."},
    {u" mußte leider den Nutzungsvertrag für ", u"dieses Geschäft kündigen."},
}};
// The sale of the bare shop, after the name and around the amount.
constexpr QStringView Geschaeft = u" mußte sich leider aus finanziellen Gründen "
                                  u"von diesem Geschäft für ";
constexpr QStringView GeschaeftSchluss = u" Taler trennen.";
} // namespace

void ComputerMachtFluessig() {
    const int f = Aktiver().Position;
    if (!IstGeschaeft(f) || Spiel.Feld[f].Besitzer != Spiel.AmZug) return;
    bool weiter = true;
    for (;;) {
        // Read anew in each pass, since the sale before lowered it: from level 2 the steps are
        // level 2, level 1, then the shop.
        const int L = HoechsteStufe(f);
        if (L == 0)
            weiter = ComputerVerkauftGeschaeft();
        else
            ComputerVerkauftStufe(L);
        // Tested only after a sale, so a call sells once even if the credit already covers the
        // worst bill.
        if (Kredit(Spiel.AmZug) >= HoechsteFremdeMiete()) break;
        if (Spiel.Feld[f].Besitzer == 0) break;
        // A bare shop of a complete chain is not sold; without this exit the loop would never end.
        if (!weiter) break;
    }
}

void ComputerVerkauftStufe(int L) {
    // L picks the message from Stufentexte, whose entry 0 is only an empty filler.
    assert(L >= 1 && L <= AnzahlStufen);
    const int f = Aktiver().Position;
    if (Optionen.AutodialogeZeigen) {
        const Stufentext& t = Stufentexte[static_cast<std::size_t>(L)];
        Mitteilung(AnAlle, Text({AktiverName(), t.Erstes, t.Zweites}, StufeLaenge), Spiel.Feld[f].Name,
                   Symbol::Information);
    }
    StufeZurueckgeben(f, L);
}

bool ComputerVerkauftGeschaeft() {
    const int f = Aktiver().Position;
    if (KetteKomplett(f, Spiel.AmZug)) return false;
    // The option governs the message alone; the sale below happens either way.
    if (Optionen.AutodialogeZeigen)
        Mitteilung(AnAlle,
                   Text({AktiverName(), Geschaeft, Kuerzen(Zahl(GeschaeftsErloes(f)), BetragLaenge),
                         GeschaeftSchluss},
                        GeschaeftLaenge),
                   Spiel.Feld[f].Name, Symbol::Information);
    GeschaeftZurueckgeben(f);
    return true;
}
