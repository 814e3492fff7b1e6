// The autosave: written after a command that changed the game and only then, offered at start-up, set aside
// when damaged, removed by a clean end, silent when it cannot be written; the game and its chronicle kept
// together through any kill.
#include "chronik_pruefung.h"
#include "datei_hilfen.h"
#include "kindprozess.h"

#include "persistence/Chronikdatei.h"
#include "persistence/Spielspeicher.h"
#include "persistence/Spielstanddatei.h"
#include "persistence/Textdatei.h"
#include "shell/Befehle.h"
#include "shell/LadenSpeichern.h"
#include "shell/Sicherung.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <csignal>
#include <optional>
#include <random>
#include <sqlite3.h>

namespace {
const QString Auto = QStringLiteral("Kaufrado.spiel.db");
const QString Defekt = QStringLiteral("Kaufrado.spiel.db.defekt");
const QString Alt = QStringLiteral("Kaufrado.auto");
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
        QStringList alte = {Auto, Alt, Auto + QStringLiteral("-wal"), Auto + QStringLiteral("-shm")};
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

    static QStringList Gesichert() {
        const auto g = SpielspeicherLesen(Auto);
        return g ? g->Zeilen : QStringList{};
    }
    // The entries of the game under way, as the store must hold them.
    static decltype(Chronikstand::Eintraege) Eintraege() {
        return {Chronik.Eintraege.begin() + static_cast<std::ptrdiff_t>(Chronik.Beginn),
                Chronik.Eintraege.end()};
    }
    // An SQL statement run on the store, as a damaged disk or another program would change it.
    static void Aendern(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Auto.toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }
    // A game's entries as a resumed game continues them: the entry that began it gives way to the load's.
    static decltype(Chronikstand::Eintraege) Fortgesetzt(decltype(Chronikstand::Eintraege) e) {
        if (!e.empty() && (e.front().Art == Ereignis::Laden || e.front().Art == Ereignis::NeuesSpiel))
            e.erase(e.begin());
        return e;
    }
    static decltype(Chronikstand::Eintraege) NachDemLaden() {
        auto e = Eintraege();
        EXPECT_TRUE(!e.empty() && e.front().Art == Ereignis::Laden);
        if (!e.empty()) e.erase(e.begin());
        return e;
    }
    static bool TextImVerlauf(const QString& text) {
        return std::any_of(Chronik.Eintraege.begin(), Chronik.Eintraege.end(),
                           [&](const Chronikeintrag& e) { return e.Text.contains(text); });
    }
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

// A store that is not a sound one of ours is set aside without a question, and the player is told where;
// older ones set aside stay as they are, the newest under the next number. The game starts new.
TEST_F(SicherungTest, BeschaedigteDateiWirdBeiseitegelegt) {
    struct Fall {
        const char* Name;
        std::function<void()> Anlegen;
    };
    const std::vector<Fall> faelle = {
        {"Text", [] { ASSERT_TRUE(DateiSchreiben(Auto, "kein Spielstand\r\n")); }},
        {"fremde Datenbank", [] { Aendern("CREATE TABLE stand(x); PRAGMA application_id=7;"); }},
        {"eine Zeile statt 304",
         [] { Aendern("UPDATE stand SET zeilen = substr(zeilen, 1, instr(zeilen, char(10)) - 1)"); }},
        {"AmZug 7",
         [] {
             QStringList z = SpielstandZeilen();
             z[36] = QStringLiteral("7");
             const QString sql = QStringLiteral("UPDATE stand SET zeilen = '%1'").arg(z.join(u'\n'));
             Aendern(sql.toUtf8().constData());
         }},
        {"Eintrag fehlt", [] { Aendern("DELETE FROM eintrag WHERE nr = 1"); }},
        {"Eintrag verstuemmelt", [] { Aendern("UPDATE eintrag SET zeile = 'Eintrag R=1' WHERE nr = 1"); }},
        {"Runde 0", [] { Aendern("UPDATE stand SET runde = 0"); }},
        {"Ordner", [] { ASSERT_TRUE(QDir().mkdir(Auto)); }},
    };
    ASSERT_TRUE(DateiSchreiben(Defekt, "alt"));
    int n = 1;
    for (const Fall& fall : faelle) {
        QFile::remove(Auto);
        ErsterKauf();
        SicherungSpeicher().Schliessen();
        ASSERT_TRUE(QFileInfo::exists(Auto));
        if (QByteArray(fall.Name) == "Text" || QByteArray(fall.Name) == "Ordner" ||
            QByteArray(fall.Name) == "fremde Datenbank")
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

// What a kill before the first commit leaves (an empty file, a database without tables) holds no game and
// is no damage: no question, nothing set aside, and the file goes.
TEST_F(SicherungTest, KillVorDemErstenSchreibenHinterlaesstNichts) {
    const std::vector<std::pair<const char*, std::function<void()>>> faelle = {
        {"leer", [] { ASSERT_TRUE(DateiSchreiben(Auto, QByteArray())); }},
        {"ohne Tabellen", [] { Aendern("PRAGMA journal_mode=WAL"); }},
    };
    for (const auto& [name, anlegen] : faelle) {
        anlegen();
        ASSERT_TRUE(QFileInfo::exists(Auto)) << name;
        Starten();
        EXPECT_FALSE(Transkript.contains(Frage)) << name;
        EXPECT_FALSE(QFileInfo::exists(Auto)) << name;
        EXPECT_FALSE(QFileInfo::exists(Defekt)) << name;
    }
}

// An earlier version's autosave beside its chronicle is offered as before; the first write after it puts
// the game into the store, and the old files go.
TEST_F(SicherungTest, AlteSicherungWirdFortgesetzt) {
    ErsterKauf();
    const QStringList gespielt = OhneWahl(ZustandZeilen());
    const auto eintraege = Eintraege();
    ASSERT_TRUE(SpielstandSchreiben(Alt));
    ASSERT_TRUE(ChronikdateiSchreiben(Alt));
    SicherungSpeicher().Schliessen();
    QFile::remove(Auto);
    Plattform.Antworten.push_back(true);
    Starten();
    ASSERT_TRUE(Transkript.contains(Frage)) << Text(Transkript);
    EXPECT_EQ(Text(OhneWahl(ZustandZeilen())), Text(gespielt));
    EXPECT_EQ(NachDemLaden(), Fortgesetzt(eintraege));
    Plattform.Zufallszahlen = {2, 3};
    Plattform.Dialoge[QStringLiteral("KaufDialog")].push_back({QStringLiteral("NichtKaufen")});
    Beschleuniger(Beschleunigerbefehl::Wuerfeln);
    EXPECT_FALSE(QFileInfo::exists(Alt));
    EXPECT_FALSE(QFileInfo::exists(ChronikdateiPfad(Alt)));
    EXPECT_EQ(Text(Gesichert()), Text(SpielstandZeilen()));
}

// Entries that move no money and change none of the 304 lines (an editor or money dialog confirmed as it
// stands, an undo of nothing more) are in the store after their command and come back with the game.
TEST_F(SicherungTest, EintraegeOhneGeldUeberlebenDenNeustart) {
    struct Fall {
        const char* Name;
        std::function<void()> Befehl;
        QString Text;
    };
    const std::vector<Fall> faelle = {
        {"Editor",
         [this] {
             Plattform.Dialoge[QStringLiteral("GeschaeftStatusDialog")].push_back(
                 {QStringLiteral("OK"), QStringLiteral("1"), QStringLiteral("0")});
             Rechtsklick(4);
         },
         QStringLiteral("stellt „Gaier-Apotheke“ ein")},
        {"Geld",
         [this] {
             Plattform.Dialoge[QStringLiteral("GeldDialog")].push_back(
                 {QStringLiteral("OK"), QString::number(Spiel.Spieler[1].Taler),
                  QString::number(Spiel.Spieler[2].Taler), QString::number(Spiel.Spieler[3].Taler),
                  QString::number(Spiel.Spieler[4].Taler)});
             Rechtsklick(39);
         },
         QStringLiteral("setzt die Geldbeträge neu fest")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        ErsterKauf();
        const QStringList vorher = SpielstandZeilen();
        fall.Befehl();
        ASSERT_EQ(Text(SpielstandZeilen()), Text(vorher));
        ASSERT_TRUE(TextImVerlauf(fall.Text));
        const auto eintraege = Eintraege();
        Plattform.Antworten.push_back(true);
        Starten();
        EXPECT_EQ(NachDemLaden(), Fortgesetzt(eintraege));
        Plattform.Antworten.clear();
        SicherungEntfernen();
        Starten();
    }
}

// A kill inside the command's transaction, after the game's lines and before the chronicle's entries,
// leaves the store as the command before left it: game and chronicle together.
TEST_F(SicherungTest, KillZwischenStandUndChronik) {
    ErsterKauf();
    const QStringList zeilen = SpielstandZeilen();
    const auto eintraege = Eintraege();
    SicherungSpeicher().Schliessen(); // the child opens its own connection
    const Kindergebnis kind = ImKindprozess(
        [this] {
            SicherungSpeicher().ZwischenStandUndChronik = [] { std::raise(SIGKILL); };
            Plattform.Zufallszahlen = {2, 3};
            Plattform.Dialoge[QStringLiteral("KaufDialog")].push_back({QStringLiteral("NichtKaufen")});
            Beschleuniger(Beschleunigerbefehl::Wuerfeln);
            return true;
        },
        std::chrono::seconds(20));
    ASSERT_TRUE(kind.Rechtzeitig);
    EXPECT_FALSE(kind.Bestanden) << "the child was not killed inside the write";
    const auto g = SpielspeicherLesen(Auto);
    ASSERT_TRUE(g);
    EXPECT_EQ(Text(g->Zeilen), Text(zeilen));
    EXPECT_EQ(g->Chronik.Eintraege, eintraege);
}

// A write costs the same however long the chronicle is: only the entries the command made are added.
TEST_F(SicherungTest, SchreibenWaechstNichtMitDerChronik) {
    ErsterKauf();
    const auto messen = [](std::size_t eintraege) {
        while (Chronik.Eintraege.size() < eintraege)
            Chronik.Eintraege.push_back({1, 1, Ereignis::Editor, 4, {}, QStringLiteral("Füllung")});
        SicherungSchreiben(); // the filling itself
        std::vector<double> ms;
        for (int i = 0; i < 15; ++i) {
            ChronikEintragen(Ereignis::Editor, 4, QStringLiteral("Einer mehr"));
            const auto t = std::chrono::steady_clock::now();
            SicherungSchreiben();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
            EXPECT_EQ(SicherungSpeicher().ZuletztAngefuegt(), 1U);
        }
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    };
    const double kurz = messen(100);
    const double lang = messen(20000);
    EXPECT_LT(lang, 5 * kurz + 2.0) << kurz << " ms bei 100 Einträgen, " << lang << " ms bei 20000";
    const auto g = SpielspeicherLesen(Auto);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Chronik.Eintraege, Eintraege());
}

// Kills at random moments of a game played on and on: every start after one resumes a game whose chronicle
// explains its balances. KAUFRADO_KILLS sets the count (a few dozen by default).
TEST_F(SicherungTest, KillSchleife) {
    const char* anzahl = std::getenv("KAUFRADO_KILLS");
    const int kills = anzahl ? std::atoi(anzahl) : 30;
    std::mt19937_64 rng(2212);
    int fortgesetzt = 0;
    for (int k = 0; k < kills; ++k) {
        SicherungSpeicher().Schliessen();
        const auto warten = std::chrono::milliseconds(std::uniform_int_distribution<int>(2, 80)(rng));
        const uint64_t saat = rng();
        const Kindergebnis kind = ImKindprozess(
            [this, saat] {
                std::mt19937_64 zufall(saat);
                Plattform.Zufallsantworten = &zufall;
                for (;;) {
                    if (zufall() % 6 == 0) MenueBefehl(Befehl::Rueckgaengig);
                    Beschleuniger(Beschleunigerbefehl::Wuerfeln);
                }
                return true;
            },
            warten);
        ASSERT_FALSE(kind.Rechtzeitig) << "the game stopped before the kill";
        // A store the kill left behind is always a sound one: it is offered, never set aside. A kill before
        // the store's first commit (a busy machine gives the child only a few ms) leaves a file without
        // tables, which the start removes without a word.
        const bool da = QFileInfo::exists(Auto) && !SpielspeicherLeer(Auto);
        Plattform.Antworten = {true};
        Starten();
        Plattform.Antworten.clear();
        ASSERT_EQ(Transkript.contains(Frage), da) << "kill " << k;
        ASSERT_FALSE(QFileInfo::exists(Defekt)) << "kill " << k;
        fortgesetzt += da ? 1 : 0;
        Chronikpruefung pruefung;
        const QString fehler = pruefung.Pruefen();
        ASSERT_TRUE(fehler.isEmpty()) << "kill " << k << ": " << fehler.toStdString();
    }
    EXPECT_GT(fortgesetzt, kills / 2);
}

// What a restart or a load must give back: the saved lines, and the game's chronicle without the entry that
// began it (a restart or a load begins it with its own entry).
struct Fahrtstand {
    QStringList Zeilen = SpielstandZeilen();
    QStringList Eintraege = Geschichte();
    std::vector<Rundenstand> Verlauf = Chronik.Verlauf;
    int Runde = Chronik.Runde;
    static QStringList Geschichte() {
        QStringList z;
        for (std::size_t i = Chronik.Beginn; i < Chronik.Eintraege.size(); ++i) {
            const Chronikeintrag& e = Chronik.Eintraege[i];
            if (i == Chronik.Beginn && (e.Art == Ereignis::Laden || e.Art == Ereignis::NeuesSpiel)) continue;
            z << ChronikZeile(e);
        }
        return z;
    }
};

void ErwarteGleich(const Fahrtstand& ist, const Fahrtstand& soll, const char* wo, int schritt) {
    EXPECT_EQ(Text(OhneWahl(ist.Zeilen)), Text(OhneWahl(soll.Zeilen))) << wo << " " << schritt;
    EXPECT_EQ(Text(ist.Eintraege), Text(soll.Eintraege)) << wo << " " << schritt;
    EXPECT_TRUE(ist.Verlauf == soll.Verlauf) << wo << " " << schritt;
    EXPECT_EQ(ist.Runde, soll.Runde) << wo << " " << schritt;
}

// The random driver: throws with random answers, undo, saves, loads and restarts in a seeded order; after
// every restart and every load the game and its chronicle are exactly what they were.
TEST_F(SicherungTest, ZufallsfahrtMitNeustartsUndLaden) {
    std::mt19937_64 rng(3012);
    Plattform.Zufallsantworten = &rng;
    const QString datei = QStringLiteral("fahrt.ksp");
    std::optional<Fahrtstand> gespeichert;
    int neustarts = 0, geladen = 0;
    for (int schritt = 0; schritt < 300 && !HasFailure(); ++schritt) {
        const uint64_t wahl = rng() % 12;
        if (wahl < 7) {
            Beschleuniger(Beschleunigerbefehl::Wuerfeln);
        } else if (wahl == 7) {
            MenueBefehl(Befehl::Rueckgaengig);
        } else if (wahl == 8) {
            Plattform.Dialoge[QStringLiteral("DateiDialog")] = {{QStringLiteral("Datei"), datei}};
            MenueBefehl(Befehl::SpielSpeichern);
            gespeichert = Fahrtstand{};
        } else if (wahl == 9 && gespeichert) {
            Plattform.Dialoge[QStringLiteral("DateiDialog")] = {{QStringLiteral("Datei"), datei}};
            Plattform.Antworten = {true};
            MenueBefehl(Befehl::SpielLaden);
            Plattform.Antworten.clear();
            ErwarteGleich(Fahrtstand{}, *gespeichert, "geladen", schritt);
            ++geladen;
        } else {
            const bool da = QFileInfo::exists(Auto);
            const Fahrtstand vorher;
            Plattform.Antworten = {true};
            Plattform.Zufallsantworten = nullptr;
            Starten();
            Plattform.Zufallsantworten = &rng;
            Plattform.Antworten.clear();
            ASSERT_EQ(Transkript.contains(Frage), da) << schritt;
            if (da) {
                ErwarteGleich(Fahrtstand{}, vorher, "neu gestartet", schritt);
                ++neustarts;
            }
        }
    }
    EXPECT_GT(neustarts, 5);
    EXPECT_GT(geladen, 5);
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

// The exit question: No keeps the file unmarked, Yes keeps the game marked as cleanly ended, and nothing is
// written after the clean end.
TEST_F(SicherungTest, SaubererSchlussBehaeltDasSpiel) {
    ErsterKauf();
    const QStringList zeilen = SpielstandZeilen();
    Plattform.Antworten = {false};
    MenueBefehl(Befehl::Beenden);
    ASSERT_TRUE(SpielspeicherLesen(Auto));
    EXPECT_FALSE(SpielspeicherLesen(Auto)->SauberBeendet);
    Plattform.Antworten = {true};
    Schliessanfrage();
    EXPECT_TRUE(Plattform.Geschlossen);
    Doppelklick(39);
    Plattform.Dialoge[QStringLiteral("GeldDialog")].push_back({QStringLiteral("OK"), QStringLiteral("1"),
                                                               QStringLiteral("2"), QStringLiteral("3"),
                                                               QStringLiteral("4")});
    Rechtsklick(39);
    const auto behalten = SpielspeicherLesen(Auto);
    ASSERT_TRUE(behalten);
    EXPECT_TRUE(behalten->SauberBeendet);
    EXPECT_EQ(Text(behalten->Zeilen), Text(zeilen));
}

// The next start after a clean end asks its own question: Yes continues the game and takes the mark away,
// so that a crash now asks the crash question; No removes the store with its files. A store without the
// mark, as an earlier version left every one, counts as a crash.
TEST_F(SicherungTest, MarkeDesSauberenSchlusses) {
    const QString sauber =
        QString::fromUtf8("MELDUNG «Kaufrado» Frage JaNein: Möchten Sie das letzte Spiel fortsetzen ?");
    const auto beenden = [this] {
        Plattform.Antworten = {true};
        Schliessanfrage();
        ASSERT_TRUE(Plattform.Geschlossen);
        Plattform.Geschlossen = false;
    };
    ErsterKauf();
    const QStringList zeilen = SpielstandZeilen();
    beenden();
    Plattform.Antworten = {true};
    Starten();
    EXPECT_EQ(Transkript.count(sauber), 1) << Text(Transkript);
    EXPECT_EQ(Transkript.count(Frage), 0);
    EXPECT_EQ(Text(SpielstandZeilen()), Text(zeilen));
    ASSERT_TRUE(SpielspeicherLesen(Auto));
    EXPECT_FALSE(SpielspeicherLesen(Auto)->SauberBeendet);
    Plattform.Antworten = {false};
    Starten();
    EXPECT_EQ(Transkript.count(Frage), 1) << Text(Transkript);
    EXPECT_FALSE(QFileInfo::exists(Auto));

    ErsterKauf();
    beenden();
    Aendern("PRAGMA user_version=0");
    Plattform.Antworten = {false};
    Starten();
    EXPECT_EQ(Transkript.count(Frage), 1) << Text(Transkript);
    EXPECT_EQ(Transkript.count(sauber), 0);

    ErsterKauf();
    beenden();
    Plattform.Antworten = {false};
    Starten();
    EXPECT_EQ(Transkript.count(sauber), 1) << Text(Transkript);
    for (const QString& d : QStringList{Auto} + SpielspeicherNebendateien(Auto))
        EXPECT_FALSE(QFileInfo::exists(d)) << d.toStdString();
    Starten();
    EXPECT_TRUE(Transkript.filter(QStringLiteral("Kaufrado")).isEmpty()) << Text(Transkript);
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
