// The settings file "Kaufrado.cfg" with its 15 lines.
#include "persistence/Einstellungen.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "persistence/Textdatei.h"
#include "platform/Port.h"

namespace {
// Keeps names, seating and options in a text file: three lines for each seat, then one for each
// option. Loading parses into an Einstellungswerte and copies it to Spiel and Optionen only when
// it is complete. Saving writes the lines in the same order, after an unreadable old file has been
// put aside. Auswerten serves both ways, as the parser when loading and as the test of the old
// file when saving.
const QString Dateiname = QStringLiteral("Kaufrado.cfg");
constexpr int AnzahlZeilen = 3 * AnzahlSpieler + 3;

// Holds the parsed values until the whole file has proved readable; nothing in the game changes
// before that.
struct Einstellungswerte {
    Reihe<QString, AnzahlSpieler> Namen;
    Reihe<bool, AnzahlSpieler> SpieltMit, Automatisch;
    bool GeldImUrlaub = false, FragenStellen = true, AutodialogeZeigen = true;
};

// Everything is parsed first, so that a damaged file leaves no half-read values behind.
std::optional<Einstellungswerte> Auswerten(const QStringList& z) {
    // Keeps z[i++] within the list below. Additional lines at the end are ignored.
    if (z.size() < AnzahlZeilen) return std::nullopt;
    qsizetype i = 0;
    bool ok = true;
    // Uses up one line a call, even when it is no number, so that i stays in step. The failure is
    // remembered in ok and tested once after the last line.
    auto flagge = [&z, &i, &ok] {
        const auto v = ZahlLesen(z[i++]);
        ok = ok && v;
        return v && Flagge(*v);
    };
    Einstellungswerte w;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        w.Namen[p] = Kuerzen(z[i++], MaxNamenLaenge);
        w.SpieltMit[p] = flagge();
        w.Automatisch[p] = flagge();
    }
    w.GeldImUrlaub = flagge();
    w.FragenStellen = flagge();
    w.AutodialogeZeigen = flagge();
    if (!ok) return std::nullopt;
    // Seat 1 is always a person who takes part, whatever a hand-edited file says.
    w.SpieltMit[1] = true;
    w.Automatisch[1] = false;
    return w;
}
} // namespace

bool Sitzt(int p) {
    return Spiel.Spieler[p].SpieltMit || Spiel.Spieler[p].Verloren;
}

bool EinstellungenLesen() {
    const auto zeilen = TextdateiLesen(Dateiname);
    // A missing file and a damaged one both end as an empty value and get the same warning.
    const auto werte = zeilen ? Auswerten(*zeilen) : std::nullopt;
    if (!werte) {
        Dialoge().Piepen(AnAlle, Ton::Einfach);
        Meldung(
            AnAlle,
            QString::fromUtf8("Die Einstellungen konnten nicht geladen werden. Überprüfen Sie bitte, ob der "
                              "Datenträger in Ordnung ist."),
            QStringLiteral("Problem"), Symbol::Ausruf);
        return false;
    }
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Spiel.Spielername[p] = werte->Namen[p];
        Spiel.Spieler[p].SpieltMit = werte->SpieltMit[p];
        Spiel.Spieler[p].Automatisch = werte->Automatisch[p];
    }
    Optionen.GeldImUrlaub = werte->GeldImUrlaub;
    Optionen.FragenStellen = werte->FragenStellen;
    Optionen.AutodialogeZeigen = werte->AutodialogeZeigen;
    return true;
}

bool EinstellungenSchreiben() {
    QStringList z;
    // The order of name, taking part and automatic must match the one in Auswerten.
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        // Seat 1 offers no choice: a person who takes part.
        z << Spiel.Spielername[p] << FlaggeText(p == 1 || Sitzt(p))
          << FlaggeText(p != 1 && Spiel.Spieler[p].Automatisch);
    }
    z << FlaggeText(Optionen.GeldImUrlaub) << FlaggeText(Optionen.FragenStellen)
      << FlaggeText(Optionen.AutodialogeZeigen);
    // Must come before the write, which would replace the damaged file. The function passed in
    // tells whether the old file can still be parsed.
    const Aufbewahrung alt = BeschaedigteAufbewahren(Dateiname, [] {
        const auto zeilen = TextdateiLesen(Dateiname);
        return zeilen && Auswerten(*zeilen);
    });
    if (alt == Aufbewahrung::Aufbewahrt)
        Meldung(AnAlle,
                QString::fromUtf8("Die bisherigen Einstellungen ließen sich nicht lesen. Sie bleiben als ") +
                    Dateiname + QStringLiteral(".defekt erhalten."),
                QStringLiteral("Einstellungen"), Symbol::Ausruf);
    // If the damaged file could not be put aside, it is not written over; the player gets the
    // warning instead.
    if (alt != Aufbewahrung::Gescheitert && TextdateiSchreiben(Dateiname, z)) return true;
    Meldung(
        AnAlle,
        QString::fromUtf8("Die Einstellungen konnten nicht gespeichert werden. Überprüfen Sie bitte, ob der "
                          "Datenträger beschreibbar ist."),
        QStringLiteral("Problem"), Symbol::Ausruf);
    return false;
}
