// Saved games (".ksp"): the 304 lines, read with their checks and written.
#pragma once

#include "model/Partie.h"

#include <QString>
#include <QStringList>

// The path last chosen in a file dialog, offered by the next one; empty until the first choice.
inline constexpr QString& Dateiname = LaufendePartie.Dateiname;

// The 304 lines of the running game into a file; false when it cannot be written.
bool SpielstandSchreiben(const QString& pfad);
// The 304 lines of a game, the running one unless named.
QStringList SpielstandZeilen(const Spielstand& st = Spiel);
// Whether the game's 304 lines are those a new game with the same seats and names begins with: such a game
// holds nothing to continue or to lose, whatever its pieces' places.
bool WieEinNeuesSpiel(const Spielstand& st = Spiel);
// The same for the game whose lines the caller has built already.
bool WieEinNeuesSpiel(const Spielstand& st, const QStringList& zeilen);
// Replaces the running game by the file's when it can be read and holds only values the game has; false,
// and the game left as it was, otherwise. Shows nothing.
bool SpielstandEinlesen(const QString& pfad);
// The same from the 304 lines themselves.
bool SpielstandAusZeilen(const QStringList& zeilen);
