// Where a dialog or box opens over the board: the rule in base coordinates of the 420 × 420 board.
#pragma once

#include "shell/Geometrie.h"

// A rectangle in base coordinates, as real numbers: the board's window may show it at any scale.
struct Flaeche {
    double Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
    double Rechts() const { return Links + Breite; }
    double Unten() const { return Oben + Hoehe; }
};

// The region inside the ring of fields, within the owner strips' inner lines.
Flaeche Innenflaeche();
// The whole board.
Flaeche Brettflaeche();
// Field f's cell within its black lines.
Flaeche Feldflaeche(int f);
// Player p's area with its tab.
Flaeche Spielerflaeche(int p);
// The area two rectangles share; 0 when they do not meet.
double Ueberlappung(const Flaeche& a, const Flaeche& b);

// The place of a window of breite × hoehe for player p (0: nobody) whose piece stands on field f (0: none),
// kept within erlaubt (the screen's free area). In this order of weight: clear of the field, over the board,
// in its inner area, clear of the player's area, and as near the middle of the inner area as may be.
Flaeche Dialogort(double breite, double hoehe, int f, int p, const Flaeche& erlaubt);
