// The board pictures at both scales and the small pictures of the board view, all drawn by code.
#include "ui/Bilder.h"
#include "ui/Bilderspeicher.h"
#include "ui/Darstellung.h"

#include "model/Spielbrett.h"
#include "shell/Geometrie.h"
#include "ui/Kartenbilder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

namespace {
// Indexed by player number. Entry 0 is the turquoise of a strip without a player, and
// Besitzerfarbe falls back to it for numbers outside 0 to AnzahlSpieler.
constexpr std::array<QRgb, AnzahlSpieler + 1> KlassischeFarben = {Tuerkis, qRgb(0, 255, 255), qRgb(255, 0, 0),
                                                                  qRgb(0, 255, 0), qRgb(255, 255, 0)};
// Okabe and Ito's sky blue, vermillion, bluish green and yellow: the classic hues' places, and at least
// 12 CIEDE2000 apart under each of the three simulated dichromacies (kaufrado-farbsicht).
constexpr std::array<QRgb, AnzahlSpieler + 1> FarbenblindeFarben = {
    Tuerkis, qRgb(0x56, 0xb4, 0xe9), qRgb(0xd5, 0x5e, 0x00), qRgb(0x00, 0x9e, 0x73), qRgb(0xf0, 0xe4, 0x42)};
// Shared by the whole program and read at the moment of drawing, by Besitzerfarbe for the colour
// and by Brettbild for the name of the kept picture. It is a plain variable without a lock, so
// setting it must not run at the same time as drawing in another thread.
Farbpalette Palette = Farbpalette::Klassisch;
// Indexed by building level. Entry 0, the light grey, is the same colour Rahmen lays on a shop's
// building strip, so a shop at level 0 looks like the bare board.
constexpr std::array<QRgb, AnzahlStufen + 1> Stufenfarben = {
    Hellgrau, qRgb(0, 0, 128), qRgb(128, 128, 0), qRgb(128, 0, 0), qRgb(128, 128, 128), qRgb(128, 0, 128)};

// The artwork's own palette: warm paper, a dark wooden frame, one band colour per chain.
const QColor Rahmenholz(0x4a, 0x2f, 0x22);
const QColor Feldpapier(0xff, 0xfb, 0xf1);
const QColor Mittelpapier(0xf4, 0xe7, 0xcb);
const QColor Tinte(0x24, 0x1c, 0x17);
const QColor Kartenrand(0x30, 0x2a, 0x26);
// Indexed by a shop's Kette without a range check, so the table of fields must keep to 0 to 11.
// The values carry no alpha byte; that is fine because QColor::fromRgb ignores alpha and gives an
// opaque colour.
constexpr std::array<QRgb, 12> Kettenfarben = {0,        0x43a047, 0xfb8c00, 0xe53935, 0x8d6e63, 0xafb42b,
                                               0x039be5, 0x8e24aa, 0x3949ab, 0x607d8b, 0xfbc02d, 0xd81b60};

// Blends channel by channel: anteilB 0 gives a, 1 gives b, and values outside that range would
// leave the valid channel range. Blending paper red 255 with 10 percent of a chain's red 67 gives
// 255 * 0.9 + 67 * 0.1, about 236. Alpha is dropped, so the result is opaque.
QColor Mischung(const QColor& a, const QColor& b, double anteilB) {
    return QColor::fromRgbF(a.redF() * (1 - anteilB) + b.redF() * anteilB,
                            a.greenF() * (1 - anteilB) + b.greenF() * anteilB,
                            a.blueF() * (1 - anteilB) + b.blueF() * anteilB);
}

// Callers derive pixel from scaled lengths cut down to whole numbers, which can reach 0 in a tiny
// picture. Qt refuses a pixel size of 0 or less, hence the lower bound of 1.
QFont Schrift(int pixel, bool fett, bool schmal = true) {
    QFont f(schmal ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, pixel));
    f.setBold(fett);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The fill is required, because a new QImage holds uninitialised memory. Opaque pictures use RGB32
// and start white; transparent ones use the premultiplied format, which QPainter blends into
// fastest.
QImage LeeresBild(QSize groesse, bool durchsichtig) {
    QImage bild(groesse, durchsichtig ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    bild.fill(durchsichtig ? Qt::transparent : Qt::white);
    return bild;
}

// ---- Field names: wrapped into lines, long words split where a German hyphen may go.

// '|' marks the places where a word may be split with a hyphen.
// clang-format off
constexpr const char* Trennstellen[] = {
    "Apo|the|ke", "See|ho|fer", "Kreis|kranken|haus", "Ra|sen|der", "Kraft|protz", "Don|nern|der",
    "Auf|schlag", "Dü|sen|der", "Mus|kel|mann", "\"Schna|sies\"", "\"Wa|sies\"", "Heim|wer|ker",
    "Al|ler|lei", "Werk|zeu|ge", "Pfusch|mann", "Uni|ver|si|täts|kli|nik", "Crash|mann", "Düsen|trieb",
    "Prot|zki", "Edel|au|tos", "Dröhn|kopp", "Glotz|ki", "La|ber|mann", "Fern|se|her", "Am|bu|lanz",
    "Maxi|soft", "Supra|Soft", "\"Mu|sik", "Mül|ler\"", "Musik|geräte", "Fid|ler", "Hard|ware", "Hard|mann",
    "Mega|Power", "Klin|kum", "Me|cker|mann", "Schwär|mer", "Rei|sen", "Vi|deo", "Ad|ler", "Gai|er",
    "Ge|heim|nis|feld", "Ge|heim|nsi|feld", "Post|amt", "Wert|stei|ge|rungs|feld", "Un|wis|sen|heits|feld",
    "Ur|laubs|feld"};
// clang-format on

enum class Fuge { Leer, Strich, Weich, Ende };
// One unbreakable part of a name and the joint after it. Leer becomes a space if the line goes on
// and nothing if it breaks; Weich becomes nothing or, at a break, a hyphen; Strich adds nothing
// either way because its hyphen is already in Text; Ende marks the last piece.
struct Stueck {
    QString Text;
    Fuge Danach;
};

// Splits a name at spaces, then at hyphens, then at the places listed in Trennstellen.
// "Musikgeräte Fidler" becomes "Musik" (Weich), "geräte" (Leer), "Fid" (Weich), "ler" (Ende).
// Umbrechen then decides at which of these joints a line ends.
QList<Stueck> Zerlegen(const QString& name) {
    QStringList woerter = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A lone dash stays with the word before it, so that no line starts with it.
    for (int i = 1; i < woerter.size(); ++i)
        if (woerter[i] == QLatin1String("-")) {
            // The no-break space survives the split at ordinary spaces and later tells the loop
            // below that this dash stood alone rather than inside a word.
            woerter[i - 1] += QStringLiteral("\u00a0-");
            // Stepping back after the removal keeps the word that moves into this place from being
            // skipped.
            woerter.removeAt(i--);
        }
    QList<Stueck> stuecke;
    for (const QString& wort : woerter) {
        const QStringList teile = wort.split(QLatin1Char('-'));
        for (int t = 0; t < teile.size(); ++t) {
            // A hyphen at the edge of a word leaves an empty part, which would otherwise become a
            // piece without text.
            if (teile[t].isEmpty()) continue;
            QString teil = teile[t];
            if (teil.endsWith(QChar(0x00a0))) { // the dash kept above belongs to this piece
                teil += QLatin1Char('-');
                // Splitting at the hyphen turned the word with its kept dash into itself and an
                // empty part. The dash has just been put back, so the empty part is passed over;
                // this also makes the word count as finished below, and it gets the joint Leer.
                ++t;
            }
            QStringList silben{teil};
            for (const char* t2 : Trennstellen) {
                const QString muster = QString::fromUtf8(t2);
                // The whole piece must equal an entry without its bars, including upper case and
                // quotation marks, which is why some entries carry quotes. A new field name with a
                // long word needs its own entry here, or the word stays in one piece.
                if (QString(muster).remove(QLatin1Char('|')) == teil) silben = muster.split(QLatin1Char('|'));
            }
            // Syllables within a part are joined softly. The last one gets Strich for now, which
            // is right if a hyphen follows; the end of a word replaces it with Leer just below.
            for (int s = 0; s < silben.size(); ++s)
                stuecke.append({silben[s], s + 1 < silben.size() ? Fuge::Weich : Fuge::Strich});
            // A further part means that the name has a real hyphen here. It goes into the text, so
            // it is seen whether or not the line breaks after it.
            if (t + 1 < teile.size())
                stuecke.last().Text += QLatin1Char('-');
            else
                stuecke.last().Danach = Fuge::Leer;
        }
    }
    if (!stuecke.isEmpty()) stuecke.last().Danach = Fuge::Ende;
    return stuecke;
}

// A name ready to draw. Zeilenabstand is the distance from baseline to baseline and can be smaller
// than the font's own line height, so it has to be kept with the lines instead of being taken from
// the font again.
struct Satz {
    QFont Font;
    QStringList Zeilen;
    double Zeilenabstand;
};

// The widths of lines at one font, each line measured once: the choices of breaks repeat the same lines
// many times.
class Zeilenmass {
public:
    // The kept widths hold for this one font, so each size tried needs a Zeilenmass of its own.
    explicit Zeilenmass(const QFont& font) : Fm(font) {}
    double operator()(const QString& zeile) {
        // Umbrechen asks for the same line in many of its choices, and laying out text costs far
        // more than a look into the hash.
        if (const auto it = Breiten.constFind(zeile); it != Breiten.cend()) return *it;
        return *Breiten.insert(zeile, Fm.horizontalAdvance(zeile));
    }
    // Open to callers because they also need the ascent and descent of the very font that is
    // measured.
    const QFontMetricsF Fm;

private:
    QHash<QString, double> Breiten;
};

// The best wrapping of the pieces at this font into at most maxZeilen lines no wider than breite,
// trying every choice of breaks (names have a dozen pieces at most).
std::optional<QStringList> Umbrechen(const QList<Stueck>& stuecke, Zeilenmass& mass, double breite,
                                     int maxZeilen) {
    // Each joint is one bit of wahl, so twelve pieces have eleven joints and 2048 choices. Every
    // further piece doubles the work. The list must hold at least one piece, since the shift needs
    // a count of joints that is not negative.
    const int fugen = static_cast<int>(stuecke.size()) - 1;
    std::optional<QStringList> beste;
    double besteKosten = 1e9;
    for (int wahl = 0; wahl < (1 << fugen); ++wahl) {
        QStringList zeilen{QString()};
        int weiche = 0;
        for (int i = 0; i <= fugen; ++i) {
            zeilen.last() += stuecke[i].Text;
            if (i == fugen) break;
            // Bit i decides the joint after piece i: wahl 5, binary 101, breaks after pieces 0 and
            // 2 and keeps the rest together.
            const bool brechen = (wahl >> i) & 1;
            const Fuge f = stuecke[i].Danach;
            if (brechen) {
                if (f == Fuge::Weich) {
                    // The hyphen is added before the line is measured, so it counts towards the
                    // width.
                    zeilen.last() += QLatin1Char('-');
                    ++weiche;
                }
                zeilen.append(QString());
            } else if (f == Fuge::Leer) {
                // A space is put in only if the line goes on. At a break it is left out, so that
                // no line is measured or centred with a blank at its end.
                zeilen.last() += QLatin1Char(' ');
            }
        }
        // Checked before the widths, because measuring is the costly part.
        if (zeilen.size() > maxZeilen) continue;
        double breiteste = 0, schmalste = 1e9;
        for (const QString& z : zeilen) {
            const double b = mass(z);
            breiteste = std::max(breiteste, b);
            schmalste = std::min(schmalste, b);
        }
        if (breiteste > breite) continue;
        const double kosten = zeilen.size() * 30.0 + weiche * 25.0 + (breiteste - schmalste) * 0.5;
        // Strictly smaller, so among equal costs the first choice stays and the same name is
        // wrapped the same way on each run.
        if (kosten < besteKosten) {
            besteKosten = kosten;
            beste = zeilen;
        }
    }
    return beste;
}

// Both Setzen and Aufteilen take the font for names from here, stretched to 92 percent. Measuring
// with one font and drawing with another would let names run out of their boxes.
QFont Namensschrift(int pixel) {
    QFont font = Schrift(pixel, true);
    font.setStretch(92);
    return font;
}

// The name at this size, in three lines or, closer together, in four; a size smaller if it must. With
// erzwingen, a name that fits nowhere (a missing font) still gets its narrowest wrapping.
std::optional<Satz> Setzen(const QString& name, QSizeF box, int pixel, bool erzwingen) {
    const QList<Stueck> stuecke = Zerlegen(name);
    const auto schrift = Namensschrift;
    // Size comes before line count: a size is tried with three and then four lines before the next
    // smaller one gets its turn, down to two pixels below the size asked for.
    for (int px = pixel; px >= pixel - 2; --px) {
        const QFont font = schrift(px);
        Zeilenmass mass(font);
        const double zeile = mass.Fm.ascent() + mass.Fm.descent();
        for (int zeilen = 3; zeilen <= 4; ++zeilen) {
            // The lines stand at their natural distance if there is room and otherwise share the
            // height of the box.
            const double abstand = std::min(zeile, box.height() / zeilen);
            // Lines may close up to nine tenths of their height. With a line height of 10, a box
            // 37 high takes four lines at 9.25, but one 35 high would need 8.75, so this size is
            // given up.
            if (abstand < zeile * 0.9) break;
            if (auto z = Umbrechen(stuecke, mass, box.width(), zeilen)) return Satz{font, *z, abstand};
        }
    }
    // Lets a caller learn that a name does not fit, which Feldnamenzeilen reports as an empty
    // list.
    if (!erzwingen) return std::nullopt;
    const QFont font = schrift(pixel - 2);
    Zeilenmass mass(font);
    const auto z = Umbrechen(stuecke, mass, 1e9, static_cast<int>(stuecke.size()));
    return Satz{font, z.value_or(QStringList{name}),
                box.height() / std::max<qsizetype>(1, z ? z->size() : 1)};
}

void SatzZeichnen(QPainter& p, const Satz& satz, const QRectF& box, const QColor& farbe) {
    const QFontMetricsF fm(satz.Font);
    const double zeile = satz.Zeilenabstand;
    // The block of lines is centred in the box, then the first baseline is placed so that ascent
    // and descent are centred in their line. For a box 40 high, three lines of 10, ascent 8 and
    // descent 2 this gives 5 + 8 = 13 below the top, with the letters reaching from 5 to 15.
    double y = box.top() + (box.height() - zeile * satz.Zeilen.size()) / 2 +
               (zeile + fm.ascent() - fm.descent()) / 2;
    p.setFont(satz.Font);
    p.setPen(farbe);
    for (const QString& z : satz.Zeilen) {
        p.drawText(QPointF(box.left() + (box.width() - fm.horizontalAdvance(z)) / 2, y), z);
        y += zeile;
    }
}

// A short word, shrunk until it fits.
void WortZeichnen(QPainter& p, const QString& wort, const QRectF& box, int pixel, const QColor& farbe) {
    QFont f = Schrift(pixel, true);
    // Stops at 5 pixels even if the word is still too wide, so that the loop ends and something
    // legible remains.
    while (f.pixelSize() > 5 && QFontMetricsF(f).horizontalAdvance(wort) > box.width())
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.setPen(farbe);
    p.drawText(box, Qt::AlignCenter, wort);
}

// ---- Faces, dice and the vacation picture, drawn into any rectangle.

void GesichtMalen(QPainter& p, const QRectF& r, const QColor& farbe, bool weinend) {
    const double d = std::min(r.width(), r.height());
    // The largest square centred in the rectangle, so that the face stays round in an oblong
    // place.
    const QRectF k(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    const double strich = std::max(1.0, d / 18);
    // The pen is drawn half on each side of the edge. Drawing in by half its width and another
    // half pixel keeps the outline and its soft edge inside the square.
    const QRectF kopf = k.adjusted(strich / 2 + 0.5, strich / 2 + 0.5, -strich / 2 - 0.5, -strich / 2 - 0.5);
    QRadialGradient glanz(kopf.left() + kopf.width() * 0.35, kopf.top() + kopf.height() * 0.3,
                          kopf.width() * 0.75);
    glanz.setColorAt(0, Mischung(farbe, Qt::white, 0.45));
    glanz.setColorAt(0.55, farbe);
    glanz.setColorAt(1, farbe.darker(118));
    p.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), strich));
    p.setBrush(glanz);
    p.drawEllipse(kopf);

    // Turns fractions of the square into points. All features are given this way and so grow with
    // the head.
    const auto punkt = [&](double fx, double fy) { return QPointF(k.left() + fx * d, k.top() + fy * d); };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x1a, 0x1a));
    const double augeB = d * 0.1, augeH = d * 0.15;
    for (double fx : {0.36, 0.64})
        p.drawEllipse(QRectF(punkt(fx, 0.40) - QPointF(augeB / 2, augeH / 2), QSizeF(augeB, augeH)));

    QPen mund(QColor(0x1a, 0x1a, 0x1a), std::max(1.0, d / 14), Qt::SolidLine, Qt::RoundCap);
    p.setPen(mund);
    p.setBrush(Qt::NoBrush);
    QPainterPath bogen;
    // The control point lies beyond the curve, which goes only half the way to it. The smile, from
    // 0.60 with the control at 0.86, is lowest at 0.73; the weeping mouth, from 0.78 with the
    // control at 0.56, is highest at 0.67.
    if (!weinend) {
        bogen.moveTo(punkt(0.28, 0.60));
        bogen.quadTo(punkt(0.5, 0.86), punkt(0.72, 0.60));
    } else {
        bogen.moveTo(punkt(0.30, 0.78));
        bogen.quadTo(punkt(0.5, 0.56), punkt(0.70, 0.78));
        // Brows slanting up to the middle, and a tear under each eye.
        QPen braue(QColor(0x1a, 0x1a, 0x1a), std::max(1.0, d / 20), Qt::SolidLine, Qt::RoundCap);
        p.setPen(braue);
        p.drawLine(punkt(0.25, 0.27), punkt(0.43, 0.22));
        p.drawLine(punkt(0.75, 0.27), punkt(0.57, 0.22));
        p.setPen(QPen(QColor(0x0d, 0x47, 0xa1), std::max(0.6, d / 40)));
        p.setBrush(QColor(0x64, 0xb5, 0xf6));
        for (double fx : {0.33, 0.67}) {
            QPainterPath traene;
            const QPointF oben = punkt(fx, 0.50);
            traene.moveTo(oben);
            traene.cubicTo(oben + QPointF(d * 0.09, d * 0.13), oben + QPointF(d * 0.06, d * 0.22),
                           oben + QPointF(0, d * 0.22));
            traene.cubicTo(oben + QPointF(-d * 0.06, d * 0.22), oben + QPointF(-d * 0.09, d * 0.13), oben);
            p.drawPath(traene);
        }
        // Brows and tears have changed the pen and the brush. Without this the mouth would be
        // drawn in the tears' thin blue line and its arc filled.
        p.setPen(mund);
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(bogen);
}

// augen is used as an index without a check and must be 0 to 6. A value of 0 draws a blank die;
// Bild lets just this range through by way of Nummer.
void WuerfelMalen(QPainter& p, const QRectF& r, int augen) {
    const double w = r.width();
    const double strich = std::max(1.0, w / 28);
    const QRectF koerper =
        r.adjusted(strich / 2 + 0.5, strich / 2 + 0.5, -strich / 2 - 0.5, -strich / 2 - 0.5);
    QLinearGradient licht(koerper.topLeft(), koerper.bottomRight());
    licht.setColorAt(0, QColor(0xff, 0xff, 0xff));
    licht.setColorAt(1, QColor(0xe8, 0xe2, 0xd6));
    p.setPen(QPen(QColor(0x2a, 0x2a, 0x2a), strich));
    p.setBrush(licht);
    p.drawRoundedRect(koerper, w * 0.17, w * 0.17);
    // Pip places on a 3 × 3 grid: 0 top left … 8 bottom right.
    static const std::array<std::vector<int>, 7> Augen = {
        {{}, {4}, {2, 6}, {2, 4, 6}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x1c, 0x1c));
    const double auge = w * 0.19;
    for (int a : Augen[static_cast<std::size_t>(augen)]) {
        // Pips sit on a 3 × 3 grid, numbered row by row.
        const int spalte = a % 3, reihe = a / 3;
        // Columns and rows lie at 0.26, 0.50 and 0.74 of the die, evenly about its middle. Place 5
        // is column 2, row 1: the right end of the middle row.
        const double cx = r.left() + w * (0.26 + 0.24 * spalte);
        const double cy = r.top() + r.height() * (0.26 + 0.24 * reihe);
        p.drawEllipse(QPointF(cx, cy), auge / 2, auge / 2);
    }
}

// fuss is where the trunk meets the ground, and neigung is the lean to the right as a share of the
// height. With a foot at (24, 72), height 46 and lean 0.28, the crown is at about (36.9, 26).
// Widths and leaves are shares of hoehe too, so a palm keeps its shape at any size.
void PalmeMalen(QPainter& p, QPointF fuss, double hoehe, double neigung) {
    const QPointF krone = fuss + QPointF(neigung * hoehe, -hoehe);
    QPainterPath stamm;
    stamm.moveTo(fuss + QPointF(-hoehe * 0.05, 0));
    stamm.quadTo(fuss + QPointF(neigung * hoehe * 0.2, -hoehe * 0.6), krone + QPointF(-hoehe * 0.025, 0));
    stamm.lineTo(krone + QPointF(hoehe * 0.025, 0));
    stamm.quadTo(fuss + QPointF(neigung * hoehe * 0.2 + hoehe * 0.06, -hoehe * 0.6),
                 fuss + QPointF(hoehe * 0.05, 0));
    stamm.closeSubpath();
    p.setPen(QPen(QColor(0x5d, 0x40, 0x37), std::max(0.6, hoehe / 60)));
    p.setBrush(QColor(0x8d, 0x6e, 0x63));
    p.drawPath(stamm);
    p.setPen(QPen(QColor(0x1b, 0x5e, 0x20), std::max(0.6, hoehe / 70)));
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    for (int i = 0; i < 6; ++i) {
        // Six leaves from -170 to 0 degrees in steps of 34. As y grows downwards, the negative
        // angles point up, so the leaves fan out from left over the top to right.
        const double winkel = (-170 + i * 34) * std::numbers::pi / 180;
        const double laenge = hoehe * (i == 0 || i == 5 ? 0.5 : 0.58);
        // The rise is flattened to 0.7 and the tip lowered by a quarter of the length, which makes
        // the leaves hang.
        const QPointF spitze =
            krone + QPointF(std::cos(winkel) * laenge, std::sin(winkel) * laenge * 0.7 + laenge * 0.25);
        const QPointF mitte =
            krone + QPointF(std::cos(winkel) * laenge * 0.5, std::sin(winkel) * laenge * 0.5 - laenge * 0.08);
        // At right angles to the leaf and 14 percent of its length. The two edges bend by
        // different shares of it, which gives the leaf its body.
        const QPointF quer(-(spitze - krone).y() * 0.14, (spitze - krone).x() * 0.14);
        QPainterPath blatt;
        blatt.moveTo(krone);
        blatt.quadTo(mitte + quer, spitze);
        blatt.quadTo(mitte - quer * 0.4, krone);
        p.drawPath(blatt);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6d, 0x4c, 0x41));
    p.drawEllipse(krone + QPointF(hoehe * 0.03, hoehe * 0.05), hoehe * 0.04, hoehe * 0.04);
    p.drawEllipse(krone + QPointF(-hoehe * 0.04, hoehe * 0.06), hoehe * 0.04, hoehe * 0.04);
}

// In the 108 × 80 frame, scaled to the target.
void UrlaubMalen(QPainter& p, QSize groesse) {
    // The scale stays with the painter, so save and restore keep it away from whatever the caller
    // draws next. The parts are painted from back to front: sky, sun, clouds, sea, beach, palms,
    // umbrella and towel.
    p.save();
    p.scale(groesse.width() / 108.0, groesse.height() / 80.0);
    QLinearGradient himmel(0, 0, 0, 48);
    himmel.setColorAt(0, QColor(0x4f, 0xa8, 0xe8));
    himmel.setColorAt(1, QColor(0xc8, 0xe9, 0xfb));
    p.fillRect(QRectF(0, 0, 108, 50), himmel);
    QRadialGradient schein(QPointF(80, 16), 14);
    schein.setColorAt(0, QColor(0xff, 0xf5, 0x9d));
    schein.setColorAt(0.6, QColor(0xff, 0xd5, 0x4f));
    // The same yellow with alpha 0, so the glow fades into the sky without a rim.
    schein.setColorAt(1, QColor(0xff, 0xd5, 0x4f, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(schein);
    p.drawEllipse(QPointF(80, 16), 14, 14);
    p.setBrush(QColor(0xff, 0xee, 0x58));
    p.drawEllipse(QPointF(80, 16), 7, 7);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QRectF(14, 12, 18, 7));
    p.drawEllipse(QRectF(22, 9, 14, 8));
    QLinearGradient meer(0, 44, 0, 60);
    meer.setColorAt(0, QColor(0x00, 0x89, 0x9a));
    meer.setColorAt(1, QColor(0x26, 0xc6, 0xda));
    // Begins above the lower end of the sky and ends at 62, below the edge of the beach, which
    // lies at 60 or higher. The overlaps leave no gap of bare background between the parts.
    p.fillRect(QRectF(0, 44, 108, 18), meer);
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
    for (int i = 0; i < 6; ++i) {
        const double x = 6 + i * 18, y = 49 + (i % 2) * 5;
        p.drawLine(QPointF(x, y), QPointF(x + 7, y));
    }
    QPainterPath strand;
    strand.moveTo(0, 60);
    strand.quadTo(40, 52, 108, 58);
    strand.lineTo(108, 80);
    strand.lineTo(0, 80);
    strand.closeSubpath();
    QLinearGradient sand(0, 54, 0, 80);
    sand.setColorAt(0, QColor(0xff, 0xe0, 0x9a));
    sand.setColorAt(1, QColor(0xf0, 0xc0, 0x6a));
    p.setPen(Qt::NoPen);
    p.setBrush(sand);
    p.drawPath(strand);
    PalmeMalen(p, QPointF(24, 72), 46, 0.28);
    PalmeMalen(p, QPointF(40, 74), 34, 0.42);
    // A beach umbrella and a towel on the right.
    p.setPen(QPen(QColor(0x5d, 0x40, 0x37), 1));
    p.drawLine(QPointF(84, 74), QPointF(80, 56));
    // Painted after the pole, so that the canopy covers its upper end.
    QPainterPath schirm;
    schirm.moveTo(66, 60);
    schirm.quadTo(79, 44, 95, 53);
    schirm.closeSubpath();
    p.setPen(QPen(QColor(0xb7, 0x1c, 0x1c), 0.8));
    p.setBrush(QColor(0xef, 0x53, 0x50));
    p.drawPath(schirm);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x29, 0x79, 0xff));
    p.drawRect(QRectF(70, 70, 20, 5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(70, 71.5, 20, 1.5));
    p.restore();
}

// ---- Symbols of the action fields, each filling its box.

void PfeilMalen(QPainter& p, const QRectF& b, const QColor& farbe) {
    QPainterPath pfeil;
    const double h = b.height(), w = b.width();
    // The outline starts at the tip, so the arrow points left. The head takes 45 percent of the
    // width and the full height, the shaft the middle 40 percent of the height.
    pfeil.moveTo(b.left(), b.center().y());
    pfeil.lineTo(b.left() + w * 0.45, b.top());
    pfeil.lineTo(b.left() + w * 0.45, b.top() + h * 0.3);
    pfeil.lineTo(b.right(), b.top() + h * 0.3);
    pfeil.lineTo(b.right(), b.bottom() - h * 0.3);
    pfeil.lineTo(b.left() + w * 0.45, b.bottom() - h * 0.3);
    pfeil.lineTo(b.left() + w * 0.45, b.bottom());
    pfeil.closeSubpath();
    p.setPen(QPen(farbe.darker(160), std::max(0.8, h / 14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(farbe);
    p.drawPath(pfeil);
}

void BriefMalen(QPainter& p, const QRectF& b) {
    // The envelope is 3 to 2 and as large as the box allows: a box of 30 by 10 gives one of 15 by
    // 10, centred.
    const double w = std::min(b.width(), b.height() * 1.5);
    const QRectF r(b.center().x() - w / 2, b.center().y() - w / 3, w, w * 2 / 3);
    p.setPen(
        QPen(QColor(0x33, 0x2b, 0x22), std::max(0.8, w / 22), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawRect(r);
    QPainterPath klappe;
    klappe.moveTo(r.topLeft());
    klappe.lineTo(r.center().x(), r.top() + r.height() * 0.6);
    klappe.lineTo(r.topRight());
    p.setBrush(Qt::NoBrush);
    p.drawPath(klappe);
}

// The sign may need more room than the inner ring gives, so it is centred in the square around the
// whole coin. Its pixel size is cut down to a whole number: a radius of 8 gives 10.8 and so a
// letter of 10 pixels.
void MuenzeMalen(QPainter& p, const QPointF& mitte, double radius, const QString& zeichen) {
    QRadialGradient gold(mitte - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    gold.setColorAt(0, QColor(0xff, 0xf1, 0x76));
    gold.setColorAt(0.6, QColor(0xfb, 0xc0, 0x2d));
    gold.setColorAt(1, QColor(0xe6, 0x8a, 0x00));
    p.setPen(QPen(QColor(0x8d, 0x5a, 0x00), std::max(0.8, radius / 8)));
    p.setBrush(gold);
    p.drawEllipse(mitte, radius, radius);
    p.setPen(QPen(QColor(0xb2, 0x76, 0x00), std::max(0.5, radius / 14)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(mitte, radius * 0.78, radius * 0.78);
    QFont f = Schrift(static_cast<int>(radius * 1.35), true, false);
    p.setFont(f);
    p.setPen(QColor(0x7a, 0x4a, 0x00));
    p.drawText(QRectF(mitte.x() - radius, mitte.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
               zeichen);
}

void KarteMalen(QPainter& p, const QRectF& b) {
    // Both cards are 0.7 as wide as high and stand a quarter of their width to either side of the
    // middle, so the front one covers half of the back one before they are turned.
    const double h = b.height(), w = h * 0.7;
    const QRectF hinten(b.center().x() - w * 0.75, b.top() + h * 0.04, w, h * 0.92);
    const QRectF vorn(b.center().x() - w * 0.25, b.top() + h * 0.04, w, h * 0.92);
    const double strich = std::max(0.8, h / 24);
    p.save();
    // The origin moves to the card's centre first, so the card turns about its own middle. A
    // negative angle turns it to the left, a positive one to the right.
    p.translate(hinten.center());
    p.rotate(-14);
    p.setPen(QPen(QColor(0x33, 0x2b, 0x22), strich));
    p.setBrush(QColor(0xc6, 0x28, 0x28));
    p.drawRoundedRect(QRectF(-w / 2, -h * 0.46, w, h * 0.92), w * 0.12, w * 0.12);
    p.restore();
    p.save();
    p.translate(vorn.center());
    p.rotate(8);
    const QRectF k(-w / 2, -h * 0.46, w, h * 0.92);
    p.setPen(QPen(QColor(0x33, 0x2b, 0x22), strich));
    p.setBrush(Qt::white);
    p.drawRoundedRect(k, w * 0.12, w * 0.12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x1a, 0x1a));
    // What remains of the front card is a square: 0.6 of its width is 0.42 h, and 0.92 h less
    // twice 0.25 h is 0.42 h as well.
    p.drawPath(FarbUmriss(Kartenfarbe::Schippe, k.adjusted(w * 0.2, h * 0.25, -w * 0.2, -h * 0.25)));
    p.restore();
}

// ---- The board.

// The grid's lines keep the weight of the large board: one pixel up to 1.5 times the small board, then
// wider, so that a board drawn for a zoomed or high-density screen looks like the original.
int Linienstaerke(double m) {
    // A scale of 2.4 gives two pixels. At 0.5 the rounding gives 0, and the lower bound keeps the
    // line visible.
    return std::max(1, static_cast<int>(std::lround(m / 1.2)));
}

// The pixels between four black lines; a line at v covers Skaliert(v) and, when wider, its neighbours.
QRect ZwischenLinien(const Rechteck& l, double m) {
    // A wide line spreads over both sides of its place, with the odd pixel going after it: two
    // pixels cover v and v + 1, three cover v - 1 to v + 1. The two halves make up t together with
    // the pixel at v.
    const int t = Linienstaerke(m), vor = (t - 1) / 2, nach = t / 2;
    // QRect takes both corners as inside. Lines one pixel wide at 10 and 20 thus give 11 to 19,
    // nine pixels that touch neither line.
    return QRect(QPoint(Skaliert(l.Links, m) + nach + 1, Skaliert(l.Oben, m) + nach + 1),
                 QPoint(Skaliert(l.Rechts, m) - vor - 1, Skaliert(l.Unten, m) - vor - 1));
}

// In pixels of the board at scale 1. Geschaeft paints the band with it and Aufteilen starts the
// name below it, so both change together.
constexpr int Kettenband = 4;

bool IstEcke(int f) {
    return f == EckeUntenRechts || f == EckeUntenLinks || f == EckeObenLinks || f == EckeObenRechts;
}
// Fields count from 1 and the table from 0. The index is not checked, so f must be 1 to
// AnzahlFelder; a caller with an unsure number has to test the range first, as Besitzermarkenplatz
// does.
bool IstAktion(int f) {
    return Spielbrett[static_cast<std::size_t>(f - 1)].Art == AktionsfeldArt;
}
QString Feldname(int f) {
    return QString::fromUtf8(Spielbrett[static_cast<std::size_t>(f - 1)].Name);
}
// The Kasino field gets the dark green ground from the default case in Aktion, on which the dark
// ink could hardly be read.
QColor Namensfarbe(int f) {
    return f == Feldnummer(Aktionsfeld::Kasino) ? QColor(Qt::white) : Tinte;
}

// An action field beside the strip ring takes the strip's place too.
Rechteck Flaeche(int f) {
    // Shops and corners keep their own cell. Aktion paints into this area and Aufteilen lays the
    // text out in it, so they agree on where the field ends.
    const Rechteck z = FeldZelle(f);
    if (!IstAktion(f) || IstEcke(f)) return z;
    const Rechteck s = BesitzerFleck(f);
    return {std::min(z.Links, s.Links), std::min(z.Oben, s.Oben), std::max(z.Rechts, s.Rechts),
            std::max(z.Unten, s.Unten)};
}

// Where a field's name goes and, on an action field, its symbol.
struct Aufteilung {
    // Empty if the name does not fit and the caller did not force it.
    std::optional<Satz> Name;
    QRectF Namenskasten;
    QRectF Bildkasten;
    bool Hinterlegt = false; // the symbol fills the field, pale behind the name
};

// A shop's name fills the box under its chain band. An action field's name keeps the shops' size in the
// fewest lines, on the side towards the board's middle (which pieces leave free on the top and bottom
// rows), and its symbol takes the rest; where that leaves too little, the symbol goes behind the name.
Aufteilung Aufteilen(int f, double m, bool erzwingen) {
    const auto Mass = [m](int v) { return Skaliert(v, m); };
    if (!IstAktion(f)) {
        // Moves the upper edge below the chain band and one pixel more, and keeps the letters half
        // a pixel off the lines at the sides.
        const QRectF box =
            QRectF(ZwischenLinien(FeldZelle(f), m)).adjusted(0.5, Mass(Kettenband) + 1, -0.5, 0);
        return {Setzen(Feldname(f), box.size(), Mass(FeldnamenPixel), erzwingen), box, {}};
    }
    const QRectF a = QRectF(ZwischenLinien(Flaeche(f), m)).adjusted(1, 1, -1, -1);
    // On the top row and in the upper left corner the board's middle lies below the field, so the
    // name goes under the symbol there.
    const bool nameUnten = SeiteVon(f) == Seite::Oben || f == EckeObenLinks;
    // A symbol may shrink from the largest size to this one. Below it Aufteilen prefers the pale
    // symbol behind the name.
    const double kleinstesBild = Mass(12),
                 groesstesBild = Mass(f == Feldnummer(Aktionsfeld::Kasino) ? 24 : 18);
    const QFont font = Namensschrift(Mass(FeldnamenPixel));
    Zeilenmass mass(font);
    const double abstand = (mass.Fm.ascent() + mass.Fm.descent()) * 0.92;
    const QList<Stueck> stuecke = Zerlegen(Feldname(f));
    // Goes on to more lines only while no wrapping fits the width. The first one that does either
    // returns or ends the loop, so the name takes the fewest lines possible.
    for (int zeilen = 1; zeilen <= 4; ++zeilen) {
        const auto z = Umbrechen(stuecke, mass, a.width() - 2, zeilen);
        if (!z) continue;
        const double hoehe = abstand * static_cast<double>(z->size()) + 1;
        // With an area 40 high, a name 19 high and a limit of 18, 19 pixels are left and the
        // symbol gets 18. The remaining 3 are shared as gaps of 1 above, between and below.
        const double bild = std::min(groesstesBild, a.height() - hoehe - 2);
        // Allowing more lines could not make the name lower, as wrappings with fewer lines have
        // already failed on width, so there is no point in going on.
        if (bild < kleinstesBild) break;
        const double luft = (a.height() - hoehe - bild) / 3;
        const double oben = a.top() + luft, unten = oben + (nameUnten ? bild : hoehe) + luft;
        return {Satz{font, *z, abstand}, QRectF(a.left(), nameUnten ? unten : oben, a.width(), hoehe),
                QRectF(a.left(), nameUnten ? oben : unten, a.width(), bild)};
    }
    // The last resort: Setzen may close the lines up and shrink the font, and the name gets the
    // whole area because the symbol lies beneath it.
    return {Setzen(Feldname(f), a.size(), Mass(FeldnamenPixel), erzwingen), a,
            a.adjusted(Mass(3), Mass(3), -Mass(3), -Mass(3)), true};
}

// Paints one board at one scale. Malen moves the finished picture out of the object, so an object
// serves for a single call, as in Brettbild.
class Brettmaler {
public:
    explicit Brettmaler(double m)
        : m(m), bild(Skaliert(BrettGroesse, m), Skaliert(BrettGroesse, m), QImage::Format_RGB32) {}

    QImage Malen() {
        bild.fill(Schwarz); // every line of the grid is what no region covers
        {
            QPainter p(&bild);
            Rahmen(p);
            for (int f = 1; f <= AnzahlFelder; ++f) Feld(p, f);
            Mitte(p);
        }
        // Handed over once painted: a picture copied while a painter is on it is copied pixel by pixel.
        return std::move(bild);
    }

private:
    const double m;
    QImage bild;

    int Mass(int v) const { return Skaliert(v, m); }
    QRect Innen(const Rechteck& l) const { return ZwischenLinien(l, m); }
    // Inclusive base pixels.
    QRect Pixel(const Rechteck& r) const {
        // The right and lower edges come from the start of the next base pixel, less one. If 10
        // scales to 12, an area from 0 to 9 ends at 11 and the next one, from 10, starts at 12: no
        // gap and no overlap, whatever the scale.
        return QRect(QPoint(Mass(r.Links), Mass(r.Oben)),
                     QPoint(Mass(r.Rechts + 1) - 1, Mass(r.Unten + 1) - 1));
    }

    void Rahmen(QPainter& p) {
        // The building strips of the shops get the grey of level 0. Beside action fields there is
        // nothing to build, so the strip becomes part of the wooden frame.
        for (int f = 1; f <= AnzahlFelder; ++f)
            p.fillRect(Innen(AusbauFleck(f)), IstAktion(f) ? Rahmenholz : QColor(Hellgrau));
        // Beside a corner the frame runs on without lines, round the corner.
        for (int f : {EckeUntenRechts, EckeUntenLinks, EckeObenLinks, EckeObenRechts}) {
            const Rechteck z = FeldZelle(f);
            // A cell that touches the outermost line of the grid is carried on to the edge of the
            // board. For an upper left corner cell starting at the first lines, l and o become 0,
            // so both rectangles below cover the square outside the corner and no black line
            // crosses the frame there.
            const int l = z.Links == Spaltenlinien.front() ? 0 : z.Links;
            const int r = z.Rechts == Spaltenlinien.back() ? Aussenkante : z.Rechts;
            const int o = z.Oben == Zeilenlinien.front() ? 0 : z.Oben;
            const int u = z.Unten == Zeilenlinien.back() ? Aussenkante : z.Unten;
            const bool oben = SeiteVon(f) == Seite::Oben || f == EckeObenLinks;
            const bool links = f == EckeUntenLinks || f == EckeObenLinks;
            p.fillRect(
                Innen({l, oben ? 0 : Zeilenlinien.back(), r, oben ? Zeilenlinien.front() : Aussenkante}),
                Rahmenholz);
            p.fillRect(
                Innen({links ? 0 : Spaltenlinien.back(), o, links ? Spaltenlinien.front() : Aussenkante, u}),
                Rahmenholz);
        }
    }

    void Feld(QPainter& p, int f) {
        const FeldVorlage& v = Spielbrett[static_cast<std::size_t>(f - 1)];
        const QRect r = Innen(Flaeche(f));
        if (v.Art != AktionsfeldArt) {
            // The strip is left in the colour for no owner; the picture of the board knows nothing
            // of the state of a game. Action fields have no such step because Flaeche already
            // includes their strip.
            p.fillRect(Innen(BesitzerFleck(f)), QColor(Tuerkis));
            Geschaeft(p, r, f, v);
        } else {
            Aktion(p, r, f);
        }
    }

    void Geschaeft(QPainter& p, const QRect& r, int f, const FeldVorlage& v) {
        const QColor kette = QColor::fromRgb(Kettenfarben[v.Kette]);
        p.fillRect(r, Mischung(Feldpapier, kette, 0.10));
        const int band = Mass(Kettenband);
        p.fillRect(QRect(r.left(), r.top(), r.width(), band), kette);
        // This darker line lies on the first pixels below the band and sets it off from the pale
        // ground.
        p.fillRect(QRect(r.left(), r.top() + band, r.width(), Linienstaerke(m)), kette.darker(130));
        p.save();
        // The name is forced and may be wider than its box if the font is missing. The clip keeps
        // it off the black lines and the neighbouring fields.
        p.setClipRect(r);
        p.setRenderHint(QPainter::TextAntialiasing);
        const Aufteilung a = Aufteilen(f, m, true);
        if (a.Name) SatzZeichnen(p, *a.Name, a.Namenskasten, Namensfarbe(f));
        p.restore();
    }

    void Aktion(QPainter& p, const QRect& r, int f) {
        // The values of Aktionsfeld are field numbers, so f can be cast directly. Fields without a
        // case of their own, the Kasino among them, get the dark green.
        const QColor grund = [f]() {
            switch (static_cast<Aktionsfeld>(f)) {
            case Aktionsfeld::Start:
                return QColor(0xd4, 0xed, 0xc9);
            case Aktionsfeld::Frage:
            case Aktionsfeld::ZweiteFrage:
                return QColor(0xd6, 0xe8, 0xfa);
            case Aktionsfeld::Post:
                return QColor(0xff, 0xe0, 0x70);
            case Aktionsfeld::Wertsteigerung:
                return QColor(0xff, 0xd9, 0xc2);
            case Aktionsfeld::Jackpot:
                return QColor(0xfa, 0xef, 0xb0);
            case Aktionsfeld::Urlaub:
                return QColor(0xc9, 0xef, 0xf2);
            default:
                return QColor(0x2e, 0x7d, 0x32);
            }
        }();
        p.fillRect(r, grund);
        p.save();
        p.setClipRect(r);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const Aufteilung a = Aufteilen(f, m, true);
        QRectF bild = a.Bildkasten;
        if (f == Feldnummer(Aktionsfeld::Kasino) && !bild.isEmpty()) {
            // The field's name is that of the table; the word says what happens there.
            const double hoehe = Mass(7);
            WortZeichnen(p, QStringLiteral("Kasino"),
                         QRectF(bild.left(), bild.bottom() - hoehe, bild.width(), hoehe), Mass(6),
                         Namensfarbe(f));
            // Takes the word's strip and one pixel of space off the box, so the symbol does not
            // run into the word.
            bild.setBottom(bild.bottom() - hoehe - 1);
        }
        // Keeps wide symbols from being stretched: a box of 60 by 20 is narrowed to 36 and
        // centred, 12 pixels in from either side.
        const double breite = std::min(bild.width(), bild.height() * 1.8);
        bild = QRectF(bild.center().x() - breite / 2, bild.top(), breite, bild.height());
        if (!bild.isEmpty()) {
            // A symbol that lies behind the name is drawn faintly. The opacity belongs to the
            // painter and has to go back to 1 before the name is drawn.
            p.setOpacity(a.Hinterlegt ? 0.28 : 1.0);
            Symbol(p, f, bild);
            p.setOpacity(1.0);
        }
        // Last, so that nothing covers a letter.
        if (a.Name) SatzZeichnen(p, *a.Name, a.Namenskasten, Namensfarbe(f));
        p.restore();
    }

    // Leaves pen, brush and font changed; Aktion saves and restores the painter around it. Its
    // cases must match those that choose the ground in Aktion, since a field in neither list gets
    // the green and the playing cards.
    void Symbol(QPainter& p, int f, const QRectF& bild) {
        switch (static_cast<Aktionsfeld>(f)) {
        case Aktionsfeld::Start:
            PfeilMalen(p, bild.adjusted(0, bild.height() * 0.1, 0, -bild.height() * 0.1),
                       QColor(0xe5, 0x39, 0x35));
            break;
        case Aktionsfeld::Frage:
        case Aktionsfeld::ZweiteFrage: {
            const double rad = std::min(bild.width(), bild.height()) / 2;
            p.setPen(QPen(QColor(0x0d, 0x47, 0xa1), std::max(0.8, rad / 9)));
            p.setBrush(QColor(0x1e, 0x88, 0xe5));
            p.drawEllipse(bild.center(), rad, rad);
            p.setFont(Schrift(static_cast<int>(rad * 1.6), true, false));
            p.setPen(Qt::white);
            p.drawText(QRectF(bild.center().x() - rad, bild.center().y() - rad, 2 * rad, 2 * rad),
                       Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        case Aktionsfeld::Post:
            BriefMalen(p, bild);
            break;
        case Aktionsfeld::Wertsteigerung: {
            p.setFont(Schrift(static_cast<int>(bild.height() * 1.1), true, false));
            p.setPen(QColor(0xc6, 0x28, 0x28));
            p.drawText(bild, Qt::AlignCenter, QStringLiteral("%"));
            break;
        }
        case Aktionsfeld::Jackpot: {
            const double rad = std::min(bild.width(), bild.height()) / 2;
            MuenzeMalen(p, bild.center(), rad, QStringLiteral("?"));
            break;
        }
        case Aktionsfeld::Urlaub: {
            const double h = bild.height();
            QPainterPath sand;
            sand.moveTo(bild.left(), bild.bottom());
            sand.quadTo(bild.center().x(), bild.bottom() - h * 0.3, bild.right(), bild.bottom());
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xf0, 0xc8, 0x78));
            p.drawPath(sand);
            // The foot stands a little above the lower edge, inside the sand, whose arc rises to
            // 0.15 h in the middle.
            PalmeMalen(p, QPointF(bild.center().x() - h * 0.12, bild.bottom() - h * 0.08), h * 0.9, 0.25);
            break;
        }
        default:
            KarteMalen(p, bild);
            break;
        }
    }
    void Mitte(QPainter& p) {
        // The four inner lines of the owners' strips bound the middle, in the order left, top,
        // right, bottom that Rechteck expects.
        const QRect mitte = Innen({BesitzerInnenlinie[static_cast<std::size_t>(Seite::Links)],
                                   BesitzerInnenlinie[static_cast<std::size_t>(Seite::Oben)],
                                   BesitzerInnenlinie[static_cast<std::size_t>(Seite::Rechts)],
                                   BesitzerInnenlinie[static_cast<std::size_t>(Seite::Unten)]});
        // In a square the corners are about 0.71 of the width from the centre, so this radius lets
        // the light fade almost to the end and reaches the plain paper colour near the corners.
        QRadialGradient licht(mitte.center(), mitte.width() * 0.75);
        licht.setColorAt(0, Mischung(Mittelpapier, Qt::white, 0.45));
        licht.setColorAt(1, Mittelpapier);
        p.fillRect(mitte, licht);
        p.save();
        p.setClipRect(mitte);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // A faint lattice of small diamonds, like the paper of an old ledger.
        p.setPen(Qt::NoPen);
        // Alpha 28 of 255, about 11 percent, so the diamonds hardly show under the title.
        p.setBrush(QColor(0x8d, 0x5a, 0x00, 28));
        // Both loops advance by this step, so it has to be above 0: the scale must be large enough
        // that 14 base pixels do not round to nothing.
        const double schritt = Mass(14);
        for (double y = mitte.top() + schritt / 2; y < mitte.bottom(); y += schritt)
            for (double x = mitte.left() + schritt / 2; x < mitte.right(); x += schritt) {
                const double d = Mass(2);
                const QPointF raute[] = {{x, y - d}, {x + d, y}, {x, y + d}, {x - d, y}};
                p.drawPolygon(raute, 4);
            }
        p.setPen(QPen(Mischung(Mittelpapier, Rahmenholz, 0.35), std::max(1.0, m)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(mitte).adjusted(Mass(4) + 0.5, Mass(3) + 0.5, -Mass(4) - 0.5, -Mass(4) - 0.5));
        Titel(p);
        p.restore();
        // Painted after the clip is gone and after the lattice and the title, so that the player
        // areas cover the pattern.
        for (int s = 1; s <= AnzahlSpieler; ++s) Spielerbereich(p, s);
    }

    void Titel(QPainter& p) {
        const SpielerLage& o = SpielerbereichLage(1);
        const SpielerLage& u = SpielerbereichLage(3);
        const SpielerLage& r = SpielerbereichLage(2);
        // The free band between the areas: from just under areas 1 and 2 to just above the tab of
        // area 3, and from the left edge of area 1 to the right edge of area 2. If the layout of
        // the areas moves, the title follows.
        const QRectF band(Mass(o.Flaeche.Links), Mass(o.Flaeche.Unten + 3),
                          Mass(r.Flaeche.Rechts) - Mass(o.Flaeche.Links),
                          Mass(u.Reiter.Oben - 1) - Mass(o.Flaeche.Unten + 3));
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setBold(true);
        f.setPixelSize(Mass(34));
        f.setLetterSpacing(QFont::AbsoluteSpacing, Mass(2));
        const QString titel = QStringLiteral("Kaufrado");
        // The text becomes a path so that it can take a gradient and an outline, and so that the
        // gold shadow has exactly the same shape.
        QPainterPath schrift;
        const QFontMetricsF fm(f);
        const double breite = fm.horizontalAdvance(titel);
        // Text is placed by its baseline. Half of ascent less descent puts the letters' middle on
        // the middle of the band, and two base pixels up make room for the rule beneath.
        schrift.addText(band.center().x() - breite / 2,
                        band.center().y() + (fm.ascent() - fm.descent()) / 2 - Mass(2), f, titel);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe0, 0xa1, 0x1b));
        // The shadow goes first, shifted down and to the right; the title drawn over it leaves
        // only its edge to be seen.
        p.drawPath(schrift.translated(Mass(2), Mass(2)));
        QLinearGradient tiefe(0, band.top(), 0, band.bottom());
        tiefe.setColorAt(0, QColor(0x00, 0x6d, 0x6d));
        tiefe.setColorAt(1, QColor(0x00, 0x3f, 0x4a));
        p.setPen(QPen(QColor(0x00, 0x2e, 0x36), std::max(0.8, m * 0.8)));
        p.setBrush(tiefe);
        p.drawPath(schrift);
        // Thin rules with a coin on each side of the title.
        const double y = band.center().y() + Mass(13);
        p.setPen(QPen(QColor(0x8d, 0x5a, 0x00), std::max(1.0, m)));
        p.drawLine(QPointF(band.center().x() - breite / 2, y), QPointF(band.center().x() + breite / 2, y));
        MuenzeMalen(p, QPointF(band.center().x() - breite / 2 - Mass(14), band.center().y() - Mass(2)),
                    Mass(8), QStringLiteral("T"));
        MuenzeMalen(p, QPointF(band.center().x() + breite / 2 + Mass(14), band.center().y() - Mass(2)),
                    Mass(8), QStringLiteral("T"));
    }

    void Spielerbereich(QPainter& p, int s) {
        const SpielerLage& l = SpielerbereichLage(s);
        const QRect reiter = Pixel(l.Reiter);
        const QRect flaeche = Pixel(l.Flaeche);
        const QRect ganz = reiter.united(flaeche);
        const QColor farbe = QColor::fromRgb(Besitzerfarbe(s));
        // Painted before the card, of which it leaves a narrow edge at the right and below.
        p.fillRect(ganz.translated(Mass(2), Mass(2)), Mischung(Mittelpapier, Rahmenholz, 0.3));
        // The dark border is what the two smaller fills below leave uncovered.
        p.fillRect(ganz, Kartenrand);
        const int t = Linienstaerke(m);
        // The tab keeps no border at its foot and the area none at its top, so where they meet
        // they form one card without a line between them.
        p.fillRect(reiter.adjusted(t, t, -t, 0), QColor(Tuerkis));
        p.fillRect(flaeche.adjusted(t, 0, -t, -t), QColor(Hellgrau));
        // A bar in the player's colour on the outer edge, clear of the texts and pictures.
        const int bar = Mass(l.Bildplatz.x) - flaeche.left() - t;
        // Odd players have the bar on the left, even ones on the right.
        if (s % 2 == 1)
            p.fillRect(QRect(flaeche.left() + t, flaeche.top(), std::min(bar, Mass(2)), flaeche.height() - t),
                       farbe);
        else
            p.fillRect(QRect(flaeche.right() + 1 - t - Mass(2), flaeche.top(), Mass(2), flaeche.height() - t),
                       farbe);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        GesichtMalen(p, Pixel(l.Gesicht), farbe, false);
        p.restore();
    }
};

// A picture laid out in its own pixels, drawn f times larger: every edge lands on the nearest pixel, so that
// borders stay sharp, and a pixel of the layout becomes a line of Staerke() pixels.
struct Raster {
    double f;
    // Positions and lengths go through the same rounding to whole pixels, which keeps lines and
    // fills free of half-covered edges.
    int Laenge(double v) const { return AufPixel(v, f); }
    QRect Kasten(int x, int y, int w, int h) const { return AufPixel(QRect(x, y, w, h), f); }
    // At a small factor one layout pixel can round to 0, which would make borders vanish.
    int Staerke() const { return std::max(1, Laenge(1)); }
    int Pixel(int schrift) const { return std::max(1, Laenge(schrift)); }
    // A black frame round the whole picture.
    void Rand(QPainter& p, QSize groesse) const {
        // Drawn last by its callers, because the boxes beneath may reach the edge through
        // rounding.
        const int t = Staerke(), w = groesse.width(), h = groesse.height();
        for (const QRect& r :
             {QRect(0, 0, w, t), QRect(0, h - t, w, t), QRect(0, 0, t, h), QRect(w - t, 0, t, h)})
            p.fillRect(r, Qt::black);
    }
};

QImage Wuerfelfeld(double f) {
    const Raster r{f};
    const int n = r.Laenge(WuerfelfeldGroesse), t = r.Staerke();
    QImage bild = LeeresBild({n, n}, false);
    bild.fill(Hellgrau);
    QPainter p(&bild);
    // Light lines at the top and left and grey ones at the bottom and right, just inside the
    // frame, make the field look raised. The grey comes second and so takes the two corners they
    // share.
    p.fillRect(t, t, n - 2 * t, t, Qt::white);
    p.fillRect(t, t, t, n - 2 * t, Qt::white);
    p.fillRect(t, n - 2 * t, n - 2 * t, t, QColor(128, 128, 128));
    p.fillRect(n - 2 * t, t, t, n - 2 * t, QColor(128, 128, 128));
    r.Rand(p, bild.size());
    return bild;
}

} // namespace

int PassendeSchrift(QFont schrift, const QStringList& texte, double breite, int groesste, int kleinste) {
    // Works on the function's own copy of the font, so the caller's font keeps its size.
    const auto breitester = [&](int pixel) {
        schrift.setPixelSize(pixel);
        const QFontMetricsF fm(schrift);
        double b = 0;
        for (const QString& t : texte) b = std::max(b, fm.horizontalAdvance(t));
        return b;
    };
    // Without a range to search the size is returned unmeasured, even if the texts do not fit.
    if (groesste <= kleinste) return groesste;
    // Each size measured loads the font anew: the widths grow with the size, so the largest size's width
    // tells where the answer lies, and a step or two on either side settles it.
    const double b = breitester(groesste);
    if (b <= breite) return groesste;
    // The first guess scales by the overshoot: size 14 with a width of 120 for a room of 100 gives
    // 11.67 and so 11. The steps after it correct the guess, first up, then down. groesste itself
    // is already known to be too wide, and kleinste is returned even if the texts are wider.
    int pixel = std::clamp(static_cast<int>(groesste * breite / b), kleinste, groesste - 1);
    while (pixel + 1 < groesste && breitester(pixel + 1) <= breite) ++pixel;
    while (pixel > kleinste && breitester(pixel) > breite) --pixel;
    return pixel;
}

namespace {

// Kept apart from the drawing because Gemerkt has to know the size before it opens a file.
// Statusfeld uses it as well, so the two cannot differ.
QSize Statusfeldgroesse(double f) {
    const Raster r{f};
    return {r.Laenge(LegendeBreite), r.Laenge(LegendeHoehe)};
}

QImage Statusfeld(double f) {
    const Raster r{f};
    const int t = r.Staerke();
    QImage bild = LeeresBild(Statusfeldgroesse(f), false);
    bild.fill(Feldpapier);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect kopf = r.Kasten(1, 1, LegendeBreite - 2, 30);
    p.fillRect(kopf, QColor(Tuerkis));
    p.setFont(Schrift(r.Pixel(15), true, false));
    p.setPen(Qt::white);
    p.drawText(kopf, Qt::AlignCenter, QStringLiteral("Ausbaustufen"));
    // One size for all five names, the largest at which the longest fits.
    const int textBreite = r.Kasten(54, 0, LegendeBreite - 58, 22).width();
    QStringList stufen;
    for (int k = 1; k <= AnzahlStufen; ++k)
        stufen << QString::fromUtf8(Ausbaustufe[static_cast<std::size_t>(k)]);
    // The inner font only lends family and weight; PassendeSchrift sets its own sizes. The font
    // that is drawn must have the same two flags.
    const QFont namen = Schrift(
        PassendeSchrift(Schrift(1, false, true), stufen, textBreite, r.Pixel(14), r.Pixel(8)), false, true);
    for (int k = 1; k <= AnzahlStufen; ++k) {
        // The rows start at 40, 74, 108, 142 and 176. The last one ends at 198, above the note
        // that starts at 208, so a sixth level would need a new layout.
        const int y = 40 + (k - 1) * 34;
        p.setPen(Tinte);
        p.setFont(Schrift(r.Pixel(10), true, false));
        p.drawText(r.Kasten(6, y, 12, 22), Qt::AlignCenter, QString::number(k));
        // A box of the level's colour in a black line.
        const QRect kasten = r.Kasten(20, y + 2, 29, 19);
        // Filled black first; the colour, inset by one line, leaves the border.
        p.fillRect(kasten, Qt::black);
        // The table has AnzahlStufen + 1 entries, which cppcheck does not see.
        // cppcheck-suppress containerOutOfBounds
        p.fillRect(kasten.adjusted(t, t, -t, -t), QColor::fromRgb(Stufenfarben[static_cast<std::size_t>(k)]));
        p.setPen(Tinte);
        p.setFont(namen);
        p.drawText(r.Kasten(54, y, LegendeBreite - 58, 22), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromUtf8(Ausbaustufe[static_cast<std::size_t>(k)]));
    }
    p.setFont(Schrift(r.Pixel(10), false, false));
    p.setPen(QColor(0x5d, 0x50, 0x46));
    p.drawText(r.Kasten(6, 208, LegendeBreite - 12, 28), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Farbe am Außenrand des Geschäfts"));
    r.Rand(p, bild.size());
    return bild;
}

// The icon in a 64 × 64 frame: a shop with a striped awning and a coin.
QImage Symbolbild(int groesse) {
    QImage bild = LeeresBild({groesse, groesse}, true);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the coordinates are those of the 64 × 64 frame, so line widths grow with the
    // icon too.
    p.scale(groesse / 64.0, groesse / 64.0);
    QLinearGradient grund(0, 0, 0, 64);
    grund.setColorAt(0, QColor(0x00, 0x96, 0x88));
    grund.setColorAt(1, QColor(0x00, 0x5f, 0x5f));
    p.setPen(QPen(QColor(0x00, 0x3d, 0x3d), 1.5));
    p.setBrush(grund);
    p.drawRoundedRect(QRectF(1.5, 1.5, 61, 61), 12, 12);
    p.setPen(QPen(QColor(0x3e, 0x27, 0x23), 1.5));
    p.setBrush(QColor(0xff, 0xf8, 0xe1));
    p.drawRect(QRectF(12, 26, 40, 28));
    p.setBrush(QColor(0x8d, 0x6e, 0x63));
    p.drawRect(QRectF(18, 36, 10, 18));
    p.setBrush(QColor(0xb3, 0xe5, 0xfc));
    p.drawRect(QRectF(32, 34, 14, 10));
    for (int i = 0; i < 5; ++i) {
        QPainterPath streifen;
        // Five stripes of 9.2 run from 9 to 55 and overhang the house, which reaches from 12 to
        // 52, by 3 on either side.
        const double x = 9 + i * 9.2;
        streifen.moveTo(x, 16);
        streifen.lineTo(x + 9.2, 16);
        streifen.lineTo(x + 9.2, 26);
        streifen.quadTo(x + 4.6, 32, x, 26);
        streifen.closeSubpath();
        p.setBrush(i % 2 == 0 ? QColor(0xe5, 0x39, 0x35) : QColor(Qt::white));
        p.drawPath(streifen);
    }
    MuenzeMalen(p, QPointF(48, 48), 11, QStringLiteral("K"));
    return bild;
}

// Reads the one digit after a stem, or gives -1. "Wuerfel0" gives 0, while "Figur5" is out of
// range and "Figur01" is too long. The length test lets a single character through, so von and bis
// must lie within 0 to 9. As 0 can be valid, callers with a range from 0 have to test for -1 and
// not for 0.
int Nummer(const QString& name, const QString& stamm, int von, int bis) {
    if (!name.startsWith(stamm)) return -1;
    bool ok = false;
    const int n = name.mid(stamm.size()).toInt(&ok);
    return ok && n >= von && n <= bis && name.size() == stamm.size() + 1 ? n : -1;
}
} // namespace

QStringList Feldnamenzeilen(int f, double m) {
    // Not forced, unlike in the drawing, so an empty list tells that the name finds no place at
    // this scale.
    const auto satz = Aufteilen(f, m, false).Name;
    return satz ? satz->Zeilen : QStringList();
}

// A transparent picture of the full board size with one name in its place. It uses the same layout
// as the board itself, so laid over the board it falls exactly on the printed name. There is no
// clip here, so a name that runs out of its field stays visible.
QImage Feldnamenbild(int f, double m) {
    QImage bild = LeeresBild({Skaliert(BrettGroesse, m), Skaliert(BrettGroesse, m)}, true);
    const Aufteilung a = Aufteilen(f, m, true);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (a.Name) SatzZeichnen(p, *a.Name, a.Namenskasten, Namensfarbe(f));
    return bild;
}

// Affects what is drawn from now on. Pictures already handed out keep their colours, so the caller
// has to fetch them again.
void FarbpaletteSetzen(Farbpalette palette) {
    Palette = palette;
}

Farbpalette AktuelleFarbpalette() {
    return Palette;
}

// Gives a reference to a constant table, valid as long as the program runs. The size of 5 ties the
// interface to four players: another AnzahlSpieler would no longer compile here.
const std::array<QRgb, 5>& Spielerfarben(Farbpalette palette) {
    return palette == Farbpalette::Farbenblind ? FarbenblindeFarben : KlassischeFarben;
}

QRgb Besitzerfarbe(int p) {
    return Spielerfarben(Palette)[static_cast<std::size_t>(p >= 0 && p <= AnzahlSpieler ? p : 0)];
}

void SitzmarkeMalen(QPainter& p, const QRectF& platz, int sitz) {
    const double d = std::min(platz.width(), platz.height());
    // Without room or for a number that is no seat nothing is drawn, so callers need not check
    // beforehand.
    if (d <= 0 || sitz < 1 || sitz > AnzahlSpieler) return;
    const QRectF scheibe(platz.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double ring = std::max(1.0, d / 10);
    p.setPen(QPen(Tinte, ring));
    p.setBrush(Qt::white);
    // Inset by half the pen, so that the ring's outer edge lies on the edge of the place.
    p.drawEllipse(scheibe.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    QFont f = Schrift(static_cast<int>(std::lround(d * 0.8)), true, false);
    p.setFont(f);
    p.setPen(Tinte);
    p.drawText(scheibe, Qt::AlignCenter, QString::number(sitz));
    p.restore();
}

QRect Besitzermarkenplatz(int f, double m) {
    // The range is tested first because IstAktion reads the table at f - 1. Action fields have no
    // owner and get an empty rectangle.
    if (f < 1 || f > AnzahlFelder || IstAktion(f)) return {};
    const QRect band = ZwischenLinien(BesitzerFleck(f), m);
    const Punkt saat = BesitzerPunkt(f, m);
    // The strip runs along the side of the board the field lies on. Its longer side is the
    // direction in which the mark is moved, its shorter one the mark's size.
    const bool quer = band.width() >= band.height();
    const int d = quer ? band.height() : band.width();
    const int laenge = quer ? band.width() : band.height();
    const int anfang = quer ? band.left() : band.top();
    const int s = quer ? saat.x : saat.y;
    // At the end away from the seed, a pixel in, which leaves the seed and the middle in the band's colour.
    const bool saatHinten = s - anfang > anfang + laenge - 1 - s;
    // If the strip is hardly longer than the mark, the pixel of margin would push it out; the
    // clamp brings it back. Its bounds are in order because d is the shorter side and so at most
    // laenge.
    const int von =
        std::clamp(saatHinten ? anfang + 1 : anfang + laenge - d - 1, anfang, anfang + laenge - d);
    return quer ? QRect(von, band.top(), d, d) : QRect(band.left(), von, d, d);
}

QRect Spielermarkenplatz(int p, double m) {
    if (p < 1 || p > AnzahlSpieler) return {};
    const Rechteck r = SpielerbereichLage(p).Reiter;
    // A square that leaves 3 base pixels above it and about 2 below in the tab. It is measured
    // back from the right edge, so it stays flush right at every scale.
    const int d = Skaliert(r.Unten - r.Oben - 5, m);
    return QRect(Skaliert(r.Rechts - 3, m) - d, Skaliert(r.Oben + 3, m), d, d);
}

// A level outside the table gets the colour of level 0 instead of reading past the end.
QRgb Stufenfarbe(int k) {
    return Stufenfarben[static_cast<std::size_t>(k >= 0 && k <= AnzahlStufen ? k : 0)];
}

// Gives callers outside the same rounding as the board picture, so that a patch they paint fills
// its place without touching the lines.
QRect Fleckgebiet(const Rechteck& linien, double m) {
    return ZwischenLinien(linien, m);
}

namespace {
// While this is empty no picture is kept, and Gemerkt draws each one it is asked for.
QString Speicherordner;

// Marks the pictures of this very program: another build may draw them differently.
QString Programmstempel() {
    // Path, size, time of change and Qt version together stand for the build. The hash merely
    // makes a short file name of them: 12 hex digits. A copy of the program in another folder has
    // a stamp of its own and does not use the pictures of this one.
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    const QByteArray merkmal =
        programm.absoluteFilePath().toUtf8() + ' ' + QByteArray::number(programm.size()) + ' ' +
        QByteArray::number(programm.lastModified().toMSecsSinceEpoch()) + ' ' + QT_VERSION_STR;
    return QString::fromLatin1(QCryptographicHash::hash(merkmal, QCryptographicHash::Sha1).toHex().left(12));
}

// Gespeichert and Gemerkt count on four bytes per pixel in this format. If the format of the files
// changed, their arithmetic would have to change too.
static_assert(GespeichertesFormat == QImage::Format_RGB32);

// The kept picture of exactly this size, mapped into memory and never copied; a null picture for any other
// file, so that it is drawn afresh.
QImage Gespeichert(const QString& datei, QSize groesse) {
    // Also null if the file does not exist or does not pass the check for this size.
    std::unique_ptr<Bildabbild> abbild = BilddateiOeffnen(datei, groesse);
    if (!abbild) return {};
    // Read-only: whoever draws on it draws on a copy.
    const uchar* pixel = abbild->Pixel();
    // The image takes over the mapping: release hands it to the cleanup function, which deletes it
    // when the last QImage sharing these pixels is gone. The pixel pointer is fetched beforehand
    // because the order of arguments is not fixed, and after release abbild would be null.
    return QImage(
        pixel, groesse.width(), groesse.height(), qsizetype{4} * groesse.width(), QImage::Format_RGB32,
        [](void* a) { delete static_cast<Bildabbild*>(a); }, abbild.release());
}

// Only the pictures of this program, and only a few of them, stay in the folder.
void Aufraeumen(const QDir& ordner, const QString& stempel) {
    constexpr int Hoechstens = 12;
    int behalten = 0;
    // The list comes newest first, so the twelve newest pictures of this program stay. Files with
    // another stamp go at once and do not count, since the second test runs only if the stamp
    // matches.
    for (const QFileInfo& d : ordner.entryInfoList({QStringLiteral("*.bild")}, QDir::Files, QDir::Time))
        if (!d.fileName().contains(stempel) || ++behalten > Hoechstens) QFile::remove(d.absoluteFilePath());
}
} // namespace

void BildspeicherSetzen(const QString& ordner) {
    // Just remembers the path; Gemerkt creates the folder when it first needs it. Set it before
    // the first picture is asked for, or that one is drawn without being kept.
    Speicherordner = ordner;
}

namespace {
// A picture drawn by code, or the same picture kept from an earlier start of this program.
// groesse is the size malen gives; a file of any other size is not the picture.
QImage Gemerkt(const QString& name, double m, QSize groesse, const std::function<QImage()>& malen) {
    // The order is: look for the file, map it if it fits, otherwise draw, and write the file for
    // the next start. Whatever fails on the way, the caller still gets the drawn picture.
    if (Speicherordner.isEmpty()) return malen();
    const QDir ordner(Speicherordner);
    if (!ordner.mkpath(QStringLiteral(".")) || !BildordnerEigen(Speicherordner)) return malen();
    // Worked out once, at the first use with a folder set. The application object must exist by
    // then, because the stamp needs the program's path.
    static const QString stempel = Programmstempel();
    // The scale goes into the name in thousandths: 1.2 gives "Brett-1200-" and the stamp. Scales
    // that differ by less share a name, and the size check in Gespeichert then decides whether the
    // file fits.
    const QString datei =
        ordner.filePath(QStringLiteral("%1-%2-%3.bild").arg(name).arg(std::lround(m * 1000)).arg(stempel));
    QImage bild = Gespeichert(datei, groesse);
    if (!bild.isNull()) return bild;
    // A picture read from a file is RGB32, so a drawn one is brought to the same format and
    // callers see no difference.
    bild = malen().convertToFormat(QImage::Format_RGB32);
    // The writer gets a bare pointer to the pixels, so the rows must lie one after another without
    // padding and in the size given. A picture that does not is handed out but not kept.
    if (bild.size() != groesse || bild.bytesPerLine() != qsizetype{4} * groesse.width()) return bild;
    // Captures copies, because the function has returned by the time the timer fires. The copy of
    // bild shares the pixels and keeps them alive until they are written.
    const auto merken = [ordner, datei, groesse, bild] {
        // The folder is tidied only after a successful write, as only then can there be a picture
        // too many.
        if (BilddateiSchreiben(datei, groesse, bild.constBits())) Aufraeumen(ordner, stempel);
    };
    // In the running program the file is written after the frame that waits for the picture.
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
        QTimer::singleShot(0, QCoreApplication::instance(), merken);
    else
        merken();
    return bild;
}
} // namespace

QImage Brettbild(double m) {
    // Must be the same sum as in Brettmaler's constructor: if the sizes differed, Gemerkt would
    // never keep the board.
    const int kante = Skaliert(BrettGroesse, m);
    // The player areas show the seats' colours: each palette keeps its own pictures.
    const QString name =
        Palette == Farbpalette::Farbenblind ? QStringLiteral("Brettfb") : QStringLiteral("Brett");
    return Gemerkt(name, m, {kante, kante}, [m] { return Brettmaler(m).Malen(); });
}

QImage Bild(const QString& name, double faktor) {
    if (name == QLatin1String("Spielfeld")) return Brettbild(faktor);
    // The large board is the small one at 1.2 times the scale, so a factor of 1.5 paints at 1.8.
    if (name == QLatin1String("Spielfeld2")) return Brettbild(1.2 * faktor);
    if (name == QLatin1String("Wuerfelfeld")) return Wuerfelfeld(faktor);
    if (name == QLatin1String("Statusfeld"))
        return Gemerkt(QStringLiteral("Legende"), faktor, Statusfeldgroesse(faktor),
                       [faktor] { return Statusfeld(faktor); });
    // The picture at its natural size is drawn just to learn that size, then drawn anew at the
    // scaled one instead of being stretched. The names above must be dealt with before this line:
    // Bild(name) calls back into this function for "Statusfeld" and would not come to an end.
    const QSize groesse = Bild(name).size();
    // An unknown name gives a null picture here too.
    if (groesse.isEmpty()) return {};
    return Bild(name, QSize(std::max(1, AufPixel(groesse.width(), faktor)),
                            std::max(1, AufPixel(groesse.height(), faktor))));
}

QImage Bild(const QString& name) {
    if (name == QLatin1String("Spielfeld")) return Brettbild(1.0);
    if (name == QLatin1String("Spielfeld2")) return Brettbild(1.2);
    if (name == QLatin1String("Wuerfelfeld")) return Wuerfelfeld(1.0);
    if (name == QLatin1String("Statusfeld")) return Bild(name, 1.0);
    if (name == QLatin1String("Urlaub")) return Bild(name, {BildBreite, BildHoehe});
    if (name == QLatin1String("Kaufrado")) return Symbolbild(64);
    // Faces and dice have no size of their own and come as 32 × 32. An unknown name passes through
    // as well and ends as a null picture.
    return Bild(name, {32, 32});
}

QImage Bild(const QString& name, QSize groesse) {
    if (name == QLatin1String("Urlaub")) {
        QImage bild = LeeresBild(groesse, false);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        UrlaubMalen(p, groesse);
        return bild;
    }
    // The icon is square, so in an oblong size the shorter side counts and the result is smaller
    // than asked for.
    if (name == QLatin1String("Kaufrado")) return Symbolbild(std::min(groesse.width(), groesse.height()));
    if (const int s = Nummer(name, QStringLiteral("Figur"), 1, 4); s > 0) {
        QImage bild = LeeresBild(groesse, true);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        GesichtMalen(p, QRectF(QPointF(0, 0), QSizeF(groesse)), QColor::fromRgb(Besitzerfarbe(s)), false);
        return bild;
    }
    // Opaque, so that it covers the texts of the player's area.
    if (const int s = Nummer(name, QStringLiteral("Verlierer"), 1, 4); s > 0) {
        QImage bild = LeeresBild(groesse, false);
        bild.fill(Hellgrau);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        GesichtMalen(p, QRectF(QPointF(0, 0), QSizeF(groesse)), QColor::fromRgb(Besitzerfarbe(s)), true);
        return bild;
    }
    // Tested with >= because 0, the blank die, is a valid number here.
    if (const int a = Nummer(name, QStringLiteral("Wuerfel"), 0, 6); a >= 0) {
        QImage bild = LeeresBild(groesse, true);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        WuerfelMalen(p, QRectF(QPointF(0, 0), QSizeF(groesse)), a);
        return bild;
    }
    // These have a fixed layout; groesse is ignored and they come at their natural size. For other
    // sizes there is the version with a factor.
    if (name == QLatin1String("Spielfeld") || name == QLatin1String("Spielfeld2") ||
        name == QLatin1String("Wuerfelfeld") || name == QLatin1String("Statusfeld"))
        return Bild(name);
    return {};
}

namespace {
// Draws the icon at the size and pixel density asked for, each size once.
class Symbolmaler : public QIconEngine {
public:
    // Draws at the shorter side of r in the painter's units and leaves the fitting into r to
    // drawImage.
    void paint(QPainter* p, const QRect& r, QIcon::Mode, QIcon::State) override {
        p->drawImage(r, Symbolbild(std::min(r.width(), r.height())));
    }
    QPixmap pixmap(const QSize& s, QIcon::Mode m, QIcon::State z) override {
        return scaledPixmap(s, m, z, 1.0);
    }
    QPixmap scaledPixmap(const QSize& s, QIcon::Mode, QIcon::State, qreal dichte) override {
        // The edge in real pixels: 16 at density 2 gives 32. The lower bound avoids an empty
        // picture.
        const int g = std::max(1, AufPixel(std::min(s.width(), s.height()), dichte));
        // Keyed by real pixels, so 32 at density 1 and 16 at density 2 share one entry. A new
        // entry starts as a null pixmap, which the next line takes as the sign to draw.
        QPixmap& bild = Gemalt[g];
        if (bild.isNull()) bild = QPixmap::fromImage(Symbolbild(g));
        // The density is set on a copy, because the kept pixmap also serves requests with another
        // density.
        QPixmap kopie = bild;
        kopie.setDevicePixelRatio(dichte);
        return kopie;
    }
    // The icon is drawn square, so an oblong request is answered with the shorter side.
    QSize actualSize(const QSize& s, QIcon::Mode, QIcon::State) override {
        const int g = std::min(s.width(), s.height());
        return {g, g};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    }
    // The copy takes the map along, and its pixmaps share their pixels with this one's. The new
    // engine belongs to the caller, as QIconEngine requires.
    QIconEngine* clone() const override { return new Symbolmaler(*this); }

private:
    std::map<int, QPixmap> Gemalt;
};
} // namespace

QIcon Programmsymbol() {
    // Built at the first call. QIcon owns the engine, and the copies returned share it, so sizes
    // drawn for one window are there for the next.
    static const QIcon icon(new Symbolmaler);
    return icon;
}
