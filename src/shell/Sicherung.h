// The autosave "Kaufrado.auto": the running game after every command, in the saved games' format, so that a
// crash or a killed program loses nothing.
#pragma once

#include <QString>

// "Kaufrado.auto" in the working directory.
QString Sicherungsdatei();

// The program and the runner keep the autosave; where nobody switches it on, the file is never touched.
void SicherungEinschalten(bool an);
bool SicherungEingeschaltet();

// After a command: writes the game, replacing the file whole, when it differs from what the file holds; a
// game still as a new one begins holds nothing to continue, and the file goes. A game that breaks the rule
// named in gebrocheneRegel is never written: the file keeps the last sound state, through a clean end too.
void SicherungSchreiben(const QString& gebrocheneRegel = {});
// The rule that the game broke after the last command, empty while it is sound.
const QString& GebrocheneRegel();
// Whether this start-up continued the autosave's game, which is then saved nowhere else.
bool SicherungFortgesetzt();
// At start-up, once the window exists: a sound file is offered to be continued; a damaged one is set aside
// under the first free name of "Kaufrado.auto.defekt", "Kaufrado.auto.defekt.2", ..., and the player is told.
void SicherungAnbieten();
// A clean end: the file goes (unless it keeps the sound state of a game that broke a rule since), and
// nothing more is written until the next start-up.
void SicherungEntfernen();
// As before the first start-up (the runner's restart).
void SicherungVergessen();
