// Swapping two marked shops between the player AmZug and another player (command 401).
#pragma once

// Command 401: the marked pair is offered to the owner of the wanted shop and swapped on consent.
void GeschaeftTauschen();
// Who swaps: a player's offer by command 401, a computer's proposal to a person, or two computers.
enum class Tauschart { Angebot, Vorschlag, UnterRechnern };
// The one swap of every trade: the owner of the offered shop O (the player AmZug) gets the wanted W, the
// owner of W gets O, and the board and the chronicle hear of it. The price rises are lost, except between
// computers, where they stay with the shops; a computer's trades repaint the wanted shop first.
void TauschVollziehen(int W, int O, Tauschart art);
// W: the wanted shop of another owner, O: AmZug's offered shop, both from the marks (0 = not found).
// Shows the refusal itself and returns false when the pair cannot be swapped.
bool TauschFelderSuchen(int& W, int& O);
// The refusals of a marked pair, by their case number.
enum class Tauschfehler {
    OhneBesitzer = 1,          // the wanted field has no owner
    GewuenschtesAusgebaut = 2, // the wanted shop has levels
    AngebotenesAusgebaut = 3,  // the offered shop has levels
};
void TauschFehler(Tauschfehler fehler);
