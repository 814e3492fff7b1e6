// Swapping marked shops (command 401): the scan for the pair, its checks, the offer and the swap.
#include "computer_plattform.h"

#include "trading/Tausch.h"

namespace {
using Tausch = RechnerTest;

// Shops are scanned in rising order; a later mark replaces an earlier one on the same side, and
// the scan ends once both sides are filled. Marks 2, 7 and 9 give W = 2, then 7, then O = 9. With
// 2, 5 and 9 the scan ends at O = 5, so 9 is never considered.
TEST_F(Tausch, FelderSuchenNachDerAbtastregel) {
    struct Fall {
        std::initializer_list<int> Eigene, Fremde, Markiert;
        // W is the shop wanted from the other player, O the own one offered; 0 stands for a side
        // without a mark.
        int W, O;
        const char* Titel; // of the refusal; nullptr when the pair passes
    };
    // Person 1 is AmZug; "fremde" shops belong to player 2; GewaehltesFeld is 5 ("Seehofer-Apotheke").
    const Fall faelle[] = {
        {{}, {}, {}, 0, 0, "Hinweis"},
        {{2, 4}, {}, {2, 4}, 0, 4, "Hinweis"},
        {{}, {2, 4}, {2, 4}, 4, 0, "Hinweis"},
        {{5}, {}, {3, 5}, 3, 5, "Seehofer-Apotheke"}, // an action field counts as another owner's
        {{5}, {}, {2, 5}, 2, 5, "Seehofer-Apotheke"}, // so does a free shop
        {{9}, {2, 7}, {2, 7, 9}, 7, 9, nullptr},
        {{5, 9}, {2}, {2, 5, 9}, 2, 5, nullptr},
        {{4, 5}, {9}, {4, 5, 9}, 9, 5, nullptr},
    };
    for (const Fall& f : faelle) {
        // Owners and marks of the case before must be gone, because a leftover mark would change
        // which pair the scan finds.
        SpielZuruecksetzen(false);
        Spiel.GewaehltesFeld = 5;
        Besitzer(f.Eigene, 1);
        Besitzer(f.Fremde, 2);
        for (int m : f.Markiert) Spiel.Feld[m].Markiert = true;
        Transkript.clear();
        // -1 is neither a field nor the 0 for "none", so the checks prove that both values are
        // written on a refusal as well.
        int W = -1, O = -1;
        EXPECT_EQ(TauschFelderSuchen(W, O), f.Titel == nullptr);
        EXPECT_EQ(W, f.W);
        EXPECT_EQ(O, f.O);
        // An incomplete pair is refused under the title "Hinweis"; a complete pair that fails a
        // check bears the name of the selected field, here 5.
        if (f.Titel) {
            ASSERT_EQ(Transkript.size(), 2);
            EXPECT_EQ(Transkript[0], QStringLiteral("PIEP Standard"));
            EXPECT_TRUE(Transkript[1].startsWith(
                QStringLiteral("MELDUNG «%1» Stop OK: ").arg(QString::fromUtf8(f.Titel))))
                << Transkript[1].toStdString();
        } else {
            EXPECT_TRUE(Transkript.isEmpty());
        }
    }
}

// In the first case both shops have a level, yet just the text about the wanted shop appears. In
// the second the wanted shop is empty again, and the level on the offered one is reported.
TEST_F(Tausch, NurDieErsteVerletzteBedingungZaehlt) {
    struct Fall {
        int StufeW, StufeO;
        const char* Text;
    };
    const Fall faelle[] = {
        {1, 1, ", es können nur Geschäfte getauscht werden"},
        {0, 2, ", Sie können nur leere Geschäfte anbieten."},
    };
    for (const Fall& f : faelle) {
        Besitzer({2, 4}, 1);
        Besitzer({17, 18}, 2);
        // The level on 17 is set in both passes, since there is no reset in this loop: the second
        // case needs the 1 of the first put back to 0.
        AusbauSetzen(17, f.StufeW);
        AusbauSetzen(2, f.StufeO);
        Spiel.Feld[2].Markiert = Spiel.Feld[17].Markiert = true;
        Transkript.clear();
        int W, O;
        EXPECT_FALSE(TauschFelderSuchen(W, O));
        ASSERT_EQ(Transkript.size(), 2);
        EXPECT_TRUE(Transkript[1].contains(QString::fromUtf8(f.Text))) << Transkript[1].toStdString();
    }
}

TEST_F(Tausch, TitelDerAbsageOhneGewaehltesFeld) {
    // None of these numbers names a shop, so the title falls back to "Hinweis" instead of a field
    // name.
    for (int g : {0, 39, 42}) {
        Spiel.GewaehltesFeld = static_cast<uint8_t>(g);
        Transkript.clear();
        TauschFehler(Tauschfehler::AngebotenesAusgebaut);
        // value(1) yields an empty string if the line is missing, so the check fails without
        // reading past the end of the list.
        EXPECT_EQ(Transkript.value(1),
                  QString::fromUtf8("MELDUNG «Hinweis» Stop OK: Hägar, Sie können nur leere "
                                    "Geschäfte anbieten."));
    }
}

// Person 1 offers its 9 (with a price rise) for 7 of person 2; the chain of 7 has a level elsewhere.
class TauschMitMensch : public RechnerTest {
protected:
    void SetUp() override {
        RechnerTest::SetUp();
        Besitzer({9}, 1);
        Besitzer({7, 10}, 2);
        // The level on 10 doesn't prevent the swap of 7: what counts here is the swapped shop
        // itself, whereas a purchase is refused as soon as the chain has a level.
        AusbauSetzen(10, 2);
        Spiel.Feld[9].Aufschlag = 10;
        Spiel.Feld[7].Aufschlag = 5;
        // Set to false so that the swap can be shown to leave it alone.
        Spiel.Feld[7].AnfrageErlaubt = false;
        Spiel.Feld[7].Markiert = Spiel.Feld[9].Markiert = true;
    }
};

TEST_F(TauschMitMensch, JaTauschtOhneGeldUndOhneAufschlaege) {
    // The answer of person 2 must be queued before the call that asks for it.
    Antworten({true});
    GeschaeftTauschen();
    EXPECT_EQ(Spiel.Feld[7].Besitzer, 1);
    EXPECT_EQ(Spiel.Feld[9].Besitzer, 2);
    EXPECT_EQ(Spiel.Feld[7].Aufschlag, 0);
    EXPECT_EQ(Spiel.Feld[9].Aufschlag, 0);
    EXPECT_FALSE(Spiel.Feld[7].AnfrageErlaubt);
    EXPECT_FALSE(Spiel.Feld[7].Markiert);
    EXPECT_FALSE(Spiel.Feld[9].Markiert);
    EXPECT_EQ(Spiel.Spieler[1].Taler, 30000);
    EXPECT_EQ(Spiel.Spieler[2].Taler, 30000);
    // Both owners are drawn before the marks go. The offered 9 comes first among the owners, while
    // the marks follow in rising order.
    EXPECT_EQ(Anzeige.Anzeigen, (QStringList{QStringLiteral("BESITZER 9"), QStringLiteral("BESITZER 7"),
                                             QStringLiteral("MARKE 7"), QStringLiteral("MARKE 9")}));
}

TEST_F(TauschMitMensch, NeinAendertNichtsAusserDenMarken) {
    Antworten({false});
    GeschaeftTauschen();
    EXPECT_EQ(Spiel.Feld[7].Besitzer, 2);
    EXPECT_EQ(Spiel.Feld[9].Besitzer, 1);
    EXPECT_EQ(Spiel.Feld[9].Aufschlag, 10);
    // Once the other player has answered, the marks are removed, even after a no. A refused
    // purchase, in contrast, keeps its mark.
    EXPECT_FALSE(Spiel.Feld[7].Markiert);
    EXPECT_FALSE(Spiel.Feld[9].Markiert);
}

TEST_F(TauschMitMensch, EineAbsageLaesstDieMarken) {
    // A level on the offered shop fails the check before anyone is asked, so no answer is queued
    // and the marks stay for another try.
    AusbauSetzen(9, 1);
    GeschaeftTauschen();
    EXPECT_TRUE(Spiel.Feld[7].Markiert);
    EXPECT_TRUE(Spiel.Feld[9].Markiert);
    EXPECT_EQ(Spiel.Feld[7].Besitzer, 2);
}

TEST_F(TauschMitMensch, EinRechnerLehntAbOderTauschtMitAufpreis) {
    Spiel.Spieler[2].Automatisch = true;
    // With 10 in the hands of player 3, 9 would leave computer 2 a gap in that chain: refused at once.
    Besitzer({10}, 3);
    GeschaeftTauschen();
    EXPECT_EQ(Spiel.Feld[7].Besitzer, 2);
    // The next swap depends on these marks being gone: the scan would otherwise meet 7 and 9 first
    // and never reach 19 and 27.
    EXPECT_FALSE(Spiel.Feld[7].Markiert);
    EXPECT_FALSE(Spiel.Feld[9].Markiert);
    // 19 for 27: 19 completes the computer's chain 17, 18, 19 and is worth more than 27: no payment.
    Besitzer({17, 18, 27}, 2);
    Besitzer({19, 26}, 1);
    Spiel.Feld[19].Markiert = Spiel.Feld[27].Markiert = true;
    GeschaeftTauschen();
    EXPECT_EQ(Spiel.Feld[27].Besitzer, 1);
    EXPECT_EQ(Spiel.Feld[19].Besitzer, 2);
    // The purse is unchanged over both attempts, so neither the refusal nor the accepted swap cost
    // anything.
    EXPECT_EQ(Spiel.Spieler[1].Taler, 30000);
    // The count covers both attempts, because the transcript is not cleared between them.
    EXPECT_EQ(Transkript.filter(QStringLiteral("MELDUNG «Kunigunde» Information")).size(), 2);
}
} // namespace
