// Colour vision arithmetic for kaufrado-farbsicht: dichromacy simulated after Machado, Oliveira and
// Fernandes (2009, severity 1.0) in linear RGB, and colour distances as CIEDE2000 in CIELAB (D65).
#pragma once

#include <array>
#include <cstdint>

using Linearfarbe = std::array<double, 3>; // linear sRGB, 0..1
struct Labfarbe {
    double L = 0, a = 0, b = 0;
};

enum class Farbsehen { Normal, Protanopie, Deuteranopie, Tritanopie };
constexpr std::array<Farbsehen, 4> AlleFarbsehen = {Farbsehen::Normal, Farbsehen::Protanopie,
                                                    Farbsehen::Deuteranopie, Farbsehen::Tritanopie};
const char* Name(Farbsehen s);

// The sRGB transfer curve, both ways, on 0..1.
double Linear(double srgb);
double Kodiert(double linear);
Linearfarbe AusSrgb(uint8_t r, uint8_t g, uint8_t b);
// Back to 8-bit sRGB, clamped and rounded.
std::array<uint8_t, 3> ZuSrgb(const Linearfarbe& f);

// The colour as seen with this kind of vision (Normal leaves it as it is), clamped to the gamut.
Linearfarbe Gesehen(const Linearfarbe& f, Farbsehen s);

Labfarbe Lab(const Linearfarbe& f);
// Sharma, Wu and Dalal's formulation, kL = kC = kH = 1.
double DeltaE2000(const Labfarbe& x, const Labfarbe& y);
