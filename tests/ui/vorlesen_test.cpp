// For players who listen or need larger letters: the status bar's reports reach a screen reader, and the
// chronicle panel and the status bar follow the system font.
#include "Fenstertest.h"

#include "chronik/Chronik.h"
#include "ui/Spielverlauf.h"
#include "ui/Statusleiste.h"

#include <QAccessible>
#include <QLabel>
#include <QListView>

namespace {
QString Name(QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) : QString();
}

// The application's font for the length of a test.
class Systemschrift {
public:
    explicit Systemschrift(double faktor) : Vorher(QApplication::font()) {
        QFont f = Vorher;
        if (f.pixelSize() > 0)
            f.setPixelSize(static_cast<int>(f.pixelSize() * faktor));
        else
            f.setPointSizeF(f.pointSizeF() * faktor);
        QApplication::setFont(f);
        QCoreApplication::processEvents();
    }
    ~Systemschrift() { QApplication::setFont(Vorher); }

private:
    QFont Vorher;
};
} // namespace

TEST_F(FensterTest, StatusleisteWirdVorgelesen) {
    Starten();
    auto* letztes = F().Leiste()->findChild<QLabel*>(QStringLiteral("Letztes"));
    auto* reihe = F().Leiste()->findChild<QLabel*>(QStringLiteral("Reihe"));
    ASSERT_TRUE(letztes && reihe);
    // Whose turn, as words, never the markup of the colour square.
    EXPECT_EQ(Name(reihe), QStringLiteral("An der Reihe: Anna"));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(letztes)->text(QAccessible::Description).isEmpty());

    // A new report, the same once more, and one across lines: the label's name is the report, one line.
    const struct {
        const char* Text;
        const char* Gelesen;
    } faelle[] = {
        {"Anna kauft Musik Müller.", "Anna kauft Musik Müller."},
        {"Anna kauft Musik Müller.", "Anna kauft Musik Müller."},
        {"Bert zieht weiter.\rGute Reise!", "Bert zieht weiter. Gute Reise!"},
    };
    Beantworter ok(Bestaetigen);
    for (const auto& fall : faelle) {
        Meldung(AnAlle, QString::fromUtf8(fall.Text), QStringLiteral("Hinweis"), Symbol::Information);
        EXPECT_EQ(Name(letztes), QString::fromUtf8(fall.Gelesen));
    }
}

TEST_F(FensterTest, VerlaufUndStatusleisteFolgenDerSystemschrift) {
    Starten({1280, 800});
    Spielverlauf& verlauf = *F().Verlauf();
    if (verlauf.isHidden()) verlauf.Umschalten();
    ChronikBeginnen(Ereignis::NeuesSpiel, QStringLiteral("Los geht's."));
    ChronikEintragen(Ereignis::Kauf, 1, 9, QStringLiteral("Anna kauft ein Geschäft."));
    QTest::qWait(20);
    QListView& liste = *verlauf.Liste();
    const QModelIndex eintrag = verlauf.Modell()->index(verlauf.Modell()->rowCount() - 1);
    auto* letztes = F().Leiste()->findChild<QLabel*>(QStringLiteral("Letztes"));
    ASSERT_TRUE(letztes);
    F().Leiste()->Ereignis(QStringLiteral("Anna kauft ein Geschäft."));
    const int zeileVorher = liste.visualRect(eintrag).height();
    const int schriftVorher = liste.fontMetrics().height();
    const int leisteVorher = letztes->sizeHint().height();
    {
        const Systemschrift gross(2.0);
        QTest::qWait(20);
        EXPECT_EQ(liste.font(), QApplication::font());
        EXPECT_EQ(letztes->font(), QApplication::font());
        // The row holds a line of the larger letters.
        EXPECT_GT(liste.visualRect(eintrag).height(), liste.fontMetrics().height());
        EXPECT_GT(liste.visualRect(eintrag).height(), zeileVorher);
        EXPECT_GT(liste.fontMetrics().height(), schriftVorher * 3 / 2);
        EXPECT_GT(letztes->sizeHint().height(), leisteVorher * 3 / 2);
        // Still shown where the window leaves room for the taller bar under the board.
        EXPECT_TRUE(F().Leiste()->isVisible());
    }
    QTest::qWait(20);
    EXPECT_EQ(liste.visualRect(eintrag).height(), zeileVorher);
    ChronikLeeren();
}
