// The constant board table: every number that SpielfeldAufbauen stores.
#pragma once

#include <array>
#include <cstdint>

constexpr int AnzahlFelder = 38;
constexpr int AnzahlSpieler = 4;
constexpr int AnzahlStufen = 5;
constexpr uint8_t Aktionsfeld = 11; // the Art of every action field

struct FeldVorlage {
    const char* Name; // UTF-8
    uint8_t Art;
    uint8_t Kette;
    int32_t Preis;
    int32_t Erloes;
    std::array<int32_t, AnzahlStufen> AusbauPreis;
    std::array<int32_t, AnzahlStufen> AusbauErloes;
};

// Index 0 is field 1 ("Start").
extern const std::array<FeldVorlage, AnzahlFelder> Spielbrett;

// The level names, by level 1..5.
extern const std::array<const char*, AnzahlStufen + 1> Ausbaustufe;
