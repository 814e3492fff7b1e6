// The free functions through which the core calls the port, worded as the game's rules are.
#pragma once

#include "platform/Plattform.h"

inline Plattform& P() {
    return *AktivePlattform;
}

// An OK box owned by the main window (or the casino window).
void Meldung(const QString& text, const QString& titel, Symbol symbol,
             Besitzerfenster fenster = Besitzerfenster::Haupt);
// A Yes/No box with the question icon; true on Yes.
bool FrageJaNein(const QString& text, const QString& titel);
void Piepen(Ton ton);
void Warten(int ms);

// A uniform draw 0..n, reseeded first, as every draw of the game is.
int ZufallGesaet(int n);
// A uniform draw from lo..n: drawn from 0..n and drawn again while below lo.
int ZufallAb(int lo, int n);

// The board view's operations.
void StatusAnzeigen();
void BesitzerAnzeigen(int f, bool loeschen = false);
void AusbauAnzeigen(int k, int f);
// Toggles the field's mark and its inversion on the board.
void MarkierungUmschalten(int f);
