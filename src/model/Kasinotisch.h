// The casino's blackjack table as a visit leaves it.
#pragma once

#include "model/Adressat.h"
#include "model/Reihe.h"

#include <QString>
#include <cstdint>

// The card pictures: the back, then 52 faces.
constexpr int AnzahlKartenbilder = 53;
constexpr int AnzahlKarten = AnzahlKartenbilder - 1; // without the back

// The table of the visit that runs or ran last.
struct Blackjacktisch {
    Reihe<bool, AnzahlKarten> Stapel;
    int SpielerAugen = 0;
    int BankAugen = 0;
    int KartenPlatz = 1;
    bool BankAmZug = false;
    bool RundeVorbei = false; // the result is shown: only "Beenden", "Noch ein Spiel" and the abort act
    int Runden = 0;
    bool Geschlossen = false;
    int32_t Einsatz = 0;
    int32_t SpielErgebnis = 0;
    int32_t GesamtErgebnis = 0;
    QString Spielername;
    Adressat Gast; // whom the window and its boxes are for
    bool operator==(const Blackjacktisch&) const = default;
};
