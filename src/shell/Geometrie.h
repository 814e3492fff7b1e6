// The board geometry in base coordinates of the 420 × 420 board, its scaling and the hit test.
#pragma once

#include "model/Spielbrett.h"

#include <array>
#include <cstdint>

// The board's scale on the screen of the window: 1.0 or 1.2, from the screen width at start-up.
extern double Massstab;

struct Punkt {
    int16_t x = 0;
    int16_t y = 0;
};

// Where each player's piece waits before its first move, on the 420 × 420 board (slot 0 unused).
inline constexpr std::array<Punkt, AnzahlSpieler + 1> StartplatzBasis = {
    {{0, 0}, {171, 151}, {318, 151}, {172, 313}, {318, 312}}};

// An inclusive range.
struct Spanne {
    int Von = 0;
    int Bis = 0;
    constexpr bool Enthaelt(int v) const { return v >= Von && v <= Bis; }
};

// Four coordinates left, top, right, bottom; whether they are inclusive pixels or the black lines
// around a region is said where a Rechteck is used.
struct Rechteck {
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;
};

struct FeldLage {
    Punkt Basis;         // top left corner of the four piece slots
    bool HatMarkierung;  // action fields show no mark
    Rechteck Markierung; // inclusive pixels
    Spanne TrefferX;     // in hit-test coordinates
    Spanne TrefferY;
};

// Index 0 is field 1, as in Spielbrett.
extern const std::array<FeldLage, AnzahlFelder> Feldlagen;
const FeldLage& LageVon(int f);

enum class Seite { Unten, Links, Oben, Rechts };
// The corner fields; each ends the run of its side.
constexpr int EckeUntenRechts = 1;
constexpr int EckeUntenLinks = 11;
constexpr int EckeObenLinks = 20;
constexpr int EckeObenRechts = 30;
// Fields 1..11 bottom, 12..20 left, 21..30 top, 31..38 right, the corners included.
Seite SeiteVon(int f);

// A spot's seed point: the coordinate across the side, and an offset along it that is scaled on its own.
struct Saatregel {
    int Quer = 0;
    int Versatz = 0;
};
struct Saatpunkte {
    Saatregel Besitzer;
    Saatregel Ausbau;
};
// By Seite.
extern const std::array<Saatpunkte, 4> SaatpunkteJeSeite;

struct SpielerLage {
    Punkt AmZug; // texts are drawn with their top left corner at these points
    Punkt Name;
    Punkt Rechner;
    Punkt Taler;
    Punkt Limit;
    Punkt SpieltNichtMit;
    Punkt Startplatz; // the piece before its first move
    Punkt Bildplatz;  // top left corner of the vacation and loser pictures
    Spanne TrefferX;  // area 39..42 of the hit test, in hit-test coordinates
    Spanne TrefferY;
    Rechteck Reiter;  // the picture's own layout, inclusive pixels: teal tab under the turn indicator,
    Rechteck Flaeche; // the light grey area,
    Rechteck Gesicht; // and the player's face in it
};

// Index 0 is player 1.
extern const std::array<SpielerLage, AnzahlSpieler> Spielerlagen;
const SpielerLage& SpielerbereichLage(int p);

// Sizes and places that stay in pixels at any scale.
constexpr int BrettGroesse = 420;
constexpr int BrettUrsprung = 10; // the board's top left corner in the window
constexpr int FigurGroesse = 17;
constexpr int FigurDx = 17; // slot offsets of players 2 and 4 (x), 3 and 4 (y)
constexpr int FigurDy = 20;
constexpr int BildBreite = 108; // vacation and loser pictures, scaled
constexpr int BildHoehe = 80;
constexpr int SicherungBreite = 110; // area kept under a vacation picture, scaled
constexpr int SicherungHoehe = 85;
constexpr int LegendeBreite = 150;
constexpr int LegendeHoehe = 240;
constexpr int WuerfelfeldGroesse = 150;
constexpr int WuerfelAnzeige = 64; // a die face drawn in the dice panel
constexpr std::array<Punkt, 2> WuerfelImFeld = {{{10, 25}, {80, 25}}};

// Window places in base coordinates, scaled where used.
constexpr Punkt LegendeLage = {460, 10};
constexpr Punkt WuerfelfeldLage = {460, 280};
constexpr Punkt WuerfelknopfLage = {470, 375};
constexpr Punkt WuerfelNeuzeichnenLage = {460, 270}; // area of 154 × 100 pixels, not scaled
constexpr int WuerfelNeuzeichnenBreite = 154;
constexpr int WuerfelNeuzeichnenHoehe = 100;

// The picture's own layout: the black lines of the grid in base coordinates, the x of the lines between
// the fields of the bottom and top rows and the y of those between the fields of the side columns. A
// line at v is the one pixel Skaliert(v) at any scale; a region is the pixels between its lines.
constexpr std::array<int, 12> Spaltenlinien = {11, 46, 82, 118, 154, 190, 226, 262, 298, 334, 372, 408};
constexpr std::array<int, 11> Zeilenlinien = {11, 49, 90, 130, 170, 210, 250, 290, 330, 369, 408};
constexpr int Aussenkante = 419; // last pixel line of the board; the first is 0
// Inner lines of the owner strips, by Seite.
constexpr std::array<int, 4> BesitzerInnenlinie = {358, 57, 60, 361};

// The black lines around a field, its owner spot and its level spot; the spots of a shop only.
Rechteck FeldZelle(int f);
Rechteck BesitzerFleck(int f);
Rechteck AusbauFleck(int f);

// Round(v × m), halves away from zero.
int Skaliert(int v, double m = Massstab);

// Player p's slot on field f: each coordinate plus the player's offset, then scaled.
Punkt FigurPlatz(int p, int f, double m = Massstab);
Punkt BesitzerPunkt(int f, double m = Massstab);
Punkt AusbauPunkt(int f, double m = Massstab);
// Scaled inclusive corners of the mark; all 0 for action fields, which have none.
Rechteck MarkierungsRechteck(int f, double m = Massstab);
Punkt Skaliert(Punkt p, double m = Massstab);
// Player p's piece before its first move, scaled.
Punkt Startplatz(int p, double m = Massstab);

// What lies left of and above the hit test's coordinates, in base coordinates.
constexpr int TrefferRand = 20;
// The field 1..38 or player area 39..42 under a point of the window's client area, else 0.
int FeldAnPunkt(int x, int y);
