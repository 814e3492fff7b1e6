// A damaged ranking list or settings file is not thrown away: before the first write over it, it is kept
// as NAME.defekt (replacing an older one) and the player is told once.
#include "datei_hilfen.h"

#include "persistence/Einstellungen.h"
#include "persistence/Rangliste.h"
#include "persistence/Textdatei.h"
#include "shell/Befehle.h"

#include <QDir>

namespace {
const QString Rng = QStringLiteral("Kaufrado.rng");
const QString Cfg = QStringLiteral("Kaufrado.cfg");
const QString RangMeldung = QString::fromUtf8(
    "MELDUNG «Rangliste» Ausruf OK: Die bisherige Rangliste ließ sich nicht lesen. Sie bleibt "
    "als Kaufrado.rng.defekt erhalten.");
const QString EinstellungsMeldung = QString::fromUtf8(
    "MELDUNG «Einstellungen» Ausruf OK: Die bisherigen Einstellungen ließen sich nicht lesen. "
    "Sie bleiben als Kaufrado.cfg.defekt erhalten.");

// The game's own writers of the two files: the end of a game and an option toggle.
struct Datei {
    const QString& Name;
    const QString& Meldung;
    std::function<void()> Schreiben;
};

class DefektTest : public DateiTest {
protected:
    void TearDown() override {
        for (const QString& n : {Rng, Cfg}) {
            QFile::remove(n);
            QFile::remove(n + QStringLiteral(".defekt"));
            QDir(n + QStringLiteral(".defekt")).removeRecursively();
        }
        DateiTest::TearDown();
    }
    static std::vector<Datei> Dateien() {
        return {{Rng, RangMeldung, [] { RanglisteZeigen(true); }},
                {Cfg, EinstellungsMeldung, [] { MenueBefehl(Befehl::FragenStellen); }}};
    }
    // A sound file of either kind, as the game writes it.
    QByteArray Gesund(const QString& name) {
        if (name == Rng) {
            RanglisteZeigen(true);
        } else {
            EXPECT_TRUE(EinstellungenSchreiben());
        }
        return Dateiinhalt(name);
    }
};

TEST_F(DefektTest, BeschaedigteDateiBleibtErhaltenUndWirdEinmalGemeldet) {
    for (const Datei& d : Dateien()) {
        QByteArray kaputt = Gesund(d.Name);
        // One byte: a name of 12 characters in the list, a flag "x" in the settings.
        if (d.Name == Rng)
            kaputt[0] = '\x0C';
        else
            kaputt[kaputt.indexOf("\r\n") + 2] = 'x';
        ASSERT_TRUE(DateiSchreiben(d.Name, kaputt));
        ASSERT_TRUE(DateiSchreiben(d.Name + QStringLiteral(".defekt"), "aelter"));
        Transkript.clear();
        d.Schreiben();
        EXPECT_EQ(Transkript.count(d.Meldung), 1) << Text(Transkript);
        EXPECT_EQ(Dateiinhalt(d.Name + QStringLiteral(".defekt")), kaputt) << "the older one is replaced";
        const QByteArray neu = Dateiinhalt(d.Name);
        EXPECT_EQ(neu.size(), Gesund(d.Name).size()) << "a sound file is written in its place";

        // The next write finds a sound file: nothing more is kept or said.
        Transkript.clear();
        d.Schreiben();
        EXPECT_FALSE(Transkript.contains(d.Meldung)) << Text(Transkript);
        EXPECT_EQ(Dateiinhalt(d.Name + QStringLiteral(".defekt")), kaputt);
    }
}

TEST_F(DefektTest, NichtsZuBewahren) {
    for (const Datei& d : Dateien()) {
        // Missing: the first write makes the file, without a word.
        QFile::remove(d.Name);
        Transkript.clear();
        d.Schreiben();
        EXPECT_FALSE(Transkript.contains(d.Meldung)) << Text(Transkript);
        EXPECT_TRUE(QFile::exists(d.Name));
        // Sound: written over as always.
        Gesund(d.Name);
        Transkript.clear();
        d.Schreiben();
        EXPECT_FALSE(Transkript.contains(d.Meldung));
        EXPECT_FALSE(QFile::exists(d.Name + QStringLiteral(".defekt")));
    }
}

// Where the damaged file cannot be kept, it is not written over either: the write fails with its message.
TEST_F(DefektTest, OhneAufbewahrenKeinUeberschreiben) {
    const QString rngProblem = QString::fromUtf8("MELDUNG «Problem» Information OK: Die Rangliste konnte "
                                                 "nicht gespeichert werden. Bitte prüfen Sie den "
                                                 "Datenträger.");
    const QString cfgProblem =
        QString::fromUtf8("MELDUNG «Problem» Ausruf OK: Die Einstellungen konnten nicht gespeichert werden. "
                          "Überprüfen Sie bitte, ob der Datenträger beschreibbar ist.");
    for (const Datei& d : Dateien()) {
        ASSERT_TRUE(DateiSchreiben(d.Name, "kaputt"));
        ASSERT_TRUE(QDir().mkpath(d.Name + QStringLiteral(".defekt/voll")));
        Transkript.clear();
        d.Schreiben();
        EXPECT_TRUE(Transkript.contains(d.Name == Rng ? rngProblem : cfgProblem)) << Text(Transkript);
        EXPECT_FALSE(Transkript.contains(d.Meldung));
        EXPECT_EQ(Dateiinhalt(d.Name), QByteArray("kaputt"));
    }
}
} // namespace
