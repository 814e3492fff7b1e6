// The main window's command numbers: the menu "HauptMenu", the throw and the accelerators.
#pragma once

#include <array>

enum class Befehl {
    SpielLaden = 101,
    SpielSpeichern = 102,
    NeuesSpiel = 103,
    Beenden = 104,
    Rueckgaengig = 105,
    SpielverlaufSpeichern = 106, // the chronicle as text
    Tipp = 107,                  // what the strong computer would do for the person on turn
    GeschaeftKaufen = 201,       // the free shop under the piece
    EinrichtungKaufen = 202,
    WarenKaufen = 203,
    VerwaltungKaufen = 204,
    PersonalKaufen = 205,
    NutzungsvertragKaufen = 206,
    GeschaeftVerkaufen = 301, // the marked shop without levels
    EinrichtungVerkaufen = 302,
    WarenVerkaufen = 303,
    VerwaltungVerkaufen = 304,
    PersonalVerkaufen = 305,
    NutzungsvertragVerkaufen = 306,
    Wuerfeln = 400, // no menu item: the keys' and the button's throw
    Tauschen = 401,
    Abkaufen = 402,
    Mitspieler = 501,
    FragenStellen = 502,
    GeldImUrlaub = 503,
    AutodialogeZeigen = 504,
    Rangliste = 505,
    Gemaechlich = 511, // the pace of the pieces
    Zuegig = 512,
    Sofort = 513,
    Klassisch = 521, // the strength of every computer seat
    Stark = 522,
    MeldungenImVerlauf = 541, // reports that only tell go to the status bar and the chronicle
    Handbuch = 601,
    Groesser = 701, // the view: zoom, fit, full screen
    Kleiner = 702,
    Originalgroesse = 703,
    AnFensterAnpassen = 704,
    Vollbild = 705,
    Spielverlauf = 706, // shows or hides the panel "Spielverlauf"
};

// The accelerators' commands: F1 carries the number of the menu's swap.
enum class Beschleunigerbefehl {
    Wuerfeln = 400,
    Hilfe = 401,
};

constexpr int Nummer(Befehl b) {
    return static_cast<int>(b);
}
constexpr int Nummer(Beschleunigerbefehl b) {
    return static_cast<int>(b);
}

// The commands of level k = 1..5: buying it (202..206) and selling it (302..306).
constexpr Befehl StufeKaufen(int k) {
    return static_cast<Befehl>(Nummer(Befehl::GeschaeftKaufen) + k);
}
constexpr Befehl StufeVerkaufen(int k) {
    return static_cast<Befehl>(Nummer(Befehl::GeschaeftVerkaufen) + k);
}

// The menu "HauptMenu" and the commands beyond it, in the order of their numbers.
constexpr std::array<Befehl, 39> MenueBefehle = {
    Befehl::SpielLaden,
    Befehl::SpielSpeichern,
    Befehl::NeuesSpiel,
    Befehl::Beenden,
    Befehl::Rueckgaengig,
    Befehl::SpielverlaufSpeichern,
    Befehl::Tipp,
    Befehl::GeschaeftKaufen,
    Befehl::EinrichtungKaufen,
    Befehl::WarenKaufen,
    Befehl::VerwaltungKaufen,
    Befehl::PersonalKaufen,
    Befehl::NutzungsvertragKaufen,
    Befehl::GeschaeftVerkaufen,
    Befehl::EinrichtungVerkaufen,
    Befehl::WarenVerkaufen,
    Befehl::VerwaltungVerkaufen,
    Befehl::PersonalVerkaufen,
    Befehl::NutzungsvertragVerkaufen,
    Befehl::Tauschen,
    Befehl::Abkaufen,
    Befehl::Mitspieler,
    Befehl::FragenStellen,
    Befehl::GeldImUrlaub,
    Befehl::AutodialogeZeigen,
    Befehl::Rangliste,
    Befehl::Gemaechlich,
    Befehl::Zuegig,
    Befehl::Sofort,
    Befehl::Klassisch,
    Befehl::Stark,
    Befehl::MeldungenImVerlauf,
    Befehl::Handbuch,
    Befehl::Groesser,
    Befehl::Kleiner,
    Befehl::Originalgroesse,
    Befehl::AnFensterAnpassen,
    Befehl::Vollbild,
    Befehl::Spielverlauf,
};
