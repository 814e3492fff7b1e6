// Dialogs, boxes and the manual grow with the board's zoom, never beyond the screen and never with their
// caption cut; the manual opens beside the board.
#include "Fenstertest.h"

#include "platform/Steuerelemente.h"
#include "ui/Dialogplatzierung.h"

#include <QFontMetrics>
#include <QScreen>

namespace {
struct Messung {
    double Zoom = 0;
    QSize Groesse;
    QRect Rahmen;
    double Schrift = 0; // points
    QString Titel;
};

QRect FreierSchirm(const QWidget& w) {
    return w.screen()->availableGeometry();
}

// The caption in a bold font, the way a window manager draws it, and three buttons of its height.
int Titelplatz(const QWidget& w) {
    QFont f = w.font();
    f.setBold(true);
    const QFontMetrics fm(f);
    return fm.horizontalAdvance(w.windowTitle()) + 3 * fm.height();
}
} // namespace

// The buy dialog and a message box at zooms 1, 2 and 3: font and size grow with the zoom, the frame
// stays on the screen, and the width leaves room for the caption beside the title bar's buttons.
TEST_F(FensterTest, DialogeWachsenMitDemZoom) {
    Starten({1920, 1080});
    const double grundschrift = QApplication::font().pointSizeF();
    for (const bool box : {false, true}) {
        SCOPED_TRACE(box ? "message box" : "buy dialog");
        std::vector<Messung> m;
        for (const double zoom : {1.0, 2.0, 3.0}) {
            F().ZoomSetzen(zoom);
            // The board keeps its labels legible: at zoom 1 it may stay a little larger.
            const double gesetzt = F().Lage().Zoom();
            ASSERT_NEAR(gesetzt, zoom, 0.1);
            Beantworter b([&](QWidget* w) {
                m.push_back(
                    {gesetzt, w->size(), w->frameGeometry(), w->font().pointSizeF(), w->windowTitle()});
                EXPECT_GE(w->width(), Titelplatz(*w)) << zoom;
                EXPECT_TRUE(FreierSchirm(*w).contains(w->frameGeometry())) << zoom;
                if (!Druecken(w, Id(Steuerelement::NichtKaufen))) Bestaetigen(w);
            });
            if (box)
                Meldung(AnAlle, QStringLiteral("Die Stadtbank zahlt Ihnen 4000 Taler."),
                        QStringLiteral("Stadtbank"), Symbol::Information, Besitzerfenster::Haupt);
            else
                Dialoge().KaufDialog(AnAlle,
                                     {QStringLiteral("Juwelier"), QStringLiteral("Schmuck"),
                                      QStringLiteral("4000"), QStringLiteral("400")},
                                     [] {});
            ASSERT_EQ(b.Gesehen.size(), 1);
        }
        ASSERT_EQ(m.size(), 3u);
        // At zoom 1 the desktop's font (grown with the board where it stays a little larger); at zoom 2
        // twice that where the screen has room, and at least half as large again where it has less.
        EXPECT_NEAR(m[0].Schrift, grundschrift * m[0].Zoom, 0.05);
        EXPECT_GE(m[1].Schrift, 1.5 * grundschrift);
        if (FreierSchirm(F()).height() >= 2 * m[0].Rahmen.height() + 60) {
            EXPECT_DOUBLE_EQ(m[1].Schrift, 2 * grundschrift);
        }
        for (std::size_t i = 1; i < m.size(); ++i) {
            EXPECT_GE(m[i].Schrift, m[i - 1].Schrift) << m[i].Zoom;
            EXPECT_GE(m[i].Groesse.width(), m[i - 1].Groesse.width()) << m[i].Zoom;
            EXPECT_GE(m[i].Groesse.height(), m[i - 1].Groesse.height()) << m[i].Zoom;
        }
        EXPECT_GT(m[1].Groesse.height(), 1.4 * m[0].Groesse.height());
    }
}

// The place beside the board: right of it where the screen has room, else left, below or above, and
// where no side has room, where the window covers the least of the board.
TEST(OrtNebenDemBrettTest, SeiteMitPlatz) {
    const QRect schirm(0, 0, 1920, 1080);
    struct Fall {
        const char* Was;
        QRect Brett;
        QSize Rahmen;
        QPoint Soll;
    };
    const Fall faelle[] = {
        {"right", QRect(100, 50, 1000, 1000), QSize(640, 600), QPoint(1108, 50)},
        {"left", QRect(900, 50, 1000, 1000), QSize(640, 600), QPoint(252, 50)},
        {"below", QRect(0, 0, 1920, 400), QSize(640, 600), QPoint(639, 408)},
        {"above", QRect(0, 680, 1920, 400), QSize(640, 600), QPoint(639, 72)},
        // No side has room: flush with the screen's right edge, over the least of the board.
        {"least", QRect(300, 0, 1300, 1080), QSize(640, 600), QPoint(1280, 0)},
    };
    for (const Fall& f : faelle) {
        const QPoint ort = OrtNebenDemBrett(f.Brett, f.Rahmen, schirm);
        EXPECT_EQ(ort, f.Soll) << f.Was;
        EXPECT_TRUE(schirm.contains(QRect(ort, f.Rahmen))) << f.Was;
    }
}

// The manual beside the board, not over it, where the screen has room; its font grows with the zoom.
TEST_F(FensterTest, HandbuchNebenDemBrett) {
    Starten({1920, 1080});
    F().ZoomSetzen(1.0);
    const std::optional<QRect> brett = BrettAufDemSchirm(&F());
    ASSERT_TRUE(brett);
    const QRect frei = FreierSchirm(F());
    Plattform.HilfeZeigen(AnAlle);
    QWidget* hilfe = Plattform.Hilfefenster();
    ASSERT_TRUE(hilfe);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));
    if (frei.right() - brett->right() < hilfe->frameGeometry().width())
        GTEST_SKIP() << "no room beside the board on this screen";
    EXPECT_FALSE(hilfe->frameGeometry().intersects(*brett));
    EXPECT_GT(hilfe->frameGeometry().left(), brett->right());
    EXPECT_TRUE(frei.contains(hilfe->frameGeometry()));
    EXPECT_NEAR(hilfe->font().pointSizeF(), QApplication::font().pointSizeF() * F().Lage().Zoom(), 0.05);
    // Opened again at zoom 2: larger letters, and still beside the larger board where it has room.
    Plattform.HilfeFreigeben();
    QTest::qWait(10);
    F().ZoomSetzen(2.0);
    const std::optional<QRect> groesser = BrettAufDemSchirm(&F());
    ASSERT_TRUE(groesser);
    Plattform.HilfeZeigen(AnAlle);
    hilfe = Plattform.Hilfefenster();
    ASSERT_TRUE(hilfe);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));
    EXPECT_GT(hilfe->font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_TRUE(frei.contains(hilfe->frameGeometry()));
    if (frei.right() - groesser->right() >= 620) {
        EXPECT_FALSE(hilfe->frameGeometry().intersects(*groesser));
    }
}
