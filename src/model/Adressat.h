// Whom a message, a question or a dialog is for.
#pragma once

// One seat (1..4), or everybody at the table (0).
struct Adressat {
    int Sitz = 0;
    bool operator==(const Adressat&) const = default;
};
constexpr Adressat AnAlle{};
constexpr Adressat AnSitz(int p) {
    return {p};
}
