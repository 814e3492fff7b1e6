// The new game: the question while one runs, the settings read anew, the chronicle's beginning, the board.
#include "turn/NeuesSpiel.h"

#include "chronik/Chronik.h"
#include "model/Spielstand.h"
#include "persistence/Einstellungen.h"
#include "platform/Ansicht.h"
#include "platform/Port.h"
#include "turn/Spielzug.h"

void NeuesSpiel() {
    if (!Spiel.SpielEnde && Spiel.Spieler[1].Position != 0) {
        Dialoge().Piepen(AnAlle, Ton::Frage);
        if (!FrageJaNein(AnAlle, QStringLiteral("Aktuelles Spiel abbrechen ?"),
                         QStringLiteral("Neues Spiel starten")))
            return;
    }
    SpielZuruecksetzen(false);
    EinstellungenLesen();
    ChronikBeginnen(Ereignis::NeuesSpiel, QStringLiteral("Ein neues Spiel beginnt."));
    Ansicht().LeereWuerfelZeigen = false;
    SpielfeldNeuZeichnen();
}

void SpielfeldNeuZeichnen() {
    Brett().SpielfeldNeuZeichnen();
    WuerfelKnopfSetzen(true);
    WuerfelWerfen(true);
}
