// The board by keyboard and for screen readers, driven as a person drives it: the keyboard's place and its
// frame, a turn played by keys alone, and the accessible tree's names following the game.
#include "Fenstertest.h"

#include "model/Hilfen.h"
#include "shell/Befehlsnummern.h"
#include "shops/Feldauskunft.h"
#include "shops/Verkauf.h"
#include "ui/Brettzugang.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <QScrollArea>
#include <set>

namespace {
// Presses a button of a modal window by its keys: its mnemonic, or Return for the default button.
void KnopfPerTaste(QWidget* w, const QString& text) {
    for (QAbstractButton* k : w->findChildren<QAbstractButton*>()) {
        if (QString(k->text()).remove(QLatin1Char('&')) != text) continue;
        const QKeySequence taste = QKeySequence::mnemonic(k->text());
        if (!taste.isEmpty())
            QTest::keySequence(w, taste);
        else if (auto* p = qobject_cast<QPushButton*>(k); p && p->isDefault())
            QTest::keyClick(w, Qt::Key_Return);
        else
            ADD_FAILURE() << "no key for " << text.toStdString();
        return;
    }
    ADD_FAILURE() << "no button " << text.toStdString() << " in " << w->windowTitle().toStdString();
}

// A message box confirmed by keys: Yes to a question, OK to a report.
void BoxPerTaste(QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) return;
    QAbstractButton* k =
        box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok);
    if (k) KnopfPerTaste(w, QString(k->text()).remove(QLatin1Char('&')));
}

class BrettzugangTest : public FensterTest {
protected:
    std::vector<std::pair<QAccessible::Event, int>> Meldungen; // what the board told a reader: event, child

    void SetUp() override {
        FensterTest::SetUp();
        BrettzugangMithoeren(
            [this](const QAccessibleEvent& e) { Meldungen.emplace_back(e.type(), e.child()); });
    }
    void TearDown() override {
        BrettzugangMithoeren(nullptr);
        FensterTest::TearDown();
    }

    // A key as the keyboard gives it: to the widget with the focus, which must be the board.
    void Brettaste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        F().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));
        ASSERT_EQ(QApplication::focusWidget(), F().Flaeche());
        QTest::keyClick(F().Flaeche(), k, m);
    }
    // A menu opened by its Alt key and one of its items chosen by its mnemonic.
    void Menuetasten(Qt::Key menue, Qt::Key punkt) {
        Brettaste(menue, Qt::AltModifier);
        QMenu* offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(offen, nullptr);
        QTest::keyClick(offen, punkt);
    }
    QAccessibleInterface* Brett() { return QAccessible::queryAccessibleInterface(F().Flaeche()); }
    QString Name(int ziel) { return Brett()->child(ziel - 1)->text(QAccessible::Name); }
    bool Gemeldet(QAccessible::Event art, int ziel) const {
        return std::find(Meldungen.begin(), Meldungen.end(), std::pair(art, ziel - 1)) != Meldungen.end();
    }
    // Every field and area named from the game's state as it stands, the dice from the faces shown.
    void NamenWieDerStand(const char* wann) {
        for (int z = 1; z <= LetztesZiel; ++z)
            EXPECT_EQ(Name(z).toStdString(), Zugangsname(z).toStdString()) << wann << ", Ziel " << z;
        const auto& augen = F().Ansicht().Inhalt().Augen;
        EXPECT_EQ(Name(Wuerfelziel).toStdString(), Wuerfelname(augen[0], augen[1]).toStdString()) << wann;
    }
};
} // namespace

// Arrows go to the neighbour on the screen (along each side of the circuit, into the player areas and out
// again), Page keys along the circuit's order, Home to the piece on turn, End to its seat's area.
TEST_F(BrettzugangTest, TastenBewegenDenPlatz) {
    Starten();
    Spiel.Spieler[1].Position = 17;
    struct Fall {
        int Von;
        Qt::Key Taste;
        int Nach;
    };
    const std::vector<Fall> faelle = {
        // The bottom row runs from the right corner to the left, the left column upwards, the top row to
        // the right and the right column downwards.
        {1, Qt::Key_Left, 2},
        {2, Qt::Key_Right, 1},
        {1, Qt::Key_Up, 38},
        {1, Qt::Key_Right, 1},
        {1, Qt::Key_Down, 1},
        {10, Qt::Key_Left, 11},
        {11, Qt::Key_Up, 12},
        {12, Qt::Key_Down, 11},
        {15, Qt::Key_Up, 16},
        {20, Qt::Key_Right, 21},
        {20, Qt::Key_Down, 19},
        {25, Qt::Key_Right, 26},
        {30, Qt::Key_Down, 31},
        {30, Qt::Key_Left, 29},
        {33, Qt::Key_Down, 34},
        {38, Qt::Key_Down, 1},
        // Into the areas from the fields beside them, between the areas and out again.
        {6, Qt::Key_Up, 41},
        {4, Qt::Key_Up, 42},
        {14, Qt::Key_Right, 41},
        {23, Qt::Key_Down, 39},
        {33, Qt::Key_Left, 40},
        {39, Qt::Key_Right, 40},
        {39, Qt::Key_Down, 41},
        {42, Qt::Key_Up, 40},
        {42, Qt::Key_Left, 41},
        {39, Qt::Key_Left, 18},
        {39, Qt::Key_Up, 23},
        {41, Qt::Key_Down, 8},
        {42, Qt::Key_Right, 36},
        // The circuit's order: the fields in a ring, the areas in one of their own.
        {5, Qt::Key_PageDown, 6},
        {38, Qt::Key_PageDown, 1},
        {1, Qt::Key_PageUp, 38},
        {42, Qt::Key_PageDown, 39},
        {39, Qt::Key_PageUp, 42},
        {30, Qt::Key_Home, 17},
        {30, Qt::Key_End, 39},
        // Keys that do not move.
        {5, Qt::Key_Return, 0},
        {5, Qt::Key_Space, 0},
        {5, Qt::Key_Tab, 0}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Tastenziel(f.Von, f.Taste), f.Nach)
            << f.Von << " " << QKeySequence(f.Taste).toString().toStdString();
    // Before its first move a piece stands before field 1.
    Spiel.AmZug = 2;
    EXPECT_EQ(Tastenziel(30, Qt::Key_Home), 1);
    EXPECT_EQ(Tastenziel(30, Qt::Key_End), 40);
}

// Anna plays a turn by keys alone: Tab to the board, Space throws, the purchase by the dialog's key, Return
// marks, a level bought and sold through the menu's keys, a swap, the right click by Shift+F10 and the
// context-menu key, and the next throw.
TEST_F(BrettzugangTest, EinZugNurMitTasten) {
    EinstellungenAblegen(
        {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo"), QStringLiteral("Dora")},
        {{true, false}, {true, false}, {false, false}, {false, false}});
    Starten();
    // Anna has two of the three pharmacies, Bert a shop to swap.
    Spiel.Feld[2].Besitzer = Spiel.Feld[5].Besitzer = 1;
    Spiel.Feld[12].Besitzer = 2;
    F().Ansicht().SpielstandZeigen();
    bool kaufen = true;
    Beantworter b([&kaufen](QWidget* w) {
        if (w->windowTitle() == QStringLiteral("Geschäft kaufen"))
            KnopfPerTaste(w, kaufen ? QStringLiteral("Kaufen") : QStringLiteral("Nicht kaufen"));
        else if (qobject_cast<QMessageBox*>(w))
            BoxPerTaste(w);
        else
            QTest::keyClick(w, Qt::Key_Escape);
    });

    F().Flaeche()->clearFocus();
    QTest::keyClick(&F(), Qt::Key_Tab);
    ASSERT_TRUE(F().Flaeche()->hasFocus());
    // The frame starts where Anna's piece waits: before field 1.
    EXPECT_EQ(F().Ansicht().Fokusrahmen(), 1);

    Plattform.Zahlen = {1, 2};
    Brettaste(Qt::Key_Space);
    ASSERT_EQ(Spiel.Spieler[1].Position, 4);
    EXPECT_EQ(Spiel.Feld[4].Besitzer, 1);
    ASSERT_EQ(Spiel.AmZug, 2);
    kaufen = false;
    Plattform.Zahlen = {2, 4};
    Brettaste(Qt::Key_Space);
    ASSERT_EQ(Spiel.Spieler[2].Position, 7);
    EXPECT_EQ(Spiel.Feld[7].Besitzer, 0);
    ASSERT_EQ(Spiel.AmZug, 1);

    // Home: to Anna's piece; Return marks the shop, as a double click does.
    Brettaste(Qt::Key_Home);
    EXPECT_EQ(F().Flaeche()->Fokusziel(), 4);
    Brettaste(Qt::Key_Return);
    EXPECT_TRUE(Spiel.Feld[4].Markiert);
    EXPECT_EQ(Spiel.GewaehltesFeld, 4);
    const int32_t vorher = Spiel.Spieler[1].Taler;
    Menuetasten(Qt::Key_E, Qt::Key_E); // Einkaufen, Einrichtung einkaufen
    EXPECT_EQ(HoechsteStufe(4), 1);
    EXPECT_EQ(Spiel.Spieler[1].Taler, vorher - Spiel.Feld[4].AusbauPreis[1]);
    ASSERT_TRUE(Spiel.Feld[4].Markiert);
    const int32_t erloes = StufenErloes(4, 1), mitStufe = Spiel.Spieler[1].Taler;
    Menuetasten(Qt::Key_V, Qt::Key_E); // Verkaufen, Einrichtung verkaufen
    EXPECT_EQ(HoechsteStufe(4), 0);
    EXPECT_EQ(Spiel.Spieler[1].Taler, mitStufe + erloes);

    // The swap: Anna's marked pharmacy for Bert's shop, marked eight places further on.
    for (int i = 0; i < 8; ++i) Brettaste(Qt::Key_PageDown);
    EXPECT_EQ(F().Flaeche()->Fokusziel(), 12);
    Brettaste(Qt::Key_Return);
    ASSERT_TRUE(Spiel.Feld[12].Markiert);
    Menuetasten(Qt::Key_A, Qt::Key_T); // Verhandeln, Geschäft tauschen
    EXPECT_EQ(Spiel.Feld[4].Besitzer, 2);
    EXPECT_EQ(Spiel.Feld[12].Besitzer, 1);
    EXPECT_FALSE(Spiel.Feld[4].Markiert);

    // The right click by keys: the shop editor on the field, the money dialog on Anna's area.
    const int gesehen = static_cast<int>(b.Gesehen.size());
    Brettaste(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(Spiel.GewaehltesFeld, 12);
    Brettaste(Qt::Key_End);
    EXPECT_EQ(F().Flaeche()->Fokusziel(), 39);
    Brettaste(Qt::Key_Menu);
    EXPECT_EQ(Spiel.GewaehltesFeld, 39);
    EXPECT_EQ(b.Gesehen.mid(gesehen),
              (QStringList{QStringLiteral("Geschäfts-Einstellungen"), QStringLiteral("Gelder festlegen")}));

    Plattform.Zahlen = {2, 3};
    Brettaste(Qt::Key_Space);
    EXPECT_EQ(Spiel.Spieler[1].Position, 9);
    EXPECT_EQ(Spiel.AmZug, 2);
    EXPECT_TRUE(Plattform.Zahlen.empty());
}
