// Command 105: each kind of step a person takes is taken back exactly; a throw, a letter and a computer's
// answer are final; the options stay as they are; the board is drawn as the restored game has it.
#include "datei_hilfen.h"

#include "model/Schritte.h"
#include "shell/Befehle.h"
#include "turn/NeuesSpiel.h"

#include <QRegularExpression>

namespace {
// One scripted run, split up for checking. Zustaende and Menues keep the order of the script, so
// index n belongs to the n-th `zeige` or `menuezustand` line; a line added to a script shifts the
// indexes that the tests use.
struct Ablauf {
    QStringList Zustaende; // the `zeige` blocks, each joined into one text
    QStringList Menues;    // the MENUE lines
    int Status = 0;
    QString Transkript;
};

// Sorts the transcript by the first word of each line. SPIELER and FELD lines are joined to the
// latest ZUSTAND block, which must therefore come before them. Lines with any other start are
// found in Transkript alone, which the tests print when a script fails.
Ablauf Spielen(const QStringList& zeilen) {
    Ablauf a;
    const QStringList aus = Abspielen(zeilen.join(QLatin1Char('\n')), &a.Status);
    a.Transkript = aus.join(QLatin1Char('\n'));
    for (const QString& z : aus) {
        if (z.startsWith(QStringLiteral("ZUSTAND")))
            a.Zustaende << z;
        else if (z.startsWith(QStringLiteral("SPIELER")) || z.startsWith(QStringLiteral("FELD")))
            a.Zustaende.last() += QLatin1Char('\n') + z;
        else if (z.startsWith(QStringLiteral("MENUE")))
            a.Menues << z;
    }
    return a;
}

// Aufbau brings the game into position before the first snapshot or menu check; Schritt is what
// 105 is then tried on. Setup lines must not count as steps themselves, or 105 would still be
// offered after one step back.
struct Fall {
    const char* Name;
    QStringList Aufbau, Schritt;
};

// Seats 1 and 2, persons; seat 1 stands on its own Gaier-Apotheke, whose chain it owns.
const QStringList Zwei = {QStringLiteral("setze SpieltMit 3 0"), QStringLiteral("setze SpieltMit 4 0")};
// The extra lines come last, so they can build on the complete chain of fields 2, 4 and 5, such as
// two levels on field 4 that are then sold.
QStringList MitKette(const QStringList& mehr) {
    QStringList z = Zwei;
    z << QStringLiteral("setze Besitzer 2 1") << QStringLiteral("setze Besitzer 4 1")
      << QStringLiteral("setze Besitzer 5 1") << QStringLiteral("setze Position 1 4")
      << QStringLiteral("setze Markiert 4 1");
    return z + mehr;
}

class RueckgaengigTest : public DateiTest {};

// The field chosen by the last click: a click that changed nothing else is no step, so it stays as it was.
QStringList OhneWahl(QStringList z) {
    // The blank before the name goes too, so two lines that differ just in the chosen field become
    // equal character for character.
    static const QRegularExpression gewaehlt(QStringLiteral(" GewaehltesFeld=\\d+"));
    for (QString& zeile : z) zeile.remove(gewaehlt);
    return z;
}

TEST_F(RueckgaengigTest, JederSchrittWirdGenauZurueckgenommen) {
    // Answers are queued before the command that asks for them, in the order of asking: the
    // purchase from a person needs the price dialog's 5000 first, then the other's Ja, then
    // command 402.
    const std::vector<Fall> faelle = {
        {"Kauf aus dem Menü",
         Zwei + QStringList{QStringLiteral("setze Position 1 4")},
         {QStringLiteral("dialog KaufDialog Kaufen"), QStringLiteral("menue 201")}},
        {"Stufe gekauft", MitKette({}), {QStringLiteral("antwort Ja"), QStringLiteral("menue 202")}},
        {"Stufe verkauft",
         MitKette({QStringLiteral("setze Ausbau 4 2")}),
         {QStringLiteral("antwort Ja"), QStringLiteral("menue 303")}},
        {"Geschäft verkauft",
         Zwei + QStringList{QStringLiteral("setze Besitzer 4 1"), QStringLiteral("setze Position 1 4"),
                            QStringLiteral("setze Markiert 4 1")},
         {QStringLiteral("antwort Ja"), QStringLiteral("menue 301")}},
        {"Tausch mit einer Person",
         Zwei + QStringList{QStringLiteral("setze Besitzer 4 1"), QStringLiteral("setze Besitzer 7 2"),
                            QStringLiteral("setze Markiert 4 1"), QStringLiteral("setze Markiert 7 1"),
                            QStringLiteral("setze Aufschlag 7 10")},
         {QStringLiteral("antwort Ja"), QStringLiteral("menue 401")}},
        {"Abkauf von einer Person",
         Zwei + QStringList{QStringLiteral("setze Besitzer 7 2"), QStringLiteral("setze Markiert 7 1")},
         {QStringLiteral("dialog AbkaufDialog OK 5000"), QStringLiteral("antwort Ja"),
          QStringLiteral("menue 402")}},
        {"Geschäftseditor",
         Zwei,
         {QStringLiteral("dialog GeschaeftStatusDialog OK 2 3"), QStringLiteral("rechtsklick 12")}},
        {"Gelddialog",
         Zwei,
         {QStringLiteral("dialog GeldDialog OK 1 -2 3 4"), QStringLiteral("rechtsklick 40")}},
        {"Markierung", Zwei, {QStringLiteral("doppelklick 12")}},
    };
    for (const Fall& f : faelle) {
        // The three `zeige` lines give the state before the step, after it and after 105. The two
        // `menuezustand` lines show the menu with the step still to be taken back and with it
        // gone.
        const Ablauf a = Spielen(f.Aufbau + QStringList{QStringLiteral("zeige")} + f.Schritt +
                                 QStringList{QStringLiteral("zeige"), QStringLiteral("menuezustand"),
                                             QStringLiteral("menue 105"), QStringLiteral("zeige"),
                                             QStringLiteral("menuezustand")});
        // Stop here if the script failed, since the indexes below rely on its output being
        // complete.
        ASSERT_EQ(a.Status, 0) << f.Name << "\n" << a.Transkript.toStdString();
        ASSERT_EQ(a.Zustaende.size(), 3) << f.Name;
        // Without this a step that was refused would pass, as taking back nothing also restores
        // the first state.
        EXPECT_NE(a.Zustaende[1], a.Zustaende[0]) << f.Name << ": the step changed nothing";
        EXPECT_EQ(a.Zustaende[2].toStdString(), a.Zustaende[0].toStdString()) << f.Name;
        // The blanks around the entry keep it from matching part of a longer number; plus means
        // offered, minus grayed.
        EXPECT_TRUE(a.Menues[0].contains(QStringLiteral(" 105+ "))) << f.Name;
        // A single 105 must use up the history, so a command that asks several questions still
        // counts as one step.
        EXPECT_TRUE(a.Menues[1].contains(QStringLiteral(" 105- "))) << f.Name;
    }
}

// After a step, an event that draws at random or that a computer decides: 105 is grayed and does nothing.
TEST_F(RueckgaengigTest, WurfBriefUndRechnerantwortSindEndgueltig) {
    // Runs before each case so that there is a step to take back. Without it 105 would be gray
    // from the start and the test would prove nothing about the event that follows.
    const QStringList geld = {QStringLiteral("dialog GeldDialog OK 31000 30000 30000 34000"),
                              QStringLiteral("rechtsklick 39")};
    // Seat 2 becomes a computer that owns the marked field 13. The trade also marks seat 1's field
    // 12; the offer to buy leaves it unmarked.
    const QStringList rechner = {QStringLiteral("setze Automatisch 2 1"),
                                 QStringLiteral("setze Besitzer 12 1"), QStringLiteral("setze Besitzer 13 2"),
                                 QStringLiteral("setze Markiert 13 1")};
    // Dice and draws are fixed in advance. In the second case seat 1 goes from field 1 by 3 and 4
    // to field 8, where the letter is drawn.
    const std::vector<Fall> faelle = {
        {"Wurf",
         Zwei,
         {QStringLiteral("wuerfel 1 2"), QStringLiteral("dialog KaufDialog NichtKaufen"),
          QStringLiteral("taste Leertaste")}},
        {"Brief",
         Zwei + QStringList{QStringLiteral("setze Position 1 1")},
         {QStringLiteral("wuerfel 3 4"), QStringLiteral("zufall 11"), QStringLiteral("taste Leertaste")}},
        {"Antwort auf einen Tausch",
         Zwei + rechner + QStringList{QStringLiteral("setze Markiert 12 1")},
         {QStringLiteral("menue 401")}},
        {"Antwort auf ein Kaufangebot",
         Zwei + rechner,
         {QStringLiteral("dialog AbkaufDialog OK 20000"), QStringLiteral("zufall 4"),
          QStringLiteral("menue 402")}},
    };
    for (const Fall& f : faelle) {
        // 105 is sent even though the menu shows it grayed: the two snapshots around it check that
        // the command itself does nothing, not just that the entry is gray.
        const Ablauf a = Spielen(f.Aufbau + geld + QStringList{QStringLiteral("menuezustand")} + f.Schritt +
                                 QStringList{QStringLiteral("zeige"), QStringLiteral("menuezustand"),
                                             QStringLiteral("befehl 105"), QStringLiteral("zeige")});
        ASSERT_EQ(a.Status, 0) << f.Name << "\n" << a.Transkript.toStdString();
        ASSERT_EQ(a.Menues.size(), 2) << f.Name;
        EXPECT_TRUE(a.Menues[0].contains(QStringLiteral(" 105+ "))) << f.Name;
        EXPECT_TRUE(a.Menues[1].contains(QStringLiteral(" 105- "))) << f.Name;
        ASSERT_EQ(a.Zustaende.size(), 2) << f.Name;
        EXPECT_EQ(a.Zustaende[1].toStdString(), a.Zustaende[0].toStdString()) << f.Name;
        // Seat 4 takes no part, so its 34000 shows that the money dialog's step really happened
        // and outlasted both the event and 105.
        EXPECT_TRUE(a.Zustaende[1].contains(QStringLiteral("SPIELER 4 Taler=34000 "))) << f.Name;
    }
}

// An option toggled after a purchase stays toggled when the purchase is taken back; the toggle itself is no
// step.
TEST_F(RueckgaengigTest, OptionenBleibenWieSieSind) {
    Spiel.Spieler[1].Position = 4;
    Plattform.Dialoge[QStringLiteral("KaufDialog")].push_back({QStringLiteral("Kaufen")});
    MenueBefehl(Befehl::GeschaeftKaufen);
    ASSERT_EQ(Spiel.Feld[4].Besitzer, 1);
    MenueBefehl(Befehl::FragenStellen);
    ASSERT_FALSE(Optionen.FragenStellen);
    MenueBefehl(Befehl::Rueckgaengig);
    EXPECT_EQ(Spiel.Feld[4].Besitzer, 0);
    EXPECT_EQ(Spiel.Spieler[1].Taler, 30000);
    EXPECT_FALSE(Optionen.FragenStellen);
    EXPECT_FALSE(MenueAnpassen().IstFrei(Befehl::Rueckgaengig));
}

// Whole games with persons only: after some throw, steps at random (marks, the editor, the money dialog,
// buying, selling, trading), then 105 as long as it is offered: the game and the board picture are as the
// throw left them.
TEST_F(RueckgaengigTest, BisZumWurfZurueckMitBrettbild) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        std::mt19937_64 rng(seed);
        Plattform.Zufallsantworten = &rng;
        ProgrammStarten(800);
        for (int p = 2; p <= AnzahlSpieler; ++p) {
            Spiel.Spieler[p].SpieltMit = ZufallsZahl(rng, 0, 2) != 0;
            Spiel.Spieler[p].Automatisch = false;
        }
        NeuesSpiel();
        const int wuerfe = ZufallsZahl(rng, 1, 60);
        for (int w = 0; w < wuerfe; ++w) Beschleuniger(Beschleunigerbefehl::Wuerfeln);
        // A purchase that the last throw ended with can be taken back too: the game before it is the start.
        if (MenueOeffnen().IstFrei(Befehl::Rueckgaengig)) MenueBefehl(Befehl::Rueckgaengig);
        const QStringList zustand = OhneWahl(ZustandZeilen());
        const Brettbild bild = Plattform.Bild;
        int geaendert = 0;
        for (int s = ZufallsZahl(rng, 1, 12); s > 0; --s) {
            const QStringList vorher = ZustandZeilen();
            const int f = ZufallsZahl(rng, 1, 42);
            switch (ZufallsZahl(rng, 0, 3)) {
            case 0:
                Doppelklick(f);
                break;
            case 1:
                Rechtsklick(f);
                break;
            default: {
                static const std::array<int, 14> befehle = {201, 202, 203, 204, 205, 206, 301,
                                                            302, 303, 304, 305, 306, 401, 402};
                const auto b =
                    static_cast<Befehl>(befehle[static_cast<std::size_t>(ZufallsZahl(rng, 0, 13))]);
                if (MenueOeffnen().IstFrei(b)) MenueBefehl(b);
                break;
            }
            }
            if (ZustandZeilen() != vorher) ++geaendert;
        }
        ASSERT_FALSE(Spiel.SpielEnde) << "seed " << seed;
        int zurueck = 0;
        while (MenueOeffnen().IstFrei(Befehl::Rueckgaengig) && zurueck < 100) {
            MenueBefehl(Befehl::Rueckgaengig);
            ++zurueck;
            // Every step back is drawn as the game it restores: spots and marks.
            for (int f = 1; f <= AnzahlFelder; ++f) {
                ASSERT_EQ(Plattform.Bild.Markiert[f], Spiel.Feld[f].Markiert)
                    << "seed " << seed << " Feld " << f;
                ASSERT_EQ(Plattform.Bild.BesitzerFarbe[f], Spiel.Feld[f].Besitzer)
                    << "seed " << seed << " Feld " << f;
                ASSERT_EQ(Plattform.Bild.StufenFarbe[f], HoechsteStufe(f))
                    << "seed " << seed << " Feld " << f;
            }
        }
        EXPECT_LE(zurueck, geaendert) << "seed " << seed;
        EXPECT_EQ(Text(OhneWahl(ZustandZeilen())), Text(zustand)) << "seed " << seed;
        EXPECT_EQ(Plattform.Bild, bild)
            << "seed " << seed << "\nnachher: " << Plattform.Bild.Text().toStdString()
            << "\nvorher:  " << bild.Text().toStdString();
        Plattform.Zufallsantworten = nullptr;
    }
}
} // namespace
