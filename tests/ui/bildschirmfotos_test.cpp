// Pictures of the main window for review, at both scales: the start, and a game with owners, levels,
// marks, a vacation and a loser, with the buy and visit dialogs over the board.
#include "Fenstertest.h"

#include "ende/Spielende.h"
#include "platform/Port.h"
#include "shell/Geometrie.h"
#include "turn/Spielzug.h"
#include "ui/Bilder.h"

class Bildschirmfotos : public FensterTest, public testing::WithParamInterface<QSize> {};
INSTANTIATE_TEST_SUITE_P(Massstab, Bildschirmfotos, testing::Values(QSize(800, 600), QSize(640, 480)),
                         [](const testing::TestParamInfo<QSize>& i) {
                             return i.param.width() > 640 ? "gross" : "klein";
                         });

TEST_P(Bildschirmfotos, FensterImLaufEinesSpiels) {
    Starten(GetParam());
    const QString m = GetParam().width() > 640 ? QStringLiteral("1.2") : QStringLiteral("1.0");
    Ablegen(F().grab().toImage(), QStringLiteral("fenster_start_") + m);

    QStringList dialoge;
    Beantworter b([&](QWidget* w) {
        const QString name = w->objectName().isEmpty() ? QStringLiteral("Meldung") : w->objectName();
        if (!dialoge.contains(name))
            Ablegen(MitDialog(&F(), w), QStringLiteral("fenster_") + name + QLatin1Char('_') + m);
        dialoge << name;
        if (!Druecken(w, 110) && !Druecken(w, 112)) Bestaetigen(w);
    });
    // Four buys (fields 4, 6, 5, 9), then player 1 visits player 4's shop on field 9.
    const std::vector<std::pair<int, int>> wuerfe = {{1, 2}, {2, 3}, {1, 3}, {3, 5}, {2, 3}};
    for (auto [a, w] : wuerfe) {
        Plattform.Zahlen = {a, w};
        Taste(Qt::Key_Space);
        ASSERT_TRUE(Plattform.Zahlen.empty());
    }
    EXPECT_EQ(Spiel.Feld[4].Besitzer, 1);
    EXPECT_EQ(Spiel.Feld[6].Besitzer, 2);
    EXPECT_EQ(Spiel.Feld[5].Besitzer, 3);
    EXPECT_EQ(Spiel.Feld[9].Besitzer, 4);
    EXPECT_EQ(Spiel.Spieler[1].Position, 9);
    EXPECT_EQ(Spiel.Spieler[4].Taler, 30000 - 2200 + 300);
    EXPECT_TRUE(dialoge.contains(QStringLiteral("MietDialog")));

    // Levels, as a later purchase would draw them.
    AusbauSetzen(4, 2);
    Brett().AusbauAnzeigen(2, 4);
    AusbauSetzen(9, 5);
    Brett().AusbauAnzeigen(5, 9);
    // Two marks by double clicks on the board.
    for (int f : {6, 29}) {
        const Punkt p = LageVon(f).Basis;
        QTest::mouseDClick(F().Flaeche(), Qt::LeftButton, {},
                           QPoint(Skaliert(p.x + 20) + 10, Skaliert(p.y + 20) + 10));
        EXPECT_TRUE(Spiel.Feld[f].Markiert) << f;
    }
    // Player 3 goes on vacation, player 4 is eliminated.
    Spiel.AmZug = 3;
    UrlaubAntreten(false);
    Spiel.AmZug = 4;
    Ausscheiden(Grund::Miete);
    EXPECT_TRUE(Spiel.Spieler[4].Verloren);
    EXPECT_EQ(Spiel.Feld[9].Besitzer, 0);
    Spiel.AmZug = 2;
    Brett().AmZugAnzeigen();
    QTest::qWait(20);
    Ablegen(F().grab().toImage(), QStringLiteral("fenster_spiel_") + m);

    // What the screen shows: the vacation and loser pictures in their areas, the spots in their colours.
    const QImage schirm = F().Flaeche()->grab().toImage();
    auto amSchirm = [&](Punkt p) { return QColor(schirm.pixel(p.x + 10, p.y + 10)).rgb(); };
    EXPECT_EQ(amSchirm(BesitzerPunkt(6)), Besitzerfarbe(2));
    EXPECT_EQ(amSchirm(AusbauPunkt(4)), Stufenfarbe(2));
    EXPECT_EQ(amSchirm(BesitzerPunkt(9)), Tuerkis);
    EXPECT_EQ(amSchirm(AusbauPunkt(9)), Stufenfarbe(0));
    const QPoint urlaub =
        QPoint(Skaliert(SpielerbereichLage(3).Bildplatz.x), Skaliert(SpielerbereichLage(3).Bildplatz.y));
    const QImage urlaubsbild =
        Bild(QStringLiteral("Urlaub"), QSize(Skaliert(BildBreite), Skaliert(BildHoehe)));
    EXPECT_EQ(
        schirm.copy(QRect(urlaub + QPoint(10, 10), urlaubsbild.size())).convertToFormat(QImage::Format_RGB32),
        urlaubsbild.convertToFormat(QImage::Format_RGB32));
}
