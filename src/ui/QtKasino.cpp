// The Qt side of the casino window: the port's operations act on the open window.
#include "ui/Hauptfenster.h"
#include "ui/Kasinofenster.h"
#include "ui/QtPlattform.h"

namespace {
QPointer<Kasinofenster> Kasino;
} // namespace

Kasinofenster* OffenesKasinofenster() {
    return Kasino.data();
}

void QtPlattform::KasinoOeffnen(const QString& titel) {
    delete Kasino.data();
    Kasino = new Kasinofenster(Fenster ? Fenster->Flaeche() : nullptr, titel);
}

void QtPlattform::KasinoSchliessen() {
    delete Kasino.data();
}

KasinoBefehl QtPlattform::KasinoBefehlHolen() {
    return Kasino ? Kasino->BefehlHolen() : KasinoBefehl::Abbruch;
}

void QtPlattform::VerdeckteKartenZeigen() {
    if (Kasino) Kasino->VerdeckteKartenZeigen();
}

void QtPlattform::KarteAuflegen(int platz, int karte, bool bankReihe) {
    if (Kasino) Kasino->KarteAuflegen(platz, karte, bankReihe);
}

void QtPlattform::AugenAnzeigen(const QString& spieler, const QString& bank) {
    if (Kasino) Kasino->AugenAnzeigen(spieler, bank);
}

void QtPlattform::SpielKnoepfeZeigen(bool freigegeben, const QString& einsatz, const QString& gesamt) {
    if (Kasino) Kasino->SpielKnoepfeZeigen(freigegeben, einsatz, gesamt);
}

void QtPlattform::ErgebnisAnzeigen(const QString& runde, const QString& gesamt) {
    if (Kasino) Kasino->ErgebnisAnzeigen(runde, gesamt);
}

void QtPlattform::KasinoAufraeumen() {
    if (Kasino) Kasino->Aufraeumen();
}
