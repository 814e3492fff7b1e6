// The manual's window: F1 and the menu open it at its index, every link of the manual leads to a page and an
// anchor that exist, links out of the manual are not followed, and a picture of it for review.
#include "Fenstertest.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <map>
#include <set>

namespace {

// The browser reports its full address, so comparisons with this need the qrc scheme and the whole
// path.
const QUrl Inhalt(QStringLiteral("qrc:/handbuch/inhalt.html"));

// Searches afresh on each call, since the help window comes and goes during a test. Null without a
// help window or without a text browser in it.
QTextBrowser* Browser(TestPlattform& p) {
    return p.Hilfefenster() ? p.Hilfefenster()->findChild<QTextBrowser*>() : nullptr;
}

// A file that can't be opened gives an empty string, the same as an empty page.
QString Lesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST_F(FensterTest, F1OeffnetDasHandbuchBeimInhaltUndHoltEsNachVorn) {
    Starten();
    // Would confirm a message box and note its title; the empty list further down shows that help
    // opens without one.
    Beantworter b(Bestaetigen);
    Taste(Qt::Key_F1);
    QTextBrowser* text = Browser(Plattform);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(Plattform.Hilfefenster()->isVisible());
    EXPECT_EQ(Plattform.Hilfefenster()->windowTitle(), QString::fromUtf8("Kaufrado – Handbuch"));
    EXPECT_EQ(text->source(), Inhalt);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Die Spielregeln")));
    EXPECT_FALSE(text->openExternalLinks());
    EXPECT_TRUE(b.Gesehen.isEmpty());

    // A page further in; the menu command brings the same window back at the index.
    QWidget* fenster = Plattform.Hilfefenster();
    // The relative address is resolved against the page now shown, so this step needs the index to
    // be open already.
    text->setSource(QUrl(QStringLiteral("geschaefte.html#ausbau")));
    EXPECT_EQ(text->source(), QUrl(QStringLiteral("qrc:/handbuch/geschaefte.html#ausbau")));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Nutzungsvertrag abschließen")));
    F().activateWindow();
    F().Menuepunkt(Befehl::Handbuch)->trigger();
    // The same pointer means the window was reused, not built a second time.
    EXPECT_EQ(Plattform.Hilfefenster(), fenster);
    EXPECT_EQ(text->source(), Inhalt);
    EXPECT_TRUE(fenster->isVisible());

    // Links out of the manual lead nowhere: the page stays.
    text->setSource(QUrl(QStringLiteral("https://example.org/")));
    text->setSource(QUrl(QStringLiteral("file:///etc/passwd")));
    // One check covers both attempts: a refused address leaves the source as it was, and a
    // followed one would have changed it.
    EXPECT_EQ(text->source(), Inhalt);

    // Shut-down closes it.
    Plattform.HilfeFreigeben();
    QTest::qWait(20);
    EXPECT_EQ(Plattform.Hilfefenster(), nullptr);
}

TEST_F(FensterTest, JederVerweisDesHandbuchsFuehrtZuSeiteUndAnker) {
    Starten();
    Plattform.HilfeZeigen(AnAlle); // registers the manual's resources
    std::map<QString, QString> seiten;
    QDirIterator it(QStringLiteral(":/handbuch"));
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (pfad.endsWith(QLatin1String(".html"))) seiten[QFileInfo(pfad).fileName()] = Lesen(pfad);
    }
    // Without pages the loops below would run zero times and prove nothing.
    ASSERT_TRUE(seiten.count(QStringLiteral("inhalt.html")));
    ASSERT_GE(seiten.size(), 2u);

    const QRegularExpression verweis(QStringLiteral(R"re((?:href|src)\s*=\s*"([^"]*)")re"));
    const QRegularExpression anker(QStringLiteral(R"re((?:name|id)\s*=\s*"([^"]+)")re"));
    // The index needs no link to count as reached, because help opens there.
    std::set<QString> erreicht = {QStringLiteral("inhalt.html")};
    int verweise = 0;
    for (const auto& [name, html] : seiten) {
        // The pattern has no closing quote, so a link to an anchor within the index counts too.
        EXPECT_TRUE(html.contains(QStringLiteral("href=\"inhalt.html")) ||
                    name == QStringLiteral("inhalt.html"))
            << name.toStdString() << " does not lead back to the index";
        for (const auto& m : verweis.globalMatch(html)) {
            ++verweise;
            const QString ziel = m.captured(1);
            // Resolves as a browser would: in geschaefte.html, "#ausbau" becomes
            // qrc:/handbuch/geschaefte.html#ausbau. An absolute link keeps its own scheme and
            // fails the next check.
            const QUrl url = QUrl(QStringLiteral("qrc:/handbuch/") + name).resolved(QUrl(ziel));
            EXPECT_EQ(url.scheme(), QStringLiteral("qrc"))
                << name.toStdString() << ": " << ziel.toStdString();
            // QFile wants the colon form of a resource path: qrc:/handbuch/inhalt.html becomes
            // :/handbuch/inhalt.html. Pictures named by src must exist as well.
            const QString datei = QStringLiteral(":") + url.path();
            ASSERT_TRUE(QFile::exists(datei)) << name.toStdString() << ": " << ziel.toStdString();
            const QString seite = QFileInfo(datei).fileName();
            erreicht.insert(seite);
            if (url.hasFragment()) {
                // Only pages can hold anchors. The stop also keeps seiten[seite] below from
                // inserting an empty page into the map being walked.
                ASSERT_TRUE(seiten.count(seite)) << ziel.toStdString();
                QStringList namen;
                for (const auto& a : anker.globalMatch(seiten[seite])) namen << a.captured(1);
                EXPECT_TRUE(namen.contains(url.fragment()))
                    << name.toStdString() << ": no anchor " << ziel.toStdString();
            }
        }
    }
    // Guards against a pattern that quietly stops matching and so checks no links.
    EXPECT_GT(verweise, 50);
    // Every page can be reached, and the browser shows each one with its text.
    for (const auto& [name, html] : seiten) {
        EXPECT_TRUE(erreicht.count(name)) << name.toStdString() << " is not linked from anywhere";
        QTextBrowser* text = Browser(Plattform);
        ASSERT_NE(text, nullptr);
        text->setSource(QUrl(QStringLiteral("qrc:/handbuch/") + name));
        EXPECT_EQ(text->source().fileName(), name);
        // Counts the visible text without markup, so a page that loads but shows next to nothing
        // fails.
        EXPECT_GT(text->document()->toPlainText().size(), 200) << name.toStdString();
    }
}

TEST_F(FensterTest, BildDesHandbuchs) {
    Starten();
    Plattform.HilfeZeigen(AnAlle);
    QWidget* w = Plattform.Hilfefenster();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    Ablegen(w->grab().toImage(), QStringLiteral("hilfe_inhalt"));
    QTextBrowser* text = Browser(Plattform);
    text->setSource(QUrl(QStringLiteral("qrc:/handbuch/sonderfelder.html#kasino")));
    // Lets the event loop run, so that pending scrolling and painting can finish before the
    // picture is taken.
    QTest::qWait(20);
    Ablegen(w->grab().toImage(), QStringLiteral("hilfe_kasino"));
    text->setSource(QUrl(QStringLiteral("qrc:/handbuch/geschaefte.html#uebersicht")));
    QTest::qWait(20);
    Ablegen(w->grab().toImage(), QStringLiteral("hilfe_geschaefte"));
    // The back button returns through the pages read.
    auto* zurueck = w->findChild<QPushButton*>(QStringLiteral("Zurueck"));
    ASSERT_NE(zurueck, nullptr);
    EXPECT_TRUE(zurueck->isEnabled());
    zurueck->click();
    // The history is inhalt, sonderfelder, geschaefte, so one step back lands on
    // sonderfelder.html; fileName() leaves out the anchor.
    EXPECT_EQ(text->source().fileName(), QStringLiteral("sonderfelder.html"));
}
