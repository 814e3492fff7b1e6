// Fixture of the shop tests: the scripted platform, recording also the board view's repaints.
#pragma once

#include "Kern.h"

#include <initializer_list>

class MalendePlattform : public SkriptPlattform {
public:
    void BesitzerAnzeigen(int f, bool loeschen) override {
        Zeile(QStringLiteral("BESITZER %1%2").arg(f).arg(loeschen ? QStringLiteral(" loeschen") : QString()));
    }
    void AusbauAnzeigen(int k, int f) override { Zeile(QStringLiteral("AUSBAU %1 Stufe %2").arg(f).arg(k)); }
    void StatusAnzeigen() override {
        Zeile(QStringLiteral("STATUS"));
        SkriptPlattform::StatusAnzeigen();
    }
};

class LadenTest : public KernTestMit<MalendePlattform> {
protected:
    void TearDown() override {
        EXPECT_TRUE(SpielstandIstOk()) << SpielstandFehler().toStdString();
        KernTestMit::TearDown();
    }

    void Antworten(std::initializer_list<bool> ja) {
        for (bool a : ja) Plattform.Antworten.push_back(a);
    }
    // Hägar owns the three pharmacies and stands on Gaier-Apotheke.
    static void ApothekenFuerHaegar() {
        for (int f : {2, 4, 5}) Spiel.Feld[f].Besitzer = 1;
        Spiel.Spieler[1].Position = 4;
    }
};
