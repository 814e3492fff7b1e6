// windows-1252 conversion, line splitting, number reading and atomic writing.
#include "persistence/Textdatei.h"

#include <QFile>
#include <QSaveFile>
#include <array>

namespace {
// 0x80..0x9F of windows-1252; 0 marks the five unassigned bytes. Everything else equals Latin-1.
constexpr std::array<char16_t, 32> Sonderzeichen = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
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

std::optional<QByteArray> DateiLesen(const QString& pfad, qint64 hoechstens) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    if (datei.size() > hoechstens) return std::nullopt;
    QByteArray bytes = datei.readAll();
    // The file may have grown since its size was taken.
    if (bytes.size() > hoechstens || datei.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

std::optional<QStringList> TextdateiLesen(const QString& pfad) {
    const auto bytes = DateiLesen(pfad, MaxTextdateiGroesse);
    if (!bytes) return std::nullopt;
    return ZeilenLesen(*bytes);
}

bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    // Qt 6.4 commits a file whose buffered bytes the disk refused: check that all of them arrived first.
    if (datei.write(inhalt) != inhalt.size() || !datei.flush() || datei.size() != inhalt.size()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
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

std::optional<int64_t> ZahlLesen(const QString& zeile) {
    qsizetype i = 0;
    while (i < zeile.size() && (zeile[i] == u' ' || zeile[i] == u'\t')) ++i;
    bool negativ = false;
    if (i < zeile.size() && (zeile[i] == u'+' || zeile[i] == u'-')) negativ = zeile[i++] == u'-';
    const qsizetype anfang = i;
    int64_t v = 0;
    while (i < zeile.size() && zeile[i] >= u'0' && zeile[i] <= u'9') {
        v = v * 10 + (zeile[i].unicode() - u'0');
        if (v > 0xFFFFFFFFll) return std::nullopt; // beyond any value the game stores
        ++i;
    }
    if (i == anfang) return std::nullopt;
    return negativ ? -v : v;
}
