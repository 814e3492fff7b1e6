// The card faces and the back, drawn with hand-made suit outlines.
#include "ui/Kartenbilder.h"
#include "ui/Darstellung.h"

#include "casino/Karten.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {
// Turns a picture name into a freshly painted QImage. KartenBild matches the name against two
// tables, and the positions found there become the suit and the face index that Vorderseite works
// with; the back goes to Rueckseite instead. Both take an empty image from Leer and scale the
// painter to it, so the helpers below them work in fixed card units of 71 by 96 whatever the
// factor. FarbUmriss supplies the suit shapes for corners, pips and emblems. Pictures are not kept
// here, so a caller that needs one often has to store it.
const QColor Rot(0xc6, 0x28, 0x28);
const QColor Schwarz(0x1a, 0x1a, 0x1a);
const QColor Gold(0xf2, 0xb7, 0x22);
const QColor Golddunkel(0x8d, 0x5a, 0x00);

// The order must match the enum Kartenfarbe, because KartenBild casts the position found here to a
// suit: 0 is Karo, 3 is Herz.
constexpr std::array<const char*, 4> Farbnamen = {"Karo", "Schippe", "Kreuz", "Herz"};
// The position is the face index used throughout: 0 is the ace, 1 to 3 are the court cards, 4 is
// the ten and 12 the two. Reordering it breaks Vorderseite, Bildkarte and the table Zeichen.
constexpr std::array<const char*, 13> Wertnamen = {"As", "König", "Dame", "Bube", "10", "9", "8",
                                                   "7",  "6",     "5",    "4",    "3",  "2"};

QColor FarbeVon(Kartenfarbe f) {
    return f == Kartenfarbe::Karo || f == Kartenfarbe::Herz ? Rot : Schwarz;
}

QFont Schrift(double pixel, bool fett, bool schmal) {
    QFont f(schmal ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    // Qt accepts only pixel sizes above zero. The size is in card units, as the painter's scale
    // enlarges the text.
    f.setPixelSize(std::max(1, static_cast<int>(pixel)));
    f.setBold(fett);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Pip places on a 3-column grid, rows 0 (top) to 6 (bottom), for the faces 2..10.
std::vector<std::pair<double, double>> Pips(int wert) {
    std::vector<std::pair<double, double>> p;
    // Puts a pip in both outer columns for each row given, so {0, 3, 6} yields six.
    const auto seiten = [&](std::initializer_list<double> reihen) {
        for (double r : reihen) {
            p.push_back({0, r});
            p.push_back({2, r});
        }
    };
    switch (wert) {
    case 2:
        p = {{1, 0}, {1, 6}};
        break;
    case 3:
        p = {{1, 0}, {1, 3}, {1, 6}};
        break;
    case 4:
        seiten({0, 6});
        break;
    case 5:
        seiten({0, 6});
        p.push_back({1, 3});
        break;
    case 6:
        seiten({0, 3, 6});
        break;
    case 7:
        seiten({0, 3, 6});
        // Row 1.5 lies halfway between the side pips of rows 0 and 3.
        p.push_back({1, 1.5});
        break;
    case 8:
        seiten({0, 3, 6});
        p.insert(p.end(), {{1, 1.5}, {1, 4.5}});
        break;
    case 9:
        seiten({0, 2, 4, 6});
        p.push_back({1, 3});
        break;
    case 10:
        seiten({0, 2, 4, 6});
        p.insert(p.end(), {{1, 1}, {1, 5}});
        break;
    // Other values give an empty list and so a face without pips; Vorderseite asks only for 2 to
    // 10.
    default:
        break;
    }
    return p;
}

void Symbol(QPainter& p, Kartenfarbe f, const QPointF& mitte, double groesse, bool kopfueber) {
    p.save();
    // With the origin moved to the symbol's centre, the half turn leaves it in its place, and the
    // outline is laid symmetrically around zero.
    p.translate(mitte);
    if (kopfueber) p.rotate(180);
    p.setPen(Qt::NoPen);
    p.setBrush(FarbeVon(f));
    p.drawPath(FarbUmriss(f, QRectF(-groesse / 2, -groesse / 2, groesse, groesse)));
    p.restore();
}

void Ecke(QPainter& p, const QString& wert, Kartenfarbe f) {
    // The two characters of the 10 get a slightly smaller font to fit the field of 15 units. That
    // field is centred on x = 8.5, where the suit below it is centred too.
    const QFont font = Schrift(wert.size() > 1 ? 12 : 13, true, true);
    p.setFont(font);
    p.setPen(FarbeVon(f));
    const QRectF feld(1, 2, 15, 14);
    p.drawText(feld, Qt::AlignHCenter | Qt::AlignVCenter, wert);
    Symbol(p, f, QPointF(8.5, 22), 9, false);
}

void Krone(QPainter& p, const QRectF& r) {
    QPainterPath k;
    const double w = r.width(), h = r.height();
    k.moveTo(r.left(), r.bottom());
    k.lineTo(r.left(), r.top() + h * 0.25);
    k.lineTo(r.left() + w * 0.25, r.top() + h * 0.6);
    k.lineTo(r.left() + w * 0.5, r.top());
    k.lineTo(r.left() + w * 0.75, r.top() + h * 0.6);
    k.lineTo(r.right(), r.top() + h * 0.25);
    k.lineTo(r.right(), r.bottom());
    k.closeSubpath();
    p.setPen(QPen(Golddunkel, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Gold);
    p.drawPath(k);
    p.setBrush(Qt::white);
    // The balls sit on the three points of the outline: the middle one at the very top, the outer
    // two a quarter of the height lower.
    for (double fx : {0.0, 0.5, 1.0})
        p.drawEllipse(QPointF(r.left() + w * fx, fx == 0.5 ? r.top() : r.top() + h * 0.25), 1.6, 1.6);
    p.setBrush(Rot);
    p.drawRect(QRectF(r.left(), r.bottom() - h * 0.28, w, h * 0.28));
}

void Diadem(QPainter& p, const QRectF& r) {
    QPainterPath d;
    const double w = r.width(), h = r.height();
    d.moveTo(r.left(), r.bottom());
    // The control point lies half the height above the bottom, which lifts the middle of the curve
    // by a quarter: 4 units for an emblem 16 high.
    d.quadTo(r.center().x(), r.bottom() - h * 0.5, r.right(), r.bottom());
    d.quadTo(r.right() - w * 0.1, r.top() + h * 0.45, r.center().x(), r.top());
    d.quadTo(r.left() + w * 0.1, r.top() + h * 0.45, r.left(), r.bottom());
    p.setPen(QPen(Golddunkel, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Gold);
    p.drawPath(d);
    p.setBrush(QColor(0x42, 0xa5, 0xf5));
    p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.42), w * 0.1, w * 0.1);
    p.setBrush(Qt::white);
    for (double fx : {0.2, 0.8}) p.drawEllipse(QPointF(r.left() + w * fx, r.top() + h * 0.68), 1.3, 1.3);
}

void Muetze(QPainter& p, const QRectF& r) {
    const double w = r.width(), h = r.height();
    // The feather comes first because the cap, painted later, covers its root and the open end of
    // its path.
    QPainterPath feder;
    feder.moveTo(r.left() + w * 0.55, r.top() + h * 0.55);
    feder.quadTo(r.left() + w * 0.95, r.top() + h * 0.15, r.right(), r.top());
    feder.quadTo(r.left() + w * 0.7, r.top() + h * 0.1, r.left() + w * 0.5, r.top() + h * 0.5);
    p.setPen(QPen(QColor(0x1b, 0x5e, 0x20), 0.8));
    p.setBrush(QColor(0x66, 0xbb, 0x6a));
    p.drawPath(feder);
    QPainterPath kappe;
    kappe.moveTo(r.left(), r.bottom());
    kappe.quadTo(r.left() + w * 0.1, r.top() + h * 0.25, r.left() + w * 0.55, r.top() + h * 0.35);
    kappe.quadTo(r.right() - w * 0.05, r.top() + h * 0.45, r.right(), r.bottom());
    kappe.closeSubpath();
    p.setPen(QPen(QColor(0x4a, 0x14, 0x8c), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x7e, 0x57, 0xc2));
    p.drawPath(kappe);
    p.setPen(QPen(Golddunkel, 1));
    p.setBrush(Gold);
    p.drawRect(QRectF(r.left() - 1, r.bottom() - h * 0.22, w + 2, h * 0.22));
}

void Bildkarte(QPainter& p, int wert, Kartenfarbe f) {
    // Leaves 15.5 units free on the left and right for the corner signs. The half units let a line
    // one unit wide cover whole pixels at factor 1.
    const QRectF rahmen(15.5, 9.5, 40, 77);
    QLinearGradient grund(rahmen.topLeft(), rahmen.bottomRight());
    grund.setColorAt(0, QColor(0xff, 0xf8, 0xe1));
    grund.setColorAt(1, QColor(0xff, 0xe9, 0xb0));
    p.setPen(QPen(FarbeVon(f), 1));
    p.setBrush(grund);
    p.drawRect(rahmen);
    p.setPen(QPen(Golddunkel, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rahmen.adjusted(2, 2, -2, -2));
    const QRectF emblem(24, 16, 23, 16);
    if (wert == 1)
        Krone(p, emblem);
    else if (wert == 2)
        Diadem(p, emblem);
    else
        Muetze(p, emblem);
    p.setFont(Schrift(28, true, false));
    p.setPen(FarbeVon(f));
    p.drawText(QRectF(15.5, 33, 40, 32), Qt::AlignCenter,
               QString::fromUtf8(wert == 1   ? "K"
                                 : wert == 2 ? "D"
                                             : "B"));
    Symbol(p, f, QPointF(35.5, 74), 13, false);
}

void Ass(QPainter& p, Kartenfarbe f) {
    p.setPen(QPen(Golddunkel, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(35.5, 48), 23, 23);
    Symbol(p, f, QPointF(35.5, 48), 34, false);
}

// The image stays transparent where nothing is painted, which keeps the area outside the rounded
// card corners clear. Each side has at least one pixel, since a QImage of size zero is null and
// cannot be painted on.
QImage Leer(double f) {
    QImage bild(std::max(1, AufPixel(KartenBreite, f)), std::max(1, AufPixel(KartenHoehe, f)),
                QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    return bild;
}

QImage Rueckseite(double f) {
    QImage bild = Leer(f);
    QPainter p(&bild);
    // The scale comes from the real image size, not from f. At 1.5 the width would be 106.5, but
    // an image has whole pixels; this way the card still reaches exactly to its edges.
    p.scale(static_cast<double>(bild.width()) / KartenBreite,
            static_cast<double>(bild.height()) / KartenHoehe);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF karte(0.5, 0.5, KartenBreite - 1, KartenHoehe - 1);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(karte, 5, 5);
    const QRectF feld = karte.adjusted(4, 4, -4, -4);
    QPainterPath rund;
    rund.addRoundedRect(feld, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0d, 0x47, 0x70));
    p.drawPath(rund);
    p.save();
    p.setClipPath(rund);
    p.setPen(QPen(QColor(0x4f, 0xa3, 0xd1), 0.8));
    // Each line runs 88 units sideways over the field's height of 87, so the pattern must start
    // far to the left: i = -12 still ends 4 units inside the field, i = -13 would end outside. The
    // clip cuts off whatever sticks out.
    for (int i = -12; i < 16; ++i) {
        p.drawLine(QPointF(feld.left() + i * 7, feld.top()),
                   QPointF(feld.left() + i * 7 + 88, feld.bottom()));
        p.drawLine(QPointF(feld.left() + i * 7, feld.bottom()),
                   QPointF(feld.left() + i * 7 + 88, feld.top()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8e, 0xca, 0xe6));
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 14; ++y)
            if ((x + y) % 2 == 0)
                p.drawEllipse(QPointF(feld.left() + 3.5 + x * 7 - 3.5, feld.top() + y * 7), 0.9, 0.9);
    p.restore();
    p.setPen(QPen(Gold, 1.2));
    p.setBrush(QColor(0x0d, 0x47, 0x70));
    p.drawEllipse(QPointF(35.5, 48), 15, 19);
    p.setFont(Schrift(20, true, false));
    p.setPen(Gold);
    p.drawText(QRectF(20.5, 29, 30, 38), Qt::AlignCenter, QStringLiteral("K"));
    p.setPen(QPen(Gold, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(feld.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    return bild;
}

// wert is a position in Wertnamen and is used unchecked as an index, so it must lie between 0 and
// 12.
QImage Vorderseite(Kartenfarbe f, int wert, double faktor) {
    QImage bild = Leer(faktor);
    QPainter p(&bild);
    p.scale(static_cast<double>(bild.width()) / KartenBreite,
            static_cast<double>(bild.height()) / KartenHoehe);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, KartenBreite - 1, KartenHoehe - 1), 5, 5);
    static const std::array<const char*, 13> Zeichen = {"A", "K", "D", "B", "10", "9", "8",
                                                        "7", "6", "5", "4", "3",  "2"};
    const QString zeichen = QString::fromUtf8(Zeichen[static_cast<std::size_t>(wert)]);
    Ecke(p, zeichen, f);
    // Moving to the lower right corner and turning by 180 degrees sends (x, y) to (71 - x, 96 -
    // y), so the same Ecke call draws the opposite corner upside down. The restore brings the
    // middle of the card back upright.
    p.save();
    p.translate(KartenBreite, KartenHoehe);
    p.rotate(180);
    Ecke(p, zeichen, f);
    p.restore();
    if (wert == 0)
        Ass(p, f);
    else if (wert <= 3)
        Bildkarte(p, wert, f);
    else {
        const int augen = 14 - wert; // index 4 is the 10
        for (const auto& [spalte, reihe] : Pips(augen)) {
            // Columns 0 to 2 lie at x = 23.5, 35.5 and 47.5, rows 0 to 6 between y = 16 and 80.
            // Row 3 is therefore y = 48, the middle of the card.
            const QPointF mitte(23.5 + spalte * 12, 16 + reihe * (64.0 / 6));
            // Pips below the middle row stand on their heads; those on row 3 stay upright.
            Symbol(p, f, mitte, 12, reihe > 3);
        }
    }
    return bild;
}
} // namespace

QPainterPath FarbUmriss(Kartenfarbe farbe, const QRectF& r) {
    QPainterPath e; // in the unit square, mapped to r at the end
    switch (farbe) {
    case Kartenfarbe::Herz:
        e.moveTo(0.5, 1.0);
        e.cubicTo(0.2, 0.75, 0.0, 0.52, 0.0, 0.29);
        e.cubicTo(0.0, 0.1, 0.13, 0.0, 0.27, 0.0);
        e.cubicTo(0.39, 0.0, 0.47, 0.08, 0.5, 0.19);
        e.cubicTo(0.53, 0.08, 0.61, 0.0, 0.73, 0.0);
        e.cubicTo(0.87, 0.0, 1.0, 0.1, 1.0, 0.29);
        e.cubicTo(1.0, 0.52, 0.8, 0.75, 0.5, 1.0);
        break;
    case Kartenfarbe::Karo:
        // The diamond uses only 0.1 to 0.9 of the width, and its control points lie inside the
        // straight edges, so the sides curve inwards.
        e.moveTo(0.5, 0.0);
        e.quadTo(0.66, 0.3, 0.9, 0.5);
        e.quadTo(0.66, 0.7, 0.5, 1.0);
        e.quadTo(0.34, 0.7, 0.1, 0.5);
        e.quadTo(0.34, 0.3, 0.5, 0.0);
        break;
    case Kartenfarbe::Schippe:
        e.moveTo(0.5, 0.0);
        e.cubicTo(0.62, 0.2, 1.0, 0.36, 1.0, 0.6);
        e.cubicTo(1.0, 0.76, 0.88, 0.84, 0.74, 0.84);
        e.cubicTo(0.64, 0.84, 0.57, 0.79, 0.53, 0.72);
        e.cubicTo(0.55, 0.86, 0.62, 0.95, 0.74, 1.0);
        e.lineTo(0.26, 1.0);
        e.cubicTo(0.38, 0.95, 0.45, 0.86, 0.47, 0.72);
        e.cubicTo(0.43, 0.79, 0.36, 0.84, 0.26, 0.84);
        e.cubicTo(0.12, 0.84, 0.0, 0.76, 0.0, 0.6);
        e.cubicTo(0.0, 0.36, 0.38, 0.2, 0.5, 0.0);
        break;
    case Kartenfarbe::Kreuz: {
        // The circles overlap: the small middle one begins at y = 0.36, while the upper one
        // reaches down to 0.485. The default odd-even rule would leave such doubly covered areas
        // empty.
        e.setFillRule(Qt::WindingFill);
        const double rad = 0.235;
        e.addEllipse(QPointF(0.5, 0.25), rad, rad);
        e.addEllipse(QPointF(0.25, 0.57), rad, rad);
        e.addEllipse(QPointF(0.75, 0.57), rad, rad);
        e.addEllipse(QPointF(0.5, 0.5), 0.14, 0.14);
        QPainterPath stiel;
        stiel.moveTo(0.46, 0.55);
        stiel.cubicTo(0.45, 0.8, 0.38, 0.94, 0.26, 1.0);
        stiel.lineTo(0.74, 1.0);
        stiel.cubicTo(0.62, 0.94, 0.55, 0.8, 0.54, 0.55);
        stiel.closeSubpath();
        e.addPath(stiel);
        break;
    }
    }
    QTransform t;
    // Qt applies the transform added last first, so a point is scaled and then moved. With r at
    // (10, 20) and 30 by 40 in size, (0.5, 1) becomes (25, 60).
    t.translate(r.left(), r.top());
    t.scale(r.width(), r.height());
    return t.map(e);
}

QImage KartenBild(const QString& name, double faktor) {
    if (name == QLatin1String("Deckblatt")) return Rueckseite(faktor);
    for (std::size_t f = 0; f < Farbnamen.size(); ++f) {
        const QString farbe = QString::fromUtf8(Farbnamen[f]);
        // No suit name is the beginning of another, so at most one suit can match.
        if (!name.startsWith(farbe)) continue;
        // The rest must equal a face name exactly. "Herz2" gives f = 3 and w = 12, hence 14 - 12 =
        // 2 pips; "Herz" alone matches no face and ends in the null picture.
        for (std::size_t w = 0; w < Wertnamen.size(); ++w)
            if (name.mid(farbe.size()) == QString::fromUtf8(Wertnamen[w]))
                return Vorderseite(static_cast<Kartenfarbe>(f), static_cast<int>(w), faktor);
    }
    return {};
}
