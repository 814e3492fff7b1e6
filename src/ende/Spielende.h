// Elimination and the end of a game, which the rules of shops, fields and turns may bring.
#pragma once

#include "model/Partie.h"
#include "model/Spielendregeln.h"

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

// The variants of the running game's end; both off in the game itself.
inline constexpr Spielendregeln& Endregeln = LaufendePartie.Endregeln;
