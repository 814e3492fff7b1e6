// kaufrado-turnier: seeded headless games with a given seating, played in parallel processes (the game
// state is global), and each seat's share of wins with its confidence interval.
#include "computer/Staerke.h"
#include "computer/Vorausschau.h"
#include "ende/Spielende.h"
#include "model/Spielstand.h"
#include "model/Vermoegen.h"
#include "model/Zufallsquelle.h"
#include "shell/Befehle.h"
#include "skript/SkriptPlattform.h"
#include "turn/Spielzug.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
enum class Sitzart { Stark, Klassisch, MenschZufall, Aus };

// Filled once by Lesen and not changed afterwards; each worker process gets its own copy through
// fork. Sitze and Namen run in parallel, entry by entry.
struct Auftrag {
    std::vector<Sitzart> Sitze; // one per entry of the list
    std::vector<std::string> Namen;
    int Spiele = 0;
    uint64_t Saat = 1;
    bool Rotieren = false;
    bool NurZeiten = false; // print the decision's median and p99 alone
};

// A game that reaches it goes to the highest fortune.
constexpr int Wurfgrenze = 600;

// Never returns, so callers need no value or branch after it. It is called before the first fork,
// where exit still ends the whole program.
[[noreturn]] void Aufruf(const char* warum) {
    std::fprintf(stderr,
                 "%s\nAufruf: kaufrado-turnier --sitze LISTE --spiele N [--seed S] [--rotieren] [--zeiten]\n"
                 "  LISTE: je Sitz stark, klassisch, mensch-zufall oder aus, durch Kommas getrennt\n",
                 warum);
    std::exit(2);
}

Auftrag Lesen(int argc, char** argv) {
    Auftrag a;
    for (int i = 1; i < argc; ++i) {
        const std::string w = argv[i];
        auto wert = [&]() -> std::string {
            if (i + 1 >= argc) Aufruf(("Wert fehlt nach " + w).c_str());
            return argv[++i];
        };
        if (w == "--sitze") {
            std::string liste = wert();
            std::size_t anfang = 0;
            // The comparison includes the end, so that an empty name after a trailing comma is
            // seen and refused. For "stark,aus" (9 characters) the first comma is at 5 and anfang
            // becomes 6; then find meets no comma, ende is 9, and anfang = 10 ends the loop. A
            // repeated --sitze appends to the same list.
            while (anfang <= liste.size()) {
                const std::size_t ende = std::min(liste.find(',', anfang), liste.size());
                const std::string n = liste.substr(anfang, ende - anfang);
                if (n == "stark")
                    a.Sitze.push_back(Sitzart::Stark);
                else if (n == "klassisch")
                    a.Sitze.push_back(Sitzart::Klassisch);
                else if (n == "mensch-zufall")
                    a.Sitze.push_back(Sitzart::MenschZufall);
                else if (n == "aus")
                    a.Sitze.push_back(Sitzart::Aus);
                else
                    Aufruf(("unbekannter Sitz: " + n).c_str());
                a.Namen.push_back(n);
                anfang = ende + 1;
            }
        } else if (w == "--spiele") {
            // Text that is no number gives 0, which the check after the loop refuses.
            a.Spiele = std::atoi(wert().c_str());
        } else if (w == "--seed") {
            a.Saat = std::strtoull(wert().c_str(), nullptr, 10);
        } else if (w == "--rotieren") {
            a.Rotieren = true;
        } else if (w == "--zeiten") {
            a.NurZeiten = true;
        } else {
            Aufruf(("unbekannte Angabe: " + w).c_str());
        }
    }
    if (a.Sitze.empty() || a.Sitze.size() > AnzahlSpieler) Aufruf("--sitze braucht einen bis vier Sitze");
    if (a.Sitze.size() - static_cast<std::size_t>(std::count(a.Sitze.begin(), a.Sitze.end(), Sitzart::Aus)) <
        2)
        Aufruf("mindestens zwei Sitze müssen mitspielen");
    if (a.Spiele <= 0) Aufruf("--spiele braucht eine Zahl über 0");
    return a;
}

// Sieger names an entry of the list, not a seat, so that wins add up per entry even when the
// entries rotate. It is -1 if no entry won.
struct Partie {
    int Sieger = -1; // the entry of the list that won
    int Wuerfe = 0;
    bool AmLimit = false;
};

// Game g: the list's entry i sits on seat (i + g) mod 4 + 1 when rotating, else on seat i + 1.
int SitzVon(const Auftrag& a, std::size_t eintrag, int g) {
    // With rotation, game 5 has r = 1: entry 0 sits on seat 2 and entry 3 wraps round to seat 1.
    // Within a game no two entries share a seat, and over four consecutive games each entry sits
    // on each seat once.
    const int r = a.Rotieren ? g % AnzahlSpieler : 0;
    return static_cast<int>((eintrag + static_cast<std::size_t>(r)) % AnzahlSpieler) + 1;
}

Partie Spielen(const Auftrag& a, int g, std::mt19937_64& wuerfel) {
    // Both seeds depend on the given seed and the game's number alone, not on the worker or on how
    // many there are. The complement in the second keeps the look-ahead's random numbers apart
    // from this generator's.
    wuerfel.seed(Mischen(a.Saat ^ Mischen(static_cast<uint64_t>(g))));
    VorausschauSaeen(Mischen(~a.Saat ^ Mischen(static_cast<uint64_t>(g))));
    SpielZuruecksetzen(false);
    std::vector<int> eintragAuf(AnzahlSpieler + 1, -1);
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Spiel.Spieler[p].SpieltMit = false;
        Spiel.Spieler[p].Automatisch = false;
    }
    // Runs over all the seats, not just the list's length: a shorter list is filled up with empty
    // seats. eintragAuf remembers the way back from seat to entry.
    for (std::size_t i = 0; i < AnzahlSpieler; ++i) {
        const Sitzart art = i < a.Sitze.size() ? a.Sitze[i] : Sitzart::Aus;
        const int p = SitzVon(a, i, g);
        Spieler& s = Spiel.Spieler[p];
        s.SpieltMit = art != Sitzart::Aus;
        s.Automatisch = art == Sitzart::Stark || art == Sitzart::Klassisch;
        SitzstaerkeSetzen(p, art == Sitzart::Stark ? Staerke::Stark : Staerke::Klassisch);
        if (i < a.Sitze.size()) eintragAuf[static_cast<std::size_t>(p)] = static_cast<int>(i);
    }
    // The messages about what the computers do change nothing of what they do.
    Optionen.AutodialogeZeigen = false;
    while (!Spiel.Spieler[Spiel.AmZug].SpieltMit) ++Spiel.AmZug;
    Partie e;
    while (!Spiel.SpielEnde && e.Wuerfe < Wurfgrenze) {
        WurfAusfuehren();
        ++e.Wuerfe;
    }
    int sieger = 0;
    // Asked before the limit, so a game that the rules end on the very last permitted throw does
    // not count as cut off. The winner is the seat still playing.
    if (Spiel.SpielEnde) {
        for (int p = 1; p <= AnzahlSpieler; ++p)
            if (Spiel.Spieler[p].SpieltMit) sieger = p;
    } else {
        e.AmLimit = true;
        // Only a strictly greater fortune replaces the leader, so the lower seat wins a tie.
        for (int p = 1; p <= AnzahlSpieler; ++p)
            if (Spiel.Spieler[p].SpieltMit && (sieger == 0 || Vermoegen(p) > Vermoegen(sieger))) sieger = p;
    }
    e.Sieger = sieger == 0 ? -1 : eintragAuf[static_cast<std::size_t>(sieger)];
    return e;
}

// One worker process: the games g ≡ k (mod n), each result and decision time as a line of its file.
void Arbeiten(const Auftrag& a, int k, int n, const std::string& datei) {
    // Each worker needs a folder of its own, because the game works with files in the current
    // directory. /dev/shm is kept in memory on Linux. The folder is removed when this function
    // returns.
    QTemporaryDir ordner(QDir(QStringLiteral("/dev/shm")).exists()
                             ? QStringLiteral("/dev/shm/kaufrado-turnier-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/kaufrado-turnier-XXXXXX"));
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) std::_Exit(1);
    // Persons are asked the shipped questions.
    QFile::copy(QStringLiteral(KAUFRADO_QUELLEN "/resources/Kaufrado.fra"), QStringLiteral("Kaufrado.fra"));
    // The working directory has just changed, so datei has to be an absolute path to land in the
    // parent's result folder.
    std::ofstream aus(datei);

    std::mt19937_64 wuerfel;
    SkriptPlattform plattform;
    plattform.Zufallsantworten = &wuerfel;
    AllesAnschliessen(plattform);
    NachEntscheidung = [&aus](double ms) { aus << "E " << ms << '\n'; };
    ProgrammStarten(800);
    // The end rules are part of the game, which the start-up has just made afresh.
    Endregeln = {true, true};
    // With four workers, worker 1 plays games 1, 5, 9 and so on; together the workers cover every
    // game once without having to talk to each other.
    for (int g = k; g < a.Spiele; g += n) {
        const Partie p = Spielen(a, g, wuerfel);
        // Main reads these fields back in the same order: game, winning entry, throws, limit. A
        // change here needs the same change there.
        aus << "P " << g << ' ' << p.Sieger << ' ' << p.Wuerfe << ' ' << (p.AmLimit ? 1 : 0) << '\n';
    }
    aus.flush();
    AllesTrennen();
}

// Counts the processors this process may use, not those of the machine, so a restriction by
// taskset is respected. If the query fails, one worker does it all.
int Kerne() {
    cpu_set_t menge;
    CPU_ZERO(&menge);
    if (sched_getaffinity(0, sizeof(menge), &menge) != 0) return 1;
    return std::max(1, CPU_COUNT(&menge));
}

// Wilson's interval for k successes in n trials, 95 %.
std::pair<double, double> Vertrauensbereich(double k, double n) {
    // The normal quantile for 95 % on two sides. Unlike p ± z·σ, the interval keeps a width at the
    // edges: 0 wins in 10 games give 0 to about 0.278. n must be above 0.
    const double z = 1.959963984540054;
    const double p = k / n;
    const double mitte = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double breite = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {std::max(0.0, mitte - breite), std::min(1.0, mitte + breite)};
}

// The nearest-rank quantile q (0 < q ≤ 1).
double Quantil(std::vector<double>& v, double q) {
    // Sorts the caller's vector in place. Of 4 values the median is the 2nd smallest, not a mean
    // of two; of 10 values the p99 is the largest. Without values the result is 0, as for the
    // times when no decision was recorded.
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto rang = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
    return v[std::clamp<std::size_t>(rang, 1, v.size()) - 1];
}
} // namespace

int main(int argc, char** argv) {
    const Auftrag a = Lesen(argc, argv);
    // The strong computer's budget and horizon may be set for a measurement: WUERFE,HORIZONT.
    if (const char* m = std::getenv("KAUFRADO_VORAUSSCHAU")) {
        int w = 0, h = 0;
        if (std::sscanf(m, "%d,%d", &w, &h) != 2 || w < 1 || h < 1)
            Aufruf("KAUFRADO_VORAUSSCHAU=WUERFE,HORIZONT");
        // Set before the fork, so that every worker inherits it.
        VorausschauMass() = {w, h};
    }
    const int n = std::min(Kerne(), a.Spiele);
    QTemporaryDir ergebnisse;
    if (!ergebnisse.isValid()) return 1;
    std::vector<pid_t> kinder;
    for (int k = 0; k < n; ++k) {
        const std::string datei = (ergebnisse.path() + QStringLiteral("/%1.txt").arg(k)).toStdString();
        // The parent has started no game yet, so each child begins with untouched global state and
        // changes only its own copy.
        const pid_t pid = fork();
        if (pid < 0) return 1;
        if (pid == 0) {
            Arbeiten(a, k, n, datei);
            // _Exit skips the destructors of main's objects; otherwise the first child to finish
            // would delete the result folder that the others still write to.
            std::_Exit(0);
        }
        kinder.push_back(pid);
    }
    bool fehler = false;
    // Waits for every child, even after a failure, so the files are complete before they are read.
    // A child killed by a signal counts as failed too.
    for (pid_t pid : kinder) {
        int status = 0;
        waitpid(pid, &status, 0);
        fehler = fehler || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (fehler) {
        std::fputs("kaufrado-turnier: ein Arbeitsprozess ist gescheitert\n", stderr);
        return 1;
    }
    std::vector<double> siege(a.Sitze.size(), 0), zeiten, laengen;
    int spiele = 0, amLimit = 0;
    for (int k = 0; k < n; ++k) {
        std::ifstream ein((ergebnisse.path() + QStringLiteral("/%1.txt").arg(k)).toStdString());
        std::string art;
        while (ein >> art) {
            if (art == "E") {
                double ms = 0;
                ein >> ms;
                zeiten.push_back(ms);
            } else {
                int g = 0, sieger = 0, wuerfe = 0, limit = 0;
                ein >> g >> sieger >> wuerfe >> limit;
                ++spiele;
                amLimit += limit;
                laengen.push_back(wuerfe);
                // A game without a winner still counts as played, so the shares may add up to less
                // than 100 %.
                if (sieger >= 0) siege[static_cast<std::size_t>(sieger)] += 1;
            }
        }
    }
    const double median = Quantil(zeiten, 0.5);
    const double p99 = Quantil(zeiten, 0.99);
    if (a.NurZeiten) {
        // Milliseconds of a strong decision, finer than the report's: "MEDIAN P99".
        std::printf("%.3f %.3f\n", median, p99);
        // The exit code also tells whether a result was read for every game asked for.
        return spiele == a.Spiele ? 0 : 1;
    }
    for (std::size_t i = 0; i < a.Sitze.size(); ++i) {
        // i is the place in the list, which under --rotieren is not a fixed seat on the board.
        const auto [u, o] = Vertrauensbereich(siege[i], spiele);
        std::printf("Sitz %zu %s: %.1f %% Siege (95 %%: %.1f–%.1f)\n", i + 1, a.Namen[i].c_str(),
                    100.0 * siege[i] / spiele, 100.0 * u, 100.0 * o);
    }
    std::printf("Wurfgrenze: %.1f %%\n", 100.0 * amLimit / spiele);
    std::printf("Median Wuerfe: %.0f\n", Quantil(laengen, 0.5));
    std::printf("Entscheidung Median: %.0f ms, p99: %.0f ms\n", median, p99);
    return spiele == a.Spiele ? 0 : 1;
}
