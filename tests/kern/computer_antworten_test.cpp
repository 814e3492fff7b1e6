// The computer's answers to a person's swap and purchase offers.
#include "computer_plattform.h"

#include "computer/Computer.h"

namespace {
// Computer 2 owns the wanted shop, person 1 (AmZug) offers.
class Tauschantwort : public RechnerTest {
protected:
    void SetUp() override {
        RechnerTest::SetUp();
        Spiel.Spieler[2].Automatisch = true;
    }
    bool Antwort(int W, int O) { return ComputerTauschAntwort(W, O); }
};

TEST_F(Tauschantwort, EineLueckeInDerKetteWirdSofortAbgelehnt) {
    Besitzer({27}, 2);
    Besitzer({19}, 1);
    Besitzer({17}, 2);
    Besitzer({18}, 3); // a third player holds the rest of the offered shop's chain
    EXPECT_FALSE(Antwort(27, 19));
    ASSERT_EQ(Transkript.size(), 1);
    EXPECT_TRUE(
        Transkript[0].startsWith(QString::fromUtf8("MELDUNG «Kunigunde» Information OK: Von einem solchen")));
    Besitzer({18}, 0); // or nobody
    EXPECT_FALSE(Antwort(27, 19));
    EXPECT_EQ(Transkript.size(), 2);
}

TEST_F(Tauschantwort, OhneAufpreisWennDasAngeboteneMehrWertIstOderDieKetteKuerzer) {
    // 19 (22800) offered for 27 (5640).
    Besitzer({17, 18, 27}, 2);
    Besitzer({19}, 1);
    EXPECT_TRUE(Antwort(27, 19));
    // 27 offered for 19: worth less, but the person holds no shop of 19's chain and the computer one of 27's.
    Besitzer({19, 26}, 2);
    Besitzer({27}, 1);
    EXPECT_TRUE(Antwort(19, 27));
    // 19 offered for "Rasender Kraftprotz" (7, 4450), each holding two of the other's chain: the value
    // decides.
    Besitzer({7, 17, 18}, 2);
    Besitzer({9, 10, 19}, 1);
    EXPECT_TRUE(Antwort(7, 19));
    EXPECT_EQ(Transkript.filter(QString::fromUtf8("Nun ja, ich bin einverstanden ! Lassen Sie uns tauschen."))
                  .size(),
              3);
    EXPECT_EQ(Spiel.Spieler[1].Taler, 30000);
    EXPECT_EQ(Spiel.Spieler[2].Taler, 30000);
}

TEST_F(Tauschantwort, ProtzkiFuerSupraSoftKostetAufpreis) {
    struct Fall {
        std::initializer_list<int> AutosDesMenschen;
        int32_t Taler;
        bool Ja;
        int32_t Bezahlt; // -1: the demand is not even asked
        bool Getauscht;
    };
    const Fall faelle[] = {
        {{17}, 33840, true, 33840, true},   {{17}, 33840, false, 0, false},
        {{17}, 33839, true, -1, false},     {{17, 18}, 45120, true, 45120, true},
        {{17, 18}, 45119, true, -1, false},
    };
    for (const Fall& f : faelle) {
        Besitzer({17, 18}, 0);
        Besitzer({19, 26}, 2);
        Besitzer({27}, 1);
        Besitzer(f.AutosDesMenschen, 1);
        Spiel.Spieler[1].Taler = f.Taler;
        Spiel.Spieler[2].Taler = 30000;
        Transkript.clear();
        if (f.Bezahlt >= 0) Antworten({f.Ja});
        EXPECT_EQ(Antwort(19, 27), f.Getauscht) << f.Taler;
        const int32_t bezahlt = f.Bezahlt > 0 ? f.Bezahlt : 0;
        EXPECT_EQ(Spiel.Spieler[1].Taler, f.Taler - bezahlt);
        EXPECT_EQ(Spiel.Spieler[2].Taler, 30000 + bezahlt);
        if (f.Bezahlt < 0) {
            ASSERT_EQ(Transkript.size(), 1);
            EXPECT_TRUE(Transkript[0].contains(QString::fromUtf8("ungleicher Tausch")));
        } else {
            const QString forderung = QStringLiteral("noch %1 Taler anbieten").arg(f.Ja ? f.Bezahlt : 33840);
            EXPECT_TRUE(Transkript[0].contains(forderung)) << Transkript[0].toStdString();
            // The consent follows a Yes; a No ends without another message.
            EXPECT_EQ(Transkript.size(), f.Ja ? 3 : 2);
        }
    }
}

// Person 1 offers Handelspreis for computer 2's "Protzki - Edelautos" (price 10000, takings 1500).
class Abkaufantwort : public RechnerTest {
protected:
    void SetUp() override {
        RechnerTest::SetUp();
        Spiel.Spieler[2].Automatisch = true;
        Besitzer({19}, 2);
        Spiel.GewaehltesFeld = 19;
    }
};

TEST_F(Abkaufantwort, ZufallsfaktorUndDieFuenfAntworten) {
    struct Fall {
        std::initializer_list<int> Zufall;
        int32_t Angebot;
        bool KetteDesKaeufers; // the buyer holds 17 and 18
        bool KetteDesRechners; // the computer holds 17 and 18
        const char* Titel;
        const char* Symbol;
        bool Zusage;
    };
    const Fall faelle[] = {
        {{3}, 29999, false, false, "Absage", "Information", false},
        {{3}, 30000, false, false, "\"Fast Zusage\"", "Information", false},
        {{3}, 31499, false, false, "\"Fast Zusage\"", "Information", false},
        {{3}, 31500, false, false, "Zusage", "Information", true},
        {{0, 2, 1, 6}, 61499, false, false, "\"Fast Zusage\"", "Information", false},
        {{6}, 61500, false, false, "Zusage", "Information", true},
        {{4}, 41500, true, false, "Absage", "Ausruf", false},
        {{4}, 47499, true, false, "Absage", "Ausruf", false},
        {{4}, 47500, true, false, "Zusage", "Information", true},
        {{4}, 39999, true, false, "Absage", "Information", false},
        {{3}, 9999999, false, true, "Absage", "Ausruf", false},
    };
    for (const Fall& f : faelle) {
        Besitzer({17, 18}, f.KetteDesKaeufers ? 1 : f.KetteDesRechners ? 2 : 0);
        for (int z : f.Zufall) Anzeige.Zufallszahlen.push_back(z);
        Spiel.Handelspreis = f.Angebot;
        Transkript.clear();
        EXPECT_EQ(AbkaufAntwort(), f.Zusage) << f.Angebot;
        EXPECT_TRUE(Anzeige.Zufallszahlen.empty()) << f.Angebot; // m is drawn for every offer
        ASSERT_EQ(Transkript.size(), 1);
        EXPECT_TRUE(
            Transkript[0].startsWith(QStringLiteral("MELDUNG «%1» %2 OK: ")
                                         .arg(QString::fromUtf8(f.Titel), QString::fromUtf8(f.Symbol))))
            << f.Angebot << " " << Transkript[0].toStdString();
    }
}
} // namespace
