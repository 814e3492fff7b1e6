// The main window's logic without the window: start-up, commands, menu rules, clicks and closing.
#pragma once

#include <array>

// The menu "HauptMenu" in its order, then the commands beyond it by number.
constexpr std::array<int, 26> MenueBefehle = {101, 102, 103, 104, 201, 202, 203, 204, 205,
                                              206, 301, 302, 303, 304, 305, 306, 401, 402,
                                              501, 502, 503, 504, 505, 521, 522, 601};
constexpr int BefehlWuerfeln = 400;
constexpr int BefehlHilfe = 401; // as an accelerator (F1); from the menu 401 is the swap

struct MenueZustand {
    std::array<bool, MenueBefehle.size()> Frei{};
    bool FragenStellen = false, GeldImUrlaub = false, AutodialogeZeigen = false; // check marks
    bool Stark = false; // the check mark on 522, else on 521
    bool IstFrei(int befehl) const;
    void Setzen(int befehl, bool frei);
    void BereichSetzen(int von, int bis, bool frei);
};

// From the screen width: 1.2 above 640 pixels.
double MassstabFuer(int bildschirmBreite);
// Start-up before the main window exists: scale, reset, board, letters, settings.
void ProgrammStarten(int bildschirmBreite);
// The main window has been created and painted for the first time.
void HauptfensterErzeugt();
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
