// The board view drawn at the screen's own pixel size: for a zoom or a pixel ratio other than 1, every
// picture is drawn afresh from what the board shows, never an enlarged copy of the layout's surfaces.
#pragma once

#include "model/Reihe.h"
#include "model/Spielbrett.h"

#include <QFont>
#include <QImage>
#include <QRegion>
#include <array>
#include <map>

struct Brettinhalt;

class Schaubild {
public:
    // Brings the pictures up to date for k device pixels per layout pixel: all of them when k changed,
    // else the parts of the page (window coordinates of the layout) in schmutz. schrift is the font of the
    // board's texts in the layout's pixels.
    void Vorbereiten(double k, const Brettinhalt& inhalt, const QRegion& schmutz, const QFont& schrift);

    // The board, the legend and the dice panel as they show now, k times their layout size.
    const QImage& Brett() const { return Aktuell; }
    const QImage& Legende() const { return LegendeBild; }
    const QImage& Wuerfelfeld() const { return WuerfelAktuell; }
    double Faktor() const { return K; }
    // The next preparation draws everything afresh; the clean boards drawn so far are kept.
    void Vergessen() { K = 0; }

private:
    void Neu(double k);
    // Draws the part of the board (device pixels of the board picture) from the clean board up.
    void BrettTeil(const QRect& teil, const Brettinhalt& inhalt, const QFont& schrift);
    void WuerfelNeu(const Brettinhalt& inhalt);
    int V(double v) const; // a layout length in device pixels
    QRect Geraet(const QRect& brett) const;

    double K = 0;
    QImage Sauber, Aktuell, LegendeBild, WuerfelGrund, WuerfelAktuell, UrlaubBild;
    std::array<QImage, 7> Wuerfel;
    Reihe<QImage, AnzahlSpieler> Figur, Verlierer;
    // Clean boards drawn before, by scale in thousandths; a few, so that zooming back and forth is cheap.
    std::map<long, QImage> Bretter;
};
