// Elimination, the end of a game and the new game.
#pragma once

// Grund: 1 takings, 2 post, 3 quiz or tax, 4 casino.
void Ausscheiden(int Grund);
void GeschaefteFreigeben();
void SpielBeenden(bool MitSieger);
void NeuesSpiel();
// The board as a new or loaded game starts: clean picture, pieces, panel, button, blank dice.
void SpielfeldNeuZeichnen();

// Variants of the end for games that no person watches: the tournament tool and the strong computer's
// look-ahead. Both off in the game itself.
struct Spielendregeln {
    bool JederSitzZaehlt = false; // every seat counts as a person: the game goes on until one is left
    bool Still = false;           // the end is only marked: no message, no ranking list, no file
};
extern Spielendregeln Endregeln;
