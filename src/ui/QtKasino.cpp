// The casino window opened and closed like a dialog; while it is open it is the port's casino.
#include "ui/Hauptfenster.h"
#include "ui/Kasinofenster.h"
#include "ui/QtPlattform.h"

namespace {
QPointer<Kasinofenster> Offen;
} // namespace

Kasinofenster* OffenesKasinofenster() {
    return Offen.data();
}

void QtPlattform::KasinoOeffnen(Adressat, const QString& titel) {
    delete Offen.data();
    Offen = new Kasinofenster(Fenster ? Fenster->Flaeche() : nullptr, titel);
    if (Fenster) Fenster->KasinoEinpassen(Offen);
}

void QtPlattform::KasinoSchliessen(Adressat) {
    delete Offen.data();
}
