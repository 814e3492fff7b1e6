// The shop editor, the money dialog, typed numbers, right-click routing and the menu while the game is busy.
#include "laden_plattform.h"

#include "platform/Ansicht.h"
#include "shell/Befehle.h"
#include "shops/Editor.h"
#include "shops/Eingabe.h"

#include <optional>

using EditorTest = LadenTest;

// The second column limits how many characters are read, and an empty optional stands for input
// that is refused.
TEST_F(EditorTest, EingabeZahl) {
    struct Fall {
        const char* text;
        int zeichen;
        std::optional<int32_t> wert;
    };
    // The cut comes before the parsing, and blanks and the sign use up characters too. "-12345"
    // cut to 5 gives -1234, "12345a" loses its letter and is valid, and "     5" is left with
    // blanks only and is refused. Blanks may lead but not trail, and a value beyond int32_t is
    // refused, not clamped.
    const Fall faelle[] = {
        {"123456", 5, 12345},
        {"12345a", 5, 12345},
        {"-500", 5, -500},
        {"+77", 5, 77},
        {"  -12", 5, -12},
        {" 7", 5, 7},
        {"-0", 5, 0},
        {"-12345", 5, -1234},
        {"     5", 5, {}},
        {"12 ", 5, {}},
        {"", 5, {}},
        {"-", 5, {}},
        {"+", 5, {}},
        {"+-5", 5, {}},
        {"- 5", 5, {}},
        {"1e3", 5, {}},
        {"abc", 5, {}},
        {"12a", 5, {}},
        {"1234567", 7, 1234567},
        {"-2147483648", 11, INT32_MIN},
        {"2147483647", 10, INT32_MAX},
        {"2147483648", 10, {}},
        {"99999999999", 11, {}},
    };
    for (const Fall& c : faelle)
        EXPECT_EQ(EingabeZahl(QString::fromUtf8(c.text), c.zeichen), c.wert) << '"' << c.text << '"';
}

TEST_F(EditorTest, GelderFestlegenFuerAlleVierSitze) {
    // A debt may reach the seat's limit but not pass it: -401 against 400 is refused and seat 2
    // keeps its 30000, while -12 against 12 is accepted.
    Spiel.Spieler[2].Limit = 400;
    Spiel.Spieler[3].Limit = 12;
    Spiel.Spieler[4].SpieltMit = false;
    GelderFestlegen(
        {QStringLiteral("  -0"), QStringLiteral("-401"), QStringLiteral(" -12"), QStringLiteral("4")});
    EXPECT_EQ(Spiel.Spieler[1].Taler, 0);
    EXPECT_EQ(Spiel.Spieler[2].Taler, 30000);
    EXPECT_EQ(Spiel.Spieler[3].Taler, -12);
    // A seat that isn't playing still gets its amount.
    EXPECT_EQ(Spiel.Spieler[4].Taler, 4);
    // Four seats, yet the status panel is drawn once.
    EXPECT_EQ(Transkript, QStringList{QStringLiteral("STATUS")});
}

TEST_F(EditorTest, GeldDialogAbbrechenZeichnetNichts) {
    // The answer has to be queued before the click, because the dialog is opened and answered
    // inside Rechtsklick.
    Plattform.Dialoge[QStringLiteral("GeldDialog")].push_back({QStringLiteral("Abbrechen")});
    Rechtsklick(41);
    EXPECT_EQ(Transkript.size(), 1);
    EXPECT_TRUE(Transkript[0].startsWith(QStringLiteral("DIALOG GeldDialog ")));
}

TEST_F(EditorTest, RechtsklickOeffnetJeNachFeld) {
    for (int f = 1; f <= 42; ++f) {
        Transkript.clear();
        // Fields that open no dialog leave their queued answers unused, so the queue is emptied
        // for each field.
        Plattform.Dialoge.clear();
        for (const char* d : {"GeschaeftStatusDialog", "GeldDialog"})
            Plattform.Dialoge[QString::fromUtf8(d)].push_back({QStringLiteral("Abbrechen")});
        Rechtsklick(f);
        // The field becomes the selected one even if no dialog opens for it.
        EXPECT_EQ(Spiel.GewaehltesFeld, f);
        QString erwartet;
        if (f == 20)
            erwartet = QStringLiteral("DIALOG JackpotDialog ");
        else if (f >= 39)
            erwartet = QStringLiteral("DIALOG GeldDialog ");
        else if (IstGeschaeft(f))
            erwartet = QStringLiteral("DIALOG GeschaeftStatusDialog 121=«%1»").arg(Spiel.Feld[f].Name);
        // An empty expectation covers the action fields other than 20: a right click there must
        // leave no trace in the transcript.
        if (erwartet.isEmpty()) {
            EXPECT_TRUE(Transkript.isEmpty()) << f;
        } else {
            ASSERT_EQ(Transkript.size(), 1) << f;
            EXPECT_TRUE(Transkript[0].startsWith(erwartet)) << f;
        }
    }
}

TEST_F(EditorTest, EinstellenMaltStufeBesitzerUndStatus) {
    struct Fall {
        const char* was;
        int besitzer, stufe;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {"levels cleared",
         1,
         0,
         {QStringLiteral("AUSBAU 2 Stufe 0"), QStringLiteral("BESITZER 2"), QStringLiteral("STATUS")}},
        {"level set for the whole chain",
         1,
         4,
         {QStringLiteral("AUSBAU 2 Stufe 4"), QStringLiteral("BESITZER 2"), QStringLiteral("STATUS")}},
        {"to the bank: no level allowed", 0, 2, {QStringLiteral("BESITZER 2"), QStringLiteral("STATUS")}},
    };
    for (const Fall& c : faelle) {
        SpielZuruecksetzen(true);
        // Cleared after the reset, so that only what GeschaeftEinstellen draws is compared.
        Transkript.clear();
        ApothekenFuerHaegar();
        // GeschaeftEinstellen takes only owner and level; the shop it changes is the selected
        // field.
        Spiel.GewaehltesFeld = 2;
        GeschaeftEinstellen({c.besitzer, c.stufe});
        EXPECT_EQ(Transkript, c.zeilen) << c.was;
        EXPECT_EQ(Spiel.Feld[2].Besitzer, c.besitzer) << c.was;
        // A shop handed to the bank ends without levels, even though the third case asks for level
        // 2.
        EXPECT_EQ(HoechsteStufe(2), c.besitzer == 0 ? 0 : c.stufe) << c.was;
        EXPECT_EQ(Spiel.Spieler[1].Limit, 0) << c.was << ": no new share for the owner it already was";
    }
}

TEST_F(EditorTest, AusgeschiedenerSitzBekommtKeinGeschaeft) {
    // Seat 2 is a person, so the game goes on after seat 1 left it.
    for (int p : {1, 2}) {
        Spiel.Spieler[p].Verloren = true;
        Spiel.Spieler[p].SpieltMit = false;
    }
    Spiel.GewaehltesFeld = 7;
    // Both calls must be refused outright, leaving neither an owner nor a share in the limit.
    for (int p : {1, 2}) GeschaeftEinstellen({p, 0});
    EXPECT_EQ(Spiel.Feld[7].Besitzer, 0);
    EXPECT_EQ(Spiel.Spieler[1].Limit, 0);
    GeschaeftEinstellen({3, 0});
    EXPECT_EQ(Spiel.Feld[7].Besitzer, 3);
    // The new owner's limit grows by 70 percent of the price: 1050 of 1500.
    EXPECT_EQ(Spiel.Spieler[3].Limit, 1050);
}

TEST_F(EditorTest, StatusDialogZeigtBesitzerUndHoechsteStufe) {
    ApothekenFuerHaegar();
    AusbauSetzen(4, 2);
    Spiel.Spielername[4] = QStringLiteral("Otto");
    const StatusDialogDaten d = GeschaeftsStatus(4);
    EXPECT_EQ(d.Besitzer, 1);
    EXPECT_EQ(d.Stufe, 2);
    // The dialog's names count from 0, so seat 4 is entry 3.
    EXPECT_EQ(d.Spielernamen[3], QStringLiteral("Otto"));
    EXPECT_EQ(d.Werte.Name, QStringLiteral("Gaier-Apotheke"));
    // 250, then +250 +300 +340 +450 +900
    const std::array<const char*, 6> erloese = {"250", "500", "800", "1140", "1590", "2490"};
    for (std::size_t k = 0; k < erloese.size(); ++k)
        EXPECT_EQ(d.Werte.Erloese[k], QString::fromUtf8(erloese[k]));
    EXPECT_EQ(d.Werte.Preise[5], QStringLiteral("2000"));
}

TEST_F(EditorTest, BeschaeftigtesSpielSperrtDasGanzeMenue) {
    Spiel.Spieler[1].Position = 6;
    // Each flag is raised alone and lowered again, so either one by itself must lock every entry
    // of the menu.
    for (bool* flagge : {&Ansicht().FigurUnterwegs, &Ansicht().KasinoOffen}) {
        *flagge = true;
        const MenueZustand z = MenueOeffnen();
        for (Befehl b : MenueBefehle) EXPECT_FALSE(z.IstFrei(b)) << Nummer(b);
        *flagge = false;
    }
    // The counter-check: with both flags down the same position offers the purchase, so the lock
    // above came from the flags.
    const MenueZustand frei = MenueOeffnen();
    EXPECT_TRUE(frei.IstFrei(Befehl::GeschaeftKaufen));
    EXPECT_TRUE(frei.IstFrei(Befehl::Handbuch));
}

TEST_F(EditorTest, MenueHaekchenFolgenDenOptionen) {
    // One option is off and two are on, so a tick that followed the wrong one of them could show
    // up.
    Optionen.FragenStellen = false;
    Optionen.GeldImUrlaub = true;
    Optionen.AutodialogeZeigen = true;
    const MenueZustand z = MenueAnpassen();
    EXPECT_FALSE(z.FragenStellen);
    EXPECT_TRUE(z.GeldImUrlaub);
    EXPECT_TRUE(z.AutodialogeZeigen);
}
