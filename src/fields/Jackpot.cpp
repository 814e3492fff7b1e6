// The jackpot field's payout and the display of the jackpot.
#include "fields/Aktionsfelder.h"

#include "chronik/Chronik.h"

#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"

namespace {
// The payout, after the player's name and around the amount.
constexpr QStringView Gewinn = u" hat mal wieder alles Glück "
                               u"der Welt für sich gepachtet und erhält den Inhalt des "
                               u"Unwissenheitsfeldes, der mit ";
constexpr QStringView GewinnSchluss = u" Talern nicht "
                                      u"unbedingt zu verachten ist.";
} // namespace

// The message reads Spiel.Jackpot directly and so has to come before the bookings. An empty
// jackpot ends the visit with a chronicle entry alone.
void JackpotFeld() {
    const int f = Feldnummer(Aktionsfeld::Jackpot);
    if (Spiel.Jackpot == 0) {
        ChronikEintragen(Ereignis::Jackpot, f,
                         [&] { return QStringLiteral("%1 findet den Jackpot leer.").arg(AktiverName()); });
        return;
    }
    Mitteilung(AnAlle, Text({AktiverName(), Gewinn, Zahl(Spiel.Jackpot), GewinnSchluss}),
               QStringLiteral("Unwissenheitsfeld"), Symbol::Ausruf);
    // Kept as a copy, because the booking on Jackpotkonto changes Spiel.Jackpot before the
    // chronicle text needs the amount.
    const int64_t inhalt = Spiel.Jackpot;
    const int64_t bekommen = Buchen(TalerVon(Spiel.AmZug), inhalt);
    // Takes off the full content, not bekommen, so the jackpot ends at 0 even when the player's
    // balance hits the 32-bit ceiling: with 10,000 in the jackpot and a balance of 2,147,480,000,
    // only 3,647 arrive.
    Buchen(Jackpotkonto, -inhalt);
    ChronikEintragen(Ereignis::Jackpot, f, [&] {
        return QStringLiteral("%1 gewinnt den Jackpot: %2 Taler%3.")
            .arg(AktiverName(), Tausender(inhalt), Kappung(inhalt, bekommen, AktiverName()));
    });
    Klang(Klangereignis::Erhalten);
    Brett().StatusAnzeigen();
}

void JackpotZeigen() {
    Dialoge().JackpotDialog(AnAlle, Zahl(Spiel.Jackpot));
}
