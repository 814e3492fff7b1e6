// The settings file: its 15 lines byte for byte, reading hand-made and damaged files, failed writes, the
// option toggles and the seating of eliminated seats.
#include "datei_hilfen.h"

#include "persistence/Einstellungen.h"
#include "persistence/Textdatei.h"
#include "shell/Befehle.h"
#include "shell/LadenSpeichern.h"
#include "shell/Optionen.h"
#include "turn/NeuesSpiel.h"

#include <QDir>

namespace {
const QString Cfg = QStringLiteral("Kaufrado.cfg");
const QString LeseWarnung =
    QString::fromUtf8("MELDUNG «Problem» Ausruf OK: Die Einstellungen konnten nicht geladen "
                      "werden. Überprüfen Sie bitte, ob der Datenträger in Ordnung ist.");
const QString SchreibWarnung =
    QString::fromUtf8("MELDUNG «Problem» Ausruf OK: Die Einstellungen konnten nicht "
                      "gespeichert werden. Überprüfen Sie bitte, ob der Datenträger "
                      "beschreibbar ist.");

// The 15 lines as the defaults of a first start write them, each replaceable by its number.
QByteArray Handdatei(const std::map<int, QByteArray>& aenderungen = {}) {
    QList<QByteArray> z = {"H\xE4gar", "1",    "0", "Kunigunde", "1", "0", "Sam", "1",
                           "0",        "Emma", "1", "0",         "0", "1", "1"};
    for (const auto& [nr, text] : aenderungen) z[nr - 1] = text;
    QByteArray b;
    for (const QByteArray& zeile : z) b += zeile + "\r\n";
    return b;
}

// Names, seating and options: all that the settings hold.
QStringList Einstellungswerte() {
    QStringList z;
    for (int p = 1; p <= AnzahlSpieler; ++p)
        z << QStringLiteral("%1 %2 %3 %4")
                 .arg(p)
                 .arg(Spiel.Spielername[p])
                 .arg(int(Spiel.Spieler[p].SpieltMit))
                 .arg(int(Spiel.Spieler[p].Automatisch));
    z << Schnappschuss().last();
    return z;
}

using EinstellungenTest = DateiTest;

TEST_F(EinstellungenTest, UmschaltenSchreibtDieFuenfzehnZeilen) {
    MenueBefehl(Befehl::FragenStellen);
    EXPECT_EQ(Dateiinhalt(Cfg), Handdatei({{14, "0"}})) << "the umlaut of Hägar is the one byte 0xE4";
    EXPECT_FALSE(Optionen.FragenStellen);
    EXPECT_EQ(Plattform.Haekchen.at(502), false);
    MenueBefehl(Befehl::GeldImUrlaub);
    EXPECT_TRUE(Optionen.GeldImUrlaub);
    EXPECT_EQ(Plattform.Haekchen.at(503), true);
    MenueBefehl(Befehl::AutodialogeZeigen);
    EXPECT_FALSE(Optionen.AutodialogeZeigen);
    EXPECT_EQ(Plattform.Haekchen.at(504), false);
    MenueBefehl(Befehl::FragenStellen);
    EXPECT_EQ(Plattform.Haekchen.at(502), true);
    EXPECT_EQ(Dateiinhalt(Cfg), Handdatei({{13, "1"}, {15, "0"}}));
    EXPECT_TRUE(Transkript.isEmpty()) << Text(Transkript);

    Spiel.Spielername[2] = QStringLiteral("Neunzeich");
    Spiel.Spieler[3].SpieltMit = false;
    Spiel.Spieler[4].Automatisch = true;
    MenueBefehl(Befehl::GeldImUrlaub);
    EXPECT_EQ(Dateiinhalt(Cfg), Handdatei({{4, "Neunzeich"}, {8, "0"}, {12, "1"}, {15, "0"}}));
}

TEST_F(EinstellungenTest, HandgemachteDateienWerdenGelesen) {
    struct Fall {
        const char* Wozu;
        QByteArray Inhalt;
        QStringList Erwartet;
    };
    const QString aus = QStringLiteral("OPTIONEN 1 0 1 1");
    const Fall faelle[] = {
        {"the defaults",
         Handdatei(),
         {QString::fromUtf8("1 Hägar 1 0"), QStringLiteral("2 Kunigunde 1 0"), QStringLiteral("3 Sam 1 0"),
          QStringLiteral("4 Emma 1 0"), aus}},
        {"names cut to 9, flags set only by 1, blanks and rests",
         Handdatei({{1, "Zwoelfzeiche"},
                    {4, "Neunzeich"},
                    {5, "2"},
                    {6, "  1 ja"},
                    {8, "-1"},
                    {9, "1x"},
                    {10, ""},
                    {11, "0"},
                    {13, " 1"},
                    {14, "7"},
                    {15, "01"}}),
         {QStringLiteral("1 Zwoelfzei 1 0"), QStringLiteral("2 Neunzeich 0 1"), QStringLiteral("3 Sam 0 1"),
          QStringLiteral("4  0 0"), QStringLiteral("OPTIONEN 0 1 1 1")}},
        {"seat 1 is a person who takes part, whatever the file says",
         Handdatei({{2, "0"}, {3, "1"}}),
         {QString::fromUtf8("1 Hägar 1 0"), QStringLiteral("2 Kunigunde 1 0"), QStringLiteral("3 Sam 1 0"),
          QStringLiteral("4 Emma 1 0"), aus}},
        {"lines after the 15th are not read",
         Handdatei({{15, "0\r\nmehr"}}),
         {QString::fromUtf8("1 Hägar 1 0"), QStringLiteral("2 Kunigunde 1 0"), QStringLiteral("3 Sam 1 0"),
          QStringLiteral("4 Emma 1 0"), QStringLiteral("OPTIONEN 1 0 0 1")}},
        {"no line end after line 15",
         Handdatei().chopped(2),
         {QString::fromUtf8("1 Hägar 1 0"), QStringLiteral("2 Kunigunde 1 0"), QStringLiteral("3 Sam 1 0"),
          QStringLiteral("4 Emma 1 0"), aus}},
    };
    for (const Fall& f : faelle) {
        SpielZuruecksetzen(true);
        Optionen.FragenStellen = false; // the file must set it back
        ASSERT_TRUE(DateiSchreiben(Cfg, f.Inhalt));
        Transkript.clear();
        EXPECT_TRUE(EinstellungenLesen()) << f.Wozu;
        EXPECT_EQ(Text(Einstellungswerte()), Text(f.Erwartet)) << f.Wozu;
        EXPECT_TRUE(Transkript.isEmpty()) << f.Wozu;
    }
}

TEST_F(EinstellungenTest, BeschaedigteDateiLaesstAlleWerte) {
    struct Fall {
        const char* Wozu;
        QByteArray Inhalt;
    };
    QByteArray vierzehn = Handdatei();
    vierzehn.chop(3); // "1\r\n" of line 15
    const Fall faelle[] = {
        {"empty file", QByteArray()},
        {"14 lines", vierzehn},
        {"a flag that is no number", Handdatei({{11, "ja"}})},
        {"an empty flag line", Handdatei({{15, ""}})},
        {"a line end too many in a name", Handdatei({{4, "Kuni\r\ngunde"}})},
        {"a Ctrl-Z before the end", Handdatei({{9, "0\x1a"}})},
    };
    std::mt19937_64 rng(3);
    for (const Fall& f : faelle) {
        ZufallsSpielstand(rng);
        Optionen.FragenStellen = ZufallsZahl(rng, 0, 1) == 1;
        const QStringList vorher = Einstellungswerte();
        ASSERT_TRUE(DateiSchreiben(Cfg, f.Inhalt));
        Transkript.clear();
        EXPECT_FALSE(EinstellungenLesen()) << f.Wozu;
        EXPECT_EQ(Text(Transkript), Text({QStringLiteral("PIEP Einfach"), LeseWarnung})) << f.Wozu;
        EXPECT_EQ(Text(Einstellungswerte()), Text(vorher)) << f.Wozu;
    }
    QFile::remove(Cfg);
    Transkript.clear();
    EXPECT_FALSE(EinstellungenLesen());
    EXPECT_EQ(Text(Transkript), Text({QStringLiteral("PIEP Einfach"), LeseWarnung})) << "no file";
}

TEST_F(EinstellungenTest, SchreibfehlerWarntUndLaesstDieAlteDatei) {
    ASSERT_TRUE(QDir().mkdir(Cfg));
    MenueBefehl(Befehl::FragenStellen);
    EXPECT_EQ(Text(Transkript), Text({SchreibWarnung})) << "a warning without a beep";
    EXPECT_FALSE(Optionen.FragenStellen) << "the values in memory stay in force";
    ASSERT_TRUE(QDir().rmdir(Cfg));

    ASSERT_TRUE(EinstellungenSchreiben());
    const QByteArray alt = Dateiinhalt(Cfg);
    Transkript.clear();
    {
        const Dateigrenze grenze(20);
        EXPECT_FALSE(EinstellungenSchreiben());
    }
    EXPECT_EQ(Text(Transkript), Text({SchreibWarnung}));
    EXPECT_EQ(Dateiinhalt(Cfg), alt);
}

// A seat out of the running game only because it was eliminated comes back in the next game: storing the
// settings in the meantime must not drop it from the seating.
TEST_F(EinstellungenTest, AusgeschiedenerSitzBleibtInDerSitzordnung) {
    Spiel.Spieler[3].SpieltMit = false;
    Spiel.Spieler[3].Verloren = true;
    Spiel.Spieler[4].SpieltMit = false; // left out by the player setup
    Spiel.Spieler[1].SpieltMit = false; // eliminated as well
    Spiel.Spieler[1].Verloren = true;
    Spiel.AmZug = 2; // the turn has passed on
    MenueBefehl(Befehl::AutodialogeZeigen);
    EXPECT_EQ(Dateiinhalt(Cfg), Handdatei({{11, "0"}, {15, "0"}}));
    Spiel.SpielEnde = true;
    NeuesSpiel();
    EXPECT_TRUE(Spiel.Spieler[1].SpieltMit);
    EXPECT_TRUE(Spiel.Spieler[3].SpieltMit);
    EXPECT_FALSE(Spiel.Spieler[4].SpieltMit);
}

class MitspielerTest : public DateiTest {
protected:
    void Namen(const QString& worte) {
        Plattform.Dialoge[QStringLiteral("NamenDialog")].push_back(worte.split(QLatin1Char(' ')));
    }
};

TEST_F(MitspielerTest, DialogSchreibtNamenUndSitze) {
    Namen(QStringLiteral("OK Zwoelfzeiche Neunzeich Sam \"\" 1 1 0 0 1 0"));
    MitspielerFestlegen();
    EXPECT_EQ(Text(Transkript),
              Text({QString::fromUtf8("DIALOG NamenDialog 220=«Hägar» 221=«Kunigunde» 222=«Sam» 223=«Emma» "
                                      "232=an 234=an 236=an")}))
        << "no game under way: no question; the new game reads the file just written without a warning";
    EXPECT_EQ(
        Text(Einstellungswerte()),
        Text({QStringLiteral("1 Zwoelfzei 1 0"), QStringLiteral("2 Neunzeich 1 1"),
              QStringLiteral("3 Sam 0 0"), QStringLiteral("4  1 0"), QStringLiteral("OPTIONEN 1 0 1 0")}));
}

TEST_F(MitspielerTest, AbbruchSchreibtDieDateiTrotzdem) {
    Namen(QStringLiteral("Abbrechen"));
    Spiel.Spieler[2].Automatisch = true;
    MitspielerFestlegen();
    EXPECT_EQ(Dateiinhalt(Cfg), Handdatei({{6, "1"}}));
    EXPECT_TRUE(Spiel.Spieler[2].Automatisch);
}

TEST_F(MitspielerTest, AusgeschiedenerSitzImDialog) {
    Spiel.Spieler[1].Position = 5;
    for (int p : {2, 3}) {
        Spiel.Spieler[p].SpieltMit = false;
        Spiel.Spieler[p].Verloren = true;
    }
    // Yes to the setup, the box of seat 2 left ticked and that of seat 3 cleared, then No to the new game.
    Plattform.Antworten = {true, false};
    Namen(QStringLiteral("OK A B C D 1 0 0 0 1 0"));
    MitspielerFestlegen();
    EXPECT_TRUE(Transkript.contains(QString::fromUtf8(
        "DIALOG NamenDialog 220=«Hägar» 221=«Kunigunde» 222=«Sam» 223=«Emma» 232=an 234=an 236=an")))
        << Text(Transkript);
    EXPECT_TRUE(SpielstandIstOk()) << SpielstandFehler().toStdString();
    EXPECT_FALSE(Spiel.Spieler[2].SpieltMit) << "no eliminated seat returns to the running game";
    EXPECT_TRUE(Spiel.Spieler[2].Verloren);
    EXPECT_FALSE(Spiel.Spieler[3].SpieltMit);
    EXPECT_EQ(Dateiinhalt(Cfg), Handdatei({{1, "A"}, {4, "B"}, {7, "C"}, {8, "0"}, {10, "D"}}));
    Spiel.SpielEnde = true;
    NeuesSpiel();
    EXPECT_TRUE(Spiel.Spieler[2].SpieltMit);
    EXPECT_FALSE(Spiel.Spieler[3].SpieltMit);
}
// A seat taken out of the running game while the turn is its own hands the turn on to the next seat in
// the game, so that the game can be saved and loaded again; its shops stay its own.
TEST_F(MitspielerTest, HerausgenommenerSitzGibtDenZugWeiter) {
    Spiel.Spieler[1].Position = 5;
    Spiel.Spieler[2].Zaehler = 1; // a double thrown: the turn would have stayed with seat 2
    Spiel.Feld[7].Besitzer = 2;
    Spiel.AmZug = 2;
    // Yes to the setup, seat 2 out and seat 3 a computer, then No to the new game.
    Plattform.Antworten = {true, false};
    Namen(QStringLiteral("OK A B C D 0 0 1 1 1 0"));
    MitspielerFestlegen();
    EXPECT_EQ(Spiel.AmZug, 3) << "the next seat in the game";
    EXPECT_EQ(Spiel.Spieler[2].Zaehler, 0) << "its doubles end with its turn";
    EXPECT_EQ(Spiel.Feld[7].Besitzer, 2);
    EXPECT_EQ(Spiel.Spieler[1].Position, 5) << "the game went on";

    DateiWaehlen(QStringLiteral("spiel.ksp"));
    SpielSpeichern();
    Plattform.Antworten = {true};
    DateiWaehlen(QStringLiteral("spiel.ksp"));
    Transkript.clear();
    SpielLaden();
    EXPECT_FALSE(Transkript.contains(
        QStringLiteral("MELDUNG «Fehler» Stop OK: Sorry, da ist was beim Laden schief gegangen.")))
        << Text(Transkript);
    EXPECT_EQ(Spiel.AmZug, 3);
}

// The setup may turn the last person of a game under way into a computer: that game has ended, and the new
// game starts without asking whether to abandon it (the computers alone would never stop).
TEST_F(MitspielerTest, OhnePersonImSpielBeginntDasNeueSpiel) {
    Spiel.Spieler[1].Position = 5;
    Spiel.Spieler[1].SpieltMit = false;
    Spiel.Spieler[1].Verloren = true;
    Plattform.Antworten = {true};
    Namen(QStringLiteral("OK A B C D 1 1 1 1 0 0"));
    MitspielerFestlegen();
    EXPECT_EQ(
        Text(Transkript),
        Text({QStringLiteral("PIEP Einfach"),
              QStringLiteral(
                  "MELDUNG «Mitspieler festlegen» Frage JaNein: Diese Funktion beendet das laufende "
                  "Spiel. Fortfahren ?"),
              QStringLiteral("-> Ja"),
              QString::fromUtf8("DIALOG NamenDialog 220=«Hägar» 221=«Kunigunde» 222=«Sam» 223=«Emma» 232=an "
                                "234=an 236=an")}));
    EXPECT_EQ(Spiel.Spieler[1].Position, 0) << "a new game";
    EXPECT_TRUE(Spiel.Spieler[1].SpieltMit);
    EXPECT_FALSE(Spiel.SpielEnde);
}
} // namespace
