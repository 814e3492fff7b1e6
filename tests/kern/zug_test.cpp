// The turn engine's corners that scripts cannot reach: termination of the seat choice, display-only throws.
#include "Kern.h"

#include "shops/Kauf.h"
#include "shops/Miete.h"
#include "turn/Spielzug.h"

using ZugTest = KernTest;

// Puts the global Spiel into a state by hand, calls one engine function and checks the returned
// value, the state or the transcript afterwards. Dice numbers come from the queue
// Plattform.Zufallszahlen and dialog answers from Plattform.Dialoge, so a test that needs them
// fills the queue before the call. The corners covered are passing the turn, throwing, the rent
// formula and buying an unowned shop.
TEST_F(ZugTest, NaechsterSpielerEndetAuchOhneMitspieler) {
    for (Spieler& s : Spiel.Spieler) s.SpieltMit = false;
    Spiel.AmZug = 3;
    NaechsterSpieler();
    EXPECT_EQ(Spiel.AmZug, 3) << "four steps come back to the same seat";
    // From seat 3 the search passes 4 and 1 before it reaches 2, so it has to wrap round.
    Spiel.Spieler[2].SpieltMit = true;
    NaechsterSpieler();
    EXPECT_EQ(Spiel.AmZug, 2);
}

TEST_F(ZugTest, NaechsterSpielerBleibtNachPasch) {
    Spiel.AmZug = 2;
    Spiel.Spieler[2].Zaehler = 1;
    NaechsterSpieler();
    EXPECT_EQ(Spiel.AmZug, 2);
    Spiel.Spieler[2].ImUrlaub = true;
    NaechsterSpieler();
    EXPECT_EQ(Spiel.AmZug, 3) << "on vacation the double gives no extra throw";
}

TEST_F(ZugTest, LeererWurfLoeschtMarkenUndZaehltNichts) {
    Spiel.Feld[3].Markiert = true;
    Spiel.Feld[17].Markiert = true;
    Spiel.Spieler[1].Zaehler = 2;
    EXPECT_EQ(WuerfelWerfen(true), 0);
    EXPECT_FALSE(Spiel.Feld[3].Markiert);
    EXPECT_FALSE(Spiel.Feld[17].Markiert);
    EXPECT_EQ(Spiel.Spieler[1].Zaehler, 2);
    EXPECT_TRUE(Plattform.Zufallszahlen.empty());
}

TEST_F(ZugTest, WuerfelZiehenNullNeu) {
    // A zero is drawn again: the first die uses up 0, 0, 4 and the second 0, 6, which makes 10.
    Plattform.Zufallszahlen = {0, 0, 4, 0, 6};
    EXPECT_EQ(WuerfelWerfen(false), 10);
    EXPECT_TRUE(Plattform.Zufallszahlen.empty());
}

TEST_F(ZugTest, MieteFormel) {
    struct Fall {
        int Feld, Besitzer, Stufe, Aufschlag;
        bool GanzeKette;
        int32_t Erwartet;
    };
    // Aufschlag is a percentage, and the whole chain doubles the rent of stage 0: 300 with 5 gives
    // 315, 600 with 50 gives 900.
    const Fall faelle[] = {
        {2, 1, 0, 0, false, 300},  {2, 1, 0, 0, true, 600},  {2, 1, 5, 0, true, 9800},
        {2, 1, 3, 0, false, 1400}, {4, 1, 0, 5, false, 263}, {2, 1, 0, 5, false, 315},
        {2, 0, 0, 0, false, 300},  {2, 1, 0, 50, true, 900}, {1, 0, 0, 0, false, 0},
    };
    for (const Fall& f : faelle) {
        SpielZuruecksetzen(false);
        // The chain is set first and the tested field after it, so that the field keeps its owner
        // when GanzeKette is false.
        for (int i : {2, 4, 5}) Spiel.Feld[i].Besitzer = f.GanzeKette ? f.Besitzer : 0;
        Spiel.Feld[f.Feld].Besitzer = static_cast<uint8_t>(f.Besitzer);
        if (f.Besitzer != 0) AusbauSetzen(f.Feld, f.Stufe);
        Spiel.Feld[f.Feld].Aufschlag = static_cast<uint8_t>(f.Aufschlag);
        EXPECT_EQ(Miete(f.Feld), f.Erwartet) << "Feld " << f.Feld << " Stufe " << f.Stufe << " Aufschlag "
                                             << f.Aufschlag << (f.GanzeKette ? " ganze Kette" : "");
    }
}

TEST_F(ZugTest, Befehl201NurAufFreiemGeschaeft) {
    for (int f : {0, 3, 30}) {
        Spiel.Spieler[1].Position = static_cast<uint8_t>(f);
        EXPECT_NO_THROW(LeeresGeschaeftKaufen()) << "no KaufDialog on field " << f;
        EXPECT_TRUE(Transkript.isEmpty());
    }
    Spiel.Spieler[1].Position = 2;
    Plattform.Dialoge[QStringLiteral("KaufDialog")].push_back({QStringLiteral("Kaufen")});
    LeeresGeschaeftKaufen();
    EXPECT_EQ(Spiel.Feld[2].Besitzer, 1);
}
