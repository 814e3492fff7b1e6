// Offering, joining and going back.
#include "ui/Netzspiel.h"

#include "platform/Port.h"
#include "ui/Hauptfenster.h"
#include "ui/Netzsitzung.h"

void NetzspielZurueckAnbieten(Hauptfenster& fenster) {
    const Netzspielstand stand = NetzspielstandLesen();
    if (!stand.Gueltig()) return;
    if (!FrageJaNein(
            AnAlle,
            QString::fromUtf8("Sie waren mitten in einem Netzspiel. Möchten Sie dorthin zurückkehren?"),
            QStringLiteral("Netzspiel"))) {
        NetzspielstandLoeschen();
        return;
    }
    fenster.NetzspielBeginnen(stand);
}
