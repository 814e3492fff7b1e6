// The autosave: written after a command that changed the game and only then, offered at start-up, set aside
// when damaged, removed by a clean end, silent when it cannot be written.
#include "datei_hilfen.h"

#include "persistence/Textdatei.h"
#include "shell/Befehle.h"
#include "shell/LadenSpeichern.h"
#include "shell/Sicherung.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
const QString Auto = QStringLiteral("Kaufrado.auto");
const QString Defekt = QStringLiteral("Kaufrado.auto.defekt");
// The n-th file set aside while older ones are kept.
QString DefektNummer(int n) {
    return n == 1 ? Defekt : Defekt + QStringLiteral(".%1").arg(n);
}
const QString Frage = QString::fromUtf8(
    "MELDUNG «Kaufrado» Frage JaNein: Das letzte Spiel wurde nicht ordentlich beendet. Möchten Sie es "
    "fortsetzen ?");

class SicherungTest : public DateiTest {
protected:
    void SetUp() override {
        DateiTest::SetUp();
        QStringList alte = {Auto};
        for (int n = 1; n <= 9; ++n) alte << DefektNummer(n);
        for (const QString& d : alte) {
            QDir(d).removeRecursively();
            QFile::remove(d);
        }
        SicherungEinschalten(true);
        Starten();
    }
    void TearDown() override {
        SicherungEinschalten(false);
        DateiTest::TearDown();
    }

    // The program's start-up, as after a crash: the core forgets everything first.
    void Starten() {
        AllesVergessen();
        ProgrammStarten(800);
        Spiel.Spieler[3].SpieltMit = false;
        Spiel.Spieler[4].SpieltMit = false;
        Transkript.clear();
        HauptfensterErzeugt();
    }

    // Seat 1 throws 1 and 2 from the start place and buys Gaier-Apotheke.
    void ErsterKauf() {
        Plattform.Zufallszahlen = {1, 2};
        Plattform.Dialoge[QStringLiteral("KaufDialog")].push_back({QStringLiteral("Kaufen")});
        Beschleuniger(Beschleunigerbefehl::Wuerfeln);
        ASSERT_EQ(Spiel.Feld[4].Besitzer, 1);
    }

    static QStringList Gesichert() { return TextdateiLesen(Auto).value_or(QStringList{}); }
};

// The field chosen by the last click is no part of a saved game.
QStringList OhneWahl(QStringList z) {
    static const QRegularExpression gewaehlt(QStringLiteral(" GewaehltesFeld=\\d+"));
    for (QString& zeile : z) zeile.remove(gewaehlt);
    return z;
}

// Nothing is written at start-up or by a command that leaves the saved lines as they are (a mark, an
// option); a throw writes the game, in the saved games' 304 lines.
TEST_F(SicherungTest, GeschriebenWirdNurWasSichGeaendertHat) {
    EXPECT_FALSE(QFileInfo::exists(Auto));
    Doppelklick(12);
    MenueBefehl(Befehl::FragenStellen);
    EXPECT_FALSE(QFileInfo::exists(Auto));
    ErsterKauf();
    EXPECT_EQ(Text(Gesichert()), Text(SpielstandZeilen()));
    EXPECT_EQ(Gesichert().size(), 304);
}

// The file is written once, when the command is over: while the throw runs, it still holds the game as
// it was before, also after a right click inside the turn, which is part of it.
TEST_F(SicherungTest, EinmalJeBefehlNachDessenEnde) {
    ErsterKauf();
    const QStringList vorher = Gesichert();
    int waehrend = 0;
    Plattform.NachAnzeige = [&] {
        EXPECT_EQ(Text(Gesichert()), Text(vorher));
        if (++waehrend > 1) return;
        Plattform.Dialoge[QStringLiteral("GeldDialog")].push_back({QStringLiteral("OK"), QStringLiteral("1"),
                                                                   QStringLiteral("2"), QStringLiteral("3"),
                                                                   QStringLiteral("4")});
        Rechtsklick(39);
        EXPECT_EQ(Spiel.Spieler[1].Taler, 1);
        EXPECT_EQ(Text(Gesichert()), Text(vorher));
    };
    Plattform.Zufallszahlen = {2, 3}; // seat 2 onto field 6
    Plattform.Dialoge[QStringLiteral("KaufDialog")].push_back({QStringLiteral("NichtKaufen")});
    Beschleuniger(Beschleunigerbefehl::Wuerfeln);
    Plattform.NachAnzeige = nullptr;
    EXPECT_GE(waehrend, 1);
    EXPECT_EQ(Spiel.Spieler[2].Position, 6);
    EXPECT_EQ(Text(Gesichert()), Text(SpielstandZeilen()));
}

// At the next start-up the question; Yes brings the game back as a load would, No starts a new one and
// removes the file. Either way the file afterwards holds nothing but what the game is.
TEST_F(SicherungTest, FrageBeimStart) {
    for (const bool ja : {true, false}) {
        ErsterKauf();
        // The editor completes the pharmacies for seat 1 and gives Adler-Apotheke two levels.
        Plattform.Dialoge[QStringLiteral("GeschaeftStatusDialog")] = {
            {QStringLiteral("OK"), QStringLiteral("1"), QStringLiteral("0")},
            {QStringLiteral("OK"), QStringLiteral("1"), QStringLiteral("2")}};
        Rechtsklick(5);
        Rechtsklick(2);
        ASSERT_EQ(HoechsteStufe(2), 2);
        const QStringList gespielt = OhneWahl(ZustandZeilen());
        Plattform.Antworten.push_back(ja);
        Starten();
        EXPECT_TRUE(Transkript.contains(Frage)) << Text(Transkript);
        EXPECT_EQ(Transkript.last(), ja ? QStringLiteral("-> Ja") : QStringLiteral("-> Nein"));
        if (ja) {
            EXPECT_EQ(Text(OhneWahl(ZustandZeilen())), Text(gespielt));
            EXPECT_EQ(Plattform.Bild.BesitzerFarbe[2], 1);
            EXPECT_EQ(Plattform.Bild.StufenFarbe[2], 2);
            EXPECT_EQ(Plattform.Bild.Figur[1], 4);
            EXPECT_EQ(Text(Gesichert()), Text(SpielstandZeilen()));
        } else {
            EXPECT_EQ(Spiel.Feld[4].Besitzer, 0);
            EXPECT_EQ(Spiel.Spieler[1].Position, 0);
            EXPECT_FALSE(QFileInfo::exists(Auto));
        }
        // A second restart without a command between asks again only while the file is there.
        Plattform.Antworten.push_back(false);
        Starten();
        EXPECT_EQ(Transkript.contains(Frage), ja);
        Plattform.Antworten.clear();
        QFile::remove(Auto);
        Starten();
    }
}

// A file that is not a sound saved game is set aside without a question, and the player is told where; older
// ones set aside stay as they are, the newest under the next number. The game starts new.
TEST_F(SicherungTest, BeschaedigteDateiWirdBeiseitegelegt) {
    ErsterKauf();
    const QByteArray gut = Dateiinhalt(Auto);
    struct Fall {
        const char* Name;
        std::function<void()> Anlegen;
    };
    auto zeilen = [&gut](int von, int bis) {
        QList<QByteArray> z = gut.split('\n');
        return z.mid(von, bis - von).join('\n') + '\n';
    };
    const std::vector<Fall> faelle = {
        {"Text", [] { ASSERT_TRUE(DateiSchreiben(Auto, "kein Spielstand\r\n")); }},
        {"leer", [] { ASSERT_TRUE(DateiSchreiben(Auto, QByteArray())); }},
        {"303 Zeilen", [&] { ASSERT_TRUE(DateiSchreiben(Auto, zeilen(0, 303))); }},
        {"AmZug 7",
         [&] {
             QList<QByteArray> z = gut.split('\n');
             z[36] = "7\r";
             ASSERT_TRUE(DateiSchreiben(Auto, z.join('\n')));
         }},
        {"Ordner", [] { ASSERT_TRUE(QDir().mkdir(Auto)); }},
    };
    ASSERT_TRUE(DateiSchreiben(Defekt, "alt"));
    int n = 1;
    for (const Fall& fall : faelle) {
        QFile::remove(Auto);
        fall.Anlegen();
        Starten();
        ++n;
        EXPECT_FALSE(Transkript.contains(Frage)) << fall.Name;
        EXPECT_TRUE(Transkript.contains(
            QString::fromUtf8(
                "MELDUNG «Kaufrado» Ausruf OK: Das zuletzt gesicherte Spiel ließ sich nicht lesen "
                "und kann nicht fortgesetzt werden. Es bleibt als %1 erhalten.")
                .arg(DefektNummer(n))))
            << fall.Name << '\n'
            << Text(Transkript);
        EXPECT_FALSE(QFileInfo::exists(Auto)) << fall.Name;
        EXPECT_TRUE(QFileInfo::exists(DefektNummer(n))) << fall.Name;
        EXPECT_FALSE(QFileInfo::exists(DefektNummer(n + 1))) << fall.Name;
        EXPECT_EQ(Dateiinhalt(Defekt), QByteArray("alt")) << fall.Name;
        EXPECT_EQ(Spiel.Spieler[1].Position, 0) << fall.Name;
    }
    // A name taken by a dangling link is passed over, never written through.
    ASSERT_TRUE(QFile::link(QStringLiteral("nirgends"), DefektNummer(n + 1)));
    ASSERT_TRUE(DateiSchreiben(Auto, "kein Spielstand\r\n"));
    Starten();
    EXPECT_TRUE(QFileInfo(DefektNummer(n + 1)).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("nirgends")));
    EXPECT_EQ(Dateiinhalt(DefektNummer(n + 2)), QByteArray("kein Spielstand\r\n"));
}

// The game ends and a new one begins at once: with every piece on its start place there is nothing to
// continue, and the file goes.
TEST_F(SicherungTest, NachDemSpielendeKeineDatei) {
    Spiel.Spieler[2].Automatisch = true;
    Spiel.Feld[7].Besitzer = 2;
    Spiel.Spieler[1].Position = 4;
    Spiel.Spieler[2].Position = 20;
    Plattform.Dialoge[QStringLiteral("GeldDialog")].push_back(
        {QStringLiteral("OK"), QStringLiteral("399"), QStringLiteral("30000"), QStringLiteral("30000"),
         QStringLiteral("30000")});
    Rechtsklick(39);
    ASSERT_TRUE(QFileInfo::exists(Auto));
    // Seat 1 cannot pay the takings on field 7 and leaves; the computer has won.
    Plattform.Zufallszahlen = {1, 2};
    Plattform.Dialoge[QStringLiteral("MietDialog")].push_back({QStringLiteral("Zahlen")});
    Beschleuniger(Beschleunigerbefehl::Wuerfeln);
    ASSERT_TRUE(std::any_of(Transkript.begin(), Transkript.end(), [](const QString& z) {
        return z.startsWith(QStringLiteral("MELDUNG «Ende dieses Spiels»"));
    }));
    EXPECT_EQ(Spiel.Spieler[1].Position, 0);
    EXPECT_FALSE(QFileInfo::exists(Auto));
    // The first throw of the new game writes it again.
    Spiel.Spieler[2].Automatisch = false;
    ErsterKauf();
    EXPECT_EQ(Text(Gesichert()), Text(SpielstandZeilen()));
}

// The exit question: No keeps the file, Yes removes it, and nothing is written after the clean end.
TEST_F(SicherungTest, SaubererSchlussEntferntDieDatei) {
    ErsterKauf();
    Plattform.Antworten = {false};
    MenueBefehl(Befehl::Beenden);
    EXPECT_TRUE(QFileInfo::exists(Auto));
    Plattform.Antworten = {true};
    Schliessanfrage();
    EXPECT_TRUE(Plattform.Geschlossen);
    EXPECT_FALSE(QFileInfo::exists(Auto));
    Doppelklick(39);
    Plattform.Dialoge[QStringLiteral("GeldDialog")].push_back({QStringLiteral("OK"), QStringLiteral("1"),
                                                               QStringLiteral("2"), QStringLiteral("3"),
                                                               QStringLiteral("4")});
    Rechtsklick(39);
    EXPECT_FALSE(QFileInfo::exists(Auto));
}

// A disk that refuses the file costs nothing but the file: no message, and the next command tries again.
TEST_F(SicherungTest, SchreibfehlerBleibtStumm) {
    {
        const Dateigrenze grenze(100);
        ErsterKauf();
        EXPECT_FALSE(QFileInfo::exists(Auto));
        EXPECT_FALSE(std::any_of(Transkript.begin(), Transkript.end(), [](const QString& z) {
            return z.startsWith(QStringLiteral("MELDUNG"));
        })) << Text(Transkript);
    }
    Plattform.Dialoge[QStringLiteral("GeldDialog")].push_back({QStringLiteral("OK"), QStringLiteral("1"),
                                                               QStringLiteral("2"), QStringLiteral("3"),
                                                               QStringLiteral("4")});
    Rechtsklick(39);
    EXPECT_EQ(Text(Gesichert()), Text(SpielstandZeilen()));
}

// Switched off, as in every other test and tool, the game never touches the file.
TEST_F(SicherungTest, AusgeschaltetUnberuehrt) {
    SicherungEinschalten(false);
    ASSERT_TRUE(DateiSchreiben(Auto, "kein Spielstand\r\n"));
    Starten();
    ErsterKauf();
    Plattform.Antworten = {true};
    MenueBefehl(Befehl::Beenden);
    EXPECT_EQ(Dateiinhalt(Auto), QByteArray("kein Spielstand\r\n"));
    EXPECT_FALSE(QFileInfo::exists(Defekt));
}
// Before the first throw the money dialog and the shop editor change the game: it is kept and offered at the
// next start-up. Set back to what a new game with these seats begins with, the file goes again.
TEST_F(SicherungTest, VorDemErstenWurfGesichert) {
    struct Fall {
        const char* Name;
        std::function<void()> Aendern;
        std::function<void()> Zuruecksetzen;
    };
    auto geld = [this](const char* t) {
        Plattform.Dialoge[QStringLiteral("GeldDialog")].push_back(
            {QStringLiteral("OK"), QString::fromLatin1(t), QStringLiteral("30000"), QStringLiteral("30000"),
             QStringLiteral("30000")});
        Rechtsklick(39);
    };
    auto editor = [this](const char* besitzer) {
        Plattform.Dialoge[QStringLiteral("GeschaeftStatusDialog")].push_back(
            {QStringLiteral("OK"), QString::fromLatin1(besitzer), QStringLiteral("0")});
        Rechtsklick(4);
    };
    const std::vector<Fall> faelle = {
        {"Gelddialog", [&] { geld("12345"); }, [&] { geld("30000"); }},
        // The owner's credit stays when the editor takes the shop back; only without it is the game new
        // again.
        {"Editor", [&] { editor("1"); },
         [&] {
             editor("0");
             Spiel.Spieler[1].Limit = 0;
             Doppelklick(12);
         }},
    };
    for (const Fall& fall : faelle) {
        fall.Aendern();
        ASSERT_EQ(Spiel.Spieler[1].Position, 0) << fall.Name;
        const QStringList gespielt = SpielstandZeilen();
        EXPECT_EQ(Text(Gesichert()), Text(gespielt)) << fall.Name;
        Plattform.Antworten = {true};
        Starten();
        EXPECT_TRUE(Transkript.contains(Frage)) << fall.Name;
        EXPECT_EQ(Text(SpielstandZeilen()), Text(gespielt)) << fall.Name;
        fall.Zuruecksetzen();
        EXPECT_FALSE(QFileInfo::exists(Auto)) << fall.Name;
        EXPECT_TRUE(Plattform.Antworten.empty()) << fall.Name;
    }
}

// A saved game named on the command line after the resume question: the continued game is saved nowhere
// else, so the menu's question comes first, and No keeps it. A game not continued is replaced at once.
TEST_F(SicherungTest, BefehlszeileFragtVorDemErsetzen) {
    Spiel.Jackpot = 777;
    Spiel.Spieler[2].Position = 5;
    ASSERT_TRUE(SpielstandSchreiben(QStringLiteral("anderes.ksp")));
    const QString anderes = QFileInfo(QStringLiteral("anderes.ksp")).absoluteFilePath();
    Starten();
    ErsterKauf();
    const QString abbrechen =
        QStringLiteral("MELDUNG «Spiel laden» Frage JaNein: Aktuelles Spiel abbrechen ?");
    struct Fall {
        bool Fortsetzen;
        bool Ersetzen;
        int Jackpot; // 0: the continued game, 777: the named one
        bool Gefragt;
    };
    for (const Fall& fall :
         {Fall{true, false, 0, true}, Fall{true, true, 777, true}, Fall{false, false, 777, false}}) {
        Plattform.Antworten = {fall.Fortsetzen};
        if (fall.Gefragt) Plattform.Antworten.push_back(fall.Ersetzen);
        Starten();
        SpielLadenAus(anderes);
        EXPECT_TRUE(Plattform.Antworten.empty());
        EXPECT_EQ(Transkript.contains(abbrechen), fall.Gefragt) << Text(Transkript);
        EXPECT_EQ(Spiel.Jackpot, fall.Jackpot);
        EXPECT_EQ(Spiel.Feld[4].Besitzer, fall.Jackpot == 0 ? 1 : 0);
    }
}

// A command that leaves the game breaking one of its rules: the player is told once, the file keeps the last
// sound state through later commands and a clean end, and the next start-up offers that state.
TEST_F(SicherungTest, GebrocheneRegelUeberschreibtNichts) {
    ErsterKauf();
    const QByteArray gesund = Dateiinhalt(Auto);
    Spiel.Feld[4].Aufschlag = 7;
    Plattform.Dialoge[QStringLiteral("GeldDialog")].push_back({QStringLiteral("OK"), QStringLiteral("1"),
                                                               QStringLiteral("2"), QStringLiteral("3"),
                                                               QStringLiteral("4")});
    Rechtsklick(39);
    auto meldungen = [this] {
        return std::count_if(Transkript.begin(), Transkript.end(), [](const QString& z) {
            return z.startsWith(QString::fromUtf8("MELDUNG «Kaufrado» Ausruf OK: Hoppla")) &&
                   z.contains(QStringLiteral("(Feld 4: Aufschlag kein Vielfaches von 5 bis 50)"));
        });
    };
    EXPECT_EQ(meldungen(), 1) << Text(Transkript);
    EXPECT_EQ(GebrocheneRegel(), QStringLiteral("Feld 4: Aufschlag kein Vielfaches von 5 bis 50"));
    Doppelklick(12);
    EXPECT_EQ(meldungen(), 1);
    EXPECT_EQ(Dateiinhalt(Auto), gesund);
    Plattform.Antworten = {true};
    MenueBefehl(Befehl::Beenden);
    EXPECT_TRUE(Plattform.Geschlossen);
    EXPECT_EQ(Dateiinhalt(Auto), gesund);
    Plattform.Antworten = {true};
    Starten();
    EXPECT_TRUE(GebrocheneRegel().isEmpty());
    EXPECT_EQ(Spiel.Feld[4].Aufschlag, 0);
    EXPECT_EQ(Spiel.Spieler[1].Taler, 28500);
    // Sound again, the game is written as before.
    Plattform.Dialoge[QStringLiteral("GeldDialog")].push_back({QStringLiteral("OK"), QStringLiteral("1"),
                                                               QStringLiteral("2"), QStringLiteral("3"),
                                                               QStringLiteral("4")});
    Rechtsklick(39);
    EXPECT_EQ(Text(Gesichert()), Text(SpielstandZeilen()));
}
} // namespace
