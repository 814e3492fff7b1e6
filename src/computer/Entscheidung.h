// One decision of the strong computer: its budget of throws, shared by the games it plays ahead, and its
// time.
#pragma once

#include "computer/Vorausschau.h"

#include <cstdint>
#include <functional>
#include <vector>

using Kandidaten = std::vector<std::function<void()>>;

class Entscheidung {
public:
    Entscheidung();
    ~Entscheidung();
    Entscheidung(const Entscheidung&) = delete;
    Entscheidung& operator=(const Entscheidung&) = delete;

    // The games played ahead for the candidates; anteil is the part of the budget left that they may use.
    std::vector<Aussicht> Schauen(int p, const Kandidaten& kandidaten, Fortsetzung weiter, double anteil);

    // The candidate to take: the default `vorgabe` unless another is clearly better.
    std::size_t Waehlen(int p, const Kandidaten& kandidaten, std::size_t vorgabe, Fortsetzung weiter,
                        double anteil);

    // What the last look-ahead saw, candidate by candidate.
    const std::vector<Aussicht>& Zuletzt() const { return Gesehen; }

private:
    double Anfang;
    int64_t Rest;
    bool Gedacht = false;
    std::vector<Aussicht> Gesehen;
};

// The strong computer's trades at the start of its turn, within the decision's budget.
void StarkHandeln(Entscheidung& entscheidung);
