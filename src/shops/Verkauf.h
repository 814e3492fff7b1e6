// Selling shops and levels back to the bank.
#pragma once

void GeschaeftVerkaufen();
void AusbauVerkaufen(int k);
