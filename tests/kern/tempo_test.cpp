// The pace: the pause of each step by the chosen command, kept through the preferences port; a key during
// a computer seat's turn hurries that turn and no other.
#include "Kern.h"

#include "shell/Befehle.h"
#include "turn/Tempo.h"

#include <vector>

namespace {
// Records every pause with the seat that moves, and lets a test act at each step of a piece.
class TaktPlattform : public SkriptPlattform {
public:
    struct Pause {
        int Sitz, Ms;
        bool operator==(const Pause&) const = default;
    };
    std::vector<Pause> Pausen;
    std::function<void(int schritt)> BeimSchritt; // steps of the current seat's move so far
    int Schritte = 0;

    void Warten(int ms) override { Pausen.push_back({Spiel.AmZug, ms}); }
    void FigurVersetzen(int, int von, int) override {
        Schritte = von == 0 ? 1 : Schritte + 1;
        if (BeimSchritt) BeimSchritt(Schritte);
    }
};

class Merkzettel : public Vorliebenport {
public:
    std::vector<Tempo> Gemerkt;
    void TempoMerken(Tempo t) override { Gemerkt.push_back(t); }
};

class TempoTest : public KernTestMit<TaktPlattform> {
protected:
    Merkzettel Zettel;
    void SetUp() override {
        KernTestMit::SetUp();
        Anschliessen(&Zettel);
        Spiel.Spieler[3].SpieltMit = false;
        Spiel.Spieler[4].SpieltMit = false;
    }
    void TearDown() override {
        TempoSetzen(Tempo::Gemaechlich);
        KernTestMit::TearDown();
    }
};

TEST_F(TempoTest, SchrittpauseNachDemGewaehltenTempo) {
    EXPECT_EQ(MenueOeffnen().Tempo, Tempo::Gemaechlich);
    struct Fall {
        int Befehl;
        Tempo T;
        int Ms;
    };
    const std::vector<Fall> faelle = {
        {512, Tempo::Zuegig, 100}, {513, Tempo::Sofort, 0}, {511, Tempo::Gemaechlich, 400}};
    for (const Fall& f : faelle) {
        MenueBefehl(static_cast<Befehl>(f.Befehl));
        EXPECT_EQ(MenueOeffnen().Tempo, f.T) << f.Befehl;
        ASSERT_FALSE(Zettel.Gemerkt.empty());
        EXPECT_EQ(Zettel.Gemerkt.back(), f.T) << f.Befehl;
        // Seat 1 on field 36 throws 1 and 2: three steps, the one onto field 1 with the bank's message
        // instead of a pause.
        Spiel.AmZug = 1;
        Spiel.Spieler[1].Position = 36;
        Plattform.Pausen.clear();
        Plattform.Zufallszahlen = {1, 2};
        Plattform.Dialoge[QStringLiteral("KaufDialog")].push_back({QStringLiteral("NichtKaufen")});
        Beschleuniger(Beschleunigerbefehl::Wuerfeln);
        EXPECT_EQ(Plattform.Pausen, (std::vector<TaktPlattform::Pause>{{1, f.Ms}, {1, f.Ms}})) << f.Befehl;
    }
    EXPECT_EQ(Zettel.Gemerkt.size(), faelle.size());
}

// Seat 1 is a person, seats 2 and 3 are computers. A key at the third step of seat 2 takes the pauses out
// of the rest of that turn; seat 3 moves at the chosen pace, and a key during the person's move does
// nothing.
TEST_F(TempoTest, TasteBeschleunigtNurDenLaufendenRechnerzug) {
    Spiel.Spieler[2].Automatisch = true;
    Spiel.Spieler[3].SpieltMit = true;
    Spiel.Spieler[3].Automatisch = true;
    Optionen.AutodialogeZeigen = false;
    Plattform.BeimSchritt = [](int schritt) {
        if ((Spiel.AmZug == 2 && schritt == 3) || (Spiel.AmZug == 1 && schritt == 2)) ComputerZugEilen();
    };
    Plattform.Zufallszahlen = {1, 2, 2, 3, 1, 3}; // 4 steps, 6 steps, 5 steps from the start places
    Plattform.Dialoge[QStringLiteral("KaufDialog")].push_back({QStringLiteral("NichtKaufen")});
    Beschleuniger(Beschleunigerbefehl::Wuerfeln);
    std::vector<TaktPlattform::Pause> soll;
    soll.reserve(15);
    for (int i = 0; i < 4; ++i) soll.push_back({1, 400});
    for (int i = 0; i < 6; ++i) soll.push_back({2, i < 2 ? 400 : 0});
    for (int i = 0; i < 5; ++i) soll.push_back({3, 400});
    ASSERT_EQ(Spiel.AmZug, 1);
    EXPECT_EQ(Plattform.Pausen, soll);
    // The hurry ended with the command.
    Spiel.AmZug = 2;
    EXPECT_EQ(Schrittpause(), 400);
}
} // namespace
