// The settings file "Kaufrado.cfg": names, seating and the three options.
#pragma once

#include "shell/Befehlsnummern.h"

// False (after the warning) when the file could not be read; the values then stay as they were.
bool EinstellungenLesen();
// False (after the warning) when the file could not be replaced; the old one then stays as it was. A file
// there that cannot be read is first kept as "Kaufrado.cfg.defekt", with a word to the player.
bool EinstellungenSchreiben();
// Commands 502..504: the option and its menu item.
void OptionUmschalten(bool& Option, Befehl Menuepunkt);
// Command 501: names and seating, then a new game.
void MitspielerFestlegen();
