// The control ids of the game's dialogs, as their templates number them; the core's dialog data and both
// platforms' dialogs meet at these ids.
#pragma once

enum class Steuerelement {
    OK = 1,
    Abbrechen = 2,
    // KaufDialog's buttons, then the MietDialog's button.
    Kaufen = 110,
    NichtKaufen = 111,
    Zahlen = 112,
    Genaueres = 113,
    // The shop dialogs' texts.
    Name = 121,
    Art = 122,
    Preis = 123,
    Erloes = 124,
    Besitzer = 125,
    Miete = 126,
    Besucher = 127,
    // Runs that count on from their first control: levels 1..5, the owner "Keiner" and players 1..4,
    // the level "Keine" and levels 1..5.
    StufenPreis = 152,
    StufenErloes = 162,
    KeinBesitzer = 171,
    KeineStufe = 181,
    // GeldDialog: players 1..4.
    GeldRahmen = 201,
    GeldEingabe = 210,
    // NamenDialog: the names of players 1..4, and per player 2..4 two check boxes side by side.
    NamenEingabe = 220,
    SpieltMit = 232,
    Automatisch = 233,
    Jackpot = 240,
    Angebot = 241,
    Einsatz = 290,
    // RangDialog: places 1..10.
    RangName = 300,
    RangDatum = 310,
    RangBesitz = 320,
    RangVermoegen = 330,
    RangUhrzeit = 340,
    // The file name field of the common file dialogs.
    Dateiname = 1152,
};

// The id of a control, or of the one i places after it in its run.
constexpr int Id(Steuerelement s, int i = 0) {
    return static_cast<int>(s) + i;
}
