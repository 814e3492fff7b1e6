// The chronicle's records: every event of a game as one entry with its round, seat, field, money changes
// and text, and every seat's fortune after each round.
#pragma once

#include "model/Geld.h"

#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

// The kinds of events; their names are the runner's ART words.
enum class Ereignis {
    Wurf,
    Praemie,
    Kauf,
    Miete,
    Ausbau,
    Rueckbau,
    Verkauf,
    Frage,
    Steuer,
    Brief,
    Jackpot,
    Wertsteigerung,
    Kasino,
    Urlaub,
    Urlaubsende,
    Tausch,
    Abkauf,
    Angebot,
    Ausscheiden,
    Spielende,
    Editor,
    Geld,
    Laden,
    NeuesSpiel,
    Rueckgaengig,
    Chat,       // a message of the network game's chat: no money
    Verbindung, // a remote seat left, was taken over by the computer, or came back
};

struct Chronikeintrag {
    int Runde = 1;
    int Sitz = 0; // 0: nobody (the bank, a load, a new game, the end)
    Ereignis Art = Ereignis::Wurf;
    int Feld = 0; // 0: about no single field
    Geldaenderung Geld;
    QString Text;
    bool operator==(const Chronikeintrag&) const = default;
};

// Every seat's fortune (as the ranking list counts it) after a round; index 1..4, 0 unused.
struct Rundenstand {
    int Runde = 0;
    std::array<int64_t, 5> Vermoegen{};
    std::array<bool, 5> ImSpiel{}; // took part at that round's end
    bool operator==(const Rundenstand&) const = default;
};

// Far beyond any evening's game: the rounds stop counting there, so that a chronicle read back with it
// can be played on and written again without its number leaving the range that the file takes.
constexpr int HoechsteRunde = 1'000'000'000;

struct Chronikstand {
    int Fassung = 0;        // counts the program's starts, so that a reader notices a chronicle begun anew
    std::size_t Beginn = 0; // the first entry of the game under way (a new game's or a load's)
    Geldaenderung Anfang;   // the balances when it began: its entries' money adds up to the change since
    // Grows for the whole evening: a deque adds entries without moving the ones before to new memory.
    std::deque<Chronikeintrag> Eintraege;
    std::vector<Rundenstand> Verlauf;
    int Runde = 1;
    int LetzterSitz = 0; // the seat of the last throw, for the start of a new round
    bool operator==(const Chronikstand&) const = default;
};
