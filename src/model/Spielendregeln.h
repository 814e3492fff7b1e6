// How a game ends where no person watches it.
#pragma once

// Variants of the end for games that no person watches: the tournament tool and the strong computer's
// look-ahead. Both off in the game itself.
struct Spielendregeln {
    bool JederSitzZaehlt = false; // every seat counts as a person: the game goes on until one is left
    bool Still = false;           // the end is only marked: no message, no ranking list, no file
    bool operator==(const Spielendregeln&) const = default;
};
