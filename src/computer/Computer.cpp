// The computer players: they buy and develop nothing yet.
#include "computer/Computer.h"

void ComputerZugBeginn() {}

void ComputerKauft() {}
