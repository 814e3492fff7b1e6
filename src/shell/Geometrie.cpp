// The board geometry table, the scaled places derived from it and the hit test.
#include "shell/Geometrie.h"

#include "model/Hilfen.h"

#include <algorithm>
#include <cassert>

// Keeps the board's places as tables in base coordinates, turns them into scaled pixels, and turns
// a window point back into a field or player area. A field or player number picks a table row or
// side, and Skaliert rounds the result; FeldZelle, BesitzerFleck and AusbauFleck stay unscaled.
// Massstab is the shared state: the default scale of the drawing places, read anew at each call,
// and the divisor in FeldAnPunkt, so it must not be 0.
double Massstab = 1.0;

namespace {
// Hit ranges are base coordinates less 10: the board starts 10 pixels into the window and the hit
// test takes off 20. The bottom row's pixels 370..407 thus become 360..397.
constexpr Spanne Unten = {360, 397};
constexpr Spanne Links = {2, 35};
constexpr Spanne Oben = {2, 38};
constexpr Spanne Rechts = {363, 397};
constexpr Rechteck OhneMarke = {};
} // namespace

// Rows follow the field number, since LageVon indexes by f - 1. The ranges leave out the black
// lines: x 324 lies between field 3 (289..323) and field 2 (325..361) and hits neither.
const std::array<FeldLage, AnzahlFelder> Feldlagen = {{
    {{373, 370}, false, OhneMarke, Rechts, Unten},
    {{335, 370}, true, {335, 370, 371, 407}, {325, 361}, Unten},
    {{299, 370}, false, OhneMarke, {289, 323}, Unten},
    {{263, 370}, true, {263, 370, 297, 407}, {253, 287}, Unten},
    {{227, 370}, true, {227, 370, 261, 407}, {217, 251}, Unten},
    {{191, 370}, true, {191, 370, 225, 407}, {181, 215}, Unten},
    {{155, 370}, true, {155, 370, 189, 407}, {145, 179}, Unten},
    {{119, 370}, false, OhneMarke, {109, 143}, Unten},
    {{83, 370}, true, {83, 370, 117, 407}, {73, 107}, Unten},
    {{47, 370}, true, {47, 370, 81, 407}, {37, 71}, Unten},
    {{12, 370}, false, OhneMarke, Links, Unten},
    {{12, 331}, true, {12, 331, 45, 368}, Links, {321, 358}},
    {{12, 291}, true, {12, 291, 45, 329}, Links, {281, 319}},
    {{12, 251}, true, {12, 251, 45, 289}, Links, {241, 279}},
    {{12, 211}, true, {12, 211, 45, 249}, Links, {201, 239}},
    {{12, 171}, true, {12, 171, 45, 209}, Links, {161, 199}},
    {{12, 131}, true, {12, 131, 45, 169}, Links, {121, 159}},
    {{12, 91}, true, {12, 91, 45, 129}, Links, {81, 119}},
    {{12, 50}, true, {12, 50, 45, 89}, Links, {40, 75}},
    {{12, 12}, false, OhneMarke, Links, Oben},
    {{47, 12}, true, {47, 12, 81, 48}, {37, 71}, Oben},
    {{83, 12}, false, OhneMarke, {73, 107}, Oben},
    {{119, 12}, true, {119, 12, 153, 48}, {109, 143}, Oben},
    {{155, 12}, true, {155, 12, 189, 47}, {145, 179}, Oben},
    {{191, 12}, true, {191, 12, 225, 48}, {181, 215}, Oben},
    {{227, 12}, true, {227, 12, 261, 48}, {217, 251}, Oben},
    {{263, 12}, true, {263, 12, 297, 48}, {253, 287}, Oben},
    {{299, 12}, true, {299, 12, 333, 48}, {289, 323}, Oben},
    {{335, 12}, true, {335, 12, 371, 48}, {325, 361}, Oben},
    {{373, 12}, false, OhneMarke, Rechts, Oben},
    {{373, 50}, true, {373, 50, 407, 89}, Rechts, {40, 79}},
    {{373, 91}, true, {373, 91, 407, 129}, Rechts, {81, 119}},
    {{373, 131}, true, {373, 131, 407, 168}, Rechts, {121, 158}},
    {{373, 171}, true, {373, 171, 407, 209}, Rechts, {161, 199}},
    {{373, 211}, false, OhneMarke, Rechts, {201, 239}},
    {{373, 251}, true, {373, 251, 407, 289}, Rechts, {241, 279}},
    {{373, 291}, true, {373, 291, 407, 329}, Rechts, {281, 319}},
    {{373, 331}, true, {373, 331, 407, 368}, Rechts, {321, 358}},
}};

// Rows must keep the order of Seite, whose value is the index. Versatz 20 moves field 19's owner
// seed from y 50 to 70, past the top strip's inner line at 60.
const std::array<Saatpunkte, 4> SaatpunkteJeSeite = {{
    {{360, 0}, {409, 0}}, // Unten
    {{49, 20}, {4, 0}},   // Links
    {{50, 0}, {4, 0}},    // Oben
    {{363, 20}, {409, 0}} // Rechts
}};

// The hit boxes of the areas exclude their bounds; kept here as inclusive ranges. Per player: turn
// indicator, name, "(Rechner)", Taler, Limit, "spielt nicht mit", start place, picture place, hit ranges,
// then the picture's tab, area and face.
// clang-format off
const std::array<SpielerLage, AnzahlSpieler> Spielerlagen = {{
    {{83, 70}, {118, 95}, {118, 110}, {85, 130}, {85, 150}, {85, 135}, StartplatzBasis[1], {83, 90},
     {73, 181}, {80, 160}, {80, 68, 195, 87}, {80, 88, 195, 178}, {86, 93, 113, 120}},
    {{230, 70}, {230, 95}, {230, 110}, {230, 130}, {230, 150}, {230, 135}, StartplatzBasis[2], {230, 90},
     {220, 328}, {80, 160}, {227, 68, 342, 87}, {227, 88, 342, 178}, {309, 93, 336, 120}},
    {{83, 230}, {118, 260}, {118, 275}, {85, 292}, {85, 312}, {85, 292}, StartplatzBasis[3], {83, 253},
     {73, 181}, {243, 323}, {80, 228, 195, 247}, {80, 248, 195, 340}, {86, 256, 113, 283}},
    {{230, 230}, {230, 260}, {230, 275}, {230, 292}, {230, 312}, {230, 292}, StartplatzBasis[4], {230, 252},
     {220, 328}, {242, 322}, {227, 228, 342, 247}, {227, 248, 342, 340}, {309, 255, 336, 282}},
}};
// clang-format on

const FeldLage& LageVon(int f) {
    // FeldAnPunkt's 0 and 39..42 are not fields and must be sorted out before they come here.
    assert(f >= 1 && f <= AnzahlFelder);
    return Feldlagen[static_cast<std::size_t>(f - 1)];
}

const SpielerLage& SpielerbereichLage(int p) {
    assert(p >= 1 && p <= AnzahlSpieler);
    return Spielerlagen[static_cast<std::size_t>(p - 1)];
}

Seite SeiteVon(int f) {
    assert(f >= 1 && f <= AnzahlFelder);
    // Each test relies on the ones before it, so the corners must be compared in rising order.
    if (f <= EckeUntenLinks) return Seite::Unten;
    if (f <= EckeObenLinks) return Seite::Links;
    if (f <= EckeObenRechts) return Seite::Oben;
    return Seite::Rechts;
}

int Skaliert(int v, double m) {
    return Runden(v * m);
}

Punkt Skaliert(Punkt p, double m) {
    return {static_cast<int16_t>(Skaliert(p.x, m)), static_cast<int16_t>(Skaliert(p.y, m))};
}

// Indexed by p itself, not p - 1, because slot 0 is a filler.
Punkt Startplatz(int p, double m) {
    return Skaliert(StartplatzBasis[static_cast<std::size_t>(p)], m);
}

Punkt FigurPlatz(int p, int f, double m) {
    assert(p >= 1 && p <= AnzahlSpieler);
    const Punkt b = LageVon(f).Basis;
    // The players stand two by two: 1 and 2 above, 3 and 4 below. The offset is added before
    // rounding: on field 10 at scale 1.2, player 2 gets (47 + 17) × 1.2 = 76.8, so 77, where
    // separate rounding would give 56 + 20 = 76.
    const int dx = p % 2 == 0 ? FigurDx : 0;
    const int dy = p >= 3 ? FigurDy : 0;
    return {static_cast<int16_t>(Skaliert(b.x + dx, m)), static_cast<int16_t>(Skaliert(b.y + dy, m))};
}

namespace {
Punkt Saatpunkt(int f, const Saatregel& r, double m) {
    const Punkt b = LageVon(f).Basis;
    const Seite s = SeiteVon(f);
    // Quer is a y for the rows and an x for the side columns. Field 12's owner seed at scale 1.2
    // is x 59 (49 × 1.2) and y 397 + 24 = 421.
    if (s == Seite::Unten || s == Seite::Oben)
        return {static_cast<int16_t>(Skaliert(b.x, m) + Skaliert(r.Versatz, m)),
                static_cast<int16_t>(Skaliert(r.Quer, m))};
    return {static_cast<int16_t>(Skaliert(r.Quer, m)),
            static_cast<int16_t>(Skaliert(b.y, m) + Skaliert(r.Versatz, m))};
}

const Saatpunkte& SaatVon(int f) {
    return SaatpunkteJeSeite[static_cast<std::size_t>(SeiteVon(f))];
}

// Index of a field's column in Spaltenlinien (bottom and top rows) or row in Zeilenlinien (sides).
int Laufplatz(int f) {
    // Numbers run clockwise from the bottom right, but the line tables rise to the right and
    // downwards, so the bottom and left sides count backwards: field 11 gives 0, field 1 gives 10,
    // field 12 gives 8.
    switch (SeiteVon(f)) {
    case Seite::Unten:
        return EckeUntenLinks - f;
    case Seite::Links:
        return EckeObenLinks - f;
    case Seite::Oben:
        return f - EckeObenLinks;
    case Seite::Rechts:
        return f - EckeObenRechts;
    }
    return 0;
}
} // namespace

Punkt BesitzerPunkt(int f, double m) {
    return Saatpunkt(f, SaatVon(f).Besitzer, m);
}
Punkt AusbauPunkt(int f, double m) {
    return Saatpunkt(f, SaatVon(f).Ausbau, m);
}

Rechteck MarkierungsRechteck(int f, double m) {
    const FeldLage& l = LageVon(f);
    if (!l.HatMarkierung) return {};
    const Rechteck& r = l.Markierung;
    return {Skaliert(r.Links, m), Skaliert(r.Oben, m), Skaliert(r.Rechts, m), Skaliert(r.Unten, m)};
}

// Neighbours share a line: field 1 spans x 372..408 and field 2 spans 334..372. The index i + 1
// stays within the tables, as Laufplatz reaches 10 in the rows and 8 in the columns.
Rechteck FeldZelle(int f) {
    const auto i = static_cast<std::size_t>(Laufplatz(f));
    const int aussen = 0, innen = 1;
    switch (SeiteVon(f)) {
    case Seite::Unten:
        return {Spaltenlinien[i], Zeilenlinien[9], Spaltenlinien[i + 1], Zeilenlinien[10]};
    case Seite::Links:
        return {Spaltenlinien[aussen], Zeilenlinien[i], Spaltenlinien[innen], Zeilenlinien[i + 1]};
    case Seite::Oben:
        return {Spaltenlinien[i], Zeilenlinien[aussen], Spaltenlinien[i + 1], Zeilenlinien[innen]};
    case Seite::Rechts:
        return {Spaltenlinien[10], Zeilenlinien[i], Spaltenlinien[11], Zeilenlinien[i + 1]};
    }
    return {};
}

// For shops. The bottom and top strips run the whole width of their field; the side strips stop at them.
Rechteck BesitzerFleck(int f) {
    const Rechteck z = FeldZelle(f);
    const auto innen = [](Seite s) { return BesitzerInnenlinie[static_cast<std::size_t>(s)]; };
    switch (SeiteVon(f)) {
    case Seite::Unten:
        return {z.Links, innen(Seite::Unten), z.Rechts, z.Oben};
    case Seite::Oben:
        return {z.Links, z.Unten, z.Rechts, innen(Seite::Oben)};
    case Seite::Links:
        // Clipping matters only next to the corners: field 19's rows 49..90 become 60..90 and
        // field 12's 330..369 become 330..358. Without it these strips would run into the top and
        // bottom ones.
        return {z.Rechts, std::max(z.Oben, innen(Seite::Oben)), innen(Seite::Links),
                std::min(z.Unten, innen(Seite::Unten))};
    case Seite::Rechts:
        return {innen(Seite::Rechts), std::max(z.Oben, innen(Seite::Oben)), z.Links,
                std::min(z.Unten, innen(Seite::Unten))};
    }
    return {};
}

// The spot lies between the cell's outer line and the board's edge, for the bottom row y 408..419.
// The side spots need no clipping, as their rows end at the corner cells.
Rechteck AusbauFleck(int f) {
    const Rechteck z = FeldZelle(f);
    switch (SeiteVon(f)) {
    case Seite::Unten:
        return {z.Links, z.Unten, z.Rechts, Aussenkante};
    case Seite::Oben:
        return {z.Links, 0, z.Rechts, z.Oben};
    case Seite::Links:
        return {0, z.Oben, z.Links, z.Unten};
    case Seite::Rechts:
        return {z.Rechts, z.Oben, Aussenkante, z.Unten};
    }
    return {};
}

int FeldAnPunkt(int x, int y) {
    // The scale is undone first because the margin and the ranges are in base coordinates. At
    // scale 1.2 the point (480, 480) becomes 400, then 380 in both directions, which is field 1.
    int X = Runden(x / Massstab);
    int Y = Runden(y / Massstab);
    // No field is lost here: the lowest ranges begin at 2, which is 22 before the margin is taken
    // off.
    if (X <= TrefferRand || Y <= TrefferRand) return 0;
    X -= TrefferRand;
    Y -= TrefferRand;
    // Each run of fields shares one range, so the first box that holds the point is what the run-by-run
    // test would find.
    for (int f = 1; f <= AnzahlFelder; ++f) {
        const FeldLage& l = LageVon(f);
        if (l.TrefferX.Enthaelt(X) && l.TrefferY.Enthaelt(Y)) return f;
    }
    // The player areas lie inside the ring and share no point with a field. At scale 1 the point
    // (150, 120) becomes (130, 100), in player 1's area, and gives 39.
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const SpielerLage& l = SpielerbereichLage(p);
        if (l.TrefferX.Enthaelt(X) && l.TrefferY.Enthaelt(Y)) return AnzahlFelder + p;
    }
    return 0;
}
