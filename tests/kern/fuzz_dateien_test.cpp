// Fuzzing the file readers: thousands of mutated and truncated copies of valid files, seeded and
// reproducible. Every input is either taken into a sound state or refused with the game's message, and a
// refused file leaves everything as it was.
#include "datei_hilfen.h"

#include "fields/Frage.h"
#include "persistence/Einstellungen.h"
#include "persistence/Rangliste.h"
#include "persistence/Textdatei.h"
#include "shell/LadenSpeichern.h"

#include <cstdlib>

namespace {
// Reads a decimal number from the environment. The default counts only when the variable is not
// set at all; a value without digits gives 0.
uint64_t Umgebungszahl(const char* name, uint64_t vorgabe) {
    const char* wert = std::getenv(name);
    return wert ? std::strtoull(wert, nullptr, 10) : vorgabe;
}

// Run i of every test uses the seed Basis + i, so a run depends on its own number and not on the
// runs before it.
const uint64_t Basis = Umgebungszahl("KAUFRADO_FUZZ_SEED", 20261220);
// This many runs are made in each of the four tests, not in all of them together.
const int Laeufe = static_cast<int>(Umgebungszahl("KAUFRADO_FUZZ_LAEUFE", 2000));

// Builds the hint printed with a failure. The failing seed becomes the new base and one run is
// made, so i = 0 gives the same seed again. This works because the templates come from the fixed
// seeds 1 to 8 and do not depend on Basis.
std::string Wiederholen(uint64_t seed) {
    return "seed " + std::to_string(seed) + " (KAUFRADO_FUZZ_SEED=" + std::to_string(seed) +
           " KAUFRADO_FUZZ_LAEUFE=1 wiederholt ihn)";
}

// Bytes that matter to the readers: digits, signs, blanks, line ends, Ctrl-Z, an umlaut, the extremes.
const QByteArray Reizbytes = QByteArray("0123456789-+ \t\r\n\x1a"
                                        "x\xE4\xFF",
                                        20) +
                             QByteArray(1, '\0');
// Numbers at the edges of common integer types, such as 255 and 256, 2147483647 and 2147483648, or
// 4294967296, and one too long for 64 bits. The others vary the spelling with a sign or a leading
// blank, and the last is an empty line.
const QList<QByteArray> Reizzahlen = {
    "-1", "0",          "1",          "2",           "5",           "38",         "39",
    "50", "55",         "255",        "256",         "257",         "-0",         "+1",
    " 4", "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296", "99999999999999999999",
    ""};

// Applies one to four random changes to a copy, so the caller's template stays as it was. All
// choices come from rng in a fixed order; an added or dropped draw changes the input that belongs
// to every seed. A third of the steps, the draws 6 to 8, work on whole lines, the others on single
// bytes or on the length.
QByteArray Mutieren(QByteArray b, std::mt19937_64& rng) {
    // An empty range returns its lower end without drawing, since the distribution requires von <=
    // bis. This happens once b has become empty: zahl(0, -1) gives 0.
    auto zahl = [&rng](qsizetype von, qsizetype bis) {
        return bis < von ? von : std::uniform_int_distribution<qsizetype>(von, bis)(rng);
    };
    auto reiz = [&] { return Reizbytes[zahl(0, Reizbytes.size() - 1)]; };
    const int schritte = static_cast<int>(zahl(1, 4));
    for (int s = 0; s < schritte; ++s) {
        // For an empty b this is 0, which is no valid index. The cases that write to b[i]
        // therefore test for it, while remove and insert can take it as it is.
        const qsizetype i = zahl(0, b.size() - 1);
        switch (zahl(0, 8)) {
        case 0:
            // Flips exactly one bit, so this change always alters the byte, while the next two
            // cases may draw the value already there.
            if (!b.isEmpty()) b[i] = static_cast<char>(b[i] ^ (1 << zahl(0, 7)));
            break;
        case 1:
            if (!b.isEmpty()) b[i] = static_cast<char>(zahl(0, 255));
            break;
        case 2:
            if (!b.isEmpty()) b[i] = reiz();
            break;
        case 3:
            // The count may reach past the end; remove then takes only what is left.
            b.remove(i, zahl(1, 8));
            break;
        case 4:
            for (qsizetype k = zahl(1, 8); k > 0; --k) b.insert(i, reiz());
            break;
        case 5:
            // The new length can be anything from 0, an empty file, to the full size, which
            // changes nothing.
            b.truncate(zahl(0, b.size()));
            break;
        default: {
            // Whole lines: one replaced by a number that tests a range, removed, or doubled.
            QList<QByteArray> zeilen = b.split('\n');
            const qsizetype z = zahl(0, zeilen.size() - 1);
            const int art = static_cast<int>(zahl(0, 3));
            // Half of the line changes put in a number, a quarter drop the line and a quarter
            // double it. Splitting at the line feed leaves the carriage return on each line, so
            // the new number gets one too and looks like its neighbours.
            if (art <= 1)
                zeilen[z] = Reizzahlen[zahl(0, Reizzahlen.size() - 1)] + '\r';
            else if (art == 2)
                zeilen.removeAt(z);
            else
                zeilen.insert(z, zeilen[z]);
            b = zeilen.join('\n');
        }
        }
    }
    return b;
}

// Puts the input in place; the atomic writer's sync to disk would only slow the thousands of runs down.
void Hinlegen(const QString& pfad, const QByteArray& inhalt) {
    // A new file rather than a truncated one: ext4 flushes a truncated file to disk when it is closed.
    QFile::remove(pfad);
    QFile f(pfad);
    // ASSERT in a helper leaves only the helper, which must return void for it; the calling test
    // goes on, though it is marked as failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// Shared by the four tests: each counts its outcomes in a Zaehler and ends with Verteilung.
class FuzzTest : public DateiTest {
protected:
    struct Zaehler {
        int Angenommen = 0, Abgelehnt = 0;
    };
    // Both outcomes must occur often, or the mutations no longer reach the reader's checks.
    static void Verteilung(const Zaehler& z) {
        // The counts go into the test's result record, so a shift can be seen before it falls
        // below the bounds.
        RecordProperty("angenommen", z.Angenommen);
        RecordProperty("abgelehnt", z.Abgelehnt);
        // With 2000 runs, more than 100 must be accepted and more than 100 refused.
        EXPECT_GT(z.Angenommen, Laeufe / 20);
        EXPECT_GT(z.Abgelehnt, Laeufe / 20);
    }
};

// Saves eight random games as templates, then loads a changed copy of one of them over another
// random game in each run. A refused file must leave both the values and the board picture alone;
// an accepted one must give a state that passes the game's own check.
TEST_F(FuzzTest, Spielstanddatei) {
    const QString pfad = QStringLiteral("fuzz.ksp");
    const QString fehler =
        QStringLiteral("MELDUNG «Fehler» Stop OK: Sorry, da ist was beim Laden schief gegangen.");
    std::vector<QByteArray> vorlagen;
    // These seeds are fixed and independent of Basis, or a repeated run would start from other
    // templates.
    for (uint64_t s = 1; s <= 8; ++s) {
        std::mt19937_64 rng(s);
        ZufallsSpielstand(rng);
        DateiWaehlen(pfad);
        SpielSpeichern();
        vorlagen.push_back(Dateiinhalt(pfad));
    }
    Zaehler z;
    for (int i = 0; i < Laeufe; ++i) {
        const uint64_t seed = Basis + static_cast<uint64_t>(i);
        std::mt19937_64 rng(seed);
        // The same generator picks the template, changes it and then fills the game in the next
        // step, so the order of these calls belongs to the seed.
        const QByteArray inhalt = Mutieren(vorlagen[static_cast<std::size_t>(ZufallsZahl(rng, 0, 7))], rng);
        // The game in memory is drawn anew and differs from the file's, so a partly loaded file
        // shows up as a difference from the snapshot.
        ZufallsSpielstand(rng);
        Spiel.Spieler[1].Position = 0; // no question before the dialog
        const QStringList vorher = Schnappschuss();
        const Brettbild bild = Plattform.Bild;
        Hinlegen(pfad, inhalt);
        DateiWaehlen(pfad);
        // Only what the loading writes may count, since the next line but one looks for the error
        // message here.
        Transkript.clear();
        SpielLaden();
        // The message alone tells the two outcomes apart.
        if (Transkript.contains(fehler)) {
            ++z.Abgelehnt;
            ASSERT_EQ(Text(Schnappschuss()), Text(vorher))
                << Wiederholen(seed) << ": a refused file changed the game";
            ASSERT_TRUE(Plattform.Bild == bild) << Wiederholen(seed) << ": a refused file changed the board";
        } else {
            ++z.Angenommen;
            // An accepted file leaves a single line in the transcript, so any further message
            // beside taken data fails here.
            ASSERT_EQ(Transkript.size(), 1) << Wiederholen(seed) << ": " << Text(Transkript);
            ASSERT_TRUE(SpielstandIstOk(Spiel, Pruefung::ZwischenBefehlen))
                << Wiederholen(seed) << ": "
                << SpielstandFehler(Spiel, Pruefung::ZwischenBefehlen).toStdString();
        }
    }
    Verteilung(z);
}

// Same scheme for the settings file, but here the return value of the reader decides. Whatever the
// changed file says, an accepted one must leave player 1 taking part and played by a human, and no
// name longer than MaxNamenLaenge.
TEST_F(FuzzTest, Einstellungen) {
    const QString cfg = QStringLiteral("Kaufrado.cfg");
    // Adds the players' names to the snapshot, so that a name taken from a refused file is noticed
    // as well.
    auto werte = [] {
        QStringList w = Schnappschuss();
        for (int p = 1; p <= AnzahlSpieler; ++p) w << Spiel.Spielername[p];
        return w;
    };
    std::vector<QByteArray> vorlagen;
    for (uint64_t s = 1; s <= 8; ++s) {
        std::mt19937_64 rng(s);
        ZufallsSpielstand(rng);
        Optionen.GeldImUrlaub = ZufallsZahl(rng, 0, 1) == 1;
        Optionen.FragenStellen = ZufallsZahl(rng, 0, 1) == 1;
        ASSERT_TRUE(EinstellungenSchreiben());
        vorlagen.push_back(Dateiinhalt(cfg));
    }
    Zaehler z;
    for (int i = 0; i < Laeufe; ++i) {
        const uint64_t seed = Basis + static_cast<uint64_t>(i);
        std::mt19937_64 rng(seed);
        const QByteArray inhalt = Mutieren(vorlagen[static_cast<std::size_t>(ZufallsZahl(rng, 0, 7))], rng);
        SpielZuruecksetzen(true);
        ZufallsSpielstand(rng);
        const QStringList vorher = werte();
        Hinlegen(cfg, inhalt);
        Transkript.clear();
        if (!EinstellungenLesen()) {
            ++z.Abgelehnt;
            // A refusal writes two lines, of which the second is the message.
            ASSERT_TRUE(Transkript.size() == 2 && Transkript[1].startsWith(QString::fromUtf8(
                                                      "MELDUNG «Problem» Ausruf OK: Die Einstellungen")))
                << Wiederholen(seed) << ": " << Text(Transkript);
            ASSERT_EQ(Text(werte()), Text(vorher)) << Wiederholen(seed) << ": half-read values";
        } else {
            ++z.Angenommen;
            ASSERT_TRUE(Transkript.isEmpty()) << Wiederholen(seed);
            ASSERT_TRUE(Spiel.Spieler[1].SpieltMit && !Spiel.Spieler[1].Automatisch) << Wiederholen(seed);
            for (int p = 1; p <= AnzahlSpieler; ++p)
                ASSERT_LE(Spiel.Spielername[p].size(), MaxNamenLaenge) << Wiederholen(seed);
        }
    }
    Verteilung(z);
}

// The ranking is a binary file of fixed records, so most changes here keep its size and reach the
// checks on the contents. Accepted lists must be in order, keep the text lengths, and survive
// being written and read once more.
TEST_F(FuzzTest, Rangliste) {
    const QString rng_datei = QStringLiteral("Kaufrado.rng");
    std::vector<QByteArray> vorlagen;
    for (uint64_t s = 1; s <= 8; ++s) {
        std::mt19937_64 rng(s);
        std::vector<int32_t> v;
        v.reserve(RangPlaetze);
        for (int k = 0; k < RangPlaetze; ++k) v.push_back(ZufallsZahl(rng, -100000, 500000));
        // Sorting the reversed range puts the largest fortune first, the order that the check of
        // accepted lists below demands.
        std::sort(v.rbegin(), v.rend());
        // The places count from 1 and the vector from 0, hence k - 1. The names are cut to between
        // 0 and 9 characters, so empty ones and full ones such as Spieler42 both occur.
        for (int k = 1; k <= RangPlaetze; ++k)
            Rangliste[k] = {
                QStringLiteral("Spieler%1").arg(ZufallsZahl(rng, 0, 99)).left(ZufallsZahl(rng, 0, 9)),
                QStringLiteral("05.03.2026"), QStringLiteral("09:05"),
                static_cast<uint8_t>(ZufallsZahl(rng, 0, 30)), v[static_cast<std::size_t>(k - 1)]};
        RanglisteSchreiben();
        vorlagen.push_back(Dateiinhalt(rng_datei));
        ASSERT_EQ(vorlagen.back().size(), RangPlaetze * RangEintragGroesse);
    }
    // Turns each entry into one line of text with all five values, so two states of the list can
    // be compared and printed.
    auto liste = [] {
        QStringList l;
        for (const RangEintrag& e : Rangliste)
            l << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(e.Name, e.Datum, e.Uhrzeit)
                     .arg(e.Besitz)
                     .arg(e.Vermoegen);
        return l;
    };
    Zaehler z;
    for (int i = 0; i < Laeufe; ++i) {
        const uint64_t seed = Basis + static_cast<uint64_t>(i);
        std::mt19937_64 rng(seed);
        QByteArray inhalt = vorlagen[static_cast<std::size_t>(ZufallsZahl(rng, 0, 7))];
        // Mostly single bytes in place, which keep the size; now and then the general mutations.
        if (ZufallsZahl(rng, 0, 3) == 0) {
            inhalt = Mutieren(inhalt, rng);
        } else {
            for (int k = ZufallsZahl(rng, 1, 3); k > 0; --k) {
                static constexpr int Stellen[] = {0, 10, 21, 27, 28, 31};
                const int satz = 32 * ZufallsZahl(rng, 0, 9);
                // Half of the changes hit one of the listed offsets, the others any byte of the
                // record. Record 3 with offset 10 gives byte 96 + 10 = 106; the highest is 288 +
                // 31 = 319, the last of ten records of 32 bytes.
                const int stelle =
                    ZufallsZahl(rng, 0, 1) == 0 ? Stellen[ZufallsZahl(rng, 0, 5)] : ZufallsZahl(rng, 0, 31);
                inhalt[satz + stelle] = static_cast<char>(ZufallsZahl(rng, 0, 255));
            }
        }
        // Gives all entries the same known content, so even a single entry taken from a refused
        // file stands out.
        for (RangEintrag& e : Rangliste) e = {QStringLiteral("vorher"), {}, {}, 1, 1};
        const QStringList vorher = liste();
        Hinlegen(rng_datei, inhalt);
        Transkript.clear();
        if (!RanglisteLesen()) {
            ++z.Abgelehnt;
            ASSERT_EQ(Transkript.size(), 2) << Wiederholen(seed);
            ASSERT_EQ(Text(liste()), Text(vorher)) << Wiederholen(seed) << ": half-read list";
            continue;
        }
        ++z.Angenommen;
        ASSERT_TRUE(Transkript.isEmpty()) << Wiederholen(seed);
        for (int k = 1; k <= RangPlaetze; ++k) {
            const RangEintrag& e = Rangliste[k];
            ASSERT_TRUE(e.Name.size() <= 9 && e.Datum.size() <= 10 && e.Uhrzeit.size() <= 5)
                << Wiederholen(seed);
            // The first place has no one above it to compare with; equal fortunes are allowed.
            if (k > 1) {
                ASSERT_LE(e.Vermoegen, Rangliste[k - 1].Vermoegen) << Wiederholen(seed);
            }
        }
        // What was read is written back and read again unchanged.
        const QStringList gelesen = liste();
        RanglisteSchreiben();
        ASSERT_TRUE(RanglisteLesen()) << Wiederholen(seed);
        ASSERT_EQ(Text(liste()), Text(gelesen)) << Wiederholen(seed);
    }
    Verteilung(z);
}

// Tests the question catalogue without a file or any game state: the bytes are split into lines
// and evaluated, and an empty result means refused.
TEST_F(FuzzTest, Fragenkatalog) {
    // Three questions of three lines each: text, number, solution. They include bytes above 127, a
    // question of 305 characters, and a number with blanks before it and words after it.
    const QByteArray vorlage = QByteArray("Ist die Erde rund?\r\n1\r\nJa, fast.\r\n") +
                               "Ist M\xFC"
                               "nchen die Hauptstadt?\r\n0\r\nNein, Berlin.\r\n" +
                               "Lang " + QByteArray(300, 'x') + "\r\n  1 und mehr\r\nL\xF6sung\r\n";
    Zaehler z;
    for (int i = 0; i < Laeufe; ++i) {
        const uint64_t seed = Basis + static_cast<uint64_t>(i);
        std::mt19937_64 rng(seed);
        const QStringList zeilen = ZeilenLesen(Mutieren(vorlage, rng));
        const auto fragen = KatalogAuswerten(zeilen);
        if (!fragen) {
            ++z.Abgelehnt;
            continue;
        }
        ++z.Angenommen;
        // A question takes three lines; the extra one leaves room for an incomplete last block.
        // Nine lines allow at most 4 questions.
        ASSERT_LE(static_cast<qsizetype>(fragen->size()), zeilen.size() / 3 + 1) << Wiederholen(seed);
        for (const Katalogfrage& f : *fragen)
            ASSERT_TRUE(f.FrageText.size() <= KatalogTextLaenge && f.Loesung.size() <= KatalogTextLaenge)
                << Wiederholen(seed);
    }
    Verteilung(z);
}
} // namespace
