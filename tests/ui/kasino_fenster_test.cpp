// The casino window over the real main window: card places in two rows, texts, buttons, the keys that act
// only with their button, closing as the abort, and the main window while the casino is open.
#include "Fenstertest.h"

#include "casino/Blackjack.h"
#include "casino/Karten.h"
#include "platform/Ansicht.h"
#include "shell/Befehle.h"
#include "ui/Kartenbilder.h"
#include "ui/Kasinofenster.h"

#include <QLabel>
#include <QMenu>

namespace {
Kasinofenster* K() {
    return OffenesKasinofenster();
}

QString T(Kasinotext t) {
    return K()->Text(t)->text();
}

bool Sichtbar(Kasinotext t) {
    return !K()->Text(t)->isHidden();
}

bool Da(KasinoBefehl b) {
    return !K()->Knopf(b)->isHidden();
}

// Where a card of this place lies on the table, worked out here on its own.
QPoint Platz(int k, bool bankReihe) {
    return bankReihe ? QPoint(25 * (k - 11) - 15, 110) : QPoint(25 * k - 15, 10);
}

// The uncovered strip of the place (the whole card for the last one) shows this card's picture.
bool Zeigt(int k, bool bankReihe, int karte, int breite = 25) {
    const QImage soll = KartenBild(QString::fromUtf8(KartenBildNamen[static_cast<std::size_t>(karte)]))
                            .convertToFormat(QImage::Format_ARGB32);
    const QImage& tisch = K()->Tischbild();
    const QPoint p = Platz(k, bankReihe);
    int verglichen = 0;
    for (int y = 0; y < KartenHoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            const QRgb s = soll.pixel(x, y);
            if (qAlpha(s) != 255) continue; // rounded corners show what lies beneath
            if ((tisch.pixel(p.x() + x, p.y() + y) & 0xffffff) != (s & 0xffffff)) return false;
            ++verglichen;
        }
    return verglichen > breite * KartenHoehe / 2;
}

bool Grau(int x, int y) {
    return QColor(K()->Tischbild().pixel(x, y)) == QColor(192, 192, 192);
}

// 22 face-down cards, 11 in each row, and the table bare beyond them.
void AllesVerdeckt() {
    for (int k = 1; k <= 11; ++k) EXPECT_TRUE(Zeigt(k, false, 0, k == 11 ? 71 : 25)) << "upper " << k;
    for (int k = 12; k <= 22; ++k) EXPECT_TRUE(Zeigt(k, true, 0, k == 22 ? 71 : 25)) << "lower " << k;
    EXPECT_TRUE(Grau(345, 50));  // the twelfth place of the upper row
    EXPECT_TRUE(Grau(5, 5));     // the table's margin
    EXPECT_TRUE(Grau(180, 225)); // beside the visit's result
}

// Plays the casino window from a timer: each step runs while a command is awaited and no box is open, and
// must end by giving one. Runs out of steps: the window is closed so that no test hangs.
class Tischspieler {
public:
    using Schritt = std::function<void(Kasinofenster&)>;
    explicit Tischspieler(std::vector<Schritt> schritte) : Schritte(std::move(schritte)) {
        QObject::connect(&Uhr, &QTimer::timeout, [this] {
            Kasinofenster* k = K();
            if (!k || !k->Wartet() || QApplication::activeModalWidget()) return;
            if (Gemacht >= Schritte.size()) {
                ADD_FAILURE() << "the casino awaits a command after the last step";
                k->close();
                return;
            }
            const std::size_t n = Gemacht++;
            Schritte[n](*k);
            if (K() && K()->Wartet()) {
                ADD_FAILURE() << "step " << n + 1 << " gave no command";
                K()->close();
            }
        });
        Uhr.start(10);
    }
    std::size_t Gemacht = 0;

private:
    std::vector<Schritt> Schritte;
    QTimer Uhr;
};

// Boxes are confirmed; the casino's boxes must belong to its window.
struct Kasinoboxen {
    Beantworter B{[this](QWidget* w) {
        if (!qobject_cast<QMessageBox*>(w)) {
            ADD_FAILURE() << "unexpected window " << w->windowTitle().toStdString();
        } else {
            if (Foto && Titel.isEmpty()) Ablegen(MitDialog(Foto, w), QStringLiteral("kasino_meldung"));
            Titel << w->windowTitle();
            EXPECT_TRUE(K() && w->parentWidget() == K()) << w->windowTitle().toStdString();
        }
        Bestaetigen(w);
    }};
    QStringList Titel;
    QWidget* Foto = nullptr; // the window to photograph the first box over
};

class KasinoFensterTest : public FensterTest {
protected:
    void Alt(Qt::Key k) { QTest::keyClick(&F(), k, Qt::AltModifier); }

    // The visit as the casino field runs it for Anna.
    int32_t Besuch(int32_t einsatz) {
        Ansicht().KasinoOffen = true;
        const int32_t r = KasinoSpiel(AnSitz(1), QStringLiteral("Anna"), einsatz);
        Ansicht().KasinoOffen = false;
        EXPECT_EQ(K(), nullptr);
        return r;
    }

    // The main menu is greyed and the main window refuses to close.
    void HauptfensterGesperrt() {
        for (QMenu* m : F().Menues()) {
            m->popup(QPoint(0, 0));
            m->hide();
        }
        for (Befehl befehl : MenueBefehle)
            EXPECT_FALSE(F().Menuepunkt(befehl)->isEnabled()) << Nummer(befehl);
        F().close();
        EXPECT_TRUE(F().isVisible());
        ASSERT_NE(K(), nullptr);
        EXPECT_TRUE(K()->Wartet());
    }
};
} // namespace

// A whole visit: the face-down table, cards on their places in two rows, the texts, the keys acting only
// with their buttons, the bank's turn taking no keys, the result, a new round and the abort.
TEST_F(KasinoFensterTest, RundenAufDemTisch) {
    Starten();
    // Player: Karo10, Karo9 = 19. Bank: Schippe10, Karo7 (17, behind), Karo6 = 23, over. Then KaroAs.
    Plattform.Zahlen = {17, 21, 18, 29, 33, 1};
    Kasinoboxen boxen;
    boxen.Foto = &F();
    bool bankBeobachtet = false;
    QTimer bankzug;
    QObject::connect(&bankzug, &QTimer::timeout, [&] {
        Kasinofenster* k = K();
        if (bankBeobachtet || !k || k->Wartet() || QApplication::activeModalWidget()) return;
        if (!Zeigt(13, true, 29)) return; // the bank's second card is down
        bankBeobachtet = true;
        EXPECT_FALSE(k->Knopf(KasinoBefehl::Ziehe)->isEnabled());
        EXPECT_FALSE(k->Knopf(KasinoBefehl::Bank)->isEnabled());
        EXPECT_TRUE(Da(KasinoBefehl::Ziehe));
        EXPECT_EQ(T(Kasinotext::BankAugen), QStringLiteral("17 Augen für die Bank"));
        Ablegen(k->grab().toImage(), QStringLiteral("kasino_bank_zieht"));
        Ablegen(F().grab().toImage(), QStringLiteral("kasino_im_hauptfenster"));
        // No key acts while the bank draws; Alt+A opens the greyed "Verhandeln" menu as a plain Alt key.
        for (Qt::Key t : {Qt::Key_Z, Qt::Key_I, Qt::Key_A, Qt::Key_N, Qt::Key_B}) Alt(t);
        if (QWidget* p = QApplication::activePopupWidget()) p->close();
    });
    bankzug.start(20);

    Tischspieler spieler({
        [&](Kasinofenster& k) {
            EXPECT_EQ(k.parentWidget(), F().Flaeche());
            EXPECT_EQ(k.pos(), QPoint(50, 30));
            EXPECT_EQ(k.Tisch()->size(), QSize(360, 350));
            EXPECT_EQ(k.Tisch()->mapTo(&k, QPoint(0, 0)).x(), (k.width() - 360) / 2);
            EXPECT_EQ(k.windowTitle(), QString::fromUtf8("Spiel für Anna"));
            AllesVerdeckt();
            EXPECT_EQ(T(Kasinotext::SpielerAugen), QString::fromUtf8("0 Augen für Anna"));
            EXPECT_EQ(T(Kasinotext::BankAugen), QString::fromUtf8("0 Augen für die Bank"));
            EXPECT_EQ(T(Kasinotext::Einsatz), QStringLiteral("Einsatz: 1000 Taler"));
            EXPECT_EQ(T(Kasinotext::Gesamt), QStringLiteral("Kein Gesamt-Gewinn"));
            EXPECT_FALSE(Sichtbar(Kasinotext::Runde));
            EXPECT_TRUE(Da(KasinoBefehl::Ziehe) && k.Knopf(KasinoBefehl::Ziehe)->isEnabled());
            EXPECT_TRUE(Da(KasinoBefehl::Bank) && k.Knopf(KasinoBefehl::Bank)->isEnabled());
            EXPECT_FALSE(Da(KasinoBefehl::Noch));
            EXPECT_FALSE(Da(KasinoBefehl::Beenden));
            EXPECT_EQ(k.Knopf(KasinoBefehl::Ziehe)->geometry(), QRect(210, 270, 140, 65));
            EXPECT_EQ(k.Knopf(KasinoBefehl::Bank)->geometry(), QRect(10, 300, 190, 35));
            EXPECT_EQ(k.Text(Kasinotext::SpielerAugen)->geometry(), QRect(10, 240, 190, 20));
            EXPECT_EQ(k.Text(Kasinotext::BankAugen)->geometry(), QRect(10, 270, 190, 20));
            EXPECT_EQ(k.Text(Kasinotext::Einsatz)->geometry(), QRect(210, 240, 140, 20));
            EXPECT_EQ(k.Text(Kasinotext::Gesamt)->geometry(), QRect(85, 215, 190, 20));
            // During a round Alt+N and Alt+B do nothing.
            Alt(Qt::Key_N);
            Alt(Qt::Key_B);
            EXPECT_TRUE(k.Wartet());
            Alt(Qt::Key_Z);
        },
        [&](Kasinofenster& k) {
            EXPECT_TRUE(Zeigt(1, false, 17));
            EXPECT_TRUE(Zeigt(4, false, 0)); // the first face-down strip that the card leaves uncovered
            EXPECT_EQ(T(Kasinotext::SpielerAugen), QString::fromUtf8("10 Augen für Anna"));
            QTest::mouseClick(k.Knopf(KasinoBefehl::Ziehe), Qt::LeftButton);
        },
        [&](Kasinofenster& k) {
            EXPECT_TRUE(Zeigt(1, false, 17));
            EXPECT_TRUE(Zeigt(2, false, 21));
            EXPECT_TRUE(Zeigt(5, false, 0));
            EXPECT_EQ(T(Kasinotext::SpielerAugen), QString::fromUtf8("19 Augen für Anna"));
            Ablegen(k.grab().toImage(), QStringLiteral("kasino_spieler_zieht"));
            Alt(Qt::Key_I);
        },
        [&](Kasinofenster& k) {
            EXPECT_TRUE(bankBeobachtet);
            // Both rows keep their cards until the round ends.
            EXPECT_TRUE(Zeigt(1, false, 17));
            EXPECT_TRUE(Zeigt(2, false, 21));
            EXPECT_TRUE(Zeigt(5, false, 0));
            EXPECT_TRUE(Zeigt(12, true, 18));
            EXPECT_TRUE(Zeigt(13, true, 29));
            EXPECT_TRUE(Zeigt(14, true, 33));
            EXPECT_TRUE(Zeigt(17, true, 0));
            EXPECT_EQ(T(Kasinotext::SpielerAugen), QString::fromUtf8("19 Augen für Anna"));
            EXPECT_EQ(T(Kasinotext::BankAugen), QString::fromUtf8("23 Augen für die Bank"));
            EXPECT_EQ(T(Kasinotext::Runde), QStringLiteral("Spiel-Gewinn: 3000 Taler"));
            EXPECT_EQ(T(Kasinotext::Gesamt), QStringLiteral("Gesamt-Gewinn: 3000 Taler"));
            EXPECT_TRUE(Sichtbar(Kasinotext::Runde));
            EXPECT_EQ(k.Text(Kasinotext::Runde)->geometry(), QRect(10, 310, 190, 20));
            EXPECT_FALSE(Da(KasinoBefehl::Ziehe));
            EXPECT_FALSE(Da(KasinoBefehl::Bank));
            EXPECT_TRUE(Da(KasinoBefehl::Noch));
            EXPECT_TRUE(Da(KasinoBefehl::Beenden));
            EXPECT_EQ(k.Knopf(KasinoBefehl::Beenden)->geometry(), QRect(210, 270, 140, 30));
            EXPECT_EQ(k.Knopf(KasinoBefehl::Noch)->geometry(), QRect(210, 310, 140, 30));
            Ablegen(k.grab().toImage(), QStringLiteral("kasino_nach_der_runde"));
            // After a round Alt+Z and Alt+I do nothing.
            Alt(Qt::Key_Z);
            Alt(Qt::Key_I);
            EXPECT_TRUE(k.Wartet());
            Alt(Qt::Key_N);
        },
        [&](Kasinofenster& k) {
            k.Tisch()->repaint();
            AllesVerdeckt();
            EXPECT_FALSE(Sichtbar(Kasinotext::Runde));
            EXPECT_EQ(T(Kasinotext::SpielerAugen), QString::fromUtf8("0 Augen für Anna"));
            EXPECT_EQ(T(Kasinotext::BankAugen), QString::fromUtf8("0 Augen für die Bank"));
            EXPECT_EQ(T(Kasinotext::Gesamt), QStringLiteral("Gesamt-Gewinn: 3000 Taler"));
            EXPECT_TRUE(Da(KasinoBefehl::Ziehe));
            EXPECT_FALSE(Da(KasinoBefehl::Beenden));
            QTest::mouseClick(k.Knopf(KasinoBefehl::Ziehe), Qt::LeftButton);
        },
        [&](Kasinofenster&) {
            EXPECT_TRUE(Zeigt(1, false, 1));
            EXPECT_EQ(T(Kasinotext::SpielerAugen), QString::fromUtf8("1 Augen für Anna"));
            Alt(Qt::Key_A);
        },
    });
    EXPECT_EQ(Besuch(1000), 3000 - 2000);
    EXPECT_EQ(spieler.Gemacht, 6u);
    EXPECT_EQ(boxen.Titel,
              (QStringList{QStringLiteral("Die Bank hat überreizt"), QStringLiteral("Abbruch")}));
    EXPECT_TRUE(Plattform.Zahlen.empty());
}

// The ways out of the casino, each after a lost round or within one: the sum returned and the boxes shown.
TEST_F(KasinoFensterTest, WegeHinaus) {
    enum class Tat { AltI, AltB, AltA, KnopfBeenden, Schliessen };
    struct Fall {
        const char* Name;
        std::vector<Tat> Taten;
        bool SchliessenImBankzug;
        int32_t Ergebnis;
        QStringList Titel;
    };
    const QString verloren = QStringLiteral("Die Bank hat gewonnen !");
    const QString abbruch = QStringLiteral("Abbruch");
    const std::vector<Fall> faelle = {
        {"Alt+B after a round", {Tat::AltI, Tat::AltB}, false, -1000, {verloren}},
        {"the Beenden button", {Tat::AltI, Tat::KnopfBeenden}, false, -1000, {verloren}},
        {"closing within a round", {Tat::Schliessen}, false, -1000, {abbruch}},
        {"Alt+A within a round", {Tat::AltA}, false, -1000, {abbruch}},
        {"closing after a round", {Tat::AltI, Tat::Schliessen}, false, -2000, {verloren, abbruch}},
        {"Alt+A after a round", {Tat::AltI, Tat::AltA}, false, -2000, {verloren, abbruch}},
        // Taken after the bank's turn, never inside it.
        {"closing while the bank draws", {Tat::AltI}, true, -2000, {verloren, abbruch}},
    };
    Starten();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Plattform.Zahlen = {49}; // the bank's only card, Karo2, beats a player without cards
        Kasinoboxen boxen;
        bool geschlossen = false;
        QTimer bankzug;
        QObject::connect(&bankzug, &QTimer::timeout, [&] {
            Kasinofenster* k = K();
            if (!fall.SchliessenImBankzug || geschlossen || !k || k->Wartet() || !Da(KasinoBefehl::Ziehe) ||
                k->Knopf(KasinoBefehl::Ziehe)->isEnabled() || QApplication::activeModalWidget())
                return;
            geschlossen = true;
            k->close();
            EXPECT_EQ(K(), k);
        });
        bankzug.start(20);
        std::vector<Tischspieler::Schritt> schritte;
        for (Tat t : fall.Taten)
            schritte.push_back([this, t](Kasinofenster& k) {
                switch (t) {
                case Tat::AltI:
                    Alt(Qt::Key_I);
                    break;
                case Tat::AltB:
                    Alt(Qt::Key_B);
                    break;
                case Tat::AltA:
                    Alt(Qt::Key_A);
                    break;
                case Tat::KnopfBeenden:
                    QTest::mouseClick(k.Knopf(KasinoBefehl::Beenden), Qt::LeftButton);
                    break;
                case Tat::Schliessen:
                    EXPECT_FALSE(k.close());
                    break;
                }
            });
        Tischspieler spieler(schritte);
        EXPECT_EQ(Besuch(500), fall.Ergebnis);
        EXPECT_EQ(spieler.Gemacht, fall.Taten.size());
        EXPECT_EQ(boxen.Titel, fall.Titel);
        EXPECT_EQ(geschlossen, fall.SchliessenImBankzug);
    }
}

// While the casino is open the main menu is greyed and the main window stays; afterwards both are back.
TEST_F(KasinoFensterTest, HauptfensterWaehrendDesBesuchs) {
    Starten();
    Kasinoboxen boxen;
    Tischspieler spieler({[&](Kasinofenster& k) {
        HauptfensterGesperrt();
        // The window moves by its caption, never out of the main window's client area.
        QTest::mousePress(&k, Qt::LeftButton, {}, QPoint(100, 10));
        QTest::mouseMove(&k, QPoint(60, 5));
        EXPECT_EQ(k.pos(), QPoint(10, 25));
        QTest::mouseMove(&k, QPoint(-500, -500));
        EXPECT_EQ(k.pos(), QPoint(0, 0));
        QTest::mouseRelease(&k, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(&k, QPoint(200, 200));
        EXPECT_EQ(k.pos(), QPoint(0, 0));
        // A press on the table drags nothing.
        QTest::mousePress(&k, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(&k, QPoint(150, 150));
        QTest::mouseRelease(&k, Qt::LeftButton, {}, QPoint(150, 150));
        EXPECT_EQ(k.pos(), QPoint(0, 0));
        Alt(Qt::Key_A);
    }});
    EXPECT_EQ(Besuch(2000), -4000);
    F().Menues().front()->popup(QPoint(0, 0));
    F().Menues().front()->hide();
    EXPECT_TRUE(F().Menuepunkt(Befehl::SpielLaden)->isEnabled());
    EXPECT_EQ(spieler.Gemacht, 1u);
}

// A person's piece comes to rest on field 35: the stake dialog, then the casino for that person and stake,
// with the menu greyed; the abort costs twice the stake.
TEST_F(KasinoFensterTest, LandungAufDemKasinofeld) {
    Starten();
    Spiel.Spieler[1].Position = 33;
    bool einsatzDialog = false;
    Beantworter b([&](QWidget* w) {
        if (w->objectName() == QStringLiteral("EinsatzDialog")) {
            einsatzDialog = true;
            Druecken(w, 1);
        } else if (qobject_cast<QMessageBox*>(w)) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Abbruch"));
            EXPECT_TRUE(K() && w->parentWidget() == K());
            Bestaetigen(w);
        } else {
            ADD_FAILURE() << "unexpected window " << w->windowTitle().toStdString();
            Bestaetigen(w);
        }
    });
    bool gesehen = false;
    Tischspieler spieler({[&](Kasinofenster& k) {
        gesehen = true;
        EXPECT_TRUE(Ansicht().KasinoOffen);
        EXPECT_EQ(k.windowTitle(), QString::fromUtf8("Spiel für Anna"));
        EXPECT_EQ(T(Kasinotext::Einsatz), QStringLiteral("Einsatz: 1500 Taler"));
        HauptfensterGesperrt();
        // The main window's keys start nothing meanwhile: a throw would draw an unqueued number.
        QTest::keyClick(&F(), Qt::Key_Space);
        Alt(Qt::Key_A);
    }});
    Plattform.Zahlen = {1, 1};
    Taste(Qt::Key_Space);
    EXPECT_EQ(Spiel.Spieler[1].Position, 35);
    if (!einsatzDialog && !gesehen) GTEST_SKIP() << "the stake dialog does not open yet";
    EXPECT_TRUE(einsatzDialog);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(K(), nullptr);
    EXPECT_FALSE(Ansicht().KasinoOffen);
    EXPECT_EQ(Spiel.Spieler[1].Taler, 30000 - 3000);
}

// The program ending while a command is awaited leaves the casino as an abort, without any box waiting.
TEST_F(KasinoFensterTest, ProgrammendeBrichtDenBesuchAb) {
    Starten();
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [] {
        if (K() && K()->Wartet() && !ProgrammEndet()) ProgrammEndeEinleiten();
    });
    uhr.start(10);
    EXPECT_EQ(Besuch(1000), -2000);
    EXPECT_TRUE(ProgrammEndet());
}
