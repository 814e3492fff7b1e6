// The panel "Spielverlauf": entries by rounds with the newest in view, a click that lights a field up
// without marking it, the toggle and the placement kept in Kaufrado.ini, the fortune chart, and the chart
// beside the ranking list at a game's end; with pictures of a game of three computers for review.
#include "Fenstertest.h"

#include "chronik/Chronik.h"
#include "model/Vermoegen.h"
#include "persistence/Chronikdatei.h"
#include "persistence/Rangliste.h"
#include "persistence/Spielstanddatei.h"
#include "platform/Port.h"
#include "shell/Geometrie.h"
#include "shell/LadenSpeichern.h"
#include "shell/Sicherung.h"
#include "shops/Kauf.h"
#include "shops/Miete.h"
#include "ui/Bilder.h"
#include "ui/Spielverlauf.h"
#include "ui/Vermoegenschart.h"

#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QListView>
#include <QMenuBar>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <random>
#include <set>

namespace {
// Lets the event loop run until the condition holds, at most ms milliseconds.
bool Abwarten(const std::function<bool()>& bedingung, int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < ms) QTest::qWait(10);
    return bedingung();
}

QString Ini(const char* schluessel) {
    return QSettings(QStringLiteral("Kaufrado.ini"), QSettings::IniFormat)
        .value(QStringLiteral("Spielverlauf/") + QLatin1String(schluessel))
        .toString();
}

// A whole game as its entries tell it, with the money moved on the game state and shown on the board:
// throws, premiums, purchases, takings, a level, taxes into the jackpot, the jackpot won, and seat 4
// eliminated by a rent it cannot pay.
void Spielgeschichte(int runden) {
    std::mt19937 rng(7);
    auto wuerfel = [&rng] { return std::uniform_int_distribution<int>(1, 6)(rng); };
    auto buchen = [](int p, int64_t betrag) {
        Spiel.Spieler[p].Taler += static_cast<int32_t>(betrag);
        OffeneBuchung().Taler[static_cast<std::size_t>(p)] += betrag;
    };
    ChronikBeginnen(Ereignis::NeuesSpiel, QStringLiteral("Ein neues Spiel beginnt."));
    for (int runde = 1; runde <= runden; ++runde) {
        for (int p = 1; p <= AnzahlSpieler; ++p) {
            if (!Spiel.Spieler[p].SpieltMit) continue;
            Spiel.AmZug = static_cast<uint8_t>(p);
            Spieler& s = Spiel.Spieler[p];
            const QString& n = Spiel.Spielername[p];
            const int a = wuerfel(), b = wuerfel();
            const int von = s.Position;
            int nach = von;
            bool praemie = false;
            for (int i = 0; i < a + b; ++i) {
                nach = nach % AnzahlFelder + 1;
                praemie = praemie || nach == 1;
            }
            Brett().FigurVersetzen(p, von, nach);
            s.Position = static_cast<uint8_t>(nach);
            const Feld& f = Spiel.Feld[nach];
            ChronikEintragen(
                Ereignis::Wurf, p, nach,
                QStringLiteral("%1 würfelt %2 und %3 und zieht auf %4.").arg(n).arg(a).arg(b).arg(f.Name));
            if (praemie) {
                buchen(p, 4000);
                ChronikEintragen(Ereignis::Praemie, p, 0,
                                 QStringLiteral("%1 erhält 4000 Taler Prämie von der Stadtbank.").arg(n));
            }
            // Seat 4 lands on seat 2's shop in the last round and cannot pay.
            if (runde == runden && p == 4) {
                int ziel = 6;
                for (int g = AnzahlFelder; g >= 1; --g)
                    if (Spiel.Feld[g].Besitzer == 2) ziel = g;
                const int32_t rest = s.Taler;
                buchen(4, -rest);
                buchen(2, rest);
                ChronikEintragen(
                    Ereignis::Miete, 4, ziel,
                    QStringLiteral("%1 kann die Miete von %2 Taler für %3 nicht zahlen; %4 bekommt "
                                   "die letzten %5 Taler.")
                        .arg(n)
                        .arg(rest + 2000)
                        .arg(Spiel.Feld[ziel].Name, Spiel.Spielername[2])
                        .arg(rest));
                s.SpieltMit = false;
                s.Verloren = true;
                for (int g = 1; g <= AnzahlFelder; ++g)
                    if (Spiel.Feld[g].Besitzer == 4) {
                        Spiel.Feld[g].Besitzer = 0;
                        AusbauSetzen(g, 0);
                        Brett().BesitzerAnzeigen(g, true);
                        Brett().AusbauAnzeigen(0, g);
                    }
                Brett().VerliererZeigen(4);
                ChronikEintragen(Ereignis::Ausscheiden, 4, 0,
                                 QStringLiteral("%1 scheidet aus dem Spiel aus.").arg(n));
                continue;
            }
            if (IstGeschaeft(nach) && f.Besitzer == 0 && s.Taler >= f.Preis && wuerfel() <= 5) {
                Spiel.Feld[nach].Besitzer = static_cast<uint8_t>(p);
                buchen(p, -f.Preis);
                s.Limit += LimitAnteil(nach);
                OffeneBuchung().Limit[static_cast<std::size_t>(p)] += LimitAnteil(nach);
                Brett().BesitzerAnzeigen(nach, false);
                ChronikEintragen(Ereignis::Kauf, p, nach,
                                 QStringLiteral("%1 kauft %2 für %3 Taler.").arg(n, f.Name).arg(f.Preis));
            } else if (IstGeschaeft(nach) && f.Besitzer != 0 && f.Besitzer != p) {
                const int b2 = f.Besitzer;
                const int32_t miete = Miete(nach);
                buchen(p, -miete);
                buchen(b2, miete);
                ChronikEintragen(Ereignis::Miete, p, nach,
                                 QStringLiteral("%1 zahlt %2 %3 Taler Miete für %4.")
                                     .arg(n, Spiel.Spielername[b2])
                                     .arg(miete)
                                     .arg(f.Name));
            } else if (IstGeschaeft(nach) && f.Besitzer == p && HoechsteStufe(nach) < AnzahlStufen &&
                       s.Taler > 3 * f.AusbauPreis[HoechsteStufe(nach) + 1]) {
                const int k = HoechsteStufe(nach) + 1;
                buchen(p, -f.AusbauPreis[k]);
                AusbauSetzen(nach, k);
                Brett().AusbauAnzeigen(k, nach);
                ChronikEintragen(Ereignis::Ausbau, p, nach,
                                 QStringLiteral("%1 baut %2 auf Stufe %3 aus.").arg(n, f.Name).arg(k));
            } else if (!IstGeschaeft(nach) && nach == 20 && Spiel.Jackpot > 0) {
                const int32_t j = Spiel.Jackpot;
                buchen(p, j);
                Spiel.Jackpot = 0;
                OffeneBuchung().Jackpot -= j;
                ChronikEintragen(Ereignis::Jackpot, p, nach,
                                 QStringLiteral("%1 gewinnt den Jackpot: %2 Taler!").arg(n).arg(j));
            } else if (!IstGeschaeft(nach) && nach != 1) {
                buchen(p, -1000);
                Spiel.Jackpot += 1000;
                OffeneBuchung().Jackpot += 1000;
                ChronikEintragen(Ereignis::Steuer, p, nach,
                                 QStringLiteral("%1 zahlt 1000 Taler Steuern in den Jackpot.").arg(n));
            }
        }
    }
    // The person is due again, as after the computers' turns.
    Spiel.AmZug = 1;
    Brett().AmZugAnzeigen();
    Brett().StatusAnzeigen();
}

class SpielverlaufTest : public FensterTest {
protected:
    Spielverlauf& V() { return *F().Verlauf(); }
    QListView& Liste() { return *V().Liste(); }

    // The panel as the player opens it.
    void Zeigen() {
        if (V().isHidden()) V().Umschalten();
        ASSERT_TRUE(V().isVisible());
    }
    void MitRechnern() {
        EinstellungenAblegen(
            {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo"), QStringLiteral("Dora")},
            {{true, false}, {true, true}, {true, true}, {true, true}});
    }
    void Neustart(QSize bildschirm = {800, 600}) {
        Loesen(&Zeuge);
        Programm.reset();
        Starten(bildschirm);
    }
    // Every row of the list: "# N" for a round's heading, the entry's text otherwise.
    QStringList Zeilen() {
        QStringList z;
        for (int i = 0; i < V().Modell()->rowCount(); ++i) {
            const QModelIndex x = V().Modell()->index(i);
            z << (x.data(Verlaufsmodell::EintragRolle).toInt() < 0
                      ? QStringLiteral("# %1").arg(x.data(Verlaufsmodell::RundeRolle).toInt())
                      : x.data().toString());
        }
        return z;
    }
};
} // namespace

TEST_F(SpielverlaufTest, EintraegeNachRundenDasNeuesteImBlick) {
    Starten({1280, 800});
    Zeigen();
    EXPECT_EQ(F().dockWidgetArea(&V()), Qt::RightDockWidgetArea);
    ChronikBeginnen(Ereignis::NeuesSpiel, QStringLiteral("Los geht's."));
    EXPECT_EQ(Zeilen(), QStringList({QStringLiteral("# 1"), QStringLiteral("Los geht's.")}));
    // Seats 1, 2, 3, then 1 again: the second round begins; forty rounds more than the list can show.
    QStringList soll = {QStringLiteral("# 1"), QStringLiteral("Los geht's.")};
    for (int r = 1; r <= 40; ++r) {
        if (r > 1) soll << QStringLiteral("# %1").arg(r);
        for (int p = 1; p <= 3; ++p) {
            const QString text =
                QStringLiteral("Runde %1, Sitz %2: ein recht langer Text, der in der schmalen "
                               "Leiste umbrechen muss.")
                    .arg(r)
                    .arg(p);
            OffeneBuchung().Taler[static_cast<std::size_t>(p)] -= int64_t{100} * r;
            ChronikEintragen(Ereignis::Wurf, p, p + 1, text);
            soll << text;
        }
    }
    EXPECT_EQ(Zeilen().join(u'\n').toStdString(), soll.join(u'\n').toStdString());
    QTest::qWait(20);
    // The newest entry is in view, the oldest scrolled away; a row is as tall as its wrapped text.
    const QModelIndex letzte = V().Modell()->index(V().Modell()->rowCount() - 1);
    const QRect sicht = Liste().viewport()->rect();
    EXPECT_TRUE(sicht.contains(Liste().visualRect(letzte))) << "newest entry out of view";
    EXPECT_FALSE(sicht.intersects(Liste().visualRect(V().Modell()->index(1))));
    EXPECT_GT(Liste().visualRect(letzte).height(), 2 * Liste().fontMetrics().height());

    // A load begins its rounds again below the games before; the program's start clears them.
    ChronikBeginnen(Ereignis::Laden, QStringLiteral("Ein gespeichertes Spiel geht weiter."));
    soll << QStringLiteral("# 1") << QStringLiteral("Ein gespeichertes Spiel geht weiter.");
    EXPECT_EQ(Zeilen().join(u'\n').toStdString(), soll.join(u'\n').toStdString());
    ChronikLeeren();
    EXPECT_EQ(V().Modell()->rowCount(), 0);
}

TEST_F(SpielverlaufTest, EinKlickLaesstDasFeldKurzAufleuchtenOhneZuMarkieren) {
    Starten({1280, 800});
    Zeigen();
    ChronikBeginnen(Ereignis::NeuesSpiel, QStringLiteral("Los geht's."));
    ChronikEintragen(Ereignis::Kauf, 1, 9, QStringLiteral("Anna kauft ein Geschäft."));
    QTest::qWait(20);
    Brettansicht& a = F().Ansicht();
    const QImage brettVorher = a.Brettbild();
    // The field's middle on the screen, wherever the zoom has put the board.
    const QPoint mitte =
        F().Lage().Client(QRect(Brettansicht::Feldflaeche(9).center(), QSize(1, 1))).center();
    auto amSchirm = [this, &mitte] { return QColor(F().Flaeche()->grab().toImage().pixel(mitte)).rgb(); };
    const QRgb ohneLicht = amSchirm();

    // The heading and an entry about no field light nothing.
    for (int zeile : {0, 1}) {
        QTest::mouseClick(Liste().viewport(), Qt::LeftButton, {},
                          Liste().visualRect(V().Modell()->index(zeile)).center());
        EXPECT_EQ(a.LeuchtendesFeld(), 0) << zeile;
    }
    QTest::mouseClick(Liste().viewport(), Qt::LeftButton, {},
                      Liste().visualRect(V().Modell()->index(2)).center());
    EXPECT_EQ(a.LeuchtendesFeld(), 9);
    EXPECT_NE(amSchirm(), ohneLicht);
    // Nothing is marked: neither the game nor the board underneath changed.
    EXPECT_FALSE(Spiel.Feld[9].Markiert);
    EXPECT_FALSE(a.Inhalt().Markiert[9]);
    EXPECT_EQ(a.Brettbild(), brettVorher);
    // The light goes by itself.
    EXPECT_TRUE(Abwarten([&a] { return a.LeuchtendesFeld() == 0; }, 3000));
    EXPECT_EQ(amSchirm(), ohneLicht);
}

TEST_F(SpielverlaufTest, UmschaltenUndLageBleibenInKaufradoIni) {
    Starten({1280, 800});
    // The board keeps the whole window until the player asks for the panel, on a large screen too.
    EXPECT_FALSE(V().isVisible());
    QAction* punkt = F().Menuepunkt(Befehl::Spielverlauf);
    ASSERT_NE(punkt, nullptr);
    EXPECT_EQ(punkt->text(), QStringLiteral("&Spielverlauf"));
    EXPECT_EQ(punkt->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_FALSE(punkt->isChecked());
    Taste(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(V().isVisible());
    EXPECT_TRUE(punkt->isChecked());
    EXPECT_EQ(Ini("Sichtbar"), QStringLiteral("true"));

    // Moved to the left and kept there.
    F().addDockWidget(Qt::LeftDockWidgetArea, &V());
    EXPECT_EQ(Ini("Seite"), QStringLiteral("links"));
    Neustart({1280, 800});
    EXPECT_TRUE(V().isVisible());
    EXPECT_EQ(F().dockWidgetArea(&V()), Qt::LeftDockWidgetArea);

    // Floating, and closed by its own button: hidden at the next start.
    V().setFloating(true);
    EXPECT_EQ(Ini("Schwebend"), QStringLiteral("true"));
    Neustart();
    EXPECT_TRUE(V().isFloating());
    V().close();
    EXPECT_FALSE(F().Menuepunkt(Befehl::Spielverlauf)->isChecked());
    EXPECT_EQ(Ini("Sichtbar"), QStringLiteral("false"));
    Neustart();
    EXPECT_FALSE(V().isVisible());
    // The menu item shows and hides it as the key does.
    F().Menuepunkt(Befehl::Spielverlauf)->trigger();
    EXPECT_TRUE(V().isVisible());
    F().Menuepunkt(Befehl::Spielverlauf)->trigger();
    EXPECT_FALSE(V().isVisible());
    EXPECT_EQ(Ini("Sichtbar"), QStringLiteral("false"));
}

TEST_F(SpielverlaufTest, VermoegenJeRundeEineLinieJeSitzInSeinerFarbe) {
    MitRechnern();
    Starten({1280, 800});
    Zeigen();
    Spielgeschichte(6);
    ASSERT_EQ(Chronik.Runde, 6);
    const std::vector<Vermoegenslinie> linien = Vermoegenslinien();
    ASSERT_EQ(linien.size(), 4u);
    // Seat 4 left in the last round: its line ends there, after the lines of those still playing.
    EXPECT_EQ(linien.back().Sitz, 4);
    EXPECT_TRUE(linien.back().Ausgeschieden);
    for (const Vermoegenslinie& l : linien) {
        SCOPED_TRACE(l.Sitz);
        // Round 0 is the start; one point for every round ended, and the running round's now.
        ASSERT_EQ(l.Punkte.size(), Chronik.Verlauf.size() + 1);
        for (std::size_t i = 0; i < Chronik.Verlauf.size(); ++i) {
            EXPECT_EQ(l.Punkte[i].first, Chronik.Verlauf[i].Runde);
            EXPECT_EQ(l.Punkte[i].second, Chronik.Verlauf[i].Vermoegen[static_cast<std::size_t>(l.Sitz)]);
        }
        EXPECT_EQ(l.Punkte.back(), std::make_pair(6, static_cast<qint64>(Vermoegen(l.Sitz))));
    }
    for (std::size_t i = 1; i + 1 < linien.size(); ++i)
        EXPECT_GE(linien[i - 1].Punkte.back().second, linien[i].Punkte.back().second);
    // Where the money came from accounts for every Taler but what bought shops and levels.
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        int64_t summe = 0, kaeufe = 0;
        for (const Herkunft& h : HerkunftVon(p)) summe += h.Summe;
        for (const Chronikeintrag& e : Chronik.Eintraege)
            if (e.Art == Ereignis::Kauf || e.Art == Ereignis::Ausbau)
                kaeufe += e.Geld.Taler[static_cast<std::size_t>(p)];
        EXPECT_EQ(Chronik.Anfang.Taler[static_cast<std::size_t>(p)] + summe + kaeufe, Spiel.Spieler[p].Taler)
            << p;
    }

    // The chart tab draws those lines in the seats' colours.
    V().Reiter()->setCurrentWidget(V().Schaubild());
    QTest::qWait(20);
    QList<QLineSeries*> reihen;
    for (QAbstractSeries* s : V().Schaubild()->chart()->series())
        if (auto* l = qobject_cast<QLineSeries*>(s)) reihen << l;
    ASSERT_EQ(reihen.size(), 4);
    for (qsizetype i = 0; i < reihen.size(); ++i) {
        const Vermoegenslinie& l = linien[static_cast<std::size_t>(i)];
        EXPECT_EQ(reihen[i]->pen().color().rgb(), QColor::fromRgb(Besitzerfarbe(l.Sitz)).rgb());
        EXPECT_EQ(reihen[i]->count(), static_cast<int>(l.Punkte.size()));
        EXPECT_EQ(reihen[i]->at(reihen[i]->count() - 1).y(), static_cast<qreal>(l.Punkte.back().second));
        EXPECT_TRUE(reihen[i]->name().startsWith(Spiel.Spielername[l.Sitz]));
    }
    EXPECT_TRUE(reihen.back()->name().endsWith(QStringLiteral("(ausgeschieden)")));

    // The palette for colour-blind eyes reaches the open chart at once, and leaves it as it was.
    for (Farbpalette palette : {Farbpalette::Farbenblind, Farbpalette::Klassisch}) {
        F().Menuepunkt(BefehlFarbenblind)->trigger();
        ASSERT_EQ(AktuelleFarbpalette(), palette);
        QTest::qWait(20);
        std::vector<QRgb> farben;
        for (QAbstractSeries* s : V().Schaubild()->chart()->series())
            if (auto* l = qobject_cast<QLineSeries*>(s)) farben.push_back(l->pen().color().rgb());
        ASSERT_EQ(farben.size(), linien.size());
        for (std::size_t i = 0; i < farben.size(); ++i)
            EXPECT_EQ(farben[i], Spielerfarben(palette)[static_cast<std::size_t>(linien[i].Sitz)]) << i;
    }
}

// Pictures for review: the panel during a game of a person and three computers, and the chart beside the
// ranking list at its end.
TEST_F(SpielverlaufTest, BilderEinerPartieMitDreiRechnern) {
    MitRechnern();
    Starten({1280, 800});
    Zeigen();
    Spielgeschichte(9);
    QTest::qWait(50);
    Ablegen(F().grab().toImage(), QStringLiteral("spielverlauf_ereignisse"));
    V().Reiter()->setCurrentWidget(V().Schaubild());
    QTest::qWait(50);
    Ablegen(F().grab().toImage(), QStringLiteral("spielverlauf_vermoegen"));

    // The end: the chart opens beside the ranking list and goes with it.
    ChronikEintragen(Ereignis::Spielende, 0, 0, QStringLiteral("Das Spiel ist aus."));
    QTest::qWait(100);
    // The window as it stands under the ranking list, which leaves it as it is.
    const QImage fenster = F().grab().toImage();
    QPointer<QWidget> endstand;
    bool gezeigt = false;
    {
        Beantworter b([&](QWidget* w) {
            if (w->objectName() != QStringLiteral("RangDialog")) {
                Bestaetigen(w);
                return;
            }
            ASSERT_TRUE(Abwarten(
                [w] { return w->findChild<Endstand*>() && w->findChild<Endstand*>()->isVisible(); }, 2000));
            endstand = w->findChild<Endstand*>();
            gezeigt = true;
            EXPECT_FALSE(endstand->frameGeometry().intersects(w->frameGeometry()))
                << "the chart covers the ranking list";
            // Below the chart where the money came from tells why; above it the seats stand in their order.
            auto* e = w->findChild<Endstand*>();
            const std::vector<Herkunft> dora = HerkunftVon(4);
            ASSERT_FALSE(dora.empty());
            EXPECT_EQ(dora.front().Name, QStringLiteral("Mieten"));
            EXPECT_LT(dora.front().Summe, 0);
            EXPECT_TRUE(e->Herkunftstext()->text().contains(QStringLiteral("Mieten")));
            const QString rang = e->Schaubild()->Rangfolge()->text();
            EXPECT_LT(rang.indexOf(QStringLiteral("Bert")), rang.indexOf(QStringLiteral("Dora")));
            EXPECT_TRUE(rang.contains(QStringLiteral("ausgeschieden")));
            EXPECT_TRUE(rang.contains(QLocale(QLocale::German).toString(Vermoegen(2)))) << rang.toStdString();
            QImage bild(QRect(F().frameGeometry())
                            .united(endstand->frameGeometry())
                            .united(w->frameGeometry())
                            .size(),
                        QImage::Format_RGB32);
            bild.fill(Qt::darkGray);
            const QPoint ursprung =
                F().frameGeometry().united(endstand->frameGeometry()).united(w->frameGeometry()).topLeft();
            QPainter maler(&bild);
            maler.drawImage(F().geometry().topLeft() - ursprung, fenster);
            maler.drawImage(w->geometry().topLeft() - ursprung, w->grab().toImage());
            maler.drawImage(endstand->geometry().topLeft() - ursprung, endstand->grab().toImage());
            maler.end();
            Ablegen(bild, QStringLiteral("spielverlauf_endstand"));
            Ablegen(endstand->grab().toImage(), QStringLiteral("spielverlauf_endstand_schaubild"));
            Druecken(w, 1);
        });
        RanglisteZeigen(true);
        EXPECT_TRUE(b.Gesehen.contains(QStringLiteral("Rangliste")));
    }
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(endstand.isNull()) << "the chart stays after the ranking list closed";
    // From the menu the ranking list comes alone.
    ChronikEintragen(Ereignis::NeuesSpiel, 0, 0, QStringLiteral("Ein neues Spiel beginnt."));
    Beantworter c([&](QWidget* w) {
        EXPECT_EQ(w->findChild<Endstand*>(), nullptr);
        if (!Druecken(w, 1)) Bestaetigen(w);
    });
    RanglisteZeigen(false);
}

namespace {
// The Qt platform with seeded chance and no pauses: a whole game of a person and three computers plays in
// seconds, the same each time.
class Partieplattform : public QtPlattform {
public:
    std::mt19937 Quelle{2026};
    void ZufallSaeen() override {}
    int Zufall(int n) override { return std::uniform_int_distribution<int>(0, std::max(0, n))(Quelle); }
    void Warten(int) override { QCoreApplication::processEvents(); }
};

// A real game: the person buys what it may, pays what it must, says No to every question and stays out of
// the casino; the computers play by their rules, and the panel shows what the game's chronicle tells.
class PartieTest : public testing::Test {
protected:
    QTemporaryDir Ordner;
    QString Vorher = QDir::currentPath();
    Partieplattform Plattform;
    std::unique_ptr<Anwendung> Programm;

    void SetUp() override {
        ASSERT_TRUE(Ordner.isValid());
        ASSERT_TRUE(QDir::setCurrent(Ordner.path()));
        EinstellungenAblegen(
            {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo"), QStringLiteral("Dora")},
            {{true, false}, {true, true}, {true, true}, {true, true}});
        Programm = std::make_unique<Anwendung>(Plattform);
        Programm->Starten({1280, 800}, QRect(0, 0, 1280, 800));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Programm->Fenster()));
        Programm->Fenster()->Verlauf()->Umschalten();
    }
    void TearDown() override {
        Programm.reset();
        AllesTrennen();
        if (ProgrammEndet()) ProgrammEndeZuruecksetzen();
        QDir::setCurrent(Vorher);
    }
    Hauptfenster& F() { return *Programm->Fenster(); }
};
} // namespace

// Escape in the rent dialog of a real move does nothing: the dialog stays open, is not closed and opened
// again, and only its button pays.
TEST_F(PartieTest, EscapeImMietdialogLaesstIhnOffen) {
    Optionen.AutodialogeZeigen = false;
    // Every shop belongs to the second seat: wherever the person stops on a shop, rent is due.
    for (int f = 1; f <= AnzahlFelder; ++f)
        if (IstGeschaeft(f)) Spiel.Feld[f].Besitzer = 2;
    int mieten = 0, offenNachEscape = 0;
    Beantworter b([&](QWidget* w) {
        if (w->windowTitle() == QString::fromUtf8("Geschäft besuchen")) {
            ++mieten;
            // Through the window system, as a real key comes: shortcuts are tried before the dialog's keys.
            for (int i = 0; i < 3; ++i) QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
            QTest::qWait(40);
            offenNachEscape += w->isVisible() ? 1 : 0;
            Druecken(w, 112);
            return;
        }
        if (Druecken(w, 110) || Druecken(w, QMessageBox::No)) return;
        if (auto* d = qobject_cast<Spieldialog*>(w); d && !Druecken(w, 1)) d->reject();
        if (qobject_cast<QMessageBox*>(w)) Druecken(w, QMessageBox::Ok);
    });
    for (int zug = 0; zug < 12 && mieten < 3 && !Spiel.SpielEnde && Spiel.Spieler[1].SpieltMit; ++zug) {
        F().activateWindow();
        F().WuerfelKnopf()->click();
    }
    QTest::qWait(50);
    ASSERT_GT(mieten, 0);
    EXPECT_EQ(offenNachEscape, mieten);
    EXPECT_EQ(b.Gesehen.count(QString::fromUtf8("Geschäft besuchen")), mieten);
}

TEST_F(PartieTest, DasPanelZeigtDieChronikEinerEchtenPartie) {
    Optionen.AutodialogeZeigen = false;
    Beantworter b([](QWidget* w) {
        if (Druecken(w, 110) || Druecken(w, 112) || Druecken(w, QMessageBox::No)) return;
        if (auto* d = qobject_cast<Spieldialog*>(w); d && !Druecken(w, 1)) d->reject();
        if (qobject_cast<QMessageBox*>(w)) Druecken(w, QMessageBox::Ok);
    });
    for (int zug = 0; zug < 14 && !Spiel.SpielEnde && Spiel.Spieler[1].SpieltMit; ++zug) {
        F().activateWindow();
        F().WuerfelKnopf()->click();
    }
    QTest::qWait(50);
    Spielverlauf& v = *F().Verlauf();
    ASSERT_TRUE(v.isVisible());
    ASSERT_GT(Chronik.Runde, 5);
    // Every entry has its row, after the heading of its round; the computers' turns are there too.
    std::set<int> sitze;
    int eintraege = 0, runde = 0;
    for (int i = 0; i < v.Modell()->rowCount(); ++i) {
        const QModelIndex x = v.Modell()->index(i);
        const int e = x.data(Verlaufsmodell::EintragRolle).toInt();
        if (e < 0) {
            EXPECT_EQ(x.data(Verlaufsmodell::RundeRolle).toInt(), runde + 1);
            runde = x.data(Verlaufsmodell::RundeRolle).toInt();
            continue;
        }
        EXPECT_EQ(e, eintraege++);
        EXPECT_EQ(Chronik.Eintraege[static_cast<std::size_t>(e)].Runde, runde);
        sitze.insert(Chronik.Eintraege[static_cast<std::size_t>(e)].Sitz);
    }
    EXPECT_EQ(eintraege, static_cast<int>(Chronik.Eintraege.size()));
    EXPECT_EQ(sitze, (std::set<int>{1, 2, 3, 4}));
    const QModelIndex letzte = v.Modell()->index(v.Modell()->rowCount() - 1);
    EXPECT_TRUE(v.Liste()->viewport()->rect().contains(v.Liste()->visualRect(letzte)));
    Ablegen(F().grab().toImage(), QStringLiteral("spielverlauf_partie"));

    // Its end, as the game ends one: the chart beside the ranking list.
    int reichster = 1;
    for (int p = 2; p <= AnzahlSpieler; ++p)
        if (Spiel.Spieler[p].SpieltMit && Vermoegen(p) > Vermoegen(reichster)) reichster = p;
    ChronikEintragen(Ereignis::Spielende, 0, 0,
                     QStringLiteral("Das Spiel ist aus: %1 gewinnt.").arg(Spiel.Spielername[reichster]));
    v.Reiter()->setCurrentWidget(v.Schaubild());
    QTest::qWait(100);
    // The window as it stands under the ranking list, which leaves it as it is.
    const QImage fenster = F().grab().toImage();
    Beantworter c([&](QWidget* w) {
        if (w->objectName() != QStringLiteral("RangDialog")) {
            Bestaetigen(w);
            return;
        }
        ASSERT_TRUE(Abwarten(
            [w] { return w->findChild<Endstand*>() && w->findChild<Endstand*>()->isVisible(); }, 2000));
        QTest::qWait(50);
        auto* e = w->findChild<Endstand*>();
        QImage bild(QRect(F().frameGeometry()).united(e->frameGeometry()).united(w->frameGeometry()).size(),
                    QImage::Format_RGB32);
        bild.fill(Qt::darkGray);
        const QPoint ursprung =
            F().frameGeometry().united(e->frameGeometry()).united(w->frameGeometry()).topLeft();
        QPainter maler(&bild);
        maler.drawImage(F().geometry().topLeft() - ursprung, fenster);
        maler.drawImage(w->geometry().topLeft() - ursprung, w->grab().toImage());
        maler.drawImage(e->geometry().topLeft() - ursprung, e->grab().toImage());
        maler.end();
        Ablegen(bild, QStringLiteral("spielverlauf_partie_ende"));
        Ablegen(e->grab().toImage(), QStringLiteral("spielverlauf_partie_ende_schaubild"));
        EXPECT_TRUE(e->Schaubild()->Rangfolge()->text().contains(Spiel.Spielername[reichster]));
        Druecken(w, 1);
    });
    RanglisteZeigen(true);
    EXPECT_TRUE(c.Gesehen.contains(QStringLiteral("Rangliste")));
}

// After a load and after a resume the panel shows the newest entry and follows the entries that come; a
// player who scrolled up to read keeps the place, and scrolled down again the list follows once more.
TEST_F(SpielverlaufTest, FolgtDemNeuestenNachLadenUndFortsetzen) {
    for (const bool fortsetzen : {false, true}) {
        SCOPED_TRACE(fortsetzen ? "resume" : "load");
        SicherungEinschalten(fortsetzen);
        Starten({1280, 800});
        Zeigen();
        Spielgeschichte(10);
        const QString datei = QDir::current().absoluteFilePath(QStringLiteral("verlauf.ksp"));
        if (fortsetzen) {
            SicherungSchreiben();
        } else {
            ASSERT_TRUE(SpielstandSchreiben(datei));
            ASSERT_TRUE(ChronikdateiSchreiben(datei));
        }
        const int eintraege = static_cast<int>(Chronik.Eintraege.size());
        Loesen(&Zeuge);
        Programm.reset(); // as a crash ends it: the autosave stays
        {
            Beantworter ja([](QWidget* w) { Bestaetigen(w); });
            Starten({1280, 800});
            if (!fortsetzen) SpielLadenAus(datei);
        }
        Zeigen();
        ASSERT_GE(static_cast<int>(Chronik.Eintraege.size()), eintraege);
        auto sichtbar = [this](int zeile) {
            return Liste().viewport()->rect().intersects(Liste().visualRect(V().Modell()->index(zeile)));
        };
        auto neuesteSichtbar = [&] { return sichtbar(V().Modell()->rowCount() - 1); };
        EXPECT_TRUE(Abwarten(neuesteSichtbar, 2000)) << "newest entry out of view";
        EXPECT_FALSE(sichtbar(0)) << "the list is not longer than the panel";

        // New entries come into view.
        auto eintragen = [](int n) {
            for (int i = 0; i < n; ++i)
                ChronikEintragen(Ereignis::Wurf, 1, 2,
                                 QStringLiteral("Anna würfelt noch einmal und zieht ein Stück weiter."));
        };
        eintragen(6);
        EXPECT_TRUE(Abwarten(neuesteSichtbar, 2000)) << "does not follow";

        // Scrolled up to read: the place stays, the newest entries wait below.
        QScrollBar* leiste = Liste().verticalScrollBar();
        leiste->setValue(0);
        eintragen(6);
        QTest::qWait(100);
        EXPECT_EQ(leiste->value(), 0);
        EXPECT_FALSE(neuesteSichtbar());

        // Down again at the newest: the list follows once more.
        leiste->setValue(leiste->maximum());
        eintragen(6);
        EXPECT_TRUE(Abwarten(neuesteSichtbar, 2000)) << "does not follow after scrolling down";

        Loesen(&Zeuge);
        Programm.reset();
        SicherungEinschalten(false);
        QFile::remove(Sicherungsdatei());
    }
}
