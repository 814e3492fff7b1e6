// Plays a script ("Drehbuch") against the game with the scripted platform.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Plays the script's lines; every transcript line goes to ausgabe. Returns the runner's exit status:
// 0 played to its end, 2 malformed or input missing, 1 a command left the game breaking one of its rules (the
// last line then starts with FEHLER).
int DrehbuchAbspielen(const QStringList& zeilen, const std::function<void(const QString&)>& ausgabe);

// The lines of a `zeige`.
QStringList ZustandZeilen();
