// The main window's logic without the window: start-up, commands, menu rules, clicks and closing.
#pragma once

#include "platform/Plattform.h"

#include <array>

// The commands of the menu "HauptMenu", with those beyond the original, by number.
constexpr std::array<int, 28> MenueBefehle = {101, 102, 103, 104, 105, 201, 202, 203, 204, 205,
                                              206, 301, 302, 303, 304, 305, 306, 401, 402, 501,
                                              502, 503, 504, 505, 511, 512, 513, 601};
constexpr int BefehlWuerfeln = 400;
constexpr int BefehlHilfe = 401; // as an accelerator (F1); from the menu 401 is the swap
constexpr int BefehlRueckgaengig = 105;

struct MenueZustand {
    std::array<bool, MenueBefehle.size()> Frei{};
    bool FragenStellen = false, GeldImUrlaub = false, AutodialogeZeigen = false; // check marks
    ::Tempo Tempo = ::Tempo::Gemaechlich; // the check mark among 511..513
    bool IstFrei(int befehl) const;
    void Setzen(int befehl, bool frei);
    void BereichSetzen(int von, int bis, bool frei);
};

// From the screen width: 1.2 above 640 pixels.
double MassstabFuer(int bildschirmBreite);
// Start-up before the main window exists: scale, reset, board, letters, settings.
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
void MenueBefehl(int befehl);
void Beschleuniger(int befehl);
void WuerfelKnopfGeklickt();
void Doppelklick(int feld); // feld = FeldAnPunkt of the click
void Rechtsklick(int feld);
void Schliessanfrage();
void BeendenFragen();
// Shut-down after the message loop.
void ProgrammBeenden();
