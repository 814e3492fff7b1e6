// "Kaufrado.ini" in the working directory: the pace, the sounds, the computers' strength and the reports, the
// player's preferences beside the game's own settings file.
#pragma once

#include "platform/Plattform.h"

#include <QSettings>
#include <memory>

struct Vorliebenwerte {
    Tempo Gangart = Tempo::Gemaechlich;
    bool Klaenge = true;
    Staerke Computer = Staerke::Klassisch;
    bool MeldungenImVerlauf = false; // reports that only tell go to the status bar and the chronicle
    bool Farbenblind = false;        // the seats in the palette for colour-blind eyes
};

// The file, which the window's state and the history panel share; null when something other than a
// regular file stands under its name (a FIFO, a device, a folder), in which QSettings would wait for ever or
// which it would write through. The defaults apply then, and nothing is kept.
std::unique_ptr<QSettings> Inidatei();
// What the file holds; a missing file or an unknown value gives the default.
Vorliebenwerte VorliebenLesen();
void TempoSpeichern(Tempo t);
void KlaengeSpeichern(bool an);
void StaerkeSpeichern(Staerke s);
void MeldungenSpeichern(bool imVerlauf);
void FarbenblindSpeichern(bool an);
