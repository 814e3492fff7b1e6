// The runner's restart: the program ends as a crash would end it and starts again with its start-up; the
// game and the path of the file dialogs are forgotten, the queued inputs are kept.
#include "Kern.h"

#include <QFile>

namespace {
using NeustartTest = KernTest;

TEST_F(NeustartTest, StartetFrischUndBehaeltDieEingaben) {
    QFile::remove(QStringLiteral("Kaufrado.cfg"));
    int status = 0;
    const QStringList aus = Abspielen(QStringLiteral("setze Taler 1 5\n"
                                                     "setze SpieltMit 4 0\n"
                                                     "dialog DateiDialog Datei alt.ksp\n"
                                                     "menue 102\n"
                                                     "wuerfel 1 2\n"
                                                     "dialog KaufDialog Kaufen\n"
                                                     "neustart\n"
                                                     "zeige\n"
                                                     "taste Leertaste\n"
                                                     "dialog DateiDialog Abbrechen\n"
                                                     "menue 102\n"
                                                     "zeige"),
                                      &status);
    ASSERT_EQ(status, 0) << aus.join(QLatin1Char('\n')).toStdString();
    const QString warnung =
        QString::fromUtf8("MELDUNG «Problem» Ausruf OK: Die Einstellungen konnten nicht geladen "
                          "werden. Überprüfen Sie bitte, ob der Datenträger in Ordnung ist.");
    EXPECT_EQ(aus.count(warnung), 2);
    const qsizetype erst =
        aus.indexOf(QStringLiteral("ZUSTAND AmZug=1 Jackpot=0 SpielEnde=0 GewaehltesFeld=0 "
                                   "Handelspreis=0"));
    ASSERT_GE(erst, 0);
    EXPECT_TRUE(aus[erst + 1].startsWith(QStringLiteral("SPIELER 1 Taler=30000 Limit=0 Position=0 ")));
    EXPECT_TRUE(aus[erst + 4].startsWith(QStringLiteral("SPIELER 4 Taler=30000 Limit=0 Position=0 Zaehler=0 "
                                                        "SpieltMit=1")));
    // The dice and the answer queued before the restart serve the throw after it.
    EXPECT_TRUE(
        aus.contains(QStringLiteral("SPIELER 1 Taler=28500 Limit=1050 Position=4 Zaehler=0 SpieltMit=1 "
                                    "Verloren=0 Automatisch=0 ImUrlaub=0 Name=") +
                     QString::fromUtf8("Hägar")));
    EXPECT_TRUE(
        aus.contains(QStringLiteral("FELD 4 Besitzer=1 Ausbau=0 Aufschlag=0 Markiert=0 AnfrageErlaubt=1")));
    // The file dialog opens without the path chosen before the restart.
    EXPECT_EQ(aus.count(QStringLiteral("DIALOG DateiDialog Speichern")), 2);
    QFile::remove(QStringLiteral("alt.ksp"));
}
} // namespace
