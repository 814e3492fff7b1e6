// Who decides for a seat: one interface per seat for every question the rules ask, and the registry that
// finds the decider of a seat at the moment of asking.
#pragma once

#include "model/Partie.h"
#include "model/Spielstand.h"
#include "platform/Plattform.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// Every decision the rules ask of a seat. Each call returns the answer and may show the seat's dialogs or
// its messages through the port, addressed to the seat; the interface knows no widget and no event loop, so
// a seat played elsewhere (over the network) can answer the same calls however its front end asks.
class Entscheider {
public:
    virtual ~Entscheider() = default;

    // Before the throw of the seat on turn whose piece is on the board: its trades, then selling or
    // developing. A person does all that by commands.
    virtual void ZugBeginnen() = 0;
    // The piece of the seat on turn stopped on the free shop f: true to buy it; genaueres shows the shop's
    // figures while a person's dialog is open. The rules book the purchase.
    virtual bool Kaufen(int f, const std::function<void()>& genaueres) = 0;
    // The piece of the seat on turn stopped on another owner's shop f whose takings are due: zahlen pays
    // miete. A person pays with the dialog's button.
    virtual void MieteBezahlen(int f, int32_t miete, const std::function<void()>& zahlen) = 0;
    // The quiz question to the seat on turn, with its caption: true for Yes. A computer seat guesses.
    virtual bool FrageBeantworten(const QString& frage, const QString& titel) = 0;
    // The stake the seat on turn types for the casino, from the default; nothing when it stays away.
    virtual std::optional<QString> KasinoEinsatz(const QString& vorgabe) = 0;
    // The next move of the seat at the casino's table, as long as the visit lasts. Only a person plays the
    // table; a computer's visit is drawn.
    virtual KasinoBefehl KasinoZug() = 0;

    // The owner of W is offered the shop O of the seat on turn in exchange (the offer as a person reads
    // it): true to swap. Any extra payment a computer asks is booked inside.
    virtual bool TauschAnnehmen(int W, int O, const QString& angebot) = 0;
    // The owner of the shop GewaehltesFeld is offered Handelspreis for it (the offer as a person reads
    // it): true to sell.
    virtual bool VerkaufAnnehmen(const QString& angebot) = 0;
    // A proposal that a computer seat makes to this seat (a swap, a purchase, an extra payment), with its
    // caption: true for Yes. The computer seats settle among themselves without proposals.
    virtual bool VorschlagAnnehmen(const QString& vorschlag, const QString& titel) = 0;
    // The computer on turn takes this computer seat's shop a without a proposal: in exchange for its own
    // shop b, or (b = 0) by force for Handelspreis. True to let it happen; the classic computers hold
    // together and never refuse, and no person is asked so.
    virtual bool RechnerhandelDulden(int a, int b) {
        (void)a;
        (void)b;
        return true;
    }
};

// What plays a seat: a person, or the computer.
enum class Sitzart { Person, Rechner };
inline Sitzart ArtDesSitzes(int p) {
    return Spiel.Spieler[p].Automatisch || LaufendePartie.Vertreten[static_cast<std::size_t>(p)]
               ? Sitzart::Rechner
               : Sitzart::Person;
}
inline bool IstRechner(int p) {
    return ArtDesSitzes(p) == Sitzart::Rechner;
}

// The decider of seat p now: its person while the seat is not automatic, else the computer's.
Entscheider& Sitz(int p);

// The computer's deciders are attached at start-up by whoever starts the game (the computer players
// depend on the rules, never the other way round); without them a computer seat cannot be asked.
using Rechnerwahl = Entscheider& (*)(int p);
void RechnerAnmelden(Rechnerwahl wahl);

// The person at seat p of this program, who answers through this program's dialogs.
Entscheider& PersonHier(int p);
// Who answers for the persons' seats: a game server puts its remote players there; null (the default) for
// the persons at this program.
using Personenwahl = Entscheider& (*)(int p);
void PersonenAnmelden(Personenwahl wahl);
