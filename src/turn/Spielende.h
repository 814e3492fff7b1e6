// Elimination, the end of a game and the new game.
#pragma once

// Grund: 1 takings, 2 post, 3 quiz or tax, 4 casino.
void Ausscheiden(int Grund);
void GeschaefteFreigeben();
void SpielBeenden(bool MitSieger);
void NeuesSpiel();
// The board as a new or loaded game starts: clean picture, pieces, panel, button, blank dice.
void SpielfeldNeuZeichnen();
