// Bookings on the accounts of the game state.
#include "model/Geld.h"

#include "model/Spielstand.h"

#include <algorithm>
#include <limits>

namespace {
// Gives a reference into the running game, so assigning to it changes the balance itself.
// k.Spieler is used as an index unchecked; for the jackpot it is ignored.
int32_t& Stand(Konto k) {
    switch (k.Art) {
    case Kontoart::Taler:
        return Spiel.Spieler[k.Spieler].Taler;
    case Kontoart::Limit:
        return Spiel.Spieler[k.Spieler].Limit;
    case Kontoart::Jackpot:
        break;
    }
    return Spiel.Jackpot;
}
} // namespace

int64_t Buchen(Konto konto, int64_t Betrag) {
    int32_t& stand = Stand(konto);
    // An amount beyond 2^40 saturates all the same; cut first, the sum cannot leave 64 bits.
    const int64_t summe =
        static_cast<int64_t>(stand) + std::clamp<int64_t>(Betrag, -(int64_t{1} << 40), int64_t{1} << 40);
    // At a balance of 2,147,483,000, a booking of 1,000 stops at 2,147,483,647 and moves 647.
    const int32_t neu = static_cast<int32_t>(
        std::clamp<int64_t>(summe, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // Must be worked out before the assignment below, since stand refers to the balance itself.
    const int64_t bewegt = int64_t{neu} - stand;
    stand = neu;
    // The open booking collects what moved, not what was asked for, so its sums match the real
    // change of the balances even after a cut.
    switch (konto.Art) {
    case Kontoart::Taler:
        LaufendePartie.OffeneBuchung.Taler[static_cast<std::size_t>(konto.Spieler)] += bewegt;
        break;
    case Kontoart::Limit:
        LaufendePartie.OffeneBuchung.Limit[static_cast<std::size_t>(konto.Spieler)] += bewegt;
        break;
    case Kontoart::Jackpot:
        LaufendePartie.OffeneBuchung.Jackpot += bewegt;
        break;
    }
    return bewegt;
}

Geldaenderung& OffeneBuchung() {
    return LaufendePartie.OffeneBuchung;
}

// Looks at net sums: 500 received and 500 paid by the same seat count as nothing moved.
bool Geldaenderung::Leer() const {
    for (std::size_t p = 1; p < Taler.size(); ++p)
        if (Taler[p] != 0 || Limit[p] != 0) return false;
    return Jackpot == 0;
}

Geldaenderung& Geldaenderung::operator+=(const Geldaenderung& g) {
    for (std::size_t p = 1; p < Taler.size(); ++p) {
        Taler[p] += g.Taler[p];
        Limit[p] += g.Limit[p];
    }
    Jackpot += g.Jackpot;
    return *this;
}
