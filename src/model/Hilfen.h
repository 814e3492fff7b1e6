// Rounding, cutting, joining and number texts shared by every message of the game.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <initializer_list>
#include <limits>

// To the nearest integer, halves away from zero.
int32_t Runden(double v);
// Runden(n / 100.0) in integers, for the rents the computers ask for all the time: n / 100 is exact at a
// half, and elsewhere at least a hundredth away from one, far beyond the division's error.
constexpr int32_t HundertstelRunden(int32_t n) {
    const int64_t m = n;
    return static_cast<int32_t>(m >= 0 ? (m + 50) / 100 : -((50 - m) / 100));
}

// The first n characters of a text.
QString Kuerzen(const QString& text, int n);

// The length of a text that is not cut.
constexpr int Ungekuerzt = std::numeric_limits<int>::max();
// A message from its pieces: joined with nothing between them, then cut to its first laenge characters.
QString Text(std::initializer_list<QStringView> teile, int laenge = Ungekuerzt);

// Plain decimal, minus sign when negative, no grouping.
inline QString Zahl(int64_t v) {
    return QString::number(v);
}
// An amount as the chronicle and the board write it: with the German thousands dot ("1.500", "-12.000").
QString Tausender(int64_t v);
