// Saved games (".ksp"): the file dialogs, the 304 lines, loading with its checks and the redraw after it.
#pragma once

#include "model/Partie.h"

#include <QString>
#include <QStringList>

// The path last chosen in a file dialog, offered by the next one; empty until the first choice.
inline constexpr QString& Dateiname = LaufendePartie.Dateiname;

// True when the user chose a file, whose path is then in Dateiname; a failing dialog is reported here.
bool DateiDialog(bool Laden);
// Command 101. A file that cannot be read, or holds values the game never has, is refused with the
// loading error and leaves the running game as it was.
void SpielLaden();
// Command 102.
void SpielSpeichern();
// The 304 lines of the running game into a file; false when it cannot be written.
bool SpielstandSchreiben(const QString& pfad);
// A saved game named on the command line: loaded by the rules of command 101, without its question and
// dialog; a file that cannot be loaded gets the loading error.
void SpielLadenAus(const QString& pfad);

// The 304 lines of the running game.
QStringList SpielstandZeilen();
// Replaces the running game by the file's when it can be read and holds only values the game has; false,
// and the game left as it was, otherwise. Shows nothing.
bool SpielstandEinlesen(const QString& pfad);
// What the clean board lacks for the running game: owner and level spots, vacation and loser pictures.
void SpielstandAufsBrett();
// The redraw after loading: the clean board of a new game, then SpielstandAufsBrett.
void GeladenesSpielZeichnen();
// The chronicle of a game just read begins with its loading; then the redraw.
void GeladenesSpielBeginnen(const QString& pfad);
