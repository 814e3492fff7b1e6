// The computer players' decisions: buying, developing, raising money, trading and answering offers.
#pragma once

#include <QString>
#include <cstdint>

// Before each throw of a computer seat whose piece is on the board: trade, then sell or develop (the seat's
// decider does it; this asks it for the seat on turn).
void ComputerZugBeginn();
// The turn start after the trades: sells when the worst bill is beyond twice the credit, else develops.
void ComputerVerkauftOderBaut();
// The computer's piece stopped on a free shop: buys it or leaves it, as the seat's decider chooses.
void ComputerKauft();
// The message that the computer on turn buys the free shop under its piece.
void ComputerKaufMelden();
// Levels for the chain under the piece, spread evenly, while the reserve allows.
void ComputerBautAus();
// The next level of shop g, paid and painted; the caller has checked the credit.
void ComputerKauftStufe(int g);
// After levels were bought for the chain under the piece: the panel and the message.
void AusbauMelden();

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
// The computer owner of a is asked whether AmZug may take a for b; on consent the swap is announced and made,
// else the chronicle hears of the refusal. True when swapped.
bool RechnerTauschen(int a, int b);
// The swap of the wanted a for the computer's own b with the computer owner of a, announced.
void ComputerTauschMit(int a, int b);
// A shop of AmZug that could go to the owner E of a for a: it gives E its last missing shop, and breaks
// up neither a complete chain of AmZug nor a chain with levels.
bool Tauschkandidat(int b, int a, int E);
// Swap proposals to the person owning a, one per suitable own shop; true when one was carried out.
bool TauschAnbieten(int a);
// One proposal: a for the computer's b, with the extra payment; true on Yes (money already moved).
bool TauschVorschlag(int a, int b);
// The extra payment that the proposal of a for b asks of the owner of a.
int64_t Zuzahlung(int a, int b);
// Purchase of a for three times its price, offered (Zwang false) or forced (Zwang true); a forced sale asks
// the computer owner first.
void ComputerKauftAb(int a, bool Zwang);
// The purchase offer to the person owning a; true on Yes.
bool KaufVorschlag(int a);

// A person offers shop O for the computer's shop W, answered by its owner's decider. True: swap it (any
// extra payment is booked).
bool ComputerTauschAntwort(int W, int O);
// The classic answer to that offer; N is the computer's name.
bool KlassischeTauschAntwort(int W, int O, const QString& N);
bool TauschBewerten(int W, int O);
// The extra payment the classic computer asks besides O for its W, once the offer is considered; 0 when it
// swaps for nothing.
int64_t KlassischeTauschforderung(int W, int O);
void TauschAntwortZeigen(const QString& N, bool Zusage);
// The owner H of O lacks the credit for the demand; N is the computer's name.
void UngleicherTausch(int H, const QString& N);
// Asks the owner of O for D besides O, for the computer's W; on Yes the money moves and true is returned.
bool ZuzahlungVerlangen(int W, int O, int64_t D);
// A person offers Handelspreis for the computer's shop GewaehltesFeld, answered by its owner's decider;
// true when sold.
bool AbkaufAntwort();
// The classic answer to that offer.
bool KlassischeAbkaufAntwort();
// The computer's answers to a purchase offer, each with its message; true for the consent.
enum class Abkaufantwort { Unverkaeuflich, MehrBares, FastZusage, GanzeKette, Zusage };
bool AbkaufMelden(Abkaufantwort a);

// The strong computer at the same points, deciding by playing the game ahead.
void StarkZugBeginn();
// True to buy the free shop under the piece; its message is shown already.
bool StarkKauft();
bool StarkTauschAntwort(int W, int O, const QString& N);
bool StarkAbkaufAntwort();
// Another computer on turn would take this strong seat's a for its b, or by force (b = 0): true to let it.
bool StarkRechnerhandelDulden(int a, int b);
