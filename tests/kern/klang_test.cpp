// The sounds of the game's events, in the order the events happen.
#include "Kern.h"

#include <vector>

namespace {
// Plays scripted game runs and checks which sounds the core asks for. Ohr stands in for the sound
// output and appends what it is told to Gehoert, and KlangTest attaches it after the base set-up.
// The test feeds Abspielen one script per case, then compares the whole recording with the
// expected list, so a missing, extra or swapped sound fails. Ohr has to be attached again between
// runs.
class Ohr : public Klangport {
public:
    std::vector<Klangereignis> Gehoert;
    void Klang(Klangereignis e) override { Gehoert.push_back(e); }
};

class KlangTest : public KernTest {
protected:
    Ohr O;
    void SetUp() override {
        KernTest::SetUp();
        Anschliessen(&O);
    }
};

TEST_F(KlangTest, JedesEreignisKlingt) {
    using E = Klangereignis;
    struct Fall {
        const char* Name;
        QStringList Skript;
        std::vector<Klangereignis> Soll;
    };
    // Seats 3 and 4 are taken out, so only two players remain. The last case relies on this: once
    // seat 1 drops out over the rent, one player is left and Spielende must follow Ausscheiden.
    const QStringList zwei = {QStringLiteral("setze SpieltMit 3 0"), QStringLiteral("setze SpieltMit 4 0")};
    const std::vector<Fall> faelle = {
        {"Wurf und Kauf",
         zwei + QStringList{"wuerfel 1 2", "dialog KaufDialog Kaufen", "taste Leertaste"},
         {E::Wuerfel, E::Kauf}},
        {"Miete",
         zwei + QStringList{"setze Besitzer 4 2", "wuerfel 1 2", "dialog MietDialog Zahlen", "knopf"},
         {E::Wuerfel, E::Bezahlt}},
        {"Prämie",
         zwei + QStringList{"setze Position 1 37", "wuerfel 1 2", "dialog KaufDialog NichtKaufen",
                            "taste Leertaste"},
         {E::Wuerfel, E::Erhalten}},
        {"Scheck",
         zwei + QStringList{"setze Position 1 1", "wuerfel 3 4", "zufall 11", "taste Leertaste"},
         {E::Wuerfel, E::Erhalten}},
        {"Rechnung",
         zwei + QStringList{"setze Position 1 1", "wuerfel 3 4", "zufall 1", "taste Leertaste"},
         {E::Wuerfel, E::Bezahlt}},
        {"Stufen und Verkauf",
         zwei + QStringList{"setze Besitzer 2 1", "setze Besitzer 4 1", "setze Besitzer 5 1",
                            "setze Position 1 4", "doppelklick 4", "antwort Ja", "menue 202", "antwort Ja",
                            "menue 302"},
         {E::Kauf, E::Erhalten}},
        {"Karten",
         zwei + QStringList{"setze Position 1 32", "wuerfel 1 2", "dialog EinsatzDialog OK 1000",
                            "dialog Kasino Ziehe Abbruch", "zufall 17", "taste Leertaste"},
         {E::Wuerfel, E::Karte, E::Bezahlt}},
        {"Ausscheiden und Spielende",
         zwei + QStringList{"setze Besitzer 4 2", "setze Taler 1 0", "wuerfel 1 2",
                            "dialog MietDialog Zahlen", "taste Leertaste"},
         {E::Wuerfel, E::Ausscheiden, E::Spielende}},
    };
    for (const Fall& f : faelle) {
        // The recorder is shared by all cases; without clearing it, the sounds of the previous
        // script would stand before those of this one.
        O.Gehoert.clear();
        int status = 0;
        const QStringList aus = Abspielen(f.Skript.join(QLatin1Char('\n')), &status);
        // A script that fails would make the sound comparison meaningless, so the test stops here
        // and prints the run's output.
        ASSERT_EQ(status, 0) << f.Name << "\n" << aus.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(O.Gehoert, f.Soll) << f.Name;
        Anschliessen(&O); // the run detached everything when it ended
    }
}
} // namespace
