// Rounding, cutting and number texts shared by every message of the game.
#pragma once

#include <QString>
#include <cstdint>

// To the nearest integer, halves away from zero.
int32_t Runden(double v);

// The first n characters of a text.
QString Kuerzen(const QString& text, int n);

// Plain decimal, minus sign when negative, no grouping.
inline QString Zahl(int64_t v) {
    return QString::number(v);
}
