// Landing on a shop, and buying a free shop from the bank.
#pragma once

#include <cstdint>

void GeschaeftBetreten(int f);
bool GeschaeftKaufen();
void KreditlimitMeldung();
// Command 201: buy the free shop under the piece.
void LeeresGeschaeftKaufen();
// What buying or selling a shop adds to or takes from the credit limit.
int32_t LimitAnteil(int f);
