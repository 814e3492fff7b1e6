// The settings file "Kaufrado.cfg" with its 15 lines, the option toggles and the player setup.
#include "persistence/Einstellungen.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "persistence/Textdatei.h"
#include "platform/Port.h"
#include "turn/Spielende.h"
#include "turn/Spielzug.h"

#include <algorithm>

namespace {
const QString Dateiname = QStringLiteral("Kaufrado.cfg");
constexpr int AnzahlZeilen = 3 * AnzahlSpieler + 3;

struct Einstellungswerte {
    Reihe<QString, AnzahlSpieler> Namen;
    Reihe<bool, AnzahlSpieler> SpieltMit, Automatisch;
    bool GeldImUrlaub = false, FragenStellen = true, AutodialogeZeigen = true;
};

// Everything is parsed first, so that a damaged file leaves no half-read values behind.
std::optional<Einstellungswerte> Auswerten(const QStringList& z) {
    if (z.size() < AnzahlZeilen) return std::nullopt;
    qsizetype i = 0;
    bool ok = true;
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

// The seating beyond the running game: a seat that is out only because it was eliminated comes back in
// the next game, so it is shown and stored as taking part.
bool Sitzt(int p) {
    return Spiel.Spieler[p].SpieltMit || Spiel.Spieler[p].Verloren;
}

// An eliminated seat never returns to the running game; with its box cleared it stays out of the next one.
void SitzSetzen(int p, bool mit) {
    Spieler& s = Spiel.Spieler[p];
    if (!s.Verloren)
        s.SpieltMit = mit;
    else if (!mit)
        s.Verloren = false;
}

void NamenDialogZeigen() {
    NamenDialogDaten d;
    for (int p = 1; p <= AnzahlSpieler; ++p) d.Namen[static_cast<std::size_t>(p - 1)] = Spiel.Spielername[p];
    for (int p = 2; p <= AnzahlSpieler; ++p) {
        d.SpieltMit[static_cast<std::size_t>(p - 2)] = Sitzt(p);
        d.Automatisch[static_cast<std::size_t>(p - 2)] = Spiel.Spieler[p].Automatisch;
    }
    const std::optional<NamenDialogDaten> w = Dialoge().NamenDialog(AnAlle, d);
    if (!w) return;
    for (int p = 1; p <= AnzahlSpieler; ++p)
        Spiel.Spielername[p] = Kuerzen(w->Namen[static_cast<std::size_t>(p - 1)], MaxNamenLaenge);
    for (int p = 2; p <= AnzahlSpieler; ++p) {
        SitzSetzen(p, w->SpieltMit[static_cast<std::size_t>(p - 2)]);
        Spiel.Spieler[p].Automatisch = w->Automatisch[static_cast<std::size_t>(p - 2)];
    }
}
} // namespace

bool EinstellungenLesen() {
    const auto zeilen = TextdateiLesen(Dateiname);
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
    Spiel.GeldImUrlaub = werte->GeldImUrlaub;
    Spiel.FragenStellen = werte->FragenStellen;
    Spiel.AutodialogeZeigen = werte->AutodialogeZeigen;
    return true;
}

bool EinstellungenSchreiben() {
    QStringList z;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        // Seat 1 offers no choice: a person who takes part.
        z << Spiel.Spielername[p] << FlaggeText(p == 1 || Sitzt(p))
          << FlaggeText(p != 1 && Spiel.Spieler[p].Automatisch);
    }
    z << FlaggeText(Spiel.GeldImUrlaub) << FlaggeText(Spiel.FragenStellen)
      << FlaggeText(Spiel.AutodialogeZeigen);
    const Aufbewahrung alt = BeschaedigteAufbewahren(Dateiname, [] {
        const auto zeilen = TextdateiLesen(Dateiname);
        return zeilen && Auswerten(*zeilen);
    });
    if (alt == Aufbewahrung::Aufbewahrt)
        Meldung(AnAlle,
                QString::fromUtf8("Die bisherigen Einstellungen ließen sich nicht lesen. Sie bleiben als ") +
                    Dateiname + QStringLiteral(".defekt erhalten."),
                QStringLiteral("Einstellungen"), Symbol::Ausruf);
    if (alt != Aufbewahrung::Gescheitert && TextdateiSchreiben(Dateiname, z)) return true;
    Meldung(
        AnAlle,
        QString::fromUtf8("Die Einstellungen konnten nicht gespeichert werden. Überprüfen Sie bitte, ob der "
                          "Datenträger beschreibbar ist."),
        QStringLiteral("Problem"), Symbol::Ausruf);
    return false;
}

void OptionUmschalten(bool& Option, Befehl Menuepunkt) {
    Option = !Option;
    Rahmen().MenueHaekchen(Nummer(Menuepunkt), Option);
    EinstellungenSchreiben();
}

void MitspielerFestlegen() {
    bool festlegen = true;
    if (Spiel.Spieler[1].Position != 0) {
        Dialoge().Piepen(AnAlle, Ton::Einfach);
        festlegen =
            FrageJaNein(AnAlle, QStringLiteral("Diese Funktion beendet das laufende Spiel. Fortfahren ?"),
                        QStringLiteral("Mitspieler festlegen"));
    }
    if (festlegen) {
        NamenDialogZeigen();
        EinstellungenSchreiben();
    }
    // A game without a person in it has ended (the computers alone would play on for ever): the new game
    // then starts without the question.
    const bool person = std::any_of(Spiel.Spieler.begin(), Spiel.Spieler.end(),
                                    [](const Spieler& s) { return s.SpieltMit && !s.Automatisch; });
    if (!person) Spiel.SpielEnde = true;
    NeuesSpiel();
    AmZugPruefen();
}
