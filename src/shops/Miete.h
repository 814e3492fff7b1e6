// The takings of a shop and their payment.
#pragma once

#include <cstdint>

int32_t Miete(int f);
// The visitor on turn pays m, the takings of the shop under its piece, to the owner; one who cannot pay
// is eliminated.
void MieteZahlen(int32_t m);
// The owner is on vacation and takings are not earned there: nothing is paid, and the chronicle says so.
void MieteErlassen();
