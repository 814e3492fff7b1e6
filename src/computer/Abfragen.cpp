// The computer players' board queries.
#include "computer/Abfragen.h"

#include "model/Spielstand.h"
#include "shops/Miete.h"

#include <algorithm>

namespace {
// Answers questions about chains, owners and takings by reading the board anew at each call, with
// nothing cached or changed. A chain is no object of its own: its members are the fields with the
// same Kette number, so most queries are one pass that compares it.
constexpr int BlockierbareKette = 3; // a chain of at least this many shops
constexpr int Blockierer = 2;        // is blocked by this many other owners
} // namespace

int32_t HoechsteFremdeMiete() {
    return HoechsteMieteAusser(Spiel.AmZug);
}

int SchwaechstesKettenfeld() {
    const int p = Aktiver().Position;
    if (p == 0) return 0;
    const int kette = Spiel.Feld[p].Kette;
    int g = 0;
    // Starting at the full level with a strict comparison leaves out finished fields and keeps the
    // first of equals: levels 3, 2, 2 give the second field.
    int stufe = AnzahlStufen;
    for (int i = 1; i <= AnzahlFelder; ++i) {
        if (Spiel.Feld[i].Kette != kette) continue;
        const int h = HoechsteStufe(i);
        if (h < stufe) {
            g = i;
            stufe = h;
        }
    }
    return g;
}

bool KetteBlockiert(int i) {
    const int kette = Spiel.Feld[i].Kette;
    int felder = 0;
    // Marks owners instead of counting shops, so two shops of one rival count as one blocker.
    Reihe<bool, AnzahlSpieler> fremd{};
    for (const Feld& f : Spiel.Feld) {
        if (f.Kette != kette) continue;
        ++felder;
        if (f.Besitzer != 0 && f.Besitzer != Spiel.AmZug) fremd[f.Besitzer] = true;
    }
    return felder >= BlockierbareKette && std::count(fremd.begin(), fremd.end(), true) >= Blockierer;
}

bool KetteFastKomplett(int i, int p) {
    const int kette = Spiel.Feld[i].Kette;
    int andere = 0;
    // The count rises only for a field of this chain that p does not own, and the second such
    // field settles the answer.
    for (const Feld& f : Spiel.Feld)
        if (f.Kette == kette && f.Besitzer != p && ++andere > 1) return false;
    return andere == 1;
}

std::array<uint8_t, 256> NichtEigeneJeKette(int p) {
    std::array<uint8_t, 256> n{};
    for (const Feld& f : Spiel.Feld)
        if (f.Besitzer != p) ++n[f.Kette];
    return n;
}

int KettenAnteil(int i, int p) {
    const int kette = Spiel.Feld[i].Kette;
    int n = 0;
    for (const Feld& f : Spiel.Feld)
        if (f.Kette == kette && f.Besitzer == p) ++n;
    return n;
}

int32_t Ausbauwert(int i) {
    int32_t w = 0;
    for (int k = 1; k <= AnzahlStufen; ++k) w += Spiel.Feld[i].AusbauErloes[k];
    return w;
}

int FreieGeschaefte() {
    int n = 0;
    for (const Feld& f : Spiel.Feld)
        if (f.Art != AktionsfeldArt && f.Besitzer == 0) ++n;
    return n;
}
