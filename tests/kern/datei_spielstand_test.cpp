// Saved games: the byte layout of the 304 lines, loading back, the checks of damaged files, the dialog
// paths and the redraw of a loaded game.
#include "datei_hilfen.h"

#include "persistence/Spielstanddatei.h"
#include "persistence/Textdatei.h"
#include "platform/Port.h"
#include "shell/Befehle.h"
#include "shell/LadenSpeichern.h"
#include "turn/NeuesSpiel.h"

#include <QRegularExpression>

namespace {
const QString Pfad = QStringLiteral("spiel.ksp");
// The transcript line of the error box. The beep before it is an entry of its own, so the tests
// expect "PIEP Einfach" and then this text.
const QString LadeFehler =
    QStringLiteral("MELDUNG «Fehler» Stop OK: Sorry, da ist was beim Laden schief gegangen.");
const QString SpeicherFehler =
    QStringLiteral("MELDUNG «Fehler» Stop OK: Sorry, da ist was beim Speichern schief gegangen.");

// The file of a fresh game, written out by hand from the table of lines; `aenderungen` replaces lines by
// their number (1..304).
QByteArray Handdatei(const std::map<int, QByteArray>& aenderungen = {}, int zeilen = 304) {
    QList<QByteArray> z;
    // The names are given as file bytes, one byte per character, so the umlaut is \xE4. The escape
    // ends there because "g" is no hex digit.
    const QByteArray namen[] = {"H\xE4gar", "Kunigunde", "Sam", "Emma"};
    for (const QByteArray& n : namen)
        z << n << "30000"
          << "0"
          << "0"
          << "0"
          << "1"
          << "0"
          << "0"
          << "0";
    z << "1";
    // Seven lines for each of the 38 fields: owner, price rise and the flags of levels 1 to 5.
    // That is 266 lines, 38 to 303.
    for (int f = 1; f <= 38; ++f)
        for (int k = 0; k < 7; ++k) z << "0";
    z << "0";
    // Replacing comes before shortening, so `nr` may be any number up to 304 even when `zeilen` is
    // smaller. A text may hold its own line end and so add lines to the file.
    for (const auto& [nr, text] : aenderungen) z[nr - 1] = text;
    while (z.size() > zeilen) z.removeLast();
    QByteArray b;
    // The last line gets its line end too; a test that wants it missing chops two bytes off the
    // result.
    for (const QByteArray& zeile : z) b += zeile + "\r\n";
    return b;
}

// Line numbers by the table: player p's line k (1..9), field f's line k (1..7).
int SpielerZeile(int p, int k) {
    return 9 * (p - 1) + k;
}
int FeldZeile(int f, int k) {
    return 37 + 7 * (f - 1) + k;
}

// Runs the real load and save commands with the file dialog answered in advance. Both helpers
// clear the transcript after preparing the dialog and before the command, so that afterwards it
// holds only what the command itself did.
class SpielstanddateiTest : public DateiTest {
protected:
    // `frageErwartet` must be true exactly when the load will ask whether to give up the running
    // game, which the tests expect once player 1 has left position 0. It queues the Yes for that
    // question; a Yes that nobody asks for would stay in the queue and answer a later question.
    void Laden(bool frageErwartet = false) {
        if (frageErwartet) Plattform.Antworten.push_back(true);
        DateiWaehlen(Pfad);
        Transkript.clear();
        SpielLaden();
    }
    void Speichern() {
        DateiWaehlen(Pfad);
        Transkript.clear();
        SpielSpeichern();
    }
};

// What a load must give for a state that was saved: the marks, the trade requests, the chosen field and
// the end flag as a reset leaves them; the trade amount is not in the file and is left out.
QStringList NachDemLaden(QStringList z) {
    // Built once and kept, since the function runs twice for each of several hundred seeds.
    static const QRegularExpression gewaehlt(QStringLiteral("GewaehltesFeld=\\d+"));
    static const QRegularExpression ende(QStringLiteral("SpielEnde=\\d"));
    static const QRegularExpression handel(QStringLiteral(" Handelspreis=-?\\d+"));
    // The list is a copy, so the caller's lines stay as they are. The tests pass both the saved
    // and the loaded state through here, so that the two sides are compared in the same form.
    for (QString& zeile : z) {
        zeile.replace(QStringLiteral("Markiert=1"), QStringLiteral("Markiert=0"));
        zeile.replace(QStringLiteral("AnfrageErlaubt=0"), QStringLiteral("AnfrageErlaubt=1"));
        zeile.replace(gewaehlt, QStringLiteral("GewaehltesFeld=0"));
        zeile.replace(ende, QStringLiteral("SpielEnde=0"));
        zeile.remove(handel);
    }
    return z;
}

// Sets values that differ from a fresh game and compares the saved file byte for byte with the
// handwritten one. Lines not named in the expected list must still hold the fresh values, so a
// value written to a wrong line shows up twice: at its own place and at the wrong one.
TEST_F(SpielstanddateiTest, ZeilenUndBytesDerDatei) {
    Spiel.Spieler[1].Taler = -1234;
    Spiel.Spieler[1].Limit = 1400;
    Spiel.Spieler[1].Position = 12;
    Spiel.Spieler[1].Zaehler = 2;
    Spiel.Spieler[1].ImUrlaub = true;
    Spiel.Spielername[3] = QStringLiteral("Neunzeich");
    Spiel.Spieler[4].SpieltMit = false;
    Spiel.Spieler[4].Automatisch = true;
    Spiel.AmZug = 3;
    Spiel.Feld[12].Besitzer = 1;
    Spiel.Feld[12].Aufschlag = 15;
    AusbauSetzen(12, 3);
    // The mark has no line in the file: it is set here and nothing in the expected bytes changes
    // for it.
    Spiel.Feld[12].Markiert = true;
    Spiel.Jackpot = 6000;
    Speichern();
    const QByteArray erwartet = Handdatei({{SpielerZeile(1, 2), "-1234"},
                                           {SpielerZeile(1, 3), "1400"},
                                           {SpielerZeile(1, 4), "12"},
                                           {SpielerZeile(1, 5), "2"},
                                           {SpielerZeile(1, 9), "1"},
                                           {SpielerZeile(3, 1), "Neunzeich"},
                                           {SpielerZeile(4, 6), "0"},
                                           {SpielerZeile(4, 8), "1"},
                                           {37, "3"},
                                           {FeldZeile(12, 1), "1"},
                                           {FeldZeile(12, 2), "15"},
                                           {FeldZeile(12, 3), "1"},
                                           {FeldZeile(12, 4), "1"},
                                           {FeldZeile(12, 5), "1"},
                                           {304, "6000"}});
    EXPECT_EQ(Dateiinhalt(Pfad), erwartet);
    // A single dialog entry means no beep and no error box. It shows no path because none has been
    // chosen before.
    EXPECT_EQ(Text(Transkript), Text(QStringList{QStringLiteral("DIALOG DateiDialog Speichern")}));
}

// A name holds no line end, so that every later line stays in its place; every byte a name was read
// from is written back as it was.
TEST_F(SpielstanddateiTest, NamenBleibenEineZeile) {
    // Carriage return and line feed would split the name and shift the lines after it, and Ctrl-Z
    // ends the text when it is read. Each of them is written as "?".
    Spiel.Spielername[2] = QStringLiteral("a\rb\nc\x1a");
    Speichern();
    EXPECT_EQ(Dateiinhalt(Pfad), Handdatei({{SpielerZeile(2, 1), "a?b?c?"}}));

    // Bytes at the edges of Windows-1252: 0x80 is the euro sign, 0x9F and 0xFF are two forms of y
    // with dots, while 0x81 and 0x8D have no character there and must come back as U+0081 and
    // U+008D. A reader that put a substitute for them would lose the bytes at the next save.
    const QByteArray roh = Handdatei({{SpielerZeile(3, 1), "\x81\x8D\x80\x9F\xFF"}});
    ASSERT_TRUE(DateiSchreiben(Pfad, roh));
    Laden();
    EXPECT_EQ(Spiel.Spielername[3], QString::fromUtf8("\u0081\u008D€Ÿÿ"));
    Speichern();
    EXPECT_EQ(Dateiinhalt(Pfad), roh);
}

TEST_F(SpielstanddateiTest, SpeichernUndLadenGebenDenselbenZustand) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // Each seed has its own generator, so a failure can be repeated from the seed in its
        // message alone.
        std::mt19937_64 rng(seed);
        ZufallsSpielstand(rng);
        const int32_t handelspreis = Spiel.Handelspreis = ZufallsZahl(rng, -5000, 5000);
        Speichern();
        // Only the dialog entry may be there; a beep or an error box would make the list longer.
        // The test stops here, since loading after a failed save would compare against an old
        // file.
        ASSERT_EQ(Transkript.size(), 1) << "seed " << seed << ": " << Transkript.join(u'\n').toStdString();
        // Taken before the second random game overwrites the state.
        const QStringList erwartet = NachDemLaden(ZustandZeilen());

        // Another game is running, with other options, when the file comes back.
        ZufallsSpielstand(rng);
        Spiel.SpielEnde = ZufallsZahl(rng, 0, 1) == 1;
        Optionen.FragenStellen = ZufallsZahl(rng, 0, 1) == 1;
        Optionen.GeldImUrlaub = ZufallsZahl(rng, 0, 1) == 1;
        Optionen.AutodialogeZeigen = ZufallsZahl(rng, 0, 1) == 1;
        // The last line of the snapshot holds the options. It is kept after they were changed,
        // because the load must leave the options of the running program alone.
        const QString optionen = Schnappschuss().last();
        // The argument is worked out before the load runs, so it looks at the position in the game
        // being given up, not in the file.
        Laden(Spiel.Spieler[1].Position != 0);
        EXPECT_EQ(Text(NachDemLaden(ZustandZeilen())), Text(erwartet)) << "seed " << seed;
        EXPECT_EQ(Schnappschuss().last().toStdString(), optionen.toStdString())
            << "seed " << seed << ": options are not in the file";
        // NachDemLaden strips the trade amount from the comparison, so it is checked by itself:
        // the value set before the save must still stand after the load.
        EXPECT_EQ(Spiel.Handelspreis, handelspreis);
        EXPECT_TRUE(SpielstandIstOk()) << SpielstandFehler().toStdString();
        EXPECT_FALSE(Transkript.contains(LadeFehler)) << "seed " << seed;
    }
}

// Whole games played at random are saved at some throw; after another game has changed the board, the
// load brings back the same state and the same picture.
TEST_F(SpielstanddateiTest, BrettbildNachDemLadenWieVorDemSpeichern) {
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        std::mt19937_64 rng(seed);
        // Points to a generator local to this round, so it has to be reset before the round ends;
        // otherwise it would dangle.
        Plattform.Zufallsantworten = &rng;
        ProgrammStarten(800);
        // Starts at 2 because seat 1 has to stay a person who takes part: a file with a computer
        // on seat 1, or with seat 1 neither playing nor eliminated, is refused.
        for (int p = 2; p <= AnzahlSpieler; ++p) {
            Spiel.Spieler[p].SpieltMit = ZufallsZahl(rng, 0, 3) != 0;
            Spiel.Spieler[p].Automatisch = ZufallsZahl(rng, 0, 2) == 0;
        }
        NeuesSpiel();
        const int wuerfe = ZufallsZahl(rng, 20, 200);
        for (int w = 0; w < wuerfe; ++w) {
            Beschleuniger(Beschleunigerbefehl::Wuerfeln);
            // Levels and price rises, as the level purchase and the price-rise field make them.
            const int f = ZufallsZahl(rng, 1, AnzahlFelder);
            // Only owned shops get levels; levels on a free shop make a file that the load
            // refuses.
            if (Spiel.Feld[f].Besitzer != 0 && ZufallsZahl(rng, 0, 3) == 0) {
                const int h = ZufallsZahl(rng, 1, AnzahlStufen);
                AusbauSetzen(f, h);
                // The level is set in the state and drawn in the picture. With only one of the
                // two, the picture drawn from the loaded state could not match the one kept
                // before.
                Brett().AusbauAnzeigen(h, f);
                // Steps of 5 up to 50 are the only price rises a file may hold. From 45 the rise
                // goes to 50, and from there 55 is cut back to 50.
                Spiel.Feld[f].Aufschlag = static_cast<uint8_t>(std::min(50, Spiel.Feld[f].Aufschlag + 5));
            }
            // Now and then a player's cash is set low or below zero, far from the 30000 of the
            // start.
            if (ZufallsZahl(rng, 0, 30) == 0)
                Spiel.Spieler[ZufallsZahl(rng, 1, 4)].Taler = ZufallsZahl(rng, -500, 800);
        }
        Speichern();
        // A copy of the picture at the moment of saving; the games below draw over the live one.
        const Brettbild bild = Plattform.Bild;
        const QStringList zustand = NachDemLaden(ZustandZeilen());

        // A new game asks only while the running one has not ended, but the load further down asks
        // after the end as well, so the two conditions differ.
        if (!Spiel.SpielEnde && Spiel.Spieler[1].Position != 0) Plattform.Antworten.push_back(true);
        NeuesSpiel();
        for (int w = 0; w < 10; ++w) Beschleuniger(Beschleunigerbefehl::Wuerfeln);
        Laden(Spiel.Spieler[1].Position != 0);
        EXPECT_EQ(Text(NachDemLaden(ZustandZeilen())), Text(zustand)) << "seed " << seed;
        EXPECT_EQ(Plattform.Bild, bild)
            << "seed " << seed << "\nnachher: " << Plattform.Bild.Text().toStdString()
            << "\nvorher:  " << bild.Text().toStdString();
        // Reset before the assertion below, which leaves the function when it fails.
        Plattform.Zufallsantworten = nullptr;
        // An answer left over means that an expected question was not asked, and it would answer a
        // wrong one in the next round.
        ASSERT_TRUE(Plattform.Antworten.empty());
    }
}

TEST_F(SpielstanddateiTest, HandgemachteDateienWerdenGelesenWieBeschrieben) {
    struct Fall {
        const char* Wozu;
        QByteArray Inhalt;
        std::function<void()> Pruefen;
    };
    const Fall faelle[] = {
        {"a name of 9 characters survives", Handdatei({{SpielerZeile(2, 1), "Neunzeich"}}),
         [] { EXPECT_EQ(Spiel.Spielername[2], QStringLiteral("Neunzeich")); }},
        {"a name of 12 characters is cut to 9", Handdatei({{SpielerZeile(2, 1), "Zwoelfzeiche"}}),
         [] { EXPECT_EQ(Spiel.Spielername[2], QStringLiteral("Zwoelfzei")); }},
        {"an umlaut is one byte", Handdatei({{SpielerZeile(3, 1), "J\xFCrgen"}}),
         [] { EXPECT_EQ(Spiel.Spielername[3], QString::fromUtf8("Jürgen")); }},
        {"an empty name", Handdatei({{SpielerZeile(4, 1), ""}}),
         [] { EXPECT_EQ(Spiel.Spielername[4], QString()); }},
        {"negative cash and the 32-bit ends",
         Handdatei({{SpielerZeile(1, 2), "-2147483648"}, {SpielerZeile(1, 3), "2147483647"}, {304, "-5"}}),
         [] {
             EXPECT_EQ(Spiel.Spieler[1].Taler, std::numeric_limits<int32_t>::min());
             EXPECT_EQ(Spiel.Spieler[1].Limit, std::numeric_limits<int32_t>::max());
             EXPECT_EQ(Spiel.Jackpot, -5);
         }},
        {"only 1 sets a flag",
         Handdatei({{SpielerZeile(2, 6), "2"}, {SpielerZeile(2, 8), "1"}, {SpielerZeile(3, 9), "-1"}}),
         [] {
             // The 2 switches SpieltMit off instead of being refused. The file still loads because
             // the turn is with player 1, not with this seat.
             EXPECT_FALSE(Spiel.Spieler[2].SpieltMit);
             EXPECT_TRUE(Spiel.Spieler[2].Automatisch);
             EXPECT_FALSE(Spiel.Spieler[3].ImUrlaub);
         }},
        {"blanks before a number, anything after it",
         Handdatei({{SpielerZeile(1, 4), "   7 Felder"},
                    {SpielerZeile(1, 5), "\t3x"},
                    {37, " 2"},
                    {FeldZeile(7, 1), "1;"}}),
         [] {
             // Blanks and tabs in front are skipped and the digits are read up to the first other
             // character, so "   7 Felder" gives 7 and "\t3x" gives 3.
             EXPECT_EQ(Spiel.Spieler[1].Position, 7);
             EXPECT_EQ(Spiel.Spieler[1].Zaehler, 3);
             EXPECT_EQ(Spiel.AmZug, 2);
             EXPECT_EQ(Spiel.Feld[7].Besitzer, 1);
         }},
        {"one-byte values keep their low 8 bits", Handdatei({{SpielerZeile(2, 4), "260"}, {37, "257"}}),
         [] {
             // 260 is 256 + 4 and 257 is 256 + 1. The range is checked on what remains, so both
             // are accepted.
             EXPECT_EQ(Spiel.Spieler[2].Position, 4);
             EXPECT_EQ(Spiel.AmZug, 1);
         }},
        {"a shop with owner, all levels and the highest price rise",
         Handdatei({{FeldZeile(38, 1), "4"},
                    {FeldZeile(38, 2), "50"},
                    {FeldZeile(38, 3), "1"},
                    {FeldZeile(38, 4), "1"},
                    {FeldZeile(38, 5), "1"},
                    {FeldZeile(38, 6), "1"},
                    {FeldZeile(38, 7), "1"}}),
         [] {
             EXPECT_EQ(Spiel.Feld[38].Besitzer, 4);
             EXPECT_EQ(Spiel.Feld[38].Aufschlag, 50);
             EXPECT_EQ(HoechsteStufe(38), 5);
         }},
        {"a free shop keeps its price rise", Handdatei({{FeldZeile(2, 2), "35"}}),
         [] { EXPECT_EQ(Spiel.Feld[2].Aufschlag, 35); }},
        {"an eliminated player 1, the game going on",
         Handdatei({{SpielerZeile(1, 6), "0"}, {SpielerZeile(1, 7), "1"}, {37, "2"}}),
         [] {
             // AmZug is 2 in this file because the turn may not be with an eliminated seat.
             EXPECT_TRUE(Spiel.Spieler[1].Verloren);
             EXPECT_FALSE(Spiel.Spieler[1].SpieltMit);
         }},
        {"lines after the last are not read", Handdatei({{304, "12\r\nnoch etwas"}}),
         [] { EXPECT_EQ(Spiel.Jackpot, 12); }},
        {"a Ctrl-Z after the last line", Handdatei({{304, "77\r\n\x1a"}}),
         [] { EXPECT_EQ(Spiel.Jackpot, 77); }},
        {"no line end after the last line", Handdatei({{304, "78"}}).chopped(2),
         [] { EXPECT_EQ(Spiel.Jackpot, 78); }},
    };
    for (const Fall& f : faelle) {
        // Without the reset, the case that puts player 1 on position 7 would make the next load
        // ask its question, for which no answer is queued.
        SpielZuruecksetzen(true);
        // Makes the dialog show the path in the first round too, so that one expected text fits
        // all cases.
        Dateiname = Pfad;
        ASSERT_TRUE(DateiSchreiben(Pfad, f.Inhalt));
        Laden();
        SCOPED_TRACE(f.Wozu);
        EXPECT_EQ(Text(Transkript),
                  Text(QStringList{QStringLiteral("DIALOG DateiDialog Laden 1152=«spiel.ksp»")}));
        f.Pruefen();
        EXPECT_TRUE(SpielstandIstOk()) << SpielstandFehler().toStdString();
    }
}

TEST_F(SpielstanddateiTest, BeschaedigteDateienLassenDasSpielWieEsWar) {
    struct Fall {
        const char* Wozu;
        QByteArray Inhalt;
    };
    const Fall faelle[] = {
        {"empty file", QByteArray()},
        {"303 lines", Handdatei({}, 303)},
        {"Ctrl-Z before the end", Handdatei({{300, "0\x1a"}})},
        {"cash that is no number", Handdatei({{SpielerZeile(2, 2), "viel"}})},
        {"an empty number line", Handdatei({{SpielerZeile(1, 5), ""}})},
        {"a flag line with a blank only", Handdatei({{SpielerZeile(4, 9), " "}})},
        {"jackpot that is no number", Handdatei({{304, "-"}})},
        {"cash above 32 bits", Handdatei({{SpielerZeile(1, 2), "2147483648"}})},
        {"limit below 32 bits", Handdatei({{SpielerZeile(1, 3), "-2147483649"}})},
        {"AmZug 0", Handdatei({{37, "0"}})},
        {"AmZug 5", Handdatei({{37, "5"}})},
        {"AmZug 256", Handdatei({{37, "256"}})},
        {"Position 39", Handdatei({{SpielerZeile(3, 4), "39"}})},
        {"Position -1", Handdatei({{SpielerZeile(3, 4), "-1"}})},
        {"Besitzer 5", Handdatei({{FeldZeile(2, 1), "5"}})},
        {"levels not a run from 1",
         Handdatei({{FeldZeile(4, 1), "1"}, {FeldZeile(4, 3), "1"}, {FeldZeile(4, 5), "1"}})},
        {"a level without level 1", Handdatei({{FeldZeile(4, 1), "1"}, {FeldZeile(4, 7), "1"}})},
        {"an owner on an action field", Handdatei({{FeldZeile(3, 1), "1"}})},
        {"a level on an action field", Handdatei({{FeldZeile(1, 3), "1"}})},
        {"a price rise on an action field", Handdatei({{FeldZeile(35, 2), "5"}})},
        {"levels on a free shop", Handdatei({{FeldZeile(5, 3), "1"}})},
        {"a price rise not in steps of 5", Handdatei({{FeldZeile(5, 2), "7"}})},
        {"a price rise above 50", Handdatei({{FeldZeile(5, 2), "55"}})},
        {"eliminated and taking part", Handdatei({{SpielerZeile(2, 7), "1"}})},
        {"a shop of an eliminated player",
         Handdatei({{SpielerZeile(2, 6), "0"}, {SpielerZeile(2, 7), "1"}, {FeldZeile(2, 1), "2"}})},
        {"player 1 neither playing nor eliminated", Handdatei({{SpielerZeile(1, 6), "0"}})},
        {"player 1 played by the computer", Handdatei({{SpielerZeile(1, 8), "1"}})},
        {"no person left in the game", Handdatei({{SpielerZeile(1, 6), "0"},
                                                  {SpielerZeile(1, 7), "1"},
                                                  {SpielerZeile(2, 8), "1"},
                                                  {SpielerZeile(3, 8), "1"},
                                                  {SpielerZeile(4, 6), "0"}})},
    };
    // A fixed seed gives the same games in every run.
    std::mt19937_64 rng(7);
    for (const Fall& f : faelle) {
        ZufallsSpielstand(rng);
        // On position 0 the load asks no question, so the transcript starts with the dialog.
        Spiel.Spieler[1].Position = 0;
        const QStringList vorher = Schnappschuss();
        // The picture is compared as well as the state, so a load that draws before its checks are
        // done would be noticed.
        const Brettbild bild = Plattform.Bild;
        Dateiname = Pfad;
        ASSERT_TRUE(DateiSchreiben(Pfad, f.Inhalt));
        Laden();
        EXPECT_EQ(Text(Transkript),
                  Text(QStringList{QStringLiteral("DIALOG DateiDialog Laden 1152=«spiel.ksp»"),
                                   QStringLiteral("PIEP Einfach"), LadeFehler}))
            << f.Wozu;
        EXPECT_EQ(Text(Schnappschuss()), Text(vorher)) << f.Wozu;
        EXPECT_EQ(Plattform.Bild, bild) << f.Wozu;
    }
    // A file that is not there at all.
    QFile::remove(Pfad);
    // Player 1 is still on position 0, as the refused load before left the game alone, so again no
    // question comes.
    const QStringList vorher = Schnappschuss();
    Laden();
    // Third entry, after the dialog and the beep. `value` gives an empty string when the list is
    // shorter, so the check fails without an index error.
    EXPECT_EQ(Transkript.value(2).toStdString(), LadeFehler.toStdString());
    EXPECT_EQ(Text(Schnappschuss()), Text(vorher));
}

// A file is taken exactly when it holds a state the running game reaches or its dialogs set: the turn
// with a seat in the game (a computer seat too, as the player setup may make it), shops of a seat that
// left through the player setup; but never the turn with a seat out of the game, nor an eliminated player
// on vacation.
TEST_F(SpielstanddateiTest, NurZustaendeDesLaufendenSpiels) {
    struct Fall {
        const char* Wozu;
        QByteArray Inhalt;
        bool Angenommen;
    };
    const Fall faelle[] = {
        {"the turn with a seat that does not take part", Handdatei({{SpielerZeile(2, 6), "0"}, {37, "2"}}),
         false},
        {"the turn with an eliminated seat",
         Handdatei({{SpielerZeile(3, 6), "0"}, {SpielerZeile(3, 7), "1"}, {37, "3"}}), false},
        {"the turn with an eliminated seat 1",
         Handdatei({{SpielerZeile(1, 6), "0"}, {SpielerZeile(1, 7), "1"}, {37, "1"}}), false},
        {"an eliminated player on vacation",
         Handdatei({{SpielerZeile(4, 6), "0"}, {SpielerZeile(4, 7), "1"}, {SpielerZeile(4, 9), "1"}}), false},
        {"the turn with a computer seat", Handdatei({{SpielerZeile(2, 8), "1"}, {37, "2"}}), true},
        {"shops and a vacation of a seat the player setup took out",
         Handdatei({{SpielerZeile(3, 6), "0"},
                    {SpielerZeile(3, 9), "1"},
                    {FeldZeile(7, 1), "3"},
                    {FeldZeile(9, 1), "3"},
                    {FeldZeile(10, 1), "3"},
                    {FeldZeile(10, 3), "1"},
                    {37, "4"}}),
         true},
    };
    for (const Fall& f : faelle) {
        SpielZuruecksetzen(true);
        Spiel.Jackpot = 4711;
        ASSERT_TRUE(DateiSchreiben(Pfad, f.Inhalt));
        Laden();
        EXPECT_EQ(Transkript.contains(LadeFehler), !f.Angenommen) << f.Wozu << ": " << Text(Transkript);
        EXPECT_EQ(Spiel.Jackpot, f.Angenommen ? 0 : 4711) << f.Wozu;
        EXPECT_TRUE(SpielstandIstOk()) << f.Wozu << ": " << SpielstandFehler().toStdString();
    }
}

TEST_F(SpielstanddateiTest, FrageVorDemLadenUndAbbruch) {
    ASSERT_TRUE(DateiSchreiben(Pfad, Handdatei({{304, "123"}})));
    Spiel.Spieler[1].Position = 5;
    Spiel.Spieler[2].Taler = 1;
    const QStringList vorher = Schnappschuss();

    Plattform.Antworten.push_back(false);
    // Called directly and not through Laden, which would also prepare a dialog answer that is
    // never used after a No.
    SpielLaden();
    EXPECT_EQ(Transkript,
              (QStringList{QStringLiteral("PIEP Frage"),
                           QStringLiteral("MELDUNG «Spiel laden» Frage JaNein: Aktuelles Spiel abbrechen ?"),
                           QStringLiteral("-> Nein")}));
    EXPECT_EQ(Text(Schnappschuss()), Text(vorher));

    // Yes, then the dialog is cancelled: still nothing happens.
    Transkript.clear();
    Plattform.Antworten.push_back(true);
    Plattform.Dialoge[QStringLiteral("DateiDialog")].push_back({QStringLiteral("Abbrechen")});
    SpielLaden();
    // Entries 0 to 2 are the beep, the question and its answer. The dialog is the fourth and last,
    // so cancelling it brings no error box.
    EXPECT_EQ(Transkript.value(3).toStdString(), "DIALOG DateiDialog Laden");
    EXPECT_EQ(Transkript.size(), 4);
    EXPECT_EQ(Text(Schnappschuss()), Text(vorher));

    // The question is asked after a game has ended too.
    Spiel.SpielEnde = true;
    // Player 1 still stands on position 5, so the question comes although the game has ended. The
    // path chosen here leads to the file with the jackpot of 123.
    Laden(true);
    EXPECT_EQ(Transkript.value(1),
              QStringLiteral("MELDUNG «Spiel laden» Frage JaNein: Aktuelles Spiel abbrechen ?"));
    EXPECT_EQ(Spiel.Jackpot, 123);
    EXPECT_EQ(Spiel.Spieler[1].Position, 0);
    EXPECT_FALSE(Spiel.SpielEnde);
}

TEST_F(SpielstanddateiTest, DateinameBleibtUndDialogFehler) {
    // A load would ask its question at this position; the save must not.
    Spiel.Spieler[1].Position = 3;
    const QStringList vorher = Schnappschuss();
    // Saving asks nothing about the running game and changes nothing in it.
    Speichern();
    EXPECT_EQ(Text(Transkript), Text(QStringList{QStringLiteral("DIALOG DateiDialog Speichern")}));
    EXPECT_EQ(Text(Schnappschuss()), Text(vorher));
    EXPECT_EQ(Dateiname.toStdString(), Pfad.toStdString());

    struct Fall {
        bool Laden;
        const char* Wort;
        QStringList Erwartet;
    };
    const Fall faelle[] = {
        {false, "Abbrechen", {QStringLiteral("DIALOG DateiDialog Speichern 1152=«spiel.ksp»")}},
        {false,
         "Fehler",
         {QStringLiteral("DIALOG DateiDialog Speichern 1152=«spiel.ksp»"), QStringLiteral("PIEP Einfach"),
          SpeicherFehler}},
        {true, "Abbrechen", {QStringLiteral("DIALOG DateiDialog Laden 1152=«spiel.ksp»")}},
        {true,
         "Fehler",
         {QStringLiteral("DIALOG DateiDialog Laden 1152=«spiel.ksp»"), QStringLiteral("PIEP Einfach"),
          LadeFehler}},
    };
    // Back to 0, so that the load cases below start with the dialog and need no answer to a
    // question.
    Spiel.Spieler[1].Position = 0;
    const QByteArray datei = Dateiinhalt(Pfad);
    for (const Fall& f : faelle) {
        Transkript.clear();
        // The dialog's answer is the word itself: "Abbrechen" must end the command silently,
        // "Fehler" must bring the beep and the error box that belongs to the command.
        Plattform.Dialoge[QStringLiteral("DateiDialog")].push_back({QString::fromLatin1(f.Wort)});
        const QStringList davor = Schnappschuss();
        f.Laden ? SpielLaden() : SpielSpeichern();
        EXPECT_EQ(Text(Transkript), Text(f.Erwartet)) << f.Wort << (f.Laden ? " laden" : " speichern");
        EXPECT_EQ(Text(Schnappschuss()), Text(davor));
        EXPECT_EQ(Dateiname.toStdString(), Pfad.toStdString())
            << "a failed or cancelled dialog keeps the last path";
        // Neither a cancelled nor a failed dialog may have written to the file saved above.
        EXPECT_EQ(Dateiinhalt(Pfad), datei);
    }
    // The path chosen last is offered by both dialogs.
    DateiWaehlen(QStringLiteral("anders.ksp"));
    SpielSpeichern();
    Transkript.clear();
    Plattform.Dialoge[QStringLiteral("DateiDialog")].push_back({QStringLiteral("Abbrechen")});
    SpielLaden();
    EXPECT_EQ(Text(Transkript),
              Text(QStringList{QStringLiteral("DIALOG DateiDialog Laden 1152=«anders.ksp»")}));
}

TEST_F(SpielstanddateiTest, SchreibfehlerMeldetUndLaesstDieAlteDatei) {
    // The folders do not exist, so the dialog succeeds and the writing itself fails.
    DateiWaehlen(QStringLiteral("gibt/es/nicht.ksp"));
    Transkript.clear();
    SpielSpeichern();
    // The dialog entry is skipped; only the beep and the error box matter here.
    EXPECT_EQ(Text(Transkript.mid(1)), Text(QStringList{QStringLiteral("PIEP Einfach"), SpeicherFehler}));

    Speichern();
    const QByteArray alt = Dateiinhalt(Pfad);
    // The state is still that of a fresh game, so the length must be that of the handwritten file.
    // This makes sure that a complete file is there before the failing write.
    ASSERT_EQ(alt.size(), Handdatei().size());
    // Changes the content but not the length, 12345 having five digits like 30000. A save that got
    // through would therefore show in the bytes, not in the size.
    Spiel.Spieler[2].Taler = 12345;
    {
        // The limit is far below the file, whose 304 line ends alone take 608 bytes. The inner
        // block ends the guard's life before the checks that follow.
        const Dateigrenze grenze(100);
        Speichern();
    }
    EXPECT_EQ(Text(Transkript),
              Text(QStringList{QStringLiteral("DIALOG DateiDialog Speichern 1152=«spiel.ksp»"),
                               QStringLiteral("PIEP Einfach"), SpeicherFehler}));
    EXPECT_EQ(Dateiinhalt(Pfad), alt) << "the old file survives a failed write";
}

TEST_F(SpielstanddateiTest, NeuzeichnenNachDemLaden) {
    ASSERT_TRUE(DateiSchreiben(Pfad, Handdatei({{FeldZeile(12, 1), "1"},
                                                {FeldZeile(12, 3), "1"},
                                                {FeldZeile(12, 4), "1"},
                                                {FeldZeile(12, 5), "1"},
                                                {FeldZeile(2, 1), "2"},
                                                {FeldZeile(9, 1), "3"},
                                                {FeldZeile(9, 3), "1"},
                                                {SpielerZeile(1, 4), "12"},
                                                {SpielerZeile(2, 8), "1"},
                                                {SpielerZeile(3, 4), "30"},
                                                {SpielerZeile(3, 9), "1"},
                                                {SpielerZeile(4, 4), "17"},
                                                {SpielerZeile(4, 6), "0"},
                                                {SpielerZeile(4, 7), "1"},
                                                {37, "2"}})));
    // Drops the calls made before the load, so that the list below holds those of the load alone.
    Plattform.Aufrufe.clear();
    Laden();
    // The order is part of the check: the whole board first, then button and dice, the fields in
    // rising order with the owner before the level, the players' areas, and the window refresh
    // last. Only the highest level is drawn: field 12 has levels 1 to 3 and gets a single call
    // with 3.
    EXPECT_EQ(Plattform.Aufrufe,
              (QStringList{QStringLiteral("SpielfeldNeuZeichnen"), QStringLiteral("WuerfelKnopfSetzen 0"),
                           QStringLiteral("WuerfelZeigen 0 0"), QStringLiteral("BesitzerAnzeigen 2 0"),
                           QStringLiteral("BesitzerAnzeigen 9 0"), QStringLiteral("AusbauAnzeigen 1 9"),
                           QStringLiteral("BesitzerAnzeigen 12 0"), QStringLiteral("AusbauAnzeigen 3 12"),
                           QStringLiteral("UrlaubsbildZeigen 3"), QStringLiteral("VerliererZeigen 4"),
                           QStringLiteral("FensterAuffrischen")}))
        << "the dice button stays off: player 2, a computer, is to throw";
    Brettbild erwartet;
    erwartet.BesitzerFarbe[2] = 2;
    erwartet.BesitzerFarbe[9] = 3;
    erwartet.StufenFarbe[9] = 1;
    erwartet.BesitzerFarbe[12] = 1;
    erwartet.StufenFarbe[12] = 3;
    // Index 0 is no player. Player 4 has position 17 in the file but is eliminated, so no figure
    // is shown and the entry is -1.
    erwartet.Figur = {0, 12, 0, 30, -1};
    // Again by player from index 1: players 1 and 2 have an empty area, player 3 shows the
    // vacation and player 4 the loser picture.
    erwartet.Flaeche = {0, Brettbild::Leer, Brettbild::Leer, Brettbild::Urlaub, Brettbild::Verlierer};
    EXPECT_EQ(Plattform.Bild, erwartet) << Plattform.Bild.Text().toStdString();
}
} // namespace
