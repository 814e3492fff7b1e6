// "Kaufrado.ini" in the working directory: the pace and the sounds, the player's preferences beside the
// game's own settings file.
#pragma once

#include "platform/Plattform.h"

struct Vorliebenwerte {
    Tempo Gangart = Tempo::Gemaechlich;
    bool Klaenge = true;
};

// What the file holds; a missing file or an unknown value gives the default.
Vorliebenwerte VorliebenLesen();
void TempoSpeichern(Tempo t);
void KlaengeSpeichern(bool an);
