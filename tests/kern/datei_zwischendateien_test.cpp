// What a save killed half-way leaves behind: QSaveFile's temporary copies are removed at start-up once they
// are older than a minute, and every completed write syncs its directory, so that the rename survives too.
#include "datei_hilfen.h"

#include "persistence/Aufraeumen.h"
#include "persistence/Textdatei.h"
#include "shell/Befehle.h"

#include <QDir>
#include <QFileInfo>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

// Every fsync of this test program passes here first: the paths synced while a test listens.
namespace {
// Swaps in an fsync of its own that notes the path behind each synced descriptor while this
// pointer is set, and otherwise just syncs. The last test points it at a local list, writes a save
// and reads from the list which path was synced last. The other two tests leave it null: one
// checks the name rule for temporary files, the other runs a start over files of various ages and
// looks at what remains.
std::vector<std::string>* Gesynct = nullptr;
} // namespace

// C linkage gives this definition the library's symbol name, so calls to fsync bind here. A
// descriptor carries no path, hence the detour through its link under /proc/self/fd.
extern "C" int fsync(int fd) {
    if (Gesynct) {
        // readlink writes no terminator, so the string is built from the returned length. If it
        // fails, nothing is noted but the sync below still runs.
        std::array<char, 4096> pfad{};
        const std::string fdPfad = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = readlink(fdPfad.c_str(), pfad.data(), pfad.size() - 1);
        if (n > 0) Gesynct->emplace_back(pfad.data(), static_cast<std::size_t>(n));
    }
    // Goes straight to the kernel, since calling fsync here would call this function again without
    // end.
    return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace {
using ZwischendateiTest = DateiTest;

TEST_F(ZwischendateiTest, NurDieZwischendateienDerEigenenDateien) {
    struct Fall {
        const char* Name;
        bool Zwischendatei;
    };
    // The suffix must be six letters: "abc12f" fails on its digits, "abcde" and "abcdefg" on their
    // length. "defekt" has six letters too, yet is refused. The name before ".ksp" may be empty,
    // and the case of "Kaufrado" counts.
    const Fall faelle[] = {
        {"Kaufrado.cfg.AbCdEf", true},   {"Kaufrado.rng.qwertz", true},  {"spiel.ksp.XYZABC", true},
        {"mein spiel.ksp.aBcDeF", true}, {".ksp.abcdef", true},          {"Kaufrado.cfg.defekt", false},
        {"Kaufrado.rng.defekt", false},  {"spiel.ksp.defekt", false},    {"Kaufrado.fra.abcdef", false},
        {"Kaufrado.cfg", false},         {"spiel.ksp", false},           {"spiel.ksp.abc12f", false},
        {"spiel.ksp.abcdefg", false},    {"spiel.ksp.abcde", false},     {"notiz.txt.abcdef", false},
        {"kaufrado.cfg.abcdef", false},  {"Kaufrado.cfgx.abcdef", false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(IstZwischendatei(QString::fromLatin1(f.Name)), f.Zwischendatei) << f.Name;
}

TEST_F(ZwischendateiTest, StartEntferntNurAlteZwischendateien) {
    const QDateTime jetzt = QDateTime::currentDateTimeUtc();
    struct Datei {
        const char* Name;
        int AlterSekunden;
        bool Bleibt;
    };
    // The ages 61 and 20 seconds lie on either side of the one-minute limit; the old files that
    // stay do so by their names alone.
    const Datei dateien[] = {
        {"Kaufrado.cfg.AbCdEf", 120, false}, {"Kaufrado.rng.QwErTz", 3600, false},
        {"spiel.ksp.XyZabc", 61, false},     {"spiel.ksp.NeuNeu", 20, true},
        {"Kaufrado.cfg.defekt", 3600, true}, {"Kaufrado.cfg", 3600, true},
        {"spiel.ksp", 3600, true},           {"notiz.txt.abcdef", 3600, true},
        {"Kaufrado.fra.abcdef", 3600, true},
    };
    for (const Datei& d : dateien) {
        QFile f(QString::fromLatin1(d.Name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << d.Name;
        ASSERT_TRUE(f.setFileTime(jetzt.addSecs(-d.AlterSekunden), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ordner.ksp.AbcDef")));
    ProgrammStarten(800);
    for (const Datei& d : dateien) {
        EXPECT_EQ(QFileInfo::exists(QString::fromLatin1(d.Name)), d.Bleibt) << d.Name;
        QFile::remove(QString::fromLatin1(d.Name));
    }
    EXPECT_TRUE(QFileInfo(QStringLiteral("ordner.ksp.AbcDef")).isDir()) << "only files are removed";
    ASSERT_TRUE(QDir().rmdir(QStringLiteral("ordner.ksp.AbcDef")));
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
