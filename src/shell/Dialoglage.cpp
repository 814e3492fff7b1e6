// The placement rule of dialogs and boxes over the board.
#include "shell/Dialoglage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace {
Flaeche AusLinien(const Rechteck& r) {
    return {static_cast<double>(r.Links), static_cast<double>(r.Oben),
            static_cast<double>(r.Rechts - r.Links), static_cast<double>(r.Unten - r.Oben)};
}

double Inhalt(const Flaeche& a) {
    return a.Breite * a.Hoehe;
}

// Areas compared without the rounding noise of their products, so that a window that lies wholly inside
// counts as inside.
double Glatt(double v) {
    return std::round(v * 1000) / 1000;
}

// Room left between a window and what it should not cover.
constexpr double Abstand = 4;

// Where one side of the window may go along one axis: flush with the regions that matter, or just beside
// what it should keep clear of; every place is kept within [von, bis − laenge].
std::vector<double> Stellen(double laenge, double von, double bis, std::initializer_list<double> kanten) {
    std::vector<double> s;
    for (double k : kanten) {
        const double hoechstens = std::max(von, bis - laenge);
        s.push_back(std::clamp(k, von, hoechstens));
    }
    return s;
}
} // namespace

Flaeche Innenflaeche() {
    const auto innen = [](Seite s) { return BesitzerInnenlinie[static_cast<std::size_t>(s)]; };
    return AusLinien({innen(Seite::Links), innen(Seite::Oben), innen(Seite::Rechts), innen(Seite::Unten)});
}

Flaeche Brettflaeche() {
    return {0, 0, static_cast<double>(BrettGroesse), static_cast<double>(BrettGroesse)};
}

Flaeche Feldflaeche(int f) {
    return AusLinien(FeldZelle(f));
}

Flaeche Spielerflaeche(int p) {
    const SpielerLage& l = SpielerbereichLage(p);
    return AusLinien({l.Reiter.Links, l.Reiter.Oben, l.Flaeche.Rechts, l.Flaeche.Unten});
}

double Ueberlappung(const Flaeche& a, const Flaeche& b) {
    const double breite = std::min(a.Rechts(), b.Rechts()) - std::max(a.Links, b.Links);
    const double hoehe = std::min(a.Unten(), b.Unten()) - std::max(a.Oben, b.Oben);
    return breite > 0 && hoehe > 0 ? breite * hoehe : 0;
}

Flaeche Dialogort(double breite, double hoehe, int f, int p, const Flaeche& erlaubt) {
    const Flaeche innen = Innenflaeche();
    const Flaeche brett = Brettflaeche();
    const Flaeche feld = f >= 1 && f <= AnzahlFelder ? Feldflaeche(f) : Flaeche{};
    const Flaeche bereich = p >= 1 && p <= AnzahlSpieler ? Spielerflaeche(p) : Flaeche{};
    const double mitteX = innen.Links + (innen.Breite - breite) / 2;
    const double mitteY = innen.Oben + (innen.Hoehe - hoehe) / 2;
    const std::vector<double> xs =
        Stellen(breite, erlaubt.Links, erlaubt.Rechts(),
                {mitteX, innen.Links, innen.Rechts() - breite, bereich.Rechts() + Abstand,
                 bereich.Links - Abstand - breite, feld.Rechts() + Abstand, feld.Links - Abstand - breite,
                 brett.Links, brett.Rechts() - breite});
    const std::vector<double> ys = Stellen(
        hoehe, erlaubt.Oben, erlaubt.Unten(),
        {mitteY, innen.Oben, innen.Unten() - hoehe, bereich.Unten() + Abstand, bereich.Oben - Abstand - hoehe,
         feld.Unten() + Abstand, feld.Oben - Abstand - hoehe, brett.Oben, brett.Unten() - hoehe});
    using Wertung = std::tuple<double, double, double, double, double>;
    Flaeche beste{xs.front(), ys.front(), breite, hoehe};
    Wertung besteWertung{};
    bool erste = true;
    for (double y : ys)
        for (double x : xs) {
            const Flaeche d{x, y, breite, hoehe};
            const double mx = x - mitteX, my = y - mitteY;
            const Wertung w{Glatt(Ueberlappung(d, feld)), Glatt(Inhalt(d) - Ueberlappung(d, brett)),
                            Glatt(Inhalt(d) - Ueberlappung(d, innen)), Glatt(Ueberlappung(d, bereich)),
                            Glatt(mx * mx + my * my)};
            if (erste || w < besteWertung) {
                beste = d;
                besteWertung = w;
                erste = false;
            }
        }
    return beste;
}
