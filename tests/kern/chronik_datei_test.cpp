// The chronicle beside a saved game (".kvl"): kept and restored with its fortunes, started anew with the
// load whenever the file is missing, damaged or made for another game; and the chronicle as text (106).
#include "chronik_pruefung.h"
#include "datei_hilfen.h"

#include "chronik/Chronik.h"
#include "persistence/Chronikdatei.h"
#include "persistence/Spielstanddatei.h"
#include "persistence/Textdatei.h"
#include "shell/LadenSpeichern.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <limits>

namespace {
// Relative names, resolved against the temporary directory that SetUp makes current, so every save
// of a test overwrites the same pair of files there.
const QString Ksp = QStringLiteral("partie.ksp");
const QString Kvl = QStringLiteral("partie.kvl");

QByteArray Inhalt(const QString& pfad) {
    return Dateiinhalt(pfad);
}

// Flattens a chronicle into lines so that a failed comparison shows which line differs. It covers
// entries, fortunes, round, last seat and starting balances, but neither Beginn nor Fassung; a
// test that cares about those must check them itself. A seat no longer in play carries an x after
// its fortune.
std::string Zeilen(const Chronikstand& c) {
    QStringList z;
    for (const Chronikeintrag& e : c.Eintraege) z << ChronikZeile(e);
    for (const Rundenstand& r : c.Verlauf) {
        QString v = QStringLiteral("VERLAUF %1").arg(r.Runde);
        for (std::size_t p = 1; p <= AnzahlSpieler; ++p)
            v += QStringLiteral(" %1%2").arg(r.Vermoegen[p]).arg(r.ImSpiel[p] ? "" : "x");
        z << v;
    }
    z << QStringLiteral("RUNDE %1 LETZTER %2").arg(c.Runde).arg(c.LetzterSitz);
    QString anfang = QStringLiteral("ANFANG");
    for (std::size_t p = 1; p <= AnzahlSpieler; ++p)
        anfang += QStringLiteral(" %1/%2").arg(c.Anfang.Taler[p]).arg(c.Anfang.Limit[p]);
    z << anfang + QStringLiteral(" J%1").arg(c.Anfang.Jackpot);
    return z.join(QLatin1Char('\n')).toStdString();
}

class ChronikdateiTest : public KernTest {
protected:
    QTemporaryDir Ordner;
    // Initialised while the fixture is constructed, before SetUp changes directory. TearDown must
    // go back there before Ordner is destroyed, since QTemporaryDir removes its directory then and
    // the next test needs a working directory that exists.
    QString Vorher = QDir::currentPath();

    void SetUp() override {
        ASSERT_TRUE(Ordner.isValid());
        ASSERT_TRUE(QDir::setCurrent(Ordner.path()));
        KernTest::SetUp();
    }
    void TearDown() override {
        KernTest::TearDown();
        QDir::setCurrent(Vorher);
    }

    // Queues one answer for the file dialog. Saving and loading draw from the same queue, so
    // answers must be queued in the order the dialogs will open.
    void Waehlen(const QString& pfad) {
        Plattform.Dialoge[QStringLiteral("DateiDialog")].push_back({QStringLiteral("Datei"), pfad});
    }
    void Speichern() {
        Waehlen(Ksp);
        SpielSpeichern();
    }
    void Laden() {
        // The yes is queued only when seat 1 has left field 0, as Spielen leaves it on field 4; a
        // load from the start position gets no answer that could remain in the queue.
        if (Spiel.Spieler[1].Position != 0) Plattform.Antworten.push_back(true);
        Waehlen(Ksp);
        // Cleared just before the load, so a test that looks at the last transcript line sees what
        // this load did and not the save before it.
        Transkript.clear();
        SpielLaden();
    }

    // Two rounds of a game with three seats: money of every kind, texts that need escaping, an
    // elimination, and the fortunes at the end of round 1.
    void Spielen() {
        Spiel.Spieler[4].SpieltMit = false;
        // Must follow the setting of seats and jackpot and precede the first booking: the balances
        // held here are the ones to which the entries are later added. A jackpot set by a test
        // beforehand thus becomes part of the start.
        ChronikBeginnen(Ereignis::NeuesSpiel, QStringLiteral("Ein neues Spiel beginnt."));
        Spiel.Spieler[1].Position = 4;
        Spiel.Spieler[1].Taler -= 2200;
        // Each movement is made twice, in the game and in the open booking. ChronikEintragen puts
        // the open booking into its entry, so a change left out here would leave the entries
        // unable to explain the balance.
        OffeneBuchung().Taler[1] -= 2200;
        Spiel.Spieler[1].Limit += 1100;
        OffeneBuchung().Limit[1] += 1100;
        // The file encloses a text in the same angle quotes that occur inside this one, and the
        // carriage return would break its line format; the text therefore tests both quoting and
        // escaping. The backslash in the rent entry below tests the escape sign itself.
        ChronikEintragen(Ereignis::Kauf, 1, 4,
                         QString::fromUtf8("Hägar kauft die «Adler-Apotheke».\rSchön!"));
        Spiel.Spieler[2].Taler -= 600;
        Spiel.Spieler[1].Taler += 600;
        OffeneBuchung().Taler[2] -= 600;
        OffeneBuchung().Taler[1] += 600;
        ChronikEintragen(Ereignis::Miete, 2, 4, QStringLiteral("Kunigunde zahlt Hägar 600 Taler\\Miete."));
        Spiel.Jackpot += 1000;
        Spiel.Spieler[3].Taler -= 1000;
        OffeneBuchung().Jackpot += 1000;
        OffeneBuchung().Taler[3] -= 1000;
        ChronikEintragen(Ereignis::Steuer, 3, 18, QStringLiteral("Sam zahlt 1000 Taler Steuern."));
        // Seat 1 throwing after seats 2 and 3 opens round 2 and fixes the fortunes of round 1:
        // 30000 - 2200 + 600 = 28400 for seat 1, 29400 for seat 2 and 29000 for seat 3. With the
        // fortunes at the start, Verlauf then has two elements.
        ChronikEintragen(Ereignis::Wurf, 1, 9, QStringLiteral("Hägar würfelt 2 und 3."));
        // The elimination comes after that throw, so the fortunes of round 1 still show seat 3 in
        // play.
        Spiel.Spieler[3].SpieltMit = false;
        Spiel.Spieler[3].Verloren = true;
        ChronikEintragen(Ereignis::Ausscheiden, 3, 0, QStringLiteral("Sam scheidet aus."));
    }
};

TEST_F(ChronikdateiTest, GeladenKommenEintraegeUndVerlaufZurueck) {
    // A jackpot other than zero at the start shows that the starting balances are restored too:
    // 500 plus the tax of 1000 must give the 1500 of the loaded game.
    Spiel.Jackpot = 500;
    Spielen();
    ASSERT_EQ(Chronik.Runde, 2);
    ASSERT_EQ(Chronik.Verlauf.size(), 2u);
    const Chronikstand gespeichert = Chronik;
    // Saves the same state under a second name. Equal bytes then show that neither the name nor a
    // repeated save leaves a trace in the game file.
    const QByteArray kspOhne = [this] {
        Waehlen(QStringLiteral("ohne.ksp"));
        SpielSpeichern();
        return Inhalt(QStringLiteral("ohne.ksp"));
    }();
    Speichern();
    // The saved game stays exactly the 304 lines it always was; the chronicle is a file of its own.
    EXPECT_EQ(Inhalt(Ksp), kspOhne);
    EXPECT_EQ(Inhalt(Ksp).count("\r\n"), 304);
    const QByteArray kvl = Inhalt(Kvl);
    EXPECT_TRUE(kvl.startsWith("Kaufrado-Chronik 1\nSpielstand "));
    EXPECT_TRUE(kvl.contains(QString::fromUtf8("«Hägar kauft die «Adler-Apotheke».\\rSchön!»").toUtf8()));

    // Replaces the running story before the load, so what is found afterwards must have come from
    // the file and not from memory.
    ChronikBeginnen(Ereignis::NeuesSpiel, QStringLiteral("Ein anderes Spiel."));
    Laden();
    EXPECT_TRUE(Transkript.last().startsWith(QStringLiteral("DIALOG DateiDialog Laden")))
        << Transkript.join(u'\n').toStdString();
    // The entries before stay; the load begins the game again, and the saved game's story follows it with
    // its rounds, fortunes and starting balances, without the entry that once began it.
    Chronikstand erwartet = gespeichert;
    // Spielen makes six entries, at 0 to 5. The other game's beginning follows at 6 and the load
    // at 7, which must also be Beginn. The five saved entries after the first come next, 13 in
    // all.
    const std::size_t laden = gespeichert.Eintraege.size() + 1;
    erwartet.Eintraege.push_back({1, 0, Ereignis::NeuesSpiel, 0, {}, QStringLiteral("Ein anderes Spiel.")});
    // The load's text is taken from the result, so this comparison cannot fail on its wording; the
    // file name in it is checked separately below. The call to at() throws if the entry is absent
    // instead of reading past the end.
    erwartet.Eintraege.push_back({1, 0, Ereignis::Laden, 0, {}, Chronik.Eintraege.at(laden).Text});
    erwartet.Eintraege.insert(erwartet.Eintraege.end(), gespeichert.Eintraege.begin() + 1,
                              gespeichert.Eintraege.end());
    EXPECT_EQ(Zeilen(Chronik), Zeilen(erwartet));
    EXPECT_EQ(Chronik.Beginn, laden);
    EXPECT_TRUE(Chronik.Eintraege[laden].Text.contains(QStringLiteral("partie.ksp")));
    // A reader sees the story come after the load, and the books of the game add up to the loaded state.
    EXPECT_EQ(Chronik.Fassung, gespeichert.Fassung);
    // A fresh checker reads from the first entry but restarts its sums at Beginn, so the earlier
    // games do not count. For seat 1 it finds 30000 - 2200 + 600, which must equal the loaded
    // 28400.
    Chronikpruefung buecher;
    EXPECT_EQ(buecher.Pruefen().toStdString(), "");
}

TEST_F(ChronikdateiTest, OhnePassendeChronikBeginntSieMitDemLaden) {
    struct Fall {
        // One way to spoil the saved pair. Verderben runs between save and load and works on the
        // files; a failed ASSERT inside it leaves only that lambda, and the loop goes on.
        const char* Wozu;
        std::function<void()> Verderben;
    };
    auto kvlZeilen = [] { return QString::fromUtf8(Inhalt(Kvl)).split(QLatin1Char('\n')); };
    auto kvlSchreiben = [](const QStringList& z) {
        ASSERT_TRUE(DateiSchreiben(Kvl, z.join(u'\n').toUtf8()));
    };
    // The line of the file that starts so.
    auto stelle = [](const QStringList& z, const char* anfang) {
        for (qsizetype i = 0; i < z.size(); ++i)
            if (z[i].startsWith(QLatin1String(anfang))) return i;
        // An ASSERT needs a function returning void, so the failure is recorded by hand. Index 0
        // keeps the callers in range, because split gives at least one element.
        ADD_FAILURE() << "no line " << anfang;
        return qsizetype{0};
    };
    const char* kauf = "Eintrag R=1 S=1 Kauf ";
    // Seven lines each spoiled in one way: the purchase's entry with its money and escaped text.
    auto kaufVerderben = [&](const QString& was, const QString& womit) {
        // The check that the text occurs keeps a case from passing over an unspoiled line should
        // the format change. The replacement hits every occurrence in the line: taking away the
        // closing quote also removes the one after Adler-Apotheke.
        QStringList z = kvlZeilen();
        const qsizetype k = stelle(z, kauf);
        ASSERT_TRUE(z[k].contains(was)) << z[k].toStdString();
        z[k].replace(was, womit);
        kvlSchreiben(z);
    };
    const Fall faelle[] = {
        {"no chronicle beside the saved game", [] { ASSERT_TRUE(QFile::remove(Kvl)); }},
        {"the saved game changed since",
         [] {
             QStringList ksp = *TextdateiLesen(Ksp);
             // The saved jackpot is 1000 + 1000 = 2000. With 2001 the game still loads, but it is
             // no longer the one the chronicle was written for.
             ksp.last() = QStringLiteral("2001"); // the jackpot
             ASSERT_TRUE(TextdateiSchreiben(Ksp, ksp));
         }},
        {"the chronicle of another saved game",
         [this] {
             Spiel.Jackpot += 1;
             Waehlen(QStringLiteral("andere.ksp"));
             SpielSpeichern();
             // QFile::copy does not overwrite an existing file, so the old chronicle has to go
             // first.
             ASSERT_TRUE(QFile::remove(Kvl));
             ASSERT_TRUE(QFile::copy(QStringLiteral("andere.kvl"), Kvl));
         }},
        {"cut before its end",
         [&] {
             QStringList z = kvlZeilen();
             // The newline at the end of the file gives split an empty last element, so the last
             // line with text is at size - 2.
             z.removeAt(z.size() - 2);
             kvlSchreiben(z);
         }},
        {"an entry missing",
         [&] {
             QStringList z = kvlZeilen();
             z.removeAt(stelle(z, kauf));
             kvlSchreiben(z);
         }},
        {"an entry of an unknown kind",
         [&] { kaufVerderben(QStringLiteral(" Kauf "), QStringLiteral(" Kaufen ")); }},
        {"a seat beyond four", [&] { kaufVerderben(QStringLiteral(" S=1 "), QStringLiteral(" S=7 ")); }},
        {"a field beyond the board",
         [&] { kaufVerderben(QStringLiteral(" F=4 "), QStringLiteral(" F=39 ")); }},
        {"an amount that is no number",
         [&] { kaufVerderben(QStringLiteral("1:-2200"), QStringLiteral("1:-22x0")); }},
        {"money of a seat beyond four", [&] { kaufVerderben(QStringLiteral("L1:"), QStringLiteral("L5:")); }},
        {"a broken escape", [&] { kaufVerderben(QStringLiteral("\\r"), QStringLiteral("\\q")); }},
        {"a text without its end", [&] { kaufVerderben(QStringLiteral("»"), QString()); }},
        {"a fortune line short of a seat",
         [&] {
             QStringList z = kvlZeilen();
             const qsizetype v = stelle(z, "Verlauf 0 ");
             z[v] = z[v].section(u' ', 0, 4) + QStringLiteral(" 1110");
             kvlSchreiben(z);
         }},
        {"starting balances short of the jackpot",
         [&] {
             QStringList z = kvlZeilen();
             const qsizetype a = stelle(z, "Anfang ");
             // Fields 0 to 8 are the word and eight balances, cash and limit for four seats; the
             // jackpot after them is cut off.
             z[a] = z[a].section(u' ', 0, 8);
             kvlSchreiben(z);
         }},
        {"a line between the entries",
         [&] {
             QStringList z = kvlZeilen();
             z.insert(stelle(z, kauf), QStringLiteral("Hallo"));
             kvlSchreiben(z);
         }},
        {"bytes that are no UTF-8",
         [] { ASSERT_TRUE(DateiSchreiben(Kvl, Inhalt(Kvl).replace("Hägar", "H\xe4gar"))); }},
        {"an empty file", [] { ASSERT_TRUE(DateiSchreiben(Kvl, QByteArray())); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Wozu);
        // SetUp runs once per test, not once per case, so each pass resets the game itself; the
        // save that follows replaces whatever the previous case spoiled.
        ProgrammzustandZuruecksetzen(1.2);
        Spiel.Jackpot = 1000;
        Spielen();
        Speichern();
        f.Verderben();
        // Read after the spoiling, so the expectation follows the file: 2001 in the case that
        // changes the game, 2000 in the others. A number that cannot be read becomes -1 and fails
        // the comparison.
        const auto jackpot = ZahlLesen(TextdateiLesen(Ksp).value_or(QStringList{QString()}).last());
        Laden();
        // The dialog being the last line means no message came after it: a chronicle that does not
        // fit is dropped silently and the game loads all the same.
        EXPECT_TRUE(Transkript.last().startsWith(QStringLiteral("DIALOG DateiDialog Laden")))
            << Transkript.join(u'\n').toStdString();
        EXPECT_EQ(Spiel.Jackpot, jackpot.value_or(-1));
        ASSERT_EQ(Chronik.Eintraege.size(), Chronik.Beginn + 1);
        EXPECT_EQ(Chronik.Eintraege.back().Art, Ereignis::Laden);
        EXPECT_EQ(Chronik.Runde, 1);
        ASSERT_EQ(Chronik.Verlauf.size(), 1u);
        // Spielen gives no shop an owner, so the fortune is the cash alone and can be compared
        // with it directly.
        EXPECT_EQ(Chronik.Verlauf[0].Vermoegen[1], Spiel.Spieler[1].Taler);
    }
}

// A round the file names is taken only where the game can count on from it: played on, saved and loaded
// again, the chronicle comes back whole.
TEST_F(ChronikdateiTest, RundenNurSoWeitDasSpielWeiterzaehlt) {
    struct Fall {
        // Wider than the round itself, because the last case lies beyond 32 bits: cut to 32 bits,
        // 2 to the power of 40 would become 0 and no longer test a huge number.
        int64_t Runde;
        bool Genommen;
    };
    const Fall faelle[] = {{HoechsteRunde, true},
                           {int64_t{HoechsteRunde} + 1, false},
                           {std::numeric_limits<int32_t>::max(), false},
                           {int64_t{1} << 40, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Runde);
        ProgrammzustandZuruecksetzen(1.2);
        Spielen();
        Speichern();
        QString kvl = QString::fromUtf8(Inhalt(Kvl));
        // The newline in front ties the match to the start of a line, and 2 is the round Spielen
        // ends in. If nothing matched, round 2 would be loaded and the checks below would fail.
        kvl.replace(QStringLiteral("\nStand 2 "), QStringLiteral("\nStand %1 ").arg(f.Runde));
        ASSERT_TRUE(DateiSchreiben(Kvl, kvl.toUtf8()));
        Laden();
        if (!f.Genommen) {
            EXPECT_EQ(Chronik.Eintraege.size(), Chronik.Beginn + 1) << "refused: begun with the load";
            EXPECT_EQ(Chronik.Runde, 1);
            continue;
        }
        ASSERT_EQ(Chronik.Runde, f.Runde);
        // Two seats throw, the second below the first: a new round begins, and it cannot count beyond.
        ChronikEintragen(Ereignis::Wurf, 2, 9, QStringLiteral("Kunigunde würfelt."));
        ChronikEintragen(Ereignis::Wurf, 1, 9, QStringLiteral("Hägar würfelt."));
        EXPECT_EQ(Chronik.Runde, HoechsteRunde);
        const Chronikstand gespielt = Chronik;
        Speichern();
        Laden();
        // A refused chronicle would leave the load as the last entry, at exactly Beginn + 1
        // entries. More than that proves the story was taken, which the comparisons below rely on.
        ASSERT_GT(Chronik.Eintraege.size(), Chronik.Beginn + 1) << "taken again after the second load";
        EXPECT_EQ(Chronik.Runde, gespielt.Runde);
        EXPECT_EQ(Chronik.Verlauf, gespielt.Verlauf);
        EXPECT_EQ(Chronik.Eintraege.back(), gespielt.Eintraege.back());
    }
}

// The saved game is written and counts as saved; a chronicle that cannot go beside it is reported.
TEST_F(ChronikdateiTest, SpeichernMeldetEinenFehlendenSpielverlauf) {
    Spielen();
    ASSERT_TRUE(QDir().mkdir(Kvl)); // nothing can be written there, not even as root
    Transkript.clear();
    Speichern();
    EXPECT_EQ(Text(Transkript),
              Text({QStringLiteral("DIALOG DateiDialog Speichern"),
                    QString::fromUtf8("MELDUNG «Hinweis» Ausruf OK: Das Spiel ist gespeichert, nur der "
                                      "Spielverlauf dazu nicht: „partie.kvl“ ließ sich nicht schreiben. Beim "
                                      "nächsten Laden fehlt er daher.")}));
    EXPECT_EQ(*TextdateiLesen(Ksp), SpielstandZeilen()) << "the game itself is saved";
    // Removing a directory this way works only while it is empty, so this also shows that the
    // failed save left nothing inside.
    ASSERT_TRUE(QDir().rmdir(Kvl));
    Transkript.clear();
    Speichern();
    // The dialog now proposes partie.ksp, so the first save counted although its chronicle failed;
    // with the obstacle gone no message follows.
    EXPECT_EQ(Text(Transkript), Text({QStringLiteral("DIALOG DateiDialog Speichern 1152=«partie.ksp»")}));
}

TEST_F(ChronikdateiTest, OhneGespeichertesSpielKeineChronikdatei) {
    Spielen();
    Waehlen(QStringLiteral("fehlt/partie.ksp"));
    SpielSpeichern();
    EXPECT_TRUE(Transkript.contains(
        QStringLiteral("MELDUNG «Fehler» Stop OK: Sorry, da ist was beim Speichern schief gegangen.")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("fehlt/partie.kvl")));
    // The ending is recognised in capitals too and replaced. Another ending is kept and .kvl
    // added, so b.ksp and b.spiel in one folder do not share a chronicle.
    EXPECT_EQ(ChronikdateiPfad(QStringLiteral("a/b.KSP")), QStringLiteral("a/b.kvl"));
    EXPECT_EQ(ChronikdateiPfad(QStringLiteral("a/b.spiel")), QStringLiteral("a/b.spiel.kvl"));
}

TEST_F(ChronikdateiTest, Befehl106SpeichertDenVerlaufAlsText) {
    Spiel.Spielername[1] = QString::fromUtf8("Hägar");
    Spiel.Spielername[2] = QStringLiteral("Kunigunde");
    Spiel.Spielername[3] = QStringLiteral("Sam");
    // A fixed clock makes the line with the time of saving predictable; its one-digit values show
    // the padding with zeros.
    Plattform.Uhr = {2026, 3, 5, 9, 5};
    Spielen();
    Transkript.clear();
    Plattform.Dialoge[QStringLiteral("DateiDialog")].push_back(
        {QStringLiteral("Datei"), QStringLiteral("verlauf.txt")});
    ASSERT_TRUE(MenueOeffnen().IstFrei(Befehl::SpielverlaufSpeichern));
    MenueBefehl(Befehl::SpielverlaufSpeichern);
    EXPECT_EQ(Text(Transkript), "DIALOG DateiDialog Speichern 1152=«Spielverlauf.txt»");
    // In the text the carriage return becomes a space and the backslash stays single. Changes are
    // listed by seat, not by payer, and only where something moved. Seat 4 does not play and has
    // no column, and round 2, still running, has no line of fortunes.
    EXPECT_EQ(QString::fromUtf8(Inhalt(QStringLiteral("verlauf.txt"))).toStdString(),
              "Kaufrado – Spielverlauf\n"
              "Gespeichert am 05.03.2026 um 09:05 Uhr\n"
              "\n"
              "Runde 1\n"
              "  Ein neues Spiel beginnt.\n"
              "  Hägar kauft die «Adler-Apotheke». Schön!  [Hägar -2.200, Limit Hägar +1.100]\n"
              "  Kunigunde zahlt Hägar 600 Taler\\Miete.  [Hägar +600, Kunigunde -600]\n"
              "  Sam zahlt 1000 Taler Steuern.  [Sam -1.000, Jackpot +1.000]\n"
              "\n"
              "Runde 2\n"
              "  Hägar würfelt 2 und 3.\n"
              "  Sam scheidet aus.\n"
              "\n"
              "Vermögen nach jeder Runde des laufenden Spiels\n"
              "Runde            Hägar     Kunigunde           Sam\n"
              "Start           30.000        30.000        30.000\n"
              "1               28.400        29.400        29.000\n");

    // After a saved game the text is offered beside it; a chronicle without entries offers nothing.
    Speichern();
    Transkript.clear();
    // Cancelling is enough, since only the proposed name matters here; the single transcript line
    // also shows that a cancelled dialog is not reported as an error.
    Plattform.Dialoge[QStringLiteral("DateiDialog")].push_back({QStringLiteral("Abbrechen")});
    MenueBefehl(Befehl::SpielverlaufSpeichern);
    EXPECT_EQ(Text(Transkript), "DIALOG DateiDialog Speichern 1152=«partie.txt»");
    ChronikLeeren();
    EXPECT_FALSE(MenueOeffnen().IstFrei(Befehl::SpielverlaufSpeichern));
}

TEST_F(ChronikdateiTest, Befehl106MeldetWasNichtGespeichertWerdenKann) {
    // Two ways to fail: the dialog itself reports an error, or it returns a path in a folder that
    // does not exist. Both must end in the same beep and message. As neither pass saves anything,
    // the proposed name stays the same in the second.
    const char* faelle[] = {"Fehler", "Datei"};
    for (const char* wort : faelle) {
        SCOPED_TRACE(wort);
        Transkript.clear();
        Plattform.Dialoge[QStringLiteral("DateiDialog")].push_back(
            {QString::fromLatin1(wort), QStringLiteral("fehlt/verlauf.txt")});
        MenueBefehl(Befehl::SpielverlaufSpeichern);
        EXPECT_EQ(Text(Transkript),
                  Text({QStringLiteral("DIALOG DateiDialog Speichern 1152=«Spielverlauf.txt»"),
                        QStringLiteral("PIEP Einfach"),
                        QStringLiteral("MELDUNG «Fehler» Stop OK: Sorry, der Spielverlauf "
                                       "konnte nicht gespeichert werden.")}));
    }
}
} // namespace
