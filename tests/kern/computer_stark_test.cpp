// The strong computer: its look-ahead leaves the visible game as it was, it keeps the rules of the classic
// computer at every decision, its choice of strength is kept among the preferences outside the runner only.
#include "computer_plattform.h"
#include "welt.h"

#include "casino/Blackjack.h"
#include "chronik/Chronik.h"
#include "computer/Abfragen.h"
#include "computer/Computer.h"
#include "computer/Staerke.h"
#include "computer/StarkerHandel.h"
#include "computer/Vorausschau.h"
#include "ende/Spielende.h"
#include "fields/Frage.h"
#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Schritte.h"
#include "persistence/Rangliste.h"
#include "persistence/Spielstanddatei.h"
#include "platform/Ansicht.h"
#include "shell/Befehle.h"
#include "shell/Geometrie.h"

#include <QFile>
#include <set>
#include <stdexcept>

namespace {
// Records the strengths handed to the preferences, and who is told of the chronicle.
class MerkPlattform : public AnzeigePlattform, public Chronikport, public Vorliebenport {
public:
    std::vector<Staerke> Gemerkt;
    int Chronikmeldungen = 0;
    void StaerkeMerken(Staerke s) override { Gemerkt.push_back(s); }
    void ChronikGeaendert() override { ++Chronikmeldungen; }
};

class StarkTest : public KernTestMit<MerkPlattform> {
protected:
    Vorausschaumass Vorher = VorausschauMass();
    std::mt19937_64 Rng{20261220};
    std::vector<double> Entscheidungen;

    void SetUp() override {
        KernTestMit::SetUp();
        // Short thoughts: these tests check the rules, not the play.
        VorausschauMass() = {400, 8};
        VorausschauSaeen(7);
        StaerkeSetzen(Staerke::Stark);
        NachEntscheidung = [this](double ms) { Entscheidungen.push_back(ms); };
        Transkript.clear();
        Plattform.Anzeigen.clear();
    }
    void TearDown() override {
        NachEntscheidung = nullptr;
        StaerkeSetzen(Staerke::Klassisch);
        VorausschauMass() = Vorher;
        KernTestMit::TearDown();
    }

    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(Rng); }

    static void Besitzer(std::initializer_list<int> felder, int p) {
        for (int f : felder) Spiel.Feld[f].Besitzer = static_cast<uint8_t>(p);
    }
    int Meldungen(const QString& titel) const {
        return static_cast<int>(Transkript.filter(QStringLiteral("MELDUNG «%1»").arg(titel)).size());
    }

    // Seat p is a computer standing on f with this money; the other three take part as well.
    void Rechner(int p, int f, int32_t taler, int32_t limit) {
        for (Spieler& s : Spiel.Spieler) s.Automatisch = true;
        Spiel.Spieler[1].Automatisch = false;
        Spiel.Spieler[p].Automatisch = true;
        Spiel.Spieler[p].Position = static_cast<uint8_t>(f);
        Spiel.Spieler[p].Taler = taler;
        Spiel.Spieler[p].Limit = limit;
        Spiel.AmZug = static_cast<uint8_t>(p);
    }

    // A board in the middle of a game: owners, levels on complete chains, price rises, marks, money.
    void VollesBrett() {
        for (int f = 1; f <= AnzahlFelder; ++f)
            if (IstGeschaeft(f)) Spiel.Feld[f].Besitzer = static_cast<uint8_t>(Zahl(0, AnzahlSpieler));
        for (int f = 1; f <= AnzahlFelder; ++f) {
            if (!IstGeschaeft(f) || Spiel.Feld[f].Besitzer == 0) continue;
            if (KetteKomplett(f, Spiel.Feld[f].Besitzer)) AusbauSetzen(f, Zahl(0, 5));
            Spiel.Feld[f].Aufschlag = static_cast<uint8_t>(5 * Zahl(0, 2));
            Spiel.Feld[f].Markiert = Zahl(0, 5) == 0;
        }
        for (int p = 1; p <= AnzahlSpieler; ++p) {
            Spiel.Spieler[p].Taler = Zahl(-5000, 60000);
            Spiel.Spieler[p].Limit = Zahl(0, 40000);
            Spiel.Spieler[p].Position = static_cast<uint8_t>(Zahl(1, AnzahlFelder));
        }
        Spiel.Jackpot = 3000 * Zahl(0, 3);
        Spiel.Handelspreis = 777;
        Spiel.AmZug = static_cast<uint8_t>(Zahl(2, AnzahlSpieler));
        for (Spieler& s : Spiel.Spieler) s.Automatisch = true;
        Spiel.Spieler[1].Automatisch = false;
    }

    // The shops of complete chains of p.
    std::set<int> KomplettVon(int p) const {
        std::set<int> k;
        for (int f = 1; f <= AnzahlFelder; ++f)
            if (IstGeschaeft(f) && KetteKomplett(f, p)) k.insert(f);
        return k;
    }
};

TEST_F(StarkTest, VorausschauLaesstSpielDateienUndWeltWieSieWaren) {
    Frage = {QStringLiteral("Ist das eine Frage?"), true, QStringLiteral("Ja.")};
    Tisch.SpielerAugen = 17;
    Tisch.Stapel[3] = true;
    Tisch.Spielername = QStringLiteral("Sam");
    Rangliste[1].Name = QStringLiteral("Emma");
    Rangliste[1].Vermoegen = 123456;
    Dateiname = QStringLiteral("mein.ksp");
    for (int brett = 0; brett < 6; ++brett) {
        SCOPED_TRACE(brett);
        SpielZuruecksetzen(false);
        VollesBrett();
        Plattform.Zufallszahlen = {4, 2};
        // A chronicle with money not yet entered, and a step a person could take back.
        ChronikBeginnen(Ereignis::NeuesSpiel, QStringLiteral("Ein neues Spiel beginnt."));
        Buchen(TalerVon(2), 700);
        ChronikEintragen(Ereignis::Kauf, 2, 2, QStringLiteral("gekauft"));
        Buchen(TalerVon(3), -300);
        SchrittMerken(Spiel);
        Transkript.clear();
        Plattform.Anzeigen.clear();
        Plattform.Chronikmeldungen = 0;
        const Welt vorher;
        const int p = Spiel.AmZug;
        int gesehen = 0;
        const std::vector<std::function<void()>> kandidaten = {
            [] {},
            // What the rules do for real, with their messages, paints and end of the game.
            [&] {
                gesehen += VorausschauLaeuft() && &Dialoge() != &Plattform ? 1 : 0;
                AusbauSetzen(2, 5);
                Spiel.Feld[2].Besitzer = static_cast<uint8_t>(p);
                MarkierungUmschalten(2);
                Meldung(AnAlle, QStringLiteral("gedacht"), QStringLiteral("gedacht"), Symbol::Information);
            },
            [] { Ausscheiden(Grund::Miete); },
            [] { SpielBeenden(true); },
        };
        const std::vector<Aussicht> a = Vorausschauen(p, kandidaten, Fortsetzung::NachZugBeginn, 300);
        ErwarteGleich(Welt{}, vorher);
        EXPECT_TRUE(Transkript.isEmpty()) << Transkript.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(Plattform.Anzeigen.isEmpty());
        EXPECT_EQ(Plattform.Chronikmeldungen, 0);
        EXPECT_TRUE(SchrittMoeglich());
        EXPECT_EQ(Plattform.Zufallszahlen, (std::deque<int>{4, 2})); // the game's own chance is not drawn
        EXPECT_FALSE(QFile::exists(QStringLiteral("Kaufrado.rng")));
        EXPECT_FALSE(VorausschauLaeuft());
        ASSERT_EQ(a.size(), kandidaten.size());
        EXPECT_GT(gesehen, 0);
        EXPECT_EQ(static_cast<int>(a[1].Siege.size()), gesehen);
        // Leaving the game is losing it.
        for (double s : a[2].Siege) EXPECT_EQ(s, 0.0);
    }
}

TEST_F(StarkTest, NachEinerAusnahmeIstAllesWiederDa) {
    VollesBrett();
    const Welt vorher;
    const std::vector<std::function<void()>> kandidaten = {[] {},
                                                           [] {
                                                               Spiel.Feld[5].Besitzer = 3;
                                                               throw std::runtime_error("kaputt");
                                                           }};
    EXPECT_THROW(Vorausschauen(Spiel.AmZug, kandidaten, Fortsetzung::VorWurf, 100), std::runtime_error);
    ErwarteGleich(Welt{}, vorher);
    EXPECT_FALSE(VorausschauLaeuft());
    EXPECT_TRUE(Transkript.isEmpty());
}

TEST_F(StarkTest, BudgetInWuerfenUndGleicheSaatGleicheAussicht) {
    VollesBrett();
    const std::vector<std::function<void()>> kandidaten = {[] {}, [] { Aktiver().Taler += 5000; },
                                                           [] { Aktiver().Taler -= 5000; }};
    const int horizont = VorausschauMass().Horizont;
    for (int budget : {1, 90, 500}) {
        VorausschauSaeen(11);
        const int64_t vorher = GespielteVorausschauWuerfe();
        const std::vector<Aussicht> a = Vorausschauen(Spiel.AmZug, kandidaten, Fortsetzung::VorWurf, budget);
        const int64_t gespielt = GespielteVorausschauWuerfe() - vorher;
        EXPECT_GE(gespielt, budget);
        EXPECT_LT(gespielt, budget + 3 * horizont); // the last round is played to its end
        VorausschauSaeen(11);
        const std::vector<Aussicht> b = Vorausschauen(Spiel.AmZug, kandidaten, Fortsetzung::VorWurf, budget);
        for (std::size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(a[k].Siege, b[k].Siege) << budget;
            EXPECT_EQ(a[k].Vermoegen, b[k].Vermoegen) << budget;
        }
    }
    // Another seed plays other games.
    VorausschauSaeen(11);
    const std::vector<Aussicht> a = Vorausschauen(Spiel.AmZug, kandidaten, Fortsetzung::VorWurf, 500);
    VorausschauSaeen(12);
    const std::vector<Aussicht> b = Vorausschauen(Spiel.AmZug, kandidaten, Fortsetzung::VorWurf, 500);
    EXPECT_NE(a[0].Vermoegen, b[0].Vermoegen);
}

TEST(Vergleich, NurWasAusDemRauschenRagtZaehlt) {
    auto aussicht = [](std::vector<double> s, std::vector<double> v) {
        return Aussicht{std::move(s), std::move(v)};
    };
    const Aussicht grund = aussicht({0.2, 0.3, 0.1, 0.4}, {100, 200, 300, 400});
    struct Fall {
        const char* Name;
        Aussicht Kandidat;
        int Erwartet;
    };
    const Fall faelle[] = {
        {"überall etwas mehr Sieg", aussicht({0.25, 0.36, 0.14, 0.43}, {0, 0, 0, 0}), 1},
        {"überall etwas weniger Sieg", aussicht({0.15, 0.26, 0.05, 0.33}, {900, 900, 900, 900}), -1},
        {"gleich", grund, 0},
        {"mehr Sieg nur im Rauschen", aussicht({0.9, 0.0, 0.6, 0.0}, {100, 200, 300, 400}), 0},
        {"gleicher Sieg, mehr Vermögen", aussicht({0.2, 0.3, 0.1, 0.4}, {150, 260, 340, 450}), 1},
        {"gleicher Sieg, Vermögen im Rauschen", aussicht({0.2, 0.3, 0.1, 0.4}, {900, 0, 700, 0}), 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Vergleich(f.Kandidat, grund), f.Erwartet) << f.Name;
    // The default stays unless another is clearly better; then the most promising of those is taken.
    EXPECT_EQ(BesteAussicht({grund, faelle[3].Kandidat}, 0), 0u);
    EXPECT_EQ(BesteAussicht({faelle[1].Kandidat, grund}, 0), 1u);
    EXPECT_EQ(BesteAussicht({grund, faelle[4].Kandidat, faelle[0].Kandidat}, 0), 2u);
    EXPECT_EQ(BesteAussicht({grund, faelle[4].Kandidat, faelle[3].Kandidat}, 0), 1u);
}

TEST_F(StarkTest, KauftNurWasDerKreditDeckt) {
    // "Adler-Apotheke" costs 2000 and adds 1400 to the limit.
    struct Fall {
        int32_t Taler, Limit;
        bool Darf;
    };
    const Fall faelle[] = {
        {1999, 0, false}, {-1, 2000, false}, {2000, 0, true}, {-3000, 5000, true}, {30000, 0, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Taler);
        SpielZuruecksetzen(false);
        Rechner(2, 2, f.Taler, f.Limit);
        Transkript.clear();
        Entscheidungen.clear();
        ComputerKauft();
        const Spieler& s = Spiel.Spieler[2];
        // Without the credit there is nothing to think about.
        EXPECT_EQ(Entscheidungen.size(), f.Darf ? 1u : 0u);
        if (Spiel.Feld[2].Besitzer == 2) {
            EXPECT_TRUE(f.Darf);
            EXPECT_EQ(s.Taler, f.Taler - 2000);
            EXPECT_EQ(s.Limit, f.Limit + 1400);
            EXPECT_EQ(Meldungen(QStringLiteral("Adler-Apotheke")), 1);
        } else {
            EXPECT_EQ(Spiel.Feld[2].Besitzer, 0);
            EXPECT_EQ(s.Taler, f.Taler);
            EXPECT_TRUE(Transkript.isEmpty());
        }
    }
}

// On many boards: levels only for the chain under the piece, in runs, paid under the credit rule; sales
// only from the shop under the piece and never a shop of a complete chain; messages only the classic ones.
TEST_F(StarkTest, BautUndVerkauftNurWieDerKlassischeComputer) {
    const QStringList klassischeTitel = {
        QStringLiteral("Apotheke"),          QStringLiteral("Sportartikel"),  QStringLiteral("Krankenhaus"),
        QStringLiteral("Werkzeugladen"),     QStringLiteral("Tierhandlung"),  QString::fromUtf8("Reisebüro"),
        QStringLiteral("Musikladen"),        QStringLiteral("Hardware-Shop"), QStringLiteral("Autoverkauf"),
        QStringLiteral("Software-Schmiede"), QStringLiteral("Videoladen")};
    int gebaut = 0, verkauft = 0;
    for (int brett = 0; brett < 40; ++brett) {
        SCOPED_TRACE(brett);
        SpielZuruecksetzen(false);
        VollesBrett();
        const int P = Spiel.AmZug;
        // The piece on a shop of its own, half of the time in a chain of its own.
        std::vector<int> eigene;
        for (int f = 1; f <= AnzahlFelder; ++f)
            if (Spiel.Feld[f].Besitzer == P) eigene.push_back(f);
        if (eigene.empty()) continue;
        const std::set<int> komplett = KomplettVon(P);
        const bool inKette = !komplett.empty() && Zahl(0, 1) == 0;
        const int hier = inKette
                             ? *std::next(komplett.begin(), Zahl(0, static_cast<int>(komplett.size()) - 1))
                             : eigene[static_cast<std::size_t>(Zahl(0, static_cast<int>(eigene.size()) - 1))];
        Spiel.Spieler[P].Position = static_cast<uint8_t>(hier);
        // Every other board its credit is near its end, so that selling comes into question.
        if (brett % 2 == 1) Spiel.Spieler[P].Taler = Zahl(0, 3000) - Spiel.Spieler[P].Limit;
        // No trade in this test: only building and selling.
        for (Feld& f : Spiel.Feld) f.AnfrageErlaubt = false;
        Reihe<int, AnzahlFelder> stufe{}, besitzer{};
        for (int f = 1; f <= AnzahlFelder; ++f)
            stufe[f] = HoechsteStufe(f), besitzer[f] = Spiel.Feld[f].Besitzer;
        const int64_t taler = Spiel.Spieler[P].Taler, limit = Spiel.Spieler[P].Limit;
        Transkript.clear();
        ComputerZugBeginn();
        EXPECT_EQ(SpielstandFehler(), QString());
        int64_t bezahlt = 0, erloest = 0;
        for (int f = 1; f <= AnzahlFelder; ++f) {
            const Feld& feld = Spiel.Feld[f];
            if (HoechsteStufe(f) > stufe[f]) {
                EXPECT_EQ(feld.Kette, Spiel.Feld[hier].Kette) << f;
                EXPECT_TRUE(KetteKomplett(f, P)) << f;
                for (int k = stufe[f] + 1; k <= HoechsteStufe(f); ++k) bezahlt += feld.AusbauPreis[k];
                ++gebaut;
            }
            if (HoechsteStufe(f) < stufe[f]) {
                EXPECT_EQ(f, hier);
                for (int k = HoechsteStufe(f) + 1; k <= stufe[f]; ++k)
                    erloest += Runden(feld.AusbauPreis[k] * 0.8);
                ++verkauft;
            }
            if (feld.Besitzer != besitzer[f]) {
                EXPECT_EQ(f, hier);
                EXPECT_EQ(komplett.count(f), 0u);
                EXPECT_EQ(feld.Besitzer, 0);
                erloest += Runden(feld.Preis * 0.8);
                ++verkauft;
            }
        }
        const Spieler& s = Spiel.Spieler[P];
        EXPECT_EQ(s.Taler, taler - bezahlt + erloest);
        if (bezahlt > 0) {
            EXPECT_EQ(s.Limit, limit);
            EXPECT_GE(int64_t{s.Taler} + s.Limit, 0);
            EXPECT_EQ(erloest, 0);
        }
        for (const QString& z : Transkript) {
            EXPECT_TRUE(z.startsWith(QStringLiteral("MELDUNG «"))) << z.toStdString();
            const QString titel = z.section(QString::fromUtf8("«"), 1).section(QString::fromUtf8("»"), 0, 0);
            EXPECT_TRUE(klassischeTitel.contains(titel) || titel == Spiel.Feld[hier].Name) << z.toStdString();
        }
    }
    // The boards gave both something to build and reasons to sell.
    EXPECT_GT(gebaut, 0);
    EXPECT_GT(verkauft, 0);
}

TEST_F(StarkTest, AufFremdemOderAktionsfeldKeinBauUndKeinVerkauf) {
    for (int hier : {8, 13, 35}) {
        SCOPED_TRACE(hier);
        SpielZuruecksetzen(false);
        Besitzer({12}, 2);
        Besitzer({13}, 3);
        Besitzer({14, 15}, 2);
        AusbauSetzen(14, 2);
        Rechner(2, hier, 10, 0); // deep in need: the worst bill is far beyond its credit
        for (Feld& f : Spiel.Feld) f.AnfrageErlaubt = false;
        Entscheidungen.clear();
        ComputerZugBeginn();
        EXPECT_EQ(HoechsteStufe(14), 2);
        EXPECT_EQ(Spiel.Feld[12].Besitzer, 2);
        EXPECT_EQ(Spiel.Spieler[2].Taler, 10);
        EXPECT_TRUE(Entscheidungen.empty());
        EXPECT_TRUE(Transkript.isEmpty());
    }
}

TEST_F(StarkTest, HandeltNurUmDasLetzteGeschaeftEinerKette) {
    // Computer 2 lacks 38 (computer 3's) and holds 12, the shop computer 3 lacks: the classic swap, or none.
    Besitzer({36, 37, 12}, 2);
    Besitzer({38, 13}, 3);
    Besitzer({2}, 4);
    Rechner(2, 36, 5000, 0);
    ComputerZugBeginn();
    const bool getauscht = Spiel.Feld[38].Besitzer == 2;
    EXPECT_EQ(Spiel.Feld[12].Besitzer, getauscht ? 3 : 2);
    EXPECT_EQ(Spiel.Feld[2].Besitzer, 4);
    EXPECT_EQ(Meldungen(QString::fromUtf8("Geschäfts-Tausch")), getauscht ? 1 : 0);
    EXPECT_EQ(Spiel.Spieler[3].Taler, 30000);
    // No forced sale: a swap would do.
    EXPECT_EQ(Meldungen(QString::fromUtf8("Geschäfts-Verkauf")), 0);
}

// Computer 3 lacks only "Protzki - Edelautos" of the car chain, which the poor computer 2 holds; 3 is rich
// enough to build the whole chain at once. By the classic rules 2 hands the shop over without being asked:
// by a swap that completes 2's cheap chemists' chain, or by force where no swap would do and few shops are
// free. A strong 2 is asked and keeps it.
TEST_F(StarkTest, StarkerPartnerLehntAbWasDerKlassischeHinnimmt) {
    VorausschauMass() = {4000, 12};
    for (const bool tausch : {false, true}) {
        for (const Staerke partner : {Staerke::Klassisch, Staerke::Stark}) {
            SCOPED_TRACE(tausch ? "Tausch" : "Zwangsverkauf");
            SCOPED_TRACE(partner == Staerke::Stark ? "stark" : "klassisch");
            SpielZuruecksetzen(false);
            Besitzer({17, 18}, 3);
            Besitzer({19}, 2);
            if (tausch) {
                Besitzer({2, 5}, 2);
                Besitzer({4}, 3);
            } else {
                // Two free shops are left; no shop of 2 completes a chain of 3, so no swap would do.
                int frei = 2;
                for (int f = 1; f <= AnzahlFelder; ++f)
                    if (IstGeschaeft(f) && Spiel.Feld[f].Besitzer == 0 && frei-- <= 0)
                        Spiel.Feld[f].Besitzer = static_cast<uint8_t>(f % 2 == 0 ? 1 : 4);
            }
            Rechner(3, 17, 200000, 0);
            Spiel.Spieler[2].Taler = 3000;
            for (int p = 1; p <= AnzahlSpieler; ++p) SitzstaerkeSetzen(p, Staerke::Klassisch);
            SitzstaerkeSetzen(2, partner);
            const int64_t taler2 = Spiel.Spieler[2].Taler, limit2 = Spiel.Spieler[2].Limit;
            const int64_t taler3 = Spiel.Spieler[3].Taler;
            ChronikBeginnen(Ereignis::NeuesSpiel, QStringLiteral("Ein neues Spiel beginnt."));
            Transkript.clear();
            Entscheidungen.clear();
            ComputerZugBeginn();
            EXPECT_EQ(SpielstandFehler(), QString());
            const bool genommen = Spiel.Feld[19].Besitzer == 3;
            EXPECT_EQ(genommen, partner == Staerke::Klassisch);
            EXPECT_EQ(Meldungen(QString::fromUtf8(tausch ? "Geschäfts-Tausch" : "Geschäfts-Verkauf")),
                      genommen ? 1 : 0);
            // Only the strong partner thinks, once; the classic one is not even asked.
            EXPECT_EQ(Entscheidungen.size(), partner == Staerke::Stark ? 1u : 0u);
            if (genommen) continue;
            EXPECT_EQ(Spiel.Spieler[2].Taler, taler2);
            EXPECT_EQ(Spiel.Spieler[2].Limit, limit2);
            EXPECT_EQ(Spiel.Spieler[3].Taler, taler3);
            EXPECT_EQ(Spiel.Feld[4].Besitzer, tausch ? 3 : Spiel.Feld[4].Besitzer);
            EXPECT_TRUE(Spiel.Feld[19].AnfrageErlaubt); // a computer's No bars nobody
            EXPECT_TRUE(
                std::any_of(Chronik.Eintraege.begin(), Chronik.Eintraege.end(), [](const Chronikeintrag& e) {
                    return e.Art == Ereignis::Angebot && e.Sitz == 3 &&
                           e.Text.startsWith(
                               QString::fromUtf8("Kunigunde will „Protzki - Edelautos“ nicht "));
                }));
        }
    }
}

// The advice for the seat on turn: a trade for the last shop of a chain when one is clearly worth it, nothing
// where no trade is possible; either way the game, its chance and the world stay as they were.
TEST_F(StarkTest, HandelsvorschlagRaetOhneZuHandeln) {
    VorausschauMass() = {4000, 12};
    struct Fall {
        const char* Name;
        bool Moeglich;
    };
    for (const Fall& fall : {Fall{"Protzki fehlt", true}, Fall{"nichts fehlt", false}}) {
        SCOPED_TRACE(fall.Name);
        SpielZuruecksetzen(false);
        // Person 1 lacks "Protzki - Edelautos" of person 3, who has no money and lacks 1's
        // "Seehofer-Apotheke".
        Besitzer({17, 18, 4}, 1);
        Besitzer({2, 5}, 3);
        if (fall.Moeglich) Besitzer({19}, 3);
        Rechner(2, 20, 20000, 0);
        Spiel.Spieler[3].Automatisch = false;
        Spiel.Spieler[3].Taler = 0;
        Spiel.AmZug = 1;
        Plattform.Zufallszahlen = {4, 2};
        Transkript.clear();
        Entscheidungen.clear();
        const Welt vorher;
        VorausschauSaeen(21);
        const std::optional<Handelsvorschlag> v = StarkerHandelsvorschlag(1);
        ErwarteGleich(Welt{}, vorher);
        EXPECT_TRUE(Transkript.isEmpty());
        EXPECT_EQ(Plattform.Zufallszahlen, (std::deque<int>{4, 2}));
        EXPECT_EQ(v.has_value(), fall.Moeglich);
        EXPECT_EQ(Entscheidungen.size(), fall.Moeglich ? 1u : 0u);
        if (!v) continue;
        EXPECT_EQ(v->Gewuenscht, 19);
        EXPECT_EQ(v->Art == Handelsangebot::Tausch, v->Angeboten == 4);
        if (v->Art == Handelsangebot::Abkauf) {
            EXPECT_EQ(v->Angeboten, 0);
            EXPECT_GT(v->Betrag, 0);
        }
        EXPECT_LE(v->Betrag, Kredit(1));
        EXPECT_GT(v->Gewinnchance, v->GewinnchanceOhne);
        // The advice's line says the same, on the same dice ahead.
        VorausschauSaeen(21);
        const QString rat = StarkerHandelsrat().value_or(QString());
        EXPECT_TRUE(rat.startsWith(QString::fromUtf8(v->Art == Handelsangebot::Tausch
                                                         ? "Tauschen: „Protzki - Edelautos“ von Sam gegen "
                                                         : "Abkaufen: „Protzki - Edelautos“ von Sam für ")))
            << rat.toStdString();
        EXPECT_TRUE(rat.endsWith(QStringLiteral("Gewinnchance %1 % statt %2 % ohne Handel")
                                     .arg(std::lround(100 * v->Gewinnchance))
                                     .arg(std::lround(100 * v->GewinnchanceOhne))))
            << rat.toStdString();
        // Only the seat on turn trades.
        EXPECT_FALSE(StarkerHandelsvorschlag(2).has_value());
    }
}

TEST_F(StarkTest, AntwortetMitDenKlassischenTexten) {
    const QString zusage = QStringLiteral("Nun ja, ich bin einverstanden ! Lassen Sie uns tauschen.");
    const QString absage = QString::fromUtf8("Von einem solchen Tausch halte ich nicht das Geringste.");
    // Person 1 offers 13 for computer 2's 12; whatever the answer, only the swap or nothing happens.
    Besitzer({12, 36, 37}, 2);
    Besitzer({13, 38}, 1);
    Rechner(2, 20, 20000, 0);
    Spiel.AmZug = 1;
    Plattform.Antworten = {true};
    const bool ja = ComputerTauschAntwort(12, 13);
    EXPECT_EQ(ja, Transkript.filter(zusage).size() == 1);
    EXPECT_EQ(!ja, Transkript.filter(absage).size() == 1 ||
                       Transkript.filter(QStringLiteral("-> Nein")).size() == 1);
    // A purchase offer of a fortune is taken, one of a Taler is not; neither draws the game's chance.
    for (int32_t angebot : {1, 5000000}) {
        Transkript.clear();
        Spiel.GewaehltesFeld = 36;
        Spiel.Handelspreis = angebot;
        Spiel.Spieler[1].Taler = 90000;
        const bool verkauft = AbkaufAntwort();
        EXPECT_EQ(verkauft, angebot > 1) << angebot;
        ASSERT_EQ(Transkript.size(), 1);
        EXPECT_TRUE(
            Transkript[0].contains(verkauft ? QStringLiteral("«Zusage»") : QStringLiteral("«Absage»")));
    }
    // A shop of a chain it owns completely is not for sale, whatever the offer.
    Besitzer({38}, 2);
    Transkript.clear();
    Entscheidungen.clear();
    EXPECT_FALSE(AbkaufAntwort());
    EXPECT_EQ(Transkript.filter(QString::fromUtf8("unverkäuflich")).size(), 1);
    EXPECT_TRUE(Entscheidungen.empty());
}

TEST_F(StarkTest, StaerkeGiltFuerAlleSitzeUndWirdGemerkt) {
    for (int p = 1; p <= AnzahlSpieler; ++p) EXPECT_EQ(Sitzstaerke(p), Staerke::Stark);
    EXPECT_EQ(MenueOeffnen().Staerke, Staerke::Stark);
    MenueBefehl(Befehl::Klassisch);
    EXPECT_EQ(Computerstaerke(), Staerke::Klassisch);
    EXPECT_EQ(MenueOeffnen().Staerke, Staerke::Klassisch);
    for (int p = 1; p <= AnzahlSpieler; ++p) EXPECT_EQ(Sitzstaerke(p), Staerke::Klassisch);
    MenueBefehl(Befehl::Stark);
    EXPECT_EQ(Plattform.Gemerkt, (std::vector<Staerke>{Staerke::Klassisch, Staerke::Stark}));
    // One seat alone, as the tournament seats them; a command sets all four again.
    Spiel.Spieler[3].Automatisch = true;
    EXPECT_TRUE(SpieltStark(3));
    SitzstaerkeSetzen(3, Staerke::Klassisch);
    EXPECT_FALSE(SpieltStark(3));
    MenueBefehl(Befehl::Stark);
    EXPECT_EQ(Sitzstaerke(3), Staerke::Stark);
    // A person's seat never thinks, whatever its strength; a reset brings the classic computers back.
    EXPECT_FALSE(SpieltStark(1));
    ProgrammzustandZuruecksetzen(1.2);
    EXPECT_EQ(Computerstaerke(), Staerke::Klassisch);
    EXPECT_EQ(Plattform.Gemerkt.size(), 3u);
}

TEST(DrehbuchStark, StaerkeLebtNurImLaufUndBeruehrtKeineDatei) {
    const QStringList aus = Abspielen(QStringLiteral("menue 522\nmenuezustand"));
    EXPECT_TRUE(aus.filter(QStringLiteral("MENUE ")).value(0).contains(QStringLiteral(" 521+ 522+ ")));
    EXPECT_EQ(Computerstaerke(), Staerke::Stark);
    EXPECT_FALSE(QFile::exists(QStringLiteral("Kaufrado.ini")));
    // The next run starts with the classic computers again.
    Abspielen(QStringLiteral("menuezustand"));
    EXPECT_EQ(Computerstaerke(), Staerke::Klassisch);
}
} // namespace
