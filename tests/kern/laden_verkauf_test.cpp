// Selling: proceeds, bookings and repaints, and refusals that change nothing.
#include "laden_plattform.h"

#include "shops/Kauf.h"
#include "shops/Verkauf.h"

using VerkaufTest = LadenTest;

// Checks the sale of shops and of their levels. Both sales act on the marked shop, ask first, and
// only after a yes book the money and repaint. Levels come off from the top, one per call. Each
// sale needs its answer queued beforehand, and where the transcript is checked from its third
// entry, the question and the answer are what is skipped.
TEST_F(VerkaufTest, ErloesIstVierFuenftelDesPreises) {
    EXPECT_EQ(GeschaeftsErloes(2), 1600);
    EXPECT_EQ(GeschaeftsErloes(4), 1200);
    EXPECT_EQ(GeschaeftsErloes(19), 8000);
    EXPECT_EQ(StufenErloes(2, 1), 800);
    // The proceeds are for level 5 alone, 4500 * 4 / 5, not for the levels below it as well.
    EXPECT_EQ(StufenErloes(2, 5), 3600);
    EXPECT_EQ(StufenErloes(34, 1), 2320);
    EXPECT_EQ(StufenErloes(9, 1), 784);
}

TEST_F(VerkaufTest, KaufenUndSofortVerkaufenKostetVierhundert) {
    Spieler& s = Spiel.Spieler[1];
    s.Position = 12; // "Schnasies", 2000 Taler
    s.Limit = 1234;
    // The surcharge must neither enter the sale price nor be reset by the sale.
    Spiel.Feld[12].Aufschlag = 15;
    ASSERT_TRUE(GeschaeftKaufen());
    Spiel.Feld[12].Markiert = true;
    // Drops the lines of the purchase, so that the transcript below starts with the sale's
    // question.
    Transkript.clear();
    Antworten({true});
    GeschaeftVerkaufen();
    // 30000 - 2000 + 1600. The limit gained by the purchase is taken back, so it returns to 1234.
    EXPECT_EQ(s.Taler, 29600);
    EXPECT_EQ(s.Limit, 1234);
    EXPECT_EQ(Spiel.Feld[12].Besitzer, 0);
    EXPECT_TRUE(Spiel.Feld[12].Markiert);
    EXPECT_EQ(Spiel.Feld[12].Aufschlag, 15);
    EXPECT_EQ(Transkript.mid(2),
              QStringList({QStringLiteral("BESITZER 12 loeschen"), QStringLiteral("STATUS")}));
}

TEST_F(VerkaufTest, StufeVerkaufenMaltDieStufeDarunter) {
    ApothekenFuerHaegar();
    Spiel.Spieler[1].Limit = 3990;
    Spiel.Feld[2].Markiert = true;
    AusbauSetzen(2, 5);
    // Counts down because only the highest level can be sold; the last round repaints level 0, the
    // bare shop.
    for (int k = 5; k >= 1; --k) {
        Transkript.clear();
        Antworten({true});
        const int32_t vorher = Spiel.Spieler[1].Taler;
        AusbauVerkaufen(k);
        EXPECT_EQ(Spiel.Spieler[1].Taler - vorher, StufenErloes(2, k));
        EXPECT_EQ(Spiel.Spieler[1].Limit, 3990);
        EXPECT_EQ(HoechsteStufe(2), k - 1);
        EXPECT_EQ(Transkript.mid(2),
                  QStringList({QStringLiteral("AUSBAU 2 Stufe %1").arg(k - 1), QStringLiteral("STATUS")}));
    }
    EXPECT_EQ(Spiel.Spieler[1].Taler, 30000 + 3600 + 1120 + 1040 + 960 + 800);
}

TEST_F(VerkaufTest, NurDieObersteStufeGeht) {
    ApothekenFuerHaegar();
    Spiel.Feld[2].Markiert = true;
    AusbauSetzen(2, 3);
    // Levels 1 and 2 lie under level 3, and 4 and 5 are not built. No answer is queued, as each
    // call must end in a beep before any question.
    for (int k : {1, 2, 4, 5}) AusbauVerkaufen(k);
    EXPECT_EQ(HoechsteStufe(2), 3);
    EXPECT_TRUE(Spiel.Feld[2].Ausbau[1]);
    EXPECT_EQ(Spiel.Spieler[1].Taler, 30000);
    EXPECT_EQ(Transkript.count(QStringLiteral("PIEP Standard")), 4);
    EXPECT_FALSE(Transkript.contains(QStringLiteral("STATUS")));
}

TEST_F(VerkaufTest, NeinAendertNichts) {
    ApothekenFuerHaegar();
    Spiel.Feld[5].Markiert = true;
    const QStringList vorher = ZustandZeilen();
    Antworten({false});
    GeschaeftVerkaufen();
    AusbauSetzen(5, 2);
    const QStringList mitStufen = ZustandZeilen();
    Antworten({false});
    AusbauVerkaufen(2);
    EXPECT_EQ(ZustandZeilen(), mitStufen);
    // Removing the levels again makes the state comparable with the first snapshot, which so
    // covers the refused shop sale too.
    AusbauSetzen(5, 0);
    EXPECT_EQ(ZustandZeilen(), vorher);
    // Two answers prove that both sales got as far as the question and were not turned away
    // earlier.
    EXPECT_EQ(Transkript.filter(QStringLiteral("-> Nein")).size(), 2);
    EXPECT_FALSE(Transkript.contains(QStringLiteral("STATUS")));
}
