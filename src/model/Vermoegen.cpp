// A player's fortune: cash, own shops and their levels.
#include "model/Vermoegen.h"

#include "model/Spielstand.h"

#include <algorithm>
#include <limits>

int32_t Vermoegen(int p) {
    int64_t v = Spiel.Spieler[p].Taler;
    for (const Feld& f : Spiel.Feld) {
        if (f.Besitzer != p) continue;
        v += f.Preis;
        for (int k = 1; k <= AnzahlStufen; ++k)
            if (f.Ausbau[k]) v += f.AusbauPreis[k];
    }
    // Cash edited near the 32-bit limit must not wrap a rich player to the bottom of the list.
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int AnzahlGeschaefte(int p) {
    return static_cast<int>(
        std::count_if(Spiel.Feld.begin(), Spiel.Feld.end(), [p](const Feld& f) { return f.Besitzer == p; }));
}
