// The takings of a shop and their payment.
#pragma once

#include <cstdint>

int32_t Miete(int f);
void MieteZahlen();
// The owner is on vacation and takings are not earned there: nothing is paid, and the chronicle says so.
void MieteErlassen();
