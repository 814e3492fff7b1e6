// The computer's trade initiatives: swaps between computers, forced sales, proposals and offers to persons.
#include "computer_plattform.h"

#include "computer/Abfragen.h"
#include "computer/Computer.h"

namespace {
using ComputerHandel_ = RechnerTest;

TEST_F(ComputerHandel_, ZweiRechnerTauschenUndBehaltenDieAufschlaege) {
    // Computer 2 lacks 38 (computer 3's), computer 3 lacks 12 (computer 2's).
    Besitzer({36, 37, 12}, 2);
    Besitzer({38, 13}, 3);
    Spiel.Feld[12].Aufschlag = 10;
    Spiel.Feld[38].Aufschlag = 5;
    Spiel.Feld[37].Markiert = true;
    Spiel.Feld[38].Markiert = true;
    Spiel.Spieler[3].Automatisch = true;
    Rechner(2, 1, 5000, 0);
    ComputerHandel();
    EXPECT_TRUE(KetteKomplett(36, 2));
    EXPECT_TRUE(KetteKomplett(12, 3));
    EXPECT_EQ(Spiel.Feld[12].Aufschlag, 10);
    EXPECT_EQ(Spiel.Feld[38].Aufschlag, 5);
    EXPECT_EQ(Spiel.Spieler[2].Taler, 5000);
    EXPECT_EQ(Spiel.Spieler[3].Taler, 30000);
    EXPECT_EQ(Meldungen(QString::fromUtf8("Geschäfts-Tausch")), 1);
    // Both marks are toggled around the message, so 38 is marked again and 12 unmarked again.
    EXPECT_EQ(Anzeige.Anzeigen, (QStringList{QStringLiteral("MARKE 38"), QStringLiteral("MARKE 12"),
                                             QStringLiteral("MARKE 38"), QStringLiteral("MARKE 12"),
                                             QStringLiteral("BESITZER 38"), QStringLiteral("BESITZER 12")}));
    EXPECT_TRUE(Spiel.Feld[38].Markiert);
    EXPECT_FALSE(Spiel.Feld[12].Markiert);
}

// Computer 2 holds 17 and 18 and lacks "Protzki - Edelautos" (19, price 10000) of computer 3; no swap fits.
class Zwangsverkauf : public RechnerTest {
protected:
    void Aufstellen(int frei, int32_t taler) {
        Besitzer({17, 18}, 2);
        Besitzer({19}, 3);
        Spiel.Feld[19].Aufschlag = 15;
        AusbauSetzen(19, 1);
        Spiel.Spieler[3].Automatisch = true;
        Spiel.Spieler[3].Limit = 7000;
        // Player 4 takes all shops but `frei` ones.
        int uebrig = FreieGeschaefte() - frei;
        for (int f = AnzahlFelder; f >= 1 && uebrig > 0; --f)
            if (IstGeschaeft(f) && Spiel.Feld[f].Besitzer == 0) {
                Spiel.Feld[f].Besitzer = 4;
                --uebrig;
            }
        Rechner(2, 1, taler, 0);
    }
};

TEST_F(Zwangsverkauf, ErstBeiWenigerAlsFuenfFreienGeschaeften) {
    Aufstellen(5, 90001);
    ComputerHandel();
    EXPECT_EQ(Spiel.Feld[19].Besitzer, 3);
    EXPECT_TRUE(Transkript.isEmpty());

    Aufstellen(4, 90001);
    ASSERT_EQ(FreieGeschaefte(), 4);
    ComputerHandel();
    EXPECT_EQ(Spiel.Feld[19].Besitzer, 2);
    EXPECT_EQ(Spiel.Spieler[2].Taler, 60001);
    EXPECT_EQ(Spiel.Spieler[2].Limit, 7000);
    EXPECT_EQ(Spiel.Spieler[3].Taler, 60000);
    EXPECT_EQ(Spiel.Spieler[3].Limit, 0);
    EXPECT_EQ(Spiel.Feld[19].Aufschlag, 0);
    EXPECT_EQ(HoechsteStufe(19), 1); // levels stay with the shop
    EXPECT_EQ(Meldungen(QString::fromUtf8("Geschäfts-Verkauf")), 1);
    EXPECT_EQ(Anzeige.Anzeigen, (QStringList{QStringLiteral("MARKE 19"), QStringLiteral("MARKE 19"),
                                             QStringLiteral("BESITZER 19")}));
}

TEST_F(Zwangsverkauf, NeunfacherPreisReichtNicht) {
    Aufstellen(0, 90000);
    ComputerHandel();
    EXPECT_EQ(Spiel.Feld[19].Besitzer, 3);
    EXPECT_TRUE(Transkript.isEmpty());
}

// Person 1 holds 19; computer 2 holds 17 and 18 and lacks 19.
class Vorschlaege : public RechnerTest {
protected:
    void SetUp() override {
        RechnerTest::SetUp();
        Besitzer({19}, 1);
        Besitzer({17, 18}, 2);
        Rechner(2, 1, 100000, 0);
    }
};

TEST_F(Vorschlaege, AngenommenerTauschOhneAufpreis) {
    // The person holds 26 and lacks 27 of the computer. 19 (22800) is worth more than 27 (5640), so nothing
    // is asked for the value; the person completes a chain of two and the computer one of three, so nothing
    // for the length either.
    Besitzer({26}, 1);
    Besitzer({27}, 2);
    Spiel.Feld[19].Aufschlag = 5;
    Spiel.Feld[27].Aufschlag = 20;
    Antworten({true});
    ComputerHandel();
    EXPECT_EQ(Spiel.Feld[19].Besitzer, 2);
    EXPECT_EQ(Spiel.Feld[27].Besitzer, 1);
    EXPECT_EQ(Spiel.Feld[19].Aufschlag, 0);
    EXPECT_EQ(Spiel.Feld[27].Aufschlag, 0);
    EXPECT_EQ(Spiel.Spieler[1].Taler, 30000);
    EXPECT_EQ(Spiel.Spieler[2].Taler, 100000);
    ASSERT_EQ(Meldungen(QStringLiteral("Kunigunde")), 1);
    EXPECT_TRUE(Transkript[0].contains(QString::fromUtf8("ich möchte Ihnen einen Tausch")));
}

TEST_F(Vorschlaege, AufpreisNachWertUndKettenlaenge) {
    struct Fall {
        int32_t TalerMensch, LimitMensch;
        int32_t Aufpreis;
    };
    // Person 1 holds 17, 18 and 27; computer 2 holds 19 and 26 and lacks 27. It offers 19 (22800) for 27
    // (5640) and completes a chain of three for the person against one of two for itself: 22800 twice,
    // but never more than the person's credit, and nothing when that credit is negative.
    const Fall faelle[] = {{100000, 0, 45600}, {30000, 0, 30000}, {-500, 800, 300}, {-900, 800, 0}};
    for (const Fall& f : faelle) {
        Besitzer({17, 18, 27}, 1);
        Besitzer({19, 26}, 2);
        Spiel.Spieler[1].Taler = f.TalerMensch;
        Spiel.Spieler[1].Limit = f.LimitMensch;
        Spiel.Spieler[2].Taler = 100000;
        Transkript.clear();
        Antworten({true});
        ComputerHandel();
        EXPECT_EQ(Spiel.Feld[27].Besitzer, 2) << f.TalerMensch;
        EXPECT_EQ(Spiel.Feld[19].Besitzer, 1);
        EXPECT_EQ(Spiel.Spieler[1].Taler, f.TalerMensch - f.Aufpreis);
        EXPECT_EQ(Spiel.Spieler[2].Taler, 100000 + f.Aufpreis);
        ASSERT_FALSE(Transkript.isEmpty());
        EXPECT_EQ(Transkript[0].contains(QString::fromUtf8("Taler abtreten")), f.Aufpreis != 0)
            << Transkript[0].toStdString();
    }
}

TEST_F(Vorschlaege, AbsageSperrtDasGeschaeftFuerAlleRechner) {
    // Two swap candidates for 19: 5 and 10, the last shops the person lacks of two chains of three.
    // Both refused, then the offer.
    Besitzer({2, 4, 7, 9}, 1);
    Besitzer({5, 10}, 2);
    Antworten({false, false, false});
    ComputerHandel();
    EXPECT_EQ(Meldungen(QStringLiteral("Kunigunde")), 3);
    EXPECT_TRUE(Transkript[4].contains(QString::fromUtf8("bezahle ich Ihnen 30000 Taler")));
    EXPECT_FALSE(Spiel.Feld[19].AnfrageErlaubt);
    EXPECT_TRUE(Spiel.Feld[2].AnfrageErlaubt);
    EXPECT_EQ(Spiel.Feld[19].Besitzer, 1);
    // No question for 19 any more, from this computer or another one that lacks it; an unexpected question
    // would stop the test with a script error.
    Transkript.clear();
    ComputerHandel();
    Besitzer({17, 18, 5, 10}, 3);
    Rechner(3, 1, 100000, 0);
    ComputerHandel();
    EXPECT_TRUE(Transkript.isEmpty());
    EXPECT_EQ(Spiel.Feld[19].Besitzer, 1);
}

TEST_F(Vorschlaege, AngenommenesKaufangebot) {
    // Own shops all in complete or developed chains: no swap, straight to the offer of 3 x 10000.
    Besitzer({31, 32, 33, 12, 13}, 2);
    AusbauSetzen(13, 1);
    Spiel.Feld[19].Aufschlag = 5;
    Spiel.Spieler[1].Limit = 100;
    Antworten({true});
    ComputerHandel();
    EXPECT_EQ(Spiel.Feld[19].Besitzer, 2);
    EXPECT_EQ(Spiel.Feld[19].Aufschlag, 0);
    EXPECT_EQ(Spiel.Spieler[1].Taler, 60000);
    EXPECT_EQ(Spiel.Spieler[1].Limit, 100 - 7000);
    EXPECT_EQ(Spiel.Spieler[2].Taler, 70000);
    EXPECT_EQ(Spiel.Spieler[2].Limit, 7000);
    EXPECT_EQ(Meldungen(QStringLiteral("Kunigunde")), 1);
    EXPECT_EQ(Anzeige.Anzeigen.filter(QStringLiteral("MARKE")).size(), 2);
}

TEST_F(Vorschlaege, JedeAbsageSperrtAllein) {
    // A refused swap without a purchase offer (credit 90000 is not above 9 x 10000).
    Besitzer({2, 4}, 1);
    Besitzer({5}, 2);
    Spiel.Spieler[2].Taler = 90000;
    Antworten({false});
    ComputerHandel();
    EXPECT_FALSE(Spiel.Feld[19].AnfrageErlaubt);
    EXPECT_EQ(Meldungen(QStringLiteral("Kunigunde")), 1);
    // A refused purchase offer without a swap before it.
    Besitzer({5}, 0);
    Spiel.Feld[19].AnfrageErlaubt = true;
    Spiel.Spieler[2].Taler = 90001;
    Transkript.clear();
    Antworten({false});
    ComputerHandel();
    EXPECT_FALSE(Spiel.Feld[19].AnfrageErlaubt);
    ASSERT_EQ(Meldungen(QStringLiteral("Kunigunde")), 1);
    EXPECT_TRUE(Transkript[0].contains(QString::fromUtf8("bezahle ich Ihnen 30000 Taler")));
}

TEST_F(Vorschlaege, KeinTauschAusEinerKetteMitStufen) {
    // The person lacks only the computer's 10 of the chain 7, 9, 10, but 7 has a level: no swap, the offer.
    Besitzer({7, 9}, 1);
    Besitzer({10}, 2);
    AusbauSetzen(7, 1);
    Antworten({false});
    ComputerHandel();
    ASSERT_EQ(Meldungen(QStringLiteral("Kunigunde")), 1);
    EXPECT_TRUE(Transkript[0].contains(QString::fromUtf8("ich möchte Ihnen einen Handel")));
}

TEST_F(Vorschlaege, OhneNeunfachenPreisKeinAngebot) {
    Spiel.Spieler[2].Taler = 90000;
    ComputerHandel();
    EXPECT_TRUE(Transkript.isEmpty());
    EXPECT_TRUE(Spiel.Feld[19].AnfrageErlaubt);
}
} // namespace
