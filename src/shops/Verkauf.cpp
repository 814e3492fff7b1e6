// Selling: not possible yet.
#include "shops/Verkauf.h"

void GeschaeftVerkaufen() {}
void AusbauVerkaufen(int) {}
