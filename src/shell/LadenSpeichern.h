// Commands 101 and 102: the file dialogs, loading with its checks and the redraw after it, saving.
#pragma once

#include "model/Chronikstand.h"

#include <QString>

// True when the user chose a file, whose path is then in Dateiname; a failing dialog is reported here.
bool DateiDialog(bool Laden);
// Command 101. A file that cannot be read, or holds values the game never has, is refused with the
// loading error and leaves the running game as it was.
void SpielLaden();
// Command 102.
void SpielSpeichern();
// A saved game named on the command line: loaded by the rules of command 101, without its dialog; a game
// continued after a crash at this start-up first gets the menu's question, and stays on No. A file that
// cannot be loaded gets the loading error.
void SpielLadenAus(const QString& pfad);

// What the clean board lacks for the running game: owner and level spots, vacation and loser pictures.
void SpielstandAufsBrett();
// The redraw after loading: the clean board of a new game, then SpielstandAufsBrett.
void GeladenesSpielZeichnen();
// The chronicle of a game just read begins with its loading; then the redraw.
void GeladenesSpielBeginnen(const QString& pfad);
// The same with its chronicle read already (the autosave's store keeps it) instead of the file beside it.
void GeladenesSpielBeginnen(const QString& pfad, Chronikstand chronik);
