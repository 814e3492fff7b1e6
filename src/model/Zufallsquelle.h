// The production source of chance: independent draws even when reseeded twice in the same instant.
#pragma once

#include <cstdint>
#include <random>

// SplitMix64's finaliser: nearby inputs give unrelated seeds.
uint64_t Mischen(uint64_t x);

// A uniform draw 0..n from g, the same on every standard library (std::uniform_int_distribution is not),
// so that a seed replays the same game everywhere.
int GleichVerteilt(std::mt19937_64& g, int n);

class Zufallsquelle {
public:
    // Mixes a nanosecond clock with a counter, so two reseeds never repeat.
    void Saeen();
    void SaeenMit(uint64_t zeit);
    int Ziehen(int n); // uniform 0..n
    bool operator==(const Zufallsquelle&) const = default;

private:
    std::mt19937_64 Generator{0x4b617566u};
    uint64_t Zaehler = 0;
};
