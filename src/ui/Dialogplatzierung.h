// Dialogs and boxes of the game open over the board, by the placement rule of shell/Dialoglage.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// The board's 420 × 420 base square on the screen, for the main window that owns w (directly or through
// its dialogs); nothing when no main window owns it.
std::optional<QRect> BrettAufDemSchirm(const QWidget* w);
// The screen position for the frame's top left corner of a window with this client size, owned by
// besitzer; nothing without a board to open over.
std::optional<QPoint> OrtUeberDemBrett(const QWidget* besitzer, QSize groesse);
// What a window system adds around a client area, as the main window shows it.
QSize Rahmenzuschlag(const QWidget* besitzer);

// How much larger than the desktop's font the game's dialogs and boxes owned by besitzer are drawn: the
// board's zoom, never below 1, so that they keep their proportion to the board.
double Dialogzoom(const QWidget* besitzer);
// The desktop's font at that zoom; grenze limits it further (a dialog that would not fit the screen).
QFont Dialogschrift(const QWidget* besitzer, double grenze = 0.0);
// The largest zoom at which a window of this size at zoom 1 (frame included) fits the free area of the
// screen that shows besitzer.
double ZoomBisZumSchirmrand(const QWidget* besitzer, QSize beiEins);
// The gap between the board and a window beside it.
constexpr int AbstandZumBrett = 8;
// Where a window with this frame size goes beside the board: to its right where the free area has room,
// else left of it, below or above; where none has room, the place that covers the least of the board.
QPoint OrtNebenDemBrett(const QRect& brett, QSize rahmen, const QRect& frei);
