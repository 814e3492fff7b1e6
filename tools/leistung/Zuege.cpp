// Timing loop of the engine: whole turns of one scripted person and three computer seats, with the autosave
// off and on, the cost of one autosave, the cost of one ComputerZugBeginn on a crowded board, and (with
// --tipp) the cost of the advice for a person. A plain program, not a test.
#include "chronik/Chronik.h"
#include "computer/Computer.h"
#include "computer/Tipp.h"
#include "computer/Vorausschau.h"
#include "model/Spielstand.h"
#include "persistence/Spielspeicher.h"
#include "persistence/Spielstanddatei.h"
#include "shell/Befehle.h"
#include "shell/Sicherung.h"
#include "skript/SkriptPlattform.h"
#include "turn/NeuesSpiel.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {
using Uhr = std::chrono::steady_clock;

// Counts the throws (a display of two real faces) and nothing else.
class Zaehlplattform : public SkriptPlattform {
public:
    long Wuerfe = 0;
    void WuerfelZeigen(int a, int) override { Wuerfe += a != 0 ? 1 : 0; }
};

// Games are cut off after this many throws, as the soak test does, so that no rich game runs forever.
constexpr long WuerfeProPartie = 600;

void Sitzordnung() {
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Spiel.Spieler[p].SpieltMit = true;
        Spiel.Spieler[p].Automatisch = p != 1;
    }
    Optionen.FragenStellen = false; // the quiz would read its catalogue file at every question
}

// The turns per second; `still` prints nothing.
double GanzeZuege(Zaehlplattform& plattform, double sekunden, bool sicherung, bool still = false) {
    // The question of an autosave left behind would be answered at random.
    SicherungEinschalten(sicherung);
    SicherungEntfernen();
    bool beendet = false;
    plattform.Ausgabe = [&beendet](const QString& z) {
        if (z.startsWith(QStringLiteral("MELDUNG «Ende dieses Spiels»"))) beendet = true;
    };
    ProgrammStarten(800);
    Sitzordnung();
    HauptfensterErzeugt();
    long befehle = 0, seitPartie = 0, abgebrochen = 0;
    std::vector<long> laengen; // throws of each game that ended by the rules
    const auto start = Uhr::now();
    const auto ende = start + std::chrono::duration<double>(sekunden);
    const long wuerfeVorher = plattform.Wuerfe;
    while (Uhr::now() < ende) {
        for (int i = 0; i < 100; ++i) {
            const long vorher = plattform.Wuerfe;
            Beschleuniger(Beschleunigerbefehl::Wuerfeln);
            ++befehle;
            seitPartie += plattform.Wuerfe - vorher;
            if (beendet) {
                laengen.push_back(seitPartie);
                beendet = false;
                seitPartie = 0;
                Sitzordnung();
            } else if (seitPartie >= WuerfeProPartie) {
                ++abgebrochen;
                Spiel.SpielEnde = true;
                NeuesSpiel();
                Sitzordnung();
                seitPartie = 0;
            }
        }
    }
    const double s = std::chrono::duration<double>(Uhr::now() - start).count();
    const long wuerfe = plattform.Wuerfe - wuerfeVorher;
    plattform.Ausgabe = nullptr;
    SicherungEntfernen();
    SicherungEinschalten(false);
    if (still) return static_cast<double>(wuerfe) / s;
    std::printf(
        "Ganze Züge, Sicherung %s: %ld Würfe (Züge eines Sitzes) in %.2f s = %.0f Züge/s; %ld Befehle "
        "400 = %.0f/s\n",
        sicherung ? "an " : "aus", wuerfe, s, wuerfe / s, befehle, befehle / s);
    std::sort(laengen.begin(), laengen.end());
    const long partien = static_cast<long>(laengen.size()) + abgebrochen;
    std::printf(
        "Partien 1 Person gegen 3 Computer: %ld, davon %.1f %% vor %ld Würfen beendet, Median %ld Würfe\n",
        partien, partien ? 100.0 * static_cast<double>(laengen.size()) / static_cast<double>(partien) : 0.0,
        WuerfeProPartie, laengen.empty() ? 0 : laengen[laengen.size() / 2]);
    return static_cast<double>(wuerfe) / s;
}

// One autosave of a game under way (a piece off its start place, so that it is no new game): the lines
// built, compared and committed to the store; and the check alone, when nothing changed. The store's commits
// are counted: a measure that wrote nothing says so and fails.
bool EineSicherung(int wiederholungen) {
    SicherungEinschalten(true);
    ProgrammStarten(800);
    HauptfensterErzeugt();
    for (int f = 1; f <= AnzahlFelder; ++f)
        if (IstGeschaeft(f)) Spiel.Feld[f].Besitzer = static_cast<uint8_t>(1 + f % AnzahlSpieler);
    Spiel.Spieler[1].Position = 5;
    std::vector<double> geschrieben, geprueft;
    std::size_t commits = 0, ohneAenderung = 0;
    for (int w = 0; w < wiederholungen; ++w) {
        Spiel.Jackpot = w + 1; // a change, so that the store is written
        std::size_t vorher = SicherungSpeicher().Commits();
        auto t0 = Uhr::now();
        SicherungSchreiben();
        geschrieben.push_back(std::chrono::duration<double, std::micro>(Uhr::now() - t0).count());
        commits += SicherungSpeicher().Commits() - vorher;
        vorher = SicherungSpeicher().Commits();
        t0 = Uhr::now();
        SicherungSchreiben();
        geprueft.push_back(std::chrono::duration<double, std::micro>(Uhr::now() - t0).count());
        ohneAenderung += SicherungSpeicher().Commits() - vorher;
    }
    std::sort(geschrieben.begin(), geschrieben.end());
    std::sort(geprueft.begin(), geprueft.end());
    std::printf(
        "Eine Sicherung (%d mal): geschrieben Median %.1f µs, 90 %% unter %.1f µs; unverändert Median "
        "%.1f µs; Commits %zu geschrieben, %zu unverändert\n",
        wiederholungen, geschrieben[geschrieben.size() / 2], geschrieben[geschrieben.size() * 9 / 10],
        geprueft[geprueft.size() / 2], commits, ohneAenderung);
    SicherungEntfernen();
    SicherungEinschalten(false);
    const bool gut = commits == static_cast<std::size_t>(wiederholungen) && ohneAenderung == 0;
    if (!gut) std::printf("FEHLER: die Sicherung schrieb nicht einmal je Änderung\n");
    return gut;
}

// The autosave of one real command in the working directory: a game played on by commands 400 (the
// person's throw and the computers' turns after it) behind a chronicle of `eintraege` entries. Each command
// runs with the autosave off, then the autosave alone is timed, as the game calls it after the command. A
// game that ends starts anew with its chronicle filled again; that command writes no game and is not
// counted. The store's commits are counted, and its game read back at the end must be the running one.
bool BefehlImSpeicher(Zaehlplattform& plattform, std::size_t eintraege, int befehle) {
    bool beendet = false;
    plattform.Ausgabe = [&beendet](const QString& z) {
        if (z.startsWith(QStringLiteral("MELDUNG «Ende dieses Spiels»"))) beendet = true;
    };
    SicherungEinschalten(false);
    ProgrammStarten(800);
    Sitzordnung();
    HauptfensterErzeugt();
    const auto fuellen = [eintraege] {
        while (Chronik.Eintraege.size() - std::min(Chronik.Beginn, Chronik.Eintraege.size()) < eintraege)
            ChronikEintragen(Ereignis::Editor, 0, 4,
                             QStringLiteral("Ein Eintrag, wie ihn der Editor macht."));
    };
    std::vector<double> zeiten, zeilenZeiten;
    std::size_t commits = 0, neueZeilen = 0, neueSpiele = 0, wieNeu = 0;
    for (bool gefuellt = false; static_cast<int>(zeiten.size()) < befehle;) {
        SicherungEinschalten(false);
        Beschleuniger(Beschleunigerbefehl::Wuerfeln);
        if (beendet) {
            beendet = false;
            gefuellt = false;
            ++neueSpiele;
            Sitzordnung();
            continue;
        }
        SicherungEinschalten(true);
        if (!gefuellt) { // the chronicle written whole, once per game
            fuellen();
            SicherungSchreiben();
            gefuellt = true;
            continue;
        }
        const std::size_t vorher = SicherungSpeicher().Commits();
        const auto t0 = Uhr::now();
        SicherungSchreiben();
        zeiten.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - t0).count());
        commits += SicherungSpeicher().Commits() - vorher;
        neueZeilen += SicherungSpeicher().ZuletztAngefuegt();
        // Its first part again on its own: the game's lines built and held against a new game's.
        const auto t1 = Uhr::now();
        wieNeu += WieEinNeuesSpiel(Spiel, SpielstandZeilen()) ? 1 : 0; // a game that was written is none
        zeilenZeiten.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - t1).count());
    }
    const auto gelesen = SpielspeicherLesen(Sicherungsdatei());
    const bool gleich =
        gelesen && gelesen->Zeilen == SpielstandZeilen() && gelesen->Chronik.Eintraege.size() >= eintraege;
    std::sort(zeiten.begin(), zeiten.end());
    std::sort(zeilenZeiten.begin(), zeilenZeiten.end());
    std::printf("Ein Befehl in den Spielspeicher bei %zu Einträgen (%d Befehle 400): Median %.3f ms, "
                "90 %% unter %.3f ms, 99 %% unter %.3f ms, Maximum %.3f ms; davon Zeilen bilden und prüfen "
                "Median %.3f ms; Commits %zu, %.1f Zeilen der Chronik je Befehl, %zu neue Spiele, "
                "zurückgelesen %s\n",
                eintraege, befehle, zeiten[zeiten.size() / 2], zeiten[zeiten.size() * 9 / 10],
                zeiten[zeiten.size() * 99 / 100], zeiten.back(), zeilenZeiten[zeilenZeiten.size() / 2],
                commits, static_cast<double>(neueZeilen) / befehle, neueSpiele, gleich ? "gleich" : "ANDERS");
    plattform.Ausgabe = nullptr;
    SicherungEntfernen();
    SicherungEinschalten(false);
    const bool gut = commits == static_cast<std::size_t>(befehle) && gleich && wieNeu == 0;
    if (!gut) std::printf("FEHLER: nicht jeder Befehl wurde gesichert\n");
    return gut;
}

// A crowded board: every shop owned, chains complete where the draw gives them, levels on some of them,
// and every computer with money enough to trade.
void VollesBrett(std::mt19937_64& rng) {
    SpielZuruecksetzen(false);
    Sitzordnung();
    std::uniform_int_distribution<int> spieler(1, AnzahlSpieler), stufe(0, 5), geld(-20000, 400000);
    for (int f = 1; f <= AnzahlFelder; ++f)
        if (IstGeschaeft(f)) Spiel.Feld[f].Besitzer = static_cast<uint8_t>(spieler(rng));
    for (int f = 1; f <= AnzahlFelder; ++f)
        if (IstGeschaeft(f) && KetteKomplett(f, Spiel.Feld[f].Besitzer)) AusbauSetzen(f, stufe(rng));
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Spiel.Spieler[p].Taler = geld(rng);
        Spiel.Spieler[p].Limit = 60000;
        Spiel.Spieler[p].Position =
            static_cast<uint8_t>(std::uniform_int_distribution<int>(1, AnzahlFelder)(rng));
    }
    Spiel.AmZug = static_cast<uint8_t>(std::uniform_int_distribution<int>(2, AnzahlSpieler)(rng));
}

void ZugBeginnAufVollemBrett(std::mt19937_64& rng, int bretter, int wiederholungen) {
    std::vector<double> zeiten;
    for (int b = 0; b < bretter; ++b) {
        VollesBrett(rng);
        const Spielstand vorlage = Spiel;
        double summe = 0;
        for (int w = 0; w < wiederholungen; ++w) {
            // cppcheck-suppress selfAssignment ; it takes a copy of the running game for the game itself
            Spiel = vorlage;
            const auto t0 = Uhr::now();
            ComputerZugBeginn();
            summe += std::chrono::duration<double, std::micro>(Uhr::now() - t0).count();
        }
        zeiten.push_back(summe / wiederholungen);
    }
    std::sort(zeiten.begin(), zeiten.end());
    double mittel = 0;
    for (double z : zeiten) mittel += z;
    mittel /= static_cast<double>(zeiten.size());
    std::printf(
        "ComputerZugBeginn auf vollem Brett (%d Bretter): Mittel %.2f µs, Median %.2f µs, Maximum %.2f µs\n",
        bretter, mittel, zeiten[zeiten.size() / 2], zeiten.back());
}

double Prozessorzeit() {
    timespec zeit{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &zeit);
    return static_cast<double>(zeit.tv_sec) * 1e3 + static_cast<double>(zeit.tv_nsec) * 1e-6;
}

// The advice for the person at seat 1 on crowded boards, at every kind of question: the processor time of
// each (milliseconds), by kind and in all. Each advice must leave the game exactly as it was and play games
// ahead, or the measure says so and fails.
bool TippAufVollemBrett(std::mt19937_64& rng, int bretter) {
    struct Art {
        const char* Name;
        Frageart Frage;
        std::vector<double> Zeiten;
    };
    std::vector<Art> arten = {{"vor dem Wurf", Frageart::Keine, {}},
                              {"Kaufdialog", Frageart::Kauf, {}},
                              {"Tauschangebot", Frageart::TauschAngebot, {}},
                              {"Abkaufangebot", Frageart::Abkauf, {}},
                              {"Tauschvorschlag", Frageart::TauschVorschlag, {}},
                              {"Kaufvorschlag", Frageart::KaufVorschlag, {}},
                              {"Zuzahlung", Frageart::Zuzahlung, {}}};
    bool gut = true;
    for (int b = 0; b < bretter; ++b) {
        VollesBrett(rng);
        // A shop of a complete chain of the person, a bare shop of the person and one of seat 2, a free shop.
        int eigenes = 0, fremdes = 0, kette = 0;
        for (int f = 1; f <= AnzahlFelder; ++f) {
            if (Spiel.Feld[f].Besitzer == 1 && KetteKomplett(f, 1)) kette = f;
            if (Spiel.Feld[f].Besitzer == 1 && !Spiel.Feld[f].Ausbau[1]) eigenes = f;
            if (Spiel.Feld[f].Besitzer == 2 && !Spiel.Feld[f].Ausbau[1]) fremdes = f;
        }
        if (eigenes == 0 || fremdes == 0) continue;
        const int frei = eigenes == 2 ? 4 : 2;
        Spiel.Feld[frei].Besitzer = 0;
        AusbauSetzen(frei, 0);
        for (Art& art : arten) {
            const bool amZug = art.Frage == Frageart::Keine || art.Frage == Frageart::Kauf ||
                               art.Frage == Frageart::Zuzahlung;
            Spiel.AmZug = amZug ? 1 : 2;
            // Before the throw on a complete chain of its own, where there is most to weigh.
            const int stand = art.Frage == Frageart::Kauf             ? frei
                              : art.Frage == Frageart::Keine && kette ? kette
                                                                      : eigenes;
            Spiel.Spieler[1].Position = static_cast<uint8_t>(stand);
            const bool zuzahlen = art.Frage == Frageart::Zuzahlung;
            const OffeneFrage frage{art.Frage, 1, zuzahlen ? fremdes : eigenes, zuzahlen ? eigenes : fremdes,
                                    1500};
            Spiel.GewaehltesFeld = static_cast<uint8_t>(frage.W);
            Spiel.Handelspreis = 1500;
            const Partie vorher = LaufendePartie;
            const int64_t gespielt = GespielteVorausschauWuerfe();
            const double t0 = Prozessorzeit();
            const QString tipp = TippZurFrage(frage);
            art.Zeiten.push_back(Prozessorzeit() - t0);
            if (!(LaufendePartie == vorher) || tipp.isEmpty()) {
                std::printf("FEHLER: der Tipp (%s) hat das Spiel verändert oder nichts gesagt\n", art.Name);
                gut = false;
            }
            // Before the throw a piece on a shop of its own may have nothing to weigh; the questions always
            // do.
            if (art.Frage != Frageart::Keine && GespielteVorausschauWuerfe() == gespielt) {
                std::printf("FEHLER: der Tipp (%s) hat nicht vorausgespielt\n", art.Name);
                gut = false;
            }
        }
    }
    std::vector<double> alle;
    auto zeile = [](const char* name, std::vector<double> z) {
        std::sort(z.begin(), z.end());
        if (z.empty()) return;
        std::printf("Tipp %-16s %5zu Mal: Median %6.1f ms, p99 %6.1f ms, Maximum %6.1f ms\n", name, z.size(),
                    z[z.size() / 2], z[std::min(z.size() - 1, z.size() * 99 / 100)], z.back());
    };
    for (const Art& art : arten) {
        zeile(art.Name, art.Zeiten);
        alle.insert(alle.end(), art.Zeiten.begin(), art.Zeiten.end());
    }
    zeile("alle", alle);
    if (alle.empty()) {
        std::printf("FEHLER: kein Brett für einen Tipp\n");
        gut = false;
    }
    return gut;
}
} // namespace

int main(int argc, char** argv) {
    // "--tipp [BRETTER]": the advice for a person on crowded boards, at the look-ahead's own budget.
    if (argc > 1 && QByteArray(argv[1]) == "--tipp") {
        const int bretter = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
        QTemporaryDir ordner(QDir::tempPath() + QStringLiteral("/kaufrado-XXXXXX"));
        if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) return 1;
        std::mt19937_64 rng(20261228);
        Zaehlplattform plattform;
        AllesAnschliessen(plattform);
        ProgrammStarten(800);
        VorausschauSaeen(28);
        const bool gut = TippAufVollemBrett(rng, bretter);
        AllesTrennen();
        return gut ? 0 : 1;
    }
    // "--speicher [BEFEHLE]": the autosave per command alone, in the working directory as it is (the disk
    // under test).
    if (argc > 1 && QByteArray(argv[1]) == "--speicher") {
        const int befehle = argc > 2 ? std::max(10, std::atoi(argv[2])) : 500;
        QTemporaryDir ordner(QDir::currentPath() + QStringLiteral("/kaufrado-XXXXXX"));
        if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) return 1;
        std::mt19937_64 rng(20261230);
        Zaehlplattform plattform;
        plattform.Zufallsantworten = &rng;
        AllesAnschliessen(plattform);
        bool gut = true;
        for (const std::size_t eintraege : {std::size_t{100}, std::size_t{20000}})
            gut = BefehlImSpeicher(plattform, eintraege, befehle) && gut;
        AllesTrennen();
        return gut ? 0 : 1;
    }
    // "--zuege SEKUNDEN": the turns per second with the autosave off alone, as one number.
    const bool nurZuege = argc > 2 && QByteArray(argv[1]) == "--zuege";
    const double sekunden = nurZuege ? std::atof(argv[2]) : argc > 1 ? std::atof(argv[1]) : 5.0;
    // The game writes its ranking list (with a sync to disk) at every game's end and reads its settings in
    // the working directory; a memory file system keeps the disk's speed out of the figures where there is
    // one.
    QTemporaryDir ordner(QDir(QStringLiteral("/dev/shm")).exists()
                             ? QStringLiteral("/dev/shm/kaufrado-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/kaufrado-XXXXXX"));
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) return 1;
    std::mt19937_64 rng(20261220);
    Zaehlplattform plattform;
    plattform.Zufallsantworten = &rng;
    AllesAnschliessen(plattform);
    if (nurZuege) {
        std::printf("%.0f\n", GanzeZuege(plattform, sekunden, false, true));
        AllesTrennen();
        return 0;
    }
    const bool gut = EineSicherung(2000);
    GanzeZuege(plattform, sekunden, false);
    GanzeZuege(plattform, sekunden, true);
    ZugBeginnAufVollemBrett(rng, 2000, 20);
    AllesTrennen();
    return gut ? 0 : 1;
}
