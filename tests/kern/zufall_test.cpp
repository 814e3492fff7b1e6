// The production source of chance: uniform, and independent across reseeds in the same instant.
#include "model/Zufallsquelle.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

TEST(Zufallsquelle, GleichverteiltUeberAlleWerte) {
    Zufallsquelle q;
    std::array<int, 7> anzahl{};
    constexpr int Zuege = 70000;
    for (int i = 0; i < Zuege; ++i) {
        q.Saeen(); // as the game does before every draw
        const int z = q.Ziehen(6);
        ASSERT_GE(z, 0);
        ASSERT_LE(z, 6);
        ++anzahl[static_cast<std::size_t>(z)];
    }
    // Chi-square with 6 degrees of freedom; 22.46 is the 0.1 % quantile.
    double chi = 0;
    for (int a : anzahl) chi += (a - Zuege / 7.0) * (a - Zuege / 7.0) / (Zuege / 7.0);
    EXPECT_LT(chi, 22.46);
}

TEST(Zufallsquelle, ZweiSaatenImSelbenAugenblickWiederholenNichts) {
    Zufallsquelle q;
    auto folge = [&q](uint64_t zeit) {
        q.SaeenMit(zeit);
        std::vector<int> f;
        f.reserve(8);
        for (int i = 0; i < 8; ++i) f.push_back(q.Ziehen(52));
        return f;
    };
    // The same clock reading twice, as two reseeds within one hundredth of a second would see it.
    EXPECT_NE(folge(123456789), folge(123456789));
    EXPECT_NE(folge(0), folge(0));
    // And two sources started in the same instant do not draw alike either.
    Zufallsquelle a, b;
    a.Saeen();
    b.Saeen();
    std::vector<int> fa, fb;
    for (int i = 0; i < 8; ++i) {
        fa.push_back(a.Ziehen(1000000));
        fb.push_back(b.Ziehen(1000000));
    }
    EXPECT_NE(fa, fb);
}
