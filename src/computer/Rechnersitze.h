// The computer players as the deciders of their seats: the classic rules and the strong player.
#pragma once

#include "sitze/Entscheider.h"

// The decider of computer seat p now: the strong player where it plays strong, else the classic rules.
Entscheider& Rechnerentscheider(int p);
// Hands the computer's deciders to the seats' registry; every start-up calls it before a game is played.
void RechnerSitzeAnmelden();
