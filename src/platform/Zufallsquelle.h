// The production source of chance: independent draws even when reseeded twice in the same instant.
#pragma once

#include <cstdint>
#include <random>

class Zufallsquelle {
public:
    // Mixes a nanosecond clock with a counter, so two reseeds never repeat.
    void Saeen();
    void SaeenMit(uint64_t zeit);
    int Ziehen(int n); // uniform 0..n

private:
    std::mt19937_64 Generator{0x4b617566u};
    uint64_t Zaehler = 0;
};
