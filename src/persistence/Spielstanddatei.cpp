// Saved games: writing and checking the 304 lines.
#include "persistence/Spielstanddatei.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "persistence/Textdatei.h"
#include "platform/Port.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace {
constexpr int ZeilenJeSpieler = 9;
constexpr int ZeilenJeFeld = 2 + AnzahlStufen;
// The two single lines are AmZug, between the players and the fields, and Jackpot at the end.
constexpr int AnzahlZeilen = AnzahlSpieler * ZeilenJeSpieler + 1 + AnzahlFelder * ZeilenJeFeld + 1;
static_assert(AnzahlZeilen == 304);

// What a file holds, kept apart from the game until all of it has been checked.
struct Spielerdaten {
    QString Name;
    ::Spieler Werte;
};
struct Felddaten {
    uint8_t Besitzer = 0, Aufschlag = 0;
    Reihe<bool, AnzahlStufen> Ausbau;
};
struct Spielstanddaten {
    Reihe<Spielerdaten, AnzahlSpieler> Spieler;
    uint8_t AmZug = 1;
    Reihe<Felddaten, AnzahlFelder> Feld;
    int32_t Jackpot = 0;
};

// Takes the lines in order; a missing line or one without its number spoils the whole file.
class Leser {
public:
    explicit Leser(const QStringList& zeilen) : Zeilen(zeilen) {}
    // Once false it stays false. Reading still runs on with zeros and empty names, so Lesen needs
    // to ask only once, at the end.
    bool Ok = true;

    // An empty line passes as an empty name; only a missing line clears Ok.
    QString Name() { return Kuerzen(Naechste(), MaxNamenLaenge); }
    // ZahlLesen accepts up to 4294967295, so the range is checked again here: 3000000000 is a
    // number but no int32_t, and it spoils the file.
    int32_t Ganzzahl() {
        const auto v = Zahl();
        if (v && *v >= std::numeric_limits<int32_t>::min() && *v <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(*v);
        Ok = false;
        return 0;
    }
    // The low 8 bits of the number, as the one-byte values are read back.
    uint8_t Byte() { return static_cast<uint8_t>(Zahl().value_or(0)); }
    bool Flag() { return Flagge(Zahl().value_or(0)); }

private:
    // Only a reference: the list must outlive the reader.
    const QStringList& Zeilen;
    qsizetype Stelle = 0;

    QString Naechste() {
        if (Stelle >= Zeilen.size()) {
            Ok = false;
            return {};
        }
        return Zeilen[Stelle++];
    }
    // Text after the digits is ignored, so "12 abc" gives 12, while "abc" or an empty line gives
    // no number and clears Ok.
    std::optional<int64_t> Zahl() {
        const auto v = ZahlLesen(Naechste());
        if (!v) Ok = false;
        return v;
    }
};

// The lines carry no labels, so this order must match SpielstandZeilen exactly; a value added
// there needs its read at the same place here. Lines after the Jackpot are not looked at.
std::optional<Spielstanddaten> Lesen(const QStringList& zeilen) {
    Leser l(zeilen);
    Spielstanddaten d;
    for (Spielerdaten& sd : d.Spieler) {
        sd.Name = l.Name();
        ::Spieler& s = sd.Werte;
        s.Taler = l.Ganzzahl();
        s.Limit = l.Ganzzahl();
        // No range check happens at this point: 300 arrives as 44 and -1 as 255.
        s.Position = l.Byte();
        s.Zaehler = l.Byte();
        s.SpieltMit = l.Flag();
        s.Verloren = l.Flag();
        s.Automatisch = l.Flag();
        s.ImUrlaub = l.Flag();
    }
    d.AmZug = l.Byte();
    for (Felddaten& f : d.Feld) {
        f.Besitzer = l.Byte();
        f.Aufschlag = l.Byte();
        for (bool& a : f.Ausbau) a = l.Flag();
    }
    d.Jackpot = l.Ganzzahl();
    if (!l.Ok) return std::nullopt;
    return d;
}

// Field values without a line keep what st already has, but Werte replaces the whole player,
// including any member that Lesen did not fill.
void Uebernehmen(const Spielstanddaten& d, Spielstand& st) {
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        st.Spielername[p] = d.Spieler[p].Name;
        st.Spieler[p] = d.Spieler[p].Werte;
    }
    st.AmZug = d.AmZug;
    for (int i = 1; i <= AnzahlFelder; ++i) {
        st.Feld[i].Besitzer = d.Feld[i].Besitzer;
        st.Feld[i].Aufschlag = d.Feld[i].Aufschlag;
        st.Feld[i].Ausbau = d.Feld[i].Ausbau;
    }
    st.Jackpot = d.Jackpot;
}
} // namespace

QStringList SpielstandZeilen(const Spielstand& st) {
    QStringList z;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = st.Spieler[p];
        z << st.Spielername[p] << Zahl(s.Taler) << Zahl(s.Limit) << Zahl(s.Position) << Zahl(s.Zaehler)
          << FlaggeText(s.SpieltMit) << FlaggeText(s.Verloren) << FlaggeText(s.Automatisch)
          << FlaggeText(s.ImUrlaub);
    }
    z << Zahl(st.AmZug);
    for (const Feld& f : st.Feld) {
        z << Zahl(f.Besitzer) << Zahl(f.Aufschlag);
        for (bool a : f.Ausbau) z << FlaggeText(a);
    }
    z << Zahl(st.Jackpot);
    return z;
}

bool WieEinNeuesSpiel(const Spielstand& st) {
    return WieEinNeuesSpiel(st, SpielstandZeilen(st));
}

// The reset runs on a copy, so st is untouched. Comparing lines means that only what a file would
// hold counts. zeilen must come from st as it is now.
bool WieEinNeuesSpiel(const Spielstand& st, const QStringList& zeilen) {
    Spielstand neu = st;
    SpielZuruecksetzen(false, neu);
    return SpielstandZeilen(neu) == zeilen;
}

bool SpielstandEinlesen(const QString& pfad) {
    const auto zeilen = TextdateiLesen(pfad);
    return zeilen && SpielstandAusZeilen(*zeilen);
}

bool SpielstandAusZeilen(const QStringList& zeilen) {
    const auto daten = Lesen(zeilen);
    if (!daten) return false;
    // The file goes onto a reset copy, judged by the game's own invariants; a damaged file leaves the
    // game as it was.
    Spielstand neu = Spiel;
    SpielZuruecksetzen(false, neu);
    Uebernehmen(*daten, neu);
    if (!SpielstandIstOk(neu, Pruefung::ZwischenBefehlen)) return false;
    // The only change to the running game, made after both checks have passed.
    Spiel = std::move(neu);
    return true;
}

// The lines go to a temporary file that is renamed over pfad, so a failed write leaves an earlier
// file whole.
bool SpielstandSchreiben(const QString& pfad) {
    return TextdateiSchreiben(pfad, SpielstandZeilen());
}
