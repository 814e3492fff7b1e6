// How strong the computer seats play: the classic rules, or the strong player that plays the game ahead.
#pragma once

enum class Staerke { Klassisch, Stark };

// Commands 521 and 522.
constexpr int BefehlKlassisch = 521;
constexpr int BefehlStark = 522;

// The strength chosen for every computer seat; Klassisch unless another was chosen.
Staerke Computerstaerke();
// Commands 521 and 522: every seat plays so from now on; the check marks follow and the choice is stored.
void StaerkeWaehlen(Staerke s);
// At start-up: the stored choice, Klassisch when none is stored or the entry is not understood.
void StaerkeLesen();

// One seat alone, for the tournament tool that seats both strengths at one table; a choice by command
// sets all four again.
void SitzstaerkeSetzen(int p, Staerke s);
Staerke Sitzstaerke(int p);
// Seat p is a computer that plays strong at this moment; never inside the look-ahead, whose seats all
// follow the classic rules.
bool SpieltStark(int p);
