// How strong the computer seats play: the classic rules, or the strong player that plays the game ahead.
#pragma once

#include "platform/Plattform.h"

// The strength chosen for every computer seat; Klassisch unless another was chosen.
Staerke Computerstaerke();
// Every seat plays so from now on; at start-up with the stored choice, and at every reset.
void StaerkeSetzen(Staerke s);
// Commands 521 and 522: as StaerkeSetzen, and the choice is kept among the preferences.
void StaerkeWaehlen(Staerke s);

// One seat alone, for the tournament tool that seats both strengths at one table; a choice by command
// sets all four again.
void SitzstaerkeSetzen(int p, Staerke s);
Staerke Sitzstaerke(int p);
// Seat p is a computer that plays strong at this moment; never inside the look-ahead, whose seats all
// follow the classic rules.
bool SpieltStark(int p);
