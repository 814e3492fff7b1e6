// The dialogs by keys alone: a letter on every button and choice, the reading order for Tab, Return and
// Escape as the dialogs want them, names for a screen reader; and whole dialogs played with keys only.
#include "Fenstertest.h"
#include "ui/Kasinofenster.h"
#include "ui/Netzdialoge.h"
#include "ui/Willkommen.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <map>

namespace {
// The letter a text shows underlined, as the key Alt+letter; empty without one.
QString Buchstabe(const QString& text) {
    return QKeySequence::mnemonic(text).toString();
}

// What a person without a mouse needs of a window as it is shown: a letter on every button and choice,
// none twice among the controls shown together, and a name for every field a screen reader lands on.
void TastaturPruefen(QWidget* fenster) {
    const std::string name = fenster->objectName().toStdString();
    std::map<QString, QString> vergeben;
    const auto merken = [&](const QString& text) {
        const QString t = Buchstabe(text);
        if (t.isEmpty()) return;
        const auto [alt, neu] = vergeben.emplace(t, text);
        EXPECT_TRUE(neu) << name << ": " << t.toStdString() << " für " << text.toStdString() << " und "
                         << alt->second.toStdString();
    };
    for (auto* k : fenster->findChildren<QAbstractButton*>()) {
        if (!k->isVisibleTo(fenster)) continue;
        EXPECT_FALSE(Buchstabe(k->text()).isEmpty()) << name << ": " << k->text().toStdString();
        merken(k->text());
    }
    for (auto* g : fenster->findChildren<QGroupBox*>())
        if (g->isVisibleTo(fenster)) merken(g->title());
    for (auto* l : fenster->findChildren<QLabel*>())
        if (l->isVisibleTo(fenster) && l->buddy()) merken(l->text());
    for (auto* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                                          qobject_cast<QSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w)))
            continue;
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QSpinBox*>(w->parentWidget())) continue;
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(a) << name;
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << name << ": " << w->objectName().toStdString();
    }
}

QString Name(QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) : QString();
}

// The controls Tab visits from the first one on, by their ids, until the chain comes round.
std::vector<int> Tabfolge(Spieldialog* d, const std::vector<int>& ids) {
    std::vector<int> folge;
    QWidget* w = d->Element(ids.front());
    for (std::size_t k = 0; k < ids.size(); ++k) {
        for (int id : ids)
            if (d->Element(id) == w) folge.push_back(id);
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(d) || w == d);
    }
    return folge;
}

const GeschaeftsDaten Laden{QStringLiteral("Musik Müller"),
                            QStringLiteral("Musikladen"),
                            {QStringLiteral("2000"), QStringLiteral("1000"), QStringLiteral("1500"),
                             QStringLiteral("1200"), QStringLiteral("800"), QStringLiteral("600")},
                            {QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("900"),
                             QStringLiteral("1200"), QStringLiteral("1500"), QStringLiteral("1800")}};
const std::array<QString, 4> Spielernamen = {QString::fromUtf8("Hägar"), QStringLiteral("Kunigunde"),
                                             QStringLiteral("Sam"), QStringLiteral("Emma")};
// A button's letter clicks it after the toolkit showed it pressed for a moment.
constexpr int Knopfverzug = 250;
} // namespace

TEST_F(FensterTest, JederDialogHatSeineTastenUndNamen) {
    Starten();
    QStringList geprueft;
    Beantworter b([&](QWidget* w) {
        geprueft << w->objectName();
        TastaturPruefen(w);
        QTest::keyClick(w, Qt::Key_Escape);
        if (w->isVisible()) Druecken(w, Id(Steuerelement::Zahlen));
    });
    Plattform.KaufDialog(AnAlle, {Laden.Name, Laden.Art, QStringLiteral("2000"), QStringLiteral("300")},
                         [] {});
    Plattform.MietDialog(
        AnAlle, {Laden.Name, Laden.Art, Spielernamen[0], QStringLiteral("300"), Spielernamen[1]}, [] {});
    Plattform.GeschaeftInfoDialog(AnAlle, Laden);
    Plattform.GeschaeftStatusDialog(AnAlle, {Laden, Spielernamen, 1, 2});
    Plattform.GeldDialog(AnAlle, {Spielernamen, {"1", "2", "3", "4"}});
    Plattform.JackpotDialog(AnAlle, QStringLiteral("9000"));
    Plattform.EinsatzDialog(AnAlle, QStringLiteral("1500"));
    Plattform.AbkaufDialog(AnAlle, Laden.Name, QStringLiteral("2000"));
    Plattform.NamenDialog(AnAlle, {Spielernamen, {true, true, true}, {false, true, true}});
    Plattform.RangDialog(AnAlle, RangDaten{});
    Meldung(AnAlle, QStringLiteral("Anna kauft."), QStringLiteral("Hinweis"), Symbol::Information);
    FrageJaNein(AnAlle, QStringLiteral("Wirklich?"), QStringLiteral("Frage"));
    EXPECT_EQ(geprueft.size(), 12) << geprueft.join(QLatin1Char(' ')).toStdString();

    // The casino's buttons, during a round and after it, each with its letter; the table named by its
    // caption.
    {
        Kasinofenster kasino(F().Flaeche(), QStringLiteral("Spiel für Anna"));
        kasino.SpielKnoepfeZeigen(true, QStringLiteral("Einsatz: 100 Taler"),
                                  QStringLiteral("Kein Gesamt-Gewinn"));
        TastaturPruefen(&kasino);
        kasino.ErgebnisAnzeigen(QStringLiteral("Spiel-Gewinn: 100 Taler"),
                                QStringLiteral("Gesamt-Gewinn: 100 Taler"));
        TastaturPruefen(&kasino);
        EXPECT_EQ(Name(&kasino), QStringLiteral("Spiel für Anna"));
        EXPECT_EQ(Name(kasino.Text(Kasinotext::Gesamt)), QStringLiteral("Gesamt-Gewinn: 100 Taler"));
    }

    Willkommensdialog willkommen(Willkommensvorgabe(), &F());
    TastaturPruefen(&willkommen);
    Angebotsdialog angebot(Spielernamen,
                           {Platzwahl::Hier, Platzwahl::Fern, Platzwahl::Klassisch, Platzwahl::Leer});
    TastaturPruefen(&angebot);
    Beitrittsdialog beitritt;
    TastaturPruefen(&beitritt);
}

TEST_F(FensterTest, DialogeLesenSichVonObenNachUnten) {
    Starten();
    // Tab in reading order, frame by frame; a letter where a player looks for it first: the seat's number,
    // then the first letter of a word; texts that bring their own keep it.
    struct Beschriftung {
        int Id;
        const char* Gezeigt;
        const char* Gelesen; // what the program reads back: the table's own letter stays
    };
    const struct {
        const char* Dialog;
        std::vector<int> Folge;
        std::vector<Beschriftung> Texte;
    } faelle[] = {
        {"KaufDialog",
         {110, 113, 111},
         {{110, "&Kaufen", "&Kaufen"},
          {113, "&Genaueres", "&Genaueres"},
          {111, "&Nicht kaufen", "&Nicht kaufen"}}},
        {"EinsatzDialog", {290, 2, 1}, {{1, "&OK", "OK"}, {2, "&Abbrechen", "Abbrechen"}}},
        {"AbkaufDialog", {241, 2, 1}, {{1, "&OK", "OK"}, {2, "&Abbrechen", "Abbrechen"}}},
        {"GeschaeftInfoDialog", {1}, {{1, "&Ich hab's gesehen", "Ich hab's gesehen"}}},
        {"NamenDialog",
         {220, 221, 232, 233, 222, 234, 235, 223, 236, 237, 1, 2},
         {{232, "&Spielt mit", "Spielt mit"},
          {233, "&Automatisch", "Automatisch"},
          {234, "Spielt &mit", "Spielt mit"},
          {235, "A&utomatisch", "Automatisch"},
          {2, "A&bbrechen", "Abbrechen"}}},
    };
    for (const auto& fall : faelle) {
        Spieldialog d(DialogvorlageVon(QString::fromLatin1(fall.Dialog)), &F());
        d.show();
        EXPECT_EQ(Tabfolge(&d, fall.Folge), fall.Folge) << fall.Dialog;
        for (const Beschriftung& b : fall.Texte) {
            const auto* k = d.Element<QAbstractButton>(b.Id);
            ASSERT_TRUE(k) << fall.Dialog << " " << b.Id;
            EXPECT_EQ(k->text(), QString::fromUtf8(b.Gezeigt)) << fall.Dialog << " " << b.Id;
            EXPECT_EQ(d.Text(b.Id), QString::fromUtf8(b.Gelesen)) << fall.Dialog << " " << b.Id;
        }
    }
    // Seats are reached by their numbers, the field named by its frames.
    Spieldialog n(DialogvorlageVon(QStringLiteral("NamenDialog")), &F());
    n.show();
    QStringList rahmen;
    for (auto* g : n.findChildren<QGroupBox*>())
        if (g->title().contains(QLatin1Char('&'))) rahmen << g->title();
    EXPECT_EQ(rahmen, QStringList({QStringLiteral("Spieler&1:"), QStringLiteral("Spieler&2:"),
                                   QStringLiteral("Spieler&3:"), QStringLiteral("Spieler&4:")}));
    EXPECT_EQ(n.Element(222)->accessibleName(), QStringLiteral("Spieler3: Name"));
}

TEST_F(FensterTest, DialogeMitDerTastaturAllein) {
    Starten();
    // The offer: Tab to "Nicht kaufen" and Return declines, the default button is not pressed instead.
    int genaueres = 0;
    {
        Beantworter b([](QWidget* w) {
            QTest::keyClick(w, Qt::Key_Tab);
            QTest::keyClick(w, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(Plattform.KaufDialog(AnAlle, {Laden.Name, Laden.Art, "2000", "300"}, [&] { ++genaueres; }),
                  KaufWahl::NichtKaufen);
    }
    {
        // Alt+G opens the details on top, Return closes them, Return in the offer then buys.
        Beantworter b([&genaueres](QWidget* w) {
            if (w->objectName() == QStringLiteral("KaufDialog") && genaueres == 0)
                QTest::keyClick(w, Qt::Key_G, Qt::AltModifier);
            else
                QTest::keyClick(w, Qt::Key_Return);
        });
        EXPECT_EQ(Plattform.KaufDialog(AnAlle, {Laden.Name, Laden.Art, "2000", "300"},
                                       [&] {
                                           ++genaueres;
                                           Plattform.GeschaeftInfoDialog(AnAlle, Laden);
                                       }),
                  KaufWahl::Kaufen);
        EXPECT_EQ(b.Gesehen, QStringList({QString::fromUtf8("Geschäft kaufen"),
                                          QString::fromUtf8("Geschäfts-Einstellungen"),
                                          QString::fromUtf8("Geschäft kaufen")}));
    }
    EXPECT_EQ(genaueres, 1);

    // The shop editor: the owner and the level by their letters, Return confirms.
    {
        Beantworter b([](QWidget* w) {
            auto* d = qobject_cast<Spieldialog*>(w);
            ASSERT_TRUE(d);
            for (int id : {175, 186}) {
                const QKeySequence t = QKeySequence::mnemonic(d->Element<QRadioButton>(id)->text());
                ASSERT_FALSE(t.isEmpty()) << id;
                QTest::keySequence(w, t);
                QTest::qWait(Knopfverzug); // a button's letter presses it as the eye can follow
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        const auto wahl = Plattform.GeschaeftStatusDialog(AnAlle, {Laden, Spielernamen, 1, 2});
        ASSERT_TRUE(wahl);
        EXPECT_EQ(wahl->Besitzer, 4);
        EXPECT_EQ(wahl->Stufe, 5);
    }

    // The players: Alt+3 leads to seat 3's name, a check box by its letter, Space on a focused one.
    {
        Beantworter b([](QWidget* w) {
            auto* d = qobject_cast<Spieldialog*>(w);
            ASSERT_TRUE(d);
            QTest::keyClick(w, Qt::Key_3, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), d->Element(222));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ute"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // "Spielt mit" of seat 3
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QTest::keyClick(w, Qt::Key_A, Qt::AltModifier); // "Automatisch" of seat 2
            QTest::qWait(Knopfverzug);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        const auto namen =
            Plattform.NamenDialog(AnAlle, {Spielernamen, {true, true, true}, {false, false, false}});
        ASSERT_TRUE(namen);
        EXPECT_EQ(namen->Namen[2], QStringLiteral("Ute"));
        EXPECT_EQ(namen->SpieltMit, (std::array<bool, 3>{true, false, true}));
        EXPECT_EQ(namen->Automatisch, (std::array<bool, 3>{true, false, false}));
    }

    // The money: each seat's field by the letter of its frame, Return from the field confirms.
    {
        Beantworter b([](QWidget* w) {
            auto* d = qobject_cast<Spieldialog*>(w);
            ASSERT_TRUE(d);
            const auto* rahmen = qobject_cast<QGroupBox*>(d->Element(202));
            ASSERT_TRUE(rahmen);
            const QKeySequence t = QKeySequence::mnemonic(rahmen->title());
            ASSERT_FALSE(t.isEmpty());
            QTest::keySequence(w, t);
            ASSERT_EQ(QApplication::focusWidget(), d->Element(211));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("777"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        const auto geld = Plattform.GeldDialog(AnAlle, {Spielernamen, {"1", "2", "3", "4"}});
        ASSERT_TRUE(geld);
        EXPECT_EQ((*geld)[1], QStringLiteral("777"));
        EXPECT_EQ((*geld)[0], QStringLiteral("1"));
    }
}
