// The strong computer's look-ahead: from the present state the game is played forward in thought, every
// seat by the classic rules and chance from a source of its own, while the visible game notices nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// How the running throw goes on once a candidate is done.
enum class Fortsetzung {
    NachHandel,    // a trade of the turn start: the classic selling or developing, then the dice
    NachZugBeginn, // the turn start is done: the dice follow
    NachLandung,   // the piece has landed: the next player follows
    VorWurf,       // between throws: the player AmZug throws next
};

// What a candidate brings the seat that thinks, game by game ahead and on average.
struct Aussicht {
    std::vector<double> Siege;     // 1 for a game won, 0 for one lost; a game still open counts by fortunes
    std::vector<double> Vermoegen; // the fortune of the ranking list when the look-ahead stops
    double MittlererSieg() const;
    double MittleresVermoegen() const;
};

// A decision's size: simulated throws for all its candidates together, and how far each game goes.
struct Vorausschaumass {
    int Wuerfe = 8000;
    int Horizont = 12;
};
Vorausschaumass& VorausschauMass();

// The strong computer's own source of chance: from the clock in the program, from a constant in the runner
// and the tools, so that the same seed gives the same game.
void VorausschauSaeen(uint64_t saat);

// True while a game is played ahead: its seats follow the classic rules, whatever their strength.
bool VorausschauLaeuft();

// For every candidate (what it does to the state, through the game's own rules) the games played ahead
// for seat p, all candidates on the same dice; at most `wuerfe` throws in all. The state, every other
// global of the game and the attached world are exactly as before when it returns, also by an exception.
std::vector<Aussicht> Vorausschauen(int p, const std::vector<std::function<void()>>& kandidaten,
                                    Fortsetzung weiter, int wuerfe);

// Candidate c against d on the same dice: 1 when c is clearly better (a higher chance to win, or the same
// chance and a higher fortune, beyond what chance alone would give), -1 when clearly worse, else 0.
int Vergleich(const Aussicht& c, const Aussicht& d);
// The candidate to take: among those clearly better than the default `vorgabe` the most promising one,
// else the default itself, so that noise never talks the player out of a sound move.
std::size_t BesteAussicht(const std::vector<Aussicht>& a, std::size_t vorgabe);

// What decides an open game for seat p, as numbers of similar size: fortune, credit, the takings of its
// shops, the bills it could not pay, its complete chains (counted by shop), its debt, and two curved
// forms of takings and credit. A game still open at the look-ahead's end is judged by them.
constexpr int AnzahlMerkmale = 8;
std::array<double, AnzahlMerkmale> Merkmale(int p);

// Throws played ahead since the program started.
int64_t GespielteVorausschauWuerfe();

// Told the processor time in milliseconds of every decision that played ahead (the tournament's figures).
extern std::function<void(double ms)> NachEntscheidung;
