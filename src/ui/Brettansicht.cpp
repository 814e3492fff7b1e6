// The board view's surfaces and drawing operations.
#include "ui/Brettansicht.h"

#include "model/Spielstand.h"
#include "shell/Geometrie.h"
#include "ui/Bilder.h"
#include "ui/Fuellen.h"
#include "ui/Pause.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <algorithm>

namespace {
constexpr int Zeilenlaenge = 17;
// About a third of a second of tumbling dice.
constexpr int RollBilder = 8;
constexpr int RollPause = 40;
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
} // namespace

QString Geldzeile(const QString& anfang, int32_t betrag) {
    return (anfang + QString::number(betrag))
        .left(Zeilenlaenge)
        .leftJustified(Zeilenlaenge, QLatin1Char(' '));
}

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

QRect Brettansicht::FigurFeld(QPoint ort) const {
    // The two corners the board view marks: the piece and one pixel beyond it.
    return QRect(ort + QPoint(BrettUrsprung, BrettUrsprung), QSize(FigurGroesse + 1, FigurGroesse + 1));
}

void Brettansicht::Zeichnen(QImage& ziel, QPoint ort, const QImage& bild) {
    if (bild.isNull()) return;
    QPainter maler(&ziel);
    maler.drawImage(ort, bild);
}

void Brettansicht::SpielfeldErzeugen(QSize bildschirm) {
    Schau.reset();
    Marken = {};
    Rueck = QImage(bildschirm, QImage::Format_RGB32);
    Rueck.fill(Fenstergruen);
    for (int i = 0; i <= 6; ++i)
        Wuerfel[static_cast<std::size_t>(i)] =
            Bild(QStringLiteral("Wuerfel%1").arg(i), QSize(WuerfelAnzeige, WuerfelAnzeige));
    const QSize bildgroesse(Skaliert(BildBreite), Skaliert(BildHoehe));
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Spielerbild[p].Figur = Bild(QStringLiteral("Figur%1").arg(p), QSize(FigurGroesse, FigurGroesse));
        Spielerbild[p].Verlierer = Bild(QStringLiteral("Verlierer%1").arg(p), bildgroesse);
        Spielerbild[p].Unterlage = QImage();
        Spielerbild[p].Bereich = QImage();
    }
    BrettFlaeche =
        AlsRgb32(Bild(Massstab > 1.0 ? QStringLiteral("Spielfeld2") : QStringLiteral("Spielfeld")));
    Sauber = BrettFlaeche.copy();
    WuerfelBild = AlsRgb32(Bild(QStringLiteral("Wuerfelfeld")));
    LegendeBild = AlsRgb32(Bild(QStringLiteral("Statusfeld")));
    UrlaubBild = Bild(QStringLiteral("Urlaub"), bildgroesse);
    Textflaechen.clear();
    StartfigurenZeigen();
    NamenAnzeigen();
    AmZugAnzeigen();
    StatusAnzeigen();
    SchauAnlegen();
}

void Brettansicht::SchauAnlegen() {
    // Until the first mark both show the same board; pictures are shared until one of them draws.
    Schau = std::make_unique<Brettansicht>();
    Schau->IstSchau = true;
    Schau->Rueck = QImage(1, 1, QImage::Format_RGB32);
    Schau->BrettFlaeche = BrettFlaeche;
    Schau->Sauber = Sauber;
    Schau->WuerfelBild = WuerfelBild;
    Schau->LegendeBild = LegendeBild;
    Schau->UrlaubBild = UrlaubBild;
    Schau->Wuerfel = Wuerfel;
    Schau->Spielerbild = Spielerbild;
    Schau->Textflaechen = Textflaechen;
}

void Brettansicht::SpielfeldFreigeben() {
    Schau.reset();
    Marken = {};
    Rueck = BrettFlaeche = Sauber = WuerfelBild = LegendeBild = UrlaubBild = QImage();
    for (QImage& w : Wuerfel) w = QImage();
    for (Bilder& b : Spielerbild) b = Bilder();
    Textflaechen.clear();
}

void Brettansicht::SpielfeldZusammensetzen() {
    if (!Erzeugt()) return;
    QPainter maler(&Rueck);
    maler.drawImage(QPoint(BrettUrsprung, BrettUrsprung), Anzeigebild());
    maler.drawImage(S(LegendeLage), LegendeBild);
    maler.drawImage(S(WuerfelfeldLage), WuerfelBild);
}

void Brettansicht::Bereitstellen(int p, QPoint ort) {
    Spielerbild[p].Unterlage = BrettFlaeche.copy(QRect(ort, QSize(FigurGroesse, FigurGroesse)));
    Zeichnen(BrettFlaeche, ort, Spielerbild[p].Figur);
}

void Brettansicht::FigurVersetzen(int p, int von, int nach) {
    if (!Erzeugt()) return;
    Weiter([&](Brettansicht& b) { b.FigurVersetzen(p, von, nach); });
    const QPoint a = von == 0 ? Q(Spiel.Startplatz[p]) : Q(FigurPlatz(p, von));
    const QPoint b = Q(FigurPlatz(p, nach));
    Zeichnen(BrettFlaeche, a, Spielerbild[p].Unterlage);
    Spaeter(FigurFeld(a));
    Bereitstellen(p, b);
    Spaeter(FigurFeld(b));
}

void Brettansicht::StartfigurenZeigen() {
    if (!Erzeugt()) return;
    Weiter([](Brettansicht& b) { b.StartfigurenZeigen(); });
    for (int p = 1; p <= AnzahlSpieler; ++p)
        if (Spiel.Spieler[p].Position == 0) Bereitstellen(p, Q(Spiel.Startplatz[p]));
}

void Brettansicht::MarkierungZeichnen(int f) {
    if (!Erzeugt()) return;
    Weiter([f](Brettansicht& b) { b.MarkierungZeichnen(f); });
    if (IstSchau) {
        // The display keeps its pixels and shows the mark as a highlight over them.
        if (LageVon(f).HatMarkierung)
            Marken[static_cast<std::size_t>(f)] = !Marken[static_cast<std::size_t>(f)];
        return;
    }
    if (LageVon(f).HatMarkierung) {
        const Rechteck r = MarkierungsRechteck(f);
        for (int y = std::max(0, r.Oben); y <= std::min(r.Unten, BrettFlaeche.height() - 1); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(BrettFlaeche.scanLine(y));
            for (int x = std::max(0, r.Links); x <= std::min(r.Rechts, BrettFlaeche.width() - 1); ++x)
                zeile[x] ^= 0x00ffffffu;
        }
    }
    Spaeter();
}

void Brettansicht::BesitzerAnzeigen(int f, bool loeschen) {
    // The spots beside the action fields are never filled.
    if (!Erzeugt() || !IstGeschaeft(f)) return;
    Weiter([&](Brettansicht& a) { a.BesitzerAnzeigen(f, loeschen); });
    const int b = Spiel.Feld[f].Besitzer;
    Fuellen(BrettFlaeche, Q(BesitzerPunkt(f)), loeschen || b == 0 ? Tuerkis : Besitzerfarbe(b));
    Sofort();
}

void Brettansicht::AusbauAnzeigen(int k, int f) {
    if (!Erzeugt() || !IstGeschaeft(f)) return;
    Weiter([&](Brettansicht& a) { a.AusbauAnzeigen(k, f); });
    Fuellen(BrettFlaeche, Q(AusbauPunkt(f)), Stufenfarbe(std::clamp(k, 0, AnzahlStufen)));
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
    QRect& flaeche = Textflaechen[{ort.x(), ort.y()}];
    flaeche = flaeche.isNull() ? zelle : flaeche.united(zelle);
    QPainter maler(&BrettFlaeche);
    maler.fillRect(flaeche, QColor::fromRgb(hintergrund));
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(grundlinie, text);
}

void Brettansicht::StatusAnzeigen() {
    if (!Erzeugt()) return;
    Weiter([](Brettansicht& b) { b.StatusAnzeigen(); });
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
    Weiter([](Brettansicht& b) { b.NamenAnzeigen(); });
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
    Weiter([](Brettansicht& b) { b.AmZugAnzeigen(); });
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        // The display names no eliminated seat as due, as at the end of a game.
        const bool amZug = p == Spiel.AmZug && !(IstSchau && Spiel.Spieler[p].Verloren);
        TextSchreiben(S(SpielerbereichLage(p).AmZug),
                      amZug ? QStringLiteral("An der Reihe") : QString(22, QLatin1Char(' ')), Tuerkis);
    }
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
        bool Vorher = Spiel.FigurUnterwegs;
        Unterwegs() { Spiel.FigurUnterwegs = true; }
        ~Unterwegs() { Spiel.FigurUnterwegs = Vorher; }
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
    Zeichnen(WuerfelBild, Q(WuerfelImFeld[0]), Wuerfel[static_cast<std::size_t>(std::clamp(a, 0, 6))]);
    Zeichnen(WuerfelBild, Q(WuerfelImFeld[1]), Wuerfel[static_cast<std::size_t>(std::clamp(b, 0, 6))]);
    Spaeter(QRect(S(WuerfelNeuzeichnenLage), QSize(WuerfelNeuzeichnenBreite, WuerfelNeuzeichnenHoehe)));
}

void Brettansicht::UrlaubsbildZeigen(int p) {
    if (!Erzeugt()) return;
    Weiter([p](Brettansicht& b) { b.UrlaubsbildZeigen(p); });
    const QPoint ort = S(SpielerbereichLage(p).Bildplatz);
    Spielerbild[p].Bereich =
        BrettFlaeche.copy(QRect(ort, QSize(Skaliert(SicherungBreite), Skaliert(SicherungHoehe))));
    Zeichnen(BrettFlaeche, ort, UrlaubBild);
    Spaeter();
}

void Brettansicht::UrlaubsbildEntfernen(int p) {
    if (!Erzeugt()) return;
    Weiter([p](Brettansicht& b) { b.UrlaubsbildEntfernen(p); });
    Zeichnen(BrettFlaeche, S(SpielerbereichLage(p).Bildplatz), Spielerbild[p].Bereich);
    Spaeter();
}

void Brettansicht::VerliererZeigen(int p) {
    if (!Erzeugt()) return;
    Weiter([p](Brettansicht& b) { b.VerliererZeigen(p); });
    const int f = Spiel.Spieler[p].Position;
    Zeichnen(BrettFlaeche, f == 0 ? Q(Spiel.Startplatz[p]) : Q(FigurPlatz(p, f)), Spielerbild[p].Unterlage);
    Zeichnen(BrettFlaeche, S(SpielerbereichLage(p).Bildplatz), Spielerbild[p].Verlierer);
    if (IstSchau) TextSchreiben(S(SpielerbereichLage(p).AmZug), QString(22, QLatin1Char(' ')), Tuerkis);
    Spaeter();
}

void Brettansicht::SpielfeldNeuZeichnen() {
    if (!Erzeugt()) return;
    Weiter([](Brettansicht& b) { b.SpielfeldNeuZeichnen(); });
    Marken = {};
    BrettFlaeche = Sauber.copy();
    Textflaechen.clear();
    Spaeter();
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = Spiel.Spieler[p];
        if (s.Position != 0) {
            const QPoint ort = Q(FigurPlatz(p, s.Position));
            Spielerbild[p].Unterlage = BrettFlaeche.copy(QRect(ort, QSize(FigurGroesse, FigurGroesse)));
            if (!s.Verloren) Zeichnen(BrettFlaeche, ort, Spielerbild[p].Figur);
        } else if (s.Verloren) {
            Zeichnen(BrettFlaeche, S(SpielerbereichLage(p).Bildplatz), Spielerbild[p].Verlierer);
        } else {
            Bereitstellen(p, Q(Spiel.Startplatz[p]));
        }
    }
    NamenAnzeigen();
    StatusAnzeigen();
    AmZugAnzeigen();
}

bool Brettansicht::MarkeSichtbar(int f) const {
    if (f < 1 || f > AnzahlFelder) return false;
    return Schau ? Schau->MarkeSichtbar(f) : Marken[static_cast<std::size_t>(f)];
}

void Brettansicht::UeberlagerungZeichnen(QPainter& maler) const {
    if (!Erzeugt()) return;
    maler.save();
    maler.translate(BrettUrsprung, BrettUrsprung);
    // A mark: a light tint over the field and a thick band around its edge, outside it, in a colour
    // that no player, owner or level has, so that the pieces and the owner's colour stay what they are.
    maler.setPen(Qt::NoPen);
    for (int f = 1; f <= AnzahlFelder; ++f) {
        if (!MarkeSichtbar(f)) continue;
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
    // The active player's area, tab included, framed just outside in the player's colour.
    const int p = Spiel.AmZug;
    if (p >= 1 && p <= AnzahlSpieler && Spiel.Spieler[p].SpieltMit && !Spiel.Spieler[p].Verloren) {
        const SpielerLage& l = SpielerbereichLage(p);
        const QRect bereich(QPoint(Skaliert(l.Reiter.Links), Skaliert(l.Reiter.Oben)),
                            QPoint(Skaliert(l.Flaeche.Rechts), Skaliert(l.Flaeche.Unten)));
        const int rand = std::max(3, Skaliert(3));
        QPainterPath rahmen;
        rahmen.addRect(QRectF(bereich.adjusted(-rand - 1, -rand - 1, rand + 2, rand + 2)));
        rahmen.addRect(QRectF(bereich.adjusted(-1, -1, 2, 2)));
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor::fromRgb(Besitzerfarbe(p)));
        maler.drawPath(rahmen);
    }
    maler.restore();
}
