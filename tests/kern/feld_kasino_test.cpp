// The casino field: the typed stake, and the computer seat's drawn result and its settlement.
#include "Kern.h"

#include "fields/Aktionsfelder.h"
#include "fields/Kasinofeld.h"

namespace {
using KasinofeldTest = KernTest;

// Typed text is cut to its first four characters before it is read, so 12345 becomes 1234 and 9999
// is the highest stake. A readable number under 500 is raised to 500 and flagged as too small;
// text that is no number, such as 12ab or 600 with a blank behind it, also gives 500 but without
// the flag.
TEST_F(KasinofeldTest, EinsatzPruefen) {
    struct Fall {
        const char* Getippt;
        int32_t Einsatz;
        bool ZuKlein;
    };
    const Fall faelle[] = {
        {"1500", 1500, false},  {"500", 500, false},    {"499", 500, true},   {"0", 500, true},
        {"-3", 500, true},      {"+700", 700, false},   {" 600", 600, false}, {"9999", 9999, false},
        {"12345", 1234, false}, {"99999", 9999, false}, {"", 500, false},     {"abc", 500, false},
        {"12ab", 500, false},   {"600 ", 500, false},   {"-", 500, false},    {"1e3", 500, false},
    };
    for (const Fall& f : faelle) {
        const GepruefterEinsatz e = EinsatzPruefen(QString::fromUtf8(f.Getippt));
        EXPECT_EQ(e.Einsatz, f.Einsatz) << f.Getippt;
        EXPECT_EQ(e.ZuKlein, f.ZuKlein) << f.Getippt;
    }
}

TEST_F(KasinofeldTest, RechnerSpieltNicht) {
    struct Fall {
        std::deque<int> Zufall;
        int32_t Taler, Limit;
        int32_t TalerDanach;
        bool Verloren;
        const char* Anfang;
        const char* Betrag;
    };
    const char* gewinn =
        "Ich komme gerade aus dem Spielkasino und kann Ihnen sagen: Das war ein Bombenspiel... Ich "
        "hätte so gerne noch weiter gespielt, wollte Sie aber nicht so lange warten lassen und "
        "begnüge mich damit mit meinem Gewinn von ";
    const char* verlust =
        "Geht es Ihnen auch so: Dieses blöde Spielkasino zieht einen immer wieder an, und das, "
        "obwohl man ständig nur verliert... Jetzt, wo ich ";
    // The first draw other than 0 is the amount in thousands, the next one the outcome: 1 and 5
    // win, 6 and 9 lose. So 0, 3, 0, 5 is a gain of 3000. A loss must leave cash above minus the
    // limit: 500 less 1000 is -500, which passes with limit 501 but eliminates the player with
    // 500, and the cash then stays at 500. A win is paid without that test: -9000 rises to -2000
    // at limit 0.
    const Fall faelle[] = {
        {{0, 3, 0, 5}, 100, 0, 3100, false, gewinn, "3000 Talern."},
        {{7, 6},
         10000,
         0,
         3000,
         false,
         verlust,
         "7000 Taler verloren habe, könnten Sie mir ruhig finanziell etwas "
         "auf die Sprünge helfen. Aber wie ich Sie kenne..."},
        {{1, 9}, 500, 501, -500, false, verlust, "1000 Taler verloren "},
        {{1, 9}, 500, 500, 500, true, verlust, "1000 Taler verloren "},
        {{7, 1}, -9000, 0, -2000, false, gewinn, "7000 Talern."},
    };
    for (const Fall& f : faelle) {
        // Needed between cases: the fourth leaves the seat eliminated, and the fifth expects it
        // still in the game.
        SpielZuruecksetzen(false);
        Transkript.clear();
        Spiel.AmZug = 3;
        Optionen.AutodialogeZeigen = false; // the casino's message is shown all the same
        Spieler& s = Spiel.Spieler[3];
        s.Automatisch = true;
        s.Taler = f.Taler;
        s.Limit = f.Limit;
        Plattform.Zufallszahlen = f.Zufall;
        KasinoFeld();
        EXPECT_EQ(s.Taler, f.TalerDanach) << f.Taler;
        EXPECT_EQ(s.Verloren, f.Verloren) << f.Taler;
        EXPECT_TRUE(Plattform.Zufallszahlen.empty());
        // An elimination adds a second message after the one about the loss.
        ASSERT_EQ(Transkript.size(), f.Verloren ? 2 : 1);
        EXPECT_TRUE(Transkript[0].startsWith(QString::fromUtf8("MELDUNG «Sam» Information OK: ") +
                                             QString::fromUtf8(f.Anfang) + QString::fromUtf8(f.Betrag)))
            << Transkript[0].toStdString();
        if (f.Verloren) {
            EXPECT_TRUE(Transkript[1].startsWith(QString::fromUtf8("MELDUNG «Looser !!!» Stop OK: Sam ist "
                                                                   "dem Spieltrieb verfallen")));
        }
    }
}
} // namespace
