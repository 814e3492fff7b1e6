// Reset, board set-up, kind names and chain queries.
#include "model/Spielstand.h"

#include "model/Hilfen.h"
#include "model/Schritte.h"

#include <algorithm>

namespace {
// Fills the board from the constant table, resets a game, answers the rules' questions about
// fields, chains and credit, and checks a state's invariants. Most functions work on the running
// game Spiel directly; the reset and the check take the state to work on. The set-up writes names,
// prices and chains, while the reset clears levels, surcharges and marks but leaves prices alone,
// so a blank state needs both. The level queries rely on levels being a run from 1, which
// AusbauSetzen keeps and SpielstandFehler verifies.
constexpr std::array<const char*, AktionsfeldArt + 1> ArtNamen = {
    "Apotheke",   "Sportartikel",  "Krankenhaus", "Werkzeugladen",     "Tierhandlung", "Reisebüro",
    "Musikladen", "Hardware-Shop", "Autoverkauf", "Software-Schmiede", "Videoladen",   "Aktionsfeld"};
} // namespace

void SpielfeldAufbauen() {
    for (int i = 1; i <= AnzahlFelder; ++i) {
        const FeldVorlage& v = Spielbrett[static_cast<std::size_t>(i - 1)];
        Feld& f = Spiel.Feld[i];
        f.Name = QString::fromUtf8(v.Name);
        f.Art = v.Art;
        f.Preis = v.Preis;
        f.Erloes = v.Erloes;
        f.Besitzer = 0;
        f.Kette = v.Kette;
        // The table counts from 0 and Reihe from 1: level 1 reads entry 0, level 5 entry 4.
        for (int k = 1; k <= AnzahlStufen; ++k) {
            f.AusbauPreis[k] = v.AusbauPreis[static_cast<std::size_t>(k - 1)];
            f.AusbauErloes[k] = v.AusbauErloes[static_cast<std::size_t>(k - 1)];
        }
    }
}

// Without Vollstaendig the names, the computer seats and the options stay for another round.
// Resetting a state other than Spiel touches neither the step stack nor the options, which belong
// to the running game.
void SpielZuruecksetzen(bool Vollstaendig, Spielstand& st) {
    // Another game: no step leads back into the one before.
    if (&st == &Spiel) SchritteVergessen();
    if (Vollstaendig) {
        st.Spielername[1] = QString::fromUtf8("Hägar");
        st.Spielername[2] = QStringLiteral("Kunigunde");
        st.Spielername[3] = QStringLiteral("Sam");
        st.Spielername[4] = QStringLiteral("Emma");
        if (&st == &Spiel) Optionen = Spieloptionen{};
    }
    st.SpielEnde = false;
    st.Jackpot = 0;
    for (Spieler& s : st.Spieler) {
        s.Taler = Startkapital;
        s.Limit = 0;
        s.Position = 0;
        s.Zaehler = 0;
        s.ImUrlaub = false;
        // A player eliminated in the last game takes part again; a seat that sat out without being
        // eliminated stays out unless the reset is full.
        if (s.Verloren) {
            s.Verloren = false;
            s.SpieltMit = true;
        }
        if (Vollstaendig) {
            s.SpieltMit = true;
            s.Automatisch = false;
        }
    }
    st.AmZug = 1;
    st.GewaehltesFeld = 0;
    for (Feld& f : st.Feld) {
        for (bool& a : f.Ausbau) a = false;
        f.Markiert = false;
        f.AnfrageErlaubt = true;
        f.Besitzer = 0;
        f.Aufschlag = 0;
    }
}

QString ArtName(int i) {
    const int art = Spiel.Feld[i].Art;
    // Art values above 11 read the last name, so the index stays inside the table.
    return QString::fromUtf8(ArtNamen[static_cast<std::size_t>(art < AktionsfeldArt ? art : AktionsfeldArt)]);
}

bool IstGeschaeft(int i) {
    // The range test comes first, so 0 gives false before Feld is indexed.
    return i >= 1 && i <= AnzahlFelder && Spiel.Feld[i].Art != AktionsfeldArt;
}

bool KetteKomplett(int i, int p) {
    // i belongs to its own chain, so its owner decides at once in most cases; asked often by the computers.
    if (p == 0 || Spiel.Feld[i].Besitzer != p) return false;
    const int kette = Spiel.Feld[i].Kette;
    for (const Feld& f : Spiel.Feld)
        if (f.Kette == kette && f.Besitzer != p) return false;
    return true;
}

// The first field of a chain sets its entry, and a different owner turns it into Mehrere, which
// equals no owner number and therefore stays: owners 2, 2, 0 leave 2, 2, -2 in turn. A wholly free
// chain ends as 0, which Komplett refuses by its test of p.
Kettenlage KettenErmitteln() {
    Kettenlage lage;
    lage.Besitzer.fill(Kettenlage::Keiner);
    for (const Feld& f : Spiel.Feld) {
        int16_t& b = lage.Besitzer[f.Kette];
        if (b == Kettenlage::Keiner)
            b = f.Besitzer;
        else if (b != f.Besitzer)
            b = Kettenlage::Mehrere;
    }
    return lage;
}

// Level 1 is enough to test because levels are a run from 1; who owns the built-up shop does not
// matter.
bool KetteAusgebaut(int i) {
    for (const Feld& f : Spiel.Feld)
        if (f.Kette == Spiel.Feld[i].Kette && f.Ausbau[1]) return true;
    return false;
}

int ErstesMarkiertesFeld() {
    for (int i = 1; i <= AnzahlFelder; ++i)
        if (Spiel.Feld[i].Markiert && IstGeschaeft(i)) return i;
    return 0;
}

int HoechsteStufe(int i) {
    for (int k = AnzahlStufen; k >= 1; --k)
        if (Spiel.Feld[i].Ausbau[k]) return k;
    return 0;
}

void AusbauSetzen(int i, int h) {
    // With h = 3 levels 1 to 3 are set and 4 and 5 cleared; h = 0 clears them all.
    for (int k = 1; k <= AnzahlStufen; ++k) Spiel.Feld[i].Ausbau[k] = k <= h;
}

Spieler& Aktiver() {
    return Spiel.Spieler[Spiel.AmZug];
}
const QString& AktiverName() {
    return Spiel.Spielername[Spiel.AmZug];
}

int64_t Kredit(int p) {
    // Widened before the addition, since the sum of two 32-bit values could overflow.
    return static_cast<int64_t>(Spiel.Spieler[p].Taler) + Spiel.Spieler[p].Limit;
}

bool KannZahlen(int p, int64_t betrag) {
    return Deckt(Spiel.Spieler[p].Taler, Spiel.Spieler[p].Limit, betrag);
}

QString SpielstandFehler(const Spielstand& st, Pruefung wann) {
    // Checked first because AmZug indexes the players further down.
    if (st.AmZug < 1 || st.AmZug > AnzahlSpieler) return QStringLiteral("AmZug ausserhalb 1..4");
    for (int i = 1; i <= AnzahlFelder; ++i) {
        const Feld& f = st.Feld[i];
        // Built only for a broken rule: the check runs after every command.
        const auto wo = [i] { return QStringLiteral("Feld %1: ").arg(i); };
        bool luecke = false;
        for (int k = 1; k <= AnzahlStufen; ++k) {
            // With levels 1, 2 and 4 set, k = 3 opens the gap and k = 4 reports it.
            if (f.Ausbau[k] && luecke) return wo() + QStringLiteral("Stufen ohne Lücke ab 1 verletzt");
            if (!f.Ausbau[k]) luecke = true;
        }
        // Has to come before this owner is looked up in st.Spieler.
        if (f.Besitzer > AnzahlSpieler) return wo() + QStringLiteral("Besitzer ausserhalb 0..4");
        if (f.Art == AktionsfeldArt && (f.Besitzer != 0 || f.Ausbau[1] || f.Aufschlag != 0))
            return wo() + QStringLiteral("Aktionsfeld mit Besitzer, Stufe oder Aufschlag");
        if (f.Besitzer == 0 && f.Ausbau[1]) return wo() + QStringLiteral("freies Geschäft mit Stufen");
        if (f.Besitzer != 0 && st.Spieler[f.Besitzer].Verloren)
            return wo() + QStringLiteral("gehört einem ausgeschiedenen Spieler");
        // 52 fails the remainder and 55 the upper bound; 0 passes.
        if (f.Aufschlag % AufschlagSchritt != 0 || f.Aufschlag > Hoechstaufschlag)
            return wo() + QStringLiteral("Aufschlag kein Vielfaches von 5 bis 50");
    }
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = st.Spieler[p];
        if (s.Position > AnzahlFelder) return QStringLiteral("Spieler %1: Position ausserhalb 0..38").arg(p);
        if (s.Verloren && s.SpieltMit)
            return QStringLiteral("Spieler %1: ausgeschieden und spielt mit").arg(p);
        // Only a landing eliminates, and a player on vacation does not land.
        if (s.Verloren && s.ImUrlaub) return QStringLiteral("Spieler %1: ausgeschieden und im Urlaub").arg(p);
    }
    const Spieler& erster = st.Spieler[1];
    // Seat 1 may be out of the game by elimination, but not by sitting out.
    if (!erster.SpieltMit && !erster.Verloren) return QStringLiteral("Spieler 1 spielt nicht mit");
    // The rules below can be broken for a moment within a turn, for example when the player due
    // has just been eliminated, so they are tested only between commands.
    if (wann == Pruefung::Jederzeit) return {};

    const Spieler& dran = st.Spieler[st.AmZug];
    if (!dran.SpieltMit || dran.Verloren) return QStringLiteral("AmZug %1 spielt nicht mit").arg(st.AmZug);
    if (erster.Automatisch) return QStringLiteral("Spieler 1 ist ein Computer");
    if (std::none_of(st.Spieler.begin(), st.Spieler.end(),
                     [](const Spieler& s) { return s.SpieltMit && !s.Automatisch; }))
        return QStringLiteral("kein Mensch mehr im Spiel");
    return {};
}
