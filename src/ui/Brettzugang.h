// The board by keyboard and for screen readers: where the keyboard's place on the board goes for a key,
// and the board's accessible tree, one child for each field, each player's area and the dice.
#pragma once

#include "model/Spielbrett.h"

#include <Qt>
#include <functional>

class QAccessibleEvent;
class QWidget;

// The keyboard's places: the fields 1..38 and the player areas 39..42, as the hit test numbers them; the
// dice panel is the accessible tree's last child, never a place of the keyboard.
constexpr int LetztesZiel = AnzahlFelder + AnzahlSpieler;
constexpr int Wuerfelziel = LetztesZiel + 1;

// The place a key moves to from ziel, or 0 when the key does not move: an arrow to the nearest place in
// that direction on the screen (along the circuit on its side, into the player areas and out again), Page
// Down and Page Up to the next and the previous place in the order of the circuit (the fields in a ring,
// the areas in a ring of their own), Home to the field of the piece on turn, End to its seat's area.
int Tastenziel(int ziel, Qt::Key taste);

// Makes the board's client area known to the accessibility framework; once is enough.
void BrettzugangEinrichten();
// Tells a screen reader that the keyboard's place on the board is ziel.
void BrettfokusMelden(QWidget* brett, int ziel);
// Hears every event the board sends to the accessibility framework too (none: only the framework), so
// that a test sees them where no screen reader runs.
void BrettzugangMithoeren(std::function<void(const QAccessibleEvent&)> hoerer);
