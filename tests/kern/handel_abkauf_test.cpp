// Buying a marked shop from another player (command 402): the checks, the typed offer and the hand-over.
#include "computer_plattform.h"

#include "trading/Abkauf.h"

namespace {
using Abkauf = RechnerTest;

// The highest accepted offer is Taler + Limit: with 1000 + 500, 1500 passes and 1501 is refused.
// Seven characters count, so "12345678" becomes 1234567. Leading blanks and a plus sign are
// accepted, but a trailing blank or letter makes the offer 0 without a message. A negative offer
// also becomes 0 silently, even with credit below zero, while a typed 0 is refused when Taler +
// Limit is -1000.
TEST_F(Abkauf, AngebotPruefenLiestSiebenZeichenGegenDenKredit) {
    struct Fall {
        const char* Eingabe;
        int32_t Taler, Limit;
        int32_t Preis; // Handelspreis afterwards
        bool Meldung;  // the "Das war wohl nichts" message
    };
    const Fall faelle[] = {
        {"", 1000, 500, 0, false},        {"abc", 1000, 500, 0, false},
        {"0", 1000, 500, 0, false},       {"1500", 1000, 500, 1500, false},
        {"1501", 1000, 500, 0, true},     {"  700", 1000, 500, 700, false},
        {"+700", 1000, 500, 700, false},  {"70 0", 1000, 500, 0, false},
        {"700 ", 1000, 500, 0, false},    {"7x", 1000, 500, 0, false},
        {"-", 1000, 500, 0, false},       {"12345678", 0, 2000000, 1234567, false},
        {"1234567", 0, 1234566, 0, true}, {"-700", 1000, 500, 0, false},
        {"-700", -5000, 0, 0, false},     {"0", -5000, 4000, 0, true},
    };
    for (const Fall& f : faelle) {
        Spiel.Spieler[1].Taler = f.Taler;
        Spiel.Spieler[1].Limit = f.Limit;
        // No case expects 99, so a call that leaves the price untouched fails, also where the
        // offer ends as 0.
        Spiel.Handelspreis = 99;
        Transkript.clear();
        AngebotPruefen(QString::fromUtf8(f.Eingabe));
        EXPECT_EQ(Spiel.Handelspreis, f.Preis) << f.Eingabe;
        EXPECT_EQ(Meldungen(QStringLiteral("Das war wohl nichts")), f.Meldung ? 1 : 0) << f.Eingabe;
        // A refusal writes two lines to the transcript and an accepted or ignored entry none,
        // which rules out any other message too.
        EXPECT_EQ(Transkript.size(), f.Meldung ? 2 : 0) << f.Eingabe;
    }
}

// The pair 7 and 36 shows the order: 36 alone is refused for its developed chain, but together
// with 7 the count is reported first. Shop 36 has no level itself; the one on 38 is enough to
// block the chain. Free shops and action fields get the same text.
TEST_F(Abkauf, FeldPruefenInDieserReihenfolge) {
    struct Fall {
        std::initializer_list<int> Markiert;
        // The marked field becomes the selected one even when the check refuses it; with several
        // marks it is the highest, such as 36 for 7 and 36. Without a mark the old selection
        // stays.
        int Gewaehlt; // GewaehltesFeld afterwards
        const char* Text;
    };
    // Player 1 holds 2, player 2 holds 7 and 36 (chain 36..38 with a level on 38), 19 free.
    const Fall faelle[] = {
        {{}, 11, ", bitte klicken Sie das Geschäft"},
        {{7, 36}, 36, ", es ist mehr als nur ein Geschäft markiert."},
        {{3, 7}, 7, ", es ist mehr als nur ein Geschäft markiert."},
        {{2}, 2, ",  das markierte Geschäft gehört doch schon Ihnen."},
        {{19}, 19, ", das wäre doch ein langweiliges Spiel"},
        {{20}, 20, ", das wäre doch ein langweiliges Spiel"},
        {{36}, 36, ", es dürfen nur Geschäfte gekauft werden, deren Kette nicht ausgebaut ist."},
        {{7}, 7, nullptr},
    };
    for (const Fall& f : faelle) {
        // Each case needs a new game, because the check leaves marks standing and one from the
        // case before would count as a second shop.
        SpielZuruecksetzen(false);
        Besitzer({2}, 1);
        Besitzer({7, 36, 38}, 2);
        AusbauSetzen(38, 1);
        // 11 is marked in no case, so finding it afterwards proves that the selection was not
        // touched.
        Spiel.GewaehltesFeld = 11;
        for (int m : f.Markiert) Spiel.Feld[m].Markiert = true;
        Transkript.clear();
        EXPECT_EQ(AbkaufFeldPruefen(), f.Text == nullptr);
        EXPECT_EQ(Spiel.GewaehltesFeld, f.Gewaehlt);
        if (f.Text) {
            // ASSERT stops the test here, before the two lines are read by index.
            ASSERT_EQ(Transkript.size(), 2);
            EXPECT_EQ(Transkript[0], QStringLiteral("PIEP Standard"));
            EXPECT_TRUE(
                Transkript[1].startsWith(QString::fromUtf8("MELDUNG «Abkauf nicht möglich» Stop OK: Hägar") +
                                         QString::fromUtf8(f.Text)))
                << Transkript[1].toStdString();
        } else {
            EXPECT_TRUE(Transkript.isEmpty());
        }
        for (int m : f.Markiert) EXPECT_TRUE(Spiel.Feld[m].Markiert);
    }
}

// Person 1 buys the marked "Rasender Kraftprotz" (7, price 1500, credit share 1050) of player 2.
class AbkaufVonMensch : public RechnerTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the lines below change the game it prepares.
        RechnerTest::SetUp();
        Besitzer({7}, 2);
        Spiel.Spieler[2].Limit = 1050;
        Spiel.Feld[7].Aufschlag = 25;
        Spiel.Feld[7].Markiert = true;
        // 4000 Taler and a limit of 300 put the highest possible offer at 4300, the border the
        // tests below use.
        Spiel.Spieler[1].Taler = 4000;
        Spiel.Spieler[1].Limit = 300;
    }
    void Angebot(const char* worte) {
        // The words are queued as one dialog answer, the button first and then the typed text: "OK
        // 4300" becomes "OK" and "4300". It must be queued before GeschaeftAbkaufen opens the
        // dialog.
        Anzeige.Dialoge[QStringLiteral("AbkaufDialog")].push_back(
            QString::fromUtf8(worte).split(QLatin1Char(' ')));
    }
};

TEST_F(AbkaufVonMensch, ZusageUebergibtGeldKreditUndGeschaeft) {
    Angebot("OK 4300");
    Antworten({true});
    GeschaeftAbkaufen();
    EXPECT_EQ(Spiel.Feld[7].Besitzer, 1);
    EXPECT_EQ(Spiel.Feld[7].Aufschlag, 0);
    EXPECT_FALSE(Spiel.Feld[7].Markiert);
    // The price of 4300 takes the buyer from 4000 to -300 and the seller from 30000 to 34300. The
    // credit share of 1050 moves along with the shop: 300 + 1050 = 1350 for the buyer, 1050 - 1050
    // = 0 for the seller.
    EXPECT_EQ(Spiel.Spieler[1].Taler, -300);
    EXPECT_EQ(Spiel.Spieler[1].Limit, 1350);
    EXPECT_EQ(Spiel.Spieler[2].Taler, 34300);
    EXPECT_EQ(Spiel.Spieler[2].Limit, 0);
    EXPECT_EQ(Spiel.Handelspreis, 4300);
    EXPECT_EQ(Transkript.value(0),
              QString::fromUtf8("DIALOG AbkaufDialog 121=«Rasender Kraftprotz» 123=«1500»"));
    // The list also fixes the order of drawing: the new owner first, then the removed mark.
    EXPECT_EQ(Anzeige.Anzeigen, (QStringList{QStringLiteral("BESITZER 7"), QStringLiteral("MARKE 7")}));
}

TEST_F(AbkaufVonMensch, AbsageAbbruchOderNullLassenAllesStehen) {
    for (const char* worte : {"OK 100", "Abbrechen", "OK 0", "OK 4301", "OK -100"}) {
        Angebot(worte);
        // An answer is queued for the offer of 100 alone, as that is the one that gets as far as
        // the seller. 0 and -100 are no offer, 4301 is one more than the buyer can pay.
        if (QByteArray(worte) == "OK 100") Antworten({false});
        GeschaeftAbkaufen();
        EXPECT_EQ(Spiel.Feld[7].Besitzer, 2) << worte;
        // The mark survives each failed attempt, which is why the loop can go on without setting
        // it again.
        EXPECT_TRUE(Spiel.Feld[7].Markiert) << worte;
        EXPECT_EQ(Spiel.Feld[7].Aufschlag, 25);
        EXPECT_EQ(Spiel.Spieler[1].Taler, 4000);
        EXPECT_EQ(Spiel.Spieler[2].Limit, 1050);
    }
    // An empty queue proves that the seller really was asked about the 100.
    EXPECT_TRUE(Anzeige.Antworten.empty());
}

TEST_F(AbkaufVonMensch, EinRechnerAntwortetSelbst) {
    Spiel.Spieler[2].Automatisch = true;
    // m = 3: 4500 + 400 takings is the least it takes.
    Angebot("OK 4899");
    Anzeige.Zufallszahlen.push_back(3);
    GeschaeftAbkaufen();
    EXPECT_EQ(Spiel.Feld[7].Besitzer, 2);
    Spiel.Spieler[1].Taler = 10000;
    Angebot("OK 4900");
    Anzeige.Zufallszahlen.push_back(3);
    GeschaeftAbkaufen();
    EXPECT_EQ(Spiel.Feld[7].Besitzer, 1);
    // The seller starts with 30000 and receives the full 4900.
    EXPECT_EQ(Spiel.Spieler[2].Taler, 34900);
    EXPECT_EQ(Transkript.filter(QStringLiteral("MELDUNG «Zusage»")).size(), 1);
}
} // namespace
