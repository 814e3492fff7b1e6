// Upgrade levels: not for sale yet.
#include "shops/Ausbau.h"

bool AusbauKaufen(int) { return false; }
void HinweisZeigen(int) {}
