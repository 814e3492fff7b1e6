// The price rise over many visits and its effect on the takings; the jackpot's display and payout.
#include "Kern.h"

#include "fields/Aktionsfelder.h"
#include "shops/Miete.h"

namespace {
using PreiseTest = KernTest;

// Each visit adds 5 to the surcharge of the player's shops, up to 50. Field 2 climbs from 0 and
// arrives at visit 10; field 37 starts at 25 and arrives at visit 5. The eleventh visit finds
// nothing left to raise.
TEST_F(PreiseTest, ZehnBesucheBisFuenfzig) {
    Spiel.Feld[2].Besitzer = 1;
    Spiel.Feld[37].Besitzer = 1;
    Spiel.Feld[37].Aufschlag = 25;
    for (int besuch = 1; besuch <= 11; ++besuch) {
        Transkript.clear();
        WertsteigerungsFeld();
        EXPECT_EQ(Spiel.Feld[2].Aufschlag, std::min(5 * besuch, 50)) << besuch;
        EXPECT_EQ(Spiel.Feld[37].Aufschlag, std::min(25 + 5 * besuch, 50)) << besuch;
        ASSERT_EQ(Transkript.size(), 1);
        // One shop that can still rise is enough for the good news: on visits 6 to 10 field 37
        // stands still at 50 and only field 2 moves.
        EXPECT_EQ(Transkript[0].contains(QStringLiteral("gestiegen !")), besuch <= 10) << besuch;
        EXPECT_EQ(Transkript[0].contains(QString::fromUtf8("nicht zulässig ist.")), besuch == 11) << besuch;
    }
    EXPECT_EQ(Spiel.Feld[3].Aufschlag, 0) << "action fields are no shops";
}

// AutodialogeZeigen is off and the player is a computer, yet the message must come, unlike the one
// of the post field.
TEST_F(PreiseTest, RechnerSiehtDieMeldungImmer) {
    Spiel.AmZug = 2;
    Spiel.Spieler[2].Automatisch = true;
    Optionen.AutodialogeZeigen = false;
    Spiel.Feld[9].Besitzer = 2;
    WertsteigerungsFeld();
    EXPECT_EQ(Transkript, QStringList{QString::fromUtf8(
                              "MELDUNG «Wertsteigerunng» Information OK: Die Preise in "
                              "Kunigunde's Geschäften sind mal wieder um satte 5% gestiegen !")});
    EXPECT_EQ(Spiel.Feld[9].Aufschlag, 5);
}

TEST_F(PreiseTest, AufschlagHebtDieMiete) {
    Spiel.Feld[2].Besitzer = 1;
    // Miete follows the current surcharge, so the old rent has to be read before the visit. A
    // surcharge of 5 percent turns 300 into 300 + 15 = 315.
    const int32_t vorher = Miete(2);
    WertsteigerungsFeld();
    EXPECT_EQ(vorher, 300);
    EXPECT_EQ(Miete(2), 315);
}

// Shows the jackpot before and after the payout, so the transcript holds both amounts around the
// message. The player's 30000 grow by 12000 to 42000 and the pot falls to 0. The computer's
// message comes although AutodialogeZeigen is off.
TEST_F(PreiseTest, JackpotRechnerUndAnzeige) {
    Spiel.Jackpot = 12000;
    JackpotZeigen();
    Spiel.AmZug = 4;
    Spiel.Spieler[4].Automatisch = true;
    Optionen.AutodialogeZeigen = false;
    JackpotFeld();
    JackpotZeigen();
    EXPECT_EQ(Transkript,
              (QStringList{
                  QString::fromUtf8("DIALOG JackpotDialog 240=«12000»"),
                  QString::fromUtf8("MELDUNG «Unwissenheitsfeld» Ausruf OK: Emma hat mal wieder alles Glück "
                                    "der Welt für sich gepachtet und erhält den Inhalt des "
                                    "Unwissenheitsfeldes, der mit 12000 Talern nicht unbedingt zu "
                                    "verachten ist."),
                  QString::fromUtf8("DIALOG JackpotDialog 240=«0»")}));
    EXPECT_EQ(Spiel.Spieler[4].Taler, 42000);
    EXPECT_EQ(Spiel.Jackpot, 0);
}
} // namespace
