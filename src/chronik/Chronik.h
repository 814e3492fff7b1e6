// The chronicle of the game: every event as one entry with its round, seat, field, money changes and text.
#pragma once

#include "model/Geld.h"

#include <QString>
#include <array>
#include <cstdint>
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
};
QString EreignisName(Ereignis e);

struct Chronikeintrag {
    int Runde = 1;
    int Sitz = 0; // 0: nobody (the bank, a load, a new game, the end)
    Ereignis Art = Ereignis::Wurf;
    int Feld = 0; // 0: about no single field
    Geldaenderung Geld;
    QString Text;
};

// Every seat's fortune (as the ranking list counts it) after a round; index 1..4, 0 unused.
struct Rundenstand {
    int Runde = 0;
    std::array<int64_t, 5> Vermoegen{};
    std::array<bool, 5> ImSpiel{}; // took part at that round's end
};

struct Chronikstand {
    int Fassung = 0;        // counts the program's starts, so that a reader notices a chronicle begun anew
    std::size_t Beginn = 0; // the first entry of the game under way (a new game's or a load's)
    Geldaenderung Anfang;   // the balances when it began: its entries' money adds up to the change since
    std::vector<Chronikeintrag> Eintraege;
    std::vector<Rundenstand> Verlauf;
    int Runde = 1;
    int LetzterSitz = 0; // the seat of the last throw, for the start of a new round
};

extern Chronikstand Chronik;

// A new game or a loaded one begins (its first entry, without money): rounds, balances and the fortunes
// start again; the entries of the games before stay in the chronicle.
void ChronikBeginnen(Ereignis art, const QString& text);
// An empty chronicle, as at the program's start.
void ChronikLeeren();
// The entry of an event that has just happened to the player whose turn it is (or, for the editor and the
// money dialog, the person who gave the command): it carries every money change made since the last entry.
void ChronikEintragen(Ereignis art, int feld, const QString& text);
void ChronikEintragen(Ereignis art, int sitz, int feld, const QString& text);

// False while the strong computer plays the game ahead in thought: nothing is entered then, so a frequent
// caller may skip building its text.
bool ChronikSchreibt();
// Pauses (false) or resumes the chronicle; returns whether it was writing.
bool ChronikSchreiben(bool an);

// A field's name in quotes, as the entries name fields.
QString FeldZitat(int f);

// The entry as the runner prints it: "CHRONIK R=N S=P ART [F=FELD] [WER:BETRAG ...] «TEXT»".
QString ChronikZeile(const Chronikeintrag& e);
