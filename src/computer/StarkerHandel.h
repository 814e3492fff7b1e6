// The trade that the strong computer finds worth offering for a seat: decided by playing ahead, not made.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

enum class Handelsangebot { Tausch, Abkauf };

struct Handelsvorschlag {
    Handelsangebot Art = Handelsangebot::Tausch;
    int Gewuenscht = 0;          // the other owner's shop the seat would get
    int Angeboten = 0;           // the seat's own shop given for it in a swap; 0 for a buy-out
    int64_t Betrag = 0;          // what the seat pays besides (a buy-out's price); negative: it receives
    double Gewinnchance = 0;     // the seat's chance to win with the trade, as the look-ahead saw it
    double GewinnchanceOhne = 0; // and without any trade
};

// For the seat p on turn: the swap or buy-out its look-ahead finds clearly better than trading nothing, or
// nothing. Changes nothing of the game and draws no chance from the game's source (the look-ahead's own).
std::optional<Handelsvorschlag> StarkerHandelsvorschlag(int p);

// The same for the seat on turn in one line of advice ("Tauschen: …: Gewinnchance 31 % statt 27 % ohne
// Handel"); nothing when no trade is worth it.
std::optional<QString> StarkerHandelsrat();
