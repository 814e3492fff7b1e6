// The computer players' board queries, each with its tie and boundary rules.
#include "Kern.h"

#include "computer/Abfragen.h"
#include "shops/Miete.h"

#include <algorithm>
#include <random>

namespace {
class Abfragen : public KernTest {
protected:
    void Besitzer(std::initializer_list<int> felder, int p) {
        for (int f : felder) Spiel.Feld[f].Besitzer = static_cast<uint8_t>(p);
    }
};

TEST_F(Abfragen, HoechsteFremdeMieteZaehltFreieFremdeUndNichtEigene) {
    // All free: the largest base takings, "Reha-Klinkum" 1600.
    EXPECT_EQ(HoechsteFremdeMiete(), 1600);
    Spiel.AmZug = 2;
    Besitzer({34}, 2);
    EXPECT_EQ(HoechsteFremdeMiete(), 1500); // "Protzki - Edelautos", free
    // Another player's complete chain with levels and a price rise beats it.
    Besitzer({36, 37, 38}, 3);
    AusbauSetzen(37, 2);
    Spiel.Feld[37].Aufschlag = 5;
    // (800 + 450 + 650) * 2 = 3800, plus Round(3800 * 5 / 100) = 190.
    EXPECT_EQ(HoechsteFremdeMiete(), 3990);
}

TEST_F(Abfragen, HoechsteFremdeMieteIstNullWennAllesEigenIst) {
    Spiel.AmZug = 3;
    for (int f = 1; f <= AnzahlFelder; ++f)
        if (IstGeschaeft(f)) Spiel.Feld[f].Besitzer = 3;
    EXPECT_EQ(HoechsteFremdeMiete(), 0);
}

TEST_F(Abfragen, SchwaechstesKettenfeldWaehltWenigsteStufenUndBeiGleichstandDieKleinsteNummer) {
    struct Fall {
        int Stufen[3]; // fields 36, 37, 38
        int Erwartet;
    };
    const Fall faelle[] = {
        {{1, 0, 1}, 37}, {{0, 0, 0}, 36}, {{2, 1, 1}, 37}, {{5, 4, 4}, 37},
        {{5, 5, 4}, 38}, {{5, 5, 5}, 0},  {{3, 3, 2}, 38},
    };
    Spiel.AmZug = 2;
    Spiel.Spieler[2].Position = 38;
    Besitzer({36, 37, 38}, 2);
    for (const Fall& f : faelle) {
        for (int k = 0; k < 3; ++k) AusbauSetzen(36 + k, f.Stufen[k]);
        EXPECT_EQ(SchwaechstesKettenfeld(), f.Erwartet)
            << f.Stufen[0] << "," << f.Stufen[1] << "," << f.Stufen[2];
    }
    Spiel.Spieler[2].Position = 0;
    EXPECT_EQ(SchwaechstesKettenfeld(), 0);
}

TEST_F(Abfragen, KetteBlockiertBrauchtDreiFelderUndZweiAndereBesitzer) {
    Spiel.AmZug = 2;
    struct Fall {
        int Besitzer[4]; // fields 6, 16, 25, 34 ("Krankenhaus")
        bool Erwartet;
    };
    const Fall faelle[] = {
        {{0, 0, 0, 0}, false}, {{3, 0, 0, 0}, false}, {{3, 3, 0, 0}, false}, {{3, 4, 0, 0}, true},
        {{3, 2, 4, 0}, true},  {{2, 2, 3, 0}, false}, {{1, 3, 4, 2}, true},  {{2, 2, 2, 1}, false},
    };
    const int felder[] = {6, 16, 25, 34};
    for (const Fall& f : faelle) {
        for (int k = 0; k < 4; ++k) Spiel.Feld[felder[k]].Besitzer = static_cast<uint8_t>(f.Besitzer[k]);
        for (int i : felder) EXPECT_EQ(KetteBlockiert(i), f.Erwartet) << i;
    }
    // A chain of two shops is never blocked, whoever holds it.
    Besitzer({12}, 3);
    Besitzer({13}, 4);
    EXPECT_FALSE(KetteBlockiert(12));
    // Three shops held by two other players block a chain of three.
    Besitzer({2}, 3);
    Besitzer({4}, 4);
    EXPECT_TRUE(KetteBlockiert(5));
}

TEST_F(Abfragen, KetteFastKomplettUndKettenAnteil) {
    Besitzer({17, 18}, 2);
    EXPECT_TRUE(KetteFastKomplett(19, 2)); // the free one is the missing one
    EXPECT_TRUE(KetteFastKomplett(17, 2));
    EXPECT_EQ(KettenAnteil(19, 2), 2);
    EXPECT_EQ(KettenAnteil(18, 0), 1);
    Besitzer({19}, 3);
    EXPECT_TRUE(KetteFastKomplett(19, 2));
    EXPECT_FALSE(KetteFastKomplett(19, 3)); // two missing
    EXPECT_EQ(KettenAnteil(17, 3), 1);
    Besitzer({19}, 2);
    EXPECT_FALSE(KetteFastKomplett(19, 2)); // none missing
    EXPECT_EQ(KettenAnteil(17, 2), 3);
    // Action fields share chain 0 and have no owner.
    EXPECT_FALSE(KetteFastKomplett(3, 2));
    EXPECT_EQ(KettenAnteil(3, 2), 0);
}

// The chains read in one pass must answer as the queries field by field, on any board: owners anywhere, free
// fields in a chain, levels and price rises, and chain numbers as a network game may bring them (a chain
// of action fields, the highest number, a shop moved to another chain).
TEST_F(Abfragen, KettenAusEinemDurchgangWieJeFeld) {
    std::mt19937 zufall(26);
    std::uniform_int_distribution<int> besitzer(0, AnzahlSpieler), stufe(0, AnzahlStufen), aufschlag(0, 10),
        feld(1, AnzahlFelder), kette(0, 255);
    for (int brett = 0; brett < 500; ++brett) {
        SpielZuruecksetzen(false);
        for (int f = 1; f <= AnzahlFelder; ++f) {
            if (!IstGeschaeft(f)) continue;
            // Two boards in three with one owner per chain, so that complete chains occur often.
            const int kettenbesitzer = 1 + Spiel.Feld[f].Kette % AnzahlSpieler;
            Spiel.Feld[f].Besitzer = static_cast<uint8_t>(brett % 3 == 0 ? besitzer(zufall) : kettenbesitzer);
            AusbauSetzen(f, stufe(zufall));
            Spiel.Feld[f].Aufschlag = static_cast<uint8_t>(5 * aufschlag(zufall));
        }
        // Half of those with one shop gone to any owner: nearly complete chains.
        if (brett % 3 == 2) {
            const int f = feld(zufall);
            if (IstGeschaeft(f)) Spiel.Feld[f].Besitzer = static_cast<uint8_t>(besitzer(zufall));
        }
        if (brett % 4 == 1) Spiel.Feld[feld(zufall)].Kette = static_cast<uint8_t>(kette(zufall));
        if (brett % 4 == 2) Spiel.Feld[feld(zufall)].Kette = 255;
        Spiel.AmZug = static_cast<uint8_t>(1 + brett % AnzahlSpieler);
        const Kettenlage lage = KettenErmitteln();
        int32_t hoechste = 0;
        for (int i = 1; i <= AnzahlFelder; ++i) {
            for (int p = 0; p <= AnzahlSpieler; ++p) {
                ASSERT_EQ(lage.Komplett(i, p), KetteKomplett(i, p)) << "Brett " << brett << ", Feld " << i;
                ASSERT_EQ(NichtEigeneJeKette(p)[Spiel.Feld[i].Kette] == 1, KetteFastKomplett(i, p))
                    << "Brett " << brett << ", Feld " << i << ", Spieler " << p;
            }
            ASSERT_EQ(Miete(i, lage), Miete(i)) << "Brett " << brett << ", Feld " << i;
            if (Spiel.Feld[i].Besitzer != Spiel.AmZug) hoechste = std::max(hoechste, Miete(i));
        }
        ASSERT_EQ(HoechsteFremdeMiete(), hoechste) << "Brett " << brett;
    }
}

TEST_F(Abfragen, AusbauwertZaehltAlleStufenOhneRuecksichtAufVorhandene) {
    EXPECT_EQ(Ausbauwert(19), 22800);
    EXPECT_EQ(Ausbauwert(27), 5640);
    AusbauSetzen(27, 3);
    Spiel.Feld[27].Besitzer = 1;
    EXPECT_EQ(Ausbauwert(27), 5640);
    EXPECT_EQ(Ausbauwert(1), 0);
}

TEST_F(Abfragen, FreieGeschaefteUndKredit) {
    EXPECT_EQ(FreieGeschaefte(), 30);
    Besitzer({2, 19, 38}, 4);
    EXPECT_EQ(FreieGeschaefte(), 27);
    Spiel.Spieler[4].Taler = -2000000000;
    Spiel.Spieler[4].Limit = -2000000000;
    EXPECT_EQ(Kredit(4), -4000000000LL); // no wrap-around
}
} // namespace
