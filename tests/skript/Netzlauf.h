// The runner as the client of one seat of a network game.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Plays the script's lines as the client of seat sitz (0 watches) of the game at adresse; the exit status
// as DrehbuchAbspielen's. The seat's key is kept in Kaufrado.ini, so that a run started again in the same
// folder takes its seat back.
int NetzAbspielen(const QStringList& zeilen, const QString& adresse, const QString& code, int sitz,
                  const std::function<void(const QString&)>& ausgabe);
