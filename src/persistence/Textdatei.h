// The files' boundary: windows-1252 text in CR LF lines, numbers as the game reads them, atomic writing.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QFile;
class QIODevice;

QString AusAnsi(const QByteArray& bytes);
// Characters without a windows-1252 byte become '?'; what AusAnsi read comes back as the same bytes.
QByteArray InAnsi(const QString& text);

// Splits at CR LF, a lone CR or a lone LF; a Ctrl-Z ends the text. A last line without its end counts.
QStringList ZeilenLesen(const QByteArray& bytes);
// Far beyond any file of the game; a larger file counts as unreadable rather than filling the memory.
constexpr qint64 MaxTextdateiGroesse = qint64{16} * 1024 * 1024;
// Opens a regular file (links followed) for reading. Anything else, a FIFO or a device, counts as
// unreadable and is never opened in a way that could block or read for ever.
bool RegulaereDateiOeffnen(QFile& datei, const QString& pfad);
// The whole file, or empty when it cannot be read or holds more than hoechstens bytes; reads at most one
// byte beyond.
std::optional<QByteArray> DateiLesen(const QString& pfad, qint64 hoechstens);
std::optional<QStringList> TextdateiLesen(const QString& pfad);

// A decimal number after optional blanks, read one character at a time; what follows it is skipped.
class Zahlleser {
public:
    void Zeichen(char16_t c);
    // Further characters change nothing.
    bool Entschieden() const { return Jetzt == Stand::Fertig || Jetzt == Stand::Keine; }
    // Empty when no number stands there.
    std::optional<int64_t> Ergebnis() const;

private:
    enum class Stand { Vorspann, Vorzeichen, Ziffern, Fertig, Keine };
    Stand Jetzt = Stand::Vorspann;
    bool Negativ = false;
    int64_t Wert = 0;
};

// A line as the streaming reader hands it on: no more of it than the caller asked to keep.
struct Stromzeile {
    QByteArrayView Anfang;       // the first bytes, at most as many as asked for; valid during the call
    bool Leer = true;            // the whole line is empty
    std::optional<int64_t> Zahl; // what ZahlLesen reads from the whole line
};
// Reads the lines of a device as ZeilenLesen splits them, keeping only the beginning of the current one;
// `zeile` returns false to stop early. False when a read fails or more than hoechstens bytes come.
bool ZeilenStroemen(QIODevice& quelle, qint64 hoechstens, qsizetype behalten,
                    const std::function<bool(const Stromzeile&)>& zeile);

// Every file the game writes is first written whole under the name of a temporary file beside it: its
// name, this ending and six letters, a name no player gives a file of their own.
inline constexpr QLatin1String Zwischenendung{".kaufrado-"};
QString Zwischendateiname(const QString& pfad);
// Writes the lines, each ending CR LF, replacing the old file only once the new one is complete and on
// the disk. CR, LF and Ctrl-Z inside a line are written as '?'.
bool TextdateiSchreiben(const QString& pfad, const QStringList& zeilen);
// Fails, leaving it alone, when the name leads to something other than a regular file (a device behind a
// link would otherwise be replaced) or to a file made read-only.
bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt);

// Before a file is written over: a regular file at pfad that `lesbar` finds damaged is renamed to
// pfad + ".defekt", replacing an older one. Gescheitert: it could not be kept and must not be written over.
enum class Aufbewahrung { Unnoetig, Aufbewahrt, Gescheitert };
Aufbewahrung BeschaedigteAufbewahren(const QString& pfad, const std::function<bool()>& lesbar);

// A decimal number after optional blanks; the rest of the line is skipped. Empty when no number stands there.
std::optional<int64_t> ZahlLesen(const QString& zeile);
// Read back as set exactly when the number is 1.
inline bool Flagge(int64_t v) {
    return v == 1;
}
inline QString FlaggeText(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}
