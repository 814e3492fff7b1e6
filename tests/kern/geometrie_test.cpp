// The board geometry: hit test, slots, seed points and the picture layout that must hold them.
#include "Kern.h"

#include "model/Hilfen.h"
#include "shell/Geometrie.h"

namespace {
// Sets the scale for one test and puts the old one back.
class MitMassstab {
public:
    // The old scale is stored before the body overwrites it. The object needs a name and a scope,
    // as an unnamed one would restore the scale at the end of its own statement.
    explicit MitMassstab(double m) : alt(Massstab) { Massstab = m; }
    // Also runs when a failed ASSERT leaves the test early, so the next test finds the usual
    // scale.
    ~MitMassstab() { Massstab = alt; }

private:
    double alt;
};

// The client point whose hit-test coordinates are (hx, hy).
std::pair<int, int> Klickpunkt(int hx, int hy, double m) {
    // Goes the way of the hit test backwards: adds the offset of 20, then scales and rounds.
    // Coordinate 0 is pixel 20 at scale 1.0 and pixel 24 at 1.2.
    return {Runden((hx + 20) * m), Runden((hy + 20) * m)};
}

// The point is already in screen pixels, the lines are in base units and get scaled here. A point
// lying on a line counts as outside.
bool Innen(const Punkt& p, const Rechteck& linien, double m) {
    return p.x > Skaliert(linien.Links, m) && p.x < Skaliert(linien.Rechts, m) &&
           p.y > Skaliert(linien.Oben, m) && p.y < Skaliert(linien.Unten, m);
}
// Two opposite corners are enough, since the sides run parallel to the lines.
bool Innen(const Rechteck& r, const Rechteck& linien, double m) {
    return Innen(Punkt{static_cast<int16_t>(r.Links), static_cast<int16_t>(r.Oben)}, linien, m) &&
           Innen(Punkt{static_cast<int16_t>(r.Rechts), static_cast<int16_t>(r.Unten)}, linien, m);
}
// Inclusive base pixels, scaled as the pictures map them.
Rechteck Pixel(const Rechteck& r, double m) {
    // The right and lower edges belong to the area, so the start of the next pixel is scaled and
    // one taken off. Base pixels 0 to 9 become 0 to 11 at 1.2, and a neighbour starting at 10
    // follows at 12 without gap or overlap.
    return {Skaliert(r.Links, m), Skaliert(r.Oben, m), Skaliert(r.Rechts + 1, m) - 1,
            Skaliert(r.Unten + 1, m) - 1};
}
// Both rectangles include their last pixel, hence the - 1. With w and h of 1 it tests a single
// point.
bool Enthaelt(const Rechteck& aussen, int x, int y, int w, int h) {
    return x >= aussen.Links && y >= aussen.Oben && x + w - 1 <= aussen.Rechts && y + h - 1 <= aussen.Unten;
}
constexpr std::array<double, 2> Massstaebe = {1.0, 1.2};
} // namespace

// Fixed points with their expected field, 0 meaning none. Several pairs sit on both sides of an
// edge: at x = 30 the point y = 58 is field 20 and 59 is nothing, 95 is field 19 and 96 is
// nothing.
TEST(GeometrieTest, FeldAnPunktBeispiele) {
    struct Fall {
        double m;
        int x, y, feld;
    };
    const Fall faelle[] = {
        {1.0, 365, 395, 2}, {1.0, 120, 140, 39}, {1.0, 10, 10, 0},   {1.2, 10, 10, 0},
        {1.0, 20, 200, 0},  {1.0, 21, 200, 0},   {1.0, 22, 200, 16}, {1.2, 438, 24, 0},
        {1.2, 438, 25, 0},  {1.0, 30, 58, 20},   {1.0, 30, 59, 0},   {1.0, 30, 96, 0},
        {1.0, 30, 95, 19},  {1.0, 400, 99, 31},  {1.0, 200, 200, 0}, {1.0, 300, 200, 0},
    };
    for (const Fall& f : faelle) {
        // Has to stay alive for the next line, because FeldAnPunkt takes no scale and uses the
        // global one.
        MitMassstab m(f.m);
        EXPECT_EQ(FeldAnPunkt(f.x, f.y), f.feld) << f.m << " (" << f.x << ", " << f.y << ")";
    }
}

// Checks each field and each player's area at its four corners and one step beyond each side. The
// hit test numbers the players' areas after the fields, so player 1 answers as AnzahlFelder + 1.
TEST(GeometrieTest, JedeTrefferflaecheGiltBisZuIhrenEcken) {
    struct Bereich {
        int feld;
        Spanne x, y;
    };
    std::vector<Bereich> bereiche;
    for (int f = 1; f <= AnzahlFelder; ++f) bereiche.push_back({f, LageVon(f).TrefferX, LageVon(f).TrefferY});
    for (int p = 1; p <= AnzahlSpieler; ++p)
        bereiche.push_back(
            {AnzahlFelder + p, SpielerbereichLage(p).TrefferX, SpielerbereichLage(p).TrefferY});
    for (double m : Massstaebe) {
        MitMassstab mit(m);
        for (const Bereich& b : bereiche) {
            // Von and Bis both belong to the area, so all four corners must hit.
            for (int hx : {b.x.Von, b.x.Bis})
                for (int hy : {b.y.Von, b.y.Bis}) {
                    const auto [x, y] = Klickpunkt(hx, hy, m);
                    EXPECT_EQ(FeldAnPunkt(x, y), b.feld) << m << " corner " << hx << "," << hy;
                }
            // One step outside each edge belongs elsewhere.
            const int mx = (b.x.Von + b.x.Bis) / 2, my = (b.y.Von + b.y.Bis) / 2;
            for (auto [hx, hy] :
                 {std::pair{b.x.Von - 1, my}, {b.x.Bis + 1, my}, {mx, b.y.Von - 1}, {mx, b.y.Bis + 1}}) {
                const auto [x, y] = Klickpunkt(hx, hy, m);
                EXPECT_NE(FeldAnPunkt(x, y), b.feld) << m << " outside " << hx << "," << hy;
            }
        }
    }
}

// Pins three places per field in screen pixels: where a player's piece stands, and the points for
// owner and level. Only the first depends on the player.
TEST(GeometrieTest, FigurPlatzUndSaatpunkte) {
    struct Fall {
        double m;
        int f, spieler;
        Punkt platz, besitzer, ausbau;
    };
    const Fall faelle[] = {
        {1.2, 2, 4, {422, 468}, {402, 432}, {402, 491}},  {1.0, 2, 1, {335, 370}, {335, 360}, {335, 409}},
        {1.0, 38, 2, {390, 331}, {363, 351}, {409, 331}}, {1.2, 12, 3, {14, 421}, {59, 421}, {5, 397}},
        {1.2, 21, 2, {77, 14}, {56, 60}, {56, 5}},        {1.2, 19, 4, {35, 84}, {59, 84}, {5, 60}},
    };
    for (const Fall& f : faelle) {
        // FigurPlatz takes the player before the field, while the table above lists the field
        // first.
        const Punkt platz = FigurPlatz(f.spieler, f.f, f.m);
        const Punkt besitzer = BesitzerPunkt(f.f, f.m), ausbau = AusbauPunkt(f.f, f.m);
        EXPECT_EQ(std::pair(platz.x, platz.y), std::pair(f.platz.x, f.platz.y)) << f.f;
        EXPECT_EQ(std::pair(besitzer.x, besitzer.y), std::pair(f.besitzer.x, f.besitzer.y)) << f.f;
        EXPECT_EQ(std::pair(ausbau.x, ausbau.y), std::pair(f.ausbau.x, f.ausbau.y)) << f.f;
    }
}

// The picture's own layout must hold every given place: pieces and marks inside their field, each seed
// inside its spot, and every spot, mark and slot clear of the others' lines at both scales.
TEST(GeometrieTest, BildaufteilungHaeltAlleGegebenenPunkte) {
    for (double m : Massstaebe) {
        for (int f = 1; f <= AnzahlFelder; ++f) {
            const Rechteck zelle = FeldZelle(f);
            for (int s = 1; s <= AnzahlSpieler; ++s) {
                const Punkt a = FigurPlatz(s, f, m);
                // The place comes back scaled, but the piece keeps its size in pixels at both
                // scales. It therefore fills more of the field at 1.0 than at 1.2, and one scale
                // does not stand for the other.
                const Rechteck figur = {a.x, a.y, a.x + FigurGroesse - 1, a.y + FigurGroesse - 1};
                EXPECT_TRUE(Innen(figur, zelle, m)) << m << " field " << f << " player " << s;
            }
            if (LageVon(f).HatMarkierung) {
                EXPECT_TRUE(Innen(MarkierungsRechteck(f, m), zelle, m)) << m << " " << f;
            }
            // Action fields have no spots for owner and level, so the rest is for shops alone.
            // Spielbrett counts from 0 and the fields from 1.
            if (Spielbrett[static_cast<std::size_t>(f - 1)].Art == AktionsfeldArt) continue;
            EXPECT_TRUE(Innen(BesitzerPunkt(f, m), BesitzerFleck(f), m)) << m << " owner spot " << f;
            EXPECT_TRUE(Innen(AusbauPunkt(f, m), AusbauFleck(f), m)) << m << " level spot " << f;
            for (int g = 1; g <= AnzahlFelder; ++g)
                if (g != f) {
                    // The owner's point must fall neither into another field nor, below, into the
                    // owner's spot of another shop.
                    EXPECT_FALSE(Innen(BesitzerPunkt(f, m), FeldZelle(g), m)) << m << " " << f << " in " << g;
                    if (Spielbrett[static_cast<std::size_t>(g - 1)].Art != AktionsfeldArt) {
                        EXPECT_FALSE(Innen(BesitzerPunkt(f, m), BesitzerFleck(g), m))
                            << m << " " << f << " in " << g;
                    }
                }
        }
        for (int p = 1; p <= AnzahlSpieler; ++p) {
            const SpielerLage& l = SpielerbereichLage(p);
            const Rechteck flaeche = Pixel(l.Flaeche, m);
            const Punkt bild = Skaliert(l.Bildplatz, m), start = Skaliert(l.Startplatz, m);
            // The picture grows with the scale, so its width and height are scaled here, unlike
            // the size of the piece below.
            EXPECT_TRUE(
                Enthaelt(flaeche, bild.x, bild.y, Skaliert(SicherungBreite, m), Skaliert(SicherungHoehe, m)))
                << m << " " << p;
            EXPECT_TRUE(Enthaelt(flaeche, start.x, start.y, FigurGroesse, FigurGroesse)) << m << " " << p;
            // For the texts only the starting point is checked, not how far they run.
            for (Punkt text : {l.Name, l.Rechner, l.Taler, l.Limit, l.SpieltNichtMit}) {
                const Punkt t = Skaliert(text, m);
                EXPECT_TRUE(Enthaelt(flaeche, t.x, t.y, 1, 1)) << m << " " << p;
            }
            // This mark belongs to the tab, not to the player's area, and is tested against that.
            const Punkt amZug = Skaliert(l.AmZug, m);
            EXPECT_TRUE(Enthaelt(Pixel(l.Reiter, m), amZug.x, amZug.y, 1, 1)) << m << " " << p;
        }
    }
}

TEST(Geometrie, StartplaetzeRundenWieJederPlatzDesBretts) {
    // 172 × 1.2 = 206.4, 313 × 1.2 = 375.6
    EXPECT_EQ(Startplatz(3, 1.2).x, 206);
    // Only rounding to the nearest pixel fits both values: always cutting off would give 375 here,
    // always rounding up would give 207 above.
    EXPECT_EQ(Startplatz(3, 1.2).y, 376);
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        EXPECT_EQ(Startplatz(p, 1.0).x, SpielerbereichLage(p).Startplatz.x);
        EXPECT_EQ(Startplatz(p, 1.0).y, SpielerbereichLage(p).Startplatz.y);
    }
}
