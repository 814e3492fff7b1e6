// A test fixture for the computer and trading rules: the board-view calls are recorded as well.
#pragma once

#include "Kern.h"

// Records owner spots, level spots and mark inversions as lines, so tests can check their order.
class AnzeigePlattform : public SkriptPlattform {
public:
    QStringList Anzeigen;
    void BesitzerAnzeigen(int f, bool loeschen) override {
        Anzeigen << QStringLiteral("BESITZER %1%2").arg(f).arg(loeschen ? QStringLiteral(" weg") : QString());
    }
    void AusbauAnzeigen(int k, int f) override { Anzeigen << QStringLiteral("AUSBAU %1 %2").arg(k).arg(f); }
    void MarkierungZeichnen(int f) override { Anzeigen << QStringLiteral("MARKE %1").arg(f); }
};

class RechnerTest : public KernTest {
protected:
    AnzeigePlattform Anzeige;

    void SetUp() override {
        KernTest::SetUp();
        Anzeige.Ausgabe = [this](const QString& z) { Transkript << z; };
        AllesAnschliessen(Anzeige);
    }

    void Besitzer(std::initializer_list<int> felder, int p) {
        for (int f : felder) Spiel.Feld[f].Besitzer = static_cast<uint8_t>(p);
    }
    // Seat p is a computer standing on field f with this money.
    void Rechner(int p, int f, int32_t taler, int32_t limit) {
        Spiel.Spieler[p].Automatisch = true;
        Spiel.Spieler[p].Position = static_cast<uint8_t>(f);
        Spiel.Spieler[p].Taler = taler;
        Spiel.Spieler[p].Limit = limit;
        Spiel.AmZug = static_cast<uint8_t>(p);
    }
    void Antworten(std::initializer_list<bool> ja) {
        for (bool j : ja) Anzeige.Antworten.push_back(j);
    }
    // The transcript lines that start with a message box of this caption.
    int Meldungen(const QString& titel) const {
        return static_cast<int>(Transkript.filter(QStringLiteral("MELDUNG «%1»").arg(titel)).size());
    }
};
