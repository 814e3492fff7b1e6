// Buying upgrade levels, and the refusal messages the buy and sell commands share.
#pragma once

#include <cstdint>

// What level k of field t costs: its own price and that of every lower level t lacks.
int32_t AusbauKosten(int t, int k);
// Commands 202..206: level k of the marked shop of the chain under the piece; true when bought.
bool AusbauKaufen(int k);
// Fall 1, 2, 9, 11, 12, 13 or 14: beep, then the refusal message of that case.
void HinweisZeigen(int Fall);
