// The one game state: board, players, options and display flags, with reset and chain queries.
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
};

struct Punkt {
    int16_t x = 0;
    int16_t y = 0;
};

// Where each player's piece waits before its first move, on the 420 × 420 board (slot 0 unused).
inline constexpr std::array<Punkt, AnzahlSpieler + 1> StartplatzBasis = {
    {{0, 0}, {171, 151}, {318, 151}, {172, 313}, {318, 312}}};

struct Spielstand {
    Reihe<::Feld, AnzahlFelder> Feld;
    Reihe<::Spieler, AnzahlSpieler> Spieler;
    Reihe<QString, AnzahlSpieler> Spielername;
    uint8_t AmZug = 1;
    int32_t Jackpot = 0;
    bool FragenStellen = true;
    bool GeldImUrlaub = false;
    bool AutodialogeZeigen = true;
    bool SpielEnde = false;
    uint8_t GewaehltesFeld = 0;
    bool LeereWuerfelZeigen = true;
    bool FigurUnterwegs = false;
    bool KasinoOffen = false;
    Reihe<Punkt, AnzahlSpieler> Startplatz;
    int32_t Handelspreis = 0;
};

extern Spielstand Spiel;

// 1.0 or 1.2, from the screen width at start-up.
extern double Massstab;

constexpr int MaxNamenLaenge = 9;
constexpr int32_t Startkapital = 30000;
// A shop's surcharge rises in these steps up to its highest value.
constexpr int AufschlagSchritt = 5;
constexpr int Hoechstaufschlag = 50;

void SpielfeldAufbauen();
void SpielZuruecksetzen(bool Vollstaendig, Spielstand& st = Spiel);

QString ArtName(int i);
bool IstGeschaeft(int i);
bool KetteKomplett(int i, int p);
bool KetteAusgebaut(int i);
int ErstesMarkiertesFeld();
int HoechsteStufe(int i);

// Sets levels 1..h and clears the rest, keeping the levels a run from 1.
void AusbauSetzen(int i, int h);

// The player whose turn it is.
::Spieler& Aktiver();
const QString& AktiverName();

// The credit rule: cash plus credit limit cover the amount.
constexpr bool Deckt(int64_t taler, int64_t limit, int64_t betrag) {
    return taler + limit >= betrag;
}
// Taler + Limit of player p, wide enough that no sum or multiple of it overflows.
int64_t Kredit(int p);
// Player p can pay or buy this amount.
bool KannZahlen(int p, int64_t betrag);

// Jederzeit: what no step of a turn may break. ZwischenBefehlen: also what holds whenever the game waits
// for a command (a seat that takes part is due, seat 1 is a person, a person is still in the game), so
// exactly the states the running game reaches or its own dialogs set.
enum class Pruefung { Jederzeit, ZwischenBefehlen };
// The game state's invariants; empty when all hold, else what is broken.
QString SpielstandFehler(const Spielstand& s = Spiel, Pruefung wann = Pruefung::Jederzeit);
inline bool SpielstandIstOk(const Spielstand& s = Spiel, Pruefung wann = Pruefung::Jederzeit) {
    return SpielstandFehler(s, wann).isEmpty();
}
