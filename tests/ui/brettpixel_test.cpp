// The board at zoom 1, pixel for pixel, against pictures kept in tests/ui/referenz (made by the layout's
// own surfaces before the one renderer drew zoom 1 too): the start and a game in its course, at both scales.
// KAUFRADO_REFERENZ_ERNEUERN=1 writes the pictures instead; only for an intended change of the board.
#include "Fenstertest.h"

#include "platform/Port.h"
#include "shell/Geometrie.h"
#include "turn/Spielende.h"
#include "turn/Spielzug.h"
#include "turn/Tempo.h"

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
    Spiel.AmZug = 3;
    UrlaubAntreten(false);
    Spiel.AmZug = 4;
    Ausscheiden(Grund::Miete);
    ASSERT_TRUE(Spiel.Spieler[4].Verloren);
    Spiel.AmZug = 2;
    Brett().AmZugAnzeigen();
    Brett().StatusAnzeigen();
    const Tempo tempo = AktuellesTempo();
    TempoSetzen(Tempo::Sofort);
    Brett().WuerfelZeigen(3, 5);
    TempoSetzen(tempo);
    for (int f : {9, 6, 29, 17, 17}) DoppelklickAuf(F(), f);
    ASSERT_TRUE(Spiel.Feld[9].Markiert && Spiel.Feld[6].Markiert && !Spiel.Feld[17].Markiert);
    Vergleichen(Schirmbild(F()), QStringLiteral("spiel") + m);
}
