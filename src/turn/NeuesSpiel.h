// The new game and the clean board it starts on.
#pragma once

void NeuesSpiel();
// The board as a new or loaded game starts: clean picture, pieces, panel, button, blank dice.
void SpielfeldNeuZeichnen();
