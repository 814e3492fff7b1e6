// The tooltips of the board: each text against the rules of the visit, the sale and the status panel.
#include "laden_plattform.h"

#include "shops/Feldauskunft.h"

#include <functional>
#include <limits>
#include <tuple>

using AuskunftTest = LadenTest;

// Dots group the digits in threes from the right and the sign doesn't count as a digit, so -999
// stays whole while -1500 becomes -1.500. The amounts are int64_t because the magnitude of the
// int32_t minimum, 2147483648, no longer fits an int32_t.
TEST_F(AuskunftTest, BetraegeMitTausenderpunkt) {
    const std::vector<std::pair<int64_t, const char*>> faelle = {
        {0, "0 Taler"},
        {999, "999 Taler"},
        {1000, "1.000 Taler"},
        {-1500, "-1.500 Taler"},
        {-999, "-999 Taler"},
        {100000, "100.000 Taler"},
        {1234567, "1.234.567 Taler"},
        {std::numeric_limits<int32_t>::min(), "-2.147.483.648 Taler"},
    };
    for (const auto& [betrag, text] : faelle)
        EXPECT_EQ(TalerMitPunkt(betrag), QString::fromUtf8(text)) << betrag;
}

// Each row prepares the global game state, asks for one hit number and compares the whole tooltip,
// line breaks included. The hits used run from board fields to player areas, where the area is 38
// plus the seat: 40 is seat 2, 42 is seat 4.
TEST_F(AuskunftTest, FelderUndSpielerbereiche) {
    struct Fall {
        const char* Was;
        // Stored as a function, since the state may only be changed after the loop has reset it,
        // not while the table is being built.
        std::function<void()> Vorbereiten;
        int Treffer;
        const char* Text;
    };
    const std::vector<Fall> faelle = {
        {"freies Geschäft mit Aufschlag", [] { Spiel.Feld[19].Aufschlag = 10; }, 19,
         "Protzki - Edelautos – Autoverkauf\nNoch zu haben\nPreis: 10.000 Taler, Miete: 1.650 Taler (+10 %)"},
        {"fremdes Geschäft, Kette komplett, zwei Stufen, Aufschlag",
         [] {
             // Both shops go to seat 2 so that the chain is complete, which the text must mention.
             // The 2.832 Taler already contain the surcharge: 2.360 plus 20 percent.
             Spiel.Feld[28].Besitzer = Spiel.Feld[29].Besitzer = 2;
             AusbauSetzen(28, 2);
             Spiel.Feld[28].Aufschlag = 20;
         },
         28,
         "\"Musik Müller\" – Musikladen\nBesitzer: Kunigunde, Stufe 2 (Waren)\n"
         "Preis: 2.000 Taler, Miete heute: 2.832 Taler (Kette komplett, +20 %)"},
        {"eigenes Geschäft ohne Stufen", [] { Spiel.Feld[2].Besitzer = 1; }, 2,
         "Adler-Apotheke – Apotheke\nBesitzer: Hägar, ohne Stufen\n"
         "Preis: 2.000 Taler, Miete heute: 300 Taler\nVerkaufswert: 1.600 Taler"},
        {"eigenes Geschäft: die oberste Stufe geht",
         [] {
             // With levels on the shop, the last line offers the top level alone, here Verwaltung
             // for 1.040 Taler, and no longer the shop itself.
             ApothekenFuerHaegar();
             AusbauSetzen(2, 3);
         },
         2,
         "Adler-Apotheke – Apotheke\nBesitzer: Hägar, Stufe 3 (Verwaltung)\n"
         "Preis: 2.000 Taler, Miete heute: 2.800 Taler (Kette komplett)\n"
         "Verkaufswert der Stufe Verwaltung: 1.040 Taler"},
        {"eigenes leeres Geschäft einer ausgebauten Kette",
         [] {
             // The level stands on field 2 but the tooltip is asked for field 4. Its own lack of
             // levels is not enough for a sale, as one level anywhere in the chain blocks it. The
             // complete chain doubles the rent of field 4 from 250 to 500.
             ApothekenFuerHaegar();
             AusbauSetzen(2, 1);
         },
         4,
         "Gaier-Apotheke – Apotheke\nBesitzer: Hägar, ohne Stufen\n"
         "Preis: 1.500 Taler, Miete heute: 500 Taler (Kette komplett)\n"
         "Verkaufen erst, wenn die Kette keine Stufen mehr hat"},
        {"eigenes Geschäft eines Rechners am Zug: kein Verkaufswert",
         [] {
             // Seat 2 must also be the one to move. Otherwise the missing sale value would only
             // prove that the shop belongs to somebody else, not that a computer player gets no
             // such line.
             Spiel.Spieler[2].Automatisch = true;
             Spiel.AmZug = 2;
             Spiel.Feld[7].Besitzer = 2;
         },
         7,
         "Rasender Kraftprotz – Sportartikel\nBesitzer: Kunigunde, ohne Stufen\n"
         "Preis: 1.500 Taler, Miete heute: 400 Taler"},
        {"Besitzer im Urlaub",
         [] {
             Spiel.Feld[36].Besitzer = 3;
             Spiel.Spieler[3].ImUrlaub = true;
         },
         36,
         "Meckermann – Reisebüro\nBesitzer: Sam, ohne Stufen\n"
         "Preis: 4.500 Taler, Miete heute: keine, Sam ist im Urlaub"},
        {"Besitzer im Urlaub, der dort Geld verdient",
         [] {
             // Same state as the row before except for the option, which alone brings the rent of
             // 800 Taler back.
             Spiel.Feld[36].Besitzer = 3;
             Spiel.Spieler[3].ImUrlaub = true;
             Optionen.GeldImUrlaub = true;
         },
         36,
         "Meckermann – Reisebüro\nBesitzer: Sam, ohne Stufen\nPreis: 4.500 Taler, Miete heute: 800 Taler"},
        {"Jackpot", [] { Spiel.Jackpot = 12500; }, 20,
         "Unwissenheitsfeld – Aktionsfeld\nJackpot: 12.500 Taler"},
        {"das zweite Postamt ist das Kasino", [] {}, 35,
         "Postamt – Aktionsfeld\nDas Kasino: eine Runde Blackjack."},
        {"Fragefeld ohne Fragen", [] { Optionen.FragenStellen = false; }, 22,
         "Geheimnsifeld – Aktionsfeld\nHier wird eine Steuer fällig."},
        {"Spielerbereich",
         [] {
             // A debt keeps its sign and its dot. Two shops give the plural, the next row with a
             // single shop the singular.
             Spiel.Spieler[2].Taler = -1500;
             Spiel.Spieler[2].Limit = 2800;
             Spiel.Feld[6].Besitzer = Spiel.Feld[9].Besitzer = 2;
             Spiel.AmZug = 2;
         },
         40, "Kunigunde, an der Reihe\nTaler: -1.500 Taler, Limit: 2.800 Taler\n2 Geschäfte"},
        {"Rechner im Urlaub",
         [] {
             Spiel.Spieler[4].Automatisch = true;
             Spiel.Spieler[4].ImUrlaub = true;
             // Writing the owner directly leaves the seat's limit untouched, which is why the text
             // still expects a limit of 0 Taler.
             Spiel.Feld[12].Besitzer = 4;
         },
         42, "Emma (Rechner), im Urlaub\nTaler: 30.000 Taler, Limit: 0 Taler\n1 Geschäft"},
        {"ausgeschieden",
         [] {
             // Both flags are set, and having lost must win: with SpieltMit false alone, as in the
             // next row, the text is "spielt nicht mit".
             Spiel.Spieler[3].Verloren = true;
             Spiel.Spieler[3].SpieltMit = false;
         },
         41, "Sam\nist ausgeschieden"},
        {"nicht dabei", [] { Spiel.Spieler[4].SpieltMit = false; }, 42, "Emma\nspielt nicht mit"},
    };
    for (const Fall& fall : faelle) {
        // Rows write to Spiel and Optionen, so without a reset before each one an owner, a holiday
        // or GeldImUrlaub would leak into the following texts.
        ProgrammzustandZuruecksetzen(1.2);
        fall.Vorbereiten();
        EXPECT_EQ(Auskunft(fall.Treffer), QString::fromUtf8(fall.Text)) << fall.Was;
    }
    // 0 means that nothing was hit, and the answer is then an empty text.
    EXPECT_EQ(Auskunft(0), QString());
}

// The screen reader's names: the tooltip's facts in one spoken line, with the marks and pieces the board
// shows.
TEST_F(AuskunftTest, ZugangsnamenWieEinSpielerSieSagt) {
    struct Fall {
        const char* Was;
        std::function<void()> Vorbereiten;
        int Treffer;
        const char* Name;
    };
    // Where a row repeats a state of the tooltip test, the amounts must agree with it. The spoken
    // line is shorter: it leaves out the surcharge, the complete chain and the sale value, and
    // names the price only while the shop is for sale.
    const std::vector<Fall> faelle = {
        {"freies Geschäft mit Aufschlag", [] { Spiel.Feld[19].Aufschlag = 10; }, 19,
         "Protzki - Edelautos, zu haben, Preis 10.000 Taler, Miete 1.650 Taler"},
        {"fremdes Geschäft, Kette komplett, zwei Stufen, ohne Anführungszeichen",
         [] {
             Spiel.Feld[28].Besitzer = Spiel.Feld[29].Besitzer = 2;
             AusbauSetzen(28, 2);
             Spiel.Feld[28].Aufschlag = 20;
         },
         28, "Musik Müller, Besitzer Kunigunde, Stufe 2, Miete 2.832 Taler"},
        {"markiert, zwei Figuren darauf, eine ausgeschiedene nicht",
         [] {
             // Three pieces are put on field 2, but seat 4 has lost, so only Hägar and Sam are
             // named. Two names are joined by "und"; the next row checks the comma that a third
             // one brings.
             Spiel.Feld[2].Besitzer = 1;
             Spiel.Feld[2].Markiert = true;
             Spiel.Spieler[1].Position = Spiel.Spieler[3].Position = Spiel.Spieler[4].Position = 2;
             Spiel.Spieler[4].Verloren = true;
         },
         2,
         "Adler-Apotheke, Besitzer Hägar, ohne Stufen, Miete 300 Taler, markiert, hier stehen Hägar und Sam"},
        {"drei Figuren",
         [] { Spiel.Spieler[1].Position = Spiel.Spieler[2].Position = Spiel.Spieler[3].Position = 7; }, 7,
         "Rasender Kraftprotz, zu haben, Preis 1.500 Taler, Miete 400 Taler, hier stehen Hägar, Kunigunde "
         "und "
         "Sam"},
        {"Besitzer im Urlaub",
         [] {
             Spiel.Feld[36].Besitzer = 3;
             Spiel.Spieler[3].ImUrlaub = true;
         },
         36, "Meckermann, Besitzer Sam, ohne Stufen, keine Miete, Sam ist im Urlaub"},
        {"Besitzer im Urlaub, der dort Geld verdient",
         [] {
             Spiel.Feld[36].Besitzer = 3;
             Spiel.Spieler[3].ImUrlaub = true;
             Optionen.GeldImUrlaub = true;
         },
         36, "Meckermann, Besitzer Sam, ohne Stufen, Miete 800 Taler"},
        {"Jackpot", [] { Spiel.Jackpot = 12500; }, 20, "Unwissenheitsfeld, Jackpot: 12.500 Taler"},
        {"Aktionsfeld mit einer Figur, eine Marke zeigt es nicht",
         [] {
             // The mark is set on purpose and must not appear in the name, unlike on the marked
             // shop above. A single piece takes the singular "hier steht".
             Spiel.Feld[35].Markiert = true;
             Spiel.Spieler[2].Position = 35;
         },
         35, "Postamt, Das Kasino: eine Runde Blackjack, hier steht Kunigunde"},
        {"Spielerbereich am Zug",
         [] {
             // The currency is spoken once, after the money, and the limit follows as a bare
             // number. The number of shops is dropped.
             Spiel.Spieler[2].Taler = -1500;
             Spiel.Spieler[2].Limit = 2800;
             Spiel.AmZug = 2;
         },
         40, "Kunigunde, an der Reihe, -1.500 Taler, Limit 2.800"},
        {"Rechner im Urlaub",
         [] {
             Spiel.Spieler[4].Automatisch = true;
             Spiel.Spieler[4].ImUrlaub = true;
             Spiel.Spieler[4].Limit = 17570;
         },
         42, "Emma, Rechner, im Urlaub, 30.000 Taler, Limit 17.570"},
        {"ausgeschieden",
         [] {
             // As in the tooltip, a lost seat is reported as "ausgeschieden" although SpieltMit is
             // false too.
             Spiel.Spieler[3].Verloren = true;
             Spiel.Spieler[3].SpieltMit = false;
         },
         41, "Sam, ausgeschieden"},
        {"nicht dabei", [] { Spiel.Spieler[4].SpieltMit = false; }, 42, "Emma, spielt nicht mit"},
        {"kein Treffer", [] {}, 0, ""},
        {"jenseits der Bereiche", [] {}, 43, ""},
    };
    // Same order as in the tooltip test: reset first, then prepare, then ask. The names are
    // compared as UTF-8 strings.
    for (const Fall& fall : faelle) {
        ProgrammzustandZuruecksetzen(1.2);
        fall.Vorbereiten();
        EXPECT_EQ(Zugangsname(fall.Treffer).toStdString(), fall.Name) << fall.Was;
    }
    // Both dice must lie between 1 and 6. One value outside is enough to count as not thrown, be
    // it the 0 in {0, 4} or the 7 in {7, 2}.
    const std::vector<std::tuple<int, int, const char*>> wuerfe = {{3, 5, "Würfel: 3 und 5"},
                                                                   {6, 1, "Würfel: 6 und 1"},
                                                                   {0, 0, "Würfel: noch nicht geworfen"},
                                                                   {0, 4, "Würfel: noch nicht geworfen"},
                                                                   {7, 2, "Würfel: noch nicht geworfen"}};
    for (const auto& [a, b, name] : wuerfe) EXPECT_EQ(Wuerfelname(a, b).toStdString(), name) << a << b;
}
