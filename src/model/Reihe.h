// A fixed array indexed from 1, as the game counts fields, players and levels.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

template <class T, int N> struct Reihe {
    std::array<T, N + 1> Werte{}; // slot 0 stays unused

    constexpr T& operator[](int i) {
        assert(i >= 1 && i <= N);
        return Werte[static_cast<std::size_t>(i)];
    }
    constexpr const T& operator[](int i) const {
        assert(i >= 1 && i <= N);
        return Werte[static_cast<std::size_t>(i)];
    }
    constexpr T* begin() { return Werte.data() + 1; }
    constexpr T* end() { return Werte.data() + N + 1; }
    constexpr const T* begin() const { return Werte.data() + 1; }
    constexpr const T* end() const { return Werte.data() + N + 1; }
    static constexpr int Anzahl = N;
    bool operator==(const Reihe&) const = default;
};
