// Buying upgrade levels, and the refusal messages the buy and sell commands share.
#pragma once

#include <cstdint>

// What level k of field t costs: its own price and that of every lower level t lacks.
int32_t AusbauKosten(int t, int k);
// Commands 202..206: level k of the marked shop of the chain under the piece; true when bought.
bool AusbauKaufen(int k);
// The refusals of the buy and sell commands, by their case number.
enum class Hinweis {
    KaufOhneGeschaeft = 1,   // a level, while the piece is not on a shop
    KaufFremd = 2,           // a level, while the piece is on another player's shop
    VerkaufFremd = 9,        // a shop of another player or of nobody
    VerkaufMitStufen = 11,   // a shop that still has levels
    VerkaufVorDemStart = 12, // while the piece is not on the board yet
    StufeNichtBesessen = 13, // a level the shop lacks, or a level of another player's shop
    KeinGeschaeft = 14,      // no suitable marked shop
};
// Beep, then the refusal message of that case.
void HinweisZeigen(Hinweis fall);
