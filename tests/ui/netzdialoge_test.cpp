// The dialogs of the network game as a person uses them: the rules of their buttons, what the callbacks
// receive, the clipboard and the pasted invitation, the seats chosen; and their pictures for review.
#include "Fenstertest.h"

#include "ui/Netzdialoge.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <stdexcept>

namespace {
using P = Platzwahl;
// Index 0 belongs to seat 1, while element names count from 1: Namen[1], "Helga", fills the field
// "Name2".
const std::array<QString, 4> Namen = {QStringLiteral("Hägar"), QStringLiteral("Helga"),
                                      QStringLiteral("Sven"), QStringLiteral("Olaf")};

// Looks an element up by type and object name at any depth below the dialog. A missing one throws
// with its name, so the test fails there and callers can use the pointer without a null check. The
// object names are thus a contract with the dialogs: renaming one there breaks the tests here.
template <class T> T* Teil(QWidget& d, const char* name) {
    auto* t = d.findChild<T*>(QString::fromLatin1(name));
    if (!t) throw std::runtime_error(std::string("kein Element ") + name);
    return t;
}

// Pages are told apart by object name, not by index, so their order in the stack may change. The
// dialog must hold a QStackedWidget with a current page, for neither pointer is checked.
QString Seitenname(QWidget& d) {
    return d.findChild<QStackedWidget*>()->currentWidget()->objectName();
}

// Picks the entry by its data, not by its position, because seat 1's list has no entry for Leer
// and the same kind may stand at another index there. The assertion leaves only this helper; the
// calling test goes on after a failure.
void ArtWaehlen(QWidget& d, int sitz, Platzwahl art) {
    // The temporary byte array lives until the end of this statement, which is long enough for the
    // lookup of, say, "Art3".
    auto* c = Teil<QComboBox>(d, QStringLiteral("Art%1").arg(sitz).toLatin1().constData());
    const int i = c->findData(static_cast<int>(art));
    ASSERT_GE(i, 0) << sitz;
    c->setCurrentIndex(i);
}

// The defaults describe a seat nobody has taken. besetzt without verbunden is a state of its own,
// a seat taken but not connected, and the waiting room words it differently.
Platzstand Stand(const char* name, Platzwahl art, bool besetzt = false, bool verbunden = false) {
    return {QString::fromUtf8(name), art, besetzt, verbunden};
}
} // namespace

// An offer needs a person, either Hier or Fern, and a name for the occupied seat whose field was
// cleared. Computers alone do not do, and an empty seat may stay nameless, as the last row shows.
TEST(NetzdialogeAngebot, AnbietenNurMitPersonUndNamen) {
    const struct {
        std::array<P, 4> Arten;
        const char* LeererName; // seat "2" cleared, or none
        bool Frei;
        const char* Hinweis;
    } faelle[] = {
        {{P::Hier, P::Leer, P::Leer, P::Leer}, "", true, ""},
        {{P::Klassisch, P::Fern, P::Stark, P::Leer}, "", true, ""},
        {{P::Klassisch, P::Stark, P::Leer, P::Leer}, "", false, "Person"},
        {{P::Stark, P::Leer, P::Leer, P::Leer}, "", false, "Person"},
        {{P::Hier, P::Fern, P::Leer, P::Leer}, "2", false, "Platz 2 braucht einen Namen."},
        {{P::Hier, P::Leer, P::Leer, P::Leer}, "2", true, ""},
    };
    // A new dialog for each row, so that a cleared name does not carry over into the next.
    for (const auto& f : faelle) {
        Angebotsdialog d(Namen, f.Arten);
        // Text in LeererName only switches the clearing on; the field cleared is that of seat 2
        // whatever the text says. A row for another seat needs a change here too.
        if (*f.LeererName) Teil<QLineEdit>(d, "Name2")->clear();
        const QString fall = QStringLiteral("%1 %2 %3 %4 ohne Name %5")
                                 .arg(static_cast<int>(f.Arten[0]))
                                 .arg(static_cast<int>(f.Arten[1]))
                                 .arg(static_cast<int>(f.Arten[2]))
                                 .arg(static_cast<int>(f.Arten[3]))
                                 .arg(QString::fromLatin1(f.LeererName));
        // The kinds given to the constructor must come back unchanged, also where they do not
        // allow an offer.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(d.Wahl().Arten[static_cast<std::size_t>(i)], f.Arten[static_cast<std::size_t>(i)])
                << qPrintable(fall);
        EXPECT_EQ(Teil<QPushButton>(d, "Anbieten")->isEnabled(), f.Frei) << qPrintable(fall);
        const QString hinweis = Teil<QLabel>(d, "Hinweis")->text();
        // Button and hint are opposites: the hint is empty exactly when the offer is possible, so
        // a grey button comes with its reason.
        EXPECT_EQ(hinweis.isEmpty(), f.Frei) << qPrintable(fall);
        // An empty Hinweis is contained in any text, so this line tells something only for the
        // rows that are not free.
        EXPECT_TRUE(hinweis.contains(QString::fromUtf8(f.Hinweis))) << qPrintable(fall + u' ' + hinweis);
    }
}

TEST(NetzdialogeAngebot, PlatzEinsNieLeerUndNamenHoechstensNeunZeichen) {
    // A caller's Leer for seat 1 falls back to a person here; a long name is cut.
    Angebotsdialog d({QStringLiteral("Bartholomäus"), Namen[1], Namen[2], Namen[3]},
                     {P::Leer, P::Leer, P::Leer, P::Leer});
    auto* art1 = Teil<QComboBox>(d, "Art1");
    // findData answers -1 for data it does not find: seat 1 does not even list Leer, so a person
    // cannot choose it either, while seat 2 can be emptied.
    EXPECT_EQ(art1->findData(static_cast<int>(P::Leer)), -1);
    EXPECT_GE(Teil<QComboBox>(d, "Art2")->findData(static_cast<int>(P::Leer)), 0);
    EXPECT_EQ(d.Wahl().Arten[0], P::Hier);
    // Twelve letters go in and the first nine stay; the cut falls just before the umlaut.
    EXPECT_EQ(d.Wahl().Namen[0], QStringLiteral("Bartholom"));
    // Seat 1 a computer, the others empty: no person, so grey until seat 3 is a guest.
    ArtWaehlen(d, 1, P::Stark);
    EXPECT_FALSE(Teil<QPushButton>(d, "Anbieten")->isEnabled());
    // The name field follows the kind: grey while the seat is empty, free again once a guest is to
    // sit there.
    EXPECT_FALSE(Teil<QLineEdit>(d, "Name3")->isEnabled());
    ArtWaehlen(d, 3, P::Fern);
    EXPECT_TRUE(Teil<QPushButton>(d, "Anbieten")->isEnabled());
    EXPECT_TRUE(Teil<QLineEdit>(d, "Name3")->isEnabled());
}

// The callback's answer decides the page: a text is an error and keeps the seats on screen, an
// empty string leads to the waiting room.
TEST(NetzdialogeAngebot, AnbietenErhaeltDieWahlUndZeigtDenFehler) {
    Angebotsdialog d(Namen, {P::Hier, P::Fern, P::Klassisch, P::Leer});
    // Children of a window not shown count as invisible, so the visibility checks below need the
    // dialog on the screen.
    d.show();
    std::vector<Angebotswahl> erhalten;
    QString antwort = QStringLiteral("Der Port 47500 ist schon belegt.");
    // antwort is captured by reference, so clearing it further down turns the same callback from a
    // refusal into a success.
    d.Anbieten = [&](const Angebotswahl& w) {
        erhalten.push_back(w);
        return antwort;
    };
    auto* name2 = Teil<QLineEdit>(d, "Name2");
    // Typed keys are inserted into the text already there; without clearing, "Helga" would remain
    // part of the name.
    name2->clear();
    QTest::keyClicks(name2, "Gunnar");
    // Seat 3 changes from Klassisch to Stark and seat 4 from Leer to Fern. The callback must
    // receive these and not the constructor's kinds.
    ArtWaehlen(d, 3, P::Stark);
    ArtWaehlen(d, 4, P::Fern);
    EXPECT_FALSE(Teil<QSpinBox>(d, "Port")->isVisible());
    Teil<QToolButton>(d, "Erweitert")->click();
    ASSERT_TRUE(Teil<QSpinBox>(d, "Port")->isVisible());
    Teil<QSpinBox>(d, "Port")->setValue(47500);
    Teil<QPushButton>(d, "Anbieten")->click();

    ASSERT_EQ(erhalten.size(), 1u);
    // This refers into the vector. The second offer appends to it and may move its elements, so w
    // must not be read after that.
    const Angebotswahl& w = erhalten[0];
    // The extra parentheses keep the preprocessor from taking the commas inside the braces for
    // separators of macro arguments.
    EXPECT_EQ(w.Namen, (std::array<QString, 4>{Namen[0], QStringLiteral("Gunnar"), Namen[2], Namen[3]}));
    EXPECT_EQ(w.Arten, (std::array<P, 4>{P::Hier, P::Fern, P::Stark, P::Fern}));
    EXPECT_EQ(w.Port, 47500);
    EXPECT_EQ(Seitenname(d), QStringLiteral("Plaetze"));
    EXPECT_TRUE(Teil<QLabel>(d, "Fehler")->isVisible());
    EXPECT_EQ(Teil<QLabel>(d, "Fehler")->text(), antwort);

    antwort.clear();
    QTest::keyClick(&d, Qt::Key_Return); // the default button
    EXPECT_EQ(erhalten.size(), 2u);
    EXPECT_EQ(Seitenname(d), QStringLiteral("Warteraum"));
    EXPECT_TRUE(d.isVisible());
    // The default button changes with the page: the same key that offered the game would now begin
    // it.
    EXPECT_TRUE(Teil<QPushButton>(d, "Beginnen")->isDefault());
}

// A seat of kind Fern holds the game back until it is besetzt; verbunden is not required. In the
// third row seat 3 is taken but not connected, and the game may begin all the same. Without such a
// seat nothing is waited for.
TEST(NetzdialogeAngebot, BeginnenErstWennAlleFernenPlaetzeBesetztSind) {
    const struct {
        std::array<Platzstand, 4> Sitze;
        bool Frei;
        const char* Staende;
    } faelle[] = {
        {{Stand("A", P::Hier), Stand("B", P::Fern), Stand("C", P::Stark), Stand("", P::Leer)},
         false,
         "hier|wartet auf Mitspieler …|Computer|leer"},
        {{Stand("A", P::Hier), Stand("B", P::Fern, true, true), Stand("C", P::Fern),
          Stand("D", P::Klassisch)},
         false,
         "hier|verbunden|wartet auf Mitspieler …|Computer"},
        {{Stand("A", P::Hier), Stand("B", P::Fern, true, true), Stand("C", P::Fern, true, false),
          Stand("D", P::Klassisch)},
         true,
         "hier|verbunden|besetzt|Computer"},
        {{Stand("A", P::Hier), Stand("B", P::Hier), Stand("", P::Leer), Stand("", P::Leer)},
         true,
         "hier|hier|leer|leer"},
    };
    for (const auto& f : faelle) {
        // These kinds only lead to the waiting room. What it shows afterwards comes from
        // SitzeZeigen: seat 3 is Leer here, yet the first row expects "Computer" for it.
        Angebotsdialog d(Namen, {P::Hier, P::Fern, P::Leer, P::Leer});
        d.show();
        // No callback is set here, and the dialog still moves on: an unset Anbieten counts as an
        // offer without an error.
        Teil<QPushButton>(d, "Anbieten")->click();
        ASSERT_EQ(Seitenname(d), QStringLiteral("Warteraum"));
        d.SitzeZeigen(f.Sitze);
        QStringList staende;
        // Column 2 holds the state of a seat. The four cells are joined with bars in seat order,
        // so one comparison covers the whole table.
        for (int i = 0; i < 4; ++i) staende << Teil<QTableWidget>(d, "Sitze")->item(i, 2)->text();
        EXPECT_EQ(staende.join(u'|'), QString::fromUtf8(f.Staende));
        EXPECT_EQ(Teil<QPushButton>(d, "Beginnen")->isEnabled(), f.Frei) << f.Staende;
        // The waiting hint is the reverse of the button: it goes as soon as the game can begin.
        EXPECT_EQ(Teil<QLabel>(d, "Wartehinweis")->isVisible(), !f.Frei) << f.Staende;
    }
}

TEST(NetzdialogeAngebot, BeginnenUndAbsagenRufenZurueck) {
    // Either button ends the dialog, so each gets a fresh one, and both counters are checked to
    // show that the other callback stayed silent.
    for (const char* knopf : {"Beginnen", "Absagen"}) {
        Angebotsdialog d(Namen, {P::Hier, P::Stark, P::Leer, P::Leer});
        int begonnen = 0, abgesagt = 0;
        d.Beginnen = [&] { ++begonnen; };
        d.Absagen = [&] { ++abgesagt; };
        // open() returns at once, where exec() would block here until the dialog closed and the
        // clicks below would not come.
        d.open();
        Teil<QPushButton>(d, "Anbieten")->click();
        // Without a guest's seat the game can begin at once.
        ASSERT_TRUE(Teil<QPushButton>(d, "Beginnen")->isEnabled());
        Teil<QPushButton>(d, knopf)->click();
        const bool beginnen = QByteArray(knopf) == "Beginnen";
        EXPECT_EQ(begonnen, beginnen ? 1 : 0) << knopf;
        EXPECT_EQ(abgesagt, beginnen ? 0 : 1) << knopf;
        // The caller can read the outcome from the dialog's result as well as from the callbacks.
        EXPECT_EQ(d.result(), beginnen ? QDialog::Accepted : QDialog::Rejected) << knopf;
        EXPECT_FALSE(d.isVisible()) << knopf;
    }
    // Cancelling before anything was offered is no refusal of a game.
    Angebotsdialog d(Namen, {P::Hier, P::Stark, P::Leer, P::Leer});
    int abgesagt = 0;
    d.Absagen = [&] { ++abgesagt; };
    d.open();
    // On the first page Escape just closes the dialog; Absagen is kept for a game that has already
    // been offered.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(abgesagt, 0);
    EXPECT_FALSE(d.isVisible());
}

TEST(NetzdialogeAngebot, EinladungKopierenUndHeimnetz) {
    Angebotsdialog d(Namen, {P::Hier, P::Fern, P::Leer, P::Leer});
    d.show();
    const QString aussen = QStringLiteral("kaufrado://spiel.example.org:47400/K7M4PX2Q");
    // The addresses arrive while the callback is still running, before the dialog turns to the
    // waiting room. They must survive that change of page.
    d.Anbieten = [&](const Angebotswahl&) {
        // The order matters: the first address becomes the invitation to send, the others are
        // listed under the home network.
        d.AdressenZeigen({aussen, QStringLiteral("kaufrado://192.168.1.20:47400/K7M4PX2Q"),
                          QStringLiteral("kaufrado://[fd00::20]:47400/K7M4PX2Q")});
        return QString();
    };
    Teil<QPushButton>(d, "Anbieten")->click();
    auto* zeile = Teil<QLineEdit>(d, "Einladung");
    EXPECT_EQ(zeile->text(), aussen);
    EXPECT_TRUE(zeile->isReadOnly());
    // The whole line is already selected, so a person can also copy it by key.
    EXPECT_EQ(zeile->selectedText(), aussen);
    const QString heimnetz = Teil<QLabel>(d, "Heimnetz")->text();
    EXPECT_TRUE(heimnetz.startsWith(QStringLiteral("Im Heimnetz auch unter:\n"))) << qPrintable(heimnetz);
    EXPECT_TRUE(heimnetz.contains(QStringLiteral("192.168.1.20")) &&
                heimnetz.contains(QStringLiteral("[fd00::20]")));

    // Other text goes into the clipboard first, so that finding the invitation there afterwards
    // proves the button put it there.
    QGuiApplication::clipboard()->setText(QStringLiteral("etwas anderes"));
    EXPECT_FALSE(Teil<QLabel>(d, "Kopiert")->isVisible());
    Teil<QPushButton>(d, "Kopieren")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), aussen);
    EXPECT_TRUE(Teil<QLabel>(d, "Kopiert")->isVisible());
    // Without other addresses the line about the home network goes.
    d.AdressenZeigen({aussen});
    EXPECT_FALSE(Teil<QLabel>(d, "Heimnetz")->isVisible());
    // New addresses take the note back, even though the first of them is the one that was copied.
    EXPECT_FALSE(Teil<QLabel>(d, "Kopiert")->isVisible());
}

// The line accepts a whole message: the dialog looks for an invitation in it, shows what it found
// and hands over only the parsed parts.
TEST(NetzdialogeBeitritt, EingefuegterSatzWirdGelesen) {
    Beitrittsdialog d;
    d.show();
    std::vector<Einladung> verbunden;
    d.Verbinden = [&](const Einladung& e) { verbunden.push_back(e); };
    auto* zeile = Teil<QLineEdit>(d, "Einladung");
    auto* knopf = Teil<QPushButton>(d, "Verbinden");
    auto* hinweis = Teil<QLabel>(d, "Hinweis");
    EXPECT_FALSE(knopf->isEnabled());
    // An empty line is not an error yet: the button is grey, but no hint complains.
    EXPECT_FALSE(hinweis->isVisible());

    // The port is missing, so this is no invitation although it starts like one.
    QTest::keyClicks(zeile, "kaufrado://192.168.1.20/K7");
    EXPECT_FALSE(knopf->isEnabled());
    EXPECT_EQ(hinweis->text(), QStringLiteral("Das ist keine Einladung. Sie sieht so aus:\n"
                                              "kaufrado://192.168.1.20:47400/K7M4PX2Q"));
    zeile->clear();
    // The invitation stands in the middle of a sentence, and the full stop after it must not
    // become part of "Abend_7".
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Hallo! Spiel heute Abend mit: kaufrado://10.0.0.7:47400/Abend_7. Bis dann"));
    zeile->setFocus();
    QTest::keyClick(zeile, Qt::Key_V, Qt::ControlModifier);
    // The pasted text stays as it is; only the hint shows the part that will be used.
    EXPECT_TRUE(zeile->text().startsWith(QStringLiteral("Hallo!")));
    EXPECT_TRUE(knopf->isEnabled());
    EXPECT_EQ(hinweis->text(), QStringLiteral("Gefunden: kaufrado://10.0.0.7:47400/Abend_7"));
    QTest::keyClick(zeile, Qt::Key_Return);
    ASSERT_EQ(verbunden.size(), 1u);
    EXPECT_EQ(verbunden[0], (Einladung{QStringLiteral("10.0.0.7"), 47400, QStringLiteral("Abend_7")}));
    // Once asked, no second connection until the caller answers.
    EXPECT_FALSE(knopf->isEnabled());
    // The answer unlocks the button. The line still holds the valid invitation, so the person can
    // try again without typing.
    d.FehlerZeigen(QStringLiteral("Der Gastgeber antwortet nicht."));
    EXPECT_EQ(Seitenname(d), QStringLiteral("Suche"));
    EXPECT_EQ(Teil<QLabel>(d, "Fehler")->text(), QStringLiteral("Der Gastgeber antwortet nicht."));
    EXPECT_TRUE(Teil<QLabel>(d, "Fehler")->isVisible());
    EXPECT_TRUE(knopf->isEnabled());
}

TEST(NetzdialogeBeitritt, HeimnetzZeileFuelltDieEinladung) {
    Beitrittsdialog d;
    d.show();
    auto* liste = Teil<QListWidget>(d, "Angebote");
    auto* zeile = Teil<QLineEdit>(d, "Einladung");
    ASSERT_EQ(liste->count(), 1);
    // The placeholder is a row like the others, hence the count of 1, but it cannot be selected.
    EXPECT_TRUE(liste->item(0)->text().startsWith(QStringLiteral("Noch kein Spiel im Heimnetz gefunden …")));
    EXPECT_FALSE(liste->item(0)->flags() & Qt::ItemIsSelectable);

    // The rows cover the wordings: plural for 2 seats, singular for 1, and for a running game the
    // free seats only where there are some, so Sven's row with 0 leaves them out.
    const std::vector<Angebotszeile> angebote = {
        {QStringLiteral("kaufrado://192.168.1.20:47400/AAA"), QStringLiteral("Hägar"), 2, false},
        {QStringLiteral("kaufrado://192.168.1.31:47400/BBB"), QStringLiteral("Olaf"), 1, false},
        {QStringLiteral("kaufrado://192.168.1.40:47400/CCC"), QStringLiteral("Sven"), 0, true},
        {QStringLiteral("kaufrado://192.168.1.41:47400/DDD"), QStringLiteral("Helga"), 1, true},
    };
    d.AngeboteZeigen(angebote);
    const QStringList erwartet = {QStringLiteral("Spiel von Hägar – 2 Plätze frei"),
                                  QStringLiteral("Spiel von Olaf – 1 Platz frei"),
                                  QStringLiteral("Spiel von Sven – läuft schon"),
                                  QStringLiteral("Spiel von Helga – läuft schon, 1 Platz frei")};
    ASSERT_EQ(liste->count(), erwartet.size());
    for (int i = 0; i < liste->count(); ++i) EXPECT_EQ(liste->item(i)->text(), erwartet[i]);
    // Filling the list picks no row, so no invitation gets into the line without the person's
    // choice.
    EXPECT_TRUE(zeile->text().isEmpty());

    liste->setFocus();
    // A change of the current row is enough to fill the line, so the arrow keys work as well as a
    // click.
    liste->setCurrentRow(1);
    EXPECT_EQ(zeile->text(), angebote[1].Einladung);
    EXPECT_TRUE(Teil<QPushButton>(d, "Verbinden")->isEnabled());
    // A refreshed list keeps the row picked and leaves the line alone, even when the person typed since.
    zeile->setText(angebote[0].Einladung);
    // Row 1 is still picked while the line holds the invitation of row 0. If the refresh acted
    // like a new choice, the line would jump back to Olaf's game.
    d.AngeboteZeigen({angebote[0], angebote[1]});
    ASSERT_NE(liste->currentItem(), nullptr);
    EXPECT_EQ(liste->currentRow(), 1);
    EXPECT_EQ(zeile->text(), angebote[0].Einladung);
}

TEST(NetzdialogeBeitritt, PlaetzeWaehlenOderZuschauen) {
    // Only seats 2 and 4 can be chosen: seat 1 is of kind Hier and seat 3 is already taken.
    const std::array<Platzstand, 4> sitze = {Stand("Hägar", P::Hier), Stand("Helga", P::Fern),
                                             Stand("Sven", P::Fern, true, true), Stand("Olaf", P::Fern)};
    // Haken are the seats ticked, Gewaehlt the seats expected. The last row ticks seat 2 and then
    // only watches: the tick must not count.
    const struct {
        std::vector<int> Haken;
        const char* Knopf;
        std::vector<int> Gewaehlt;
    } faelle[] = {
        {{2, 4}, "Eingabetaste", {2, 4}}, // the default button of page 2
        {{4}, "Mitspielen", {4}},
        {{2}, "Zuschauen", {}},
    };
    for (const auto& f : faelle) {
        Beitrittsdialog d;
        // The seats are shown from inside the callback, while the click on the button is still
        // being handled; the dialog has to allow an answer that quick.
        d.Verbinden = [&](const Einladung&) { d.PlaetzeZeigen(sitze); };
        d.open();
        Teil<QLineEdit>(d, "Einladung")->setText(QStringLiteral("kaufrado://h:1/X"));
        Teil<QPushButton>(d, "Verbinden")->click();
        ASSERT_EQ(Seitenname(d), QStringLiteral("Plaetze"));
        for (int s = 1; s <= 4; ++s) {
            auto* k = Teil<QCheckBox>(d, QStringLiteral("Sitz%1").arg(s).toLatin1().constData());
            EXPECT_EQ(k->isEnabled(), s == 2 || s == 4) << s;
            // With two free seats none is ticked in advance, unlike the case of a single free seat
            // in the next test.
            EXPECT_FALSE(k->isChecked()) << s;
        }
        EXPECT_TRUE(Teil<QCheckBox>(d, "Sitz1")->text().contains(QStringLiteral("Hägar")));
        EXPECT_TRUE(Teil<QCheckBox>(d, "Sitz3")->text().endsWith(QStringLiteral("besetzt")));
        EXPECT_FALSE(Teil<QPushButton>(d, "Mitspielen")->isEnabled());
        for (int s : f.Haken)
            Teil<QCheckBox>(d, QStringLiteral("Sitz%1").arg(s).toLatin1().constData())->click();
        EXPECT_TRUE(Teil<QPushButton>(d, "Mitspielen")->isEnabled());
        // "Eingabetaste" is a mark for the Return key and no object name; looking it up as a
        // button would throw.
        if (QByteArray(f.Knopf) == "Eingabetaste")
            QTest::keyClick(&d, Qt::Key_Return);
        else
            Teil<QPushButton>(d, f.Knopf)->click();
        // The choice can still be read after the dialog has closed, as seat numbers counted from
        // 1.
        EXPECT_EQ(d.GewaehlteSitze(), f.Gewaehlt) << f.Knopf;
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
}

TEST(NetzdialogeBeitritt, EinFreierPlatzIstVorgewaehltUndEinGenommenerFaelltWeg) {
    Beitrittsdialog d;
    d.show();
    // Seat 2 is the only free one of kind Fern, so it is ticked at once and Mitspielen is ready
    // without a click.
    d.PlaetzeZeigen({Stand("A", P::Hier), Stand("B", P::Fern), Stand("C", P::Stark), Stand("", P::Leer)});
    EXPECT_TRUE(Teil<QCheckBox>(d, "Sitz2")->isChecked());
    EXPECT_TRUE(Teil<QPushButton>(d, "Mitspielen")->isEnabled());
    // Meanwhile another guest took it.
    d.PlaetzeZeigen(
        {Stand("A", P::Hier), Stand("B", P::Fern, true, true), Stand("C", P::Stark), Stand("", P::Leer)});
    // The tick must go with the seat, or the guest would ask for one that another already holds.
    EXPECT_FALSE(Teil<QCheckBox>(d, "Sitz2")->isChecked());
    EXPECT_FALSE(Teil<QPushButton>(d, "Mitspielen")->isEnabled());
    EXPECT_TRUE(Teil<QLabel>(d, "Sitzhinweis")->text().contains(QStringLiteral("zuschauen")));
}

// Every button and named field has its own mnemonic on its page, and each page fits a 1920×1080 screen at
// this pixel ratio. The pictures go to KAUFRADO_BILDER.
TEST(NetzdialogeBilder, KuerzelPlatzUndBilder) {
    Angebotsdialog angebot({QStringLiteral("Hägar"), QStringLiteral("Helga"), QStringLiteral("Computer"),
                            QStringLiteral("Olaf")},
                           {P::Hier, P::Fern, P::Stark, P::Fern});
    // Fills the waiting room as a running offer would. Seat 4 stays open, so the picture shows
    // both a connected guest and one still awaited.
    angebot.Anbieten = [&](const Angebotswahl&) {
        angebot.AdressenZeigen({QStringLiteral("kaufrado://spiel.example.org:47400/K7M4PX2Q"),
                                QStringLiteral("kaufrado://192.168.1.20:47400/K7M4PX2Q")});
        angebot.SitzeZeigen({Stand("Hägar", P::Hier), Stand("Helga", P::Fern, true, true),
                             Stand("Computer", P::Stark), Stand("Olaf", P::Fern)});
        return QString();
    };
    Beitrittsdialog beitritt;
    beitritt.AngeboteZeigen(
        {{QStringLiteral("kaufrado://192.168.1.20:47400/K7M4PX2Q"), QStringLiteral("Hägar"), 1, false},
         {QStringLiteral("kaufrado://192.168.1.31:47400/ZZ9"), QStringLiteral("Olaf"), 0, true}});
    beitritt.Verbinden = [&](const Einladung&) {
        beitritt.PlaetzeZeigen({Stand("Hägar", P::Hier), Stand("Helga", P::Fern, true, true),
                                Stand("Computer", P::Stark), Stand("Olaf", P::Fern)});
    };

    const double dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
    // Widget sizes are in device-independent pixels, so the screen is divided by the ratio: at 2 a
    // page has only 960 by 540 to fit into.
    const QSize schirm = QSize(1920, 1080) / dpr;
    // The ratio goes into the file name, so that runs at different ratios do not overwrite each
    // other's pictures.
    const QString nachsatz = QStringLiteral("_dpr%1").arg(dpr);
    // Checks the page now on screen, so the dialog has to be brought to that page before the call.
    // A failed assertion leaves only this lambda: the page gets no picture, but the later pages
    // are still checked.
    auto pruefen = [&](QDialog& d, const QString& name) {
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        d.adjustSize();
        EXPECT_LE(d.width(), schirm.width()) << qPrintable(name);
        EXPECT_LE(d.height(), schirm.height()) << qPrintable(name);
        QWidget* seite = d.findChild<QStackedWidget*>()->currentWidget();
        // A table shows all its rows and every text whole, without scrolling.
        for (auto* t : seite->findChildren<QTableWidget*>()) {
            // The top of the last row plus its height is the lower edge of the table's content; it
            // must not lie below the visible area.
            EXPECT_LE(t->rowViewportPosition(t->rowCount() - 1) + t->rowHeight(t->rowCount() - 1),
                      t->viewport()->height())
                << qPrintable(name);
            for (int z = 0; z < t->rowCount(); ++z)
                for (int s = 0; s < t->columnCount(); ++s) {
                    const QString text = t->item(z, s)->text();
                    EXPECT_LE(t->columnViewportPosition(s) + t->fontMetrics().horizontalAdvance(text),
                              t->viewport()->width())
                        << qPrintable(name + u' ' + text);
                }
        }
        // Collects the mnemonics of this page in lower case, since the key does not tell "A" from
        // "a". It starts empty for each page, so two pages may share a letter.
        QString kuerzel;
        for (QWidget* w : seite->findChildren<QWidget*>()) {
            QString text;
            // Check boxes are buttons too. A label counts only with a buddy, for only then does
            // its mnemonic lead to a field; other widgets keep an empty text and are skipped.
            if (auto* k = qobject_cast<QAbstractButton*>(w))
                text = k->text();
            else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
                text = l->text();
            if (text.isEmpty() || !w->isVisibleTo(&d)) continue;
            // "&&" stands for a plain ampersand and is taken out first: "A && &B" becomes "A  &B",
            // the mark is found at index 3 and the mnemonic is "b".
            const qsizetype i = text.replace(QStringLiteral("&&"), QString()).indexOf(u'&');
            ASSERT_GE(i, 0) << qPrintable(name + u' ' + text);
            const QChar z = text[i + 1].toLower();
            EXPECT_FALSE(kuerzel.contains(z)) << qPrintable(name + u' ' + text);
            kuerzel += z;
        }
        Ablegen(d.grab().toImage(), name + nachsatz);
    };
    // Opens the extra part first, so that the port's field counts towards the size and the
    // mnemonics of the page.
    Teil<QToolButton>(angebot, "Erweitert")->click();
    pruefen(angebot, QStringLiteral("netz_angebot_plaetze"));
    Teil<QPushButton>(angebot, "Anbieten")->click();
    pruefen(angebot, QStringLiteral("netz_angebot_warteraum"));
    pruefen(beitritt, QStringLiteral("netz_beitritt_leer"));
    // An unfinished invitation brings up the hint, which makes the page taller; it has to fit and
    // be pictured in this state too.
    QTest::keyClicks(Teil<QLineEdit>(beitritt, "Einladung"), "kaufrado://192.168");
    pruefen(beitritt, QStringLiteral("netz_beitritt_falsch"));
    // Picking the row replaces the unfinished text with a valid invitation. Without it Verbinden
    // would stay grey and the click would not lead to the seats.
    Teil<QListWidget>(beitritt, "Angebote")->setCurrentRow(0);
    Teil<QPushButton>(beitritt, "Verbinden")->click();
    pruefen(beitritt, QStringLiteral("netz_beitritt_plaetze"));
}

// The tab key walks each page in reading order, past what is hidden or grey.
TEST(NetzdialogeBilder, TabulatorFolgtDerLeserichtung) {
    // Seats 3 and 4 are empty, so their name fields are grey and the walk goes from "Art3"
    // straight to "Art4". The port stays hidden because "Erweitert" is not clicked.
    Angebotsdialog angebot(Namen, {P::Hier, P::Fern, P::Leer, P::Leer});
    Beitrittsdialog beitritt;
    // A valid invitation enables Verbinden; a grey button would be left out of the walk.
    Teil<QLineEdit>(beitritt, "Einladung")->setText(QStringLiteral("kaufrado://h:1/X"));
    // Each sequence ends with the name it began with, which shows that the tab order closes into a
    // ring.
    const struct {
        QDialog* Dialog;
        QStringList Folge;
    } faelle[] = {
        {&angebot,
         {"Name1", "Art1", "Name2", "Art2", "Art3", "Art4", "Erweitert", "Anbieten", "Abbrechen", "Name1"}},
        {&beitritt, {"Einladung", "Angebote", "Verbinden", "Abbrechen", "Einladung"}},
    };
    for (const auto& f : faelle) {
        f.Dialog->show();
        f.Dialog->activateWindow();
        // There is a focus widget only while one of the program's windows is active; without the
        // wait the pointer read below could be null.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.Dialog));
        Teil<QWidget>(*f.Dialog, f.Folge[0].toLatin1().constData())->setFocus();
        QStringList gegangen = {QApplication::focusWidget()->objectName()};
        for (int i = 1; i < f.Folge.size(); ++i) {
            // The key goes to the widget that has the focus at that moment, since each step moves
            // it on.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            gegangen << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(gegangen, f.Folge) << qPrintable(f.Dialog->objectName());
        // Leaves the screen to the next dialog, which has to become the active window itself.
        f.Dialog->hide();
    }
}
