// The soak test: many whole games with random dice, seating, commands, clicks and answers; the invariants
// are checked after every redraw of the status panel and of the turn mark.
#include "Kern.h"
#include "chronik_pruefung.h"

#include "computer/Staerke.h"
#include "computer/Vorausschau.h"
#include "model/Hilfen.h"
#include "shell/Befehle.h"
#include "shops/Editor.h"
#include "shops/Kauf.h"
#include "turn/NeuesSpiel.h"

#include <QFile>
#include <cstdlib>
#include <deque>
#include <sstream>
#include <vector>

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

// The strong computer thinks briefly here: the soak checks that it keeps the rules, not how well it plays.
constexpr Vorausschaumass KurzesNachdenken{60, 12};

class Dauerlauf {
public:
    Dauerlauf(uint64_t seed, bool stark) : Rng(seed), Stark(stark) {
        Plattform.Zufallsantworten = &Rng;
        Plattform.Ausgabe = [this](const QString& z) {
            Verlauf.push_back(z);
            if (Verlauf.size() > 40) Verlauf.pop_front();
            if (z.startsWith(QStringLiteral("MELDUNG «Ende dieses Spiels»"))) ++Erg.Beendet;
        };
        Plattform.NachAnzeige = [this] { Pruefen(); };
        AllesAnschliessen(Plattform);
        Anschliessen(&Buchhaltung);
    }
    ~Dauerlauf() {
        AllesTrennen();
        VorausschauMass() = Vorher;
        StaerkeSetzen(Staerke::Klassisch);
    }

    Ergebnis Spielen(int partien) {
        Starten();
        int wuerfe = 0;
        while (Erg.Beendet + Erg.AmLimit < partien && Erg.Fehler.isEmpty()) {
            const int endeVorher = Erg.Beendet;
            for (int a = Zahl(3); a > 0 && Zahl(2) == 0; --a) {
                ZufallsAktion();
                ZwischenBefehlenPruefen();
            }
            if (Zahl(40) == 0) Geldnot();
            const int wuerfeVorher = Buchhaltung.Wuerfe;
            Beschleuniger(Beschleunigerbefehl::Wuerfeln);
            ZwischenBefehlenPruefen();
            if (Erg.Fehler.isEmpty() && Buchhaltung.Wuerfe == wuerfeVorher)
                Erg.Fehler = QStringLiteral("ein Wurf ohne Eintrag in der Chronik");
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
    bool Stark;
    Vorausschaumass Vorher = VorausschauMass();
    SkriptPlattform Plattform;
    std::deque<QString> Verlauf;
    Ergebnis Erg;
    Chronikpruefung Buchhaltung;
    Reihe<int32_t, AnzahlSpieler> TalerVorher;
    bool Laden = false;

    int Zahl(int n) { return std::uniform_int_distribution<int>(0, n)(Rng); }

    void Starten() {
        ProgrammStarten(Zahl(1) == 0 ? 640 : 800);
        Sitzordnung();
        HauptfensterErzeugt();
        if (Stark) {
            VorausschauMass() = KurzesNachdenken;
            MenueBefehl(Befehl::Stark);
        }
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
        switch (Zahl(7) == 0 ? 3 : Zahl(2)) {
        case 0:
            BefehlGeben([](Befehl) { return true; });
            break;
        case 1: {
            // Marks on own shops make levels and sales possible; marks anywhere try the refusals.
            std::vector<int> eigene;
            for (int f = 1; f <= AnzahlFelder; ++f)
                if (Spiel.Feld[f].Besitzer == Spiel.AmZug) eigene.push_back(f);
            if (!eigene.empty() && Zahl(1) == 0)
                Doppelklick(Eines(eigene));
            else
                Doppelklick(Zahl(41) + 1);
            break;
        }
        case 2:
            Rechtsklick(Zahl(41) + 1);
            break;
        default:
            KetteSchenken();
            break;
        }
    }

    // Through the shop editor, a whole chain for the player whose turn it is, so that levels can be built.
    void KetteSchenken() {
        const int hier = Spiel.Spieler[Spiel.AmZug].Position;
        const int kette = IstGeschaeft(hier) && Zahl(3) != 0 ? Spiel.Feld[hier].Kette : Zahl(10) + 1;
        for (int f = 1; f <= AnzahlFelder; ++f) {
            if (Spiel.Feld[f].Kette != kette) continue;
            Plattform.Dialoge[QStringLiteral("GeschaeftStatusDialog")].push_back(
                {QStringLiteral("OK"), QString::number(Spiel.AmZug), QString::number(HoechsteStufe(f))});
            Rechtsklick(f);
        }
        // Then, as a person developing it would: mark one of its shops and buy or sell a level.
        std::vector<int> felder;
        for (int f = 1; f <= AnzahlFelder; ++f)
            if (Spiel.Feld[f].Kette == kette && !Spiel.Feld[f].Markiert) felder.push_back(f);
        if (!felder.empty()) Doppelklick(Eines(felder));
        BefehlGeben([](Befehl b) {
            return (b >= Befehl::EinrichtungKaufen && b <= Befehl::NutzungsvertragKaufen) ||
                   (b >= Befehl::GeschaeftVerkaufen && b <= Befehl::NutzungsvertragVerkaufen);
        });
    }

    template <class T> T Eines(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(Zahl(static_cast<int>(v.size()) - 1))];
    }

    // One of the commands the menu offers and the filter admits, chosen as a person would; the money it
    // moves is checked against its rule.
    template <class Filter> void BefehlGeben(Filter zugelassen) {
        const MenueZustand z = MenueOeffnen();
        std::vector<Befehl> frei;
        for (Befehl b : MenueBefehle)
            if (zugelassen(b) && z.IstFrei(b) && b != Befehl::Klassisch && b != Befehl::Stark)
                frei.push_back(b);
        if (frei.empty()) return;
        const Befehl befehl = Eines(frei);
        // A loaded game brings its own cash: that is no payment.
        Laden = befehl == Befehl::SpielLaden;
        const Schnappschuss vorher = Aufnehmen();
        MenueBefehl(befehl);
        if (Erg.Fehler.isEmpty()) Erg.Fehler = GeldbewegungPruefen(befehl, vorher);
        Laden = false;
        Merken();
    }

    struct Schnappschuss {
        Reihe<int32_t, AnzahlSpieler> Taler, Limit;
        Reihe<int, AnzahlFelder> Besitzer, Stufe;
    };

    static Schnappschuss Aufnehmen() {
        Schnappschuss s;
        for (int p = 1; p <= AnzahlSpieler; ++p) {
            s.Taler[p] = Spiel.Spieler[p].Taler;
            s.Limit[p] = Spiel.Spieler[p].Limit;
        }
        for (int f = 1; f <= AnzahlFelder; ++f) {
            s.Besitzer[f] = Spiel.Feld[f].Besitzer;
            s.Stufe[f] = HoechsteStufe(f);
        }
        return s;
    }

    // Money moves only as the command's rule says: what the bank takes or pays for the shops and levels
    // that changed hands, and nothing at all between players.
    static QString GeldbewegungPruefen(Befehl befehl, const Schnappschuss& v) {
        const Schnappschuss n = Aufnehmen();
        int64_t taler = 0, limit = 0, sollTaler = 0, sollLimit = 0;
        for (int p = 1; p <= AnzahlSpieler; ++p) {
            taler += int64_t{n.Taler[p]} - v.Taler[p];
            limit += int64_t{n.Limit[p]} - v.Limit[p];
        }
        for (int f = 1; f <= AnzahlFelder; ++f) {
            const Feld& feld = Spiel.Feld[f];
            if (befehl == Befehl::GeschaeftKaufen && v.Besitzer[f] == 0 && n.Besitzer[f] != 0) {
                sollTaler -= feld.Preis;
                sollLimit += LimitAnteil(f);
            }
            if (befehl == Befehl::GeschaeftVerkaufen && v.Besitzer[f] != 0 && n.Besitzer[f] == 0) {
                sollTaler += Runden(feld.Preis * 0.8);
                sollLimit -= LimitAnteil(f);
            }
            for (int k = v.Stufe[f] + 1; k <= n.Stufe[f]; ++k) sollTaler -= feld.AusbauPreis[k];
            for (int k = n.Stufe[f] + 1; k <= v.Stufe[f]; ++k) sollTaler += Runden(feld.AusbauPreis[k] * 0.8);
        }
        const bool geprueft =
            (befehl >= Befehl::GeschaeftKaufen && befehl <= Befehl::NutzungsvertragKaufen) ||
            (befehl >= Befehl::GeschaeftVerkaufen && befehl <= Befehl::NutzungsvertragVerkaufen) ||
            befehl == Befehl::Tauschen || befehl == Befehl::Abkaufen;
        if (!geprueft || (taler == sollTaler && limit == sollLimit)) return {};
        return QStringLiteral("Befehl %1 bewegte %2 Taler und %3 Limit statt %4 und %5")
            .arg(Nummer(befehl))
            .arg(taler)
            .arg(limit)
            .arg(sollTaler)
            .arg(sollLimit);
    }

    // A seat's cash set low, as the money dialog may: bills then eliminate players and games end.
    void Geldnot() {
        const int p = Zahl(AnzahlSpieler - 1) + 1;
        const Spieler& s = Spiel.Spieler[p];
        std::array<QString, AnzahlSpieler> texte;
        texte[static_cast<std::size_t>(p - 1)] =
            QString::number(Zahl(std::min(s.Limit + 3000, 9999)) - std::min(s.Limit, 9999));
        GelderFestlegen(texte);
        Merken();
    }

    // Whenever the game waits for the next command, it is in a state that a saved game may hold.
    void ZwischenBefehlenPruefen() {
        if (Erg.Fehler.isEmpty()) Erg.Fehler = SpielstandFehler(Spiel, Pruefung::ZwischenBefehlen);
        if (Erg.Fehler.isEmpty()) Erg.Fehler = Buchhaltung.Fehler;
        if (Erg.Fehler.isEmpty()) Erg.Fehler = Buchhaltung.Pruefen();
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
    // Every n-th run seats strong computers (0: none); the other runs play as they always did.
    const uint64_t starkJede = Umgebungszahl("KAUFRADO_DAUERLAUF_STARK", 10);
    const int partienProLauf = 10;
    int beendet = 0, amLimit = 0, stark = 0;
    for (int i = 0; i < laeufe; ++i) {
        const uint64_t seed = basis + static_cast<uint64_t>(i);
        const bool mitStark = starkJede != 0 && seed % starkJede == 0;
        const Ergebnis e = Dauerlauf(seed, mitStark).Spielen(partienProLauf);
        ASSERT_TRUE(e.Fehler.isEmpty())
            << "Seed " << seed << " (KAUFRADO_DAUERLAUF_SEED=" << seed
            << " KAUFRADO_DAUERLAUF_LAEUFE=1 wiederholt ihn): " << e.Fehler.toStdString() << "\nZuletzt:\n"
            << e.Verlauf.join(QLatin1Char('\n')).toStdString();
        beendet += e.Beendet;
        amLimit += e.AmLimit;
        stark += mitStark ? e.Beendet + e.AmLimit : 0;
    }
    EXPECT_GE(beendet + amLimit, laeufe * partienProLauf);
    RecordProperty("beendet", beendet);
    RecordProperty("am_limit", amLimit);
    std::printf("Dauerlauf: %d Partien beendet, %d am Wurflimit von %d, %d davon mit starken Computern\n",
                beendet, amLimit, WuerfeProPartie, stark);
}
