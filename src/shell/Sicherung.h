// The autosave: the running game and its chronicle after every command, in one SQLite store
// (persistence/Spielspeicher.h), so that a crash or a killed program loses nothing.
#pragma once

#include <QString>

class Spielspeicher;

// "Kaufrado.spiel.db" in the working directory. An earlier version's "Kaufrado.auto" with its ".kvl" is
// still offered at start-up while there is no store; the store's first write replaces it.
QString Sicherungsdatei();

// The program and the runner keep the autosave; where nobody switches it on, the file is never touched.
void SicherungEinschalten(bool an);
bool SicherungEingeschaltet();

// After a command: writes the game and the chronicle's new entries in one transaction when either differs
// from what the store holds; a game still as a new one begins holds nothing to continue, and the store goes.
// A game that breaks the rule named in gebrocheneRegel is never written: the store keeps the last sound
// state, through a clean end too.
void SicherungSchreiben(const QString& gebrocheneRegel = {});
// The rule that the game broke after the last command, empty while it is sound.
const QString& GebrocheneRegel();
// Whether this start-up continued the autosave's game, which is then saved nowhere else.
bool SicherungFortgesetzt();
// At start-up, once the window exists: a sound store (or an earlier version's file) is offered to be
// continued; a damaged one is set aside under the first free name of NAME.defekt, NAME.defekt.2, ..., and the
// player is told.
void SicherungAnbieten();
// A clean end: the store keeps the game under way, marked so that the next start-up offers it without
// speaking of a crash (a game that broke a rule since keeps its last sound state unmarked); a game as a new
// one begins leaves none. Nothing more is written until the next start-up.
void SicherungBehalten();
// The end of a program that keeps no game for later (the runner's script ran to its end, the server's game
// was given up): the file goes unless it keeps the sound state of a game that broke a rule since.
void SicherungEntfernen();
// As before the first start-up (the runner's restart).
void SicherungVergessen();
// The open store, for the crash tests and the measure of a commit.
Spielspeicher& SicherungSpeicher();
