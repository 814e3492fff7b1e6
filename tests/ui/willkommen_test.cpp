// The welcome at the first start in the window: it opens only without settings, "Spielen" stores the
// seating as the names dialog does and the preferences as the menu does, and the keyboard works it.
#include "Fenstertest.h"

#include "computer/Staerke.h"
#include "turn/Tempo.h"
#include "ui/Willkommen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>

namespace {
QByteArray Dateiinhalt(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Ini(const QString& schluessel) {
    return QSettings(QStringLiteral("Kaufrado.ini"), QSettings::IniFormat).value(schluessel).toString();
}

class WillkommenTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        ASSERT_TRUE(QFile::remove(QStringLiteral("Kaufrado.cfg")));
    }
};
} // namespace

// A folder with settings starts as before; without them the welcome comes first, and closing it leaves
// the first start as it always was: the loading warning, no settings file, no preference stored.
TEST_F(FensterTest, WillkommenNurOhneEinstellungen) {
    struct Fall {
        bool MitEinstellungen;
        QStringList Fenster;
    };
    const Fall faelle[] = {
        {true, {}},
        {false, {QStringLiteral("Willkommen bei Kaufrado"), QStringLiteral("Problem")}},
    };
    for (const Fall& fall : faelle) {
        if (!fall.MitEinstellungen) {
            ASSERT_TRUE(QFile::remove(QStringLiteral("Kaufrado.cfg")));
        }
        const QByteArray vorher = Dateiinhalt(QStringLiteral("Kaufrado.cfg"));
        Beantworter b([](QWidget* w) {
            if (qobject_cast<Willkommensdialog*>(w))
                w->close(); // the title bar's close button
            else
                Bestaetigen(w);
        });
        Starten();
        EXPECT_EQ(b.Gesehen, fall.Fenster) << fall.MitEinstellungen;
        EXPECT_EQ(Dateiinhalt(QStringLiteral("Kaufrado.cfg")), vorher) << fall.MitEinstellungen;
        EXPECT_FALSE(QSettings(QStringLiteral("Kaufrado.ini"), QSettings::IniFormat)
                         .contains(QStringLiteral("MeldungenImVerlauf")));
        EXPECT_FALSE(Spiel.Spieler[2].Automatisch) << fall.MitEinstellungen;
        Loesen(&Zeuge);
        Programm.reset();
    }
}

// "Spielen" with the preset and some changes: the settings file is byte for byte the one the names
// dialog writes for the same seating, and pace, strength and reports are kept as the menu keeps them.
TEST_F(WillkommenTest, SpielenSpeichertWieDerNamendialogUndDasMenue) {
    QStringList vorgabe;
    Beantworter b([&](QWidget* w) {
        auto* d = qobject_cast<Willkommensdialog*>(w);
        if (!d) return Bestaetigen(w);
        for (int p = 1; p <= 4; ++p) vorgabe << d->Name(p)->text();
        // Within the screen, with no row squeezed.
        EXPECT_TRUE(d->screen()->availableGeometry().contains(d->frameGeometry()));
        for (int p = 1; p <= 4; ++p)
            EXPECT_GE(d->Name(p)->height(), d->Name(p)->minimumSizeHint().height()) << p;
        for (int p = 2; p <= 4; ++p) {
            EXPECT_EQ(d->Art(p)->currentText(), QStringLiteral("Computer")) << p;
            EXPECT_TRUE(d->SpieltMit(p)->isChecked()) << p;
        }
        d->Name(1)->setText(QStringLiteral("Ottokar der Große")); // longer than a name may be
        d->Art(3)->setCurrentIndex(0);                            // a person
        d->SpieltMit(4)->setChecked(false);
        d->Staerkewahl()->button(1)->click();
        d->Tempowahl()->button(1)->click();
        d->MeldungenImVerlauf()->setChecked(true);
        d->Spielen()->click();
    });
    Starten();
    EXPECT_EQ(b.Gesehen, QStringList{QStringLiteral("Willkommen bei Kaufrado")});
    EXPECT_EQ(vorgabe, QStringList({QString::fromUtf8("Hägar"), QStringLiteral("Kunigunde"),
                                    QStringLiteral("Sam"), QStringLiteral("Emma")}));
    const QByteArray geschrieben = Dateiinhalt(QStringLiteral("Kaufrado.cfg"));
    EXPECT_EQ(geschrieben, QByteArray("Ottokar d\r\n1\r\n0\r\nKunigunde\r\n1\r\n1\r\nSam\r\n1\r\n0\r\n"
                                      "Emma\r\n0\r\n1\r\n0\r\n1\r\n1\r\n"));
    EXPECT_EQ(Ini(QStringLiteral("Tempo")), QStringLiteral("Zuegig"));
    EXPECT_EQ(Ini(QStringLiteral("Computerstaerke")), QStringLiteral("Stark"));
    EXPECT_EQ(Ini(QStringLiteral("MeldungenImVerlauf")), QStringLiteral("true"));
    // The game plays with it at once.
    EXPECT_EQ(AktuellesTempo(), Tempo::Zuegig);
    EXPECT_EQ(Computerstaerke(), Staerke::Stark);
    EXPECT_TRUE(MeldungenImVerlauf());
    EXPECT_EQ(Spiel.Spielername[1], QStringLiteral("Ottokar d"));
    EXPECT_TRUE(Spiel.Spieler[2].Automatisch);
    EXPECT_FALSE(Spiel.Spieler[3].Automatisch);
    EXPECT_FALSE(Spiel.Spieler[4].SpieltMit);
    EXPECT_TRUE(F().WuerfelKnopf()->isEnabled());

    // The names dialog, confirmed unchanged, writes the same bytes.
    ASSERT_TRUE(QFile::remove(QStringLiteral("Kaufrado.cfg")));
    Beantworter namen([](QWidget* w) {
        if (!Druecken(w, Id(Steuerelement::OK))) Bestaetigen(w);
    });
    F().Menuepunkt(Befehl::Mitspieler)->trigger();
    EXPECT_EQ(namen.Gesehen, QStringList{QStringLiteral("Mitspieler")});
    EXPECT_EQ(Dateiinhalt(QStringLiteral("Kaufrado.cfg")), geschrieben);
}

// The keyboard alone: the mnemonics choose, and Enter is "Spielen" with the preset, which seats three
// computers beside the person.
TEST_F(WillkommenTest, MitDerTastatur) {
    bool stark = false, sofort = false, meldungen = false;
    Beantworter b([&](QWidget* w) {
        auto* d = qobject_cast<Willkommensdialog*>(w);
        if (!d) return Bestaetigen(w);
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        QTest::keyClick(d, Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(d, Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(d, Qt::Key_M, Qt::AltModifier);
        // A mnemonic presses its button as a click that shows for a moment.
        QTest::qWait(250);
        stark = d->Staerkewahl()->checkedId() == 1;
        sofort = d->Tempowahl()->checkedId() == 2;
        meldungen = d->MeldungenImVerlauf()->isChecked();
        // Back to the preset's choices, then Enter.
        QTest::keyClick(d, Qt::Key_K, Qt::AltModifier);
        QTest::keyClick(d, Qt::Key_G, Qt::AltModifier);
        QTest::keyClick(d, Qt::Key_M, Qt::AltModifier);
        d->Spielen()->setFocus();
        QTest::keyClick(d, Qt::Key_1, Qt::AltModifier);
        QTest::qWait(250);
        EXPECT_EQ(QApplication::focusWidget(), d->Name(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    Starten();
    EXPECT_TRUE(stark);
    EXPECT_TRUE(sofort);
    EXPECT_TRUE(meldungen);
    EXPECT_EQ(b.Gesehen, QStringList{QStringLiteral("Willkommen bei Kaufrado")});
    EXPECT_EQ(Dateiinhalt(QStringLiteral("Kaufrado.cfg")),
              QByteArray("H\xe4gar\r\n1\r\n0\r\nKunigunde\r\n1\r\n1\r\nSam\r\n1\r\n1\r\nEmma\r\n1\r\n1\r\n"
                         "0\r\n1\r\n1\r\n"));
    EXPECT_EQ(Ini(QStringLiteral("Tempo")), QStringLiteral("Gemaechlich"));
    EXPECT_EQ(Ini(QStringLiteral("Computerstaerke")), QStringLiteral("Klassisch"));
    EXPECT_EQ(Ini(QStringLiteral("MeldungenImVerlauf")), QStringLiteral("false"));
}
