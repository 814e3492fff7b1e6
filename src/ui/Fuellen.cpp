// Heckbert's seed fill: spans of a scanline are filled at once, and only the ends of each span
// push work for the rows above and below.
#include "ui/Fuellen.h"

#include <vector>

namespace {
struct Abschnitt {
    int y, x1, x2, dy; // the span x1..x2 of row y was filled; look at row y + dy next
};

bool IstZweiunddreissig(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}
} // namespace

int Fuellen(QImage& bild, QPoint saat, QRgb farbe) {
    if (!bild.rect().contains(saat)) return 0;
    if (!IstZweiunddreissig(bild.format())) bild = bild.convertToFormat(QImage::Format_RGB32);
    const int w = bild.width(), h = bild.height();
    const auto zeile = [&](int y) { return reinterpret_cast<QRgb*>(bild.scanLine(y)); };
    const QRgb neu = farbe | 0xff000000u;
    const QRgb alt = zeile(saat.y())[saat.x()];
    if (alt == neu || qRed(alt) + qGreen(alt) + qBlue(alt) == 0) return 0;

    int gefuellt = 0;
    std::vector<Abschnitt> stapel;
    const auto schieben = [&](int y, int x1, int x2, int dy) {
        if (y + dy >= 0 && y + dy < h) stapel.push_back({y, x1, x2, dy});
    };
    schieben(saat.y(), saat.x(), saat.x(), 1);
    schieben(saat.y() + 1, saat.x(), saat.x(), -1);
    while (!stapel.empty()) {
        const Abschnitt a = stapel.back();
        stapel.pop_back();
        const int y = a.y + a.dy;
        QRgb* z = zeile(y);
        int x = a.x1;
        for (; x >= 0 && z[x] == alt; --x, ++gefuellt) z[x] = neu;
        bool ueberspringen = x >= a.x1; // nothing at x1: look further right for the next span
        int links = x + 1;
        if (!ueberspringen) {
            if (links < a.x1) schieben(y, links, a.x1 - 1, -a.dy); // the span grew beyond its parent
            x = a.x1 + 1;
        }
        do {
            if (!ueberspringen) {
                for (; x < w && z[x] == alt; ++x, ++gefuellt) z[x] = neu;
                schieben(y, links, x - 1, a.dy);
                if (x > a.x2 + 1) schieben(y, a.x2 + 1, x - 1, -a.dy);
            }
            ueberspringen = false;
            for (++x; x <= a.x2 && z[x] != alt; ++x) {
            }
            links = x;
        } while (x <= a.x2);
    }
    return gefuellt;
}
