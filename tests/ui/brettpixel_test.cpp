// The board at zoom 1, pixel for pixel, against pictures kept in tests/ui/referenz (made by the layout's
// own surfaces before the one renderer drew zoom 1 too): the start and a game in its course, at both scales.
// KAUFRADO_REFERENZ_ERNEUERN=1 writes the pictures instead; only for an intended change of the board.
#include "Fenstertest.h"

#include "ende/Spielende.h"
#include "platform/Port.h"
#include "shell/Geometrie.h"
#include "turn/Spielzug.h"
#include "turn/Tempo.h"
#include "ui/Bilder.h"
#include "ui/Fensterzustand.h"
#include "ui/Spielverlauf.h"
#include "ui/Statusleiste.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {
QString Referenzpfad(const QString& name) {
    return QStringLiteral(KAUFRADO_REFERENZ "/") + name + QStringLiteral(".png");
}

// The client area as the window paints it.
QImage Schirmbild(Hauptfenster& f) {
    QTest::qWait(20);
    return f.Flaeche()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Compares with the kept picture (or writes it); on a difference the picture goes to KAUFRADO_BILDER.
void Vergleichen(const QImage& bild, const QString& name) {
    if (qEnvironmentVariableIntValue("KAUFRADO_REFERENZ_ERNEUERN") == 1) {
        ASSERT_TRUE(bild.save(Referenzpfad(name))) << name.toStdString();
        return;
    }
    const QImage soll = QImage(Referenzpfad(name)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(soll.isNull()) << name.toStdString();
    ASSERT_EQ(bild.size(), soll.size()) << name.toStdString();
    QRect anders;
    int zahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != soll.pixel(x, y)) {
                ++zahl;
                anders |= QRect(x, y, 1, 1);
            }
    EXPECT_EQ(zahl, 0) << name.toStdString() << ": differs in " << anders.x() << "," << anders.y() << " "
                       << anders.width() << "x" << anders.height();
    if (zahl != 0) Ablegen(bild, QStringLiteral("anders_") + name);
}

void DoppelklickAuf(Hauptfenster& fenster, int f) {
    const Punkt p = LageVon(f).Basis;
    QTest::mouseDClick(fenster.Flaeche(), Qt::LeftButton, {},
                       QPoint(Skaliert(p.x + 20) + 10, Skaliert(p.y + 20) + 10));
}
// Seat 3 on vacation, seat 4 out of the game, seat 2 on turn, as the board shows them.
void UrlaubUndVerlierer() {
    Spiel.AmZug = 3;
    UrlaubAntreten(false);
    Spiel.AmZug = 4;
    Ausscheiden(Grund::Miete);
    ASSERT_TRUE(Spiel.Spieler[4].Verloren);
    Spiel.AmZug = 2;
    Brett().AmZugAnzeigen();
    Brett().StatusAnzeigen();
}
} // namespace

class Brettpixel : public FensterTest, public testing::WithParamInterface<QSize> {};
INSTANTIATE_TEST_SUITE_P(Massstab, Brettpixel, testing::Values(QSize(800, 600), QSize(640, 480)),
                         [](const testing::TestParamInfo<QSize>& i) {
                             return i.param.width() > 640 ? "gross" : "klein";
                         });

// The states as the game draws them: a real start, then owners, levels, pieces, a vacation, a loser, a throw
// and marks (set where pieces stand, as a double click sets them). The throw does not tumble: the layout's
// surfaces kept every face shown on the one before, and only a throw right after the blank dice leaves the
// panel as the state alone draws it.
TEST_P(Brettpixel, ZoomEinsGleichtDenReferenzbildern) {
    Starten(GetParam());
    ASSERT_TRUE(F().Originallage());
    const QString m = GetParam().width() > 640 ? QStringLiteral("_12") : QStringLiteral("_10");
    Vergleichen(Schirmbild(F()), QStringLiteral("start") + m);

    Beantworter b([](QWidget* w) { Bestaetigen(w); });
    const int besitzer[][2] = {{2, 1}, {4, 1}, {5, 1}, {6, 2}, {9, 2}, {13, 3}, {24, 4}, {27, 3}, {33, 2}};
    for (const auto& [f, p] : besitzer) {
        Spiel.Feld[f].Besitzer = static_cast<uint8_t>(p);
        Brett().BesitzerAnzeigen(f, false);
    }
    for (const auto& [f, k] : {std::pair{2, 2}, std::pair{4, 3}, std::pair{5, 5}, std::pair{13, 1}}) {
        AusbauSetzen(f, k);
        Brett().AusbauAnzeigen(k, f);
    }
    const int ziele[] = {0, 9, 17, 30, 12};
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Brett().FigurVersetzen(p, 0, ziele[p]);
        Spiel.Spieler[p].Position = static_cast<uint8_t>(ziele[p]);
    }
    Spiel.Spieler[1].Taler = 12345;
    Spiel.Spieler[1].Limit = 4200;
    UrlaubUndVerlierer();
    const Tempo tempo = AktuellesTempo();
    TempoSetzen(Tempo::Sofort);
    Brett().WuerfelZeigen(3, 5);
    TempoSetzen(tempo);
    for (int f : {9, 6, 29, 17, 17}) DoppelklickAuf(F(), f);
    ASSERT_TRUE(Spiel.Feld[9].Markiert && Spiel.Feld[6].Markiert && !Spiel.Feld[17].Markiert);
    Vergleichen(Schirmbild(F()), QStringLiteral("spiel") + m);
}

namespace {
// The window's content as a view paints it, whole, at the window's presentation.
QImage Gemalt(Brettansicht& a, Hauptfenster& f) {
    const Darstellung& d = f.Lage();
    QImage bild(f.Flaeche()->size() * d.Pixelverhaeltnis(), QImage::Format_RGB32);
    bild.setDevicePixelRatio(d.Pixelverhaeltnis());
    QPainter maler(&bild);
    a.Malen(maler, QRegion(f.Flaeche()->rect()), d);
    return bild;
}
} // namespace

// A view that is attached in the middle of a game shows what one that watched the whole game shows: pieces,
// owners, levels, marks, vacation, loser, names, money, the turn and the dice, all from the state.
TEST_F(FensterTest, AngeschlosseneAnsichtZeigtDenSpielstand) {
    Starten();
    const Tempo tempo = AktuellesTempo();
    TempoSetzen(Tempo::Sofort);
    Brettansicht zuschauer;
    zuschauer.SpielfeldErzeugen(F().Ansicht().Bildschirm());
    // The window's own view is detached: the game's calls reach only the watching one.
    Zeuge.Ansicht = &zuschauer;
    Beantworter b([](QWidget* w) {
        if (!Druecken(w, 110) && !Druecken(w, 112)) Bestaetigen(w);
    });
    for (auto [a, w] : std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {1, 3}, {3, 5}, {2, 3}, {1, 3}}) {
        Plattform.Zahlen = {a, w};
        Taste(Qt::Key_Space);
        ASSERT_TRUE(Plattform.Zahlen.empty());
    }
    AusbauSetzen(4, 2);
    Brett().AusbauAnzeigen(2, 4);
    for (int f : {9, 6, 29, 17, 17}) DoppelklickAuf(F(), f);
    UrlaubUndVerlierer();
    ASSERT_TRUE(Spiel.Feld[6].Markiert && Spiel.Feld[9].Besitzer == 0);

    TempoSetzen(tempo);
    Zeuge.Ansicht = &F().Ansicht();
    F().Ansicht().SpielfeldErzeugen(F().Ansicht().Bildschirm());
    for (double zoom : {1.0, 1.5}) {
        F().ZoomSetzen(zoom);
        QImage frisch = Gemalt(F().Ansicht(), F());
        QImage gesehen = Gemalt(zuschauer, F());
        QRect anders;
        for (int y = 0; y < frisch.height(); ++y)
            for (int x = 0; x < frisch.width(); ++x)
                if (frisch.pixel(x, y) != gesehen.pixel(x, y)) anders |= QRect(x, y, 1, 1);
        EXPECT_TRUE(anders.isNull()) << zoom << ": " << anders.x() << "," << anders.y() << " "
                                     << anders.width() << "x" << anders.height();
        if (frisch != gesehen) Ablegen(frisch, QStringLiteral("angeschlossen"));
    }
}

// A main window made in the middle of a game, as a reconnecting client makes one, shows the board, the
// status bar's turn, the dice and the chronicle panel as the window that watched the whole game.
TEST_F(FensterTest, NeuesFensterMittenImSpiel) {
    Starten();
    const Tempo tempo = AktuellesTempo();
    TempoSetzen(Tempo::Sofort);
    Beantworter b([](QWidget* w) {
        if (!Druecken(w, 110) && !Druecken(w, 112)) Bestaetigen(w);
    });
    for (auto [a, w] : std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {1, 3}, {3, 5}, {2, 3}}) {
        Plattform.Zahlen = {a, w};
        Taste(Qt::Key_Space);
        ASSERT_TRUE(Plattform.Zahlen.empty());
    }
    for (int f : {9, 29}) DoppelklickAuf(F(), f);
    Spiel.AmZug = 3;
    UrlaubAntreten(false);
    Spiel.AmZug = 2;
    Brett().AmZugAnzeigen();
    TempoSetzen(tempo);
    QTest::qWait(20);
    const QImage gesehen = F().Flaeche()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int zeilen = F().Verlauf()->Modell()->rowCount();
    ASSERT_GT(zeilen, 5);

    // Placed as the program places its window at start-up.
    Hauptfenster neu(F().Ansicht().Bildschirm());
    neu.Platzieren(QRect(QPoint(0, 0), F().Ansicht().Bildschirm()), FensterzustandLesen());
    neu.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&neu));
    QTest::qWait(20);
    QImage frisch = neu.Flaeche()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(frisch.size(), gesehen.size());
    EXPECT_TRUE(frisch == gesehen);
    if (frisch != gesehen) {
        Ablegen(frisch, QStringLiteral("neues_fenster"));
        Ablegen(gesehen, QStringLiteral("altes_fenster"));
    }
    EXPECT_EQ(neu.Leiste()->Reihentext(), QStringLiteral("An der Reihe: Bert"));
    EXPECT_EQ(neu.Verlauf()->Modell()->rowCount(), zeilen);
}

namespace {
// The whole board as a view paints it at a zoom and pixel ratio of its own, from the page's origin.
QImage GemaltBei(Brettansicht& a, QSize seite, double zoom, double dpr) {
    const QSize client = Darstellung(seite, zoom, 1.0, QSize(1, 1)).Clientgroesse();
    const Darstellung d(seite, zoom, dpr, client, false);
    QImage bild(client * dpr, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    QPainter maler(&bild);
    a.Malen(maler, QRegion(QRect(QPoint(0, 0), client)), d);
    return bild;
}
int Abstand(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
} // namespace

// A mark on a field where two pieces stand and another player owns the shop: the pieces' faces and the
// owner's spot keep their colours, and a band in the mark's colour shows the mark, at every zoom and ratio.
TEST_F(FensterTest, MarkierungLaesstFigurenUndBesitzerfarbe) {
    Starten();
    constexpr int f = 9;
    Spiel.Feld[f].Besitzer = 3;
    Brett().BesitzerAnzeigen(f, false);
    for (int p : {1, 4}) {
        Brett().FigurVersetzen(p, 0, f);
        Spiel.Spieler[p].Position = f;
    }
    const QSize seite = F().Lage().Seite();
    struct Fall {
        double Zoom, Dpr;
    };
    for (const Fall& fall : {Fall{1, 1}, Fall{2, 1}, Fall{1, 2}, Fall{1.5, 2}, Fall{0.75, 1}, Fall{3, 1}}) {
        const Darstellung d(seite, fall.Zoom, fall.Dpr,
                            Darstellung(seite, fall.Zoom, 1.0, QSize(1, 1)).Clientgroesse(), false);
        const auto geraet = [&d](QRect brett) {
            return d.Geraet(brett.translated(BrettUrsprung, BrettUrsprung));
        };
        const QImage ohne = GemaltBei(F().Ansicht(), seite, fall.Zoom, fall.Dpr);
        MarkierungUmschalten(f);
        ASSERT_TRUE(Spiel.Feld[f].Markiert);
        const QImage mit = GemaltBei(F().Ansicht(), seite, fall.Zoom, fall.Dpr);
        MarkierungUmschalten(f);
        const std::string was = std::to_string(fall.Zoom) + " x " + std::to_string(fall.Dpr);
        for (int p : {1, 4}) {
            const Punkt o = FigurPlatz(p, f);
            const QRect r = geraet(QRect(o.x, o.y, FigurGroesse, FigurGroesse));
            int gesicht = 0, anders = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    if (Abstand(ohne.pixel(x, y), Besitzerfarbe(p)) > 24) continue;
                    ++gesicht;
                    if (Abstand(mit.pixel(x, y), ohne.pixel(x, y)) > 2) ++anders;
                }
            EXPECT_GT(gesicht, r.width() * r.height() / 8) << was << " piece " << p;
            EXPECT_EQ(anders, 0) << was << " piece " << p;
        }
        // The middle of the owner's spot as the renderer fills it, on the board's device origin.
        const QPoint fleck = QPoint(d.GeraetX(BrettUrsprung), d.GeraetY(BrettUrsprung)) +
                             Fleckgebiet(BesitzerFleck(f), Massstab * d.Faktor()).center();
        EXPECT_EQ(ohne.pixel(fleck), Besitzerfarbe(3)) << was;
        EXPECT_EQ(mit.pixel(fleck), Besitzerfarbe(3)) << was;
        // The band beside both sides of the mark, halfway up.
        const Rechteck m = MarkierungsRechteck(f);
        for (int x : {m.Links - 2, m.Rechts + 2}) {
            const QPoint punkt = geraet(QRect(x, (m.Oben + m.Unten) / 2, 1, 1)).center();
            EXPECT_EQ(mit.pixel(punkt), Markierungsfarbe) << was << " at " << x;
            EXPECT_NE(ohne.pixel(punkt), Markierungsfarbe) << was << " at " << x;
        }
    }
}
