// The post field's 50 letters, built once at start-up.
#pragma once

#include "model/Brief.h"
#include "model/Partie.h"

// The stack of the running game.
inline constexpr Reihe<Brief, AnzahlBriefe>& Briefe = LaufendePartie.Briefe;
