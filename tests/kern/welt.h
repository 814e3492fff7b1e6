// The running game and whatever else of the program a rule could write, to show that something which only
// thinks (the strong computer's look-ahead, the advice) leaves all of it as it was.
#pragma once

#include "computer/Staerke.h"
#include "model/Partie.h"
#include "persistence/Rangliste.h"
#include "platform/Ansicht.h"
#include "platform/Port.h"
#include "shell/Geometrie.h"

#include <gtest/gtest.h>

struct Welt {
    Partie Spiel = LaufendePartie;
    Reihe<RangEintrag, RangPlaetze> Liste = Rangliste;
    Ansichtszustand Anzeige = Ansicht();
    std::array<Staerke, AnzahlSpieler + 1> Staerken{Staerke::Klassisch, Sitzstaerke(1), Sitzstaerke(2),
                                                    Sitzstaerke(3), Sitzstaerke(4)};
    double Skala = Massstab;
    Anschluesse Angeschlossen = AktuelleAnschluesse();
};

inline void ErwarteGleich(const Welt& jetzt, const Welt& vorher) {
    EXPECT_TRUE(jetzt.Spiel == vorher.Spiel);
    EXPECT_TRUE(jetzt.Spiel.Spiel == vorher.Spiel.Spiel);
    EXPECT_TRUE(jetzt.Spiel.Chronik == vorher.Spiel.Chronik);
    EXPECT_TRUE(jetzt.Liste == vorher.Liste);
    EXPECT_TRUE(jetzt.Anzeige == vorher.Anzeige);
    EXPECT_EQ(jetzt.Staerken, vorher.Staerken);
    EXPECT_EQ(jetzt.Skala, vorher.Skala);
    EXPECT_TRUE(jetzt.Angeschlossen == vorher.Angeschlossen);
}
