// The placement rule applied to the windows on the screen.
#include "ui/Dialogplatzierung.h"

#include "model/Spielstand.h"
#include "shell/Dialoglage.h"
#include "shell/Geometrie.h"
#include "ui/Hauptfenster.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {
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
    const QScreen* schirm = besitzer->screen() ? besitzer->screen() : QGuiApplication::primaryScreen();
    const QRect frei = schirm->availableGeometry();
    const QSize rahmen = groesse + Rahmenzuschlag(besitzer);
    // Screen pixels per base unit of the board.
    const double m = brett->width() / static_cast<double>(BrettGroesse);
    const Flaeche erlaubt{(frei.left() - brett->left()) / m, (frei.top() - brett->top()) / m,
                          frei.width() / m, frei.height() / m};
    const int p = Spiel.AmZug;
    const int f = p >= 1 && p <= AnzahlSpieler ? Spiel.Spieler[p].Position : 0;
    const Flaeche ort = Dialogort(rahmen.width() / m, rahmen.height() / m, f, p, erlaubt);
    return brett->topLeft() + QPoint(AufPixel(ort.Links, m), AufPixel(ort.Oben, m));
}
