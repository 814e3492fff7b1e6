// The game's pictures, drawn by code and addressed by their resource names, and the board's colours.
#pragma once

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

class QPainter;
class QRectF;

// "Spielfeld", "Spielfeld2", "Wuerfelfeld", "Statusfeld", "Urlaub", "Figur1".."Figur4",
// "Verlierer1".."Verlierer4", "Wuerfel0".."Wuerfel6", "Kaufrado"; a null picture for any other name.
QImage Bild(const QString& name);
// The same picture drawn afresh at another size, so that a shrunk piece or an enlarged die stays sharp.
// The boards, the dice panel and the legend keep their own size.
QImage Bild(const QString& name, QSize groesse);
// Any of these pictures drawn afresh at faktor times its size, for a zoomed or high-density screen: the
// boards at Massstab × faktor, the dice panel and the legend with their borders and texts on whole pixels.
QImage Bild(const QString& name, double faktor);
// The board picture for any scale m ("Spielfeld" is m = 1.0, "Spielfeld2" m = 1.2).
QImage Brettbild(double m);
// Board and legend pictures drawn once are kept in this folder and read from there at the next start, as long
// as the program is the same; an empty name keeps nothing.
void BildspeicherSetzen(const QString& ordner);
// The pixels between four black lines of the board picture for scale m: an owner or level spot's region.
struct Rechteck;
QRect Fleckgebiet(const Rechteck& linien, double m);
// The program icon, drawn on demand at each size and pixel density a window system asks for; one icon for
// the whole program.
QIcon Programmsymbol();

// The largest pixel size from groesste down to kleinste at which every text in schrift fits breite;
// kleinste when none does.
int PassendeSchrift(QFont schrift, const QStringList& texte, double breite, int groesste, int kleinste);
// The lines in which field f's name is written on the board at scale m; empty if it does not fit.
QStringList Feldnamenzeilen(int f, double m);
// Field f's name alone, drawn in its place and colour as on the board at scale m, but unclipped, on a
// transparent picture of the board's size.
QImage Feldnamenbild(int f, double m);

constexpr QRgb Schwarz = qRgb(0, 0, 0);
constexpr QRgb Hellgrau = qRgb(192, 192, 192);
constexpr QRgb Tuerkis = qRgb(0, 128, 128);
constexpr QRgb Fenstergruen = qRgb(0, 128, 0);
// The highlight of a marked field: a colour of no player, owner or level.
constexpr QRgb Markierungsfarbe = qRgb(255, 0, 255);
// The field names' type size in pixels of the 420 layout, before they shrink to fit their field.
constexpr int FeldnamenPixel = 7;
// The seats' colours: the board's own, or a set whose four stay apart under protanopia, deuteranopia and
// tritanopia (from Okabe and Ito's palette). Only the painting changes; the pictures drawn before are stale.
enum class Farbpalette { Klassisch, Farbenblind };
void FarbpaletteSetzen(Farbpalette palette);
Farbpalette AktuelleFarbpalette();
// Seat 1..4 in a palette, index 0 teal (no owner).
const std::array<QRgb, 5>& Spielerfarben(Farbpalette palette);
// Player 1..4 in the current palette; 0 (no owner) teal. Every seat colour on the screen comes from here.
QRgb Besitzerfarbe(int p);
// The seat's number in a light disc with a dark ring, centred in platz (the painter's pixels), as large as
// platz's shorter side: the owner needs no colour to be read.
void SitzmarkeMalen(QPainter& p, const QRectF& platz, int sitz);
// Where shop f's owner mark lies in the board picture for scale m: a square as wide as the owner strip, at
// the strip's end away from the spot's seed point, so that the seed and the middle keep the owner's colour.
QRect Besitzermarkenplatz(int f, double m);
// Where player p's mark lies in the board picture for scale m: at the right end of the area's tab.
QRect Spielermarkenplatz(int p, double m);
// By the highest level present, 0..5; 0 light grey.
QRgb Stufenfarbe(int k);
