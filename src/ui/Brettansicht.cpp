// The board view's surfaces and drawing operations.
#include "ui/Brettansicht.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Ansicht.h"
#include "shell/Geometrie.h"
#include "ui/Bilder.h"
#include "ui/Pause.h"
#include "ui/Schaubild.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <algorithm>

namespace {
constexpr int RollBilder = 8; // faces a person's throw tumbles through
// Eight faces at 40 ms each make a tumble of about 320 ms before the thrown faces appear.
constexpr int RollPause = 40; // ms each
constexpr int Zeilenlaenge = 17;
constexpr int Schriftpixel = 12; // at scale 1.0; the areas' text lines are 15 to 20 pixels apart

QPoint AlsQPoint(Punkt p) {
    return {p.x, p.y};
}
// Where seat p's piece waits before its first move: the one read of the start places.
QPoint Startort(int p) {
    return AlsQPoint(Startplatz(p));
}
// A point of the 420 × 420 layout on the board at its scale.
QPoint SkalierterOrt(Punkt p) {
    return AlsQPoint(Skaliert(p));
}

// The black lines around a spot, as pixels of the board surface.
QRect Umriss(const Rechteck& r) {
    // A QRect built from two corners contains both of them, so corners at x = 10 and x = 20 give a
    // width of 11 pixels and the right and bottom lines are covered too.
    return QRect(QPoint(Skaliert(r.Links), Skaliert(r.Oben)), QPoint(Skaliert(r.Rechts), Skaliert(r.Unten)));
}

// The layout's pictures in window coordinates.
QRect BrettRechteck() {
    return QRect(BrettUrsprung, BrettUrsprung, Skaliert(BrettGroesse), Skaliert(BrettGroesse));
}
// The legend and dice panel places are already window coordinates, so unlike rectangles of the
// board they must not be shifted by BrettUrsprung.
QRect LegendeRechteck() {
    return QRect(SkalierterOrt(LegendeLage), QSize(LegendeBreite, LegendeHoehe));
}
QRect WuerfelRechteck() {
    return QRect(SkalierterOrt(WuerfelfeldLage), QSize(WuerfelfeldGroesse, WuerfelfeldGroesse));
}
} // namespace

// Cutting comes before padding: "Taler: " takes 7 of the 17 characters and leaves 10 for the
// amount, and a longer amount loses its last characters. A text of 12 characters gets 5 blanks.
QString Geldzeile(const QString& anfang, int32_t betrag) {
    return (anfang + Tausender(betrag)).left(Zeilenlaenge).leftJustified(Zeilenlaenge, QLatin1Char(' '));
}

Brettansicht::Brettansicht() = default;
Brettansicht::~Brettansicht() = default;

QFont Brettansicht::Schrift() const {
    QFont f = QApplication::font();
    // A size in pixels instead of points keeps the text in step with the pixel layout, whatever
    // resolution the screen reports.
    f.setPixelSize(Skaliert(Schriftpixel));
    return f;
}

void Brettansicht::Spaeter(const QRect& r) {
    // Calling an empty std::function throws, so a view to which no window has attached itself
    // drops the request here; its content is kept up to date all the same.
    if (SpaeterZeichnen) SpaeterZeichnen(r);
}

void Brettansicht::Sofort() {
    if (SofortZeichnen) SofortZeichnen();
}

// Takes board coordinates and only collects the area. It asks for no repaint, so a caller has to
// follow it with Spaeter or Sofort, or leave that to its own caller as FigurZeigen does.
void Brettansicht::Geaendert(const QRect& brett) {
    Offen += brett.translated(BrettUrsprung, BrettUrsprung);
}

QRegion Brettansicht::Veraendert() {
    QRegion r;
    // The swap empties Offen while handing it over, so a change is reported once. Whoever takes
    // the region has to paint it, because the next call no longer contains it.
    std::swap(r, Offen);
    return r;
}

QRect Brettansicht::FigurFeld(QPoint ort) const {
    // The two corners the board view marks: the piece and one pixel beyond it.
    return QRect(ort + QPoint(BrettUrsprung, BrettUrsprung), QSize(FigurGroesse + 1, FigurGroesse + 1));
}

void Brettansicht::InhaltZuruecksetzen() {
    Zustand = Brettinhalt();
    for (int f = 1; f <= AnzahlFelder; ++f) {
        // A fresh Brettinhalt holds 0 as the colour of the levels, so the fields get the light
        // gray of an empty spot here. Index 0 is left out because fields count from 1.
        Zustand.Ausbau[static_cast<std::size_t>(f)] = Hellgrau;
    }
}

void Brettansicht::SpielfeldErzeugen(QSize bildschirm) {
    Schirm = bildschirm;
    Rueck = QImage();
    // Has to be set before AusDemSpielstand below: the text methods it calls return at once while
    // Erzeugt() is false, and the names and money lines would be absent.
    Bereit = true;
    Grundbilder.reset();
    Schirmbilder.reset();
    Offen = QRegion(QRect(QPoint(0, 0), bildschirm));
    // A view made in the middle of a game shows it at once: everything comes from the game's state.
    AusDemSpielstand();
}

// Builds the zoom 1 pictures on first use and again after a reset. The member is mutable so that
// const picture queries can trigger this; callers check Erzeugt() first.
const Schaubild& Brettansicht::Grund() const {
    if (!Grundbilder) {
        Grundbilder = std::make_unique<Schaubild>();
        Grundbilder->Vorbereiten(1.0);
    }
    return *Grundbilder;
}

void Brettansicht::SpielfeldFreigeben() {
    Rueck = QImage();
    InhaltZuruecksetzen();
    Bereit = false;
    Grundbilder.reset();
    Schirmbilder.reset();
    Offen = QRegion();
    Leuchtfeld = 0;
    // The timer's handler works on Leuchtfeld and asks for repaints, so it must not go on ticking
    // once the surfaces are released.
    Leuchtuhr.stop();
}

void Brettansicht::FarbenErneuern() {
    if (!Erzeugt()) return;
    // Dropping both picture sets is enough, since Grund() and Malen make them again when next
    // needed. Owners are kept in Zustand as seat numbers, not as colours, and need no conversion.
    Grundbilder.reset();
    Schirmbilder.reset();
    Geaendert(QRect(QPoint(0, 0), BrettRechteck().size()));
    Spaeter();
}

void Brettansicht::SpielfeldZusammensetzen() {
    if (!Erzeugt()) return;
    // The green ground is laid once, when the buffer is made. Later calls only replace the three
    // pictures, with the dice panel last so that it wins where it overlaps the board.
    if (Rueck.isNull()) {
        Rueck = QImage(Schirm, QImage::Format_RGB32);
        Rueck.fill(Fenstergruen);
    }
    QPainter maler(&Rueck);
    maler.drawImage(BrettRechteck().topLeft(), Brettbild());
    maler.drawImage(LegendeRechteck().topLeft(), Grund().Legende());
    maler.drawImage(WuerfelRechteck().topLeft(), Wuerfelfeld());
}

const QImage& Brettansicht::Rueckpuffer() const {
    // Composing is a non-const method, but what it changes, Rueck and the pictures behind Grund(),
    // is mutable. The returned reference is to the one shared buffer, so a later call changes the
    // image a caller still refers to; it is a null image before SpielfeldErzeugen.
    const_cast<Brettansicht*>(this)->SpielfeldZusammensetzen();
    return Rueck;
}

QImage Brettansicht::Brettbild() const {
    if (!Erzeugt()) return {};
    QImage bild(Grund().Brettgroesse(), QImage::Format_RGB32);
    QPainter maler(&bild);
    Grund().BrettMalen(maler, bild.rect(), Zustand, Schrift(), Schaubild::Marken::Umgekehrt);
    return bild;
}

QImage Brettansicht::Wuerfelfeld() const {
    if (!Erzeugt()) return {};
    QImage bild(Grund().Wuerfelgroesse(), QImage::Format_RGB32);
    QPainter maler(&bild);
    Grund().WuerfelMalen(maler, bild.rect(), Zustand);
    return bild;
}

const QImage& Brettansicht::SauberesBrett() const {
    // A reference is returned, so the empty image for a view without surfaces has to outlive the
    // call; hence the static.
    static const QImage keins;
    return Erzeugt() ? Grund().SauberesBrett() : keins;
}

const QImage& Brettansicht::Figur(int p) const {
    static const QImage keins;
    return Erzeugt() ? Grund().Figurbild(p) : keins;
}

void Brettansicht::Malen(QPainter& maler, const QRegion& region, const Darstellung& d) {
    if (!Erzeugt()) return;
    // Where a layout pixel is a device pixel, the pictures at zoom 1 are the screen's.
    if (d.Faktor() != 1.0 && !Schirmbilder) Schirmbilder = std::make_unique<Schaubild>();
    // Called on every paint away from factor 1.0, so that a changed zoom reaches pictures that
    // already exist.
    if (d.Faktor() != 1.0) Schirmbilder->Vorbereiten(d.Faktor());
    // Everything in device pixels: each picture lands on whole pixels and is copied, never stretched.
    maler.save();
    const double dpr = d.Pixelverhaeltnis();
    // The painter multiplies by the pixel ratio, and this scale cancels it. At a ratio of 1.5,
    // device pixel 300 becomes 200 in the painter's units and lands on 300 again.
    maler.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    const QRegion geraet = Darstellung::GeraetVonClient(region, dpr);
    // Starts as the whole region to paint; each picture placed by teil takes its rectangle away,
    // and what remains is the green ground.
    QRegion gruen = geraet;
    const auto ort = [&d](const QRect& seite) {
        return QPoint(d.GeraetX(seite.left()), d.GeraetY(seite.top()));
    };
    const QFont schrift = Schrift();
    // Paints a picture only where the region touches it, one rectangle at a time, and hands malen
    // that rectangle in the picture's own coordinates. With a picture at (30, 40), a region
    // rectangle at (50, 60) arrives as (20, 20).
    const auto teil = [&](const QRect& seite, QSize groesse, const std::function<void(const QRect&)>& malen) {
        const QRect ziel(ort(seite), groesse);
        for (const QRect& r : geraet.intersected(ziel)) {
            maler.save();
            maler.translate(ziel.topLeft());
            malen(r.translated(-ziel.topLeft()));
            maler.restore();
        }
        gruen -= ziel;
    };
    // Schirmbilder may still exist from an earlier zoom when the factor is back at 1.0, so the
    // factor decides, not the pointer.
    const Schaubild& f = d.Faktor() == 1.0 ? Grund() : *Schirmbilder;
    teil(BrettRechteck(), f.Brettgroesse(),
         [&](const QRect& r) { f.BrettMalen(maler, r, Zustand, schrift, Schaubild::Marken::Hervorgehoben); });
    teil(LegendeRechteck(), f.Legende().size(),
         [&](const QRect& r) { maler.drawImage(r.topLeft(), f.Legende(), r); });
    // The dice panel last: kept in view, it may lie over the board.
    teil(Wuerfelflaeche(d), f.Wuerfelgroesse(), [&](const QRect& r) { f.WuerfelMalen(maler, r, Zustand); });
    for (const QRect& r : gruen) maler.fillRect(r, QColor(Fenstergruen));
    maler.restore();
    // The painter is back in client coordinates here, the ones region is given in. Setting a clip
    // region replaces the earlier one, so the clip below is cut out of region to keep the overlay
    // from leaving it.
    maler.save();
    // The highlights and frames stay under a panel kept in view.
    if (d.Wuerfelversatz() != QPoint()) maler.setClipRegion(region - d.Client(Wuerfelflaeche(d)));
    UeberlagerungZeichnen(maler, d);
    maler.restore();
}

void Brettansicht::UeberlagerungZeichnen(QPainter& maler, const Darstellung& d) const {
    if (!Erzeugt()) return;
    maler.save();
    // In device pixels, each rectangle rounded as Malen places the pictures under it.
    const double dpr = d.Pixelverhaeltnis();
    maler.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    // UeberlagerungMalen speaks only of board pixels at zoom 1. The function passed in adds the
    // board's origin and converts to device pixels, so the same drawing code serves other targets
    // with another mapping.
    UeberlagerungMalen(
        maler, [&d](const QRect& brett) { return d.Geraet(brett.translated(BrettUrsprung, BrettUrsprung)); });
    maler.restore();
}

QImage Brettansicht::Anzeigebild() const {
    if (!Erzeugt()) return {};
    QImage bild(Grund().Brettgroesse(), QImage::Format_RGB32);
    QPainter maler(&bild);
    Grund().BrettMalen(maler, bild.rect(), Zustand, Schrift(), Schaubild::Marken::Hervorgehoben);
    // The picture is the board itself at zoom 1, so board pixels need no conversion.
    AnzeigeKorrigieren(maler, [](const QRect& brett) { return brett; });
    return bild;
}

namespace {
// A player's area with its tab, in the board surface's pixels, and the width of the turn frame around it.
QRect Spielerbereich(int p) {
    const SpielerLage& l = SpielerbereichLage(p);
    // The tab gives the top left corner and the area the bottom right one, which makes one
    // rectangle around both.
    return QRect(QPoint(Skaliert(l.Reiter.Links), Skaliert(l.Reiter.Oben)),
                 QPoint(Skaliert(l.Flaeche.Rechts), Skaliert(l.Flaeche.Unten)));
}
int Rahmenbreite() {
    return std::max(3, Skaliert(3));
}
} // namespace

QRect Brettansicht::Rahmenflaeche(int p) {
    // Reaches one pixel beyond the frame drawn in UeberlagerungMalen. For a width of 3 the frame
    // extends 4 pixels to the left and this area 5. If the frame grows, this must grow too, or
    // remains of the old frame stay on the screen.
    const int rand = Rahmenbreite() + 2;
    return Spielerbereich(p).adjusted(-rand, -rand, rand + 1, rand + 1);
}

void Brettansicht::AnzeigeKorrigieren(QPainter& maler, const Geraeteflaeche& geraet) const {
    maler.save();
    // At a game's end the turn mark stays with the eliminated seat: the window does not show it.
    const int p = Spiel.AmZug;
    // The range test has to come first, because AmZug is used as an index right after it.
    if (p >= 1 && p <= AnzahlSpieler && (!Spiel.Spieler[p].SpieltMit || Spiel.Spieler[p].Verloren)) {
        const QFontMetrics m(Schrift());
        // The 22 blanks are the same text that AmZugAnzeigen writes for seats not due, so the
        // patch is as wide as that empty line and hides the turn text below it.
        maler.fillRect(geraet(QRect(SkalierterOrt(SpielerbereichLage(p).AmZug),
                                    QSize(m.horizontalAdvance(QString(22, QLatin1Char(' '))), m.height()))),
                       QColor::fromRgb(Tuerkis));
    }
    maler.restore();
}

void Brettansicht::UeberlagerungMalen(QPainter& maler, const Geraeteflaeche& geraet) const {
    AnzeigeKorrigieren(maler, geraet);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setPen(Qt::NoPen);
    // A band between two rectangles of the board, as four rectangles: a path of the two would be
    // rasterized whole for every piece step.
    const auto band = [&](const QRect& aussen, const QRect& innen, QRgb farbe) {
        // Both rectangles are converted before the strips are cut, so rounding leaves no gap
        // between them. With the outer one from 0 to 9 and the inner from 3 to 6, the top strip
        // takes rows 0 to 2, the bottom 7 to 9, and the side strips only rows 3 to 6, so no pixel
        // is filled twice.
        const QRect a = geraet(aussen), i = geraet(innen);
        const QColor c = QColor::fromRgb(farbe);
        maler.fillRect(QRect(a.topLeft(), QPoint(a.right(), i.top() - 1)), c);
        maler.fillRect(QRect(QPoint(a.left(), i.bottom() + 1), a.bottomRight()), c);
        maler.fillRect(QRect(QPoint(a.left(), i.top()), QPoint(i.left() - 1, i.bottom())), c);
        maler.fillRect(QRect(QPoint(i.right() + 1, i.top()), QPoint(a.right(), i.bottom())), c);
    };
    // A field lit up from the panel: over the board, and gone with the light, so that it marks nothing.
    if (Leuchtfeld != 0 && Leuchtschritte % 2 == 0) {
        // Feldflaeche answers in window coordinates while geraet expects board coordinates, so the
        // origin is taken off again.
        const QRect r = Feldflaeche(Leuchtfeld).translated(-BrettUrsprung, -BrettUrsprung);
        maler.fillRect(geraet(r), QColor(255, 200, 0, 110));
        band(r, r.adjusted(3, 3, -3, -3), qRgb(255, 140, 0));
    }
    const int p = Spiel.AmZug;
    if (p >= 1 && p <= AnzahlSpieler && Spiel.Spieler[p].SpieltMit && !Spiel.Spieler[p].Verloren) {
        // The active player's area, tab included, framed just outside in the player's colour.
        const QRect bereich = Spielerbereich(p);
        const int rand = Rahmenbreite();
        // With a width of 3, the outer edge lies 4 pixels left of the area and the inner edge 1
        // pixel, which leaves a band of 3 pixels that does not touch the area.
        band(bereich.adjusted(-rand - 1, -rand - 1, rand + 2, rand + 2), bereich.adjusted(-1, -1, 2, 2),
             Besitzerfarbe(p));
    }
    for (int s = 1; s <= AnzahlSpieler; ++s) {
        const Anwesenheit& a = Anwesend[s];
        if (a.Text.isEmpty()) continue;
        // Under the name, where a computer seat says "(Rechner)", up to the face or the area's edge.
        const SpielerLage& l = SpielerbereichLage(s);
        // A face to the right of the text limits the label 3 layout pixels before it; otherwise
        // the area's right edge does.
        const int rechts = l.Gesicht.Links > l.Rechner.x ? l.Gesicht.Links - 3 : l.Flaeche.Rechts - 3;
        const QRect platz = geraet(QRect(QPoint(Skaliert(l.Rechner.x) - 2, Skaliert(l.Rechner.y)),
                                         QPoint(Skaliert(rechts), Skaliert(l.Rechner.y + 14))));
        const int rand = std::max(1, platz.height() / 8);
        QFont schrift = Schrift();
        // The label's height sets the type: 16 pixels give a margin of 2 and a font of 8 pixels.
        // The font never goes below 7.
        schrift.setPixelSize(std::max(7, platz.height() - 4 * rand));
        QFontMetrics fm(schrift);
        // Leaves two margins before the dot, one between dot and text and two after the text, plus
        // the dot's diameter of half a line height. It captures fm by reference, so the loop below
        // measures with the reduced font.
        const auto breite = [&] { return fm.horizontalAdvance(a.Text) + 5 * rand + fm.height() / 2; };
        while (breite() > platz.width() && schrift.pixelSize() > 7) {
            schrift.setPixelSize(schrift.pixelSize() - 1);
            fm = QFontMetrics(schrift);
        }
        maler.setFont(schrift);
        // At 7 pixels the text can still be too wide; the label then ends at the edge of its
        // place.
        QRect etikett(platz.topLeft(), QSize(std::min(breite(), platz.width()), platz.height()));
        maler.setRenderHint(QPainter::Antialiasing, true);
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor(255, 255, 255, 235));
        maler.drawRoundedRect(etikett, etikett.height() / 2.0, etikett.height() / 2.0);
        const int d = fm.height() / 2;
        maler.setBrush(QColor::fromRgb(a.Farbe));
        maler.drawEllipse(QRect(etikett.left() + 2 * rand, etikett.center().y() - d / 2, d, d));
        maler.setPen(QColor(0x24, 0x1c, 0x17));
        maler.drawText(etikett.adjusted(3 * rand + d, 0, -rand, 0), Qt::AlignVCenter | Qt::AlignLeft, a.Text);
        // The next seat's label switches smoothing on for itself; outside the labels it stays off
        // so that edges fall on whole pixels.
        maler.setRenderHint(QPainter::Antialiasing, false);
    }
    maler.restore();
}

void Brettansicht::AnwesenheitSetzen(int p, const Anwesenheit& a) {
    // An unchanged value returns before any repaint is asked for, so repeated reports cost
    // nothing. There is no test for Erzeugt(): the value is kept and shows once there are
    // surfaces.
    if (p < 1 || p > AnzahlSpieler || Anwesend[p] == a) return;
    Anwesend[p] = a;
    Geaendert(Rahmenflaeche(p));
    Spaeter();
}

void Brettansicht::SpielstandZeigen() {
    if (!Erzeugt()) return;
    AusDemSpielstand();
    // The text methods mark their own areas, but pieces, owners, levels and marks were written
    // straight into Zustand, so the whole board has to be marked here.
    Geaendert(QRect(QPoint(0, 0), BrettRechteck().size()));
    Spaeter();
}

QRect Brettansicht::Feldflaeche(int f) {
    const Rechteck z = FeldZelle(f);
    QRect r(QPoint(Skaliert(z.Links), Skaliert(z.Oben)), QPoint(Skaliert(z.Rechts), Skaliert(z.Unten)));
    if (IstGeschaeft(f)) {
        for (const Rechteck& fleck : {BesitzerFleck(f), AusbauFleck(f)})
            r |= QRect(QPoint(Skaliert(fleck.Links), Skaliert(fleck.Oben)),
                       QPoint(Skaliert(fleck.Rechts), Skaliert(fleck.Unten)));
    }
    return r.translated(BrettUrsprung, BrettUrsprung);
}

QRect Brettansicht::WuerfelflaecheImLayout() {
    return WuerfelRechteck();
}

QRect Brettansicht::Wuerfelflaeche(const Darstellung& d) {
    return WuerfelRechteck().translated(d.Wuerfelversatz());
}

QRect Brettansicht::Trefferflaeche(int treffer) {
    // Hit numbers run through the fields first and then the seats: AnzahlFelder + 2 means seat 2.
    // A number outside both ranges gives a null rectangle.
    if (treffer >= 1 && treffer <= AnzahlFelder) return Feldflaeche(treffer);
    if (treffer > AnzahlFelder && treffer <= AnzahlFelder + AnzahlSpieler)
        return Spielerbereich(treffer - AnzahlFelder).translated(BrettUrsprung, BrettUrsprung);
    return {};
}

void Brettansicht::FeldAufleuchten(int f) {
    constexpr int Blinken = 3;
    constexpr int Takt = 220; // ms for each half of a blink
    // The field lit until now is repainted before Leuchtfeld changes, or its light would stay on
    // the screen.
    if (Leuchtfeld != 0) Spaeter(Feldflaeche(Leuchtfeld));
    Leuchtfeld = f >= 1 && f <= AnzahlFelder ? f : 0;
    if (Leuchtfeld == 0) {
        Leuchtuhr.stop();
        return;
    }
    // Counts down from 6: lit at 6, 4 and 2, dark at 5, 3 and 1, and over at 0. A call during a
    // running light starts the count again without restarting the timer.
    Leuchtschritte = 2 * Blinken;
    if (!Leuchtuhr.isActive()) {
        // Without this, each new start would add another handler, and one tick would count down
        // several steps.
        Leuchtuhr.disconnect();
        QObject::connect(&Leuchtuhr, &QTimer::timeout, [this] {
            // Asked for before the count goes down, because the last step sets Leuchtfeld to 0 and
            // the area to clear would no longer be known.
            Spaeter(Feldflaeche(Leuchtfeld));
            if (--Leuchtschritte <= 0) {
                Leuchtfeld = 0;
                Leuchtuhr.stop();
            }
        });
        Leuchtuhr.start(Takt);
    }
    Spaeter(Feldflaeche(Leuchtfeld));
}

void Brettansicht::FigurZeigen(int p, std::optional<QPoint> ort) {
    // The old place is read and marked before it is overwritten, so the piece disappears there. An
    // empty ort takes the piece off the board; the repaint request is left to the caller.
    if (const auto& alt = Zustand.Figur[p]) Geaendert(QRect(*alt, QSize(FigurGroesse, FigurGroesse)));
    Zustand.Figur[p] = ort;
    if (ort) Geaendert(QRect(*ort, QSize(FigurGroesse, FigurGroesse)));
}

void Brettansicht::FigurVersetzen(int p, int von, int nach) {
    if (!Erzeugt()) return;
    // Position 0 is the place before the first move and has no field, so it comes from the start
    // places.
    const QPoint a = von == 0 ? Startort(p) : AlsQPoint(FigurPlatz(p, von));
    const QPoint b = AlsQPoint(FigurPlatz(p, nach));
    FigurZeigen(p, b);
    Spaeter(FigurFeld(a));
    Spaeter(FigurFeld(b));
}

void Brettansicht::StartfigurenZeigen() {
    if (!Erzeugt()) return;
    for (int p = 1; p <= AnzahlSpieler; ++p)
        if (Spiel.Spieler[p].Position == 0) FigurZeigen(p, Startort(p));
}

void Brettansicht::MarkierungZeichnen(int f) {
    if (!Erzeugt()) return;
    if (LageVon(f).HatMarkierung) {
        bool& markiert = Zustand.Markiert[static_cast<std::size_t>(f)];
        // Toggles what is shown without looking at the game's state, so it must be called exactly
        // once per change: a second call takes the mark back.
        markiert = !markiert;
        MarkeGeaendert(f);
    }
    Spaeter();
}

void Brettansicht::MarkeGeaendert(int f) {
    const Rechteck r = MarkierungsRechteck(f);
    // With the band that the window draws around a mark.
    Geaendert(QRect(QPoint(r.Links, r.Oben), QPoint(r.Rechts, r.Unten)).adjusted(-4, -4, 4, 4));
}

void Brettansicht::BesitzerAnzeigen(int f, bool loeschen) {
    // The spots beside the action fields are never filled.
    if (!Erzeugt() || !IstGeschaeft(f)) return;
    // The owner is read from the game, so the state has to be changed before this call. With
    // loeschen the spot is shown empty while the game's owner stays as it is.
    const int b = Spiel.Feld[f].Besitzer;
    Zustand.Besitzer[static_cast<std::size_t>(f)] = loeschen ? 0 : b;
    Geaendert(Umriss(BesitzerFleck(f)));
    Sofort();
}

void Brettansicht::AusbauAnzeigen(int k, int f) {
    if (!Erzeugt() || !IstGeschaeft(f)) return;
    // A level outside 0 to AnzahlStufen is shown as the nearest one within it.
    Zustand.Ausbau[static_cast<std::size_t>(f)] = Stufenfarbe(std::clamp(k, 0, AnzahlStufen));
    Geaendert(Umriss(AusbauFleck(f)));
    Sofort();
}

void Brettansicht::TextSchreiben(QPoint ort, const QString& text, QRgb hintergrund) {
    const QFont schrift = Schrift();
    const QFontMetrics fm(schrift);
    const QPoint grundlinie = ort + QPoint(0, fm.ascent());
    // The cell of the text and its ink, which may reach a pixel beyond the cell; drawn twice, an edge left
    // outside the background would darken.
    const QRect zelle = QRect(ort, QSize(fm.horizontalAdvance(text), fm.height()))
                            .united(fm.boundingRect(text).translated(grundlinie).adjusted(-1, -1, 1, 1));
    auto& texte = Zustand.Texte;
    // The place is the text's identity: a text at exactly the same point is replaced, while one a
    // pixel away would be a second entry.
    const auto alt = std::find_if(texte.begin(), texte.end(), [ort](const auto& t) { return t.Ort == ort; });
    // The board is drawn afresh from what it shows, so an earlier, wider text at the same place needs only
    // its area repainted.
    if (alt != texte.end()) {
        Geaendert(alt->Flaeche);
        texte.erase(alt);
    }
    texte.push_back({ort, text, hintergrund, zelle});
    Geaendert(zelle);
}

void Brettansicht::StatusAnzeigen() {
    if (!Erzeugt()) return;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = Spiel.Spieler[p];
        const SpielerLage& l = SpielerbereichLage(p);
        // Money lines go to seats that play and are present, the note to seats that neither play
        // nor have lost nor are away. For the others nothing is written, so their earlier lines
        // remain.
        if (s.SpieltMit && !s.ImUrlaub) {
            TextSchreiben(SkalierterOrt(l.Taler), Geldzeile(QStringLiteral("Taler: "), s.Taler), Hellgrau);
            TextSchreiben(SkalierterOrt(l.Limit), Geldzeile(QStringLiteral("Limit: "), s.Limit), Hellgrau);
        } else if (!s.Verloren && !s.ImUrlaub) {
            TextSchreiben(SkalierterOrt(l.SpieltNichtMit), QStringLiteral("spielt nicht mit"), Hellgrau);
        }
    }
    Sofort();
}

void Brettansicht::NamenAnzeigen() {
    if (!Erzeugt()) return;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = Spiel.Spieler[p];
        // Lost seats are left out because their names come from ZeilenUnterDenBildern; this method
        // also leaves the repaint request to its caller.
        if (s.Verloren) continue;
        const SpielerLage& l = SpielerbereichLage(p);
        TextSchreiben(SkalierterOrt(l.Name), Spiel.Spielername[p], Hellgrau);
        if (s.Automatisch) TextSchreiben(SkalierterOrt(l.Rechner), QStringLiteral("(Rechner)"), Hellgrau);
    }
}

void Brettansicht::AmZugAnzeigen() {
    if (!Erzeugt()) return;
    // Seats not due get a line of blanks at the same place, which replaces an "An der Reihe"
    // written there earlier.
    for (int p = 1; p <= AnzahlSpieler; ++p)
        TextSchreiben(SkalierterOrt(SpielerbereichLage(p).AmZug),
                      p == Spiel.AmZug ? QStringLiteral("An der Reihe") : QString(22, QLatin1Char(' ')),
                      Tuerkis);
    // The window frames the area of the seat due: the frame leaves one area and comes to another.
    for (int p = 1; p <= AnzahlSpieler; ++p) Geaendert(Rahmenflaeche(p));
    Spaeter();
}

void Brettansicht::WuerfelZeigen(int a, int b) {
    if (!Erzeugt()) return;
    // A 0 on either die shows without tumbling, and so does a view whose WuerfelRollen is not set.
    // The true faces are set afterwards in each case, also when Rollen stops early.
    if (a != 0 && b != 0 && WuerfelRollen && WuerfelRollen()) Rollen();
    WuerfelAugen(a, b);
}

void Brettansicht::Rollen() {
    // Rolling dice are moving like a piece: meanwhile the menu grays and a close request is ignored.
    struct Unterwegs {
        // Initialised before the constructor body sets the flag, so it holds the earlier value.
        // The destructor puts that back on every way out, including the early return, and a flag
        // already set by someone else survives.
        bool Vorher = Ansicht().FigurUnterwegs;
        Unterwegs() { Ansicht().FigurUnterwegs = true; }
        ~Unterwegs() { Ansicht().FigurUnterwegs = Vorher; }
        Unterwegs(const Unterwegs&) = delete;
        Unterwegs& operator=(const Unterwegs&) = delete;
    } unterwegs;
    // Real faces run from 1 to 6, so starting at 0 rules out nothing for the first picture.
    int a = 0, b = 0;
    for (int i = 0; i < RollBilder; ++i) {
        // A tumbling die never shows the same face twice in a row.
        int x = a, y = b;
        while (x == a) x = QRandomGenerator::global()->bounded(1, 7);
        while (y == b) y = QRandomGenerator::global()->bounded(1, 7);
        a = x;
        b = y;
        WuerfelAugen(a, b);
        // Events are handled during the wait, so the program may be told to end meanwhile; the
        // check after it then stops the tumbling.
        WartenImEreignisloop(RollPause);
        if (ProgrammEndet()) return;
    }
}

void Brettansicht::WuerfelAugen(int a, int b) {
    Zustand.Augen = {std::clamp(a, 0, 6), std::clamp(b, 0, 6)};
    const QRect flaeche(SkalierterOrt(WuerfelNeuzeichnenLage),
                        QSize(WuerfelNeuzeichnenBreite, WuerfelNeuzeichnenHoehe));
    // Added to Offen directly, because this area is already in window coordinates and Geaendert
    // would shift it by the board's origin.
    Offen += flaeche;
    Spaeter(flaeche);
}

QRect Brettansicht::Bildflaeche(int p) {
    return QRect(SkalierterOrt(SpielerbereichLage(p).Bildplatz),
                 QSize(Skaliert(SicherungBreite), Skaliert(SicherungHoehe)));
}

void Brettansicht::UrlaubsbildZeigen(int p) {
    if (!Erzeugt()) return;
    Zustand.Urlaub[p] = true;
    Geaendert(Bildflaeche(p));
    Spaeter();
}

void Brettansicht::UrlaubsbildEntfernen(int p) {
    if (!Erzeugt()) return;
    Zustand.Urlaub[p] = false;
    Geaendert(Bildflaeche(p));
    Spaeter();
}

void Brettansicht::VerliererZeigen(int p) {
    if (!Erzeugt()) return;
    FigurZeigen(p, std::nullopt);
    Zustand.Verlierer[p] = true;
    Geaendert(Bildflaeche(p));
    // A lost seat is no longer framed, so the frame's area is marked as well as the picture's.
    Geaendert(Rahmenflaeche(p));
    Spaeter();
}

void Brettansicht::Figurenstand() {
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = Spiel.Spieler[p];
        // A seat that lost after moving only has its piece removed here; the picture for it comes
        // from VerliererZeigen or AusDemSpielstand. Everything is written without marking an area,
        // which the callers see to.
        if (s.Position != 0) {
            Zustand.Figur[p] =
                s.Verloren ? std::nullopt : std::optional(AlsQPoint(FigurPlatz(p, s.Position)));
        } else if (s.Verloren) {
            Zustand.Verlierer[p] = true;
        } else {
            Zustand.Figur[p] = Startort(p);
        }
    }
}

void Brettansicht::ZeilenUnterDenBildern() {
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = Spiel.Spieler[p];
        if (!s.ImUrlaub && !s.Verloren) continue;
        // The lines written while the seat played stay under its picture, which leaves their edge.
        const SpielerLage& l = SpielerbereichLage(p);
        if (s.Verloren) TextSchreiben(SkalierterOrt(l.Name), Spiel.Spielername[p], Hellgrau);
        TextSchreiben(SkalierterOrt(l.Taler), Geldzeile(QStringLiteral("Taler: "), s.Taler), Hellgrau);
        TextSchreiben(SkalierterOrt(l.Limit), Geldzeile(QStringLiteral("Limit: "), s.Limit), Hellgrau);
    }
}

void Brettansicht::SpielfeldNeuZeichnen() {
    if (!Erzeugt()) return;
    // The dice are the only content carried over the reset. Owners, levels, marks and vacation
    // pictures stay cleared until their own methods are called again; AusDemSpielstand is the one
    // that restores them too.
    const std::array<int, 2> augen = Zustand.Augen;
    InhaltZuruecksetzen();
    Zustand.Augen = augen;
    Geaendert(QRect(QPoint(0, 0), BrettRechteck().size()));
    Spaeter();
    Figurenstand();
    ZeilenUnterDenBildern();
    NamenAnzeigen();
    StatusAnzeigen();
    AmZugAnzeigen();
}

void Brettansicht::AusDemSpielstand() {
    InhaltZuruecksetzen();
    Figurenstand();
    for (int f = 1; f <= AnzahlFelder; ++f) {
        const auto i = static_cast<std::size_t>(f);
        const Feld& feld = Spiel.Feld[f];
        if (IstGeschaeft(f)) {
            Zustand.Besitzer[i] = feld.Besitzer;
            // Without the first level the field keeps the light gray that the reset gave it.
            if (feld.Ausbau[1]) Zustand.Ausbau[i] = Stufenfarbe(HoechsteStufe(f));
        }
        Zustand.Markiert[i] = feld.Markiert && LageVon(f).HatMarkierung;
    }
    Zustand.Augen = {std::clamp<int>(Spiel.Augen[0], 0, 6), std::clamp<int>(Spiel.Augen[1], 0, 6)};
    ZeilenUnterDenBildern();
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = Spiel.Spieler[p];
        Zustand.Urlaub[p] = s.ImUrlaub;
        if (s.Verloren) {
            Zustand.Figur[p].reset();
            Zustand.Verlierer[p] = true;
        }
    }
    NamenAnzeigen();
    AmZugAnzeigen();
    // Comes last because it ends in Sofort: a window that paints at once then finds the pieces,
    // names and turn texts already in place.
    StatusAnzeigen();
}
