// The strength setting, stored in the preferences.
#include "computer/Staerke.h"

#include "computer/Vorausschau.h"
#include "model/Spielstand.h"
#include "platform/Port.h"

namespace {
const QString Schluessel = QStringLiteral("Computer/Staerke");

Staerke Gewaehlt = Staerke::Klassisch;
Reihe<Staerke, AnzahlSpieler> Sitze{};

void AlleSitze(Staerke s) {
    Gewaehlt = s;
    for (Staerke& t : Sitze) t = s;
}

QString Name(Staerke s) {
    return s == Staerke::Stark ? QStringLiteral("Stark") : QStringLiteral("Klassisch");
}
} // namespace

Staerke Computerstaerke() {
    return Gewaehlt;
}

void StaerkeWaehlen(Staerke s) {
    AlleSitze(s);
    Rahmen().MenueHaekchen(BefehlKlassisch, s == Staerke::Klassisch);
    Rahmen().MenueHaekchen(BefehlStark, s == Staerke::Stark);
    Vorlieben().VorliebeSchreiben(Schluessel, Name(s));
}

void StaerkeLesen() {
    const std::optional<QString> wert = Vorlieben().VorliebeLesen(Schluessel);
    AlleSitze(wert == Name(Staerke::Stark) ? Staerke::Stark : Staerke::Klassisch);
}

void SitzstaerkeSetzen(int p, Staerke s) {
    Sitze[p] = s;
}

Staerke Sitzstaerke(int p) {
    return Sitze[p];
}

bool SpieltStark(int p) {
    return Sitze[p] == Staerke::Stark && Spiel.Spieler[p].Automatisch && !VorausschauLaeuft();
}
