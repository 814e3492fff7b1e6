// The computer players' decisions: buying, developing, raising money, trading and answering offers.
#pragma once

#include <QString>

// Before each throw of a computer seat whose piece is on the board: trade, then sell or develop.
void ComputerZugBeginn();
// The computer's piece stopped on a free shop: buys it or leaves it.
void ComputerKauft();
// Levels for the chain under the piece, spread evenly, while the reserve allows.
void ComputerBautAus();

// Sells from the shop under the piece until the credit covers the worst bill.
void ComputerMachtFluessig();
// Level L of the shop under the piece; callers pass its highest level.
void ComputerVerkauftStufe(int L);
// The bare shop under the piece; false (and nothing sold) when its chain is complete.
bool ComputerVerkauftGeschaeft();

// The trade initiatives, field by field in board order.
void ComputerHandel();
// Swap with the computer owner of a that completes a chain for both; true when swapped.
bool ComputerTausch(int a);
// Swap proposals to the person owning a, one per suitable own shop; true when one was carried out.
bool TauschAnbieten(int a);
// One proposal: a for the computer's b, with the extra payment; true on Yes (money already moved).
bool TauschVorschlag(int a, int b);
// Purchase of a for three times its price, offered (Zwang false) or forced (Zwang true).
void ComputerKauftAb(int a, bool Zwang);
// The purchase offer to the person owning a; true on Yes.
bool KaufVorschlag(int a);

// A person offers shop O for the computer's shop W; N is the computer's name. True: swap it (any
// extra payment is booked).
bool ComputerTauschAntwort(int W, int O, const QString& N);
bool TauschBewerten(int W, int O);
void TauschAntwortZeigen(const QString& N, bool Zusage);
// A person offers Handelspreis for the computer's shop GewaehltesFeld; true when sold.
bool AbkaufAntwort();
