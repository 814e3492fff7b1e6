// The computer players' decisions.
#pragma once

// Before each throw of a computer seat whose piece is on the board.
void ComputerZugBeginn();
// The computer's piece stopped on a free shop.
void ComputerKauft();
