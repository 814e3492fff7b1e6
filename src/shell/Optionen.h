// The commands of the options menu, each kept in the settings file.
#pragma once

#include "platform/Plattform.h"
#include "shell/Befehlsnummern.h"

// Commands 502..504: the option and its menu item.
void OptionUmschalten(bool& Option, Befehl Menuepunkt);
// Command 501: names and seating, then a new game.
void MitspielerFestlegen();
// The seating of a first start, chosen as in the names dialog: stored as its OK stores it, then a new game
// with it.
void ErsteMitspielerFestlegen(const NamenDialogDaten& wahl);
