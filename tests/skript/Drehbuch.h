// Plays a script ("Drehbuch") against the game with the scripted platform.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "platform/Plattform.h"

// Plays the script's lines; every transcript line goes to ausgabe. Returns the runner's exit status:
// 0 played to its end, 2 malformed or input missing, 1 a command left the game breaking one of its rules (the
// last line then starts with FEHLER).
// spur, when given, hears of each line before it runs ("ZEILE N AMZUG P") and of each queued answer taken
// ("ANTWORT P", "DIALOG NAME P": P the seat it answered, 0 for everybody).
int DrehbuchAbspielen(const QStringList& zeilen, const std::function<void(const QString&)>& ausgabe,
                      const std::function<void(const QString&)>& spur = {});

// The set-up lines of a script (setze, uhr, datei ... ende, datei-roh, zufall, wuerfel) applied to the
// running game, for a game server's test set-up: the queued chance and the clock set come back in zufall and
// uhr. Returns why a line could not be applied, or nothing.
QString VorspannAnwenden(const QStringList& zeilen, std::deque<int>& zufall, std::optional<Zeitpunkt>& uhr);

// The lines of a `zeige`.
QStringList ZustandZeilen();
