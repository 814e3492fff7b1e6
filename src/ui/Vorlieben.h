// "Kaufrado.ini" in the working directory: the pace, the sounds and the computers' strength, the player's
// preferences beside the game's own settings file.
#pragma once

#include "platform/Plattform.h"

struct Vorliebenwerte {
    Tempo Gangart = Tempo::Gemaechlich;
    bool Klaenge = true;
    Staerke Computer = Staerke::Klassisch;
};

// What the file holds; a missing file or an unknown value gives the default.
Vorliebenwerte VorliebenLesen();
void TempoSpeichern(Tempo t);
void KlaengeSpeichern(bool an);
void StaerkeSpeichern(Staerke s);
