// The constant board table: every number that SpielfeldAufbauen stores.
#pragma once

#include <array>
#include <cstdint>

constexpr int AnzahlFelder = 38;
constexpr int AnzahlSpieler = 4;
constexpr int AnzahlStufen = 5;
constexpr uint8_t AktionsfeldArt = 11; // the Art of every action field

// The action fields, by their number on the board; landing on each runs its own action.
enum class Aktionsfeld {
    Start = 1,
    Frage = 3,
    Post = 8,
    Wertsteigerung = 11,
    Jackpot = 20,
    ZweiteFrage = 22,
    Urlaub = 30,
    Kasino = 35,
};
constexpr int Feldnummer(Aktionsfeld f) {
    return static_cast<int>(f);
}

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
