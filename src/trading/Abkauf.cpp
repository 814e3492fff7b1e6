// Buying from another player: not there yet.
#include "trading/Abkauf.h"

void GeschaeftAbkaufen() {}
