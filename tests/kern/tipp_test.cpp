// The advice for a person: what the strong computer would choose in clear cases, that asking changes nothing
// and draws no chance, that the rules tell it which question is open, and when the menu offers it.
#include "Kern.h"
#include "welt.h"

#include "computer/Computer.h"
#include "computer/Staerke.h"
#include "computer/Tipp.h"
#include "computer/Vorausschau.h"
#include "model/Spielstand.h"
#include "shell/Befehle.h"
#include "sitze/Entscheider.h"
#include "trading/Abkauf.h"
#include "trading/Tausch.h"

#include <random>

namespace {
// Puts the running game into chosen positions, asks for advice on them, and checks both the text
// and that the program's state is untouched. TippTest builds the base position and calls the
// advice directly or through the menu. OffeneFrageTest works from the other end: it runs the real
// rules and reads, at the moment the person is asked, which question they have declared open. The
// tests share global state such as Spiel, Ansicht() and the look-ahead's settings, so each loop
// resets the game before a case, and a TippTest loop then calls SetUp again by hand before it
// changes the position.
class TippTest : public KernTest {
protected:
    // Taken when the fixture is constructed, not in SetUp, so the repeated SetUp calls inside the
    // tests cannot overwrite it with a measure that a test has set.
    Vorausschaumass Vorher = VorausschauMass();

    void SetUp() override {
        KernTest::SetUp();
        // The same seed before each case keeps its games ahead independent of how many cases ran
        // before it.
        VorausschauSaeen(28);
        // Seat 1 a person, seat 2 a computer, the others out.
        Spiel.Spieler[2].Automatisch = true;
        Spiel.Spieler[3].SpieltMit = false;
        Spiel.Spieler[4].SpieltMit = false;
        for (Spieler& s : Spiel.Spieler) s.Taler = 30000;
        // Later checks expect an empty transcript or exactly one line, so whatever the set-up left
        // there must go.
        Transkript.clear();
    }
    void TearDown() override {
        VorausschauMass() = Vorher;
        KernTest::TearDown();
    }
    static void Besitzer(std::initializer_list<int> felder, int p) {
        for (int f : felder) Spiel.Feld[f].Besitzer = static_cast<uint8_t>(p);
    }
    static void Ausbau(std::initializer_list<int> felder, int h) {
        for (int f : felder) AusbauSetzen(f, h);
    }
};

// The shops used: the chemists 2, 4, 5; "Schnasies" 12 and "Wasies" 13; the travel agents 36 to 38; "Protzki"
// 19 of the car dealers 17 to 19.
struct Fall {
    const char* Name;
    // Runs after SetUp, so it only states what differs from the base position of 30000 Taler each
    // with seat 1 a person and seat 2 a computer.
    std::function<void()> Lage;
    OffeneFrage Frage; // Art Keine: before the throw
    const char* Rat;   // what the advice says before its reason
};

TEST_F(TippTest, KlareFaelleRaetEsWieDerStarkeComputer) {
    // A question lists its kind, the seat asked, a shop, a second shop or 0, and an amount. The
    // cases cover both directions, advice to act and advice to refuse.
    const Fall faelle[] = {
        {"the last chemist for a rich person",
         [] {
             Besitzer({2, 4}, 1);
             Spiel.Spieler[1].Position = 5;
         },
         {Frageart::Kauf, 1, 5, 0, 2200},
         "Kaufen"},
        {"the last money for a shop among developed chains",
         [] {
             Besitzer({36, 37, 38}, 2);
             Besitzer({17, 18}, 2);
             Ausbau({36, 37, 38}, 5);
             Spiel.Spieler[1].Position = 19;
             // The money is exactly the shop's price, so buying would leave 0 Taler while seat 2
             // holds three travel agents at level 5.
             Spiel.Spieler[1].Taler = Spiel.Feld[19].Preis;
         },
         {Frageart::Kauf, 1, 19, 0, 10000},
         "Nicht kaufen"},
        {"levels on a complete chain with money to spare",
         [] {
             Besitzer({12, 13}, 1);
             Spiel.Spieler[1].Position = 12;
         },
         {},
         "Stufen ausbauen"},
        {"a sale when the travel agents' takings are beyond the credit",
         [] {
             Besitzer({12, 13}, 1);
             Ausbau({12, 13}, 3);
             Besitzer({36, 37, 38}, 2);
             Ausbau({36, 37, 38}, 1);
             Spiel.Spieler[1].Position = 12;
             // No money at all, but three levels each on 12 and 13 that can be turned into some.
             Spiel.Spieler[1].Taler = 0;
         },
         {},
         "Stufen von"},
        {"a swap that completes the person's chain",
         [] {
             // Seat 1 would give 13 and get 4, which joins 2 and 5 to make all three chemists.
             // Seat 2 becomes a person on turn, since this kind of question is an offer made by a
             // person.
             Besitzer({2, 5, 13}, 1);
             Besitzer({4}, 2);
             Spiel.Spieler[2].Automatisch = false;
             Spiel.AmZug = 2;
         },
         {Frageart::TauschAngebot, 1, 13, 4, 0},
         "Tauschen"},
        {"a complete chain for next to nothing",
         [] {
             Besitzer({12, 13}, 1);
             Spiel.Spieler[2].Automatisch = false;
             Spiel.AmZug = 2;
             // The chosen shop and the price in the game are set to the same 12 and 100 that the
             // question names.
             Spiel.GewaehltesFeld = 12;
             Spiel.Handelspreis = 100;
         },
         {Frageart::Abkauf, 1, 12, 0, 100},
         "Nicht verkaufen"},
        {"an extra payment of nearly all the money",
         [] {
             Besitzer({4}, 1);
             Besitzer({13}, 2);
             // Paying 55000 out of 60000 would leave 5000 Taler.
             Spiel.Spieler[1].Taler = 60000;
         },
         {Frageart::Zuzahlung, 1, 13, 4, 55000},
         "Nicht zuzahlen"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        SpielZuruecksetzen(false);
        SetUp();
        fall.Lage();
        const QString tipp = TippZurFrage(fall.Frage);
        // Only the part before the first colon counts, so a word in the reason cannot satisfy the
        // check. The comparison respects case, so "Nicht kaufen" does not pass for "Kaufen".
        EXPECT_TRUE(tipp.section(QLatin1Char(':'), 0, 0).contains(QString::fromUtf8(fall.Rat)))
            << tipp.toStdString();
        // A clear case stands out of the noise of the games ahead, in the chance to win or else the fortune.
        EXPECT_TRUE(tipp.contains(QStringLiteral("Gewinnchance"))) << tipp.toStdString();
        EXPECT_FALSE(tipp.contains(QStringLiteral("nicht deutlich"))) << tipp.toStdString();
    }
}

// Before the throw and at every kind of question, on boards in the middle of a game: the game, the files'
// contents, the view and the world are as before, nothing is shown and no queued number is drawn.
TEST_F(TippTest, AendertNichtsUndZiehtKeinenZufall) {
    // Replaces the measure for this test alone; TearDown puts Vorher back.
    VorausschauMass() = {600, 8};
    // The fixed seed gives the same boards on every run with the same standard library. The
    // generator runs on through both loops, so each question gets a board of its own, also within
    // one board number.
    std::mt19937_64 rng(2028);
    auto zahl = [&rng](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(rng); };
    const Frageart arten[] = {
        Frageart::Keine,           Frageart::Kauf,          Frageart::TauschAngebot, Frageart::Abkauf,
        Frageart::TauschVorschlag, Frageart::KaufVorschlag, Frageart::Zuzahlung};
    for (int brett = 0; brett < 4; ++brett) {
        for (Frageart art : arten) {
            SCOPED_TRACE(testing::Message() << "board " << brett << " question " << static_cast<int>(art));
            SpielZuruecksetzen(false);
            SetUp();
            // SetUp has just taken seat 3 out; it must play again because the owners drawn below
            // range from 0 to 3.
            Spiel.Spieler[3].SpieltMit = true;
            for (int f = 1; f <= AnzahlFelder; ++f)
                if (IstGeschaeft(f)) Spiel.Feld[f].Besitzer = static_cast<uint8_t>(zahl(0, 3));
            // A second pass, because KetteKomplett can only judge a chain once the owners of all
            // its shops have been drawn.
            for (int f = 1; f <= AnzahlFelder; ++f)
                if (IstGeschaeft(f) && Spiel.Feld[f].Besitzer != 0 &&
                    KetteKomplett(f, Spiel.Feld[f].Besitzer))
                    AusbauSetzen(f, zahl(0, 5));
            for (int p = 1; p <= 3; ++p) {
                // The range reaches below zero so that players in debt occur too.
                Spiel.Spieler[p].Taler = zahl(-3000, 40000);
                Spiel.Spieler[p].Position = static_cast<uint8_t>(zahl(1, AnzahlFelder));
            }
            // The person's own shop under the piece, a shop of the partner, one of the person's own.
            int eigenes = 0, fremdes = 0, freies = 0;
            // The last match wins. The person's and the partner's shop must lack Ausbau[1], and
            // freies is a shop without an owner.
            for (int f = 1; f <= AnzahlFelder; ++f) {
                if (IstGeschaeft(f) && Spiel.Feld[f].Besitzer == 0) freies = f;
                if (Spiel.Feld[f].Besitzer == 1 && !Spiel.Feld[f].Ausbau[1]) eigenes = f;
                if (Spiel.Feld[f].Besitzer == 2 && !Spiel.Feld[f].Ausbau[1]) fremdes = f;
            }
            // A board lacking one of the three shops is passed over for this question.
            if (eigenes == 0 || fremdes == 0 || freies == 0) continue;
            Spiel.Spieler[1].Position = static_cast<uint8_t>(art == Frageart::Kauf ? freies : eigenes);
            Spiel.Handelspreis = 2500;
            Plattform.Zufallszahlen = {4, 2};
            // These three kinds arise in the person's own turn; the other four reach the person
            // while seat 2 is on turn.
            const bool amZug = art == Frageart::Keine || art == Frageart::Kauf || art == Frageart::Zuzahlung;
            Spiel.AmZug = amZug ? 1 : 2;
            // An extra payment names the partner's shop first and the person's second; the other
            // kinds put the person's own shop first.
            const OffeneFrage frage{art, 1, art == Frageart::Zuzahlung ? fremdes : eigenes,
                                    art == Frageart::Zuzahlung ? eigenes : fremdes, 1200};
            // The snapshot is taken as the object is constructed, so it has to stand after the
            // last change to the board and before the call for advice.
            const Welt vorher;
            const QString tipp = TippZurFrage(frage);
            EXPECT_FALSE(tipp.isEmpty());
            ErwarteGleich(Welt(), vorher);
            EXPECT_EQ(Plattform.Zufallszahlen, (std::deque<int>{4, 2}));
            EXPECT_TRUE(Transkript.isEmpty()) << Transkript.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// Records the open question whenever the person is asked.
class FragePlattform : public SkriptPlattform {
public:
    std::vector<OffeneFrage> Gefragt;
    Antwort Meldung(Adressat an, const QString& text, const QString& titel, Symbol symbol, Knoepfe knoepfe,
                    Besitzerfenster fenster) override {
        // Only messages with yes and no count as questions. The record is made before the base
        // class answers, because the open question is gone once the answer is in.
        if (knoepfe == Knoepfe::JaNein) Gefragt.push_back(GestellteFrage());
        return SkriptPlattform::Meldung(an, text, titel, symbol, knoepfe, fenster);
    }
    KaufWahl KaufDialog(Adressat an, const KaufDialogDaten& daten,
                        const std::function<void()>& genaueres) override {
        Gefragt.push_back(GestellteFrage());
        return SkriptPlattform::KaufDialog(an, daten, genaueres);
    }
};

class OffeneFrageTest : public KernTestMit<FragePlattform> {};

// Each case triggers the rule itself instead of setting the question, so kind, seat, shops and
// amount must all come from the rule.
TEST_F(OffeneFrageTest, DieRegelnSagenWelcheFrageOffenIst) {
    struct Frage {
        const char* Name;
        std::function<void()> Stellen;
        OffeneFrage Erwartet;
    };
    const Frage fragen[] = {
        {"the buy dialog",
         [] {
             Spiel.Spieler[1].Position = 5;
             PersonHier(1).Kaufen(5, [] {});
         },
         {Frageart::Kauf, 1, 5, 0, 2200}},
        {"a person's swap offer",
         [] {
             Spiel.Feld[4].Besitzer = 1;
             Spiel.Feld[13].Besitzer = 2;
             Spiel.Feld[4].Markiert = Spiel.Feld[13].Markiert = true;
             GeschaeftTauschen();
         },
         {Frageart::TauschAngebot, 2, 13, 4, 0}},
        {"a person's purchase offer",
         [this] {
             Spiel.Feld[13].Besitzer = 2;
             Spiel.Feld[13].Markiert = true;
             Spiel.GewaehltesFeld = 13;
             // The scripted price of 5000 has to turn up again as the amount of the question put
             // to seat 2.
             Plattform.Dialoge[QStringLiteral("AbkaufDialog")].push_back(
                 {QStringLiteral("OK"), QStringLiteral("5000")});
             GeschaeftAbkaufen();
         },
         {Frageart::Abkauf, 2, 13, 0, 5000}},
        {"a computer's swap proposal",
         [] {
             Spiel.Spieler[2].Automatisch = true;
             Spiel.AmZug = 2;
             Spiel.Feld[4].Besitzer = 1;
             Spiel.Feld[13].Besitzer = 2;
             // The person's shop 4 comes first here and in the expected question, unlike the extra
             // payment below, which starts with seat 2's shop 13.
             TauschVorschlag(4, 13);
         },
         {Frageart::TauschVorschlag, 1, 4, 13, 0}},
        {"a computer's purchase proposal",
         [] {
             Spiel.Spieler[2].Automatisch = true;
             Spiel.AmZug = 2;
             Spiel.Feld[4].Besitzer = 1;
             Spiel.Handelspreis = 3000;
             KaufVorschlag(4);
         },
         {Frageart::KaufVorschlag, 1, 4, 0, 3000}},
        {"a computer's demand of an extra payment",
         [] {
             Spiel.Spieler[2].Automatisch = true;
             Spiel.Feld[4].Besitzer = 1;
             Spiel.Feld[13].Besitzer = 2;
             ZuzahlungVerlangen(13, 4, 700);
         },
         {Frageart::Zuzahlung, 1, 13, 4, 700}},
    };
    for (const Frage& frage : fragen) {
        SCOPED_TRACE(frage.Name);
        ProgrammzustandZuruecksetzen(1.2);
        Plattform.Gefragt.clear();
        // A no for the yes/no questions and a refusal for the buy dialog, so whichever way a case
        // asks, an answer is waiting. Both are assigned, not appended, so nothing left from an
        // earlier case is used.
        Plattform.Antworten = {false};
        Plattform.Dialoge[QStringLiteral("KaufDialog")] = {{QStringLiteral("NichtKaufen")}};
        frage.Stellen();
        // Must stop the test on failure, since the next line reads the first element.
        ASSERT_EQ(Plattform.Gefragt.size(), 1u);
        EXPECT_TRUE(Plattform.Gefragt[0] == frage.Erwartet);
        EXPECT_EQ(GestellteFrage().Art, Frageart::Keine) << "the question closes with its answer";
    }
}

// Command 107 is offered only while a person on turn may act: not to a computer, not after the end, not while
// the game is busy; and it answers the seat on turn with the advice, changing nothing.
TEST_F(TippTest, MenueBietetEsNurDerPersonAmZugAn) {
    struct Lage {
        const char* Name;
        std::function<void()> Setzen;
        bool Frei;
    };
    // The first row changes nothing and must be free. Every other row changes one thing from
    // there, so a refusal can be put down to that change.
    const Lage lagen[] = {
        {"a person on turn", [] {}, true},
        {"a computer on turn", [] { Spiel.AmZug = 2; }, false},
        {"a person standing in for by the computer", [] { LaufendePartie.Vertreten[1] = true; }, false},
        {"the game over", [] { Spiel.SpielEnde = true; }, false},
        {"a purchase may still be taken back", [] { Ansicht().Bedenkzeit = true; }, false},
        {"a piece moving", [] { Ansicht().FigurUnterwegs = true; }, false},
        {"the casino open", [] { Ansicht().KasinoOffen = true; }, false},
    };
    for (const Lage& lage : lagen) {
        SCOPED_TRACE(lage.Name);
        // The rows write to LaufendePartie and Ansicht() as well as to Spiel, so the reset has to
        // reach beyond the game, or one row's flag would block the next.
        ProgrammzustandZuruecksetzen(1.2);
        SetUp();
        lage.Setzen();
        EXPECT_EQ(MenueOeffnen().IstFrei(Befehl::Tipp), lage.Frei);
    }
    ProgrammzustandZuruecksetzen(1.2);
    SetUp();
    Spiel.Spieler[1].Position = 12;
    Besitzer({12, 13}, 1);
    const Welt vorher;
    // Seeded here and again before the direct call below: from the same seed and the same
    // unchanged position both play the same games ahead, so the two texts can be compared word for
    // word.
    VorausschauSaeen(5);
    MenueBefehl(Befehl::Tipp);
    // Compared before TippVorDemWurf is called below, so that only the menu command can be behind
    // a difference. The transcript is not part of Welt, so the line shown does not count as one.
    ErwarteGleich(Welt(), vorher);
    VorausschauSaeen(5);
    ASSERT_EQ(Transkript.size(), 1);
    EXPECT_EQ(Transkript[0], QStringLiteral("TIPP «%1»").arg(TippVorDemWurf()));
}
} // namespace
