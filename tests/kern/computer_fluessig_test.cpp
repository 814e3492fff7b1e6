// The computer selling levels and then the shop under its piece until the credit covers the worst bill.
#include "computer_plattform.h"

#include "computer/Abfragen.h"
#include "computer/Computer.h"

namespace {
using ComputerMachtFluessig_ = RechnerTest;

// Computer 2 stands on its "Meckermann" (36) with levels 1..3; the rest of the chain is free, so the
// worst bill is the free "Reha-Klinkum" (1600). Levels bring 1040, 1200 and 1600, the shop 3600.
class Meckermann : public RechnerTest {
protected:
    void Aufstellen(int32_t taler) {
        Besitzer({36}, 2);
        AusbauSetzen(36, 3);
        Rechner(2, 36, taler, 3150);
    }
};

TEST_F(Meckermann, VonObenNachUntenBisZumGeschaeft) {
    Aufstellen(-200000);
    ComputerMachtFluessig();
    EXPECT_EQ(Anzeige.Anzeigen,
              (QStringList{QStringLiteral("AUSBAU 2 36"), QStringLiteral("AUSBAU 1 36"),
                           QStringLiteral("AUSBAU 0 36"), QStringLiteral("BESITZER 36 weg")}));
    EXPECT_EQ(Spiel.Feld[36].Besitzer, 0);
    EXPECT_EQ(HoechsteStufe(36), 0);
    EXPECT_EQ(Spiel.Spieler[2].Taler, -200000 + 1600 + 1200 + 1040 + 3600);
    EXPECT_EQ(Spiel.Spieler[2].Limit, 0);
    EXPECT_EQ(Meldungen(QStringLiteral("Meckermann")), 4);
}

TEST_F(Meckermann, HoertAufSobaldDerKreditDieMieteDeckt) {
    struct Fall {
        int32_t Taler;
        int Stufe; // left afterwards
    };
    // After the sales of levels 3, 2 and 1 the credit is Taler + 4750, + 5950, + 6990.
    const Fall faelle[] = {{-3150, 2}, {-3151, 1}, {-4350, 1}, {-4351, 0}, {-5390, 0}, {-5391, -1}};
    for (const Fall& f : faelle) {
        Aufstellen(f.Taler);
        ComputerMachtFluessig();
        if (f.Stufe < 0)
            EXPECT_EQ(Spiel.Feld[36].Besitzer, 0) << f.Taler;
        else
            EXPECT_EQ(HoechsteStufe(36), f.Stufe) << f.Taler;
    }
    // Whatever the credit, at least one sale is made.
    Aufstellen(100000);
    ComputerMachtFluessig();
    EXPECT_EQ(HoechsteStufe(36), 2);
}

TEST_F(ComputerMachtFluessig_, EineKompletteKetteBehaeltIhreGeschaefte) {
    Besitzer({12, 13}, 2);
    AusbauSetzen(12, 2);
    Rechner(2, 12, -100000, 0);
    ComputerMachtFluessig();
    EXPECT_EQ(Spiel.Feld[12].Besitzer, 2);
    EXPECT_EQ(HoechsteStufe(12), 0);
    EXPECT_EQ(Spiel.Spieler[2].Taler, -100000 + 1360 + 880);
    EXPECT_EQ(Meldungen(QString::fromUtf8("\"Schnasies\"")), 2);
    EXPECT_FALSE(ComputerVerkauftGeschaeft());
    EXPECT_EQ(Spiel.Feld[12].Besitzer, 2);
}

TEST_F(ComputerMachtFluessig_, AufFremdemGeschaeftOderAktionsfeldNichts) {
    Besitzer({2}, 3);
    for (int f : {2, 8, 4}) {
        Rechner(2, f, -100000, 0);
        ComputerMachtFluessig();
        EXPECT_EQ(Spiel.Spieler[2].Taler, -100000) << f;
    }
    EXPECT_EQ(Spiel.Feld[2].Besitzer, 3);
    EXPECT_TRUE(Transkript.isEmpty());
}

TEST_F(Meckermann, OhneAutodialogeStill) {
    Optionen.AutodialogeZeigen = false;
    Aufstellen(-200000);
    ComputerMachtFluessig();
    EXPECT_EQ(Spiel.Feld[36].Besitzer, 0);
    EXPECT_TRUE(Transkript.isEmpty());
}

TEST_F(ComputerMachtFluessig_, DerVerkaufEinesGeschaeftsBringtEinZehntelKredit) {
    Besitzer({2}, 2);
    Rechner(2, 2, -100000, 1400);
    ComputerVerkauftGeschaeft();
    EXPECT_EQ(Kredit(2), -100000 + 1400 + 200);
    EXPECT_EQ(Spiel.Feld[2].Besitzer, 0);
}
} // namespace
