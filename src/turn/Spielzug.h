// The turn: dice, doubles, vacation, the stepwise move with the bank premium, landing and the next player.
#pragma once

void SpielzugAusfuehren();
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
