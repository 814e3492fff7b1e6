// What a write killed half-way leaves behind: the game's temporary files, named so that no file of the
// player's looks like one, are removed at start-up once they are older than a minute, and every completed
// write syncs its directory, so that the rename survives too.
#include "datei_hilfen.h"

#include "persistence/Aufraeumen.h"
#include "persistence/Chronikdatei.h"
#include "persistence/Einstellungen.h"
#include "persistence/Rangliste.h"
#include "persistence/Textdatei.h"
#include "shell/Befehle.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

// Every fsync and fdatasync of this test program passes here first: the paths synced while a test listens.
namespace {
std::vector<std::string>* Gesynct = nullptr;

void Merken(int fd) {
    if (!Gesynct) return;
    std::array<char, 4096> pfad{};
    const std::string fdPfad = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(fdPfad.c_str(), pfad.data(), pfad.size() - 1);
    if (n > 0) Gesynct->emplace_back(pfad.data(), static_cast<std::size_t>(n));
}
} // namespace

extern "C" int fsync(int fd) {
    Merken(fd);
    return static_cast<int>(syscall(SYS_fsync, fd));
}

// The parameter is named as libc's declaration names it, a name reserved to libc.
extern "C" int fdatasync(int __fildes) { // NOLINT(bugprone-reserved-identifier)
    Merken(__fildes);
    return static_cast<int>(syscall(SYS_fdatasync, __fildes));
}

namespace {
using ZwischendateiTest = DateiTest;

TEST_F(ZwischendateiTest, NurDieZwischendateienDesSpiels) {
    struct Fall {
        const char* Name;
        bool Zwischendatei;
    };
    const Fall faelle[] = {
        {"Kaufrado.cfg.kaufrado-AbCdEf", true},
        {"Kaufrado.rng.kaufrado-qwertz", true},
        {"Kaufrado.auto.kaufrado-XYZABC", true},
        {"Kaufrado.auto.kvl.kaufrado-aBcDeF", true},
        {"mein spiel.ksp.kaufrado-aBcDeF", true},
        {"mein spiel.kvl.kaufrado-aBcDeF", true},
        {"verlauf.txt.kaufrado-abcdef", true},
        {".ksp.kaufrado-abcdef", true},
        // The player's own copies, whatever six letters they end in, and what is no temporary file at all.
        {"spiel.ksp.backup", false},
        {"alt.ksp.sicher", false},
        {"Kaufrado.cfg.Backup", false},
        {"Kaufrado.rng.letzte", false},
        {"Kaufrado.auto.defekt", false},
        {"Kaufrado.cfg", false},
        {"spiel.ksp", false},
        {".kaufrado-abcdef", false},
        {"spiel.ksp.kaufrado-abc12f", false},
        {"spiel.ksp.kaufrado-abcdefg", false},
        {"spiel.ksp.kaufrado-abcde", false},
        {"spiel.ksp.Kaufrado-abcdef", false},
        {"spiel.ksp.kaufrado-abcdef.txt", false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(IstZwischendatei(QString::fromLatin1(f.Name)), f.Zwischendatei) << f.Name;
}

// What each writer of the game leaves when it is killed before its rename: the file it syncs first.
TEST_F(ZwischendateiTest, JederSchreiberHinterlaesstNurErkennbareZwischendateien) {
    struct Schreiber {
        const char* Datei;
        std::function<bool()> Schreiben;
    };
    const Schreiber schreiber[] = {
        {"spiel.ksp", [] { return SpielstandSchreiben(QStringLiteral("spiel.ksp")); }},
        {"spiel.kvl", [] { return ChronikdateiSchreiben(QStringLiteral("spiel.ksp")); }},
        {"Kaufrado.cfg", [] { return EinstellungenSchreiben(); }},
        {"Kaufrado.rng",
         [] {
             RanglisteSchreiben();
             return QFileInfo::exists(QStringLiteral("Kaufrado.rng"));
         }},
    };
    for (const Schreiber& s : schreiber) {
        SCOPED_TRACE(s.Datei);
        std::vector<std::string> gesynct;
        Gesynct = &gesynct;
        const bool geschrieben = s.Schreiben();
        Gesynct = nullptr;
        ASSERT_TRUE(geschrieben);
        ASSERT_FALSE(gesynct.empty());
        const QFileInfo zwischen(QString::fromStdString(gesynct.front()));
        EXPECT_TRUE(IstZwischendatei(zwischen.fileName())) << gesynct.front();
        EXPECT_TRUE(zwischen.fileName().startsWith(QLatin1String(s.Datei))) << gesynct.front();
        EXPECT_FALSE(zwischen.exists()) << "renamed into place";
    }
}

TEST_F(ZwischendateiTest, StartEntferntNurAlteZwischendateien) {
    const QDateTime jetzt = QDateTime::currentDateTimeUtc();
    struct Datei {
        const char* Name;
        int AlterSekunden;
        bool Bleibt;
    };
    const Datei dateien[] = {
        {"Kaufrado.cfg.kaufrado-AbCdEf", 120, false},
        {"Kaufrado.rng.kaufrado-QwErTz", 3600, false},
        {"Kaufrado.auto.kaufrado-QwErTz", 3600, false},
        {"Kaufrado.auto.kvl.kaufrado-QwErTz", 3600, false},
        {"spiel.kvl.kaufrado-QwErTz", 3600, false},
        {"spiel.ksp.kaufrado-XyZabc", 61, false},
        {"spiel.ksp.kaufrado-NeuNeu", 20, true},
        {"spiel.ksp.backup", 7200, true},
        {"alt.ksp.sicher", 7200, true},
        {"Kaufrado.cfg.Backup", 7200, true},
        {"Kaufrado.rng.letzte", 7200, true},
        {"Kaufrado.cfg.defekt", 3600, true},
        {"Kaufrado.cfg", 3600, true},
        {"spiel.ksp", 3600, true},
        {"notiz.txt.abcdef", 3600, true},
    };
    for (const Datei& d : dateien) {
        QFile f(QString::fromLatin1(d.Name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << d.Name;
        ASSERT_TRUE(f.setFileTime(jetzt.addSecs(-d.AlterSekunden), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ordner.ksp.kaufrado-AbcDef")));
    ProgrammStarten(800);
    for (const Datei& d : dateien) {
        EXPECT_EQ(QFileInfo::exists(QString::fromLatin1(d.Name)), d.Bleibt) << d.Name;
        QFile::remove(QString::fromLatin1(d.Name));
    }
    EXPECT_TRUE(QFileInfo(QStringLiteral("ordner.ksp.kaufrado-AbcDef")).isDir()) << "only files are removed";
    ASSERT_TRUE(QDir().rmdir(QStringLiteral("ordner.ksp.kaufrado-AbcDef")));
}

// The folder has to exist before its canonical path is taken, because Qt returns an empty string
// for a missing one. The canonical form is needed as /proc reports resolved paths.
TEST_F(ZwischendateiTest, SchreibenSynchronisiertDenOrdner) {
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("ablage")));
    const std::string ordner = QFileInfo(QStringLiteral("ablage")).canonicalFilePath().toStdString();
    std::vector<std::string> gesynct;
    Gesynct = &gesynct;
    const bool geschrieben = TextdateiSchreiben(QStringLiteral("ablage/spiel.ksp"), {QStringLiteral("1")});
    // Reset before the first assertion: a failing ASSERT leaves the function, and the pointer
    // would then outlive the local list.
    Gesynct = nullptr;
    ASSERT_TRUE(geschrieben);
    ASSERT_FALSE(gesynct.empty());
    EXPECT_EQ(gesynct.back(), ordner) << "the directory is synced last, after the file was renamed into it";
    QDir(QStringLiteral("ablage")).removeRecursively();
}
} // namespace
