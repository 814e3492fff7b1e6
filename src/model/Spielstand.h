// The rules' queries of the running game: reset, chain queries, the credit rule and the invariants.
#pragma once

#include "model/Partie.h"

#include <QString>
#include <array>
#include <cstdint>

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
// Each chain's one owner, by the chain's number, from one pass over the board: for the queries that ask
// about every shop, where a pass per shop would read the board once for each.
struct Kettenlage {
    static constexpr int16_t Keiner = -1;  // no field of that chain seen
    static constexpr int16_t Mehrere = -2; // fields of several owners (or free ones beside owned)
    std::array<int16_t, 256> Besitzer;
    // What KetteKomplett(i, p) says of the board that the pass read. Field i is one of its chain, so a
    // chain owned by p alone includes it.
    bool Komplett(int i, int p) const { return p != 0 && Besitzer[Spiel.Feld[i].Kette] == p; }
};
Kettenlage KettenErmitteln();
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
