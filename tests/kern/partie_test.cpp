// The game as one value: every part of it counts in a comparison, survives a look-ahead unchanged and goes
// with a reset.
#include "Kern.h"

#include "casino/Blackjack.h"
#include "chronik/Chronik.h"
#include "computer/Staerke.h"
#include "computer/Vorausschau.h"
#include "ende/Spielende.h"
#include "fields/Briefe.h"
#include "fields/Frage.h"
#include "model/Geld.h"
#include "model/Partie.h"
#include "model/Schritte.h"
#include "persistence/Spielstanddatei.h"
#include "turn/Spielzug.h"

#include <functional>
#include <vector>

namespace {
// One change to each part of the game, through the names the rules use.
const std::vector<std::pair<const char*, std::function<void()>>> Aenderungen = {
    {"Spiel", [] { Spiel.Spieler[2].Taler += 1; }},
    {"Feld", [] { Spiel.Feld[7].Markiert = !Spiel.Feld[7].Markiert; }},
    {"GewaehltesFeld", [] { Spiel.GewaehltesFeld = 9; }},
    {"Optionen", [] { Optionen.GeldImUrlaub = !Optionen.GeldImUrlaub; }},
    {"Frage", [] { Frage.Loesung = QStringLiteral("Nein."); }},
    {"Tisch", [] { Tisch.Stapel[4] = !Tisch.Stapel[4]; }},
    {"Briefe", [] { Briefe[50].Betrag = static_cast<int16_t>(Briefe[50].Betrag + 1); }},
    {"Endregeln", [] { Endregeln.Still = !Endregeln.Still; }},
    {"OffeneBuchung", [] { Buchen(TalerVon(3), 5); }},
    {"Chronik", [] { ChronikEintragen(Ereignis::Geld, 0, QStringLiteral("geändert")); }},
    {"ChronikSchreibt", [] { ChronikSchreiben(!ChronikSchreibt()); }},
    {"Schritte", [] { SchrittMerken(Spiel); }},
    {"Endgueltig", [] { EndgueltigMachen(); }},
    {"Aufzeichnen", [] { LaufendePartie.Schritte.Aufzeichnen = !KaufentscheidungenAufzeichnen(); }},
    {"Dateiname", [] { Dateiname = QStringLiteral("anders.ksp"); }},
    {"Zufall", [] { LaufendePartie.Zufall.Ziehen(6); }},
};
} // namespace

TEST_F(KernTest, JederTeilDerPartieZaehltUndKommtMitDerKopieZurueck) {
    for (const auto& [name, aendern] : Aenderungen) {
        SCOPED_TRACE(name);
        const Partie vorher = LaufendePartie;
        aendern();
        EXPECT_FALSE(LaufendePartie == vorher);
        LaufendePartie = vorher;
        EXPECT_TRUE(LaufendePartie == vorher);
    }
}

TEST_F(KernTest, ZuruecksetzenGibtEineFrischePartie) {
    const Partie frisch = LaufendePartie;
    for (const auto& [name, aendern] : Aenderungen) aendern();
    ASSERT_FALSE(LaufendePartie == frisch);
    ProgrammzustandZuruecksetzen(1.2);
    Partie danach = LaufendePartie;
    // The chronicle's version counts the resets, so that a view notices the chronicle begun anew.
    EXPECT_EQ(danach.Chronik.Fassung, frisch.Chronik.Fassung + 1);
    danach.Chronik.Fassung = frisch.Chronik.Fassung;
    EXPECT_TRUE(danach == frisch);
}

// Whatever a game ahead changes, of any part, the running game is the same afterwards.
TEST_F(KernTest, VorausschauLaesstJedenTeilDerPartieWieErWar) {
    StaerkeSetzen(Staerke::Stark);
    VorausschauMass() = {200, 6};
    VorausschauSaeen(3);
    Spiel.Spieler[2].Automatisch = true;
    SchrittMerken(Spiel);
    ChronikEintragen(Ereignis::Geld, 0, QStringLiteral("vorher"));
    const Partie vorher = LaufendePartie;
    const int64_t gespielt = GespielteVorausschauWuerfe();
    std::vector<std::function<void()>> kandidaten;
    kandidaten.reserve(Aenderungen.size() + 1);
    for (const auto& a : Aenderungen) kandidaten.push_back(a.second);
    kandidaten.emplace_back([] { WurfAusfuehren(); });
    const std::vector<Aussicht> aussichten = Vorausschauen(2, kandidaten, Fortsetzung::VorWurf, 200);
    EXPECT_EQ(aussichten.size(), kandidaten.size());
    EXPECT_TRUE(LaufendePartie == vorher);
    EXPECT_GE(GespielteVorausschauWuerfe(), gespielt + 200);
}
