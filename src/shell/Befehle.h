// The main window's logic without the window: start-up, commands, menu rules, clicks and closing.
#pragma once

#include "platform/Plattform.h"
#include "shell/Befehlsnummern.h"

#include <array>

struct MenueZustand {
    std::array<bool, MenueBefehle.size()> Frei{};
    bool FragenStellen = false, GeldImUrlaub = false, AutodialogeZeigen = false; // check marks
    ::Tempo Tempo = ::Tempo::Gemaechlich;     // the check mark among 511..513
    ::Staerke Staerke = ::Staerke::Klassisch; // the check mark on 521 or 522
    bool MeldungenImVerlauf = false;          // the check mark on 541
    bool IstFrei(Befehl befehl) const;
    void Setzen(Befehl befehl, bool frei);
    // Every menu command from von to bis.
    void BereichSetzen(Befehl von, Befehl bis, bool frei);
};

// From the screen width: 1.2 above 640 pixels.
double MassstabFuer(int bildschirmBreite);
// Every mutable global of the game as at the program's start, at this scale: the state reset in full, the
// board table and the letters filled, no question, table, ranking list or file name left from before.
void ProgrammzustandZuruecksetzen(double massstab);
// Start-up before the main window exists: what a killed save left behind, scale, reset, board, letters,
// settings.
void ProgrammStarten(int bildschirmBreite);
// The main window has been created and painted for the first time; an autosave is offered now.
void HauptfensterErzeugt();
// Every global of the core as a fresh process holds it: the runner's restart after a crash.
void AllesVergessen();
// After every paint: a reset asks for blank dice once.
void FensterGemalt();

MenueZustand MenueSperren(bool Gesperrt);
MenueZustand MenueAnpassen();
// What the menu shows when it is about to open.
MenueZustand MenueOeffnen();

// A turn, a dialog or the casino runs: no command may start.
bool SpielBeschaeftigt();
// Whether the command may run inside the command that runs now (Strg+Z while a purchase may be taken back).
bool ImZugFrei(Befehl befehl);
void MenueBefehl(Befehl befehl);
void Beschleuniger(Beschleunigerbefehl befehl);
void WuerfelKnopfGeklickt();
void Doppelklick(int feld); // feld = FeldAnPunkt of the click
void Rechtsklick(int feld);
void Schliessanfrage();
void BeendenFragen();
// Shut-down after the message loop.
void ProgrammBeenden();
