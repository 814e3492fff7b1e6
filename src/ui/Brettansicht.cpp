// The board view's surfaces and drawing operations.
#include "ui/Brettansicht.h"

#include "model/Spielstand.h"
#include "platform/Ansicht.h"
#include "shell/Geometrie.h"
#include "ui/Bilder.h"
#include "ui/Fuellen.h"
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
constexpr int RollPause = 40; // ms each
constexpr int Zeilenlaenge = 17;
constexpr int Schriftpixel = 12; // at scale 1.0; the areas' text lines are 15 to 20 pixels apart

QPoint Q(Punkt p) {
    return {p.x, p.y};
}
QPoint S(Punkt p) {
    return Q(Skaliert(p));
}

QImage AlsRgb32(const QImage& bild) {
    return bild.convertToFormat(QImage::Format_RGB32);
}

// The black lines around a spot, as pixels of the board surface.
QRect Umriss(const Rechteck& r) {
    return QRect(QPoint(Skaliert(r.Links), Skaliert(r.Oben)), QPoint(Skaliert(r.Rechts), Skaliert(r.Unten)));
}

// The layout's pictures in window coordinates.
QRect BrettRechteck() {
    return QRect(BrettUrsprung, BrettUrsprung, Skaliert(BrettGroesse), Skaliert(BrettGroesse));
}
QRect LegendeRechteck() {
    return QRect(S(LegendeLage), QSize(LegendeBreite, LegendeHoehe));
}
QRect WuerfelRechteck() {
    return QRect(S(WuerfelfeldLage), QSize(WuerfelfeldGroesse, WuerfelfeldGroesse));
}
} // namespace

QString Geldzeile(const QString& anfang, int32_t betrag) {
    return (anfang + QString::number(betrag))
        .left(Zeilenlaenge)
        .leftJustified(Zeilenlaenge, QLatin1Char(' '));
}

Brettansicht::Brettansicht() = default;
Brettansicht::~Brettansicht() = default;

QFont Brettansicht::Schrift() const {
    QFont f = QApplication::font();
    f.setPixelSize(Skaliert(Schriftpixel));
    return f;
}

void Brettansicht::Spaeter(const QRect& r) {
    if (SpaeterZeichnen) SpaeterZeichnen(r);
}

void Brettansicht::Sofort() {
    if (SofortZeichnen) SofortZeichnen();
}

void Brettansicht::Geaendert(const QRect& brett) {
    Offen += brett.translated(BrettUrsprung, BrettUrsprung);
}

QRegion Brettansicht::Veraendert() {
    QRegion r;
    std::swap(r, Offen);
    return r;
}

QRect Brettansicht::FigurFeld(QPoint ort) const {
    // The two corners the board view marks: the piece and one pixel beyond it.
    return QRect(ort + QPoint(BrettUrsprung, BrettUrsprung), QSize(FigurGroesse + 1, FigurGroesse + 1));
}

void Brettansicht::Zeichnen(QImage& ziel, QPoint ort, const QImage& bild) {
    if (bild.isNull()) return;
    QPainter maler(&ziel);
    maler.drawImage(ort, bild);
}

void Brettansicht::InhaltZuruecksetzen() {
    Zustand = Brettinhalt();
    for (int f = 1; f <= AnzahlFelder; ++f) {
        Zustand.Besitzer[static_cast<std::size_t>(f)] = Tuerkis;
        Zustand.Ausbau[static_cast<std::size_t>(f)] = Hellgrau;
    }
}

void Brettansicht::SpielfeldErzeugen(QSize bildschirm) {
    Schirm = bildschirm;
    Rueck = QImage();
    // Dice faces, loser and vacation pictures are drawn when first shown.
    for (QImage& w : Wuerfel) w = QImage();
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Spielerbild[p] = Bilder();
        Spielerbild[p].Figur = Bild(QStringLiteral("Figur%1").arg(p), QSize(FigurGroesse, FigurGroesse));
    }
    // The clean picture is only read; it may be the one kept from an earlier start.
    Sauber = AlsRgb32(Bild(Massstab > 1.0 ? QStringLiteral("Spielfeld2") : QStringLiteral("Spielfeld")));
    BrettFlaeche = Sauber.copy();
    WuerfelBild = AlsRgb32(Bild(QStringLiteral("Wuerfelfeld")));
    LegendeBild = AlsRgb32(Bild(QStringLiteral("Statusfeld")));
    UrlaubBild = QImage();
    InhaltZuruecksetzen();
    Fein.reset();
    Offen = QRegion(QRect(QPoint(0, 0), bildschirm));
    StartfigurenZeigen();
    NamenAnzeigen();
    AmZugAnzeigen();
    StatusAnzeigen();
}

void Brettansicht::SpielfeldFreigeben() {
    Rueck = BrettFlaeche = Sauber = WuerfelBild = LegendeBild = UrlaubBild = QImage();
    for (QImage& w : Wuerfel) w = QImage();
    for (Bilder& b : Spielerbild) b = Bilder();
    InhaltZuruecksetzen();
    Fein.reset();
    Offen = QRegion();
    Leuchtfeld = 0;
    Leuchtuhr.stop();
}

void Brettansicht::SpielfeldZusammensetzen() {
    if (!Erzeugt()) return;
    if (Rueck.isNull()) {
        Rueck = QImage(Schirm, QImage::Format_RGB32);
        Rueck.fill(Fenstergruen);
    }
    QPainter maler(&Rueck);
    maler.drawImage(BrettRechteck().topLeft(), BrettFlaeche);
    maler.drawImage(LegendeRechteck().topLeft(), LegendeBild);
    maler.drawImage(WuerfelRechteck().topLeft(), WuerfelBild);
}

const QImage& Brettansicht::Rueckpuffer() const {
    const_cast<Brettansicht*>(this)->SpielfeldZusammensetzen();
    return Rueck;
}

void Brettansicht::Malen(QPainter& maler, const QRegion& region, const Darstellung& d) {
    if (!Erzeugt()) return;
    if (!d.Eins()) {
        if (!Fein) Fein = std::make_unique<Schaubild>();
        Fein->Vorbereiten(d.Faktor());
    }
    // Everything in device pixels: each picture lands on whole pixels and is copied, never stretched.
    maler.save();
    const double dpr = d.Pixelverhaeltnis();
    maler.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    const QRegion geraet = Darstellung::GeraetVonClient(region, dpr);
    QRegion gruen = geraet;
    const auto ort = [&d](const QRect& seite) {
        return QPoint(d.GeraetX(seite.left()), d.GeraetY(seite.top()));
    };
    const QFont schrift = Schrift();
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
    const auto kopie = [&maler](const QImage& bild) {
        return [&maler, &bild](const QRect& r) { maler.drawImage(r.topLeft(), bild, r); };
    };
    if (d.Eins()) {
        teil(BrettRechteck(), BrettFlaeche.size(), kopie(BrettFlaeche));
        teil(LegendeRechteck(), LegendeBild.size(), kopie(LegendeBild));
        teil(WuerfelRechteck(), WuerfelBild.size(), kopie(WuerfelBild));
    } else {
        const Schaubild& f = *Fein;
        teil(BrettRechteck(), f.Brettgroesse(),
             [&](const QRect& r) { f.BrettMalen(maler, r, Zustand, schrift); });
        teil(LegendeRechteck(), f.Legende().size(), kopie(f.Legende()));
        teil(WuerfelRechteck(), f.Wuerfelgroesse(),
             [&](const QRect& r) { f.WuerfelMalen(maler, r, Zustand); });
    }
    for (const QRect& r : gruen) maler.fillRect(r, QColor(Fenstergruen));
    maler.restore();
    UeberlagerungZeichnen(maler, d);
}

void Brettansicht::UeberlagerungZeichnen(QPainter& maler, const Darstellung& d) const {
    if (!Erzeugt()) return;
    maler.save();
    // Layout pixels of the window onto device pixels, as Malen places the board.
    const double dpr = d.Pixelverhaeltnis();
    const double x0 = d.GeraetX(0), y0 = d.GeraetY(0);
    const double fx = (d.GeraetX(1000) - x0) / 1000.0, fy = (d.GeraetY(1000) - y0) / 1000.0;
    maler.setWorldTransform(QTransform(fx / dpr, 0, 0, fy / dpr, x0 / dpr, y0 / dpr));
    maler.translate(BrettRechteck().topLeft());
    UeberlagerungMalen(maler);
    maler.restore();
}

QImage Brettansicht::Anzeigebild() const {
    QImage bild = BrettFlaeche.copy();
    QPainter maler(&bild);
    AnzeigeKorrigieren(maler);
    return bild;
}

namespace {
// A player's area with its tab, in the board surface's pixels, and the width of the turn frame around it.
QRect Spielerbereich(int p) {
    const SpielerLage& l = SpielerbereichLage(p);
    return QRect(QPoint(Skaliert(l.Reiter.Links), Skaliert(l.Reiter.Oben)),
                 QPoint(Skaliert(l.Flaeche.Rechts), Skaliert(l.Flaeche.Unten)));
}
int Rahmenbreite() {
    return std::max(3, Skaliert(3));
}
} // namespace

QRect Brettansicht::Rahmenflaeche(int p) {
    const int rand = Rahmenbreite() + 2;
    return Spielerbereich(p).adjusted(-rand, -rand, rand + 1, rand + 1);
}

void Brettansicht::AnzeigeKorrigieren(QPainter& maler) const {
    maler.save();
    // The board shows a mark inverted; inverted once more it is the field as it is.
    maler.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (int f = 1; f <= AnzahlFelder; ++f) {
        if (!Spiel.Feld[f].Markiert) continue;
        const Rechteck r = MarkierungsRechteck(f);
        maler.fillRect(QRect(QPoint(r.Links, r.Oben), QPoint(r.Rechts, r.Unten)), Qt::white);
    }
    maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // At a game's end the turn mark stays with the eliminated seat: the window does not show it.
    const int p = Spiel.AmZug;
    if (p >= 1 && p <= AnzahlSpieler && (!Spiel.Spieler[p].SpieltMit || Spiel.Spieler[p].Verloren)) {
        const QFontMetrics m(Schrift());
        maler.fillRect(QRect(S(SpielerbereichLage(p).AmZug),
                             QSize(m.horizontalAdvance(QString(22, QLatin1Char(' '))), m.height())),
                       QColor::fromRgb(Tuerkis));
    }
    maler.restore();
}

void Brettansicht::UeberlagerungMalen(QPainter& maler) const {
    AnzeigeKorrigieren(maler);
    // A field lit up from the panel: over the board, and gone with the light, so that it marks nothing.
    if (Leuchtfeld != 0 && Leuchtschritte % 2 == 0) {
        const QRect r = Feldflaeche(Leuchtfeld).translated(-BrettUrsprung, -BrettUrsprung);
        maler.save();
        maler.fillRect(r, QColor(255, 200, 0, 110));
        maler.setPen(QPen(QColor(255, 140, 0), 3));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(r.adjusted(1, 1, -2, -2));
        maler.restore();
    }
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setPen(Qt::NoPen);
    // A mark: a light tint over the field and a thick band around its edge, outside it, in a colour that no
    // player, owner or level has, so that the pieces and the owner's colour stay what they are.
    for (int f = 1; f <= AnzahlFelder; ++f) {
        if (!Spiel.Feld[f].Markiert) continue;
        const Rechteck r = MarkierungsRechteck(f);
        const QRectF feld(QPointF(r.Links, r.Oben), QPointF(r.Rechts + 1, r.Unten + 1));
        QColor hauch = QColor::fromRgb(Markierungsfarbe);
        hauch.setAlpha(48);
        maler.fillRect(feld, hauch);
        QPainterPath band;
        band.addRect(feld.adjusted(-3, -3, 3, 3));
        band.addRect(feld);
        maler.setBrush(QColor::fromRgb(Markierungsfarbe));
        maler.drawPath(band);
    }
    const int p = Spiel.AmZug;
    if (p >= 1 && p <= AnzahlSpieler && Spiel.Spieler[p].SpieltMit && !Spiel.Spieler[p].Verloren) {
        // The active player's area, tab included, framed just outside in the player's colour.
        const QRect bereich = Spielerbereich(p);
        const int rand = Rahmenbreite();
        QPainterPath rahmen;
        rahmen.addRect(QRectF(bereich.adjusted(-rand - 1, -rand - 1, rand + 2, rand + 2)));
        rahmen.addRect(QRectF(bereich.adjusted(-1, -1, 2, 2)));
        maler.setBrush(QColor::fromRgb(Besitzerfarbe(p)));
        maler.drawPath(rahmen);
    }
    maler.restore();
}

const QImage& Brettansicht::Wuerfelbild(int augen) {
    QImage& w = Wuerfel[static_cast<std::size_t>(augen)];
    if (w.isNull()) w = Bild(QStringLiteral("Wuerfel%1").arg(augen), QSize(WuerfelAnzeige, WuerfelAnzeige));
    return w;
}

const QImage& Brettansicht::Verliererbild(int p) {
    QImage& v = Spielerbild[p].Verlierer;
    if (v.isNull())
        v = Bild(QStringLiteral("Verlierer%1").arg(p), QSize(Skaliert(BildBreite), Skaliert(BildHoehe)));
    return v;
}

const QImage& Brettansicht::Urlaubsbild() {
    if (UrlaubBild.isNull())
        UrlaubBild = Bild(QStringLiteral("Urlaub"), QSize(Skaliert(BildBreite), Skaliert(BildHoehe)));
    return UrlaubBild;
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

void Brettansicht::FeldAufleuchten(int f) {
    constexpr int Blinken = 3;
    constexpr int Takt = 220; // ms for each half of a blink
    if (Leuchtfeld != 0) Spaeter(Feldflaeche(Leuchtfeld));
    Leuchtfeld = f >= 1 && f <= AnzahlFelder ? f : 0;
    if (Leuchtfeld == 0) {
        Leuchtuhr.stop();
        return;
    }
    Leuchtschritte = 2 * Blinken;
    if (!Leuchtuhr.isActive()) {
        Leuchtuhr.disconnect();
        QObject::connect(&Leuchtuhr, &QTimer::timeout, [this] {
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

void Brettansicht::Bereitstellen(int p, QPoint ort) {
    Spielerbild[p].Unterlage = BrettFlaeche.copy(QRect(ort, QSize(FigurGroesse, FigurGroesse)));
    Zeichnen(BrettFlaeche, ort, Spielerbild[p].Figur);
    Zustand.Figur[p] = ort;
    Geaendert(QRect(ort, QSize(FigurGroesse, FigurGroesse)));
}

void Brettansicht::FigurVersetzen(int p, int von, int nach) {
    if (!Erzeugt()) return;
    const QPoint a = von == 0 ? Q(Startplatz(p)) : Q(FigurPlatz(p, von));
    const QPoint b = Q(FigurPlatz(p, nach));
    Zeichnen(BrettFlaeche, a, Spielerbild[p].Unterlage);
    Zustand.Figur[p].reset();
    Geaendert(QRect(a, QSize(FigurGroesse, FigurGroesse)));
    Spaeter(FigurFeld(a));
    Bereitstellen(p, b);
    Spaeter(FigurFeld(b));
}

void Brettansicht::StartfigurenZeigen() {
    if (!Erzeugt()) return;
    for (int p = 1; p <= AnzahlSpieler; ++p)
        if (Spiel.Spieler[p].Position == 0) Bereitstellen(p, Q(Startplatz(p)));
}

void Brettansicht::MarkierungZeichnen(int f) {
    if (!Erzeugt()) return;
    if (LageVon(f).HatMarkierung) {
        const Rechteck r = MarkierungsRechteck(f);
        for (int y = std::max(0, r.Oben); y <= std::min(r.Unten, BrettFlaeche.height() - 1); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(BrettFlaeche.scanLine(y));
            for (int x = std::max(0, r.Links); x <= std::min(r.Rechts, BrettFlaeche.width() - 1); ++x)
                zeile[x] ^= 0x00ffffffu;
        }
        bool& markiert = Zustand.Markiert[static_cast<std::size_t>(f)];
        markiert = !markiert;
        // With the band that the window draws around a mark.
        Geaendert(QRect(QPoint(r.Links, r.Oben), QPoint(r.Rechts, r.Unten)).adjusted(-4, -4, 4, 4));
    }
    Spaeter();
}

void Brettansicht::BesitzerAnzeigen(int f, bool loeschen) {
    // The spots beside the action fields are never filled.
    if (!Erzeugt() || !IstGeschaeft(f)) return;
    const int b = Spiel.Feld[f].Besitzer;
    const QRgb farbe = loeschen || b == 0 ? Tuerkis : Besitzerfarbe(b);
    Fuellen(BrettFlaeche, Q(BesitzerPunkt(f)), farbe);
    Zustand.Besitzer[static_cast<std::size_t>(f)] = farbe;
    Geaendert(Umriss(BesitzerFleck(f)));
    Sofort();
}

void Brettansicht::AusbauAnzeigen(int k, int f) {
    if (!Erzeugt() || !IstGeschaeft(f)) return;
    const QRgb farbe = Stufenfarbe(std::clamp(k, 0, AnzahlStufen));
    Fuellen(BrettFlaeche, Q(AusbauPunkt(f)), farbe);
    Zustand.Ausbau[static_cast<std::size_t>(f)] = farbe;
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
    const auto alt = std::find_if(texte.begin(), texte.end(), [ort](const auto& t) { return t.Ort == ort; });
    QRect flaeche = zelle;
    if (alt != texte.end()) {
        flaeche = alt->Flaeche.united(zelle);
        texte.erase(alt);
    }
    texte.push_back({ort, text, hintergrund, flaeche});
    Geaendert(flaeche);
    QPainter maler(&BrettFlaeche);
    maler.fillRect(flaeche, QColor::fromRgb(hintergrund));
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(grundlinie, text);
}

void Brettansicht::StatusAnzeigen() {
    if (!Erzeugt()) return;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = Spiel.Spieler[p];
        const SpielerLage& l = SpielerbereichLage(p);
        if (s.SpieltMit && !s.ImUrlaub) {
            TextSchreiben(S(l.Taler), Geldzeile(QStringLiteral("Taler: "), s.Taler), Hellgrau);
            TextSchreiben(S(l.Limit), Geldzeile(QStringLiteral("Limit: "), s.Limit), Hellgrau);
        } else if (!s.Verloren && !s.ImUrlaub) {
            TextSchreiben(S(l.SpieltNichtMit), QStringLiteral("spielt nicht mit"), Hellgrau);
        }
    }
    Sofort();
}

void Brettansicht::NamenAnzeigen() {
    if (!Erzeugt()) return;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = Spiel.Spieler[p];
        if (s.Verloren) continue;
        const SpielerLage& l = SpielerbereichLage(p);
        TextSchreiben(S(l.Name), Spiel.Spielername[p], Hellgrau);
        if (s.Automatisch) TextSchreiben(S(l.Rechner), QStringLiteral("(Rechner)"), Hellgrau);
    }
}

void Brettansicht::AmZugAnzeigen() {
    if (!Erzeugt()) return;
    for (int p = 1; p <= AnzahlSpieler; ++p)
        TextSchreiben(S(SpielerbereichLage(p).AmZug),
                      p == Spiel.AmZug ? QStringLiteral("An der Reihe") : QString(22, QLatin1Char(' ')),
                      Tuerkis);
    // The window frames the area of the seat due: the frame leaves one area and comes to another.
    for (int p = 1; p <= AnzahlSpieler; ++p) Geaendert(Rahmenflaeche(p));
    Spaeter();
}

void Brettansicht::WuerfelZeigen(int a, int b) {
    if (!Erzeugt()) return;
    if (a != 0 && b != 0 && WuerfelRollen && WuerfelRollen()) Rollen();
    WuerfelAugen(a, b);
}

void Brettansicht::Rollen() {
    // Rolling dice are moving like a piece: meanwhile the menu grays and a close request is ignored.
    struct Unterwegs {
        bool Vorher = Ansicht().FigurUnterwegs;
        Unterwegs() { Ansicht().FigurUnterwegs = true; }
        ~Unterwegs() { Ansicht().FigurUnterwegs = Vorher; }
        Unterwegs(const Unterwegs&) = delete;
        Unterwegs& operator=(const Unterwegs&) = delete;
    } unterwegs;
    int a = 0, b = 0;
    for (int i = 0; i < RollBilder; ++i) {
        // A tumbling die never shows the same face twice in a row.
        int x = a, y = b;
        while (x == a) x = QRandomGenerator::global()->bounded(1, 7);
        while (y == b) y = QRandomGenerator::global()->bounded(1, 7);
        a = x;
        b = y;
        WuerfelAugen(a, b);
        WartenImEreignisloop(RollPause);
        if (ProgrammEndet()) return;
    }
}

void Brettansicht::WuerfelAugen(int a, int b) {
    a = std::clamp(a, 0, 6);
    b = std::clamp(b, 0, 6);
    Zeichnen(WuerfelBild, Q(WuerfelImFeld[0]), Wuerfelbild(a));
    Zeichnen(WuerfelBild, Q(WuerfelImFeld[1]), Wuerfelbild(b));
    Zustand.Augen = {a, b};
    const QRect flaeche(S(WuerfelNeuzeichnenLage), QSize(WuerfelNeuzeichnenBreite, WuerfelNeuzeichnenHoehe));
    Offen += flaeche;
    Spaeter(flaeche);
}

void Brettansicht::UrlaubsbildZeigen(int p) {
    if (!Erzeugt()) return;
    const QRect bereich(S(SpielerbereichLage(p).Bildplatz),
                        QSize(Skaliert(SicherungBreite), Skaliert(SicherungHoehe)));
    Spielerbild[p].Bereich = BrettFlaeche.copy(bereich);
    Zeichnen(BrettFlaeche, bereich.topLeft(), Urlaubsbild());
    Zustand.Urlaub[p] = true;
    Geaendert(bereich);
    Spaeter();
}

void Brettansicht::UrlaubsbildEntfernen(int p) {
    if (!Erzeugt()) return;
    const QPoint ort = S(SpielerbereichLage(p).Bildplatz);
    Zeichnen(BrettFlaeche, ort, Spielerbild[p].Bereich);
    Zustand.Urlaub[p] = false;
    Geaendert(QRect(ort, QSize(Skaliert(SicherungBreite), Skaliert(SicherungHoehe))));
    Spaeter();
}

void Brettansicht::VerliererZeigen(int p) {
    if (!Erzeugt()) return;
    const int f = Spiel.Spieler[p].Position;
    const QPoint platz = f == 0 ? Q(Startplatz(p)) : Q(FigurPlatz(p, f));
    Zeichnen(BrettFlaeche, platz, Spielerbild[p].Unterlage);
    Zustand.Figur[p].reset();
    Geaendert(QRect(platz, QSize(FigurGroesse, FigurGroesse)));
    const QPoint ort = S(SpielerbereichLage(p).Bildplatz);
    Zeichnen(BrettFlaeche, ort, Verliererbild(p));
    Zustand.Verlierer[p] = true;
    Geaendert(QRect(ort, Verliererbild(p).size()));
    Geaendert(Rahmenflaeche(p));
    Spaeter();
}

void Brettansicht::SpielfeldNeuZeichnen() {
    if (!Erzeugt()) return;
    BrettFlaeche = Sauber.copy();
    const std::array<int, 2> augen = Zustand.Augen;
    InhaltZuruecksetzen();
    Zustand.Augen = augen;
    Geaendert(QRect(QPoint(0, 0), BrettFlaeche.size()));
    Spaeter();
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = Spiel.Spieler[p];
        if (s.Position != 0) {
            const QPoint ort = Q(FigurPlatz(p, s.Position));
            Spielerbild[p].Unterlage = BrettFlaeche.copy(QRect(ort, QSize(FigurGroesse, FigurGroesse)));
            if (!s.Verloren) {
                Zeichnen(BrettFlaeche, ort, Spielerbild[p].Figur);
                Zustand.Figur[p] = ort;
            }
        } else if (s.Verloren) {
            Zeichnen(BrettFlaeche, S(SpielerbereichLage(p).Bildplatz), Verliererbild(p));
            Zustand.Verlierer[p] = true;
        } else {
            Bereitstellen(p, Q(Startplatz(p)));
        }
    }
    NamenAnzeigen();
    StatusAnzeigen();
    AmZugAnzeigen();
}
