// The jackpot field's payout and the display of the jackpot.
#include "fields/Aktionsfelder.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"

void JackpotFeld() {
    if (Spiel.Jackpot == 0) return;
    Meldung(AktiverName() + QString::fromUtf8(" hat mal wieder alles Glück ") +
                QString::fromUtf8("der Welt für sich gepachtet und erhält den Inhalt des ") +
                QString::fromUtf8("Unwissenheitsfeldes, der mit ") + Zahl(Spiel.Jackpot) +
                QString::fromUtf8(" Talern nicht ") + QString::fromUtf8("unbedingt zu verachten ist."),
            QStringLiteral("Unwissenheitsfeld"), Symbol::Ausruf);
    Aktiver().Taler += Spiel.Jackpot;
    Spiel.Jackpot = 0;
    Klang(Ereignis::Erhalten);
    Brett().StatusAnzeigen();
}

void JackpotZeigen() {
    Dialoge().JackpotDialog(Zahl(Spiel.Jackpot));
}
