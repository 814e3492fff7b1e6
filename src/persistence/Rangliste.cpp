// The ranking list: not kept yet.
#include "persistence/Rangliste.h"

void RanglisteZeigen(bool) {}
