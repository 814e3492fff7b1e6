// The shop's table of prices and takings, level by level, as the shop dialogs show it.
#pragma once

#include "platform/Plattform.h"

GeschaeftsDaten GeschaeftsWerte(int f);
// The info dialog for GewaehltesFeld ("&Genaueres").
void GeschaeftsdatenZeigen();
