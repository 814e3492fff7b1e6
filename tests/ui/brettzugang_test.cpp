// The board by keyboard and for screen readers, driven as a person drives it: the keyboard's place and its
// frame, a turn played by keys alone, and the accessible tree's names following the game.
#include "Fenstertest.h"

#include "model/Hilfen.h"
#include "shell/Befehlsnummern.h"
#include "shops/Feldauskunft.h"
#include "shops/Miete.h"
#include "shops/Verkauf.h"
#include "ui/Bilder.h"
#include "ui/Brettzugang.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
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
    // Every modal window answered by its keys: the purchase as Kaufen says, the rent paid, boxes confirmed,
    // any other dialog closed by Escape.
    bool Kaufen = true;
    void PerTasteAntworten(QWidget* w) const {
        if (w->windowTitle() == QStringLiteral("Geschäft kaufen"))
            KnopfPerTaste(w, Kaufen ? QStringLiteral("Kaufen") : QStringLiteral("Nicht kaufen"));
        else if (w->windowTitle() == QStringLiteral("Geschäft besuchen"))
            KnopfPerTaste(w, QStringLiteral("Ich zahle ja schon !"));
        else if (qobject_cast<QMessageBox*>(w))
            BoxPerTaste(w);
        else
            QTest::keyClick(w, Qt::Key_Escape);
    }
    void Werfen(int a, int b) {
        Plattform.Zahlen = {a, b};
        Brettaste(Qt::Key_Space);
        EXPECT_TRUE(Plattform.Zahlen.empty());
    }

    QAccessibleInterface* Brett() { return QAccessible::queryAccessibleInterface(F().Flaeche()); }
    QString Name(int ziel) { return Brett()->child(ziel - 1)->text(QAccessible::Name); }
    bool Gemeldet(QAccessible::Event art, int ziel) const {
        return std::find(Meldungen.begin(), Meldungen.end(), std::pair(art, ziel - 1)) != Meldungen.end();
    }
    bool NamenGemeldet(std::initializer_list<int> ziele) const {
        return std::all_of(ziele.begin(), ziele.end(),
                           [this](int z) { return Gemeldet(QAccessible::NameChanged, z); });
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
    Beantworter b([this](QWidget* w) { PerTasteAntworten(w); });

    F().Flaeche()->clearFocus();
    QTest::keyClick(&F(), Qt::Key_Tab);
    ASSERT_TRUE(F().Flaeche()->hasFocus());
    // The frame starts where Anna's piece waits: before field 1.
    EXPECT_EQ(F().Ansicht().Fokusrahmen(), 1);

    Werfen(1, 2);
    ASSERT_EQ(Spiel.Spieler[1].Position, 4);
    EXPECT_EQ(Spiel.Feld[4].Besitzer, 1);
    ASSERT_EQ(Spiel.AmZug, 2);
    Kaufen = false;
    Werfen(2, 4);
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

    Werfen(2, 3);
    EXPECT_EQ(Spiel.Spieler[1].Position, 9);
    EXPECT_EQ(Spiel.AmZug, 2);
}

// The tree: a list of the 38 fields, the four areas and the dice, each where the hit test finds it, named
// from the game's state, and told to a reader when a purchase, a level or an elimination changed it.
TEST_F(BrettzugangTest, NamenFolgenDemSpiel) {
    EinstellungenAblegen(
        {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo"), QStringLiteral("Dora")},
        {{true, false}, {true, false}, {true, false}, {false, false}});
    Starten();
    Spiel.Feld[2].Besitzer = Spiel.Feld[5].Besitzer = 1;
    Spiel.Feld[13].Besitzer = 3;
    Spiel.Spieler[3].Taler = 10;
    F().Ansicht().SpielstandZeigen();
    Beantworter b([this](QWidget* w) { PerTasteAntworten(w); });
    QAccessibleInterface* brett = Brett();
    ASSERT_NE(brett, nullptr);
    EXPECT_EQ(brett->role(), QAccessible::List);
    ASSERT_EQ(brett->childCount(), Wuerfelziel);
    for (int z = 1; z <= Wuerfelziel; ++z) {
        QAccessibleInterface* kind = brett->child(z - 1);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->parent(), brett);
        EXPECT_EQ(brett->indexOfChild(kind), z - 1);
        EXPECT_EQ(kind->role(), z == Wuerfelziel ? QAccessible::StaticText : QAccessible::ListItem);
        // Where the reader points, the hit test finds the same place.
        const QRect r = kind->rect();
        EXPECT_TRUE(brett->rect().contains(r)) << z;
        EXPECT_EQ(brett->childAt(r.center().x(), r.center().y()), kind) << z;
        EXPECT_EQ(kind->text(QAccessible::Description), z == Wuerfelziel ? QString() : Auskunft(z)) << z;
    }
    NamenWieDerStand("am Anfang");
    EXPECT_EQ(Name(Wuerfelziel).toStdString(), "Würfel: noch nicht geworfen");
    EXPECT_EQ(Name(39).toStdString(), QStringLiteral("Anna, an der Reihe, 30.000 Taler, Limit %1")
                                          .arg(Tausender(Spiel.Spieler[1].Limit))
                                          .toStdString());

    // A purchase: the shop, the buyer's area, the next seat's and the dice change, and the reader hears of
    // each of them.
    Meldungen.clear();
    Werfen(1, 2);
    ASSERT_EQ(Spiel.Feld[4].Besitzer, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return NamenGemeldet({4, 39, 40, Wuerfelziel}); }));
    EXPECT_FALSE(Gemeldet(QAccessible::NameChanged, 30));
    EXPECT_EQ(Name(4).toStdString(),
              QStringLiteral("Gaier-Apotheke, Besitzer Anna, ohne Stufen, Miete %1, hier steht Anna")
                  .arg(TalerMitPunkt(Miete(4)))
                  .toStdString());
    EXPECT_EQ(Name(Wuerfelziel).toStdString(), "Würfel: 1 und 2");
    EXPECT_TRUE(Name(40).startsWith(QStringLiteral("Bert, an der Reihe, ")));
    NamenWieDerStand("nach dem Kauf");

    // Cleo cannot pay the rent and leaves the game; her shop goes back to the bank.
    Kaufen = false;
    Werfen(2, 4); // Bert to a free shop, not bought
    Meldungen.clear();
    Werfen(1, 2);
    ASSERT_TRUE(Spiel.Spieler[3].Verloren);
    EXPECT_TRUE(QTest::qWaitFor([&] { return NamenGemeldet({41, 13}); }));
    EXPECT_EQ(Name(41).toStdString(), "Cleo, ausgeschieden");
    EXPECT_TRUE(Name(13).contains(QStringLiteral(", zu haben, ")));
    NamenWieDerStand("nach dem Ausscheiden");

    // A level on the marked shop, through the menu; the mark is the list's selection.
    ASSERT_EQ(Spiel.AmZug, 1);
    Brettaste(Qt::Key_Home);
    Brettaste(Qt::Key_Return);
    EXPECT_TRUE(brett->child(3)->state().selected);
    EXPECT_FALSE(brett->child(4)->state().selected);
    Meldungen.clear();
    F().Menuepunkt(Befehl::EinrichtungKaufen)->trigger();
    ASSERT_EQ(HoechsteStufe(4), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return NamenGemeldet({4, 39}); }));
    EXPECT_TRUE(Name(4).startsWith(QStringLiteral("Gaier-Apotheke, Besitzer Anna, Stufe 1, Miete ")));
    NamenWieDerStand("nach der Stufe");

    // A reader's actions on an item are the double click and the right click there.
    QAccessibleActionInterface* aktion = brett->child(6)->actionInterface();
    ASSERT_NE(aktion, nullptr);
    EXPECT_EQ(aktion->actionNames(), (QStringList{QAccessibleActionInterface::pressAction(),
                                                  QAccessibleActionInterface::showMenuAction()}));
    EXPECT_EQ(brett->child(Wuerfelziel - 1)->actionInterface(), nullptr);
    aktion->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Spiel.Feld[7].Markiert; }));
    EXPECT_TRUE(brett->child(6)->state().selected);
    const qsizetype gesehen = b.Gesehen.size();
    brett->child(39)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return b.Gesehen.mid(gesehen) == QStringList{QStringLiteral("Gelder festlegen")}; }));
    EXPECT_EQ(Spiel.GewaehltesFeld, 40);
}

namespace {
// The pixels of the frame's band along the top edge of ziel's place, in the client area's image.
struct Bandpixel {
    int Schwarz = 0, Weiss = 0;
};
Bandpixel Oberkante(const QImage& bild, const QRect& platz, int zeile) {
    Bandpixel b;
    for (int x = platz.left() + 2; x < platz.right() - 1; ++x) {
        const QRgb p = bild.pixel(x, platz.top() + zeile) & 0xffffff;
        b.Schwarz += p == 0;
        b.Weiss += p == 0xffffff;
    }
    return b;
}
} // namespace

// The frame shows the keyboard's place while the board has the focus and the keys were used: dashes of
// black and white inside the field or area, at zoom 1 and 2, beside the turn frame in the seat's colour
// and gone with the focus; each move is the reader's focus.
TEST_F(BrettzugangTest, FokusrahmenUndLeserfokus) {
    Starten(QSize(1024, 768));
    for (double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        F().ZoomSetzen(zoom);
        F().Flaeche()->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(F().Flaeche(), Qt::LeftButton, {}, F().Flaeche()->Zielflaeche(25).center());
        EXPECT_EQ(F().Ansicht().Fokusrahmen(), 0); // a click shows no frame
        QTest::qWait(50);                          // the zoomed page settles in its window
        const QImage ohne = F().Flaeche()->grab().toImage();
        // The dice panel follows the scrolled page: the board is compared again at the same place.
        const QPoint gerollt(F().Rollbereich()->horizontalScrollBar()->value(),
                             F().Rollbereich()->verticalScrollBar()->value());
        Meldungen.clear();
        for (const auto& [taste, ziel] : std::vector<std::pair<Qt::Key, int>>{{Qt::Key_Right, 26},
                                                                              {Qt::Key_Down, 40},
                                                                              {Qt::Key_End, 39},
                                                                              {Qt::Key_PageDown, 40},
                                                                              {Qt::Key_Down, 42}}) {
            Brettaste(taste);
            ASSERT_EQ(F().Flaeche()->Fokusziel(), ziel);
            EXPECT_EQ(F().Ansicht().Fokusrahmen(), ziel);
            EXPECT_TRUE(Gemeldet(QAccessible::Focus, ziel)) << ziel;
            EXPECT_EQ(Brett()->focusChild(), Brett()->child(ziel - 1));
            EXPECT_TRUE(Brett()->child(ziel - 1)->state().focused);
        }
        EXPECT_FALSE(Brett()->child(39)->state().focused);
        // The zoomed page is larger than the window: its opposite corners are never both in sight.
        const bool ausserSicht =
            Brett()->child(0)->state().offscreen || Brett()->child(19)->state().offscreen;
        EXPECT_EQ(ausserSicht, zoom > 1);
        EXPECT_FALSE(Brett()->child(41)->state().offscreen);
        // On a shop field and on the area of the seat on turn, whose own frame stays outside in its colour.
        for (int ziel : {26, 39}) {
            F().Flaeche()->FokusSetzen(ziel);
            QTest::qWait(50);
            const QImage mit = F().Flaeche()->grab().toImage();
            const QRect platz = F().Flaeche()->Zielflaeche(ziel);
            const int mitte = std::max(2, static_cast<int>(3 * zoom)) / 2 + 1;
            const Bandpixel b = Oberkante(mit, platz, mitte);
            EXPECT_GE(b.Schwarz, platz.width() / 5) << ziel;
            EXPECT_GE(b.Weiss, platz.width() / 5) << ziel;
            const Bandpixel vorher = Oberkante(ohne, platz, mitte);
            EXPECT_LT(vorher.Schwarz + vorher.Weiss, platz.width() / 2) << ziel;
            if (ziel == 39) {
                EXPECT_EQ(mit.pixel(platz.center().x(), platz.top() - 2), Besitzerfarbe(1));
            }
            Ablegen(mit, QStringLiteral("fokusrahmen_%1_zoom%2").arg(ziel).arg(zoom));
        }
        // Without the focus, the board looks as without the keyboard.
        F().Flaeche()->clearFocus();
        F().Rollbereich()->horizontalScrollBar()->setValue(gerollt.x());
        F().Rollbereich()->verticalScrollBar()->setValue(gerollt.y());
        QTest::qWait(50);
        EXPECT_EQ(F().Ansicht().Fokusrahmen(), 0);
        const QImage danach = F().Flaeche()->grab().toImage();
        const QRect platz = F().Flaeche()->Zielflaeche(39);
        EXPECT_EQ(danach.copy(platz.adjusted(-8, -8, 8, 8)), ohne.copy(platz.adjusted(-8, -8, 8, 8)));

        // Tab brings the keyboard back to its place, scrolled into sight.
        F().Flaeche()->FokusSetzen(1);
        F().Rollbereich()->horizontalScrollBar()->setValue(0);
        F().Rollbereich()->verticalScrollBar()->setValue(0);
        EXPECT_EQ(Brett()->child(0)->state().offscreen, zoom > 1);
        QTest::keyClick(&F(), Qt::Key_Tab);
        ASSERT_TRUE(F().Flaeche()->hasFocus());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Brett()->child(0)->state().offscreen; }));
        EXPECT_EQ(F().Ansicht().Fokusrahmen(), 1);
        F().Flaeche()->clearFocus();
    }
}
