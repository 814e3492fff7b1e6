// The strength setting of the computer seats.
#include "computer/Staerke.h"

#include "computer/Vorausschau.h"
#include "model/Spielstand.h"
#include "platform/Port.h"

namespace {
Staerke Gewaehlt = Staerke::Klassisch;
Reihe<Staerke, AnzahlSpieler> Sitze{};
} // namespace

Staerke Computerstaerke() {
    return Gewaehlt;
}

// Overwrites whatever SitzstaerkeSetzen gave single seats, so those calls must come afterwards.
void StaerkeSetzen(Staerke s) {
    Gewaehlt = s;
    for (Staerke& t : Sitze) t = s;
}

void StaerkeWaehlen(Staerke s) {
    StaerkeSetzen(s);
    Vorlieben().StaerkeMerken(s);
}

void SitzstaerkeSetzen(int p, Staerke s) {
    Sitze[p] = s;
}

Staerke Sitzstaerke(int p) {
    return Sitze[p];
}

// The look-ahead makes every remaining seat automatic; without the last test a strong seat would
// start a second look-ahead inside the first, which Vorausschauen asserts against.
bool SpieltStark(int p) {
    return Sitze[p] == Staerke::Stark && Spiel.Spieler[p].Automatisch && !VorausschauLaeuft();
}
