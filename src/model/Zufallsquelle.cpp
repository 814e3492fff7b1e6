// Seeding and uniform draws.
#include "model/Zufallsquelle.h"

#include <chrono>

uint64_t Mischen(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

void Zufallsquelle::Saeen() {
    const auto ns = std::chrono::steady_clock::now().time_since_epoch().count();
    SaeenMit(static_cast<uint64_t>(ns));
}

void Zufallsquelle::SaeenMit(uint64_t zeit) {
    ++Zaehler;
    // The old state takes part, so a reseed adds entropy instead of replacing the sequence.
    Generator.seed(Mischen(zeit ^ Mischen(Zaehler)) ^ Generator());
}

int GleichVerteilt(std::mt19937_64& g, int n) {
    const uint64_t spanne = static_cast<uint64_t>(n) + 1;
    const uint64_t grenze = UINT64_MAX - UINT64_MAX % spanne; // a multiple of spanne
    uint64_t z = g();
    while (z >= grenze) z = g();
    return static_cast<int>(z % spanne);
}

int Zufallsquelle::Ziehen(int n) {
    std::uniform_int_distribution<int> v(0, n);
    return v(Generator);
}
