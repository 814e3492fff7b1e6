// The steps a person can take back: copies of the game taken before each of their commands since the last
// random draw or decision of a computer seat.
#pragma once

#include "model/Partie.h"

#include <deque>
#include <optional>

// A copy of the game before a step, and what the step did ("Kauf von „…“", article "den").
void SchrittMerken(const Spielstand& vorher, const QString& was = {}, const QString& artikel = {});
bool SchrittMoeglich();
// The last step, which is forgotten with it; empty when there is none.
std::optional<Schritt> SchrittZuruecknehmen();
void SchritteVergessen();

// A random draw or a computer's decision: nothing before it can be taken back.
void EndgueltigMachen();
// Grows with every EndgueltigMachen, so that a command can tell whether one happened meanwhile.
uint64_t EndgueltigStand();

// Whether two games differ in anything a step can change; the field a command acts on does not count.
bool GleichesSpiel(const Spielstand& a, const Spielstand& b);

// A purchase booked after a decision asked when EndgueltigStand() was `endgueltig`; the running game is the
// game right after it.
void KaufentscheidungMerken(const Spielstand& vorher, uint64_t endgueltig, const QString& was,
                            const QString& artikel);
// The purchase becomes a step when nothing final came after its decision and nothing but the turn passing
// on changed the game since: the game before it with the turn as it passed. True when it did.
bool KaufentscheidungAlsSchritt();
void KaufentscheidungVergessen();
// Whether a purchase is worth the copies that could take it back.
bool KaufentscheidungenAufzeichnen();
