// Buying upgrade levels, and the refusal messages the buy and sell commands share.
#pragma once

bool AusbauKaufen(int k);
void HinweisZeigen(int Fall);
