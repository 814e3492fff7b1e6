// The strong computer's advice for a person ("Tipp"): what it would choose in the person's place now, with
// the reason in one German line. Asking changes nothing in the game and draws no chance from it; the
// look-ahead plays on its own dice.
#pragma once

#include "sitze/OffeneFrage.h"

#include <QString>
#include <optional>

// For the open question when a person is asked one, else for the seat on turn before its throw.
QString Tipp();
// Before the throw of the seat on turn: which levels to build or what to sell, and any trade worth offering.
QString TippVorDemWurf();
// At a decision of the person frage.Sitz: buy or not, accept a swap, a sale or an extra payment or not.
QString TippZurFrage(const OffeneFrage& frage);

// The menu's rule for command 107: a person is on turn in a game under way.
bool TippMoeglich();
// A person is asked a question now that the advice knows, so that its dialog may offer the advice.
bool TippZurFrageMoeglich();

// The strong seat's own trade initiative, as advice for the seat on turn before its throw (which swap or
// purchase is worth offering, at what price), in one line; nothing when no trade is worth it. The trading
// computer registers it; without it the advice before the throw covers selling and developing only.
using Handelsrat = std::optional<QString> (*)();
void HandelsratAnmelden(Handelsrat rat);
