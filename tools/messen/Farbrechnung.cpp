// Colour vision arithmetic: the sRGB curve, Machado's matrices, CIELAB and CIEDE2000.
#include "Farbrechnung.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color Vision
// Deficiency" (IEEE TVCG 15(6), 2009), the matrices for severity 1.0.
constexpr Matrix Protan = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// In these matrices each row gives one output channel from linear red, green and blue. The rows
// sum to about 1, so white and greys keep their colour: 0.367322 + 0.860646 - 0.227968 = 1.
constexpr Matrix Deutan = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Tritan = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

Linearfarbe Mal(const Matrix& m, const Linearfarbe& f) {
    Linearfarbe e{};
    // Negative weights can push a channel out of range, so each is clamped. Pure green through
    // Protan gives 1.052583, 0.786281, -0.048116 and becomes 1, 0.786281, 0.
    for (std::size_t i = 0; i < 3; ++i)
        e[i] = std::clamp(m[i][0] * f[0] + m[i][1] * f[1] + m[i][2] * f[2], 0.0, 1.0);
    return e;
}

double Grad(double rad) {
    return rad * 180 / std::numbers::pi;
}
double Bogen(double grad) {
    return grad * std::numbers::pi / 180;
}
} // namespace

const char* Name(Farbsehen s) {
    switch (s) {
    case Farbsehen::Protanopie:
        return "Protanopie";
    case Farbsehen::Deuteranopie:
        return "Deuteranopie";
    case Farbsehen::Tritanopie:
        return "Tritanopie";
    case Farbsehen::Normal:
        break;
    }
    // Normal leaves the switch by break and ends here, as would a value outside the enumeration,
    // so the result is never null.
    return "normal";
}

double Linear(double srgb) {
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

// Inverse of Linear; the threshold is 0.04045 / 12.92, so both switch pieces at the same colour.
// Negative input takes the straight piece and never reaches pow.
double Kodiert(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

Linearfarbe AusSrgb(uint8_t r, uint8_t g, uint8_t b) {
    return {Linear(r / 255.0), Linear(g / 255.0), Linear(b / 255.0)};
}

std::array<uint8_t, 3> ZuSrgb(const Linearfarbe& f) {
    std::array<uint8_t, 3> e{};
    // Clamping comes before the cast, since a value outside 0..255 would not survive in uint8_t.
    // Linear 0.5 encodes to about 0.7354, times 255 is 187.5, stored as 188.
    for (std::size_t i = 0; i < 3; ++i)
        e[i] = static_cast<uint8_t>(std::lround(std::clamp(Kodiert(f[i]), 0.0, 1.0) * 255));
    return e;
}

Linearfarbe Gesehen(const Linearfarbe& f, Farbsehen s) {
    switch (s) {
    case Farbsehen::Protanopie:
        return Mal(Protan, f);
    case Farbsehen::Deuteranopie:
        return Mal(Deutan, f);
    case Farbsehen::Tritanopie:
        return Mal(Tritan, f);
    case Farbsehen::Normal:
        break;
    }
    return f;
}

Labfarbe Lab(const Linearfarbe& f) {
    // sRGB's primaries to XYZ, white D65.
    const double x = 0.4124564 * f[0] + 0.3575761 * f[1] + 0.1804375 * f[2];
    const double y = 0.2126729 * f[0] + 0.7151522 * f[1] + 0.0721750 * f[2];
    const double z = 0.0193339 * f[0] + 0.1191920 * f[1] + 0.9503041 * f[2];
    // Cube root with a straight piece near black. Both meet at t = (6/29)^3, where each gives
    // 6/29; h(0) = 4/29 makes L exactly 116 * 4/29 - 16 = 0 for black.
    const auto h = [](double t) {
        constexpr double d = 6.0 / 29;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
    };
    // Dividing by the white point brings white to 1, 1, 1 and so to L = 100, a = b = 0. Y needs no
    // division because its white is already 1.
    const double fx = h(x / 0.95047), fy = h(y), fz = h(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE2000(const Labfarbe& x, const Labfarbe& y) {
    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    const double cm7 = std::pow((c1 + c2) / 2, 7);
    // Stretches the a axis for weak colours: g is 0.5 at chroma 0, about 0.15 at mean chroma 25,
    // and nears 0 for strong ones.
    const double g = 0.5 * (1 - std::sqrt(cm7 / (cm7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double c1s = std::hypot(a1, x.b), c2s = std::hypot(a2, y.b);
    const auto winkel = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = Grad(std::atan2(b, a));
        // atan2 yields -180..180, while the mean hue below expects 0..360.
        return h < 0 ? h + 360 : h;
    };
    const double h1 = winkel(x.b, a1), h2 = winkel(y.b, a2);
    // A grey has no hue, so the hue difference is 0 as soon as either colour is grey.
    const bool grau = c1s * c2s == 0;
    double dh = grau ? 0 : h2 - h1;
    // Takes the short way round the circle: hues 350 and 10 give -340, then 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
    const double dL = y.L - x.L, dC = c2s - c1s;
    const double dH = 2 * std::sqrt(c1s * c2s) * std::sin(Bogen(dh / 2));
    const double lm = (x.L + y.L) / 2, cm = (c1s + c2s) / 2;
    double hm = h1 + h2;
    // Mean hue on the same short arc: 350 and 10 sum to 360 and give 0, not 180. With a grey its
    // hue counts as 0, so the plain sum already is the other colour's hue.
    if (!grau) hm = std::abs(h1 - h2) <= 180 ? hm / 2 : (hm < 360 ? (hm + 360) / 2 : (hm - 360) / 2);
    const double t = 1 - 0.17 * std::cos(Bogen(hm - 30)) + 0.24 * std::cos(Bogen(2 * hm)) +
                     0.32 * std::cos(Bogen(3 * hm + 6)) - 0.20 * std::cos(Bogen(4 * hm - 63));
    const double dTheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
    const double cm7s = std::pow(cm, 7);
    const double rc = 2 * std::sqrt(cm7s / (cm7s + std::pow(25.0, 7)));
    // Lightness differences weigh most at mean L 50, where sl is 1; at 100 it is about 1.75.
    const double sl = 1 + 0.015 * (lm - 50) * (lm - 50) / std::sqrt(20 + (lm - 50) * (lm - 50));
    const double sc = 1 + 0.045 * cm, sh = 1 + 0.015 * cm * t;
    // Couples chroma and hue around hue 275, the blues, where dTheta peaks at 30. Far from there
    // it fades to almost nothing.
    const double rt = -std::sin(Bogen(2 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, hh = dH / sh;
    return std::sqrt(l * l + c * c + hh * hh + rt * c * hh);
}
