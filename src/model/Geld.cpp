// Bookings on the accounts of the game state.
#include "model/Geld.h"

#include "model/Spielstand.h"

#include <algorithm>
#include <limits>

namespace {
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

void Buchen(Konto konto, int64_t Betrag) {
    int32_t& stand = Stand(konto);
    // An amount beyond 2^40 saturates all the same; cut first, the sum cannot leave 64 bits.
    const int64_t summe =
        static_cast<int64_t>(stand) + std::clamp<int64_t>(Betrag, -(int64_t{1} << 40), int64_t{1} << 40);
    stand = static_cast<int32_t>(
        std::clamp<int64_t>(summe, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
