// The board queries the computer players' rules share; all pure, all for the player AmZug unless given one.
#pragma once

#include <array>
#include <cstdint>

// The classic computer's figures; the strong computer weighs its alternatives against the same ones.
constexpr int Notfaktor = 2;            // it sells when the worst bill exceeds this many times its credit
constexpr int Kaufdeckung = 2;          // and buys while its credit covers this many times the price
constexpr int AbkaufFaktor = 3;         // a buy-out pays this many times the shop's price
constexpr int AbkaufDeckung = 3;        // and needs a credit above this many times that payment
constexpr int ZwangFreieGeschaefte = 5; // a forced sale only while fewer shops are free
constexpr int KleinsterPreisfaktor = 3; // asked for a shop: 3 to 6 times its price, drawn anew each time
constexpr int GroessterPreisfaktor = 6;
constexpr int KettenErloese = 5; // a chain that the purchase completes costs this many takings more

// The largest takings of any field that is not AmZug's; 0 if none is larger.
int32_t HoechsteFremdeMiete();
// The field of the chain under AmZug's piece with the fewest levels below 5 (lowest number on ties);
// 0 when every field of that chain has all five levels or the piece is not on the board.
int SchwaechstesKettenfeld();
// The chain of field i has at least 3 fields and shops of at least 2 players other than AmZug.
bool KetteBlockiert(int i);
// Exactly one field of the chain of i does not belong to p (a free field counts as not p's).
bool KetteFastKomplett(int i, int p);
// For each chain number, how many of its fields do not belong to p: KetteFastKomplett(i, p) is a count of 1
// at the chain of i, read from one pass over the board for a loop over every field.
std::array<uint8_t, 256> NichtEigeneJeKette(int p);
// How many fields of the chain of i belong to p.
int KettenAnteil(int i, int p);
// The takings of all five levels of i, present or not: the measure of a shop in trades.
int32_t Ausbauwert(int i);
// Shops without owner.
int FreieGeschaefte();
