// Files that someone else may have put in the game's way: the picture cache is read only where it holds
// exactly the picture asked for and never written through a link, and a FIFO named Kaufrado.ini neither
// stops the start nor is written through. A FIFO that is waited on is set free after a while, so that a
// hang fails the test instead of stopping the suite.
#include "Fenstertest.h"

#include "computer/Staerke.h"
#include "shell/Befehlsnummern.h"
#include "ui/Bilder.h"
#include "ui/Vorlieben.h"

#include <QAction>
#include <QStandardPaths>
#include <array>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
using namespace std::chrono_literals;

// Runs was here; whoever still waits in opening the FIFO after two seconds is set free by a writer that
// comes and goes at once. True when nobody had to be.
bool OhneWarten(const QString& fifo, const std::function<void()>& was) {
    std::atomic<bool> fertig = false;
    std::atomic<bool> befreit = false;
    std::thread waechter([&] {
        const QByteArray name = QFile::encodeName(fifo);
        const auto frist = std::chrono::steady_clock::now() + 2s;
        while (!fertig) {
            if (std::chrono::steady_clock::now() > frist) {
                // Succeeds only while a reader has the FIFO open: the one that hangs.
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    befreit = true;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(10ms);
        }
    });
    was();
    fertig = true;
    waechter.join();
    return !befreit;
}

bool IstFifo(const QString& name) {
    struct stat st {};
    return ::lstat(QFile::encodeName(name).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

bool Hinlegen(const QString& name, const QByteArray& inhalt) {
    QFile::remove(name);
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// A cache file's header as the game writes it: mark, width, height, bytes per line, 32-bit RGB.
QByteArray Kopf(int breite, int hoehe) {
    const std::array<quint32, 5> w = {0x4b424631, quint32(breite), quint32(hoehe), quint32(breite) * 4, 4};
    return QByteArray(reinterpret_cast<const char*>(w.data()), sizeof w);
}

// The cache in a folder of its own, found where the program looks for it.
class BildspeicherTest : public testing::Test {
protected:
    QTemporaryDir Cache;
    QByteArray VorherigerCache = qgetenv("XDG_CACHE_HOME");
    QString Ordner;

    void SetUp() override {
        ASSERT_TRUE(Cache.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(Cache.path()));
        Ordner = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                 QStringLiteral("/kaufrado");
        BildspeicherSetzen(Ordner);
    }
    void TearDown() override {
        BildspeicherSetzen({});
        if (VorherigerCache.isNull())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", VorherigerCache);
    }

    static QImage Frisch(const QString& bild) {
        BildspeicherSetzen({});
        QImage b = Bild(bild);
        return b;
    }
    // The name under which the picture is kept, learnt from a first start that keeps it.
    QString Dateiname(const QString& bild, const QString& art) {
        Bild(bild);
        const QStringList da =
            QDir(Ordner).entryList({art + QStringLiteral("-1000-*.bild")}, QDir::Files | QDir::System);
        return da.size() == 1 ? QDir(Ordner).filePath(da.front()) : QString();
    }
};

struct Gemerktes {
    const char* Bild;
    const char* Art; // the beginning of the file's name
};
constexpr Gemerktes Gemerkte[] = {{"Spielfeld", "Brett"}, {"Statusfeld", "Legende"}};

TEST_F(BildspeicherTest, NurGenauDasVerlangteBildGiltAlsGemerkt) {
    for (const Gemerktes& g : Gemerkte) {
        const QString bild = QString::fromLatin1(g.Bild);
        const QImage soll = Frisch(bild);
        BildspeicherSetzen(Ordner);
        const QString datei = Dateiname(bild, QString::fromLatin1(g.Art));
        ASSERT_FALSE(datei.isEmpty()) << g.Bild << ": not kept";

        // The kept picture is what the next start shows: a red one of the right size stands for it.
        QImage rot(soll.size(), QImage::Format_RGB32);
        rot.fill(Qt::red);
        ASSERT_TRUE(Hinlegen(
            datei, Kopf(rot.width(), rot.height()) +
                       QByteArray(reinterpret_cast<const char*>(rot.constBits()), rot.sizeInBytes())));
        EXPECT_TRUE(Bild(bild) == rot) << g.Bild << ": the kept picture is not read";

        struct Fall {
            const char* Was;
            std::function<bool()> Anlegen;
        };
        const Fall faelle[] = {
            {"a whole picture of 10 x 10",
             [&] { return Hinlegen(datei, Kopf(10, 10) + QByteArray(400, 'x')); }},
            {"a sparse picture of 30000 x 30000",
             [&] {
                 QFile f(datei);
                 return Hinlegen(datei, Kopf(30000, 30000)) && f.resize(20 + qint64{30000} * 30000 * 4);
             }},
            {"the right header before half the pixels",
             [&] { return Hinlegen(datei, Kopf(soll.width(), soll.height()) + QByteArray(16, 'x')); }},
            {"a FIFO",
             [&] {
                 QFile::remove(datei);
                 return ::mkfifo(QFile::encodeName(datei).constData(), 0600) == 0;
             }},
        };
        for (const Fall& f : faelle) {
            ASSERT_TRUE(f.Anlegen()) << f.Was;
            QImage ist;
            EXPECT_TRUE(OhneWarten(datei, [&] { ist = Bild(bild); })) << g.Bild << ", " << f.Was << ": waits";
            EXPECT_TRUE(ist == soll) << g.Bild << ", " << f.Was << ": " << ist.width() << " x "
                                     << ist.height() << " instead of the picture drawn afresh";
            // Drawn afresh, the picture is kept again in place of what lay there.
            EXPECT_EQ(QFileInfo(datei).size(), 20 + soll.sizeInBytes()) << g.Bild << ", " << f.Was;
        }
    }
}

// The cache's names are predictable: a link under one of them must not make the game write elsewhere.
TEST_F(BildspeicherTest, EinLinkUnterDemNamenWirdNichtBeschrieben) {
    const QString datei = Dateiname(QStringLiteral("Spielfeld"), QStringLiteral("Brett"));
    ASSERT_FALSE(datei.isEmpty());
    const QString opfer = Cache.filePath(QStringLiteral("fremd.txt"));
    ASSERT_TRUE(Hinlegen(opfer, "nicht überschreiben"));
    ASSERT_TRUE(QFile::remove(datei));
    ASSERT_TRUE(QFile::link(opfer, datei));
    const QImage soll = Frisch(QStringLiteral("Spielfeld"));
    BildspeicherSetzen(Ordner);
    EXPECT_TRUE(Bild(QStringLiteral("Spielfeld")) == soll);
    QFile f(opfer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), "nicht überschreiben");
}

// A link under the folder's name that another user made is not the player's folder: nothing is read from or
// written to where it leads. Only root can give a link to someone else.
TEST_F(BildspeicherTest, EinOrdnerHinterDemLinkEinesAnderenWirdNichtBenutzt) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a link that belongs to another user";
    const QString anderswo = Cache.filePath(QStringLiteral("anderswo"));
    ASSERT_TRUE(QDir().mkpath(anderswo));
    ASSERT_TRUE(QFile::link(anderswo, Ordner));
    ASSERT_EQ(::lchown(QFile::encodeName(Ordner).constData(), 65534, 65534), 0);
    const QImage ist = Bild(QStringLiteral("Spielfeld"));
    EXPECT_TRUE(ist == Frisch(QStringLiteral("Spielfeld")));
    EXPECT_TRUE(QDir(anderswo).isEmpty()) << "written through the link";
}

// The preferences, the window's state and the history panel all read and write Kaufrado.ini: a FIFO
// under that name is none of theirs, the defaults apply and the FIFO stays as it is.
TEST_F(FensterTest, EineFifoAlsIniDateiHaeltDenStartNichtAuf) {
    const QString ini = QStringLiteral("Kaufrado.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    EXPECT_TRUE(OhneWarten(ini, [this] {
        Starten();
        F().Menuepunkt(Befehl::Stark)->trigger();
        Loesen(&Zeuge);
        Programm.reset();
    })) << "the start or the end waits for the FIFO";
    StaerkeSetzen(Staerke::Klassisch);
    EXPECT_TRUE(IstFifo(ini)) << "written through or replaced";
    Vorliebenwerte w;
    EXPECT_TRUE(OhneWarten(ini, [&w] { w = VorliebenLesen(); }));
    EXPECT_EQ(w.Computer, Staerke::Klassisch);
    EXPECT_EQ(w.Gangart, Tempo::Gemaechlich);
}
} // namespace
