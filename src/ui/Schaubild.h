// The board view drawn at the screen's own pixel size: for a zoom or a pixel ratio other than 1, every
// picture is drawn afresh from what the board shows, never an enlarged copy of the layout's surfaces.
#pragma once

#include "model/Reihe.h"
#include "model/Spielbrett.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <array>
#include <map>

class QPainter;
struct Brettinhalt;

class Schaubild {
public:
    // The pictures for k device pixels per layout pixel; drawn afresh only when k changed.
    void Vorbereiten(double k);
    double Faktor() const { return Pixelfaktor; }

    // A marked field inverted, as the rules word a mark, or highlighted for the window: a tint of the field
    // and a band round it, both under the spots and pieces, so that their colours stay what they are.
    enum class Marken { Umgekehrt, Hervorgehoben };
    // Paints the part clip of the board (device pixels of the board picture) with its top left corner at
    // the painter's origin: the clean board, the spots, texts (in the layout's font schrift, rendered at
    // the device's size), pictures, marks and pieces.
    void BrettMalen(QPainter& p, const QRect& clip, const Brettinhalt& inhalt, const QFont& schrift,
                    Marken marken) const;
    // The dice panel with its faces, likewise.
    void WuerfelMalen(QPainter& p, const QRect& clip, const Brettinhalt& inhalt) const;

    QSize Brettgroesse() const { return Sauber.size(); }
    QSize Wuerfelgroesse() const { return WuerfelGrund.size(); }
    const QImage& Legende() const { return LegendeBild; }
    const QImage& SauberesBrett() const { return Sauber; }
    const QImage& Figurbild(int p) const { return Figur[p]; }

private:
    // Everything under the pieces, and under an inverted mark.
    void Schichten(QPainter& p, const QRect& clip, const Brettinhalt& inhalt, const QFont& schrift,
                   Marken marken) const;
    // The highlights of the marked fields, on the clean board.
    void MarkenHervorheben(QPainter& p, const QRect& clip, const Brettinhalt& inhalt) const;
    int Geraetelaenge(double v) const; // a layout length in device pixels
    QRect Geraet(const QRect& brett) const;
    const QImage& Wuerfelbild(int augen) const;
    QSize Bildgroesse() const; // of the vacation and loser pictures

    double Pixelfaktor = 0; // device pixels per layout pixel
    QImage Sauber, LegendeBild, WuerfelGrund;
    Reihe<QImage, AnzahlSpieler> Figur;
    // Drawn when first shown.
    mutable QImage UrlaubBild;
    mutable std::array<QImage, 7> Wuerfel;
    mutable Reihe<QImage, AnzahlSpieler> Verlierer;
    // Clean boards drawn before, by scale in thousandths; a few, so that zooming back and forth is cheap.
    std::map<long, QImage> Bretter;
};
