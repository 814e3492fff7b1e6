// The turn: dice, doubles, vacation, the stepwise move with the bank premium, landing and the next player.
#pragma once

void SpielzugAusfuehren();
// One throw of the player AmZug with all it brings, the computer's turn start included, up to the choice of
// the next player; the game's end is left to the caller.
void WurfAusfuehren();
// The same throw after the turn start: dice, vacation, move, landing, next player.
void WurfNachZugBeginn();
int WuerfelWerfen(bool NurAnzeigen);
void UrlaubAntreten(bool NachDreiPaschs);
void UrlaubBeenden();
void FigurZiehen(int Von, int Nach);
void StartPraemie(bool GenauAufStart);
void AktionsfeldAusfuehren(int f);
void NaechsterSpieler();
// The player setup took the seat whose turn it is out of a game that goes on: the next seat that takes part
// is due.
void AmZugPruefen();
// The "&Würfeln" button: enabled only when asked for and a person is to throw.
void WuerfelKnopfSetzen(bool Freigeben);
