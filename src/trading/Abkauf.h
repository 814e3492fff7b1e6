// Buying a marked shop from another player (command 402), and the hand-over that every trade for money
// shares.
#pragma once

#include <QString>

// Command 402.
void GeschaeftAbkaufen();
// Exactly one marked shop of another owner whose chain has no level; sets GewaehltesFeld to the highest
// marked field and shows the refusal itself.
bool AbkaufFeldPruefen();
// The typed offer, as the dialog's OK button checks it: sets Handelspreis, 0 when refused.
void AngebotPruefen(const QString& eingabe);
// Shop f passes from its owner to kaeufer for Handelspreis, its credit share with it; its price rise is lost.
// MarkeLoesen toggles f's mark in the middle of the hand-over, as the person's purchase does.
void GeschaeftUebergeben(int f, int kaeufer, bool MarkeLoesen);
