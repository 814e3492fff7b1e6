// Blackjack in the casino window: the cards and their values, what the window is told, and the commands
// that act only while their button is there.
#include "Kern.h"

#include "casino/Blackjack.h"
#include "fields/Aktionsfelder.h"
#include "platform/Ansicht.h"
#include "shell/Befehle.h"

namespace {
// Writes the casino window's operations into the transcript, between the messages.
class Kasinofenster : public SkriptPlattform {
public:
    // One entry per message in the order shown, naming the window it belongs to.
    std::vector<Besitzerfenster> Besitzer;
    std::vector<bool> OffenBeimBefehl;     // KasinoOffen at each command
    std::vector<bool> MenueFreiBeimBefehl; // any menu command offered at each command

    // Notes the owner and leaves the transcript line and the answer to the scripted platform.
    Antwort Meldung(Adressat an, const QString& text, const QString& titel, Symbol symbol, Knoepfe knoepfe,
                    Besitzerfenster fenster) override {
        Besitzer.push_back(fenster);
        return SkriptPlattform::Meldung(an, text, titel, symbol, knoepfe, fenster);
    }
    // Looks at the state at the moment the game waits for a command, before the next scripted one
    // is handed out. Both vectors therefore grow by one entry per command.
    KasinoBefehl BefehlHolen() override {
        OffenBeimBefehl.push_back(Ansicht().KasinoOffen);
        const MenueZustand m = MenueOeffnen();
        MenueFreiBeimBefehl.push_back(
            std::any_of(MenueBefehle.begin(), MenueBefehle.end(), [&m](Befehl b) { return m.IstFrei(b); }));
        return SkriptPlattform::BefehlHolen();
    }
    void KasinoSchliessen(Adressat) override { Zeile(QStringLiteral("SCHLIESSEN")); }
    void VerdeckteKartenZeigen() override { Zeile(QStringLiteral("VERDECKT")); }
    // The rows are told apart by word: unten is the bank's row, oben the player's. The place alone
    // does not tell, as 12 occurs in both.
    void KarteAuflegen(int platz, int karte, bool bankReihe) override {
        Zeile(QStringLiteral("KARTE %1 %2 %3").arg(platz).arg(karte).arg(bankReihe ? "unten" : "oben"));
    }
    void AugenAnzeigen(const QString& spieler, const QString& bank) override {
        Zeile(QStringLiteral("AUGEN «%1» «%2»").arg(spieler, bank));
    }
    void SpielKnoepfeZeigen(bool frei, const QString& einsatz, const QString& gesamt) override {
        Zeile(QStringLiteral("KNOEPFE %1 «%2» «%3»").arg(frei ? "frei" : "gesperrt", einsatz, gesamt));
    }
    void ErgebnisAnzeigen(const QString& runde, const QString& gesamt) override {
        Zeile(QStringLiteral("ERGEBNIS «%1» «%2»").arg(runde, gesamt));
    }
    void Aufraeumen() override { Zeile(QStringLiteral("AUFRAEUMEN")); }
};

// Replaces the plain platform by the casino window. Tests here must give their random numbers and
// dialog answers to Fenster, not to Plattform.
class KasinoTest : public KernTest {
protected:
    Kasinofenster Fenster;
    void SetUp() override {
        KernTest::SetUp();
        // The window writes into the same transcript as the messages, so their order relative to
        // each other can be tested.
        Fenster.Ausgabe = [this](const QString& z) { Transkript << z; };
        AllesAnschliessen(Fenster);
    }
    // One call scripts a whole visit: the words are the commands in order, over as many rounds as
    // they last.
    void Befehle(const QString& worte) {
        Fenster.Dialoge[QStringLiteral("Kasino")].push_back(worte.split(u' '));
    }
    static QString Augen(int spieler, int bank) {
        return QString::fromUtf8("AUGEN «%1 Augen für Hägar» «%2 Augen für die Bank»").arg(spieler).arg(bank);
    }
};

// Cards count from 1 in groups of four with the same value: 1 to 4 are worth 1, 5 to 8 are worth
// 2, 17 to 20 are worth 10. Entry 0 is no card. The sum of 4 * 64 = 256 covers the whole deck and
// the samples fix single cards.
TEST_F(KasinoTest, KartenwerteUndNamen) {
    EXPECT_EQ(KartenAugen[0], 0);
    int summe = 0;
    for (int k = 1; k <= AnzahlKarten; ++k) summe += KartenAugen[static_cast<std::size_t>(k)];
    EXPECT_EQ(summe, 4 * (1 + 2 + 3 + 4 + 10 + 9 + 8 + 7 + 6 + 5 + 4 + 3 + 2));
    const std::pair<int, int> stichproben[] = {{1, 1},   {4, 1},  {5, 2},  {12, 3}, {13, 4}, {17, 10},
                                               {20, 10}, {21, 9}, {32, 7}, {40, 5}, {44, 4}, {52, 2}};
    for (auto [karte, augen] : stichproben)
        EXPECT_EQ(KartenAugen[static_cast<std::size_t>(karte)], augen) << karte;
    EXPECT_STREQ(KartenBildNamen[4], "HerzAs");
    EXPECT_STREQ(KartenBildNamen[17], "Karo10");
}

// Compares the complete transcript of three rounds, so the order of window operations counts and
// an extra one fails. The bank stops at 17 against 16, at 2 against 1 and at 18 against 20.
TEST_F(KasinoTest, WasDasFensterZeigt) {
    // 10 + 6 against the bank's 9 + 5 + 3; Ziehe after the end does nothing. Then an ace against a king,
    // and 20 against 18.
    Befehle("Ziehe Ziehe Bank Ziehe Bank Noch Ziehe Bank Noch Ziehe Ziehe Bank Beenden");
    // The 0 is no card and is drawn again, so the second card is 33. Round one uses the numbers up
    // to 45, round two 1 and 5, round three the rest. Card 17 comes up in both the first and the
    // third round: each round starts with a full deck.
    Fenster.Zufallszahlen = {17, 0, 33, 21, 37, 45, 1, 5, 17, 18, 19, 25};
    // The rounds add up: -3000 - 3000 + 3000. Each is twice the stake of 1500.
    EXPECT_EQ(KasinoSpiel(AnSitz(1), QString::fromUtf8("Hägar"), 1500), -3000);
    const QString einsatz = QStringLiteral("«Einsatz: 1500 Taler»");
    // The stake is shown undoubled. Handing over to the bank locks the buttons and repeats the
    // points before the bank's first card, which lies on place 12. The commands Ziehe and Bank
    // given after the end of round one leave no line.
    const QStringList erwartet = {
        QString::fromUtf8("DIALOG Kasino «Spiel für Hägar»"),
        QStringLiteral("VERDECKT"),
        QStringLiteral("KNOEPFE frei ") + einsatz + QStringLiteral(" «Kein Gesamt-Gewinn»"),
        Augen(0, 0),
        QStringLiteral("KARTE 1 17 oben"),
        Augen(10, 0),
        QStringLiteral("KARTE 2 33 oben"),
        Augen(16, 0),
        QStringLiteral("KNOEPFE gesperrt ") + einsatz + QStringLiteral(" «Kein Gesamt-Gewinn»"),
        Augen(16, 0),
        QStringLiteral("KARTE 12 21 unten"),
        Augen(16, 9),
        QStringLiteral("KARTE 13 37 unten"),
        Augen(16, 14),
        QStringLiteral("KARTE 14 45 unten"),
        Augen(16, 17),
        QString::fromUtf8(
            "MELDUNG «Die Bank hat gewonnen !» Information OK: Warum sehen Sie das nicht ein:\\rDie "
            "Bank ist besser und Sie verlieren\\rden doppelten Einsatz !"),
        QStringLiteral("ERGEBNIS «Spiel-Verlust: 3000 Taler» «Gesamt-Verlust: 3000 Taler»"),
        QStringLiteral("AUFRAEUMEN"),
        QStringLiteral("VERDECKT"),
        QStringLiteral("KNOEPFE frei ") + einsatz + QStringLiteral(" «Gesamt-Verlust: 3000 Taler»"),
        Augen(0, 0),
        QStringLiteral("KARTE 1 1 oben"),
        Augen(1, 0),
        QStringLiteral("KNOEPFE gesperrt ") + einsatz + QStringLiteral(" «Gesamt-Verlust: 3000 Taler»"),
        Augen(1, 0),
        QStringLiteral("KARTE 12 5 unten"),
        Augen(1, 2),
        QString::fromUtf8(
            "MELDUNG «Die Bank hat gewonnen !» Information OK: Warum sehen Sie das nicht ein:\\rDie "
            "Bank ist besser und Sie verlieren\\rden doppelten Einsatz !"),
        QStringLiteral("ERGEBNIS «Spiel-Verlust: 3000 Taler» «Gesamt-Verlust: 6000 Taler»"),
        QStringLiteral("AUFRAEUMEN"),
        QStringLiteral("VERDECKT"),
        QStringLiteral("KNOEPFE frei ") + einsatz + QStringLiteral(" «Gesamt-Verlust: 6000 Taler»"),
        Augen(0, 0),
        QStringLiteral("KARTE 1 17 oben"),
        Augen(10, 0),
        QStringLiteral("KARTE 2 18 oben"),
        Augen(20, 0),
        QStringLiteral("KNOEPFE gesperrt ") + einsatz + QStringLiteral(" «Gesamt-Verlust: 6000 Taler»"),
        Augen(20, 0),
        QStringLiteral("KARTE 12 19 unten"),
        Augen(20, 10),
        QStringLiteral("KARTE 13 25 unten"),
        Augen(20, 18),
        QString::fromUtf8(
            "MELDUNG «Sie haben gewonnen» Information OK: Hoppla, das war echt gut !\\rSie gewinnen "
            "den doppelten Einsatz !"),
        QStringLiteral("ERGEBNIS «Spiel-Gewinn: 3000 Taler» «Gesamt-Verlust: 3000 Taler»"),
        QStringLiteral("SCHLIESSEN"),
    };
    EXPECT_EQ(Transkript, erwartet);
    // Every number has been used, which also proves that the ignored Ziehe drew no card.
    EXPECT_TRUE(Fenster.Zufallszahlen.empty());
    for (Besitzerfenster b : Fenster.Besitzer) EXPECT_EQ(b, Besitzerfenster::Kasino);
}

// Follows the running total across zero: +1000, then 0, then +1500. A total of 0 has its own
// wording and is not shown as a gain of 0 Taler.
TEST_F(KasinoTest, GewinnUndNullImGesamttext) {
    // 20 against 18 (+2E); handing over at once (-2E); 20 against the bank's 10 + 7 + 10 (+3E).
    Befehle("Ziehe Ziehe Bank Noch Bank Noch Ziehe Ziehe Bank Beenden");
    // In the last round the bank has 10 + 7 = 17 against 20 and draws on, reaching 27. A bank over
    // 21 pays three times the stake, 1500 instead of 1000.
    Fenster.Zufallszahlen = {17, 18, 19, 25, 1, 17, 18, 19, 29, 20};
    EXPECT_EQ(KasinoSpiel(AnSitz(1), QString::fromUtf8("Hägar"), 500), 1000 - 1000 + 1500);
    EXPECT_EQ(
        Transkript.filter(QStringLiteral("ERGEBNIS")),
        (QStringList{QStringLiteral("ERGEBNIS «Spiel-Gewinn: 1000 Taler» «Gesamt-Gewinn: 1000 Taler»"),
                     QStringLiteral("ERGEBNIS «Spiel-Verlust: 1000 Taler» «Kein Gesamt-Gewinn»"),
                     QStringLiteral("ERGEBNIS «Spiel-Gewinn: 1500 Taler» «Gesamt-Gewinn: 1500 Taler»")}));
    // The total next to the buttons is the one before the round begins, so it lags one behind the
    // results above.
    EXPECT_EQ(Transkript.filter(QStringLiteral("KNOEPFE frei")),
              (QStringList{QStringLiteral("KNOEPFE frei «Einsatz: 500 Taler» «Kein Gesamt-Gewinn»"),
                           QStringLiteral("KNOEPFE frei «Einsatz: 500 Taler» «Gesamt-Gewinn: 1000 Taler»"),
                           QStringLiteral("KNOEPFE frei «Einsatz: 500 Taler» «Kein Gesamt-Gewinn»")}));
    EXPECT_TRUE(Fenster.Zufallszahlen.empty());
}

TEST_F(KasinoTest, ElfKartenSind21DieZwoelfteLiegtObenAufPlatz12) {
    // Four aces, four kings and three queens make 21; any card more goes over.
    Befehle("Ziehe Ziehe Ziehe Ziehe Ziehe Ziehe Ziehe Ziehe Ziehe Ziehe Ziehe Ziehe Beenden");
    // The twelfth draw brings card 1 again, which is already held, so 12 is drawn in its place and
    // the sum goes from 21 to 24.
    Fenster.Zufallszahlen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 12};
    // Going over 21 costs three times the stake, 3 * 9999. It ends the round by itself, without
    // the command Bank.
    EXPECT_EQ(KasinoSpiel(AnSitz(1), QString::fromUtf8("Hägar"), 9999), -29997);
    EXPECT_TRUE(Transkript.contains(Augen(21, 0)));
    EXPECT_TRUE(Transkript.contains(QStringLiteral("KARTE 11 11 oben")));
    EXPECT_TRUE(Transkript.contains(QStringLiteral("KARTE 12 12 oben")))
        << "the ace already held was drawn again";
    EXPECT_TRUE(Transkript.contains(Augen(24, 0)));
    EXPECT_TRUE(Fenster.Zufallszahlen.empty());
}

// Noch and Beenden come while the round is still running and have no effect. After the tie the
// next round starts without Noch: Bank at once lets card 1 beat an empty hand and costs 2 * 800.
TEST_F(KasinoTest, GleichstandFuehrtInNeueRunde) {
    // 18 against the bank's 10 + 8: a tie, then the new round is played out at once.
    Befehle("Ziehe Ziehe Noch Beenden Bank Bank Beenden");
    Fenster.Zufallszahlen = {17, 25, 18, 26, 1};
    EXPECT_EQ(KasinoSpiel(AnSitz(1), QString::fromUtf8("Hägar"), 800), -1600);
    const auto gleich =
        std::find(Transkript.begin(), Transkript.end(),
                  QString::fromUtf8("MELDUNG «Gleiche Augenzahl» Information OK: Neuer Versuch bringt "
                                    "neues Glück !?!"));
    // Must stop the test here, since the neighbours of the found line are read next.
    ASSERT_NE(gleich, Transkript.end());
    EXPECT_EQ(*(gleich - 1), QStringLiteral("AUFRAEUMEN")) << "the table is cleared before the message";
    EXPECT_EQ(*(gleich + 1), QStringLiteral("VERDECKT"));
    EXPECT_EQ(Transkript.filter(QStringLiteral("ERGEBNIS")).size(), 1) << "the tie shows no result";
}

// Breaking off costs twice the stake on top of the rounds already settled. After a win of 1000
// that leaves 0, after a loss of 1000 it makes -2000. It costs the same before the first card,
// during a round and after a finished one.
TEST_F(KasinoTest, AbbruchKostetImmerDoppeltenEinsatz) {
    struct Fall {
        QString Befehle;
        std::deque<int> Zufall;
        int32_t Ergebnis;
    };
    const Fall faelle[] = {
        {QStringLiteral("Abbruch"), {}, -1000},
        {QStringLiteral("Ziehe Abbruch"), {17}, -1000},
        {QStringLiteral("Ziehe Ziehe Bank Abbruch"), {17, 18, 19, 25}, 0},
        {QStringLiteral("Bank Noch Abbruch"), {1}, -2000},
    };
    for (const Fall& f : faelle) {
        Transkript.clear();
        Befehle(f.Befehle);
        Fenster.Zufallszahlen = f.Zufall;
        EXPECT_EQ(KasinoSpiel(AnSitz(1), QString::fromUtf8("Hägar"), 500), f.Ergebnis)
            << f.Befehle.toStdString();
        // The last three lines are cut out next, so there must be that many.
        ASSERT_GE(Transkript.size(), 3);
        EXPECT_EQ(Transkript.mid(Transkript.size() - 3),
                  (QStringList{
                      QStringLiteral("PIEP Einfach"),
                      QStringLiteral("MELDUNG «Abbruch» Information OK: Hoppla, ich glaube, da kneift jemand "
                                     "!?\\rDas wird nicht billig ... !"),
                      QStringLiteral("SCHLIESSEN")}));
    }
}
} // namespace

namespace {
// Enters through the field itself, so the stake dialog comes first and the casino state is set and
// cleared by the game. The window counts as open at both commands and no menu command is free
// meanwhile.
TEST_F(KasinoTest, KasinoOffenNurWaehrendDesSpiels) {
    Fenster.Dialoge[QStringLiteral("EinsatzDialog")].push_back({QStringLiteral("OK"), QStringLiteral("100")});
    Befehle("Bank Beenden");
    Fenster.Zufallszahlen = {1};
    KasinoFeld();
    EXPECT_FALSE(Ansicht().KasinoOffen);
    EXPECT_EQ(Fenster.OffenBeimBefehl, (std::vector<bool>{true, true}));
    EXPECT_EQ(Fenster.MenueFreiBeimBefehl, (std::vector<bool>{false, false})) << "the whole menu is grey";
    // The round is lost at twice the stake: 30000 - 2 * 500. With the 100 entered it would have
    // been 29800.
    EXPECT_EQ(Spiel.Spieler[1].Taler, 29000) << "the stake was raised to 500";
    // At least two messages are needed before the entries are read: one over the main window
    // before the game, one over the casino window during it.
    ASSERT_GE(Fenster.Besitzer.size(), 2u);
    EXPECT_EQ(Fenster.Besitzer[0], Besitzerfenster::Haupt) << "the Angsthase message";
    EXPECT_EQ(Fenster.Besitzer[1], Besitzerfenster::Kasino);
    EXPECT_TRUE(
        Transkript[1].startsWith(QString::fromUtf8("MELDUNG «Angsthase» Stop OK: Hägar, Sie sehen doch")));
}
} // namespace
