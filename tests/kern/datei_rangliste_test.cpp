// The ranking list: wealth, the placing rule, the 32-byte records byte for byte, damaged files, showing
// from the menu and failed writes.
#include "datei_hilfen.h"

#include "model/Vermoegen.h"
#include "persistence/Rangliste.h"
#include "persistence/Textdatei.h"
#include "shell/Befehle.h"

#include <QDir>

namespace {
const QString Rng = QStringLiteral("Kaufrado.rng");
// The notice for a list that cannot be read; Problem below is its counterpart for a list that
// cannot be written.
const QString Hinweis = QStringLiteral("MELDUNG «Hinweis» Information OK: Die Rangliste konnte nicht geladen "
                                       "werden. Es wurde daher eine neue erstellt.");
const QString Problem = QString::fromUtf8(
    "MELDUNG «Problem» Information OK: Die Rangliste konnte nicht gespeichert werden. Bitte prüfen Sie den "
    "Datenträger.");

// One place of the list as the tests write it down. The texts are UTF-8 here; in a record Besitz
// has one byte (0 to 255) and Vermoegen four.
struct Platz {
    const char* Name;
    const char* Datum;
    const char* Uhrzeit;
    int Besitz;
    int32_t Vermoegen;
};
// The entry that fills places nobody has earned. Its wealth of -99999 keeps it below ordinary
// results, so a list padded with it stays in descending order.
const Platz Vorgabe{"Mr.Nine", "09.09.99", "09:09", 9, -99999};

// One record written out by hand from the layout table; `rest` fills the unused character places.
QByteArray Satz(const Platz& p, char rest = '\0') {
    // Each text is a length byte followed by its places: name at 0 with 9 places, date at 10 with
    // 10, time at 21 with 5. Then come Besitz at 27 and Vermoegen at 28 to 31. The lambda does not
    // check lengths, so a longer text would run into the next field.
    QByteArray b(32, rest);
    auto text = [&b](int stelle, const QByteArray& t) {
        b[stelle] = static_cast<char>(t.size());
        for (qsizetype k = 0; k < t.size(); ++k) b[stelle + 1 + k] = t[k];
    };
    // The length counts bytes after the conversion: "Hägar" has 5 in ANSI but 6 in UTF-8.
    text(0, InAnsi(QString::fromUtf8(p.Name)));
    text(10, p.Datum);
    text(21, p.Uhrzeit);
    b[27] = static_cast<char>(p.Besitz);
    // The unsigned value holds the two's complement, so negative wealth needs no special case:
    // -99999 is 0xFFFE7961 and is stored as 61 79 FE FF.
    const auto v = static_cast<uint32_t>(p.Vermoegen);
    for (int k = 0; k < 4; ++k) b[28 + k] = static_cast<char>(v >> (8 * k));
    return b;
}

QByteArray Liste(const std::vector<Platz>& plaetze, char rest = '\0') {
    QByteArray b;
    for (const Platz& p : plaetze) b += Satz(p, rest);
    return b;
}

// The RangDialog's transcript line for ten places, in the order of the control ids.
QString DialogZeile(const std::vector<Platz>& plaetze) {
    QString z = QStringLiteral("DIALOG RangDialog");
    // The dialog is listed by column, not by place: for ten places the ids 300 to 309 are all the
    // names, 310 to 319 the dates, and so on. The time comes last although Platz has it third.
    auto spalte = [&](int id, auto wert) {
        for (std::size_t k = 0; k < plaetze.size(); ++k)
            z += QStringLiteral(" %1=«%2»").arg(id + static_cast<int>(k)).arg(wert(plaetze[k]));
    };
    spalte(300, [](const Platz& p) { return QString::fromUtf8(p.Name); });
    spalte(310, [](const Platz& p) { return QString::fromUtf8(p.Datum); });
    spalte(320, [](const Platz& p) { return QString::number(p.Besitz); });
    spalte(330, [](const Platz& p) { return QString::number(p.Vermoegen); });
    spalte(340, [](const Platz& p) { return QString::fromUtf8(p.Uhrzeit); });
    return z;
}

std::vector<Platz> Vorgaben(std::size_t n) {
    return std::vector<Platz>(n, Vorgabe);
}

// Pads to ten places and does not sort: the caller passes entries in descending order, unless a
// wrong order is what the test wants.
std::vector<Platz> MitVorgaben(std::vector<Platz> oben) {
    const std::size_t n = oben.size();
    for (std::size_t k = n; k < 10; ++k) oben.push_back(Vorgabe);
    return oben;
}

class RanglisteTest : public DateiTest {
protected:
    // The clock gives "05.03.2026" and "09:05", so the leading zeros are tested too. With player 1
    // alone taking part, a finished game enters at most one result unless a test changes the
    // seats.
    void SetUp() override {
        DateiTest::SetUp();
        Plattform.Uhr = {2026, 3, 5, 9, 5};
        for (int p = 1; p <= AnzahlSpieler; ++p) Spiel.Spieler[p].SpieltMit = p == 1;
    }
};

// Each sum is the cash, then the shop, then one amount for each level built: two levels on field
// 2, five on field 4. That makes 5200 for player 1 and 37500 for player 2.
TEST_F(RanglisteTest, VermoegenZaehltNurEigeneGeschaefteUndStufen) {
    Spiel.Spieler[1].Taler = 1000;
    Spiel.Feld[2].Besitzer = 1;
    AusbauSetzen(2, 2);
    Spiel.Feld[4].Besitzer = 2;
    AusbauSetzen(4, 5);
    EXPECT_EQ(Vermoegen(1), 1000 + 2000 + 1000 + 1200);
    EXPECT_EQ(Vermoegen(2), 30000 + 1500 + 800 + 900 + 1000 + 1300 + 2000);
    EXPECT_EQ(Vermoegen(3), 30000);
    EXPECT_EQ(AnzahlGeschaefte(1), 1);
    // The 7500 from field 4 would pass the top of int32_t by 7490, so the result has to stop at
    // the maximum.
    Spiel.Spieler[2].Taler = std::numeric_limits<int32_t>::max() - 10;
    EXPECT_EQ(Vermoegen(2), std::numeric_limits<int32_t>::max()) << "no wrap to the bottom of the list";
    Spiel.Spieler[3].Taler = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(Vermoegen(3), std::numeric_limits<int32_t>::min());
}

TEST_F(RanglisteTest, ErsterEintragInDieVorgabeliste) {
    Spiel.Spielername[1] = QString::fromUtf8("Hägar");
    Spiel.Feld[12].Besitzer = 1;
    Spiel.Feld[13].Besitzer = 1;
    // The two shops without levels are worth 5000 together, which brings the total to a round
    // 118000.
    Spiel.Spieler[1].Taler = 118000 - 5000;
    RanglisteZeigen(true);
    const std::vector<Platz> erwartet = MitVorgaben({{"Hägar", "05.03.2026", "09:05", 2, 118000}});
    EXPECT_EQ(Text(Transkript), Text({QStringLiteral("PIEP Einfach"), Hinweis, DialogZeile(erwartet)}));
    const QByteArray datei = Dateiinhalt(Rng);
    EXPECT_EQ(datei, Liste(erwartet));
    // The date at offset 11 and the time at offset 22 of the first record.
    EXPECT_EQ(datei.mid(10, 11), QByteArray("\x0a"
                                            "05.03.2026"));
    // The literal is split because a hex escape takes in every hex digit after it: "\x0509" would
    // be read as one character.
    EXPECT_EQ(datei.mid(21, 6), QByteArray("\x05"
                                           "09:05"));
    EXPECT_EQ(datei.mid(0, 6), QByteArray("\x05"
                                          "H\xE4gar"));
    // 118000 is 0x0001CCF0. The explicit length is needed because QByteArray would otherwise stop
    // before the zero byte.
    EXPECT_EQ(datei.mid(28, 4), QByteArray("\xF0\xCC\x01\x00", 4)) << "118000, least significant byte first";
    EXPECT_EQ(datei.mid(32, 32), QByteArray("\x07Mr.Nine\0\0\x08"
                                            "09.09.99\0\0\x05"
                                            "09:09\x09\x61\x79\xFE\xFF",
                                            32));
}

TEST_F(RanglisteTest, PlatzregelUndGleichstand) {
    // B and C are equal on purpose, so that a new 90 shows whether it goes above both or between
    // them.
    const std::vector<Platz> alt = {
        {"A", "01.01.2020", "10:00", 1, 100}, {"B", "01.01.2020", "10:00", 1, 90},
        {"C", "01.01.2020", "10:00", 1, 90},  {"D", "01.01.2020", "10:00", 1, 80},
        {"E", "01.01.2020", "10:00", 1, 70},  {"F", "01.01.2020", "10:00", 1, 60},
        {"G", "01.01.2020", "10:00", 1, 50},  {"H", "01.01.2020", "10:00", 1, 40},
        {"I", "01.01.2020", "10:00", 1, 30},  {"J", "01.01.2020", "10:00", 1, 20}};
    struct Fall {
        const char* Wozu;
        std::array<int32_t, 5> Taler; // players 1..4 by index; 0 unused; INT32_MIN: not taking part
        std::vector<const char*> Namen;
    };
    constexpr int32_t Aus = std::numeric_limits<int32_t>::min();
    const Fall faelle[] = {
        {"equal to place 10 enters at place 10",
         {0, 20, Aus, Aus, Aus},
         {"A", "B", "C", "D", "E", "F", "G", "H", "I", "P1"}},
        {"one Taler less does not enter",
         {0, 19, Aus, Aus, Aus},
         {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}},
        {"above every equal entry",
         {0, 90, Aus, Aus, Aus},
         {"A", "P1", "B", "C", "D", "E", "F", "G", "H", "I"}},
        {"the best goes first",
         {0, 1000, Aus, Aus, Aus},
         {"P1", "A", "B", "C", "D", "E", "F", "G", "H", "I"}},
        {"of two equal results the later player stands above",
         {0, Aus, 75, 75, Aus},
         {"A", "B", "C", "D", "P3", "P2", "E", "F", "G", "H"}},
        {"each player enters the list as the one before left it",
         {0, 35, 65, 95, 25},
         {"A", "P3", "B", "C", "D", "E", "P2", "F", "G", "H"}},
    };
    // Players are entered in seat order, each above its equals. In the last case 35 goes in below
    // H and drops J, 65 goes below E and drops I, 95 goes below A and drops the 35 again, and 25
    // no longer beats H with 40.
    for (const Fall& f : faelle) {
        // RanglisteZeigen(true) writes its result back, so each case needs the old list restored.
        ASSERT_TRUE(DateiSchreiben(Rng, Liste(alt)));
        for (int p = 1; p <= AnzahlSpieler; ++p) {
            Spiel.Spielername[p] = QStringLiteral("P%1").arg(p);
            Spiel.Spieler[p].SpieltMit = f.Taler[static_cast<std::size_t>(p)] != Aus;
            Spiel.Spieler[p].Automatisch = p == 3; // a computer still taking part is entered like a person
            Spiel.Spieler[p].Taler = f.Taler[static_cast<std::size_t>(p)];
        }
        Transkript.clear();
        RanglisteZeigen(true);
        // Reads the list back, so the names compared below are those in the file and not just
        // those left in memory.
        ASSERT_TRUE(RanglisteLesen()) << f.Wozu;
        QStringList namen;
        for (const RangEintrag& e : Rangliste) namen << e.Name;
        QStringList soll;
        for (const char* n : f.Namen) soll << QString::fromLatin1(n);
        EXPECT_EQ(Text(namen), Text(soll)) << f.Wozu;
        EXPECT_EQ(Transkript.size(), 1) << f.Wozu << ": only the dialog, no message";
    }
    // An eliminated player is never entered, however rich.
    ASSERT_TRUE(DateiSchreiben(Rng, Liste(alt)));
    Spiel.Spieler[2].SpieltMit = false;
    Spiel.Spieler[2].Verloren = true;
    Spiel.Spieler[2].Taler = 999999;
    for (int p : {1, 3, 4}) Spiel.Spieler[p].SpieltMit = false;
    RanglisteZeigen(true);
    EXPECT_EQ(Dateiinhalt(Rng), Liste(alt));
}

TEST_F(RanglisteTest, BeschaedigteDateienGeltenAlsFehlend) {
    // A valid list at its limits: empty texts, two equal results, the largest Besitz and a
    // negative result. The three copies below each break one length byte, in the first, second and
    // third record.
    const std::vector<Platz> gut = {
        {"Lang", "05.03.2026", "09:05", 3, 5000}, {"", "", "", 0, 5000}, {"x", "1", "2", 255, -1}};
    QByteArray name10 = Liste(MitVorgaben(gut));
    name10[0] = 10;
    QByteArray datum11 = Liste(MitVorgaben(gut));
    datum11[32 + 10] = 11;
    QByteArray zeit6 = Liste(MitVorgaben(gut));
    zeit6[64 + 21] = 6;
    struct Fall {
        const char* Wozu;
        QByteArray Inhalt;
    };
    // The zero cases keep the descending order and have valid lengths, yet are refused: a record
    // of zeros counts as damage by itself, while empty texts with 5000 Taler are accepted.
    const Fall faelle[] = {
        {"empty", QByteArray()},
        {"319 bytes", Liste(MitVorgaben(gut)).chopped(1)},
        {"321 bytes", Liste(MitVorgaben(gut)) + '\0'},
        {"a name of length 10", name10},
        {"a date of length 11", datum11},
        {"a time of length 6", zeit6},
        {"out of order", Liste(MitVorgaben({{"a", "", "", 0, 1}, {"b", "", "", 0, 2}}))},
        {"all zeros", QByteArray(320, '\0')},
        {"a record of zeros", Liste(MitVorgaben({{"a", "05.03.2026", "09:05", 1, 5}, {"", "", "", 0, 0}}))},
    };
    for (const Fall& f : faelle) {
        ASSERT_TRUE(DateiSchreiben(Rng, f.Inhalt));
        Transkript.clear();
        MenueBefehl(Befehl::Rangliste);
        EXPECT_EQ(Text(Transkript),
                  Text({QStringLiteral("PIEP Einfach"), Hinweis, DialogZeile(Vorgaben(10))}))
            << f.Wozu;
        EXPECT_EQ(Dateiinhalt(Rng), f.Inhalt) << f.Wozu << ": shown from the menu, the list is not written";
    }
    // Unused character places hold anything: they are ignored, and the menu does not rewrite them.
    const QByteArray rest = Liste(MitVorgaben(gut), '\xAA');
    ASSERT_TRUE(DateiSchreiben(Rng, rest));
    Transkript.clear();
    MenueBefehl(Befehl::Rangliste);
    EXPECT_EQ(Text(Transkript), Text({DialogZeile(MitVorgaben(gut))}));
    EXPECT_EQ(Dateiinhalt(Rng), rest);
    // At the end of a game the list is written back with zeros in the unused places.
    Spiel.Spieler[1].SpieltMit = false;
    // With player 1 out nobody is left to enter, so the filler bytes are all that changes.
    RanglisteZeigen(true);
    EXPECT_EQ(Dateiinhalt(Rng), Liste(MitVorgaben(gut)));
}

TEST_F(RanglisteTest, OhneDateiZeigtDasMenueDieVorgabenUndSchreibtNichts) {
    MenueBefehl(Befehl::Rangliste);
    EXPECT_EQ(Text(Transkript), Text({QStringLiteral("PIEP Einfach"), Hinweis, DialogZeile(Vorgaben(10))}));
    EXPECT_FALSE(QFile::exists(Rng));
}

TEST_F(RanglisteTest, SchreibfehlerMeldetUndLaesstDieAlteDatei) {
    // A directory under the file's name makes reading fail as well as writing. The first three
    // lines are therefore the beep, the notice and the dialog, and the write error comes after
    // them.
    ASSERT_TRUE(QDir().mkdir(Rng));
    RanglisteZeigen(true);
    EXPECT_EQ(Transkript.mid(3), (QStringList{QStringLiteral("PIEP Einfach"), Problem})) << Text(Transkript);
    // The name must be free again for the regular file below, and QFile::remove in the set-up
    // would not clear a directory.
    ASSERT_TRUE(QDir().rmdir(Rng));

    const QByteArray alt = Liste(Vorgaben(10));
    ASSERT_TRUE(DateiSchreiben(Rng, alt));
    Transkript.clear();
    {
        // 100 bytes are less than the 320 of a full list, so the write breaks off partway. The old
        // list can still be read, so only the dialog precedes the error.
        const Dateigrenze grenze(100);
        RanglisteZeigen(true);
    }
    EXPECT_EQ(Text(Transkript.mid(1)), Text({QStringLiteral("PIEP Einfach"), Problem}));
    EXPECT_EQ(Dateiinhalt(Rng), alt) << "the entered result is lost, the old file stays";
}
} // namespace
