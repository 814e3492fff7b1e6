// Thin calls into the active platform.
#include "platform/Port.h"

#include "model/Spielstand.h"

Plattform* AktivePlattform = nullptr;

void Meldung(const QString& text, const QString& titel, Symbol symbol, Besitzerfenster fenster) {
    P().Meldung(text, titel, symbol, Knoepfe::OK, fenster);
}

bool FrageJaNein(const QString& text, const QString& titel) {
    return P().Meldung(text, titel, Symbol::Frage, Knoepfe::JaNein, Besitzerfenster::Haupt) == Antwort::Ja;
}

void Piepen(Ton ton) {
    P().Piepen(ton);
}
void Warten(int ms) {
    P().Warten(ms);
}

int ZufallGesaet(int n) {
    P().ZufallSaeen();
    return P().Zufall(n);
}

int ZufallAb(int lo, int n) {
    int z = ZufallGesaet(n);
    while (z < lo) z = ZufallGesaet(n);
    return z;
}

void StatusAnzeigen() {
    P().StatusAnzeigen();
}
void BesitzerAnzeigen(int f, bool loeschen) {
    P().BesitzerAnzeigen(f, loeschen);
}
void AusbauAnzeigen(int k, int f) {
    P().AusbauAnzeigen(k, f);
}

void MarkierungUmschalten(int f) {
    P().MarkierungZeichnen(f);
    Spiel.Feld[f].Markiert = !Spiel.Feld[f].Markiert;
}
