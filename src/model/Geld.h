// Money: every change of a player's cash or credit limit and of the jackpot is one booking through here.
#pragma once

#include <array>
#include <cstdint>

// An account of the game: a player's cash or credit limit, or the jackpot.
enum class Kontoart : uint8_t { Taler, Limit, Jackpot };
struct Konto {
    Kontoart Art;
    int Spieler; // 1..4; 0 for the jackpot
};
constexpr Konto TalerVon(int p) {
    return {Kontoart::Taler, p};
}
constexpr Konto LimitVon(int p) {
    return {Kontoart::Limit, p};
}
constexpr Konto Jackpotkonto{Kontoart::Jackpot, 0};

// Adds Betrag to the account, a negative one takes it away. The balance stops at the ends of 32 bits
// instead of wrapping; short of them the result is exact. Returns what really moved.
int64_t Buchen(Konto konto, int64_t Betrag);

// What an event moved: Taler and Limit per seat (index 1..4; 0 unused) and the jackpot.
struct Geldaenderung {
    std::array<int64_t, 5> Taler{};
    std::array<int64_t, 5> Limit{};
    int64_t Jackpot = 0;
    bool Leer() const;
    Geldaenderung& operator+=(const Geldaenderung& g);
    bool operator==(const Geldaenderung&) const = default;
};

// What the bookings moved since the chronicle last took them into an entry.
Geldaenderung& OffeneBuchung();
