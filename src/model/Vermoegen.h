// A player's fortune as the ranking list and the chronicle count it.
#pragma once

#include <cstdint>

// Cash plus the prices of the player's own shops and of their levels (saturated to 32 bits).
int32_t Vermoegen(int p);
int AnzahlGeschaefte(int p);
