// The top-ten ranking list.
#pragma once

// At the end of a game (Eintragen true) and on request.
void RanglisteZeigen(bool Eintragen);
