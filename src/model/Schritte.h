// The steps a person can take back: copies of the game taken before each of their commands since the last
// random draw or decision of a computer seat.
#pragma once

#include "model/Partie.h"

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

// Whether two games differ in anything a step can change; the field a command acts on does not count.
bool GleichesSpiel(const Spielstand& a, const Spielstand& b);
