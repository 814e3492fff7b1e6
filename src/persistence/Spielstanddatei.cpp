// Saved games: not there yet.
#include "persistence/Spielstanddatei.h"

void SpielLaden() {}
void SpielSpeichern() {}
