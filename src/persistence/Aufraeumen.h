// What a save killed half-way leaves in the working directory, and its removal at start-up.
#pragma once

#include <QDateTime>
#include <QString>

// QSaveFile's temporary copy of one of the game's own files ("Kaufrado.cfg", "Kaufrado.rng", NAME.ksp):
// the file's name, a point and six letters. The kept damaged files (".defekt") are not among them.
bool IstZwischendatei(const QString& name);
// Removes those in the working directory that were last written before `bis`.
void ZwischendateienEntfernen(const QDateTime& bis);
// At start-up: those older than a minute, which no save of a running game can still be writing.
void VerwaisteZwischendateienEntfernen();
