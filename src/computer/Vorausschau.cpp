// Playing ahead in thought: the saved world, the silent stand-in, the games and their outcomes.
#include "computer/Vorausschau.h"

#include "chronik/Chronik.h"
#include "computer/Computer.h"
#include "model/Geld.h"
#include "model/Partie.h"
#include "model/Spielstand.h"
#include "model/Vermoegen.h"
#include "model/Zufallsquelle.h"
#include "platform/Port.h"
#include "platform/StillePlattform.h"
#include "shops/Miete.h"
#include "turn/Spielzug.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <random>
#include <utility>

namespace {
std::mt19937_64 EigeneQuelle{0x5374726bu};
int Tiefe = 0;
int64_t Gespielt = 0;
Vorausschaumass Mass;

// The game without what grows with it and what a game ahead never reads, the chronicle and the steps, so
// that each game ahead starts cheaply however long the evening has been.
Partie OhneVerlauf(Partie& p) {
    Chronikstand chronik = std::exchange(p.Chronik, Chronikstand{});
    Schrittstand schritte = std::exchange(p.Schritte, Schrittstand{});
    Partie kopie = p;
    p.Chronik = std::move(chronik);
    p.Schritte = std::move(schritte);
    return kopie;
}

// The game is played ahead on the running game itself, in the silent world, and put back whole at the end.
// Every seat plays by the classic rules in here, persons included; the end is only marked, the chronicle
// is paused, so a game ahead enters nothing and builds few texts.
class Gedankenspiel {
public:
    explicit Gedankenspiel(std::mt19937_64& quelle)
        : Gerettet(std::move(LaufendePartie)), Anfang(OhneVerlauf(Gerettet)), Welt(AktuelleAnschluesse()),
          Stille(quelle) {
        ++Tiefe;
        Anfang.ChronikSchreibt = false;
        Anfang.Schritte.Aufzeichnen = false;
        Anfang.Endregeln = {true, true};
        for (Spieler& s : Anfang.Spiel.Spieler)
            if (s.SpieltMit) s.Automatisch = true;
        // The computer acts the same either way; untold messages cost nothing.
        Anfang.Optionen.AutodialogeZeigen = false;
        AnschluesseSetzen({&Stille, &Stille, &Stille, &Stille, &Stille, &Stille, &Stille, &Stille});
    }
    ~Gedankenspiel() {
        LaufendePartie = std::move(Gerettet);
        AnschluesseSetzen(Welt);
        --Tiefe;
    }
    Gedankenspiel(const Gedankenspiel&) = delete;
    Gedankenspiel& operator=(const Gedankenspiel&) = delete;

    // The state of the moment of thinking, as the start of one game ahead.
    void Anfangen() const { LaufendePartie = Anfang; }

private:
    Partie Gerettet;
    Partie Anfang;
    const Anschluesse Welt;
    StillePlattform Stille;
};

// The weights of Merkmale: `kaufrado-bewertung 3000 6000` fitted them to the winners of classic games.
constexpr std::array<double, AnzahlMerkmale> Gewichte = {0.1834, 1.2775, 0.2333, 0.6832,
                                                         0.9975, 1.2863, 2.2798, 0.5022};

// The takings of every field and the chains, read once for the features of all seats.
struct Brettlage {
    Kettenlage Ketten;
    Reihe<int32_t, AnzahlFelder> Mieten;
};

Brettlage BrettLesen() {
    Brettlage b{KettenErmitteln(), {}};
    b.Mieten = AlleMieten(b.Ketten);
    return b;
}

std::array<double, AnzahlMerkmale> MerkmaleAuf(int p, const Brettlage& brett) {
    const Spieler& s = Spiel.Spieler[p];
    const double kredit = static_cast<double>(s.Taler) + s.Limit;
    double miete = 0;
    int tod = 0, ketten = 0;
    for (int f = 1; f <= AnzahlFelder; ++f) {
        const int o = Spiel.Feld[f].Besitzer;
        if (o == 0) continue;
        const int32_t m = brett.Mieten[f];
        if (o == p) {
            miete += m;
            ketten += brett.Ketten.Komplett(f, p) ? 1 : 0;
        } else if (m > kredit) {
            ++tod;
        }
    }
    return {Vermoegen(p) / 1e5,
            kredit / 1e5,
            miete / 1e5,
            tod / 30.0,
            ketten / 10.0,
            std::min(0, s.Taler) / 1e5,
            std::sqrt(miete) / 100.0,
            std::log(std::max(1000.0, kredit + 1000.0))};
}

double Aussichtswert(int p, const Brettlage& brett) {
    const std::array<double, AnzahlMerkmale> m = MerkmaleAuf(p, brett);
    double s = 0;
    for (std::size_t i = 0; i < m.size(); ++i) s += Gewichte[i] * m[i];
    return s;
}

// A conditional logit over the seats still in the game.
double OffeneChance(int p) {
    double summe = 0, eigene = 0;
    std::array<double, AnzahlSpieler + 1> s{};
    double hoechste = -1e300;
    const Brettlage brett = BrettLesen();
    for (int q = 1; q <= AnzahlSpieler; ++q) {
        if (!Spiel.Spieler[q].SpieltMit) continue;
        s[static_cast<std::size_t>(q)] = Aussichtswert(q, brett);
        hoechste = std::max(hoechste, s[static_cast<std::size_t>(q)]);
    }
    for (int q = 1; q <= AnzahlSpieler; ++q) {
        if (!Spiel.Spieler[q].SpieltMit) continue;
        const double e = std::exp(s[static_cast<std::size_t>(q)] - hoechste);
        summe += e;
        if (q == p) eigene = e;
    }
    return summe > 0 ? eigene / summe : 0;
}

double Sieg(int p) {
    if (!Spiel.Spieler[p].SpieltMit) return 0;
    int mit = 0;
    for (const Spieler& s : Spiel.Spieler) mit += s.SpieltMit ? 1 : 0;
    return mit == 1 ? 1 : OffeneChance(p);
}

double Mittel(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

// How far the paired differences must stand from zero, in standard errors, to count.
constexpr double Deutlich = 1.5;

// The sign of the mean of x - y, game by game, when it stands out of the noise; else 0.
int Unterschied(const std::vector<double>& x, const std::vector<double>& y) {
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 2) return 0;
    double summe = 0, quadrate = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double d = x[i] - y[i];
        summe += d;
        quadrate += d * d;
    }
    const double mittel = summe / static_cast<double>(n);
    const double varianz = std::max(0.0, (quadrate - summe * mittel) / static_cast<double>(n - 1));
    const double fehler = std::sqrt(varianz / static_cast<double>(n));
    if (std::abs(mittel) <= Deutlich * fehler || mittel == 0) return 0;
    return mittel > 0 ? 1 : -1;
}
} // namespace

std::array<double, AnzahlMerkmale> Merkmale(int p) {
    return MerkmaleAuf(p, BrettLesen());
}

Vorausschaumass& VorausschauMass() {
    return Mass;
}

void VorausschauSaeen(uint64_t saat) {
    EigeneQuelle.seed(saat);
}

bool VorausschauLaeuft() {
    return Tiefe > 0;
}

int64_t GespielteVorausschauWuerfe() {
    return Gespielt;
}

std::vector<Aussicht> Vorausschauen(int p, const std::vector<std::function<void()>>& kandidaten,
                                    Fortsetzung weiter, int wuerfe) {
    assert(Tiefe == 0 && "no look-ahead within a look-ahead");
    std::vector<Aussicht> aussichten(kandidaten.size());
    if (kandidaten.empty()) return aussichten;
    const uint64_t basis = EigeneQuelle();
    std::mt19937_64 quelle;
    const Gedankenspiel gedanken(quelle);
    const int horizont = std::max(1, Mass.Horizont);
    int verbraucht = 0;
    // Round by round every candidate meets the same dice; a round begins only while the budget holds.
    // Seeded once a round and copied to each candidate: the same sequence without seeding it again.
    std::mt19937_64 gesaet;
    for (uint64_t runde = 0; runde == 0 || verbraucht < wuerfe; ++runde) {
        gesaet.seed(Mischen(basis ^ Mischen(runde)));
        for (std::size_t k = 0; k < kandidaten.size(); ++k) {
            gedanken.Anfangen();
            quelle = gesaet;
            kandidaten[k]();
            int n = 0;
            if (!Spiel.SpielEnde) {
                switch (weiter) {
                case Fortsetzung::NachHandel:
                    ComputerVerkauftOderBaut();
                    WurfNachZugBeginn();
                    n = 1;
                    break;
                case Fortsetzung::NachZugBeginn:
                    WurfNachZugBeginn();
                    n = 1;
                    break;
                case Fortsetzung::NachLandung:
                    NaechsterSpieler();
                    break;
                case Fortsetzung::VorWurf:
                    break;
                }
            }
            for (; n < horizont && !Spiel.SpielEnde; ++n) WurfAusfuehren();
            // A game that ended at once still costs, so that the budget always runs out.
            verbraucht += std::max(n, 1);
            aussichten[k].Siege.push_back(Sieg(p));
            aussichten[k].Vermoegen.push_back(Vermoegen(p));
        }
    }
    Gespielt += verbraucht;
    return aussichten;
}

double Aussicht::MittlererSieg() const {
    return Mittel(Siege);
}

double Aussicht::MittleresVermoegen() const {
    return Mittel(Vermoegen);
}

int Vergleich(const Aussicht& c, const Aussicht& d) {
    if (const int s = Unterschied(c.Siege, d.Siege)) return s;
    return Unterschied(c.Vermoegen, d.Vermoegen);
}

std::size_t BesteAussicht(const std::vector<Aussicht>& a, std::size_t vorgabe) {
    std::size_t beste = vorgabe;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (k == vorgabe || Vergleich(a[k], a[vorgabe]) <= 0) continue;
        if (beste == vorgabe || a[k].MittlererSieg() > a[beste].MittlererSieg() ||
            (a[k].MittlererSieg() == a[beste].MittlererSieg() &&
             a[k].MittleresVermoegen() > a[beste].MittleresVermoegen()))
            beste = k;
    }
    return beste;
}
