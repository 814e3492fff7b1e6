// A letter of the post field's stack.
#pragma once

#include <QString>
#include <cstdint>

constexpr int AnzahlBriefe = 50;

struct Brief {
    QString Text;
    int16_t Betrag = 0; // positive: the player receives it; negative: a bill
    bool operator==(const Brief&) const = default;
};
