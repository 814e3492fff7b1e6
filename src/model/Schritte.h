// The steps a person can take back: copies of the game taken before each of their commands since the last
// random draw or decision of a computer seat.
#pragma once

#include "model/Spielstand.h"

#include <deque>
#include <optional>

// A copy of the game before a step.
void SchrittMerken(const Spielstand& vorher);
bool SchrittMoeglich();
// The game before the last step, which is forgotten with it; empty when there is none.
std::optional<Spielstand> SchrittZuruecknehmen();
void SchritteVergessen();

// A random draw or a computer's decision: nothing before it can be taken back.
void EndgueltigMachen();
// Grows with every EndgueltigMachen, so that a command can tell whether one happened meanwhile.
uint64_t EndgueltigStand();

// Whether two games differ in anything a step can change; the options, the chosen field of the last click
// and the display flags do not count.
bool GleichesSpiel(const Spielstand& a, const Spielstand& b);

// Everything the steps hold, set aside while the game is played ahead in thought and put back after, so
// that a simulated future neither takes a step nor makes anything final.
struct Schrittstand {
    std::deque<Spielstand> Stapel;
    uint64_t Endgueltig = 0;
};
Schrittstand SchritteBeiseite();
void SchritteZurueck(Schrittstand s);
