// The quiz fields: reading the catalogue in all its line forms, the draw, and the settlements.
#include "Kern.h"

#include "fields/Aktionsfelder.h"
#include "fields/Frage.h"
#include "persistence/Textdatei.h"

#include <QFile>

namespace {
// Pins down the quiz field against a real catalogue file and scripted random numbers. Counting,
// parsing and drawing are tested one by one first, then the settlements that move 3000 Taler on
// top of them. The file and the drawn question are shared state, so both are cleared before each
// test and the file is removed again afterwards; a catalogue left behind would break the cases
// that expect none.
class FrageTest : public KernTest {
protected:
    void SetUp() override {
        KernTest::SetUp();
        QFile::remove(Fragenkatalog);
        Frage = Katalogfrage{};
    }
    void TearDown() override {
        QFile::remove(Fragenkatalog);
        KernTest::TearDown();
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    static void Katalog(const QByteArray& inhalt) { ASSERT_TRUE(DateiSchreiben(Fragenkatalog, inhalt)); }
};

// A record is three lines (question, flag, solution) and counts as soon as its first line begins,
// so the result is the number of lines divided by three, rounded up: four lines give 2.
TEST_F(FrageTest, ZaehltBegonneneDatensaetze) {
    struct Fall {
        const char* Wozu;
        QByteArray Inhalt;
        int Erwartet;
    };
    // The literals are split after \x1a because a hex escape takes in all hex digits that follow,
    // and the next letters, A and B, are such digits.
    const Fall faelle[] = {
        {"empty file", "", 0},
        {"one record, CR LF", "A?\r\n1\r\nL\r\n", 1},
        {"no line end after the last line", "A?\r\n1\r\nL", 1},
        {"an empty last line is one more record", "A?\r\n1\r\nL\r\n\r\n", 2},
        {"lone CRs end lines", "A?\r1\rL\rB?\r0\rM\r", 2},
        {"lone LFs end lines", "A?\n1\nL\nB?\n0\nM\n", 2},
        {"Ctrl-Z ends the file",
         QByteArray("A?\r\n1\r\nL\r\n\x1a"
                    "B?\r\n0\r\nM\r\n"),
         1},
        {"Ctrl-Z first",
         QByteArray("\x1a"
                    "A?\r\n1\r\nL\r\n"),
         0},
        {"a record cut short still begins", "A?\r\n1\r\nL\r\nB?\r\n", 2},
    };
    EXPECT_EQ(FragenZaehlen(), 0) << "no file";
    for (const Fall& f : faelle) {
        Katalog(f.Inhalt);
        EXPECT_EQ(FragenZaehlen(), f.Erwartet) << f.Wozu;
    }
}

// The flag is read as a leading number: blanks before it and text after it are ignored, 1 means
// yes and the other numbers tried mean no. One bad flag or one record cut short makes the whole
// catalogue unreadable, even behind a sound first record. A last line holding a blank is such a
// cut record.
TEST_F(FrageTest, FlaggenUndKaputteKataloge) {
    struct Fall {
        QStringList Zeilen;
        bool Lesbar;
        bool AntwortJa;
    };
    const Fall faelle[] = {
        {{"F", "1", "L"}, true, true},
        {{"F", "   1 und Rest", "L"}, true, true},
        {{"F", "0", "L"}, true, false},
        {{"F", "2", "L"}, true, false},
        {{"F", "255", "L"}, true, false},
        {{"F", "x", "L"}, false, false},
        {{"F", "", "L"}, false, false},
        {{"F", "1", "L", "G", "ja", "M"}, false, false},
        {{"F", "1", "L", "G", "0"}, false, false},
        {{"F", "1", "L", "G"}, false, false},
        {{"F", "1", "L", " "}, false, false},
    };
    for (const Fall& f : faelle) {
        const auto katalog = KatalogAuswerten(f.Zeilen);
        // ASSERT rather than EXPECT, because the optional is dereferenced below and that is
        // undefined when it holds nothing.
        ASSERT_EQ(katalog.has_value(), f.Lesbar) << f.Zeilen.join(u'|').toStdString();
        if (f.Lesbar) {
            ASSERT_EQ(katalog->size(), 1u);
            EXPECT_EQ(katalog->front().AntwortJa, f.AntwortJa) << f.Zeilen[1].toStdString();
            EXPECT_EQ(katalog->front().FrageText, QStringLiteral("F"));
            EXPECT_EQ(katalog->front().Loesung, QStringLiteral("L"));
        }
    }
}

// A wholly empty line after a full record is accepted as a second record, in agreement with the 2
// that counting gives for such a file.
TEST_F(FrageTest, LeereLetzteZeileIstFrageOhneText) {
    const auto katalog = KatalogAuswerten({"F", "1", "L", ""});
    ASSERT_TRUE(katalog.has_value());
    ASSERT_EQ(katalog->size(), 2u);
    EXPECT_TRUE((*katalog)[0].AntwortJa);
    EXPECT_TRUE((*katalog)[1].FrageText.isEmpty());
    EXPECT_FALSE((*katalog)[1].AntwortJa);
    EXPECT_TRUE((*katalog)[1].Loesung.isEmpty());
}

TEST_F(FrageTest, TexteHoechstens255Zeichen) {
    // 256 characters whose last two differ, so an ending in b tells a cut at 255 from one at 254
    // or 256.
    const QString lang = QString(254, u'a') + QStringLiteral("bc");
    const auto katalog = KatalogAuswerten({lang, "0", lang});
    ASSERT_TRUE(katalog.has_value());
    EXPECT_EQ((*katalog)[0].FrageText, QString(254, u'a') + u'b');
    EXPECT_EQ((*katalog)[0].Loesung, QString(254, u'a') + u'b');
}

TEST_F(FrageTest, ZiehenNimmtDenGezogenenDatensatz) {
    Katalog("Erste ?\r\n1\r\nL1\r\nZweite ?\r\n0\r\nL2\r\nDritte ?\r\n0\r\nL3\r\n");
    // Records are numbered from 1: the 0 is thrown away and 2 takes the second record.
    Plattform.Zufallszahlen = {0, 2};
    ASSERT_TRUE(FrageZiehen());
    EXPECT_EQ(Frage.FrageText, QStringLiteral("Zweite ?"));
    EXPECT_FALSE(Frage.AntwortJa);
    EXPECT_EQ(Frage.Loesung, QStringLiteral("L2"));
    EXPECT_TRUE(Plattform.Zufallszahlen.empty()) << "0 is drawn again";
    Plattform.Zufallszahlen = {3};
    ASSERT_TRUE(FrageZiehen());
    EXPECT_EQ(Frage.Loesung, QStringLiteral("L3"));
}

// Each refusal comes before the draw: a draw would find the empty queue and throw.
TEST_F(FrageTest, ZiehenScheitertOhneZufall) {
    EXPECT_FALSE(FrageZiehen()) << "no file";
    Katalog("");
    EXPECT_FALSE(FrageZiehen()) << "empty file";
    Katalog("F\r\nnein\r\nL\r\n");
    EXPECT_FALSE(FrageZiehen()) << "flag is no number";
    Katalog("F\r\n1\r\nL\r\nG\r\n1\r\n");
    EXPECT_FALSE(FrageZiehen()) << "last record cut short";
    EXPECT_TRUE(Transkript.isEmpty());
}

TEST_F(FrageTest, LoesungsmeldungWirdAuf255Gekuerzt) {
    // The lead-in has 109 characters, so with this solution the message would reach 364; the cut
    // leaves 146 of the x.
    Katalog("F\r\n0\r\n" + QByteArray(255, 'x') + "\r\n");
    Plattform.Zufallszahlen = {1};
    // No matches the flag 0, so the answer is right and earns 3000.
    Plattform.Antworten = {false};
    Spiel.Spieler[1].Taler = 100;
    FrageFeld();
    ASSERT_EQ(Transkript.size(), 3);
    const QString kopf = QStringLiteral("MELDUNG «Das wissen Sie ja ?!» Information OK: ");
    ASSERT_TRUE(Transkript[2].startsWith(kopf));
    const QString text = Transkript[2].mid(kopf.size());
    const QString anfang = QString::fromUtf8("Verdammt gute Antwort ! Aber mal ehrlich: Das haben Sie doch "
                                             "geraten, oder ? Für alle Fälle hier die Lösung: ");
    EXPECT_EQ(text.size(), 255);
    EXPECT_EQ(text, anfang + QString(255 - anfang.size(), u'x'));
    EXPECT_EQ(Spiel.Spieler[1].Taler, 3100);
    EXPECT_EQ(Spiel.Jackpot, 0);
}

TEST_F(FrageTest, PersonOhneKatalogNurProblem) {
    Spiel.Spieler[1].Taler = 0; // could not pay either
    FrageFeld();
    EXPECT_EQ(Transkript, QStringList{QString::fromUtf8(
                              "MELDUNG «Problem» Stop OK: Der Fragenkatalog konnte nicht gelesen werden.")});
    EXPECT_EQ(Spiel.Spieler[1].Taler, 0);
    EXPECT_TRUE(Spiel.Spieler[1].SpieltMit);
    EXPECT_EQ(Spiel.Jackpot, 0);
    EXPECT_TRUE(Optionen.FragenStellen);
}

TEST_F(FrageTest, RechnerBrauchtKeinenKatalog) {
    struct Fall {
        bool FragenStellen, Autodialoge;
        std::deque<int> Zufall;
        int32_t Taler, Limit;
        bool KannNicht;
        int32_t TalerDanach, JackpotDanach;
        const char* Meldung; // start of the text, or empty when none is shown
    };
    // With questions on, a draw decides: 0 is drawn again, 1 is right and earns 3000, 2 is wrong
    // and costs 3000, which go to the jackpot. With questions off nothing is drawn and the seat
    // simply pays. Cash may fall to exactly minus the limit: 1000 less 3000 is -2000, which passes
    // with limit 2000 but not with 1999. A refused payment returns true and leaves cash and
    // jackpot as they were.
    const Fall faelle[] = {
        {true, true, {0, 1}, 100, 0, false, 3100, 0, "Sie könnten jetzt vermuten, daß ich mogele"},
        {true, true, {2}, 1000, 2000, false, -2000, 3000, "Ein Feld zum Testen der Allgemeinbildung ?"},
        {true, true, {2}, 1000, 1999, true, 1000, 0, "Ein Feld zum Testen der Allgemeinbildung ?"},
        {true, false, {2}, 5000, 0, false, 2000, 3000, ""},
        {false, true, {}, 3000, 0, false, 0, 3000, "Eigentlich nicht einzusehen, daß wir Elektronenköpfe"},
        {false, false, {}, -1, 3000, true, -1, 0, ""},
    };
    for (const Fall& f : faelle) {
        // Without the reset the jackpot of one case would carry over into the next.
        SpielZuruecksetzen(false);
        Transkript.clear();
        Spiel.AmZug = 2;
        Spieler& s = Spiel.Spieler[2];
        s.Automatisch = true;
        s.Taler = f.Taler;
        s.Limit = f.Limit;
        Optionen.FragenStellen = f.FragenStellen;
        Optionen.AutodialogeZeigen = f.Autodialoge;
        Plattform.Zufallszahlen = f.Zufall;
        EXPECT_EQ(ComputerFrageFeld(), f.KannNicht) << f.Taler;
        EXPECT_EQ(s.Taler, f.TalerDanach);
        EXPECT_EQ(Spiel.Jackpot, f.JackpotDanach);
        EXPECT_TRUE(Plattform.Zufallszahlen.empty());
        const QString erwartet = QString::fromUtf8(f.Meldung);
        if (erwartet.isEmpty()) {
            EXPECT_TRUE(Transkript.isEmpty());
        } else {
            ASSERT_EQ(Transkript.size(), 1);
            EXPECT_TRUE(
                Transkript[0].startsWith(QStringLiteral("MELDUNG «Kunigunde» Information OK: ") + erwartet))
                << Transkript[0].toStdString();
        }
    }
}
} // namespace
