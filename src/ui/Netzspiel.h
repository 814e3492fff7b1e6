// The network game's ways in: offering a game, joining one by its invitation or from the home network, and
// going back into the one a crash interrupted.
#pragma once

#include <QString>

class Hauptfenster;

// At start-up: the game that Kaufrado.ini says this window was playing is offered to be continued; a host
// whose computer went down starts its server again first.
void NetzspielZurueckAnbieten(Hauptfenster& fenster);
// "Netzspiel anbieten …": the seats, then the server in the background and the waiting room.
void NetzspielAnbieten(Hauptfenster& fenster);
// "Netzspiel beitreten …", with the invitation filled in and connected at once when one is given (the
// command line, a click on a link).
void NetzspielBeitreten(Hauptfenster& fenster, const QString& einladung = {});
