// The commands of the options menu: the player setup and the three option toggles, each kept in the
// settings file.
#include "shell/Optionen.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "persistence/Einstellungen.h"
#include "platform/Port.h"
#include "turn/NeuesSpiel.h"
#include "turn/Spielzug.h"

#include <algorithm>

namespace {
// An eliminated seat never returns to the running game; with its box cleared it stays out of the next one.
void SitzSetzen(int p, bool mit) {
    Spieler& s = Spiel.Spieler[p];
    if (!s.Verloren)
        s.SpieltMit = mit;
    else if (!mit)
        s.Verloren = false;
}

NamenDialogDaten Mitspielerdaten() {
    NamenDialogDaten d;
    for (int p = 1; p <= AnzahlSpieler; ++p) d.Namen[static_cast<std::size_t>(p - 1)] = Spiel.Spielername[p];
    for (int p = 2; p <= AnzahlSpieler; ++p) {
        d.SpieltMit[static_cast<std::size_t>(p - 2)] = Sitzt(p);
        d.Automatisch[static_cast<std::size_t>(p - 2)] = Spiel.Spieler[p].Automatisch;
    }
    return d;
}

void MitspielerUebernehmen(const NamenDialogDaten& w) {
    for (int p = 1; p <= AnzahlSpieler; ++p)
        Spiel.Spielername[p] = Kuerzen(w.Namen[static_cast<std::size_t>(p - 1)], MaxNamenLaenge);
    for (int p = 2; p <= AnzahlSpieler; ++p) {
        SitzSetzen(p, w.SpieltMit[static_cast<std::size_t>(p - 2)]);
        Spiel.Spieler[p].Automatisch = w.Automatisch[static_cast<std::size_t>(p - 2)];
    }
}

void NamenDialogZeigen() {
    if (const std::optional<NamenDialogDaten> w = Dialoge().NamenDialog(AnAlle, Mitspielerdaten()))
        MitspielerUebernehmen(*w);
}

// A game without a person in it has ended (the computers alone would play on for ever): the new game
// then starts without the question.
void MitNeuerSitzordnungBeginnen() {
    const bool person = std::any_of(Spiel.Spieler.begin(), Spiel.Spieler.end(),
                                    [](const Spieler& s) { return s.SpieltMit && !s.Automatisch; });
    if (!person) Spiel.SpielEnde = true;
    NeuesSpiel();
    AmZugPruefen();
}
} // namespace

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
    MitNeuerSitzordnungBeginnen();
}

void ErsteMitspielerFestlegen(const NamenDialogDaten& wahl) {
    MitspielerUebernehmen(wahl);
    EinstellungenSchreiben();
    MitNeuerSitzordnungBeginnen();
}
