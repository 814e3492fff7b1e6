// The placement rule applied to the windows on the screen.
#include "ui/Dialogplatzierung.h"

#include "model/Spielstand.h"
#include "shell/Dialoglage.h"
#include "shell/Geometrie.h"
#include "ui/Hauptfenster.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
// Finds the board's rectangle on the screen and works out from it where the game's windows open
// and how large their font is. Haupt climbs from a widget through its parents to the main window;
// without one, the board's place is empty and the dialog zoom is 1. OrtUeberDemBrett converts the
// window, the free screen area and the board into base units, lets Dialogort choose, and converts
// the answer back to pixels. OrtNebenDemBrett needs no widget and compares plain rectangles.
const Hauptfenster* Haupt(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (const auto* h = qobject_cast<const Hauptfenster*>(w)) return h;
    return nullptr;
}
} // namespace

std::optional<QRect> BrettAufDemSchirm(const QWidget* w) {
    const Hauptfenster* h = Haupt(w);
    if (!h || !h->isVisible()) return std::nullopt;
    // The board surface stands at (10, 10) of the layout, S(420) pixels wide; the view shows the layout
    // zoomed and centred.
    const Darstellung& d = h->Lage();
    const int seite = Skaliert(BrettGroesse);
    const QPoint oben = d.ClientOrt(BrettUrsprung, BrettUrsprung);
    const QPoint unten = d.ClientOrt(BrettUrsprung + seite, BrettUrsprung + seite);
    // The size is the difference of two mapped corners, so it already contains the view's zoom.
    return QRect(h->Flaeche()->mapToGlobal(oben), QSize(unten.x() - oben.x(), unten.y() - oben.y()));
}

QSize Rahmenzuschlag(const QWidget* besitzer) {
    const QWidget* fenster = besitzer ? besitzer->window() : nullptr;
    if (!fenster) return {};
    return fenster->frameGeometry().size() - fenster->geometry().size();
}

std::optional<QPoint> OrtUeberDemBrett(const QWidget* besitzer, QSize groesse) {
    const std::optional<QRect> brett = BrettAufDemSchirm(besitzer);
    if (!brett) return std::nullopt;
    // A board was found through besitzer's parents, so besitzer cannot be null from here on.
    const QScreen* schirm = besitzer->screen() ? besitzer->screen() : QGuiApplication::primaryScreen();
    const QRect frei = schirm->availableGeometry();
    const QSize rahmen = groesse + Rahmenzuschlag(besitzer);
    // Screen pixels per base unit of the board.
    const double m = brett->width() / static_cast<double>(BrettGroesse);
    // The free area relative to the board's top left corner, in base units: with the board at x =
    // 300, drawn 840 pixels wide, m is 2 and a screen edge at 0 becomes -150.
    const Flaeche erlaubt{(frei.left() - brett->left()) / m, (frei.top() - brett->top()) / m,
                          frei.width() / m, frei.height() / m};
    const int p = Spiel.AmZug;
    // The range check guards the index into Spieler; a number outside it counts as field 0.
    const int f = p >= 1 && p <= AnzahlSpieler ? Spiel.Spieler[p].Position : 0;
    const Flaeche ort = Dialogort(rahmen.width() / m, rahmen.height() / m, f, p, erlaubt);
    const QPoint oben = brett->topLeft() + QPoint(AufPixel(ort.Links, m), AufPixel(ort.Oben, m));
    // Over a board larger than the screen the rule's place may lie beyond its edge: kept on the screen.
    return QPoint(
        std::clamp(oben.x(), frei.left(), std::max(frei.left(), frei.right() + 1 - rahmen.width())),
        std::clamp(oben.y(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - rahmen.height())));
}

double Dialogzoom(const QWidget* besitzer) {
    const Hauptfenster* h = Haupt(besitzer);
    return h ? std::max(1.0, h->Lage().Zoom()) : 1.0;
}

QFont Dialogschrift(const QWidget* besitzer, double grenze) {
    double zoom = Dialogzoom(besitzer);
    // A grenze of 0 means no limit, and a limit below 1 still gives 1: zoom 2 with grenze 1.5
    // becomes 1.5, with 0.8 it becomes 1.
    if (grenze > 0.0) zoom = std::max(1.0, std::min(zoom, grenze));
    QFont schrift = QApplication::font();
    if (zoom == 1.0) return schrift;
    // Qt reports a point size of -1 for a font set in pixels, so such a font is scaled by its
    // pixel size.
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift.pointSizeF() * zoom);
    else
        schrift.setPixelSize(static_cast<int>(std::lround(schrift.pixelSize() * zoom)));
    return schrift;
}

double ZoomBisZumSchirmrand(const QWidget* besitzer, QSize beiEins) {
    const QScreen* schirm =
        besitzer && besitzer->screen() ? besitzer->screen() : QGuiApplication::primaryScreen();
    if (!schirm || beiEins.isEmpty()) return 1.0;
    const QSize rahmen = Rahmenzuschlag(besitzer);
    // The frame does not grow with the font, so it is taken off the screen before dividing.
    const QSize frei = schirm->availableGeometry().size() - rahmen;
    // Fonts do not grow quite linearly: a few per cent kept in hand.
    return 0.95 * std::min(frei.width() / static_cast<double>(beiEins.width()),
                           frei.height() / static_cast<double>(beiEins.height()));
}

QPoint OrtNebenDemBrett(const QRect& brett, QSize rahmen, const QRect& frei) {
    constexpr int Abstand = AbstandZumBrett;
    const int mitteX = brett.center().x() - rahmen.width() / 2;
    // In order of preference, since the loop below keeps the earlier place on a tie.
    const QPoint kandidaten[] = {
        {brett.right() + 1 + Abstand, brett.top()},
        {brett.left() - Abstand - rahmen.width(), brett.top()},
        {mitteX, brett.bottom() + 1 + Abstand},
        {mitteX, brett.top() - Abstand - rahmen.height()},
    };
    auto aufDemSchirm = [&](QPoint p) {
        // right() is the last pixel inside, hence the + 1. The outer max wins for a window wider
        // than the screen, which then starts at the left edge.
        p.setX(std::max(frei.left(), std::min(p.x(), frei.right() + 1 - rahmen.width())));
        p.setY(std::max(frei.top(), std::min(p.y(), frei.bottom() + 1 - rahmen.height())));
        return p;
    };
    auto bedeckt = [&](QPoint p) {
        const QRect r = QRect(p, rahmen).intersected(brett);
        return r.isEmpty() ? 0LL : static_cast<long long>(r.width()) * r.height();
    };
    QPoint bester = aufDemSchirm(kandidaten[0]);
    for (const QPoint& k : kandidaten) {
        const QPoint p = aufDemSchirm(k);
        // Board at x = 600, 840 wide, frame 500, screen 1920: the right place 1448 is pushed back
        // to 1420 and covers 20 columns, the left place 92 covers none and wins.
        if (bedeckt(p) < bedeckt(bester)) bester = p;
    }
    return bester;
}
