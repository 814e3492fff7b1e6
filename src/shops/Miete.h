// The takings of a shop and their payment.
#pragma once

#include "model/Reihe.h"
#include "model/Spielbrett.h"

#include <cstdint>

struct Kettenlage;

int32_t Miete(int f);
// The same, with the chains as a pass over the unchanged board found them.
int32_t Miete(int f, const Kettenlage& ketten);
// Miete(f, ketten) of every field.
Reihe<int32_t, AnzahlFelder> AlleMieten(const Kettenlage& ketten);
// The largest takings of any field that is not p's (free and action fields too); 0 if none is larger.
int32_t HoechsteMieteAusser(int p);
// The visitor on turn pays m, the takings of the shop under its piece, to the owner; one who cannot pay
// is eliminated.
void MieteZahlen(int32_t m);
// The owner is on vacation and takings are not earned there: nothing is paid, and the chronicle says so.
void MieteErlassen();
