// The network game's ways in: offering a game, joining one by its invitation or from the home network, and
// going back into the one a crash interrupted.
#pragma once

#include <QString>

class Hauptfenster;

// At start-up: the game that Kaufrado.ini says this window was playing is offered to be continued.
void NetzspielZurueckAnbieten(Hauptfenster& fenster);
