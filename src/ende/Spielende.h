// Elimination and the end of a game, which the rules of shops, fields and turns may bring.
#pragma once

// Why a player leaves the game: the bill it could not pay.
enum class Grund {
    Miete = 1,  // the takings of a shop
    Post = 2,   // a letter of the post field
    Frage = 3,  // the quiz field's fee or tax
    Kasino = 4, // the casino's loss
};

void Ausscheiden(Grund grund);
void GeschaefteFreigeben();
void SpielBeenden(bool MitSieger);

// Variants of the end for games that no person watches: the tournament tool and the strong computer's
// look-ahead. Both off in the game itself.
struct Spielendregeln {
    bool JederSitzZaehlt = false; // every seat counts as a person: the game goes on until one is left
    bool Still = false;           // the end is only marked: no message, no ranking list, no file
};
extern Spielendregeln Endregeln;
