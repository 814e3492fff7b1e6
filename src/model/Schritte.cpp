// The stack of steps that can be taken back.
#include "model/Schritte.h"

#include <algorithm>

namespace {
// Enough for any evening between two throws; the oldest steps go first.
constexpr std::size_t MaxSchritte = 200;

// The newest step is at the back, where it is taken back; the oldest is at the front, where it is
// dropped.
std::deque<Spielstand> Stapel;
uint64_t Endgueltig = 0;
} // namespace

// Makes room before adding, so the stack never holds more than MaxSchritte copies.
void SchrittMerken(const Spielstand& vorher) {
    if (Stapel.size() >= MaxSchritte) Stapel.pop_front();
    Stapel.push_back(vorher);
}

bool SchrittMoeglich() {
    return !Stapel.empty();
}

std::optional<Spielstand> SchrittZuruecknehmen() {
    if (Stapel.empty()) return std::nullopt;
    // The state is moved out first, because pop_back destroys the element.
    Spielstand s = std::move(Stapel.back());
    Stapel.pop_back();
    return s;
}

void SchritteVergessen() {
    Stapel.clear();
}

// Unlike SchritteVergessen this also counts up, so a command that compares EndgueltigStand before
// and after notices it.
void EndgueltigMachen() {
    Stapel.clear();
    ++Endgueltig;
}

uint64_t EndgueltigStand() {
    return Endgueltig;
}

Schrittstand SchritteBeiseite() {
    // The counter is copied and goes on from its value; only the stack is handed over.
    Schrittstand s{std::move(Stapel), Endgueltig};
    // A moved-from deque has no guaranteed content, so it is emptied explicitly.
    Stapel.clear();
    return s;
}

// Overwrites stack and counter alike, which discards whatever was remembered or made final since
// SchritteBeiseite.
void SchritteZurueck(Schrittstand s) {
    Stapel = std::move(s.Stapel);
    Endgueltig = s.Endgueltig;
}

// Compares member by member; a new member of the state that a step can change has to be added
// here, or its change goes unnoticed.
bool GleichesSpiel(const Spielstand& a, const Spielstand& b) {
    for (int i = 1; i <= AnzahlFelder; ++i) {
        const Feld& f = a.Feld[i];
        const Feld& g = b.Feld[i];
        // Name, kind, prices and chain are left out, since they come from the constant board
        // table.
        if (f.Besitzer != g.Besitzer || f.Aufschlag != g.Aufschlag ||
            !std::equal(f.Ausbau.begin(), f.Ausbau.end(), g.Ausbau.begin()) || f.Markiert != g.Markiert ||
            f.AnfrageErlaubt != g.AnfrageErlaubt)
            return false;
    }
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = a.Spieler[p];
        const Spieler& t = b.Spieler[p];
        if (s.Taler != t.Taler || s.Limit != t.Limit || s.Position != t.Position || s.Zaehler != t.Zaehler ||
            s.SpieltMit != t.SpieltMit || s.Verloren != t.Verloren || s.Automatisch != t.Automatisch ||
            s.ImUrlaub != t.ImUrlaub || a.Spielername[p] != b.Spielername[p])
            return false;
    }
    return a.AmZug == b.AmZug && a.Jackpot == b.Jackpot && a.SpielEnde == b.SpielEnde &&
           a.Handelspreis == b.Handelspreis;
}
