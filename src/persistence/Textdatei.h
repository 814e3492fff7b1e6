// The files' boundary: windows-1252 text in CR LF lines, numbers as the game reads them, atomic writing.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

QString AusAnsi(const QByteArray& bytes);
// Characters without a windows-1252 byte become '?'; what AusAnsi read comes back as the same bytes.
QByteArray InAnsi(const QString& text);

// Splits at CR LF, a lone CR or a lone LF; a Ctrl-Z ends the text. A last line without its end counts.
QStringList ZeilenLesen(const QByteArray& bytes);
// Far beyond any file of the game; a larger file counts as unreadable rather than filling the memory.
constexpr qint64 MaxTextdateiGroesse = qint64{16} * 1024 * 1024;
// The whole file, or empty when it cannot be read or holds more than hoechstens bytes.
std::optional<QByteArray> DateiLesen(const QString& pfad, qint64 hoechstens);
std::optional<QStringList> TextdateiLesen(const QString& pfad);

// Writes the lines, each ending CR LF, replacing the old file only once the new one is complete.
// CR, LF and Ctrl-Z inside a line are written as '?'.
bool TextdateiSchreiben(const QString& pfad, const QStringList& zeilen);
bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt);

// A decimal number after optional blanks; the rest of the line is skipped. Empty when no number stands there.
std::optional<int64_t> ZahlLesen(const QString& zeile);
// Read back as set exactly when the number is 1.
inline bool Flagge(int64_t v) {
    return v == 1;
}
inline QString FlaggeText(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}
