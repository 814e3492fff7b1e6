// The computer buying free shops, developing complete chains and choosing between selling and developing.
#include "computer_plattform.h"

#include "computer/Abfragen.h"
#include "computer/Computer.h"

namespace {
using ComputerKauft_ = RechnerTest;
using ComputerBautAus_ = RechnerTest;
using ComputerZugBeginn_ = RechnerTest;

// Credit is Taler plus Limit, and it must reach at least twice the price of 2000. So 4000 + 0 and
// -1000 + 5000 both buy, while one Taler less in either case does not. The second buying case
// shows that the purchase may deepen a debt: Taler goes from -1000 to -3000.
TEST_F(ComputerKauft_, KauftAbDoppeltemPreisAuchMitSchulden) {
    struct Fall {
        int32_t Taler, Limit;
        bool Kauft;
    };
    // "Adler-Apotheke" costs 2000.
    const Fall faelle[] = {{4000, 0, true}, {3999, 0, false}, {-1000, 5000, true}, {-1001, 5000, false}};
    for (const Fall& f : faelle) {
        // A buying case leaves the shop with computer 2, so it has to be freed before the next
        // one.
        Spiel.Feld[2].Besitzer = 0;
        Transkript.clear();
        Rechner(2, 2, f.Taler, f.Limit);
        ComputerKauft();
        const Spieler& s = Spiel.Spieler[2];
        if (f.Kauft) {
            EXPECT_EQ(Spiel.Feld[2].Besitzer, 2) << f.Taler;
            EXPECT_EQ(s.Taler, f.Taler - 2000);
            // The limit grows by seven tenths of the price, so buying for 2000 lowers the credit
            // by only 600.
            EXPECT_EQ(s.Limit, f.Limit + 1400);
            EXPECT_EQ(Meldungen(QStringLiteral("Adler-Apotheke")), 1);
        } else {
            EXPECT_EQ(Spiel.Feld[2].Besitzer, 0) << f.Taler;
            EXPECT_EQ(s.Taler, f.Taler);
            EXPECT_EQ(s.Limit, f.Limit);
            EXPECT_TRUE(Transkript.isEmpty());
        }
    }
}

// What blocks a purchase is two different other owners in the chain. One owner with two shops
// counts once (3, 3, 0 buys), and a share of the computer's own does not lift the block (1, 3, 2
// does not buy).
TEST_F(ComputerKauft_, BetrittKeineKetteMitZweiAnderenBesitzern) {
    // "Krankenhaus" has four shops: 6, 16, 25, 34; the computer stands on 25.
    struct Fall {
        int Besitzer6, Besitzer16, Besitzer34;
        bool Kauft;
    };
    const Fall faelle[] = {
        {0, 0, 0, true}, {3, 0, 0, true}, {3, 3, 0, true},  {3, 4, 0, false},
        {3, 2, 0, true}, {2, 2, 4, true}, {1, 3, 2, false},
    };
    for (const Fall& f : faelle) {
        Besitzer({6}, f.Besitzer6);
        Besitzer({16}, f.Besitzer16);
        Besitzer({34}, f.Besitzer34);
        Besitzer({25}, 0);
        Rechner(2, 25, 30000, 0);
        ComputerKauft();
        EXPECT_EQ(Spiel.Feld[25].Besitzer, f.Kauft ? 2 : 0)
            << f.Besitzer6 << " " << f.Besitzer16 << " " << f.Besitzer34;
    }
    // A chain of two is entered whoever holds the other shop.
    Besitzer({14}, 3);
    // With only one other shop in the chain there can never be two other owners, so the rule
    // cannot apply here.
    Rechner(2, 15, 30000, 0);
    ComputerKauft();
    EXPECT_EQ(Spiel.Feld[15].Besitzer, 2);
}

// Switching the dialogues off silences only the message; the purchase and the display of the new
// owner still happen. The 20000 Taler are exactly twice the price of 19, so the first call just
// qualifies.
TEST_F(ComputerKauft_, OhneAutodialogeStillUndAufAktionsfeldNichts) {
    Optionen.AutodialogeZeigen = false;
    Rechner(3, 19, 20000, 0);
    ComputerKauft();
    EXPECT_EQ(Spiel.Feld[19].Besitzer, 3);
    EXPECT_EQ(Spiel.Spieler[3].Taler, 10000);
    EXPECT_TRUE(Transkript.isEmpty());
    EXPECT_EQ(Anzeige.Anzeigen, QStringList{QStringLiteral("BESITZER 19")});
    Rechner(3, 3, 20000, 0);
    ComputerKauft();
    EXPECT_EQ(Spiel.Feld[3].Besitzer, 0);
    EXPECT_EQ(Spiel.Spieler[3].Taler, 20000);
}

class Reisebueros : public RechnerTest {
protected:
    // Computer 2 owns the chain 36, 37, 38 and stands on 36; every other shop is free, so the worst
    // bill is the free "Reha-Klinkum" (1600).
    void Aufstellen(int32_t taler, int32_t limit, int s36, int s37, int s38) {
        Besitzer({36, 37, 38}, 2);
        Rechner(2, 36, taler, limit);
        AusbauSetzen(36, s36);
        AusbauSetzen(37, s37);
        AusbauSetzen(38, s38);
    }
    // One digit per shop in the order 36, 37, 38, so "101" means that only 37 has no level.
    QString Stufen() const {
        return QStringLiteral("%1%2%3").arg(HoechsteStufe(36)).arg(HoechsteStufe(37)).arg(HoechsteStufe(38));
    }
};

TEST_F(Reisebueros, DieMitteBekommtStufeEins) {
    // R = 1600 - 1600 = 0; 3000 buys level 1 of 37 (2100) and 900 buys nothing more.
    Aufstellen(3000, 1600, 1, 0, 1);
    ComputerBautAus();
    EXPECT_EQ(Stufen(), QStringLiteral("111"));
    EXPECT_EQ(Spiel.Spieler[2].Taler, 900);
    EXPECT_EQ(Spiel.Spieler[2].Limit, 1600);
    EXPECT_EQ(Anzeige.Anzeigen, QStringList{QStringLiteral("AUSBAU 1 37")});
    EXPECT_EQ(Meldungen(QString::fromUtf8("Reisebüro")), 1);
    // The selection ends on the shop under the piece, although the level was bought for 37.
    EXPECT_EQ(Spiel.GewaehltesFeld, 36);
}

// The comparison is strict: 2100 + 0 must exceed the price of 2100, and it does not. The selection
// is set to 7 beforehand to show that a call without a purchase leaves it alone.
TEST_F(Reisebueros, TalerPlusReserveGleichDemPreisKauftNichts) {
    Spiel.GewaehltesFeld = 7;
    Aufstellen(2100, 1600, 1, 0, 1);
    ComputerBautAus();
    EXPECT_EQ(Stufen(), QStringLiteral("101"));
    EXPECT_EQ(Spiel.Spieler[2].Taler, 2100);
    EXPECT_TRUE(Transkript.isEmpty());
    EXPECT_EQ(Spiel.GewaehltesFeld, 7);
}

TEST_F(Reisebueros, DerNaechsteDurchgangBrauchtDenPreisDesLetzten) {
    // 8000 pays 37/1 (2100), 36/2 (1500), 37/2 (2200); the 2200 left would pay 38/2 (2100), but the
    // pass after a purchase of 2200 needs more than 2200.
    Aufstellen(8000, 1600, 1, 0, 1);
    ComputerBautAus();
    EXPECT_EQ(Anzeige.Anzeigen, (QStringList{QStringLiteral("AUSBAU 1 37"), QStringLiteral("AUSBAU 2 36"),
                                             QStringLiteral("AUSBAU 2 37")}));
    EXPECT_EQ(Spiel.Spieler[2].Taler, 2200);
    // One Taler more and 38 gets its level 2 as well.
    Anzeige.Anzeigen.clear();
    // After the same three purchases 2201 are left, which exceeds the last price of 2200, so
    // another pass runs and 38/2 for 2100 leaves 101.
    Aufstellen(8001, 1600, 1, 0, 1);
    ComputerBautAus();
    EXPECT_EQ(Stufen(), QStringLiteral("222"));
    EXPECT_EQ(Spiel.Spieler[2].Taler, 101);
}

TEST_F(Reisebueros, GleichmaessigBisAllesVollIst) {
    Aufstellen(1000000, 1600, 0, 0, 0);
    ComputerBautAus();
    EXPECT_EQ(Stufen(), QStringLiteral("555"));
    QStringList erwartet;
    // The level is the outer loop because the whole chain gets one level before any shop gets the
    // next.
    for (int k = 1; k <= 5; ++k)
        for (int f = 36; f <= 38; ++f) erwartet << QStringLiteral("AUSBAU %1 %2").arg(k).arg(f);
    EXPECT_EQ(Anzeige.Anzeigen, erwartet);
    int32_t kosten = 0;
    for (int f = 36; f <= 38; ++f)
        for (int k = 1; k <= 5; ++k) kosten += Spiel.Feld[f].AusbauPreis[k];
    EXPECT_EQ(Spiel.Spieler[2].Taler, 1000000 - kosten);
    EXPECT_EQ(Spiel.Spieler[2].Limit, 1600);
    // Full: nothing more is bought and nothing shown.
    Transkript.clear();
    ComputerBautAus();
    EXPECT_EQ(Spiel.Spieler[2].Taler, 1000000 - kosten);
    EXPECT_TRUE(Transkript.isEmpty());
}

// A debt lowers the sum twice, once as negative Taler and once more inside the reserve R.
TEST_F(Reisebueros, SchuldenZaehlenDoppelt) {
    // R = 5700 - 1600 - 1000 = 3100; -1000 + 3100 = 2100 does not exceed 2100.
    Aufstellen(-1000, 5700, 1, 0, 1);
    ComputerBautAus();
    EXPECT_EQ(Stufen(), QStringLiteral("101"));
    // One more Taler of limit makes R 3101, and -1000 + 3101 = 2101 exceeds 2100. The level is
    // then paid for by going further into debt.
    Aufstellen(-1000, 5701, 1, 0, 1);
    ComputerBautAus();
    EXPECT_EQ(Stufen(), QStringLiteral("111"));
    EXPECT_EQ(Spiel.Spieler[2].Taler, -3100);
}

// Money is plentiful in all three cases, so only the position and the ownership can prevent
// building. The second Aufstellen resets levels and Taler, so for the incomplete chain it is the
// transcript, never cleared in between, that shows nothing was bought.
TEST_F(Reisebueros, NurAufEigenerKompletterKette) {
    const int32_t taler = 1000000;
    // Incomplete chain.
    Aufstellen(taler, 0, 0, 0, 0);
    Besitzer({38}, 0);
    ComputerBautAus();
    // On another player's shop of the complete chain, and on an action field.
    Aufstellen(taler, 0, 0, 0, 0);
    Besitzer({2, 4, 5}, 3);
    Spiel.Spieler[2].Position = 2;
    ComputerBautAus();
    Spiel.Spieler[2].Position = 35;
    ComputerBautAus();
    EXPECT_EQ(Stufen(), QStringLiteral("000"));
    EXPECT_EQ(HoechsteStufe(2), 0);
    EXPECT_EQ(Spiel.Spieler[2].Taler, taler);
    EXPECT_TRUE(Transkript.isEmpty());
}

TEST_F(Reisebueros, OhneAutodialogeOhneMeldung) {
    Optionen.AutodialogeZeigen = false;
    Aufstellen(3000, 1600, 1, 0, 1);
    ComputerBautAus();
    EXPECT_EQ(Stufen(), QStringLiteral("111"));
    EXPECT_TRUE(Transkript.isEmpty());
    // Without a message the selection is not moved to 36 either, unlike in the same purchase with
    // dialogues on.
    EXPECT_EQ(Spiel.GewaehltesFeld, 0);
}

// With a limit of 0 the credit equals Taler. Twice 800 is 1600, which the bill does not exceed;
// twice 799 is 1598, so the shop is sold for 3600.
TEST_F(ComputerZugBeginn_, VerkauftNurWennDieMieteDenDoppeltenKreditUebersteigt) {
    // Computer 2 owns only 36 and stands on it; the worst bill is 1600.
    struct Fall {
        int32_t Taler;
        bool Verkauft;
    };
    for (const Fall& f : {Fall{800, false}, Fall{799, true}}) {
        Besitzer({36}, 2);
        Rechner(2, 36, f.Taler, 0);
        ComputerZugBeginn();
        EXPECT_EQ(Spiel.Feld[36].Besitzer, f.Verkauft ? 0 : 2) << f.Taler;
        EXPECT_EQ(Spiel.Spieler[2].Taler, f.Verkauft ? f.Taler + 3600 : f.Taler);
    }
}

// The swap has to come before the development within the same call, since 36 can only be developed
// once 38 completes the chain. The piece stands on 36 because only the chain under it is
// developed.
TEST_F(ComputerZugBeginn_, EineDurchTauschKompletteKetteWirdGleichAusgebaut) {
    // Computer 2 lacks 38 (computer 3's), computer 3 lacks 12 (computer 2's).
    Besitzer({36, 37, 12}, 2);
    Besitzer({38, 13}, 3);
    Spiel.Spieler[3].Automatisch = true;
    Rechner(2, 36, 20000, 0);
    ComputerZugBeginn();
    EXPECT_EQ(Spiel.Feld[38].Besitzer, 2);
    EXPECT_EQ(Spiel.Feld[12].Besitzer, 3);
    EXPECT_EQ(Meldungen(QString::fromUtf8("Geschäfts-Tausch")), 1);
    EXPECT_GE(HoechsteStufe(36), 1);
    EXPECT_GE(HoechsteStufe(38), 1);
    // A single message covers the whole development, even though at least two levels were bought.
    EXPECT_EQ(Meldungen(QString::fromUtf8("Reisebüro")), 1);
    EXPECT_LT(Spiel.Spieler[2].Taler, 20000);
}
} // namespace
