// The running game.
#include "model/Partie.h"

Partie LaufendePartie;
