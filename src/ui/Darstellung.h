// The presentation of the board view on the screen: a zoom and the screen's pixel ratio on top of the
// layout, whose coordinates, repaint rectangles and hit test stay in the layout's own pixels.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

// The one rounding from layout pixels onto finer pixels (a device's, a zoomed picture's): to the nearest,
// halves away from zero, the same for every painter, so that neighbouring pictures meet.
int AufPixel(double laenge, double faktor);
// A rectangle of layout pixels at faktor: each edge rounded on its own.
QRect AufPixel(const QRect& seite, double faktor);

// Where the page (the layout in its own pixels) lies in the client area and how large: centred (or at the
// top left corner) where it is smaller than the client area, from the top left corner where it is larger.
// Device pixels are the screen's pixels, client pixels the window system's logical ones.
class Darstellung {
public:
    Darstellung() = default;
    Darstellung(QSize seite, double zoom, double pixelverhaeltnis, QSize client, bool mittig = true);

    QSize Seite() const { return Seitengroesse; }
    double Zoom() const { return Vergroesserung; }
    double Pixelverhaeltnis() const { return Dichte; }
    // Device pixels per page pixel.
    double Faktor() const { return Vergroesserung * Dichte; }
    // A page pixel is a device pixel.
    bool PixelGenau() const { return Faktor() == 1.0; }
    // The device pixel of the page's origin.
    QPoint Ursprung() const { return Seitenursprung; }

    // A page coordinate on the device, rounded to the nearest pixel; the same rounding everywhere, so
    // that neighbouring pictures meet.
    int GeraetX(double x) const;
    int GeraetY(double y) const;
    // The device pixels a page rectangle covers.
    QRect Geraet(const QRect& seite) const;
    // The client pixel nearest to where a page point lies on the device: for widgets placed over the page.
    QPoint ClientOrt(int x, int y) const;
    // The client pixels that hold a page rectangle's device pixels (one more on each side for rounding).
    QRect Client(const QRect& seite) const;
    QRegion Client(const QRegion& seite) const;
    // The device pixels of a client region.
    static QRegion GeraetVonClient(const QRegion& client, double pixelverhaeltnis);
    // The page point under a client point.
    QPointF SeitenPunkt(QPointF client) const;
    // The page at this zoom, in client pixels; a page that fits the client area exactly at its zoom stays
    // within it.
    QSize Clientgroesse() const;

    // Page pixels by which the window moves the dice panel and its button from their place, to keep them in
    // view on a page larger than the window.
    QPoint Wuerfelversatz() const { return Versatz; }
    void WuerfelversatzSetzen(QPoint versatz) { Versatz = versatz; }

private:
    QSize Seitengroesse;
    double Vergroesserung = 1.0;
    double Dichte = 1.0;
    QPoint Seitenursprung;
    QPoint Versatz;
};

constexpr double KleinsterZoom = 0.5;
constexpr double GroessterZoom = 3.0;
// The next step of "Größer" (richtung +1) or "Kleiner" (−1) from a zoom, within 50 % to 300 %.
double NaechsterZoom(double zoom, int richtung);
// The largest zoom at which the page fits the client area.
double PassenderZoom(QSize seite, QSize client);
