// The board view's pictures at the screen's pixel size, drawn from what the board shows.
#include "ui/Schaubild.h"

#include "model/Spielstand.h"
#include "shell/Geometrie.h"
#include "ui/Bilder.h"
#include "ui/Brettansicht.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr std::size_t GemerkteBretter = 3;

QPoint Q(Punkt p) {
    return {p.x, p.y};
}
} // namespace

int Schaubild::V(double v) const {
    return static_cast<int>(std::lround(v * K));
}

QRect Schaubild::Geraet(const QRect& brett) const {
    return QRect(QPoint(V(brett.left()), V(brett.top())),
                 QPoint(V(brett.right() + 1) - 1, V(brett.bottom() + 1) - 1));
}

void Schaubild::Neu(double k) {
    K = k;
    const double m = Massstab * k;
    const long schluessel = std::lround(m * 1000);
    auto it = Bretter.find(schluessel);
    if (it == Bretter.end()) {
        if (Bretter.size() >= GemerkteBretter) Bretter.erase(Bretter.begin());
        it = Bretter.emplace(schluessel, Brettbild(m).convertToFormat(QImage::Format_RGB32)).first;
    }
    Sauber = it->second;
    Aktuell = Sauber.copy();
    LegendeBild = Bild(QStringLiteral("Statusfeld"), k).convertToFormat(QImage::Format_RGB32);
    WuerfelGrund = Bild(QStringLiteral("Wuerfelfeld"), k).convertToFormat(QImage::Format_RGB32);
    const int wuerfel = V(WuerfelAnzeige);
    for (int i = 0; i <= 6; ++i)
        Wuerfel[static_cast<std::size_t>(i)] =
            Bild(QStringLiteral("Wuerfel%1").arg(i), QSize(wuerfel, wuerfel));
    const int figur = V(FigurGroesse);
    const QSize bild(V(Skaliert(BildBreite)), V(Skaliert(BildHoehe)));
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Figur[p] = Bild(QStringLiteral("Figur%1").arg(p), QSize(figur, figur));
        Verlierer[p] = Bild(QStringLiteral("Verlierer%1").arg(p), bild);
    }
    UrlaubBild = Bild(QStringLiteral("Urlaub"), bild);
}

void Schaubild::Vorbereiten(double k, const Brettinhalt& inhalt, const QRegion& schmutz,
                            const QFont& schrift) {
    if (k != K) {
        Neu(k);
        BrettTeil(Aktuell.rect(), inhalt, schrift);
        WuerfelNeu(inhalt);
        return;
    }
    const QPoint brett(BrettUrsprung, BrettUrsprung);
    for (const QRect& r : schmutz) {
        // One pixel more on each side: texts and pictures are placed with their own rounding.
        const QRect teil = Geraet(r.translated(-brett)).adjusted(-1, -1, 1, 1).intersected(Aktuell.rect());
        if (!teil.isEmpty()) BrettTeil(teil, inhalt, schrift);
    }
    const QRect wuerfelfeld(Q(Skaliert(WuerfelfeldLage)), QSize(WuerfelfeldGroesse, WuerfelfeldGroesse));
    if (schmutz.intersects(wuerfelfeld)) WuerfelNeu(inhalt);
}

void Schaubild::BrettTeil(const QRect& teil, const Brettinhalt& inhalt, const QFont& schrift) {
    QPainter p(&Aktuell);
    p.setClipRect(teil);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(teil.topLeft(), Sauber, teil);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const double m = Massstab * K;
    const QColor tuerkis(Tuerkis), hellgrau(Hellgrau);
    for (int f = 1; f <= AnzahlFelder; ++f) {
        if (!IstGeschaeft(f)) continue;
        const auto i = static_cast<std::size_t>(f);
        if (inhalt.Besitzer[i] != Tuerkis)
            p.fillRect(Fleckgebiet(BesitzerFleck(f), m), QColor(inhalt.Besitzer[i]));
        if (inhalt.Ausbau[i] != Hellgrau)
            p.fillRect(Fleckgebiet(AusbauFleck(f), m), QColor(inhalt.Ausbau[i]));
    }
    // The texts in the layout's coordinates and font, which the transform renders at the device's size.
    if (!inhalt.Texte.empty()) {
        p.save();
        p.scale(K, K);
        p.setFont(schrift);
        const int oben = QFontMetrics(schrift).ascent();
        for (const Brettinhalt::Text& t : inhalt.Texte) {
            if (!Geraet(t.Flaeche).intersects(teil)) continue;
            p.fillRect(t.Flaeche, QColor::fromRgb(t.Hintergrund));
            p.setPen(Qt::black);
            p.drawText(t.Ort + QPoint(0, oben), t.Inhalt);
        }
        p.restore();
    }
    for (int s = 1; s <= AnzahlSpieler; ++s) {
        const QPoint platz = Q(Skaliert(SpielerbereichLage(s).Bildplatz));
        const QPoint ort(V(platz.x()), V(platz.y()));
        if (inhalt.Urlaub[s]) p.drawImage(ort, UrlaubBild);
        if (inhalt.Verlierer[s]) p.drawImage(ort, Verlierer[s]);
    }
    p.end();
    // Marks invert what lies under them, on the layout's rectangle.
    for (int f = 1; f <= AnzahlFelder; ++f) {
        if (!inhalt.Markiert[static_cast<std::size_t>(f)]) continue;
        const Rechteck r = MarkierungsRechteck(f);
        const QRect g = Geraet(QRect(QPoint(r.Links, r.Oben), QPoint(r.Rechts, r.Unten))).intersected(teil);
        for (int y = g.top(); y <= g.bottom(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(Aktuell.scanLine(y));
            for (int x = g.left(); x <= g.right(); ++x) zeile[x] ^= 0x00ffffffu;
        }
    }
    QPainter figuren(&Aktuell);
    figuren.setClipRect(teil);
    for (int s = 1; s <= AnzahlSpieler; ++s)
        if (const auto& ort = inhalt.Figur[s]) figuren.drawImage(QPoint(V(ort->x()), V(ort->y())), Figur[s]);
}

void Schaubild::WuerfelNeu(const Brettinhalt& inhalt) {
    WuerfelAktuell = WuerfelGrund.copy();
    if (inhalt.Augen[0] < 0) return;
    QPainter p(&WuerfelAktuell);
    for (std::size_t i = 0; i < 2; ++i)
        p.drawImage(QPoint(V(WuerfelImFeld[i].x), V(WuerfelImFeld[i].y)),
                    Wuerfel[static_cast<std::size_t>(std::clamp(inhalt.Augen[i], 0, 6))]);
}
