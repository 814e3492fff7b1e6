// The names of the 53 card pictures: the back, then each face in the suits Karo, Schippe, Kreuz, Herz.
#pragma once

#include "model/Kasinotisch.h"

#include <array>

// Index 0 "Deckblatt"; 1 "KaroAs", 2 "SchippeAs", 3 "KreuzAs", 4 "HerzAs", 5 "KaroKönig", … 52 "Herz2".
// UTF-8.
extern const std::array<const char*, AnzahlKartenbilder> KartenBildNamen;
