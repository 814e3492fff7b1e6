// The casino's blackjack against the bank: the cards' values, the rounds and the visit's result.
#pragma once

#include "casino/Karten.h"
#include "model/Reihe.h"
#include "platform/Plattform.h"

#include <QString>
#include <array>
#include <cstdint>

constexpr int AnzahlKarten = AnzahlKartenbilder - 1; // without the back
// The value of each card, by its index in the deck; 0 for the back.
extern const std::array<uint8_t, AnzahlKartenbilder> KartenAugen;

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
};
extern Blackjacktisch Tisch;

// Opens the casino window and plays rounds for the stake until the player leaves or aborts; returns the
// visit's sum (positive: the player has won).
int32_t KasinoSpiel(Adressat an, const QString& Spielername, int32_t Einsatz);
// The rounds begun in the last visit.
int KasinoRunden();
// An empty table, as before the first visit.
void KasinotischZuruecksetzen();
