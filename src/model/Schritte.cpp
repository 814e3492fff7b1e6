// The stack of steps that can be taken back.
#include "model/Schritte.h"

#include <utility>

namespace {
// Enough for any evening between two throws; the oldest steps go first.
constexpr std::size_t MaxSchritte = 200;

constexpr std::deque<Schritt>& Stapel = LaufendePartie.Schritte.Stapel;
constexpr uint64_t& Endgueltig = LaufendePartie.Schritte.Endgueltig;
constexpr std::optional<Kaufentscheidung>& Entscheidung = LaufendePartie.Schritte.Entscheidung;
} // namespace

void SchrittMerken(const Spielstand& vorher, const QString& was, const QString& artikel) {
    if (Stapel.size() >= MaxSchritte) Stapel.pop_front();
    Stapel.push_back({vorher, was, artikel, vorher.AmZug});
}

bool SchrittMoeglich() {
    return !Stapel.empty();
}

std::optional<Schritt> SchrittZuruecknehmen() {
    if (Stapel.empty()) return std::nullopt;
    Schritt s = std::move(Stapel.back());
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

bool GleichesSpiel(const Spielstand& a, const Spielstand& b) {
    if (a.GewaehltesFeld == b.GewaehltesFeld) return a == b; // no copy needed
    Spielstand x = a;
    x.GewaehltesFeld = b.GewaehltesFeld;
    return x == b;
}

void KaufentscheidungMerken(const Spielstand& vorher, uint64_t endgueltig, const QString& was,
                            const QString& artikel) {
    Entscheidung = Kaufentscheidung{vorher, Spiel, endgueltig, was, artikel};
}

bool KaufentscheidungAlsSchritt() {
    if (!Entscheidung) return false;
    Kaufentscheidung k = std::move(*std::exchange(Entscheidung, std::nullopt));
    if (k.Endgueltig != Endgueltig) return false;
    // The turn is the only thing that may have moved since the purchase: the landing ended with it.
    k.Nachher.AmZug = Spiel.AmZug;
    if (!GleichesSpiel(k.Nachher, Spiel)) return false;
    const int kaeufer = k.Vorher.AmZug;
    k.Vorher.AmZug = Spiel.AmZug;
    if (GleichesSpiel(k.Vorher, Spiel)) return false;
    SchrittMerken(k.Vorher, k.Was, k.Artikel);
    Stapel.back().Wer = kaeufer;
    return true;
}

void KaufentscheidungVergessen() {
    Entscheidung.reset();
}

bool KaufentscheidungenAufzeichnen() {
    return LaufendePartie.Schritte.Aufzeichnen;
}
