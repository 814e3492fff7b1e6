// The autosave "Kaufrado.auto": the running game after every command, in the saved games' format, so that a
// crash or a killed program loses nothing.
#pragma once

#include <QString>

// "Kaufrado.auto" in the working directory.
QString Sicherungsdatei();

// The program and the runner keep the autosave; where nobody switches it on, the file is never touched.
void SicherungEinschalten(bool an);
bool SicherungEingeschaltet();

// After a command: writes the game, replacing the file whole, when it differs from what the file holds; while
// every piece waits on its start place there is no game to continue, and the file goes.
void SicherungSchreiben();
// At start-up, once the window exists: a sound file is offered to be continued, a damaged one is set aside
// as "Kaufrado.auto.defekt" without a question.
void SicherungAnbieten();
// A clean end: the file goes, and nothing more is written until the next start-up.
void SicherungEntfernen();
// As before the first start-up (the runner's restart).
void SicherungVergessen();
