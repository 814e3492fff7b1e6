// What the board tells about a field or a player's area when the pointer rests on it: a short German text
// from the game's state, by the same rules that a visit, a sale or the status panel follow.
#pragma once

#include <QString>
#include <cstdint>

// An amount with the German thousands dot and the word "Taler": "12.000 Taler", "-1.500 Taler".
QString TalerMitPunkt(int64_t betrag);

// Field f (1..38): name and kind, owner and levels, price, what a visitor pays today and, for the person on
// turn's own shop, what the sale of the shop or its top level brings.
QString Feldauskunft(int f);
// The area of seat p (1..4): name, cash, credit limit and shops.
QString Spielerauskunft(int p);
// Either of the two for a result of the hit test (1..42); empty for 0.
QString Auskunft(int treffer);

// The same facts in one line, the way a player would say them, for a screen reader: "Musik Müller,
// Besitzer Kunigunde, Stufe 2, Miete 600 Taler" or "Hägar, an der Reihe, 28.600 Taler, Limit 17.570";
// empty for 0.
QString Zugangsname(int treffer);
// The faces the dice panel shows (0 for a blank die): "Würfel: 3 und 5".
QString Wuerfelname(int a, int b);
