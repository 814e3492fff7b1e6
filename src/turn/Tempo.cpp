// The pace chosen in the menu and the hurry of the computer seat that moves now.
#include "turn/Tempo.h"

#include "model/Spielstand.h"
#include "sitze/Entscheider.h"

namespace {
Tempo Gewaehlt = Tempo::Gemaechlich;
int EiligerSitz = 0; // 0: no computer seat hurries
} // namespace

Tempo AktuellesTempo() {
    return Gewaehlt;
}

void TempoSetzen(Tempo t) {
    Gewaehlt = t;
}

int Schrittpause() {
    if (Gewaehlt == Tempo::Sofort || (EiligerSitz == Spiel.AmZug && IstRechner(Spiel.AmZug))) return 0;
    return Gewaehlt == Tempo::Zuegig ? 100 : 400;
}

void ComputerZugEilen() {
    if (IstRechner(Spiel.AmZug)) EiligerSitz = Spiel.AmZug;
}

void ZugBeginnt() {
    if (EiligerSitz != Spiel.AmZug) EiligerSitz = 0;
}

void EileBeenden() {
    EiligerSitz = 0;
}
