// Swapping: not there yet.
#include "trading/Tausch.h"

void GeschaeftTauschen() {}
