// The window's helps beyond the original: Strg+Z, the pace and its key to hurry a computer, the tumbling
// dice, the sound toggle and the restart after a crash, driven as a person drives them.
#include "Fenstertest.h"

#include "platform/Ansicht.h"
#include "shell/Befehle.h"
#include "shell/Geometrie.h"
#include "shell/Sicherung.h"
#include "skript/Drehbuch.h"
#include "turn/Tempo.h"
#include "ui/Bilder.h"

#include <QAction>
#include <QCryptographicHash>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>

namespace {
QByteArray Abdruck(const QImage& bild) {
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes()),
        QCryptographicHash::Sha1);
}

// The field chosen by the last click is no part of a saved game.
QStringList OhneWahl(QStringList z) {
    static const QRegularExpression gewaehlt(QStringLiteral(" GewaehltesFeld=\\d+"));
    for (QString& zeile : z) zeile.remove(gewaehlt);
    return z;
}

class KomfortTest : public FensterTest {
protected:
    // Counts, by the seat whose turn it is, how often the dice picture changed between two repaint
    // requests of the board view.
    std::map<int, int> Wuerfelwechsel;
    QByteArray LetzteWuerfel;

    void WuerfelZaehlen() {
        Brettansicht& a = F().Ansicht();
        LetzteWuerfel = Abdruck(a.Wuerfelfeld());
        auto weiter = a.SpaeterZeichnen;
        a.SpaeterZeichnen = [this, &a, weiter](const QRect& r) {
            const QByteArray jetzt = Abdruck(a.Wuerfelfeld());
            if (jetzt != LetzteWuerfel) ++Wuerfelwechsel[Spiel.AmZug];
            LetzteWuerfel = jetzt;
            weiter(r);
        };
    }

    QString Ini(const QString& schluessel) const {
        return QSettings(QStringLiteral("Kaufrado.ini"), QSettings::IniFormat).value(schluessel).toString();
    }

    void TearDown() override {
        FensterTest::TearDown();
        TempoSetzen(Tempo::Gemaechlich);
        SicherungEinschalten(false);
    }
};

// A person's throw tumbles for about a third of a second before the faces settle, with faces of its own
// (the test platform fails on any draw it did not queue); a computer's throw and the pace "Sofort" show
// the faces at once.
TEST_F(KomfortTest, WuerfelRollenNurBeimMenschenUndNichtSofort) {
    EinstellungenAblegen(
        {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo"), QStringLiteral("Dora")},
        {{true, false}, {true, true}, {false, false}, {false, false}});
    Starten();
    Beantworter b([](QWidget* w) {
        if (!Druecken(w, 111)) Bestaetigen(w); // no purchase, every report confirmed
    });
    WuerfelZaehlen();
    QElapsedTimer uhr;
    qint64 ersterSchritt = -1;
    Zeuge.BeimSchritt = [&](const Brettzeuge::Schritt&) {
        if (ersterSchritt < 0) ersterSchritt = uhr.elapsed();
    };
    Plattform.Zahlen = {2, 3, 1, 2}; // Anna onto field 6, Bert onto field 4
    // While the dice roll, the window is as during a move: the menu grays, closing is refused.
    bool geschlossen = true, menueFrei = true;
    const auto rollenLassen = F().Ansicht().WuerfelRollen;
    F().Ansicht().WuerfelRollen = [&, rollenLassen] {
        const bool rollen = rollenLassen();
        if (rollen && Spiel.AmZug == 1)
            QTimer::singleShot(100, &F(), [&] {
                menueFrei = MenueOeffnen().IstFrei(Befehl::SpielLaden);
                geschlossen = F().close();
            });
        return rollen;
    };
    uhr.start();
    Taste(Qt::Key_Space);
    ASSERT_TRUE(Plattform.Zahlen.empty());
    EXPECT_FALSE(menueFrei);
    EXPECT_FALSE(geschlossen);
    EXPECT_FALSE(b.Gesehen.contains(QStringLiteral("Beenden")));
    F().Ansicht().WuerfelRollen = rollenLassen;
    EXPECT_GE(ersterSchritt, 280) << "the dice tumble before the piece moves";
    EXPECT_GE(Wuerfelwechsel[1], 8);
    EXPECT_EQ(Wuerfelwechsel[2], 1);
    // The tumble ends on the thrown faces: drawing Bert's faces once more leaves the dice as they are (inside
    // their rounded edges, where a face is opaque).
    Brettansicht& a = F().Ansicht();
    auto augen = [&a] {
        QList<QImage> z;
        for (const Punkt& p : WuerfelImFeld)
            z << a.Wuerfelfeld().copy(QRect(p.x + 8, p.y + 8, WuerfelAnzeige - 16, WuerfelAnzeige - 16));
        return z;
    };
    const QList<QImage> gezeigt = augen();
    const auto rollen = a.WuerfelRollen;
    a.WuerfelRollen = nullptr;
    a.WuerfelZeigen(1, 2);
    EXPECT_TRUE(augen() == gezeigt);
    a.WuerfelZeigen(1, 3);
    EXPECT_FALSE(augen() == gezeigt) << "the comparison sees the faces";
    a.WuerfelRollen = rollen;

    // At "Sofort" the person's dice show at once and the piece jumps.
    F().Menuepunkt(Befehl::Sofort)->trigger();
    ASSERT_TRUE(F().Menuepunkt(Befehl::Sofort)->isChecked());
    Wuerfelwechsel.clear();
    ersterSchritt = -1;
    Plattform.Zahlen = {1, 2, 2, 3}; // Anna onto field 9, Bert onto field 9
    uhr.restart();
    Taste(Qt::Key_Space);
    ASSERT_TRUE(Plattform.Zahlen.empty());
    EXPECT_LT(ersterSchritt, 100);
    EXPECT_LT(uhr.elapsed(), 1000) << "six steps of 400 ms would take 2.4 s";
    EXPECT_EQ(Wuerfelwechsel[1], 1);
}

// The pace is chosen in the menu, checked there, kept in Kaufrado.ini and read again at the next start;
// the steps take its time.
TEST_F(KomfortTest, TempoImMenueUndInDerIni) {
    Starten();
    Beantworter b([](QWidget* w) {
        if (!Druecken(w, 111)) Bestaetigen(w);
    });
    F().Menuepunkt(Befehl::Zuegig)->trigger();
    EXPECT_EQ(Ini(QStringLiteral("Tempo")), QStringLiteral("Zuegig"));
    EXPECT_TRUE(F().Menuepunkt(Befehl::Zuegig)->isChecked());
    EXPECT_FALSE(F().Menuepunkt(Befehl::Gemaechlich)->isChecked());
    Plattform.Zahlen = {2, 3}; // six steps
    Taste(Qt::Key_Space);
    ASSERT_EQ(Zeuge.Schritte.size(), 6u);
    for (std::size_t i = 1; i < Zeuge.Schritte.size(); ++i) {
        const qint64 abstand = Zeuge.Schritte[i].ms - Zeuge.Schritte[i - 1].ms;
        EXPECT_GE(abstand, 95) << i;
        EXPECT_LT(abstand, 300) << i;
    }
    F().Menuepunkt(Befehl::Sofort)->trigger();
    Loesen(&Zeuge);
    Programm.reset();
    TempoSetzen(Tempo::Gemaechlich); // a new process would know nothing of the last one
    Starten();
    EXPECT_EQ(AktuellesTempo(), Tempo::Sofort);
    EXPECT_TRUE(F().Menuepunkt(Befehl::Sofort)->isChecked());
}

// Escape or Space while a computer seat moves: the rest of its turn has no pauses; the next computer seat
// moves at the chosen pace again.
TEST_F(KomfortTest, TasteBeschleunigtDenRechnerzug) {
    EinstellungenAblegen(
        {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo"), QStringLiteral("Dora")},
        {{true, false}, {true, true}, {true, true}, {false, false}});
    Starten();
    Optionen.AutodialogeZeigen = false;
    Beantworter b([](QWidget* w) {
        if (!Druecken(w, 111)) Bestaetigen(w);
    });
    const std::vector<std::pair<Qt::Key, const char*>> tasten = {{Qt::Key_Escape, "Escape"},
                                                                 {Qt::Key_Space, "Leertaste"}};
    for (const auto& [t, name] : tasten) {
        const Qt::Key taste = t;
        Zeuge.Schritte.clear();
        Zeuge.BeimSchritt = [this, taste](const Brettzeuge::Schritt& s) {
            if (s.p == 2 && Zeuge.Schritte.size() >= 2 && Zeuge.Schritte[Zeuge.Schritte.size() - 2].p != 2)
                QTimer::singleShot(100, &F(), [this, taste] {
                    // After the closed purchase offer the window system gives the focus back on its own time.
                    F().activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));
                    QTest::keyClick(&F(), taste);
                });
        };
        // Anna 1+2, Bert 2+3, Cleo 1+3, each from its place.
        Plattform.Zahlen = {1, 2, 2, 3, 1, 3};
        Taste(Qt::Key_Space);
        Zeuge.BeimSchritt = nullptr;
        std::map<int, std::vector<qint64>> abstaende;
        for (std::size_t i = 1; i < Zeuge.Schritte.size(); ++i)
            if (Zeuge.Schritte[i].p == Zeuge.Schritte[i - 1].p)
                abstaende[Zeuge.Schritte[i].p].push_back(Zeuge.Schritte[i].ms - Zeuge.Schritte[i - 1].ms);
        ASSERT_GE(abstaende[2].size(), 3u) << name;
        EXPECT_GE(abstaende[2].front(), 390) << name << ": the key came after the first step";
        for (std::size_t k = 1; k < abstaende[2].size(); ++k)
            EXPECT_LT(abstaende[2][k], 60) << name << " " << k;
        for (qint64 a : abstaende[3]) EXPECT_GE(a, 390) << name;
        ASSERT_EQ(Spiel.AmZug, 1) << name;
    }
}

// Strg+Z does nothing right after a throw; after a purchase from the menu it takes it back, spot and all.
TEST_F(KomfortTest, StrgZNimmtDenKaufZurueck) {
    EinstellungenAblegen(
        {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo"), QStringLiteral("Dora")},
        {{true, false}, {false, false}, {false, false}, {false, false}});
    Starten();
    bool kaufen = false;
    Beantworter b([&kaufen](QWidget* w) {
        if (!Druecken(w, kaufen ? 110 : 111)) Bestaetigen(w);
    });
    Plattform.Zahlen = {1, 2};
    Taste(Qt::Key_Space); // Gaier-Apotheke declined
    const QStringList nachDemWurf = ZustandZeilen();
    EXPECT_FALSE(F().Menuepunkt(Befehl::Rueckgaengig)->isEnabled());
    Taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ZustandZeilen(), nachDemWurf);

    kaufen = true;
    ASSERT_TRUE(F().Menuepunkt(Befehl::GeschaeftKaufen)->isEnabled());
    F().Menuepunkt(Befehl::GeschaeftKaufen)->trigger();
    ASSERT_EQ(Spiel.Feld[4].Besitzer, 1);
    const QPoint spot(BesitzerPunkt(4).x, BesitzerPunkt(4).y);
    EXPECT_EQ(F().Ansicht().Brettbild().pixel(spot), Besitzerfarbe(1));
    EXPECT_TRUE(F().Menuepunkt(Befehl::Rueckgaengig)->isEnabled());
    Taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ZustandZeilen(), nachDemWurf);
    EXPECT_EQ(F().Ansicht().Brettbild().pixel(spot), Tuerkis);
    EXPECT_FALSE(F().Menuepunkt(Befehl::Rueckgaengig)->isEnabled());
}

// M switches the sounds off and on, with the check mark, kept in Kaufrado.ini for the next start.
TEST_F(KomfortTest, KlaengeMitM) {
    Starten();
    ASSERT_TRUE(F().Lautsprecher().Eingeschaltet());
    Taste(Qt::Key_M);
    EXPECT_FALSE(F().Lautsprecher().Eingeschaltet());
    EXPECT_EQ(Ini(QStringLiteral("Klaenge")), QStringLiteral("false"));
    F().Menues()[4]->popup(QPoint(0, 0));
    F().Menues()[4]->hide();
    EXPECT_FALSE(F().Menuepunkt(BefehlKlaenge)->isChecked());
    Loesen(&Zeuge);
    Programm.reset();
    Starten();
    EXPECT_FALSE(F().Lautsprecher().Eingeschaltet());
    Taste(Qt::Key_M);
    EXPECT_TRUE(F().Lautsprecher().Eingeschaltet());
    EXPECT_EQ(Ini(QStringLiteral("Klaenge")), QStringLiteral("true"));
}

// The program goes without its exit question, as a crash ends it; at the next start Yes shows the same
// board as before, from the pieces to the owner spots and the money.
TEST_F(KomfortTest, NachDemAbsturzDasselbeBrett) {
    SicherungEinschalten(true);
    Starten();
    F().Menuepunkt(Befehl::Sofort)->trigger(); // without pauses: the pace plays no part here
    {
        Beantworter b([](QWidget* w) {
            if (!Druecken(w, 110)) Bestaetigen(w);
        });
        for (auto [a, w] : std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 3}, {1, 2}}) {
            Plattform.Zahlen = {a, w};
            Taste(Qt::Key_Space);
        }
    }
    ASSERT_EQ(Spiel.Feld[6].Besitzer, 2);
    const QImage brett = F().Ansicht().Brettbild().copy();
    const QStringList zustand = OhneWahl(ZustandZeilen());
    Loesen(&Zeuge);
    Programm.reset(); // no exit question: the file stays
    ASSERT_TRUE(QFile::exists(QStringLiteral("Kaufrado.spiel.db")));
    QStringList fragen;
    Beantworter ja([&fragen](QWidget* w) {
        fragen << w->windowTitle();
        Druecken(w, QMessageBox::Yes);
    });
    Starten();
    EXPECT_EQ(fragen, QStringList{QStringLiteral("Kaufrado")});
    EXPECT_EQ(OhneWahl(ZustandZeilen()), zustand);
    EXPECT_TRUE(F().Ansicht().Brettbild() == brett);
    Ablegen(F().grab().toImage(), QStringLiteral("fenster_nach_absturz"));
}
} // namespace
