// The top-ten ranking list "Kaufrado.rng": its entries, the placing of results and the RangDialog.
#pragma once

#include "model/Reihe.h"

#include <QString>
#include <cstdint>

struct RangEintrag {
    QString Name;    // 0 to 9 characters
    QString Datum;   // "TT.MM.JJJJ"
    QString Uhrzeit; // "HH:MM"
    uint8_t Besitz = 0;
    int32_t Vermoegen = 0;
    bool operator==(const RangEintrag&) const = default;
};

constexpr int RangPlaetze = 10;
constexpr int RangEintragGroesse = 32;

// The list as last read or filled, place 1 first, sorted by Vermoegen, highest first.
extern Reihe<RangEintrag, RangPlaetze> Rangliste;

// False (after the "Hinweis" message) when the file is missing or is not ten sound records; the list
// is then left as it was.
bool RanglisteLesen();
// A file there that cannot be read is first kept as "Kaufrado.rng.defekt", with a word to the player.
void RanglisteSchreiben();
// Enters every player who still takes part, at the place the result earns.
void ErgebnisseEintragen();
// At the end of a game (Eintragen true: the results are entered and the list stored) and on request.
void RanglisteZeigen(bool Eintragen);
