// The post letters' table and the computer seat's letters.
#include "Kern.h"

#include "fields/Aktionsfelder.h"
#include "fields/Briefe.h"

namespace {
// Fills the letters' table after the shared setup, so each test below can read Briefe and let
// PostFeld draw from it.
class PostTest : public KernTest {
protected:
    void SetUp() override {
        KernTest::SetUp();
        BriefeFuellen();
    }
};

// Splits the letters by the sign of Betrag: positive is income, negative a bill. A letter of zero
// would land among the bills, hence the separate check for it. The expected counts, 21 and 29,
// also fix AnzahlBriefe at 50.
TEST_F(PostTest, EinnahmenUndRechnungen) {
    int schecks = 0, rechnungen = 0;
    int64_t eingang = 0, ausgang = 0;
    // The table counts from 1, so the loop includes AnzahlBriefe itself.
    for (int n = 1; n <= AnzahlBriefe; ++n) {
        const Brief& b = Briefe[n];
        EXPECT_NE(b.Betrag, 0) << n;
        EXPECT_FALSE(b.Text.isEmpty()) << n;
        EXPECT_LE(b.Text.size(), 255) << n;
        if (b.Betrag > 0) {
            ++schecks;
            eingang += b.Betrag;
        } else {
            ++rechnungen;
            // Betrag is negative here, so subtracting it builds a positive total: bills of -1200
            // and -1000 would give 2200.
            ausgang -= b.Betrag;
        }
    }
    EXPECT_EQ(schecks, 21);
    EXPECT_EQ(eingang, 85600);
    EXPECT_EQ(rechnungen, 29);
    EXPECT_EQ(ausgang, 76600);
}

TEST_F(PostTest, TexteMitAnfuehrungenUndLeerlaeufen) {
    EXPECT_EQ(
        Briefe[10].Text,
        QString::fromUtf8("Ein Brief von Ihrem ach so geliebten Ehepartner:\"Mein lieber Schatz, laß das "
                          "Haushaltsgeld (1200 Taler) rüberwachsen  oder...  Die Ehe ist scheinbar auch "
                          "nicht mehr das, was sie mal war..."));
    EXPECT_TRUE(Briefe[17].Text.contains(QStringLiteral("Alles Gute...   Haben Sie")));
    // This letter reaches the limit of 255 characters exactly; a third dot at its end would
    // already break the length check in the test above.
    EXPECT_EQ(Briefe[20].Text.size(), 255);
    EXPECT_TRUE(Briefe[20].Text.endsWith(QString::fromUtf8("Sümmchen reicher..")));
    EXPECT_EQ(Briefe[8].Betrag, -2000) << "1200 plus 800 fees";
    // The two letters worded here name the amounts they carry.
    EXPECT_EQ(Briefe[19].Betrag, 8000);
    EXPECT_TRUE(Briefe[19].Text.contains(QStringLiteral("8000 Taler")));
    EXPECT_EQ(Briefe[44].Betrag, -1000);
    EXPECT_TRUE(Briefe[44].Text.contains(QStringLiteral("1000 Taler")));
}

TEST_F(PostTest, ZiehtNullNeuUndNimmtDenGezogenenBrief) {
    // The two zeros are drawn and passed over, as no letter has that number; letter 50 then costs
    // 1200.
    Plattform.Zufallszahlen = {0, 0, 50};
    EXPECT_FALSE(PostFeld());
    EXPECT_EQ(Spiel.Spieler[1].Taler, 30000 - 1200);
    ASSERT_EQ(Transkript.size(), 1);
    EXPECT_TRUE(Transkript[0].startsWith(QString::fromUtf8(
        "MELDUNG «Post für Hägar» Information OK: Würden Sie den Mißerfolg beim Kaufrado-Spielen")));
    // Letter 1 costs another 1000, taken from what the first call left.
    Plattform.Zufallszahlen = {1};
    EXPECT_FALSE(PostFeld());
    EXPECT_EQ(Spiel.Spieler[1].Taler, 30000 - 1200 - 1000);
}

// Plays the post field for computer player 3. With a limit of 0, a bill of 8000 passes at 8000
// Taler and leaves 0, while at 7999 PostFeld returns true and takes nothing. That refused bill
// still shows its message when AutodialogeZeigen is on. Income is added even to a debt: -500 +
// 10000 = 9500.
TEST_F(PostTest, RechnerSchreibtSelbst) {
    struct Fall {
        int Brief;
        bool Autodialoge;
        int32_t Taler, Limit;
        bool KannNicht;
        int32_t TalerDanach;
        const char* Text; // empty: no message
    };
    const Fall faelle[] = {
        {31, true, 8000, 0, false, 0,
         "Nichts als Rechnungen in diesem verdammten Briefkasten. Das kostet mich mal wieder 8000 Taler."},
        {18, true, -500, 0, false, 9500,
         "In meiner Post war ein Scheck über 10000 Taler, die ich mir wirklich verdient habe..."},
        {31, true, 7999, 0, true, 7999,
         "Nichts als Rechnungen in diesem verdammten Briefkasten. Das kostet mich mal wieder 8000 Taler."},
        {31, false, 7999, 0, true, 7999, ""},
        {15, false, 0, 0, false, 800, ""},
    };
    for (const Fall& f : faelle) {
        Transkript.clear();
        Spiel.AmZug = 3;
        Spieler& s = Spiel.Spieler[3];
        s.Automatisch = true;
        s.Taler = f.Taler;
        s.Limit = f.Limit;
        Optionen.AutodialogeZeigen = f.Autodialoge;
        Plattform.Zufallszahlen = {f.Brief};
        EXPECT_EQ(PostFeld(), f.KannNicht) << f.Brief;
        EXPECT_EQ(s.Taler, f.TalerDanach) << f.Brief;
        const QString text = QString::fromUtf8(f.Text);
        // An empty text asks for an empty transcript, so no other line may appear either.
        if (text.isEmpty())
            EXPECT_TRUE(Transkript.isEmpty()) << f.Brief;
        else
            EXPECT_EQ(Transkript, QStringList{QString::fromUtf8("MELDUNG «Post für Sam» Frage OK: ") + text});
    }
}
} // namespace
