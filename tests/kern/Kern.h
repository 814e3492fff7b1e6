// Shared fixture of the core tests: a reset game on the scripted platform, and scripts played inline.
#pragma once

#include "fields/Aktionsfelder.h"
#include "model/Spielstand.h"
#include "shell/Befehle.h"
#include "skript/Drehbuch.h"
#include "skript/SkriptPlattform.h"

#include <gtest/gtest.h>

template <class Plattformart = SkriptPlattform> class KernTestMit : public testing::Test {
protected:
    Plattformart Plattform;
    QStringList Transkript;

    void SetUp() override {
        Plattform.Ausgabe = [this](const QString& z) { Transkript << z; };
        AllesAnschliessen(Plattform);
        ProgrammzustandZuruecksetzen(1.2);
    }
    void TearDown() override { AllesTrennen(); }
};
using KernTest = KernTestMit<>;

// Plays a script from its start-up on; returns the transcript (the runner's own output).
inline QStringList Abspielen(const QString& skript, int* status = nullptr) {
    QStringList aus;
    const int s = DrehbuchAbspielen(skript.split(QLatin1Char('\n')), [&aus](const QString& z) { aus << z; });
    if (status) *status = s;
    return aus;
}
