// Reading and writing the picture cache's files with the checks of their kind, size and owner.
#include "ui/Bilderspeicher.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr quint32 Kennung = 0x4b424631; // "KBF1"
// Far beyond any board at any zoom, and small enough that a line's bytes fit an int, as QImage needs.
constexpr int GroessteKante = 1 << 15;
} // namespace

Bildabbild::~Bildabbild() {
    ::munmap(Daten, Laenge);
}

QByteArray Bildkopf(QSize groesse) {
    const std::array<quint32, 5> kopf = {Kennung, static_cast<quint32>(groesse.width()),
                                         static_cast<quint32>(groesse.height()),
                                         static_cast<quint32>(groesse.width()) * 4, GespeichertesFormat};
    return QByteArray(reinterpret_cast<const char*>(kopf.data()), Bildkopfgroesse);
}

qint64 Bilddateilaenge(QSize groesse) {
    const int w = groesse.width(), h = groesse.height();
    if (w <= 0 || h <= 0 || w > GroessteKante || h > GroessteKante) return -1;
    return Bildkopfgroesse + qint64{4} * w * h;
}

bool BilddateiPasst(QByteArrayView inhalt, QSize groesse) {
    const qint64 laenge = Bilddateilaenge(groesse);
    return laenge > 0 && inhalt.size() == laenge && inhalt.first(Bildkopfgroesse) == Bildkopf(groesse);
}

std::unique_ptr<Bildabbild> BilddateiOeffnen(const QString& pfad, QSize groesse) {
    const qint64 laenge = Bilddateilaenge(groesse);
    if (laenge < 0) return nullptr;
    const QByteArray name = QFile::encodeName(pfad);
    // Asked before opening: opening a FIFO waits for a writer, opening a device may do something.
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != laenge) return nullptr;
    // Checked again on the open file, in case the name was swapped meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    void* daten = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == laenge)
        daten = ::mmap(nullptr, static_cast<std::size_t>(laenge), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (daten == MAP_FAILED) return nullptr;
    auto abbild = std::make_unique<Bildabbild>(daten, static_cast<std::size_t>(laenge));
    if (!BilddateiPasst(abbild->Inhalt(), groesse)) return nullptr;
    return abbild;
}

bool BilddateiSchreiben(const QString& pfad, QSize groesse, const uchar* pixel) {
    const qint64 laenge = Bilddateilaenge(groesse);
    if (laenge < 0) return false;
    // Named so that the clean-up of another start takes it for a stranger's picture if it is left behind.
    QTemporaryFile neu(QFileInfo(pfad).absolutePath() + QStringLiteral("/neu-XXXXXX.bild"));
    if (!neu.open()) return false;
    const QByteArray kopf = Bildkopf(groesse);
    const qint64 pixelbytes = laenge - Bildkopfgroesse;
    if (neu.write(kopf) != kopf.size() ||
        neu.write(reinterpret_cast<const char*>(pixel), pixelbytes) != pixelbytes || !neu.flush())
        return false;
    // rename() replaces whatever stands under the name, a link included, and follows nothing.
    if (std::rename(QFile::encodeName(neu.fileName()).constData(), QFile::encodeName(pfad).constData()) != 0)
        return false;
    neu.setAutoRemove(false);
    return true;
}

bool BildordnerEigen(const QString& ordner) {
    const QByteArray name = QFile::encodeName(ordner);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) return false;
    if (S_ISLNK(st.st_mode) && (st.st_uid != ::geteuid() || ::stat(name.constData(), &st) != 0)) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}
