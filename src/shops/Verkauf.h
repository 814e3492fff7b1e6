// Selling shops and levels back to the bank.
#pragma once

#include <cstdint>

// What the bank pays for a shop without levels, and for level k of it.
int32_t GeschaeftsErloes(int f);
int32_t StufenErloes(int f, int k);

// The bookings of a sale by the player AmZug, with the repaints; no question, no check.
// The shop goes back to the bank and its credit share is taken back.
void GeschaeftZurueckgeben(int f);
// Level k goes; callers pass the highest level present.
void StufeZurueckgeben(int f, int k);

// Command 301: the marked shop without levels.
void GeschaeftVerkaufen();
// Commands 302..306: level k of the marked shop.
void AusbauVerkaufen(int k);
