// The Qt side of the casino window.
#include "ui/QtPlattform.h"

void QtPlattform::KasinoOeffnen(const QString&) {}
void QtPlattform::KasinoSchliessen() {}
KasinoBefehl QtPlattform::KasinoBefehlHolen() {
    return KasinoBefehl::Beenden;
}
void QtPlattform::VerdeckteKartenZeigen() {}
void QtPlattform::KarteAuflegen(int, int, bool) {}
void QtPlattform::AugenAnzeigen(const QString&, const QString&) {}
void QtPlattform::SpielKnoepfeZeigen(bool, const QString&, const QString&) {}
void QtPlattform::ErgebnisAnzeigen(const QString&, const QString&) {}
void QtPlattform::KasinoAufraeumen() {}
