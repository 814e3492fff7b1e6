// The records of the rule state: the fields, the players and the game they play, and the options.
#pragma once

#include "model/Reihe.h"
#include "model/Spielbrett.h"

#include <QString>
#include <array>
#include <cstdint>

struct Feld {
    QString Name;
    uint8_t Art = AktionsfeldArt;
    int32_t Preis = 0;
    int32_t Erloes = 0;
    uint8_t Besitzer = 0;
    uint8_t Kette = 0;
    uint8_t Aufschlag = 0;
    Reihe<int32_t, AnzahlStufen> AusbauPreis;
    Reihe<int32_t, AnzahlStufen> AusbauErloes;
    Reihe<bool, AnzahlStufen> Ausbau;
    bool Markiert = false;
    bool AnfrageErlaubt = true;
    bool operator==(const Feld&) const = default;
};

struct Spieler {
    int32_t Taler = 0;
    int32_t Limit = 0;
    uint8_t Position = 0;
    uint8_t Zaehler = 0;
    bool SpieltMit = true;
    bool Verloren = false;
    bool Automatisch = false;
    bool ImUrlaub = false;
    bool operator==(const Spieler&) const = default;
};

struct Spielstand {
    Reihe<::Feld, AnzahlFelder> Feld;
    Reihe<::Spieler, AnzahlSpieler> Spieler;
    Reihe<QString, AnzahlSpieler> Spielername;
    uint8_t AmZug = 1;
    int32_t Jackpot = 0;
    bool SpielEnde = false;
    uint8_t GewaehltesFeld = 0; // the field the command under way acts on: clicked, landed on or chosen
    int32_t Handelspreis = 0;
    std::array<uint8_t, 2> Augen{}; // the dice as last shown: the last throw, 0 for a blank die
    bool operator==(const Spielstand&) const = default;
};

// The three options of the menu "Einstellungen", kept in the settings file rather than a saved game.
struct Spieloptionen {
    bool FragenStellen = true;
    bool GeldImUrlaub = false;
    bool AutodialogeZeigen = true;
    bool operator==(const Spieloptionen&) const = default;
};
