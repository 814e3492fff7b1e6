// Buying levels: the cost of skipped levels, the bookings and repaints, refusals that change nothing.
#include "laden_plattform.h"

#include "shops/Ausbau.h"

#include <functional>

using AusbauTest = LadenTest;

// Checks what a level costs, how buying it changes the game, and which hints are shown instead.
// The fixture's platform feeds queued answers to the questions and writes messages, beeps and
// repaints into Transkript, so the tests can compare both the game state and the order of what the
// player sees. AusbauKaufen takes the chain from the field the piece stands on and the shop from
// the mark, so both must be set before the call. After each test the fixture also checks that the
// game state is consistent.
TEST_F(AusbauTest, KostenZaehlenFehlendeUntereStufenMit) {
    struct Fall {
        int vorhanden, k;
        int32_t kosten;
    };
    // Adler-Apotheke: 1000, 1200, 1300, 1400, 4500.
    Spiel.Feld[2].Besitzer = 1;
    // The cost is the sum of the missing levels up to k. With none built, level 3 costs 1000 +
    // 1200 + 1300 = 3500; with two built, level 4 costs 1300 + 1400 = 2700.
    for (const Fall& c : {Fall{0, 1, 1000}, Fall{0, 3, 3500}, Fall{0, 5, 9400}, Fall{1, 2, 1200},
                          Fall{2, 4, 2700}, Fall{3, 4, 1400}, Fall{4, 5, 4500}}) {
        AusbauSetzen(2, c.vorhanden);
        EXPECT_EQ(AusbauKosten(2, c.k), c.kosten) << "levels 1.." << c.vorhanden << ", level " << c.k;
    }
}

TEST_F(AusbauTest, KaufBuchtSetztStufenUndMaltDanach) {
    ApothekenFuerHaegar();
    // An arbitrary value that must survive: buying a level leaves the credit limit alone, unlike
    // buying a shop, which raises it.
    Spiel.Spieler[1].Limit = 777;
    // The piece stands on field 4, but the level goes to the marked shop of the same chain, field
    // 2.
    Spiel.Feld[2].Markiert = true;
    Antworten({true});
    EXPECT_TRUE(AusbauKaufen(3));
    // 30000 less 3500 for levels 1 to 3, which are bought in one step.
    EXPECT_EQ(Spiel.Spieler[1].Taler, 26500);
    EXPECT_EQ(Spiel.Spieler[1].Limit, 777);
    EXPECT_EQ(HoechsteStufe(2), 3);
    EXPECT_FALSE(Spiel.Feld[2].Ausbau[4]);
    // The order matters: the question and its answer come first, then the new balance, then a
    // single repaint for the highest level rather than one per level.
    EXPECT_EQ(
        Transkript,
        QStringList({QString::fromUtf8("MELDUNG «Adler-Apotheke» Frage JaNein: Hägar, der Ausbau Ihres "
                                       "Geschäfts kostet 3500 Taler. In Ordnung ?"),
                     QStringLiteral("-> Ja"), QStringLiteral("STATUS"), QStringLiteral("AUSBAU 2 Stufe 3")}));
}

TEST_F(AusbauTest, AblehnungenLassenAllesWieEsWar) {
    struct Fall {
        const char* was;
        std::function<void()> vorbereiten;
        // The last line the refusal leaves in the transcript; empty means it says nothing at all.
        QString letzteZeile;
    };
    const QString hoppla =
        QString::fromUtf8("MELDUNG «Adler-Apotheke» Stop OK: Hoppla ! Hägar, für diesen Kauf reicht Ihr "
                          "Kreditlimit leider nicht aus. Schade !!!");
    const Fall faelle[] = {
        {"answer no", [this] { Antworten({false}); }, QStringLiteral("-> Nein")},
        {"one Taler short",
         [this] {
             // Level 1 costs 1000, while money and limit together give 500 + 499 = 999. The answer
             // is yes, so the refusal comes from the limit check after the question.
             Spiel.Spieler[1].Taler = 500;
             Spiel.Spieler[1].Limit = 499;
             Antworten({true});
         },
         hoppla},
        {"no mark in the chain under the piece",
         [] {
             // Field 7 is owned and marked too, but belongs to another chain, so its mark must not
             // count for the piece on field 4.
             Spiel.Feld[2].Markiert = false;
             Spiel.Feld[7].Besitzer = 1;
             Spiel.Feld[7].Markiert = true;
         },
         QString::fromUtf8(
             "MELDUNG «Gaier-Apotheke» Stop OK: Hägar, bitte markieren Sie erst ein Geschäft !")},
        {"level already there", [] { AusbauSetzen(2, 1); }, QString()},
    };
    for (const Fall& c : faelle) {
        // The cases share one fixture, so each starts from a reset game and an empty transcript.
        SpielZuruecksetzen(true);
        Transkript.clear();
        ApothekenFuerHaegar();
        Spiel.Feld[2].Markiert = true;
        // Runs after the common set-up because some cases undo parts of it, such as the mark on
        // field 2.
        c.vorbereiten();
        // Taken after the preparation, so that only changes made by AusbauKaufen itself show up.
        const QStringList vorher = ZustandZeilen();
        EXPECT_FALSE(AusbauKaufen(1)) << c.was;
        EXPECT_EQ(ZustandZeilen(), vorher) << c.was;
        // For an empty transcript the index is -1, and value() then returns an empty string, which
        // matches the silent case.
        EXPECT_EQ(Transkript.value(Transkript.size() - 1), c.letzteZeile) << c.was;
        EXPECT_FALSE(Transkript.contains(QStringLiteral("STATUS"))) << c.was;
    }
}

TEST_F(AusbauTest, HinweiseMitPiepUndUeberschrift) {
    struct Fall {
        Hinweis fall;
        const char* text;
    };
    // Sam (seat 3) is the one who acts: his name goes into the text.
    const Fall faelle[] = {
        {Hinweis::KaufOhneGeschaeft, "Also Sam, Sie können auf diesem Feld wirklich nichts kaufen !"},
        {Hinweis::KaufFremd, "Sam, dieses Geschäft gehört Ihnen doch gar nicht !"},
        {Hinweis::VerkaufFremd,
         "Sam, wollen Sie etwa mogeln ? \\rEin Geschäft verkaufen, das Ihnen gar nicht gehört ? "
         "Vielleicht ein "
         "andermal ???"},
        {Hinweis::VerkaufMitStufen,
         "Sam, Sie müßten eigentlich wissen, daß man nur leere Geschäfte verkaufen kann. Also verkaufen Sie "
         "bitte erst die Ausstattung."},
        {Hinweis::VerkaufVorDemStart,
         "Sam, wollen Sie Ihr eigenes Heim verkaufen ?  Also das können Sie doch nicht machen !!!"},
        {Hinweis::StufeNichtBesessen,
         "Auch wenn Sie Sam heißen, können Sie dennoch nichts verkaufen, das Sie gar nicht besitzen."},
        {Hinweis::KeinGeschaeft, "Sam, bitte markieren Sie erst ein Geschäft !"},
    };
    Spiel.AmZug = 3;
    for (const Fall& c : faelle) {
        // Only the heading depends on where the piece stands; beep and text must be the same at
        // both positions.
        for (int position : {0, 26}) {
            Transkript.clear();
            Spiel.Spieler[3].Position = static_cast<uint8_t>(position);
            HinweisZeigen(c.fall);
            const QString titel = position == 0 ? QStringLiteral("Hinweis") : QStringLiteral("Maxisoft");
            EXPECT_EQ(Transkript, QStringList({QStringLiteral("PIEP Standard"),
                                               QStringLiteral("MELDUNG «%1» Stop OK: ").arg(titel) +
                                                   QString::fromUtf8(c.text)}))
                << "case " << static_cast<int>(c.fall) << " at " << position;
        }
    }
}

TEST_F(AusbauTest, HinweisWirdAuf200ZeichenGekuerzt) {
    const QString name(300, QLatin1Char('x')); // longer than any stored name, to reach the cut
    Spiel.Spielername[1] = name;
    struct Fall {
        Hinweis fall;
        const char* vorName; // the piece before the name
    };
    for (const Fall& c :
         {Fall{Hinweis::KaufOhneGeschaeft, "Also "}, Fall{Hinweis::KaufFremd, ""},
          Fall{Hinweis::VerkaufFremd, ""}, Fall{Hinweis::VerkaufMitStufen, ""},
          Fall{Hinweis::VerkaufVorDemStart, ""}, Fall{Hinweis::StufeNichtBesessen, "Auch wenn Sie "},
          Fall{Hinweis::KeinGeschaeft, ""}}) {
        Transkript.clear();
        HinweisZeigen(c.fall);
        // The cut applies to the finished text, not to the name: after "Also " 195 characters of
        // the name remain, after "Auch wenn Sie " 186. The name alone exceeds 200, so nothing
        // behind it can appear.
        const QString erwartet = (QString::fromUtf8(c.vorName) + name).left(200);
        // Entry 0 is the beep, so the message is entry 1.
        EXPECT_EQ(Transkript.value(1), QStringLiteral("MELDUNG «Hinweis» Stop OK: ") + erwartet)
            << static_cast<int>(c.fall);
    }
}
