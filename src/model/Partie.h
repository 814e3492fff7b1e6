// The one game: everything the rules can change, as one value. The rules work on the running game; the
// look-ahead copies it, a reset assigns a fresh one, a comparison sees every part.
#pragma once

#include "model/Brief.h"
#include "model/Chronikstand.h"
#include "model/Geld.h"
#include "model/Kasinotisch.h"
#include "model/Katalogfrage.h"
#include "model/Spielendregeln.h"
#include "model/Spielstandsdaten.h"
#include "model/Zufallsquelle.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <optional>
#include <type_traits>

// The steps a person can take back: copies of the game taken before each of their commands since the last
// random draw or decision of a computer seat.
struct Schritt {
    Spielstand Vorher;
    // What the step did, for the status bar and the chronicle: "Kauf von „…“" with its article ("den").
    QString Was, Artikel;
    int Wer = 0; // the seat that took the step
    bool operator==(const Schritt&) const = default;
};

// A person's purchase in the buy dialog after a throw: the game before it was booked and right after it,
// and how many random draws and computer decisions had been made before the dialog.
struct Kaufentscheidung {
    Spielstand Vorher, Nachher;
    uint64_t Endgueltig = 0;
    QString Was, Artikel;
    bool operator==(const Kaufentscheidung&) const = default;
};

struct Schrittstand {
    std::deque<Schritt> Stapel;
    uint64_t Endgueltig = 0; // grows with every random draw or computer decision
    std::optional<Kaufentscheidung> Entscheidung;
    bool Aufzeichnen = true; // false while the game is played ahead in thought: nothing there is taken back
    bool operator==(const Schrittstand&) const = default;
};

// A member added here is copied by the look-ahead, compared by its guard and reset with the game, with no
// other line to change. What belongs to the program instead (settings, ranking list, preferences, ports,
// the autosave's bookkeeping) lives beside it; docs/architektur.md names each and says why.
struct Partie {
    Spielstand Spiel;
    Spieloptionen Optionen;
    Katalogfrage Frage;   // the question drawn for the current visit
    Blackjacktisch Tisch; // the casino table of the visit that runs or ran last
    Reihe<Brief, AnzahlBriefe> Briefe;
    Spielendregeln Endregeln;
    Geldaenderung OffeneBuchung; // what the bookings moved since the chronicle last took them
    Chronikstand Chronik;
    bool ChronikSchreibt = true; // false while the game is played ahead in thought
    Schrittstand Schritte;
    QString Dateiname; // the path last chosen in a file dialog, offered by the next one
    Zufallsquelle Zufall;
    // Seats of players gone from a network game, which the classic computer plays until they are back;
    // index 1..4. Not the seat's own setting: it is neither saved nor shown as "Automatisch".
    std::array<bool, 5> Vertreten{};
    bool operator==(const Partie&) const = default;
};

// No constructor of its own, so that copying stays the compiler's, member by member.
static_assert(std::is_aggregate_v<Partie>);

// The running game.
extern Partie LaufendePartie;

// Its parts by the names the rules use.
inline constexpr Spielstand& Spiel = LaufendePartie.Spiel;
inline constexpr Spieloptionen& Optionen = LaufendePartie.Optionen;
