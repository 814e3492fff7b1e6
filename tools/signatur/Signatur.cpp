// kaufrado-signatur: a fixed set of seeded whole games, three computers against one seat that answers at
// random, summed up in one line; then a few with strong computers among them, summed up in a second line.
// Any change of the rules or of the computer players changes a line.
#include "computer/Staerke.h"
#include "computer/Vorausschau.h"
#include "model/Spielstand.h"
#include "persistence/Einstellungen.h"
#include "shell/Befehle.h"
#include "skript/SkriptPlattform.h"
#include "turn/NeuesSpiel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int Partien = 200;
constexpr uint64_t ErsterSeed = 20261220;
// The soak test's cut-off: a game of rich players may never end by the rules.
constexpr int WuerfeProPartie = 600;
// The games with strong computers follow, numbered on from the classic ones. Their look-ahead thinks half
// the program's budget, so that they stay quick, and draws from a seed of its own, not from the clock.
constexpr int StarkePartien = 8;
constexpr uint64_t VorausschauSeed = 20261230;
constexpr Vorausschaumass SignaturMass{Vorausschaumass{}.Wuerfe / 2, Vorausschaumass{}.Horizont};

struct Zaehler {
    int64_t Wuerfe = 0, Augen = 0, Kaeufe = 0, StufenGekauft = 0, StufenVerkauft = 0, LaedenVerkauft = 0;
    int64_t Tausche = 0, Abkaeufe = 0, Ausgeschieden = 0, Freigegeben = 0, Spielenden = 0, AmLimit = 0;
    int64_t Taler = 0, Zeilen = 0;
    uint64_t Pruefsumme = 0xcbf29ce484222325ull; // FNV-1a 64 over every transcript line

    void Einmischen(const QByteArray& b) {
        for (char c : b) {
            Pruefsumme ^= static_cast<unsigned char>(c);
            Pruefsumme *= 0x100000001b3ull;
        }
    }
};

// Counts what the board shows: the core redraws an owner or a level after every change of it, so comparing
// with the last drawn state tells purchases, sales, trades and levels apart.
class Zaehlplattform : public SkriptPlattform {
public:
    Zaehler Z;
    int GezeigtePartie = -1; // whose transcript goes to standard output
    int Partie = 0;
    bool Beendet = false;

    Zaehlplattform() {
        Ausgabe = [this](const QString& zeile) {
            const QByteArray utf8 = zeile.toUtf8();
            Z.Einmischen(utf8);
            Z.Einmischen("\n");
            ++Z.Zeilen;
            if (Partie == GezeigtePartie) std::printf("%s\n", utf8.constData());
            if (zeile.startsWith(QStringLiteral("MELDUNG «Ende dieses Spiels»"))) {
                ++Z.Spielenden;
                Endstand();
                Beendet = true;
            }
        };
    }

    void Endstand() {
        AbkaufAbschliessen();
        for (int p = 1; p <= AnzahlSpieler; ++p) Z.Taler += Spiel.Spieler[p].Taler;
    }

    void WuerfelZeigen(int a, int b) override {
        if (a == 0) return; // blank dice at a new game
        ++Z.Wuerfe;
        Z.Augen += a + b;
    }
    void BesitzerAnzeigen(int f, bool) override { Abgleichen(f); }
    void AusbauAnzeigen(int, int f) override { Abgleichen(f); }
    void VerliererZeigen(int) override { ++Z.Ausgeschieden; }
    void SpielfeldNeuZeichnen() override { Merken(); }

private:
    Reihe<int, AnzahlFelder> Besitzer, Stufe;
    // A change of owner between players waits for the next one: a swap is two in opposite directions.
    int OffenVon = 0, OffenAn = 0;

    void Merken() {
        AbkaufAbschliessen();
        for (int f = 1; f <= AnzahlFelder; ++f) {
            Besitzer[f] = Spiel.Feld[f].Besitzer;
            Stufe[f] = HoechsteStufe(f);
        }
    }

    void AbkaufAbschliessen() {
        if (OffenVon != 0) ++Z.Abkaeufe;
        OffenVon = OffenAn = 0;
    }

    void Abgleichen(int f) {
        if (f < 1 || f > AnzahlFelder) return;
        const int alt = Besitzer[f], neu = Spiel.Feld[f].Besitzer;
        const int stufeAlt = Stufe[f], stufeNeu = HoechsteStufe(f);
        Besitzer[f] = neu;
        Stufe[f] = stufeNeu;
        if (alt != 0 && neu == 0 && Spiel.Spieler[alt].Verloren) {
            ++Z.Freigegeben; // an eliminated player's shops go back to the bank with their levels
            return;
        }
        if (stufeNeu > stufeAlt) Z.StufenGekauft += stufeNeu - stufeAlt;
        if (stufeNeu < stufeAlt) Z.StufenVerkauft += stufeAlt - stufeNeu;
        if (alt == neu) return;
        if (alt == 0) {
            ++Z.Kaeufe;
        } else if (neu == 0) {
            ++Z.LaedenVerkauft;
        } else if (OffenVon == neu && OffenAn == alt) {
            ++Z.Tausche;
            OffenVon = OffenAn = 0;
        } else {
            AbkaufAbschliessen();
            OffenVon = alt;
            OffenAn = neu;
        }
    }
};

// Seat 1 answers at random, seats 2 to 4 are computers; every other game pays money during the vacation.
// In the strong games the strong seats alternate: seats 2 and 4 in one game, seat 3 in the next.
void Sitzordnung(int partie) {
    const bool mitStarken = partie >= Partien;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Spiel.Spieler[p].SpieltMit = true;
        Spiel.Spieler[p].Automatisch = p != 1;
        SitzstaerkeSetzen(p, mitStarken && p != 1 && (p + partie) % 2 == 0 ? Staerke::Stark
                                                                           : Staerke::Klassisch);
    }
    Optionen.FragenStellen = true;
    Optionen.GeldImUrlaub = partie % 2 == 1;
    Optionen.AutodialogeZeigen = true;
}

void PartieSpielen(Zaehlplattform& plattform, std::mt19937_64& rng, int partie) {
    plattform.Partie = partie;
    plattform.Beendet = false;
    // Each game its own seeds, so that one game can be replayed and looked at alone.
    rng.seed(ErsterSeed + static_cast<uint64_t>(partie));
    VorausschauSaeen(VorausschauSeed + static_cast<uint64_t>(partie));
    Sitzordnung(partie);
    for (int wurf = 0; !plattform.Beendet; ++wurf) {
        if (wurf == WuerfeProPartie) {
            ++plattform.Z.AmLimit;
            plattform.Endstand();
            Spiel.SpielEnde = true; // ends the game as the rules end it, without a winner
            NeuesSpiel();
            break;
        }
        Beschleuniger(Beschleunigerbefehl::Wuerfeln);
    }
}

// The classic games' figures, then the strong games' figures apart from them.
std::pair<Zaehler, Zaehler> Spielen(Zaehlplattform& plattform, std::mt19937_64& rng) {
    ProgrammStarten(800);
    Sitzordnung(0);
    EinstellungenSchreiben(); // later games read it instead of warning about its absence
    HauptfensterErzeugt();
    for (int partie = 0; partie < Partien; ++partie) PartieSpielen(plattform, rng, partie);
    const Zaehler klassisch = plattform.Z;
    plattform.Z = Zaehler{};
    VorausschauMass() = SignaturMass;
    for (int partie = Partien; partie < Partien + StarkePartien; ++partie)
        PartieSpielen(plattform, rng, partie);
    return {klassisch, plattform.Z};
}

void Ausgeben(const char* name, int partien, const Zaehler& z) {
    std::printf("%s: %016" PRIx64 " Partien=%d Wuerfe=%" PRId64 " Augen=%" PRId64 " Kaeufe=%" PRId64
                " StufenGekauft=%" PRId64 " StufenVerkauft=%" PRId64 " LaedenVerkauft=%" PRId64
                " Tausche=%" PRId64 " Abkaeufe=%" PRId64 " Ausgeschieden=%" PRId64 " Freigegeben=%" PRId64
                " Spielenden=%" PRId64 " AmLimit=%" PRId64 " Taler=%" PRId64 " Zeilen=%" PRId64 "\n",
                name, z.Pruefsumme, partien, z.Wuerfe, z.Augen, z.Kaeufe, z.StufenGekauft, z.StufenVerkauft,
                z.LaedenVerkauft, z.Tausche, z.Abkaeufe, z.Ausgeschieden, z.Freigegeben, z.Spielenden,
                z.AmLimit, z.Taler, z.Zeilen);
}
} // namespace

int main(int argc, char** argv) {
    int gezeigt = -1;
    if (argc == 3 && std::strcmp(argv[1], "--partie") == 0) {
        gezeigt = std::atoi(argv[2]);
    } else if (argc != 1) {
        std::fprintf(
            stderr,
            "Aufruf: kaufrado-signatur [--partie N]   (N = 0..%d zeigt das Transkript dieser Partie, "
            "%d..%d eine mit starken Computern)\n",
            Partien - 1, Partien, Partien + StarkePartien - 1);
        return 2;
    }
    // The game reads and writes its settings, ranking list and question catalogue in the working directory.
    QTemporaryDir ordner;
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) return 1;
    if (!QFile::copy(QStringLiteral(KAUFRADO_QUELLEN "/resources/Kaufrado.fra"),
                     QStringLiteral("Kaufrado.fra"))) {
        std::fputs("Fragenkatalog resources/Kaufrado.fra fehlt\n", stderr);
        return 1;
    }
    std::mt19937_64 rng;
    Zaehlplattform plattform;
    plattform.Zufallsantworten = &rng;
    plattform.GezeigtePartie = gezeigt;
    AllesAnschliessen(plattform);
    std::pair<Zaehler, Zaehler> z;
    try {
        z = Spielen(plattform, rng);
    } catch (const DrehbuchFehler& e) {
        std::fprintf(stderr, "Partie %d: %s\n", plattform.Partie, e.what());
        return 1;
    }
    AllesTrennen();
    if (gezeigt >= 0) return 0;
    Ausgeben("Signatur", Partien, z.first);
    Ausgeben("Signatur stark", StarkePartien, z.second);
    return 0;
}
