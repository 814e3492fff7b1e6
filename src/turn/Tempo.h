// The pace of the pieces and the computer seats' turns, and the hurry of one computer turn.
#pragma once

#include "platform/Plattform.h"

Tempo AktuellesTempo();
void TempoSetzen(Tempo t);

// The pause after each step of a piece: 400, 100 or 0 ms, and 0 while a hurried computer seat moves.
int Schrittpause();
// A key pressed during a computer seat's turn: the rest of that turn runs without pauses.
void ComputerZugEilen();
// A seat's turn begins: a hurry asked for another seat is over.
void ZugBeginnt();
// The turn command returns: no seat hurries any more.
void EileBeenden();
