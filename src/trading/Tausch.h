// Swapping two marked shops between the player AmZug and another player (command 401).
#pragma once

// Command 401: the marked pair is offered to the owner of the wanted shop and swapped on consent.
void GeschaeftTauschen();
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
