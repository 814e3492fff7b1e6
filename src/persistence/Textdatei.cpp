// windows-1252 conversion, line splitting, number reading and atomic writing.
#include "persistence/Textdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// 0x80..0x9F of windows-1252; 0 marks the five unassigned bytes. Everything else equals Latin-1.
constexpr std::array<char16_t, 32> Sonderzeichen = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr qint64 Stueckgroesse = qint64{64} * 1024;

// The rename of a new file lives in its directory; only the directory's sync makes it survive a power
// cut. Some file systems cannot sync a directory: the file is written all the same.
void OrdnerSichern(const QString& datei) {
    const QFileInfo echt(QFileInfo(datei).canonicalFilePath());
    const QString ordner = echt.filePath().isEmpty() ? QFileInfo(datei).absolutePath() : echt.absolutePath();
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

QString AusAnsi(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F && Sonderzeichen[b - 0x80] != 0)
            text.append(QChar(Sonderzeichen[b - 0x80]));
        else
            text.append(QChar(b));
    }
    return text;
}

QByteArray InAnsi(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        char b = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b = static_cast<char>(u);
        } else if (u <= 0x9F && Sonderzeichen[u - 0x80] == 0) {
            b = static_cast<char>(u); // the five unassigned bytes were read as these characters
        } else {
            for (std::size_t i = 0; i < Sonderzeichen.size(); ++i)
                if (Sonderzeichen[i] == u) b = static_cast<char>(0x80 + i);
        }
        bytes.append(b);
    }
    return bytes;
}

QStringList ZeilenLesen(const QByteArray& bytes) {
    QStringList zeilen;
    QByteArray zeile;
    bool offen = false; // a line has begun and not yet ended
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\x1a') break;
        if (c == '\r' || c == '\n') {
            zeilen.append(AusAnsi(zeile));
            zeile.clear();
            offen = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            zeile.append(c);
            offen = true;
        }
    }
    if (offen) zeilen.append(AusAnsi(zeile));
    return zeilen;
}

bool RegulaereDateiOeffnen(QFile& datei, const QString& pfad) {
    // Asked before opening: opening a FIFO waits for a writer, and opening a device may do something.
    if (!QFileInfo(pfad).isFile()) return false;
    // Non-blocking and checked again on the open file, in case the name was swapped meanwhile.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !datei.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

std::optional<QByteArray> DateiLesen(const QString& pfad, qint64 hoechstens) {
    QFile datei;
    if (!RegulaereDateiOeffnen(datei, pfad)) return std::nullopt;
    // The size on the disk is not trusted: the file may grow while it is read.
    QByteArray bytes;
    std::array<char, Stueckgroesse> stueck{};
    for (;;) {
        const qint64 n =
            datei.read(stueck.data(), std::min<qint64>(Stueckgroesse, hoechstens + 1 - bytes.size()));
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        bytes.append(stueck.data(), n);
        if (bytes.size() > hoechstens) return std::nullopt;
    }
    return bytes;
}

std::optional<QStringList> TextdateiLesen(const QString& pfad) {
    const auto bytes = DateiLesen(pfad, MaxTextdateiGroesse);
    if (!bytes) return std::nullopt;
    return ZeilenLesen(*bytes);
}

bool ZeilenStroemen(QIODevice& quelle, qint64 hoechstens, qsizetype behalten,
                    const std::function<bool(const Stromzeile&)>& zeile) {
    Stromzeile jetzt;
    std::string anfang; // keeps its memory from line to line
    anfang.reserve(static_cast<std::size_t>(behalten));
    Zahlleser zahl;
    bool nachCr = false; // an LF right after a CR belongs to the CR's line end
    bool ende = false;   // a Ctrl-Z has ended the text; the rest only counts towards the size
    auto abgeben = [&] {
        jetzt.Anfang = QByteArrayView(anfang.data(), static_cast<qsizetype>(anfang.size()));
        jetzt.Zahl = zahl.Ergebnis();
        const bool weiter = zeile(jetzt);
        anfang.clear();
        jetzt.Leer = true;
        zahl = Zahlleser{};
        return weiter;
    };
    std::array<char, Stueckgroesse> stueck{};
    qint64 gelesen = 0;
    for (;;) {
        const qint64 n =
            quelle.read(stueck.data(), std::min<qint64>(Stueckgroesse, hoechstens + 1 - gelesen));
        if (n < 0) return false;
        if (n == 0) break;
        gelesen += n;
        if (gelesen > hoechstens) return false;
        const char* c = stueck.data();
        const char* const schluss = c + n;
        while (c < schluss && !ende) {
            if (nachCr && *c == '\n') ++c;
            nachCr = false;
            // The piece of the line up to its end, or to the end of what has been read so far.
            const char* stueckEnde = c;
            while (stueckEnde < schluss && *stueckEnde != '\r' && *stueckEnde != '\n' &&
                   *stueckEnde != '\x1a')
                ++stueckEnde;
            if (stueckEnde > c) {
                jetzt.Leer = false;
                const auto platz = behalten - static_cast<qsizetype>(anfang.size());
                if (platz > 0)
                    anfang.append(c, static_cast<std::size_t>(std::min<qsizetype>(platz, stueckEnde - c)));
                for (const char* z = c; z < stueckEnde && !zahl.Entschieden(); ++z)
                    zahl.Zeichen(static_cast<unsigned char>(*z));
            }
            c = stueckEnde;
            if (c == schluss) break;
            if (*c == '\x1a') {
                ende = true;
                break;
            }
            nachCr = *c == '\r';
            ++c;
            if (!abgeben()) return true;
        }
    }
    if (!jetzt.Leer) abgeben();
    return true;
}

namespace {
// The file that a name leads to: a link is written through, so that the file behind it is replaced and
// the link stays.
QString Linkziel(const QString& pfad) {
    QFileInfo i(pfad);
    for (int tiefe = 0; tiefe < 128 && i.isSymLink(); ++tiefe) i.setFile(i.symLinkTarget());
    return i.filePath();
}

bool AllesSchreiben(int fd, const QByteArray& inhalt) {
    qsizetype fertig = 0;
    while (fertig < inhalt.size()) {
        const ssize_t n =
            ::write(fd, inhalt.constData() + fertig, static_cast<std::size_t>(inhalt.size() - fertig));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        fertig += n;
    }
    return true;
}
} // namespace

QString Zwischendateiname(const QString& pfad) {
    QString name = pfad + Zwischenendung;
    for (int i = 0; i < 6; ++i) {
        const auto z = static_cast<char16_t>(QRandomGenerator::global()->bounded(52));
        name += QChar(z < 26 ? u'A' + z : u'a' + (z - 26));
    }
    return name;
}

bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    const QFileInfo ziel(pfad);
    if (ziel.exists() && !ziel.isFile()) return false;
    const QString datei = Linkziel(pfad);
    const QByteArray endgueltig = QFile::encodeName(datei);
    struct stat alt {};
    const bool gab = ::stat(endgueltig.constData(), &alt) == 0;
    // A file made read-only is left as it is.
    if (gab && !QFileInfo(datei).isWritable()) return false;
    // The new file under a name of its own beside the old one, never through a link planted there; only
    // the name tells the start-up's clean-up that a crash left it.
    QByteArray zwischen;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        zwischen = QFile::encodeName(Zwischendateiname(datei));
        fd = ::open(zwischen.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, gab ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    // The data and the size on the disk before the rename; the directory's sync follows it.
    bool gut = AllesSchreiben(fd, inhalt) && (!gab || ::fchmod(fd, alt.st_mode & 07777) == 0) &&
               ::fdatasync(fd) == 0;
    gut = ::close(fd) == 0 && gut;
    if (!gut || std::rename(zwischen.constData(), endgueltig.constData()) != 0) {
        ::unlink(zwischen.constData());
        return false;
    }
    OrdnerSichern(datei);
    return true;
}

Aufbewahrung BeschaedigteAufbewahren(const QString& pfad, const std::function<bool()>& lesbar) {
    // A directory, a FIFO or a device holds no game file to keep; nor does a missing file.
    if (!QFileInfo(pfad).isFile() || lesbar()) return Aufbewahrung::Unnoetig;
    const QByteArray alt = QFile::encodeName(pfad);
    const QByteArray neu = QFile::encodeName(pfad + QStringLiteral(".defekt"));
    // rename() replaces an older kept file in one step, as QFile::rename would not.
    if (std::rename(alt.constData(), neu.constData()) != 0) return Aufbewahrung::Gescheitert;
    OrdnerSichern(pfad);
    return Aufbewahrung::Aufbewahrt;
}

bool TextdateiSchreiben(const QString& pfad, const QStringList& zeilen) {
    QByteArray inhalt;
    for (const QString& z : zeilen) {
        QByteArray zeile = InAnsi(z);
        // A line end or Ctrl-Z inside a value would shift every later line when the file is read back.
        for (char& c : zeile)
            if (c == '\r' || c == '\n' || c == '\x1a') c = '?';
        inhalt += zeile + "\r\n";
    }
    return DateiSchreiben(pfad, inhalt);
}

void Zahlleser::Zeichen(char16_t c) {
    const bool ziffer = c >= u'0' && c <= u'9';
    switch (Jetzt) {
    case Stand::Vorspann:
        if (c == u' ' || c == u'\t') break;
        if (c == u'+' || c == u'-') {
            Negativ = c == u'-';
            Jetzt = Stand::Vorzeichen;
            break;
        }
        [[fallthrough]];
    case Stand::Vorzeichen:
    case Stand::Ziffern:
        if (!ziffer) {
            Jetzt = Jetzt == Stand::Ziffern ? Stand::Fertig : Stand::Keine;
            break;
        }
        Wert = Wert * 10 + (c - u'0');
        // Beyond any value the game stores.
        Jetzt = Wert > 0xFFFFFFFFll ? Stand::Keine : Stand::Ziffern;
        break;
    case Stand::Fertig:
    case Stand::Keine:
        break;
    }
}

std::optional<int64_t> Zahlleser::Ergebnis() const {
    if (Jetzt != Stand::Ziffern && Jetzt != Stand::Fertig) return std::nullopt;
    return Negativ ? -Wert : Wert;
}

std::optional<int64_t> ZahlLesen(const QString& zeile) {
    Zahlleser z;
    for (qsizetype i = 0; i < zeile.size() && !z.Entschieden(); ++i) z.Zeichen(zeile[i].unicode());
    return z.Ergebnis();
}
