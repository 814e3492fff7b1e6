// What a write killed half-way leaves in the working directory, and its removal at start-up.
#pragma once

#include <QDateTime>
#include <QString>

// The temporary file of any file the game writes (the settings, the ranking list, the autosave, a saved
// game, their chronicles, a text): the file's name, ".kaufrado-" and six letters.
bool IstZwischendatei(const QString& name);
// Removes those in the working directory that were last written before `bis`.
void ZwischendateienEntfernen(const QDateTime& bis);
// At start-up: those older than a minute, which no write of a running game can still be making.
void VerwaisteZwischendateienEntfernen();
