// The arithmetic of kaufrado-farbsicht against published figures, and the two palettes measured with it.
#include "Farbrechnung.h"
#include "ui/Bilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
Linearfarbe Von(QRgb c) {
    return AusSrgb(static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)),
                   static_cast<uint8_t>(qBlue(c)));
}

double KleinsterAbstand(Farbpalette palette, Farbsehen sehen) {
    const auto& farben = Spielerfarben(palette);
    double d = 1e9;
    for (std::size_t a = 1; a < farben.size(); ++a)
        for (std::size_t b = a + 1; b < farben.size(); ++b)
            d = std::min(
                d, DeltaE2000(Lab(Gesehen(Von(farben[a]), sehen)), Lab(Gesehen(Von(farben[b]), sehen))));
    return d;
}
} // namespace

TEST(FarbsichtTest, SrgbKurveBeideRichtungen) {
    EXPECT_NEAR(Linear(0.5), 0.214041, 1e-6);
    EXPECT_NEAR(Kodiert(0.214041), 0.5, 1e-6);
    EXPECT_NEAR(Linear(0.04), 0.04 / 12.92, 1e-12); // the straight piece near black
    for (int v : {0, 1, 10, 11, 128, 254, 255}) {
        const auto c = ZuSrgb(AusSrgb(static_cast<uint8_t>(v), 0, 0));
        EXPECT_EQ(c[0], v);
    }
}

// Pure sRGB red gives each matrix's first column (clamped), and white stays white: every row sums to one.
TEST(FarbsichtTest, MachadoMatrizenAufBekanntenFarben) {
    struct Fall {
        Farbsehen Sehen;
        Linearfarbe Rot;
    };
    for (const Fall& f :
         {Fall{Farbsehen::Normal, {1, 0, 0}}, Fall{Farbsehen::Protanopie, {0.152286, 0.114503, 0}},
          Fall{Farbsehen::Deuteranopie, {0.367322, 0.280085, 0}},
          Fall{Farbsehen::Tritanopie, {1, 0, 0.004733}}}) {
        const Linearfarbe rot = Gesehen({1, 0, 0}, f.Sehen);
        const Linearfarbe weiss = Gesehen({1, 1, 1}, f.Sehen);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(rot[i], f.Rot[i], 1e-6) << Name(f.Sehen) << " " << i;
            EXPECT_NEAR(weiss[i], 1, 1e-5) << Name(f.Sehen) << " " << i;
        }
    }
    // Deuteranopia takes sRGB green (0, 255, 0) to the second column, encoded.
    const auto gruen = ZuSrgb(Gesehen(AusSrgb(0, 255, 0), Farbsehen::Deuteranopie));
    EXPECT_EQ(gruen[0], static_cast<uint8_t>(std::lround(Kodiert(0.860646) * 255)));
    EXPECT_EQ(gruen[1], static_cast<uint8_t>(std::lround(Kodiert(0.672501) * 255)));
    EXPECT_EQ(gruen[2], static_cast<uint8_t>(std::lround(Kodiert(0.042940) * 255)));
}

TEST(FarbsichtTest, LabBekannterFarben) {
    struct Fall {
        Linearfarbe Farbe;
        Labfarbe Soll;
    };
    for (const Fall& f : {Fall{{1, 1, 1}, {100, 0, 0}}, Fall{{0, 0, 0}, {0, 0, 0}},
                          Fall{AusSrgb(255, 0, 0), {53.24, 80.09, 67.20}},
                          Fall{AusSrgb(0, 0, 255), {32.30, 79.19, -107.86}}}) {
        const Labfarbe l = Lab(f.Farbe);
        EXPECT_NEAR(l.L, f.Soll.L, 0.01);
        EXPECT_NEAR(l.a, f.Soll.a, 0.01);
        EXPECT_NEAR(l.b, f.Soll.b, 0.01);
    }
}

// Pairs from Sharma, Wu and Dalal's test data for CIEDE2000, the hue-angle and grey cases among them.
TEST(FarbsichtTest, DeltaE2000WieDieVeroeffentlichtenPaare) {
    struct Fall {
        Labfarbe A, B;
        double Soll;
    };
    for (const Fall& f :
         {Fall{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425}, Fall{{50, 0, 0}, {50, -1, 2}, 2.3669},
          Fall{{50, 2.5, 0}, {73, 25, -18}, 27.1492}, Fall{{50, 2.5, 0}, {61, -5, 29}, 22.8977},
          Fall{{50, 2.5, 0}, {56, -27, -3}, 31.9030}, Fall{{50, 2.5, 0}, {58, 24, 15}, 19.4535},
          Fall{{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644}}) {
        EXPECT_NEAR(DeltaE2000(f.A, f.B), f.Soll, 5e-5);
        EXPECT_NEAR(DeltaE2000(f.B, f.A), f.Soll, 5e-5);
    }
    EXPECT_EQ(DeltaE2000({40, 10, -20}, {40, 10, -20}), 0);
}

double Abstand(QRgb a, QRgb b, Farbsehen s) {
    return DeltaE2000(Lab(Gesehen(Von(a), s)), Lab(Gesehen(Von(b), s)));
}

// The board's own seats run together for dichromats: red and green keep only a lightness step for a
// deuteranope, green and yellow come close under protanopia and deuteranopia, cyan and green under
// tritanopia. The other palette keeps every pair apart under all three, by more than the classic one.
TEST(FarbsichtTest, FarbenblindePaletteBleibtUnterscheidbar) {
    const auto& k = Spielerfarben(Farbpalette::Klassisch);
    EXPECT_LT(Abstand(k[2], k[3], Farbsehen::Deuteranopie), Abstand(k[2], k[3], Farbsehen::Normal) / 4);
    for (Farbsehen s : {Farbsehen::Protanopie, Farbsehen::Deuteranopie, Farbsehen::Tritanopie}) {
        EXPECT_LT(KleinsterAbstand(Farbpalette::Klassisch, s), 10) << Name(s);
        EXPECT_GT(KleinsterAbstand(Farbpalette::Farbenblind, s), 12) << Name(s);
    }
    EXPECT_GT(KleinsterAbstand(Farbpalette::Farbenblind, Farbsehen::Normal), 30);
}
