// The casino's blackjack against the bank: the cards' values, the rounds and the visit's result.
#pragma once

#include "casino/Karten.h"
#include "model/Kasinotisch.h"
#include "model/Partie.h"

#include <QString>
#include <array>
#include <cstdint>

// The value of each card, by its index in the deck; 0 for the back.
extern const std::array<uint8_t, AnzahlKartenbilder> KartenAugen;

// The table of the visit that runs or ran last.
inline constexpr Blackjacktisch& Tisch = LaufendePartie.Tisch;

// Opens the casino window and plays rounds for the stake until the player leaves or aborts; returns the
// visit's sum (positive: the player has won).
int32_t KasinoSpiel(Adressat an, const QString& Spielername, int32_t Einsatz);
// The rounds begun in the last visit.
int KasinoRunden();
// An empty table, as before the first visit.
void KasinotischZuruecksetzen();
