// The board view's pictures at the screen's pixel size, painted from what the board shows.
#include "ui/Schaubild.h"

#include "model/Spielstand.h"
#include "shell/Geometrie.h"
#include "ui/Bilder.h"
#include "ui/Brettansicht.h"
#include "ui/Darstellung.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Upper limit on the boards kept in Bretter, one for each scale key.
constexpr std::size_t GemerkteBretter = 3;

QPoint AlsQPoint(Punkt p) {
    return {p.x, p.y};
}
} // namespace

int Schaubild::Geraetelaenge(double v) const {
    return AufPixel(v, Pixelfaktor);
}

QRect Schaubild::Geraet(const QRect& brett) const {
    return AufPixel(brett, Pixelfaktor);
}

// Sets the factor that Geraetelaenge and Geraet convert with and renders the pictures to match, so
// it has to run before anything is painted. A call with an unchanged factor returns at once.
void Schaubild::Vorbereiten(double k) {
    if (k == Pixelfaktor) return;
    Pixelfaktor = k;
    const double m = Massstab * k;
    // The key is the scale in thousandths, so 1.25 gives 1250. Scales that round to the same
    // thousandth share one board, and no floating-point value has to match exactly.
    const long schluessel = std::lround(m * 1000);
    auto it = Bretter.find(schluessel);
    if (it == Bretter.end()) {
        // Room is made before the insertion, so the cache never exceeds its limit. The entry
        // dropped is the first in container order, not the one unused longest.
        if (Bretter.size() >= GemerkteBretter) Bretter.erase(Bretter.begin());
        it = Bretter.emplace(schluessel, Brettbild(m).convertToFormat(QImage::Format_RGB32)).first;
    }
    Sauber = it->second;
    LegendeBild = Bild(QStringLiteral("Statusfeld"), k).convertToFormat(QImage::Format_RGB32);
    WuerfelGrund = Bild(QStringLiteral("Wuerfelfeld"), k).convertToFormat(QImage::Format_RGB32);
    const int figur = Geraetelaenge(FigurGroesse);
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Figur[p] = Bild(QStringLiteral("Figur%1").arg(p), QSize(figur, figur));
        // The loser, dice and holiday pictures are only emptied here. Their users render anew on
        // finding a null image, so a picture left standing would keep the old size.
        Verlierer[p] = QImage();
    }
    for (QImage& w : Wuerfel) w = QImage();
    UrlaubBild = QImage();
}

// Renders a face on first request and keeps it until Vorbereiten empties it. The clamp keeps the
// index within 0 to 6.
const QImage& Schaubild::Wuerfelbild(int augen) const {
    augen = std::clamp(augen, 0, 6);
    QImage& w = Wuerfel[static_cast<std::size_t>(augen)];
    if (w.isNull())
        w = Bild(QStringLiteral("Wuerfel%1").arg(augen),
                 QSize(Geraetelaenge(WuerfelAnzeige), Geraetelaenge(WuerfelAnzeige)));
    return w;
}

QSize Schaubild::Bildgroesse() const {
    return QSize(Geraetelaenge(Skaliert(BildBreite)), Geraetelaenge(Skaliert(BildHoehe)));
}

// Tints each marked field and frames it with an opaque band that lies wholly outside the tint.
void Schaubild::MarkenHervorheben(QPainter& p, const QRect& clip, const Brettinhalt& inhalt) const {
    constexpr int Band = 3;     // layout pixels round the mark's rectangle
    constexpr int Deckung = 72; // of the tint over the field
    QColor hauch = QColor::fromRgb(Markierungsfarbe);
    hauch.setAlpha(Deckung);
    for (int f = 1; f <= AnzahlFelder; ++f) {
        if (!inhalt.Markiert[static_cast<std::size_t>(f)]) continue;
        const Rechteck r = MarkierungsRechteck(f);
        // The two-corner QRect includes its right and bottom edges: 10 to 19 is ten pixels wide.
        const QRect feld(QPoint(r.Links, r.Oben), QPoint(r.Rechts, r.Unten));
        const QRect aussen = Geraet(feld.adjusted(-Band, -Band, Band, Band));
        if (!aussen.intersects(clip)) continue;
        const QRect innen = Geraet(feld);
        p.fillRect(innen, hauch);
        const QColor farbe = QColor::fromRgb(Markierungsfarbe);
        // The strips are cut from the already rounded edges, so they leave no gap and never
        // overlap. With outer columns and rows 0 to 25 and inner 3 to 22, the top strip takes rows
        // 0 to 2 at full width, while the side strips cover only rows 3 to 22.
        p.fillRect(QRect(aussen.topLeft(), QPoint(aussen.right(), innen.top() - 1)), farbe);
        p.fillRect(QRect(QPoint(aussen.left(), innen.bottom() + 1), aussen.bottomRight()), farbe);
        p.fillRect(QRect(QPoint(aussen.left(), innen.top()), QPoint(innen.left() - 1, innen.bottom())),
                   farbe);
        p.fillRect(QRect(QPoint(innen.right() + 1, innen.top()), QPoint(aussen.right(), innen.bottom())),
                   farbe);
    }
}

// Paints everything except the pieces and the inversion, from the bottom layer up. BrettMalen also
// runs it into a separate image, so it must depend only on its arguments and the prepared
// pictures.
void Schaubild::Schichten(QPainter& p, const QRect& clip, const Brettinhalt& inhalt, const QFont& schrift,
                          Marken marken) const {
    p.save();
    p.setClipRect(clip);
    p.drawImage(clip.topLeft(), Sauber, clip);
    if (marken == Marken::Hervorgehoben) MarkenHervorheben(p, clip, inhalt);
    const double m = Massstab * Pixelfaktor;
    for (int f = 1; f <= AnzahlFelder; ++f) {
        if (!IstGeschaeft(f)) continue;
        const auto i = static_cast<std::size_t>(f);
        if (const int sitz = inhalt.Besitzer[i]; sitz != 0) {
            const QRect r = Fleckgebiet(BesitzerFleck(f), m);
            if (r.intersects(clip)) {
                p.fillRect(r, QColor(Besitzerfarbe(sitz)));
                SitzmarkeMalen(p, Besitzermarkenplatz(f, m), sitz);
            }
        }
        // Light grey means there is nothing to paint, and the clean board shows through.
        if (inhalt.Ausbau[i] != Hellgrau) {
            const QRect r = Fleckgebiet(AusbauFleck(f), m);
            if (r.intersects(clip)) p.fillRect(r, QColor(inhalt.Ausbau[i]));
        }
    }
    // The texts in the layout's coordinates and font, which the transform renders at the device's size.
    bool skaliert = false;
    int oben = 0;
    // The clip in the layout's pixels with room to spare: a text outside it is skipped without rounding
    // its place to the device, which a piece step would do for every text of the board.
    const auto davor = [this](int geraet) {
        // With a factor of 1.5, a clip edge at 100 becomes floor(98 / 1.5) - 2 = 63. Rounding
        // outwards matters, since a text wrongly skipped here never reaches the exact test.
        return static_cast<int>(std::floor((geraet - 2) / Pixelfaktor)) - 2;
    };
    const auto dahinter = [this](int geraet) {
        return static_cast<int>(std::ceil((geraet + 2) / Pixelfaktor)) + 2;
    };
    const QRect grob(QPoint(davor(clip.left()), davor(clip.top())),
                     QPoint(dahinter(clip.right()), dahinter(clip.bottom())));
    for (const Brettinhalt::Text& t : inhalt.Texte) {
        // An empty area bypasses this rough test and is decided by the exact one, which widens it
        // by a pixel on each side.
        if (!t.Flaeche.isEmpty() && !t.Flaeche.intersects(grob)) continue;
        if (!Geraet(t.Flaeche).adjusted(-1, -1, 1, 1).intersects(clip)) continue;
        // The transform and font are set once, at the first text that needs painting. The flag
        // also pairs this save with the restore after the loop.
        if (!skaliert) {
            p.save();
            p.scale(Pixelfaktor, Pixelfaktor);
            p.setFont(schrift);
            p.setPen(Qt::black);
            oben = QFontMetrics(schrift).ascent();
            skaliert = true;
        }
        p.fillRect(t.Flaeche, QColor::fromRgb(t.Hintergrund));
        // drawText expects the baseline while Ort is the top of the text, hence the added ascent:
        // a top at 40 with an ascent of 12 draws at 52.
        p.drawText(t.Ort + QPoint(0, oben), t.Inhalt);
    }
    if (skaliert) p.restore();
    // Over the tab's texts, so that the seat reads without its colour as on the owner strips.
    for (int s = 1; s <= AnzahlSpieler; ++s)
        if (const QRect r = Spielermarkenplatz(s, m); r.intersects(clip)) SitzmarkeMalen(p, r, s);
    for (int s = 1; s <= AnzahlSpieler; ++s) {
        const QPoint platz = AlsQPoint(Skaliert(SpielerbereichLage(s).Bildplatz));
        const QPoint ort(Geraetelaenge(platz.x()), Geraetelaenge(platz.y()));
        if (inhalt.Urlaub[s]) {
            if (UrlaubBild.isNull()) UrlaubBild = Bild(QStringLiteral("Urlaub"), Bildgroesse());
            p.drawImage(ort, UrlaubBild);
        }
        // Shares place and size with the holiday picture, so it lies on top if both are set.
        if (inhalt.Verlierer[s]) {
            if (Verlierer[s].isNull())
                Verlierer[s] = Bild(QStringLiteral("Verlierer%1").arg(s), Bildgroesse());
            p.drawImage(ort, Verlierer[s]);
        }
    }
    p.restore();
}

// The pieces come last, so a mark neither covers nor inverts them.
void Schaubild::BrettMalen(QPainter& p, const QRect& clip, const Brettinhalt& inhalt, const QFont& schrift,
                           Marken marken) const {
    Schichten(p, clip, inhalt, schrift, marken);
    // A mark inverts what lies under it on the layout's rectangle; drawn apart, so that any paint device
    // will do.
    for (int f = 1; f <= AnzahlFelder && marken == Marken::Umgekehrt; ++f) {
        if (!inhalt.Markiert[static_cast<std::size_t>(f)]) continue;
        const Rechteck r = MarkierungsRechteck(f);
        const QRect g = Geraet(QRect(QPoint(r.Links, r.Oben), QPoint(r.Rechts, r.Unten))).intersected(clip);
        if (g.isEmpty()) continue;
        QImage umgekehrt(g.size(), QImage::Format_RGB32);
        {
            // The inner block ends this painter before the pixels are inverted.
            QPainter q(&umgekehrt);
            // Shifts the board's coordinates so that the corner of g falls on the image's origin;
            // Schichten can then paint with g as its clip, unchanged.
            q.translate(-g.topLeft());
            Schichten(q, g, inhalt, schrift, marken);
        }
        umgekehrt.invertPixels();
        p.drawImage(g.topLeft(), umgekehrt);
    }
    p.save();
    p.setClipRect(clip);
    for (int s = 1; s <= AnzahlSpieler; ++s)
        if (const auto& ort = inhalt.Figur[s]) {
            const QPoint d(Geraetelaenge(ort->x()), Geraetelaenge(ort->y()));
            if (QRect(d, Figur[s].size()).intersects(clip)) p.drawImage(d, Figur[s]);
        }
    p.restore();
}

// Works in the dice panel's own coordinates, not the board's. A negative first value leaves the
// panel bare, whatever the second holds. With 0 and 4, the first die is drawn blank once, and the
// second gets the blank and then its face.
void Schaubild::WuerfelMalen(QPainter& p, const QRect& clip, const Brettinhalt& inhalt) const {
    p.save();
    p.setClipRect(clip);
    p.drawImage(clip.topLeft(), WuerfelGrund, clip);
    // A face lies on the blank die, as the dice panel first shows them.
    if (inhalt.Augen[0] >= 0)
        for (std::size_t i = 0; i < 2; ++i) {
            const QPoint ort(Geraetelaenge(WuerfelImFeld[i].x), Geraetelaenge(WuerfelImFeld[i].y));
            if (inhalt.Augen[i] > 0) p.drawImage(ort, Wuerfelbild(0));
            p.drawImage(ort, Wuerfelbild(inhalt.Augen[i]));
        }
    p.restore();
}
