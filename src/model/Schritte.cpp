// The stack of steps that can be taken back.
#include "model/Schritte.h"

namespace {
// Enough for any evening between two throws; the oldest steps go first.
constexpr std::size_t MaxSchritte = 200;

constexpr std::deque<Spielstand>& Stapel = LaufendePartie.Schritte.Stapel;
constexpr uint64_t& Endgueltig = LaufendePartie.Schritte.Endgueltig;
} // namespace

void SchrittMerken(const Spielstand& vorher) {
    if (Stapel.size() >= MaxSchritte) Stapel.pop_front();
    Stapel.push_back(vorher);
}

bool SchrittMoeglich() {
    return !Stapel.empty();
}

std::optional<Spielstand> SchrittZuruecknehmen() {
    if (Stapel.empty()) return std::nullopt;
    Spielstand s = std::move(Stapel.back());
    Stapel.pop_back();
    return s;
}

void SchritteVergessen() {
    Stapel.clear();
}

void EndgueltigMachen() {
    Stapel.clear();
    ++Endgueltig;
}

uint64_t EndgueltigStand() {
    return Endgueltig;
}

bool GleichesSpiel(const Spielstand& a, const Spielstand& b) {
    Spielstand x = a;
    x.GewaehltesFeld = b.GewaehltesFeld;
    return x == b;
}
