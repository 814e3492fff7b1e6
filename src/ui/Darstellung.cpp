// The presentation transform between the layout's page, the client area and the screen's pixels.
#include "ui/Darstellung.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// The steps a person expects of a zoom: round percentages, closer together near 100 %.
constexpr std::array<double, 13> Stufen = {0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                           1.25, 1.5,  1.75, 2.0, 2.5, 3.0};
} // namespace

int AufPixel(double laenge, double faktor) {
    return static_cast<int>(std::lround(laenge * faktor));
}

// QRect's right() is the last pixel inside, so the outer edge right() + 1 is rounded and one taken
// off again. At 1.5 the page pixel 1 becomes pixel 2 (2 to 3 - 1) and page pixel 2 becomes 3 to 4
// (3 to 5 - 1): no gap and no overlap.
QRect AufPixel(const QRect& seite, double faktor) {
    if (seite.isEmpty()) return {};
    return QRect(QPoint(AufPixel(seite.left(), faktor), AufPixel(seite.top(), faktor)),
                 QPoint(AufPixel(seite.right() + 1, faktor) - 1, AufPixel(seite.bottom() + 1, faktor) - 1));
}

// A zoom or pixel ratio that is not above zero counts as 1, so Faktor() and Dichte can be divided
// by.
Darstellung::Darstellung(QSize seite, double zoom, double pixelverhaeltnis, QSize client, bool mittig)
    : Seitengroesse(seite), Vergroesserung(zoom > 0 ? zoom : 1.0),
      Dichte(pixelverhaeltnis > 0 ? pixelverhaeltnis : 1.0) {
    const double k = Faktor();
    // Half of what the page leaves free, in device pixels; 0 when the page is larger. A client
    // width of 1000 at ratio 1.5 and a page of 800 at zoom 1 give (1500 - 1200) / 2 = 150.
    const auto rand = [k, mittig, this](int client, int seite) {
        return mittig ? std::max(0, AufPixel((client * Dichte - seite * k) / 2, 1.0)) : 0;
    };
    Seitenursprung = QPoint(rand(client.width(), seite.width()), rand(client.height(), seite.height()));
}

int Darstellung::GeraetX(double x) const {
    return Seitenursprung.x() + AufPixel(x, Faktor());
}

int Darstellung::GeraetY(double y) const {
    return Seitenursprung.y() + AufPixel(y, Faktor());
}

QRect Darstellung::Geraet(const QRect& seite) const {
    return AufPixel(seite, Faktor()).translated(Seitenursprung);
}

QPoint Darstellung::ClientOrt(int x, int y) const {
    return QPoint(AufPixel(GeraetX(x) / Dichte, 1.0), AufPixel(GeraetY(y) / Dichte, 1.0));
}

QRect Darstellung::Client(const QRect& seite) const {
    if (seite.isEmpty()) return {};
    const QRect g = Geraet(seite);
    // Rounds outwards: device pixels 3 to 5 at ratio 1.5 lie in client pixels 2 to 3, and the
    // result is 1 to 4.
    const auto ab = [this](int v) { return static_cast<int>(std::floor(v / Dichte)); };
    const auto auf = [this](int v) { return static_cast<int>(std::ceil(v / Dichte)); };
    return QRect(QPoint(ab(g.left()) - 1, ab(g.top()) - 1), QPoint(auf(g.right() + 1), auf(g.bottom() + 1)));
}

QRegion Darstellung::Client(const QRegion& seite) const {
    // Both tests are needed: zoom 0.5 at ratio 2 has a factor of 1, yet client and device pixels
    // differ.
    if (PixelGenau() && Dichte == 1.0) return seite.translated(Seitenursprung);
    QRegion r;
    for (const QRect& s : seite) r += Client(s);
    return r;
}

QRegion Darstellung::GeraetVonClient(const QRegion& client, double pixelverhaeltnis) {
    if (pixelverhaeltnis == 1.0) return client;
    QRegion r;
    for (const QRect& c : client)
        r += QRect(QPoint(static_cast<int>(std::floor(c.left() * pixelverhaeltnis)),
                          static_cast<int>(std::floor(c.top() * pixelverhaeltnis))),
                   QPoint(static_cast<int>(std::ceil((c.right() + 1) * pixelverhaeltnis)) - 1,
                          static_cast<int>(std::ceil((c.bottom() + 1) * pixelverhaeltnis)) - 1));
    return r;
}

QPointF Darstellung::SeitenPunkt(QPointF client) const {
    const double k = Faktor();
    return {(client.x() * Dichte - Seitenursprung.x()) / k, (client.y() * Dichte - Seitenursprung.y()) / k};
}

QSize Darstellung::Clientgroesse() const {
    // Takes up floating point error before rounding up: 100 * 1.1 is a hair above 110 and would
    // become 111.
    constexpr double Luft = 1e-6;
    return QSize(static_cast<int>(std::ceil(Seitengroesse.width() * Vergroesserung - Luft)),
                 static_cast<int>(std::ceil(Seitengroesse.height() * Vergroesserung - Luft)));
}

double NaechsterZoom(double zoom, int richtung) {
    // Keeps a zoom that is itself a step from finding itself again; from 1.2 the way goes up to
    // 1.25 and down to 1.1.
    constexpr double Luft = 1e-6;
    if (richtung > 0) {
        for (double s : Stufen)
            if (s > zoom + Luft) return s;
        // A zoom beyond the last step stays as it is, so that enlarging does not shrink the page.
        return std::max(zoom, Stufen.back());
    }
    for (auto it = Stufen.rbegin(); it != Stufen.rend(); ++it)
        if (*it < zoom - Luft) return *it;
    return std::min(zoom, Stufen.front());
}

double PassenderZoom(QSize seite, QSize client) {
    if (seite.isEmpty() || client.isEmpty()) return 1.0;
    return std::min(static_cast<double>(client.width()) / seite.width(),
                    static_cast<double>(client.height()) / seite.height());
}
