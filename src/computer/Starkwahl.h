// The strong computer's choices before the throw and on a free shop, made without acting on them: what it
// would do for the seat on turn, and what its look-ahead saw for every candidate.
#pragma once

#include "computer/Vorausschau.h"

#include <cstddef>
#include <optional>
#include <vector>

struct Starkwahl {
    std::vector<int> Plaene;          // the candidates; at the turn start the classic rules' one first
    std::size_t Gewaehlt = 0;         // the one it takes
    std::vector<Aussicht> Aussichten; // one per candidate; empty when a single candidate needed no thought
};

// Selling or developing at the turn start: levels to buy (positive) or sales from the shop under the piece
// (negative). Nothing when the piece stands on no own shop or nothing can be sold or built there.
std::optional<Starkwahl> StarkAusbauWaehlen();
// The free shop under the piece: 1 to buy, 0 to leave it. Nothing when the credit does not cover the price.
std::optional<Starkwahl> StarkKaufWaehlen();
