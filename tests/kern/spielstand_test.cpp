// The board table, the reset and the chain queries.
#include "Kern.h"

#include "model/Hilfen.h"

#include <limits>
#include <vector>

using SpielstandTest = KernTest;

// The counts fit together: one chain of four, six of three and four of two make 4 + 18 + 8 = 30
// shops in 11 chains.
TEST_F(SpielstandTest, BrettHatDreissigGeschaefteInElfKetten) {
    int geschaefte = 0;
    // Indexed by chain number 1 to 11; entry 0 stays unused because action fields, whose chain is
    // 0, are skipped before counting.
    std::array<int, 12> proKette{};
    for (int i = 1; i <= AnzahlFelder; ++i) {
        const Feld& f = Spiel.Feld[i];
        if (f.Art == AktionsfeldArt) {
            EXPECT_EQ(f.Kette, 0) << i;
            EXPECT_EQ(f.Preis, 0) << i;
            continue;
        }
        ++geschaefte;
        EXPECT_EQ(f.Kette, f.Art + 1) << i;
        ++proKette[f.Kette];
    }
    EXPECT_EQ(geschaefte, 30);
    EXPECT_EQ(proKette[3], 4); // Krankenhaus
    EXPECT_EQ(std::count(proKette.begin() + 1, proKette.end(), 3), 6);
    EXPECT_EQ(std::count(proKette.begin() + 1, proKette.end(), 2), 4);
    // Names are compared letter by letter as they stand in the table, quotation marks included.
    EXPECT_EQ(Spiel.Feld[12].Name, QStringLiteral("\"Schnasies\""));
    EXPECT_EQ(Spiel.Feld[22].Name, QStringLiteral("Geheimnsifeld"));
    EXPECT_EQ(Spiel.Feld[34].Name, QStringLiteral("Reha-Klinkum"));
    EXPECT_EQ(Spiel.Feld[35].Name, Spiel.Feld[8].Name);
    EXPECT_EQ(Spiel.Feld[19].AusbauPreis[5], 13000);
    EXPECT_EQ(Spiel.Feld[34].AusbauErloes[1], 190);
}

// The argument is a field number, not a kind: 36 is far above the highest shop kind, which is 10
// because the chain number is Art + 1.
TEST_F(SpielstandTest, ArtNamen) {
    EXPECT_EQ(ArtName(2), QStringLiteral("Apotheke"));
    EXPECT_EQ(ArtName(36), QString::fromUtf8("Reisebüro"));
    EXPECT_EQ(ArtName(26), QStringLiteral("Software-Schmiede"));
    EXPECT_EQ(ArtName(30), QStringLiteral("Aktionsfeld"));
}

// Three of the four hospitals are not enough. Once 34 is added, the answer must be the same
// whichever field of the chain is asked about.
TEST_F(SpielstandTest, KetteKomplettVerlangtAlleVierKrankenhaeuser) {
    for (int f : {6, 16, 25}) Spiel.Feld[f].Besitzer = 2;
    EXPECT_FALSE(KetteKomplett(6, 2));
    Spiel.Feld[34].Besitzer = 2;
    EXPECT_TRUE(KetteKomplett(6, 2));
    EXPECT_TRUE(KetteKomplett(34, 2));
    EXPECT_FALSE(KetteKomplett(6, 1)) << "p not the owner";
    // An unowned field has owner 0, so comparing owners alone would make player 0 the holder here;
    // action fields need their own check.
    EXPECT_FALSE(KetteKomplett(1, 0)) << "action field";
    EXPECT_FALSE(KetteAusgebaut(1));
}

TEST_F(SpielstandTest, KetteAusgebautUndErstesMarkiertesFeld) {
    EXPECT_FALSE(KetteAusgebaut(2));
    Spiel.Feld[5].Besitzer = 1;
    // Only shop 5 is developed, but the question is put for field 2: one developed shop is enough
    // for the whole chain.
    AusbauSetzen(5, 1);
    EXPECT_TRUE(KetteAusgebaut(2));
    Spiel.Feld[3].Markiert = true;
    Spiel.Feld[30].Markiert = true;
    EXPECT_EQ(ErstesMarkiertesFeld(), 0) << "only action fields marked";
    // Marked in the order 9, 7, with 3 and 30 still marked. The result 7 shows that the lowest
    // shop number wins, not the first mark, and that the lower action field 3 is passed over.
    Spiel.Feld[9].Markiert = true;
    Spiel.Feld[7].Markiert = true;
    EXPECT_EQ(ErstesMarkiertesFeld(), 7);
}

// Verloren makes the difference: seats 2 and 3 lost and play again, while seat 4 is out without
// having lost and stays out. Names, computer seats and options survive; money, positions, owners
// and jackpot do not.
TEST_F(SpielstandTest, ZuruecksetzenSetztAusgeschiedeneWiederEin) {
    Spiel.Spieler[2].Verloren = true;
    Spiel.Spieler[2].SpieltMit = false;
    Spiel.Spieler[3].Verloren = true;
    Spiel.Spieler[3].SpieltMit = false;
    Spiel.Spieler[4].SpieltMit = false;
    Spiel.Spieler[4].Automatisch = true;
    Spiel.Spielername[2] = QStringLiteral("Otto");
    Optionen.FragenStellen = false;
    Spiel.Feld[2].Besitzer = 1;
    AusbauSetzen(2, 3);
    Spiel.Jackpot = 6000;
    Spiel.AmZug = 3;
    Spiel.Spieler[1].Taler = -5;
    Spiel.Spieler[1].Position = 17;
    SpielZuruecksetzen(false);
    EXPECT_TRUE(Spiel.Spieler[2].SpieltMit);
    EXPECT_TRUE(Spiel.Spieler[3].SpieltMit);
    EXPECT_FALSE(Spiel.Spieler[4].SpieltMit);
    EXPECT_TRUE(Spiel.Spieler[4].Automatisch);
    EXPECT_EQ(Spiel.Spielername[2], QStringLiteral("Otto"));
    EXPECT_FALSE(Optionen.FragenStellen);
    // Runs over the whole array, so untouched entries must hold the starting values too.
    for (const Spieler& s : Spiel.Spieler) {
        EXPECT_EQ(s.Taler, 30000);
        EXPECT_EQ(s.Limit, 0);
        EXPECT_EQ(s.Position, 0);
        EXPECT_FALSE(s.Verloren);
    }
    for (const Feld& f : Spiel.Feld) {
        EXPECT_EQ(f.Besitzer, 0);
        EXPECT_FALSE(f.Ausbau[1]);
    }
    EXPECT_EQ(Spiel.Jackpot, 0);
    EXPECT_EQ(Spiel.AmZug, 1);
}

TEST(Hilfen, RundenHalbeVonNullWeg) {
    EXPECT_EQ(Runden(12.5), 13);
    EXPECT_EQ(Runden(-12.5), -13);
    EXPECT_EQ(Runden(12.49), 12);
    // 0.7 has no exact binary form, so the product may fall just short of 735; cutting off the
    // fraction could then give 734.
    EXPECT_EQ(Runden(1050.0 * 0.7), 735);
    EXPECT_EQ(Runden(262.5), 263);
}

// The integer hundredths round exactly as the rent did through a double: every value near zero, each half
// and its neighbours, and the ends of the range.
TEST(Hilfen, HundertstelRundenWieRundenDesQuotienten) {
    std::vector<int32_t> werte;
    for (int32_t n = -30000; n <= 30000; ++n) werte.push_back(n);
    // Adds 50 hundredths to reach a half: k = 1000 gives 100048 to 100052, where 100049 rounds to
    // 1000 and 100050 to 1001. 21474835 is the largest k that fits, as one more would overflow
    // int32_t at d = 2.
    for (const int32_t k : {1000, 123456, 9999999, 21474835, -1000, -123456, -9999999, -21474835})
        for (int32_t d = -2; d <= 2; ++d) werte.push_back(k * 100 + 50 + d);
    for (const int32_t n : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min() + 1})
        werte.push_back(n);
    // ASSERT stops at the first mismatch, which keeps a broken rounding from printing tens of
    // thousands of failures.
    for (const int32_t n : werte) ASSERT_EQ(HundertstelRunden(n), Runden(n / 100.0)) << n;
}

// A message joined from its pieces and cut: the cut falls inside a piece, at a boundary, before the first,
// after the last or nowhere, with empty pieces among them.
TEST(Hilfen, TextFuegtZusammenUndSchneidetAb) {
    // The pieces are 6, 0, 9 and 20 characters long, so boundaries lie at 6 and 15 and the full
    // text has 35. Length 36 asks for more than there is and must return the text unpadded.
    const QStringView a = u"Hallo ", b = u"", c = u"Kunigunde", d = u", Miete: 1.500 Taler";
    const struct {
        int Laenge;
        const char16_t* Erwartet;
    } faelle[] = {
        {0, u""},
        {3, u"Hal"},
        {6, u"Hallo "},
        {7, u"Hallo K"},
        {15, u"Hallo Kunigunde"},
        {16, u"Hallo Kunigunde,"},
        {35, u"Hallo Kunigunde, Miete: 1.500 Taler"},
        {36, u"Hallo Kunigunde, Miete: 1.500 Taler"},
        {Ungekuerzt, u"Hallo Kunigunde, Miete: 1.500 Taler"},
    };
    for (const auto& f : faelle) {
        const QString t = Text({a, b, c, b, d}, f.Laenge);
        EXPECT_EQ(t, QString::fromUtf16(f.Erwartet)) << f.Laenge;
        // Joining first and cutting afterwards must give the same result as Text(), which gets the
        // pieces and the length together.
        EXPECT_EQ(t, Kuerzen(a.toString() + c.toString() + d.toString(), f.Laenge)) << f.Laenge;
    }
    // QString treats null and empty as equal, so these two lines check for an empty result, not
    // for a null one.
    EXPECT_EQ(Text({}), QString());
    EXPECT_EQ(Text({b, b}, 4), QString());
}
