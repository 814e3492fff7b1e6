// The post field's 50 letters, built once at start-up.
#pragma once

#include "model/Reihe.h"

#include <QString>
#include <cstdint>

constexpr int AnzahlBriefe = 50;

struct Brief {
    QString Text;
    int16_t Betrag = 0; // positive: the player receives it; negative: a bill
};

extern Reihe<Brief, AnzahlBriefe> Briefe;
