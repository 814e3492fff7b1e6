// The catalogue read as a stream: record for record what the whole-file reader gives, across the pieces in
// which the file is read, and with memory that does not grow with the catalogue.
#include "Kern.h"
#include "kindprozess.h"

#include "fields/Frage.h"
#include "persistence/Textdatei.h"

#include <QBuffer>
#include <QFile>
#include <iostream>
#include <random>

namespace {
using namespace std::chrono_literals;

Katalogdurchgang Durchgehen(const QByteArray& bytes, int gesucht) {
    QByteArray kopie = bytes;
    QBuffer puffer(&kopie);
    EXPECT_TRUE(puffer.open(QIODevice::ReadOnly));
    return KatalogDurchgehen(puffer, gesucht);
}

// Counting, the check and every record must agree with the reader of the whole file.
void WieDasGanzeLesen(const QByteArray& bytes, const std::string& wozu) {
    const QStringList zeilen = ZeilenLesen(bytes);
    const auto ganz = KatalogAuswerten(zeilen);
    const Katalogdurchgang strom = Durchgehen(bytes, 0);
    ASSERT_TRUE(strom.Lesbar) << wozu;
    EXPECT_EQ(strom.Begonnen, (zeilen.size() + 2) / 3) << wozu;
    ASSERT_EQ(strom.Stimmig, ganz.has_value()) << wozu;
    if (!ganz) return;
    for (int k = 1; k <= strom.Begonnen; ++k) {
        const Katalogdurchgang d = Durchgehen(bytes, k);
        ASSERT_TRUE(d.Lesbar && d.Stimmig && d.Gesucht) << wozu << ", record " << k;
        const Katalogfrage& soll = (*ganz)[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(d.Gesucht->FrageText, soll.FrageText) << wozu << ", record " << k;
        EXPECT_EQ(d.Gesucht->AntwortJa, soll.AntwortJa) << wozu << ", record " << k;
        EXPECT_EQ(d.Gesucht->Loesung, soll.Loesung) << wozu << ", record " << k;
    }
    EXPECT_FALSE(Durchgehen(bytes, strom.Begonnen + 1).Gesucht) << wozu;
}

TEST(KatalogStrom, GibtDieDatensaetzeDesGanzenLesens) {
    const QByteArray lang = QByteArray(300, 'x') + "\xE4";
    const QByteArray faelle[] = {
        "",
        "A?\r\n1\r\nL\r\n",
        "A?\r\n1\r\nL",
        "A?\r\n1\r\nL\r\n\r\n",
        "A?\r1\rL\rB?\r0\rM\r",
        "A?\n1\nL\nB?\n0\nM\n",
        "A?\n\r1\r\n\rL\r\r\n",
        QByteArray("A?\r\n1\r\nL\r\n\x1a"
                   "B?\r\n0\r\nM\r\n"),
        QByteArray("\x1a"
                   "A?\r\n1\r\nL\r\n"),
        "A?\r\n1\r\nL\r\nB?\r\n",
        "A?\r\n1\r\nL\r\nB?\r\n0\r\n",
        "A?\r\n1\r\nL\r\n \r\n",
        "A?\r\nja\r\nL\r\n",
        "A?\r\n\r\nL\r\n",
        "A?\r\n  -1 Rest\r\nL\r\n",
        "A?\r\n\t+1\r\nL\r\n",
        "A?\r\n4294967295\r\nL\r\n",
        "A?\r\n4294967296\r\nL\r\n",
        "A?\r\n00000000000000000001\r\nL\r\n",
        "A?\r\n-\r\nL\r\n",
        lang + "\r\n" + QByteArray(400, ' ') + "1\r\n" + lang + "\r\n",
        "\xE4\x80\x81\r\n0\r\n\x9F\xFF\r\n",
    };
    for (const QByteArray& f : faelle) WieDasGanzeLesen(f, f.left(40).toStdString());
}

// The file is read in pieces of 64 KiB: lines, numbers and CR LF pairs that straddle a piece's end.
TEST(KatalogStrom, ZeilenUeberDieGrenzeEinesStuecks) {
    constexpr qsizetype Stueck = qsizetype{64} * 1024;
    for (qsizetype vorn : {Stueck - 1, Stueck - 2, Stueck - 3, Stueck - 4, Stueck + 1}) {
        for (const QByteArray& ende : {QByteArray("\r\n"), QByteArray("\r"), QByteArray("\n")}) {
            // A question that ends right at a piece's end, so the line end, the flag or both fall in the
            // next.
            QByteArray b = QByteArray(vorn, 'q') + ende + "   1" + ende + "L" + ende + "B?" + ende + "0" +
                           ende + QByteArray(Stueck, 'l') + ende;
            WieDasGanzeLesen(b, "question of " + std::to_string(vorn) + " bytes");
            b = "A?" + ende + QByteArray(vorn - 4, ' ') + "12" + ende + "L" + ende;
            WieDasGanzeLesen(b, "flag of " + std::to_string(vorn) + " bytes");
        }
    }
}

TEST(KatalogStrom, VerformteKatalogeWieDasGanzeLesen) {
    const QByteArray vorlage = QByteArray("Ist die Erde rund?\r\n1\r\nJa, fast.\r\n") +
                               "Ist M\xFC"
                               "nchen die Hauptstadt?\r\n0\r\nNein, Berlin.\r\n" +
                               "Lang " + QByteArray(300, 'x') + "\r\n  1 und mehr\r\nL\xF6sung\r\n";
    const QByteArray reiz("\r\n\x1a 019-+\tx", 12);
    std::mt19937_64 rng(20261220);
    auto zahl = [&rng](qsizetype von, qsizetype bis) {
        return bis < von ? von : std::uniform_int_distribution<qsizetype>(von, bis)(rng);
    };
    for (int i = 0; i < 3000; ++i) {
        QByteArray b = vorlage;
        for (int s = static_cast<int>(zahl(1, 5)); s > 0; --s) {
            const qsizetype stelle = zahl(0, b.size() - 1);
            switch (b.isEmpty() ? 1 : zahl(0, 3)) {
            case 0:
                b[stelle] = reiz[zahl(0, reiz.size() - 1)];
                break;
            case 1:
                b.insert(stelle, reiz[zahl(0, reiz.size() - 1)]);
                break;
            case 2:
                b.remove(stelle, zahl(1, 4));
                break;
            default:
                b.truncate(zahl(0, b.size()));
            }
        }
        WieDasGanzeLesen(b, "mutation " + std::to_string(i));
        if (testing::Test::HasFailure()) break;
    }
}

TEST(KatalogStrom, ZuGrosseDateiIstUnlesbar) {
    QByteArray b = "A?\r\n1\r\nL\r\n\x1a";
    b += QByteArray(MaxTextdateiGroesse - b.size(), 'x');
    EXPECT_TRUE(Durchgehen(b, 0).Lesbar) << "exactly at the limit";
    b += 'x';
    EXPECT_FALSE(Durchgehen(b, 0).Lesbar) << "one byte beyond, even after the Ctrl-Z";
}

using KatalogSpeicherTest = KernTest;

// A 16 MB catalogue of short records: its last question is drawn with no more memory than one record.
TEST_F(KatalogSpeicherTest, GrosserKatalogKostetKeinenSpeicher) {
    QByteArray katalog;
    int n = 0;
    while (katalog.size() < 16'000'000) {
        katalog += "F" + QByteArray::number(n) + "?\r\n" + QByteArray::number(n % 2) + "\r\nL" +
                   QByteArray::number(n) + "\r\n";
        ++n;
    }
    ASSERT_TRUE(DateiSchreiben(Fragenkatalog, katalog));
    katalog = QByteArray();
    Plattform.Zufallszahlen = {n};
    const Kindergebnis e = ImKindprozess(
        [n] {
            const long vorher = ResidentKb();
            SpitzeZuruecksetzen();
            const bool gezogen = FrageZiehen();
            const long zuwachs = SpitzeKb() - vorher;
            const QString soll = QStringLiteral("F%1?").arg(n - 1);
            std::cerr << "the draw's peak memory: " << zuwachs << " kB\n";
            // Reading it whole took some 230 MB; the stream needs its buffers only (more under ASan).
            if (gezogen && Frage.FrageText == soll && zuwachs >= 0 && zuwachs < 16L * 1024) return true;
            std::cerr << "drawn " << gezogen << ": " << Frage.FrageText.toStdString() << "\n";
            return false;
        },
        60s);
    EXPECT_TRUE(e.Rechtzeitig);
    EXPECT_TRUE(e.Bestanden) << "see the peak memory above";
    QFile::remove(Fragenkatalog);
}
} // namespace
