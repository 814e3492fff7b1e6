// Dialogs and boxes of the game open over the board, by the placement rule of shell/Dialoglage.
#pragma once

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
