// kaufrado-bewertung: fits the weights by which the strong computer judges a game still open at the end of
// its look-ahead. It plays classic games, notes the Merkmale of every seat still in at random moments and
// who won in the end, and fits a conditional logit to them. A plain program, not a test.
#include "computer/Vorausschau.h"
#include "ende/Spielende.h"
#include "model/Spielstand.h"
#include "model/Vermoegen.h"
#include "shell/Befehle.h"
#include "skript/SkriptPlattform.h"
#include "turn/Spielzug.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
using Werte = std::array<double, AnzahlMerkmale>;

// The seats still in at one moment, and which of them won the game.
struct Probe {
    std::vector<Werte> Sitze;
    std::size_t Sieger = 0;
};

constexpr int Wurfgrenze = 600;

std::vector<Probe> Sammeln(int spiele, std::mt19937_64& zufall) {
    std::vector<Probe> proben;
    for (int g = 0; g < spiele; ++g) {
        SpielZuruecksetzen(false);
        for (Spieler& s : Spiel.Spieler) s.SpieltMit = s.Automatisch = true;
        Optionen.AutodialogeZeigen = false;
        std::vector<std::pair<std::vector<int>, std::vector<Werte>>> momente;
        for (int n = 0; n < Wurfgrenze && !Spiel.SpielEnde; ++n) {
            WurfAusfuehren();
            if (zufall() % 8 != 0) continue;
            std::vector<int> wer;
            std::vector<Werte> werte;
            for (int p = 1; p <= AnzahlSpieler; ++p)
                if (Spiel.Spieler[p].SpieltMit) wer.push_back(p), werte.push_back(Merkmale(p));
            if (wer.size() >= 2) momente.emplace_back(wer, werte);
        }
        // As in the tournament: the last seat in, or the highest fortune at the throw limit.
        int sieger = 0;
        for (int p = 1; p <= AnzahlSpieler; ++p)
            if (Spiel.Spieler[p].SpieltMit && (sieger == 0 || Vermoegen(p) > Vermoegen(sieger))) sieger = p;
        for (auto& [wer, werte] : momente) {
            const auto it = std::find(wer.begin(), wer.end(), sieger);
            if (it != wer.end()) proben.push_back({werte, static_cast<std::size_t>(it - wer.begin())});
        }
    }
    return proben;
}

// The mean log-likelihood of the winners, and its gradient.
double Guete(const std::vector<Probe>& proben, const Werte& w, Werte* steigung) {
    double summe = 0;
    if (steigung) steigung->fill(0);
    for (const Probe& pr : proben) {
        std::vector<double> e(pr.Sitze.size());
        double hoechste = -1e300;
        for (std::size_t i = 0; i < e.size(); ++i) {
            e[i] = 0;
            for (std::size_t k = 0; k < w.size(); ++k) e[i] += w[k] * pr.Sitze[i][k];
            hoechste = std::max(hoechste, e[i]);
        }
        double z = 0;
        for (double& x : e) z += (x = std::exp(x - hoechste));
        summe += std::log(e[pr.Sieger] / z);
        if (steigung)
            for (std::size_t i = 0; i < e.size(); ++i)
                for (std::size_t k = 0; k < w.size(); ++k)
                    (*steigung)[k] += ((i == pr.Sieger ? 1.0 : 0.0) - e[i] / z) * pr.Sitze[i][k];
    }
    const double n = static_cast<double>(proben.size());
    if (steigung)
        for (double& x : *steigung) x /= n;
    return summe / n;
}
} // namespace

int main(int argc, char** argv) {
    const int spiele = argc > 1 ? std::atoi(argv[1]) : 3000;
    const int schritte = argc > 2 ? std::atoi(argv[2]) : 6000;
    QTemporaryDir ordner;
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) return 1;
    std::mt19937_64 wuerfel(20261220), zufall(11);
    SkriptPlattform plattform;
    plattform.Zufallsantworten = &wuerfel;
    AllesAnschliessen(plattform);
    ProgrammStarten(800);
    // The end rules are part of the game, which the start-up has just made afresh.
    Endregeln = {true, true};
    const std::vector<Probe> proben = Sammeln(spiele, zufall);
    // Plain gradient ascent: the problem is concave, and the numbers are of similar size.
    Werte w{};
    for (int i = 0; i < schritte; ++i) {
        Werte g;
        Guete(proben, w, &g);
        for (std::size_t k = 0; k < w.size(); ++k) w[k] += g[k];
    }
    std::printf("%zu Momente aus %d Partien, mittlere Log-Wahrscheinlichkeit des Siegers %.4f\nGewichte:",
                proben.size(), spiele, Guete(proben, w, nullptr));
    for (double x : w) std::printf(" %.4f", x);
    std::printf("\n");
    AllesTrennen();
    return 0;
}
