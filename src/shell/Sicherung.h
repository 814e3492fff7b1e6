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
// from what the store holds; while every piece waits on its start place there is no game to continue, and
// the store goes.
void SicherungSchreiben();
// At start-up, once the window exists: a sound file is offered to be continued, a damaged one is set aside
// with ".defekt" added to its name without a question.
void SicherungAnbieten();
// A clean end: the file goes, and nothing more is written until the next start-up.
void SicherungEntfernen();
// As before the first start-up (the runner's restart).
void SicherungVergessen();
// The open store, for the crash tests and the measure of a commit.
Spielspeicher& SicherungSpeicher();
