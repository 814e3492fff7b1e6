// The casino field: the stake dialog and the settlement of a visit.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

constexpr int32_t Mindesteinsatz = 500;

struct GepruefterEinsatz {
    int32_t Einsatz = Mindesteinsatz;
    bool ZuKlein = false; // a number below the minimum was typed: the player hears about it
};

// The stake from the typed text: its first four characters, as a whole a signed decimal number.
GepruefterEinsatz EinsatzPruefen(const QString& getippt);
// The EinsatzDialog; nothing when the user cancelled.
std::optional<int32_t> EinsatzAbfragen();
