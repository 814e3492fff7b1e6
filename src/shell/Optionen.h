// The commands of the options menu, each kept in the settings file.
#pragma once

#include "shell/Befehlsnummern.h"

// Commands 502..504: the option and its menu item.
void OptionUmschalten(bool& Option, Befehl Menuepunkt);
// Command 501: names and seating, then a new game.
void MitspielerFestlegen();
