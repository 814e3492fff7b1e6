// The soak test: many whole games with random dice, seating, commands, clicks and answers; the invariants
// are checked after every redraw of the status panel and of the turn mark.
#include "Kern.h"

#include "shell/Befehle.h"
#include "turn/Spielende.h"

#include <QFile>
#include <cstdlib>
#include <deque>
#include <sstream>

namespace {
uint64_t Umgebungszahl(const char* name, uint64_t vorgabe) {
    const char* wert = std::getenv(name);
    return wert ? std::strtoull(wert, nullptr, 10) : vorgabe;
}

constexpr int WuerfeProPartie = 600;

struct Ergebnis {
    int Beendet = 0;     // ended by eliminations
    int AmLimit = 0;     // reached the throw limit
    QString Fehler;      // first broken invariant
    QStringList Verlauf; // the last transcript lines before it
};

class Dauerlauf {
public:
    explicit Dauerlauf(uint64_t seed) : Rng(seed) {
        Plattform.Zufallsantworten = &Rng;
        Plattform.Ausgabe = [this](const QString& z) {
            Verlauf.push_back(z);
            if (Verlauf.size() > 40) Verlauf.pop_front();
            if (z.startsWith(QStringLiteral("MELDUNG «Ende dieses Spiels»"))) ++Erg.Beendet;
        };
        Plattform.NachAnzeige = [this] { Pruefen(); };
        AktivePlattform = &Plattform;
    }
    ~Dauerlauf() { AktivePlattform = nullptr; }

    Ergebnis Spielen(int partien) {
        Starten();
        int wuerfe = 0;
        while (Erg.Beendet + Erg.AmLimit < partien && Erg.Fehler.isEmpty()) {
            const int endeVorher = Erg.Beendet;
            for (int a = Zahl(3); a > 0 && Zahl(2) == 0; --a) ZufallsAktion();
            if (Zahl(40) == 0) Geldnot();
            Beschleuniger(BefehlWuerfeln);
            ++wuerfe;
            if (Plattform.Geschlossen) {
                Plattform.Geschlossen = false;
                Starten(); // the program was quit: a new run begins
                wuerfe = 0;
            } else if (Erg.Beendet != endeVorher) {
                wuerfe = 0;
                Sitzordnung();
            } else if (wuerfe >= WuerfeProPartie) {
                ++Erg.AmLimit;
                wuerfe = 0;
                Spiel.SpielEnde = true; // ends the game as the rules end it, without a winner
                NeuesSpiel();
                Sitzordnung();
            }
        }
        Erg.Verlauf = QStringList(Verlauf.begin(), Verlauf.end());
        return Erg;
    }

private:
    std::mt19937_64 Rng;
    SkriptPlattform Plattform;
    std::deque<QString> Verlauf;
    Ergebnis Erg;
    Reihe<int32_t, AnzahlSpieler> TalerVorher;
    bool Laden = false;

    int Zahl(int n) { return std::uniform_int_distribution<int>(0, n)(Rng); }

    void Starten() {
        ProgrammStarten(Zahl(1) == 0 ? 640 : 800);
        Sitzordnung();
        HauptfensterErzeugt();
        Merken();
    }

    // Random seating for the next game; seat 1 is always a person.
    void Sitzordnung() {
        for (int p = 2; p <= AnzahlSpieler; ++p) {
            Spiel.Spieler[p].SpieltMit = Zahl(3) != 0;
            Spiel.Spieler[p].Automatisch = Zahl(1) == 0;
        }
        Merken();
    }

    void Merken() {
        for (int p = 1; p <= AnzahlSpieler; ++p) TalerVorher[p] = Spiel.Spieler[p].Taler;
    }

    // What a person may do between throws: a command the menu offers, a double or a right click.
    void ZufallsAktion() {
        switch (Zahl(2)) {
        case 0: {
            const MenueZustand z = MenueOeffnen();
            const int befehl = MenueBefehle[static_cast<std::size_t>(Zahl(MenueBefehle.size() - 1))];
            // A loaded game brings its own cash: that is no payment.
            Laden = befehl == 101;
            if (z.IstFrei(befehl)) MenueBefehl(befehl);
            Laden = false;
            Merken();
            break;
        }
        case 1:
            Doppelklick(Zahl(41) + 1);
            break;
        default:
            Rechtsklick(Zahl(41) + 1);
            break;
        }
    }

    // A seat's cash set low, as the money dialog may: bills then eliminate players and games end.
    void Geldnot() {
        Spieler& s = Spiel.Spieler[Zahl(AnzahlSpieler - 1) + 1];
        s.Taler = Zahl(s.Limit + 3000) - s.Limit;
        Merken();
    }

    void Pruefen() {
        if (!Erg.Fehler.isEmpty()) return;
        Erg.Fehler = SpielstandFehler();
        for (int p = 1; p <= AnzahlSpieler && Erg.Fehler.isEmpty(); ++p) {
            const Spieler& s = Spiel.Spieler[p];
            // No payment may take cash below minus the credit limit.
            if (!Laden && s.Taler < TalerVorher[p] && static_cast<int64_t>(s.Taler) + s.Limit < 0)
                Erg.Fehler = QStringLiteral("Spieler %1 zahlte unter das Kreditlimit: Taler %2, Limit %3")
                                 .arg(p)
                                 .arg(s.Taler)
                                 .arg(s.Limit);
        }
        Merken();
    }
};
} // namespace

TEST(Dauerlauf, VielePartienHaltenDieRegeln) {
    // The shipped catalogue in the working directory, so that persons are asked real questions.
    const QString katalog = QStringLiteral(KAUFRADO_QUELLEN "/resources/Kaufrado.fra");
    QFile::remove(QStringLiteral("Kaufrado.fra"));
    ASSERT_TRUE(QFile::copy(katalog, QStringLiteral("Kaufrado.fra"))) << katalog.toStdString();
    struct Aufraeumen {
        ~Aufraeumen() { QFile::remove(QStringLiteral("Kaufrado.fra")); } // later tests expect no catalogue
    } aufraeumen;
    const uint64_t basis = Umgebungszahl("KAUFRADO_DAUERLAUF_SEED", 20261220);
    const int laeufe = static_cast<int>(Umgebungszahl("KAUFRADO_DAUERLAUF_LAEUFE", 100));
    const int partienProLauf = 10;
    int beendet = 0, amLimit = 0;
    for (int i = 0; i < laeufe; ++i) {
        const uint64_t seed = basis + static_cast<uint64_t>(i);
        const Ergebnis e = Dauerlauf(seed).Spielen(partienProLauf);
        ASSERT_TRUE(e.Fehler.isEmpty())
            << "Seed " << seed << " (KAUFRADO_DAUERLAUF_SEED=" << seed
            << " KAUFRADO_DAUERLAUF_LAEUFE=1 wiederholt ihn): " << e.Fehler.toStdString() << "\nZuletzt:\n"
            << e.Verlauf.join(QLatin1Char('\n')).toStdString();
        beendet += e.Beendet;
        amLimit += e.AmLimit;
    }
    EXPECT_GE(beendet + amLimit, laeufe * partienProLauf);
    RecordProperty("beendet", beendet);
    RecordProperty("am_limit", amLimit);
    std::printf("Dauerlauf: %d Partien beendet, %d am Wurflimit von %d\n", beendet, amLimit, WuerfeProPartie);
}
