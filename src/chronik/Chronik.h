// The chronicle of the game: every event as one entry with its round, seat, field, money changes and text.
#pragma once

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

// What an event moved: Taler and Limit per seat (index 1..4; 0 unused) and the jackpot.
struct Geldaenderung {
    std::array<int64_t, 5> Taler{};
    std::array<int64_t, 5> Limit{};
    int64_t Jackpot = 0;
    bool Leer() const;
    Geldaenderung& operator+=(const Geldaenderung& g);
};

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
    std::vector<Chronikeintrag> Eintraege;
    std::vector<Rundenstand> Verlauf;
    int Runde = 1;
    int LetzterSitz = 0; // the seat of the last throw, for the start of a new round
};

extern Chronikstand Chronik;

// Opens a new chronicle, for a new game or a loaded one (whose first entry this is, without money).
void ChronikBeginnen(Ereignis art, const QString& text);
// The entry of an event that has just happened to the player whose turn it is (or, for the editor and the
// money dialog, the person who gave the command): it carries every money change made since the last entry.
void ChronikEintragen(Ereignis art, int feld, const QString& text);
void ChronikEintragen(Ereignis art, int sitz, int feld, const QString& text);

// The money moved since the last entry, not yet in one; every change of Taler, Limit or Jackpot lands here.
Geldaenderung& OffeneBuchung();

// The entry as the runner prints it: "CHRONIK R=N S=P ART [F=FELD] [WER:BETRAG ...] «TEXT»".
QString ChronikZeile(const Chronikeintrag& e);
