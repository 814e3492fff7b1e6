// The chronicle file beside a saved game, and the chronicle as readable text.
#include "persistence/Chronikdatei.h"

#include "chronik/Chronik.h"
#include "model/Spielbrett.h"
#include "model/Spielstand.h"
#include "persistence/Spielstanddatei.h"
#include "persistence/Textdatei.h"
#include "platform/Port.h"

#include <QCryptographicHash>
#include <QLocale>
#include <algorithm>
#include <optional>

namespace {
// Turns the chronicle into lines of text beside a saved game and back. A file runs in a fixed
// order: heading, checksum of the saved game, standing, opening balances, rounds, entries, and a
// closing count. Since the checksum is taken from the saved game on disk, that game must be
// written before its chronicle. Reading builds a separate Chronikstand and hands it to
// ChronikFortsetzen only when the lines fit, so a refused file leaves the global Chronik alone.
// Each record has a writer and a reader that must change together, and the public wrappers hand
// out the same pairs one record at a time.
const QString Kopf = QStringLiteral("Kaufrado-Chronik 1");
// The blank at the end belongs to each of these keywords: the readers cut off exactly size()
// characters, which leaves the first field without a leading blank.
const QString Pruefwort = QStringLiteral("Spielstand ");
const QString Standwort = QStringLiteral("Stand ");
const QString Anfangwort = QStringLiteral("Anfang ");
const QString Verlaufwort = QStringLiteral("Verlauf ");
const QString Eintragwort = QStringLiteral("Eintrag ");
const QString Endewort = QStringLiteral("Ende ");

// The SHA-256 of the saved game's bytes as hex text. It binds a chronicle to one exact file: once
// a byte of the saved game differs, ChronikLesen refuses the chronicle beside it.
std::optional<QByteArray> Pruefsumme(const QString& kspPfad) {
    const auto bytes = DateiLesen(kspPfad, MaxTextdateiGroesse);
    if (!bytes) return std::nullopt;
    return QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex();
}

// One entry a line: line breaks and other control characters of a text are escaped.
QString Maskiert(const QString& text) {
    QString m;
    m.reserve(text.size());
    for (QChar c : text) {
        // The backslash must be doubled too. Otherwise a text that itself holds a backslash
        // followed by n would come back as a line break. A tab, which has no short form here,
        // becomes \x09.
        if (c == u'\\')
            m += QStringLiteral("\\\\");
        else if (c == u'\r')
            m += QStringLiteral("\\r");
        else if (c == u'\n')
            m += QStringLiteral("\\n");
        else if (c.unicode() < 0x20)
            m += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            m += c;
    }
    return m;
}

// Undoes Maskiert and accepts only the escapes it writes; an unknown or cut one makes the whole
// text invalid.
std::optional<QString> Entmaskiert(const QString& m) {
    QString text;
    text.reserve(m.size());
    for (qsizetype i = 0; i < m.size(); ++i) {
        if (m[i] != u'\\') {
            text += m[i];
            continue;
        }
        // Steps from the backslash to the character that names the escape; a lone backslash at the
        // end has none.
        if (++i >= m.size()) return std::nullopt;
        if (m[i] == u'\\') {
            text += u'\\';
        } else if (m[i] == u'r') {
            text += u'\r';
        } else if (m[i] == u'n') {
            text += u'\n';
        } else if (m[i] == u'x' && i + 2 < m.size()) {
            bool ok = false;
            const uint c = m.mid(i + 1, 2).toUInt(&ok, 16);
            // Maskiert uses this form only below 0x20, so \x41 is refused although it is valid
            // hex.
            if (!ok || c >= 0x20) return std::nullopt;
            text += QChar(static_cast<char16_t>(c));
            // Moves to the second hex digit; the loop's own step then goes on to the next
            // character.
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return text;
}

// A whole decimal number, with an optional sign, within lo..hi.
std::optional<int64_t> Ganz(QStringView s, int64_t lo, int64_t hi) {
    // The sign is taken off first and applied after the digits, so "-250" is gathered as 2, 25,
    // 250 and then negated before the range is checked.
    bool negativ = false;
    if (!s.isEmpty() && (s.front() == u'+' || s.front() == u'-')) {
        negativ = s.front() == u'-';
        s = s.mid(1);
    }
    // At most twelve digits keep v below 10^12, so the multiplication cannot overflow before the
    // range check. Leading zeros count as digits.
    if (s.isEmpty() || s.size() > 12) return std::nullopt;
    int64_t v = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9') return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    if (negativ) v = -v;
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

constexpr int64_t Grenze = int64_t{1} << 40; // far beyond any amount of the game

// Finds the kind by comparing the name with that of each value from 0 up to Verbindung. A kind
// numbered above Verbindung would not be recognised when read, so the bound has to move with the
// enum.
std::optional<Ereignis> ArtVon(const QString& name) {
    for (int i = 0; i <= static_cast<int>(Ereignis::Verbindung); ++i)
        if (EreignisName(static_cast<Ereignis>(i)) == name) return static_cast<Ereignis>(i);
    return std::nullopt;
}

// "Anfang T1 T2 T3 T4 L1 L2 L3 L4 J": the balances when the chronicle began.
QString AnfangZeile(const Geldaenderung& a) {
    // The keyword's blank is trimmed because each number brings its own in front. Seats count from
    // 1.
    QString z = Anfangwort.trimmed();
    for (std::size_t p = 1; p <= AnzahlSpieler; ++p) z += QLatin1Char(' ') + QString::number(a.Taler[p]);
    for (std::size_t p = 1; p <= AnzahlSpieler; ++p) z += QLatin1Char(' ') + QString::number(a.Limit[p]);
    return z + QLatin1Char(' ') + QString::number(a.Jackpot);
}

std::optional<Geldaenderung> AnfangLesen(const QString& zeile) {
    if (!zeile.startsWith(Anfangwort)) return std::nullopt;
    const QStringList t = zeile.mid(Anfangwort.size()).split(QLatin1Char(' '));
    // For four seats that is nine fields. split keeps empty parts, so a doubled blank changes the
    // count and the line is refused.
    if (t.size() != 2 * AnzahlSpieler + 1) return std::nullopt;
    Geldaenderung a;
    // The fields count from 0 and the seats from 1: t[0] and t[4] are the balance and limit of
    // seat 1, t[3] and t[7] those of seat 4.
    for (qsizetype i = 0; i < AnzahlSpieler; ++i) {
        const auto taler = Ganz(t[i], -Grenze, Grenze);
        const auto limit = Ganz(t[i + AnzahlSpieler], -Grenze, Grenze);
        if (!taler || !limit) return std::nullopt;
        a.Taler[static_cast<std::size_t>(i + 1)] = *taler;
        a.Limit[static_cast<std::size_t>(i + 1)] = *limit;
    }
    const auto jackpot = Ganz(t.last(), -Grenze, Grenze);
    if (!jackpot) return std::nullopt;
    a.Jackpot = *jackpot;
    return a;
}

// "Verlauf R V1 V2 V3 V4 M1M2M3M4"
std::optional<Rundenstand> VerlaufLesen(const QString& zeile) {
    // The keyword is cut off by length without a check, so callers must have tested for it first,
    // as ChronikLesen and ChronikVerlaufLesen do.
    const QStringList t = zeile.mid(Verlaufwort.size()).split(QLatin1Char(' '));
    if (t.size() != 2 + AnzahlSpieler) return std::nullopt;
    Rundenstand r;
    // Round 0 is allowed here, unlike in an entry: it is the state at the start, which
    // ChronikAlsText shows as "Start".
    const auto runde = Ganz(t[0], 0, HoechsteRunde);
    if (!runde) return std::nullopt;
    r.Runde = static_cast<int>(*runde);
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const auto v = Ganz(t[p], -Grenze, Grenze);
        if (!v) return std::nullopt;
        r.Vermoegen[static_cast<std::size_t>(p)] = *v;
    }
    // The last field has one digit a seat without blanks: "1011" means that seat 2 was not in the
    // game.
    const QString& mit = t[1 + AnzahlSpieler];
    if (mit.size() != AnzahlSpieler) return std::nullopt;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const QChar c = mit[p - 1];
        if (c != u'0' && c != u'1') return std::nullopt;
        r.ImSpiel[static_cast<std::size_t>(p)] = c == u'1';
    }
    return r;
}

// Must give the fields in the order VerlaufLesen expects: the round, a fortune for each seat, then
// the digits for taking part gathered in the same loop.
QString VerlaufZeile(const Rundenstand& r) {
    QString z = Verlaufwort + QString::number(r.Runde);
    QString mit;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        z += QLatin1Char(' ') + QString::number(r.Vermoegen[static_cast<std::size_t>(p)]);
        mit += r.ImSpiel[static_cast<std::size_t>(p)] ? QLatin1Char('1') : QLatin1Char('0');
    }
    return z + QLatin1Char(' ') + mit;
}

// The runner's form of the entry, its text escaped: "Eintrag R=N S=P ART [F=FELD] [WER:BETRAG ...] «TEXT»".
QString EintragZeile(const Chronikeintrag& e) {
    // Works on a copy, so that the chronicle keeps its plain text while a line break in it cannot
    // split the record in two.
    Chronikeintrag m = e;
    m.Text = Maskiert(e.Text);
    // Swaps the runner's leading word for the file's keyword by cutting its length. The rest of
    // ChronikZeile's format is therefore part of the file format, and EintragLesen must follow any
    // change to it.
    return Eintragwort + ChronikZeile(m).mid(QStringLiteral("CHRONIK ").size());
}

std::optional<Chronikeintrag> EintragLesen(const QString& zeile) {
    // The first " «" ends the fields, and the closing mark is looked for only at the very end, so
    // the text itself may contain both marks.
    const qsizetype k = zeile.indexOf(QStringLiteral(" «"));
    if (k < 0 || !zeile.endsWith(QStringLiteral("»"))) return std::nullopt;
    // Skips the blank and the opening mark and leaves out the closing one: in a line of 20
    // characters with k = 10 the text is the 7 characters from 12 to 18.
    const auto text = Entmaskiert(zeile.mid(k + 2, zeile.size() - k - 3));
    const QStringList t = zeile.mid(Eintragwort.size(), k - Eintragwort.size()).split(QLatin1Char(' '));
    if (!text || t.size() < 3 || !t[0].startsWith(QStringLiteral("R=")) ||
        !t[1].startsWith(QStringLiteral("S=")))
        return std::nullopt;
    const auto runde = Ganz(QStringView(t[0]).mid(2), 1, HoechsteRunde);
    const auto sitz = Ganz(QStringView(t[1]).mid(2), 0, AnzahlSpieler);
    const auto art = ArtVon(t[2]);
    if (!runde || !sitz || !art) return std::nullopt;
    Chronikeintrag e;
    e.Runde = static_cast<int>(*runde);
    e.Sitz = static_cast<int>(*sitz);
    e.Art = *art;
    e.Text = *text;
    for (qsizetype i = 3; i < t.size(); ++i) {
        const QString& w = t[i];
        // The field may stand only directly after the kind. Further back "F=3" is taken for an
        // amount and refused, as it has no colon.
        if (i == 3 && w.startsWith(QStringLiteral("F="))) {
            const auto f = Ganz(QStringView(w).mid(2), 1, AnzahlFelder);
            if (!f) return std::nullopt;
            e.Feld = static_cast<int>(*f);
            continue;
        }
        const qsizetype d = w.indexOf(QLatin1Char(':'));
        if (d < 0) return std::nullopt;
        const auto betrag = Ganz(QStringView(w).mid(d + 1), -Grenze, Grenze);
        const QStringView wer = QStringView(w).left(d);
        if (!betrag) return std::nullopt;
        // Points at the jackpot until the name before the colon says otherwise: "J:50" stays
        // there, "L2:50" goes to the limit of seat 2 and "2:50" to its Taler.
        int64_t* konto = &e.Geld.Jackpot;
        if (wer.startsWith(u'L')) {
            const auto p = Ganz(wer.mid(1), 1, AnzahlSpieler);
            // The length test refuses forms such as "L+2" or "L02", which Ganz alone would accept
            // as seat 2; the plain seat number below is held to one character likewise.
            if (!p || wer.size() != 2) return std::nullopt;
            konto = &e.Geld.Limit[static_cast<std::size_t>(*p)];
        } else if (wer != u"J") {
            const auto p = Ganz(wer, 1, AnzahlSpieler);
            if (!p || wer.size() != 1) return std::nullopt;
            konto = &e.Geld.Taler[static_cast<std::size_t>(*p)];
        }
        // The same account twice adds up; the sum is written as one amount and must be read again.
        *konto += *betrag;
        if (*konto < -Grenze || *konto > Grenze) return std::nullopt;
    }
    return e;
}

// The whole file, or nothing when any line is out of place.
std::optional<Chronikstand> ChronikLesen(const QStringList& zeilen, const QByteArray& pruefsumme) {
    // Five lines are the least: the four at the head and the closing count, with no rounds or
    // entries between. Testing the size first makes the fixed indices below valid.
    if (zeilen.size() < 5 || zeilen[0] != Kopf || zeilen[1] != Pruefwort + QString::fromLatin1(pruefsumme))
        return std::nullopt;
    Chronikstand c;
    const QStringList stand = zeilen[2].startsWith(Standwort)
                                  ? zeilen[2].mid(Standwort.size()).split(QLatin1Char(' '))
                                  : QStringList();
    // A missing keyword left the list empty, so a wrong line and a wrong number of fields both end
    // in the same refusal.
    const auto runde = stand.size() == 2 ? Ganz(stand[0], 1, HoechsteRunde) : std::nullopt;
    const auto letzter = stand.size() == 2 ? Ganz(stand[1], 0, AnzahlSpieler) : std::nullopt;
    if (!runde || !letzter) return std::nullopt;
    c.Runde = static_cast<int>(*runde);
    c.LetzterSitz = static_cast<int>(*letzter);
    const auto anfang = AnfangLesen(zeilen[3]);
    if (!anfang) return std::nullopt;
    c.Anfang = *anfang;
    qsizetype i = 4;
    // i carries on through both loops, so all rounds must come before all entries. A line out of
    // order stops the loops early and fails the test on the last line.
    for (; i < zeilen.size() && zeilen[i].startsWith(Verlaufwort); ++i) {
        const auto r = VerlaufLesen(zeilen[i]);
        // No round may lie beyond the one the standing names; the entries are held to the same
        // limit.
        if (!r || r->Runde > c.Runde) return std::nullopt;
        c.Verlauf.push_back(*r);
    }
    for (; i < zeilen.size() && zeilen[i].startsWith(Eintragwort); ++i) {
        const auto e = EintragLesen(zeilen[i]);
        if (!e || e->Runde > c.Runde) return std::nullopt;
        c.Eintraege.push_back(*e);
    }
    // The count at the end tells a whole file from a cut one.
    const QString ende = Endewort + QStringLiteral("%1 %2").arg(c.Verlauf.size()).arg(c.Eintraege.size());
    // With 2 rounds and 5 entries i stands at 11, so the file must have 12 lines and close with
    // "Ende 2 5". If the closing line is missing, the first test fails before zeilen[i] could
    // reach past the end.
    if (i != zeilen.size() - 1 || zeilen[i] != ende) return std::nullopt;
    return c;
}

// German grouping with an explicit plus for gains: 12500 becomes "+12.500", and a loss brings its
// own minus.
QString Betrag(int64_t b) {
    const QString z = QLocale(QLocale::German).toString(static_cast<qlonglong>(b));
    return b > 0 ? QLatin1Char('+') + z : z;
}

// Lists only the accounts that changed, as in "NAME +1.500, Jackpot -200". The result is empty
// when no money moved, which ChronikAlsText uses to leave out the brackets. Names are taken from
// Spiel at the time of the call, not from the entry.
QString Geldtext(const Geldaenderung& g) {
    QStringList teile;
    for (int p = 1; p <= AnzahlSpieler; ++p)
        if (const int64_t b = g.Taler[static_cast<std::size_t>(p)]; b != 0)
            teile << Spiel.Spielername[p] + QLatin1Char(' ') + Betrag(b);
    for (int p = 1; p <= AnzahlSpieler; ++p)
        if (const int64_t b = g.Limit[static_cast<std::size_t>(p)]; b != 0)
            teile << QStringLiteral("Limit ") + Spiel.Spielername[p] + QLatin1Char(' ') + Betrag(b);
    if (g.Jackpot != 0) teile << QStringLiteral("Jackpot ") + Betrag(g.Jackpot);
    return teile.join(QStringLiteral(", "));
}

// Pads with a zero, 7 to "07"; a longer number is not cut.
QString Zweistellig(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// The saved game's ending ".ksp" replaced, or the new ending added to any other name.
QString MitEndung(const QString& kspPfad, const QString& endung) {
    // Upper and lower case count alike: "Spiel.KSP" gives "Spiel.kvl", while "runde.sav" gives
    // "runde.sav.kvl".
    if (kspPfad.endsWith(QStringLiteral(".ksp"), Qt::CaseInsensitive)) return kspPfad.chopped(4) + endung;
    return kspPfad + endung;
}

void Speicherfehler() {
    Dialoge().Piepen(AnAlle, Ton::Einfach);
    Meldung(AnAlle, QStringLiteral("Sorry, der Spielverlauf konnte nicht gespeichert werden."),
            QStringLiteral("Fehler"), Symbol::Stop);
}
} // namespace

QString ChronikdateiPfad(const QString& kspPfad) {
    return MitEndung(kspPfad, QStringLiteral(".kvl"));
}

bool ChronikdateiSchreiben(const QString& kspPfad) {
    // Hashes the saved game as it lies on disk now. If it is saved again with other content, the
    // chronicle must be written again too.
    const auto summe = Pruefsumme(kspPfad);
    if (!summe) return false;
    QStringList z;
    z << Kopf << Pruefwort + QString::fromLatin1(*summe)
      << Standwort + QStringLiteral("%1 %2").arg(Chronik.Runde).arg(Chronik.LetzterSitz)
      << AnfangZeile(Chronik.Anfang);
    for (const Rundenstand& r : Chronik.Verlauf) z << VerlaufZeile(r);
    // The game under way: the games before it in the chronicle are not in the saved game either.
    const auto beginn = Chronik.Eintraege.begin() +
                        static_cast<std::ptrdiff_t>(std::min(Chronik.Beginn, Chronik.Eintraege.size()));
    // Beginn is capped at the number of entries above, because an iterator past the end would be
    // undefined: with 3 entries and a Beginn of 5 none is written.
    for (auto e = beginn; e != Chronik.Eintraege.end(); ++e) z << EintragZeile(*e);
    // Counts the entries written, not all in the chronicle: of 40 with Beginn at 30 it says 10,
    // which is what ChronikLesen will count.
    z << Endewort + QStringLiteral("%1 %2").arg(Chronik.Verlauf.size()).arg(Chronik.Eintraege.end() - beginn);
    return DateiSchreiben(ChronikdateiPfad(kspPfad),
                          (z.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

QString ChronikEintragZeile(const Chronikeintrag& e) {
    return EintragZeile(e);
}

// EintragLesen cuts the keyword off unseen, so a single line from elsewhere must be tested here.
std::optional<Chronikeintrag> ChronikEintragLesen(const QString& zeile) {
    if (!zeile.startsWith(Eintragwort)) return std::nullopt;
    return EintragLesen(zeile);
}

QString ChronikVerlaufZeile(const Rundenstand& r) {
    return VerlaufZeile(r);
}

std::optional<Rundenstand> ChronikVerlaufLesen(const QString& zeile) {
    if (!zeile.startsWith(Verlaufwort)) return std::nullopt;
    return VerlaufLesen(zeile);
}

QString ChronikAnfangZeile(const Geldaenderung& a) {
    return AnfangZeile(a);
}

// Needs no test of its own, since AnfangLesen checks the keyword itself.
std::optional<Geldaenderung> ChronikAnfangLesen(const QString& zeile) {
    return AnfangLesen(zeile);
}

void ChronikFortsetzen(Chronikstand neu) {
    // The load's entry, just made, begins the game again; the game's own story follows it, without the
    // entry that once began it.
    auto& alt = neu.Eintraege;
    if (!alt.empty() && (alt.front().Art == Ereignis::Laden || alt.front().Art == Ereignis::NeuesSpiel))
        alt.erase(alt.begin());
    // Entries are added behind those already there, while rounds, opening balances and standing
    // are replaced. Beginn is not touched here.
    Chronik.Eintraege.insert(Chronik.Eintraege.end(), alt.begin(), alt.end());
    Chronik.Verlauf = std::move(neu.Verlauf);
    Chronik.Anfang = neu.Anfang;
    Chronik.Runde = neu.Runde;
    Chronik.LetzterSitz = neu.LetzterSitz;
    // Comes last, so that the view finds the chronicle complete.
    Chronikansicht().ChronikGeaendert();
}

bool ChronikdateiLesen(const QString& kspPfad) {
    const auto summe = Pruefsumme(kspPfad);
    if (!summe) return false;
    const auto bytes = DateiLesen(ChronikdateiPfad(kspPfad), MaxTextdateiGroesse);
    if (!bytes) return false;
    const QString text = QString::fromUtf8(*bytes);
    // Text that is not UTF-8 comes back with replacement characters: the file is not one of ours.
    if (text.contains(QChar::ReplacementCharacter) || !text.endsWith(QLatin1Char('\n'))) return false;
    QStringList zeilen = text.split(QLatin1Char('\n'));
    // The text ends in a line feed, so split leaves an empty last part, which would upset the line
    // count. The loop after it drops a carriage return at a line's end, so line ends of both kinds
    // are read; one inside an entry's text is escaped and not affected.
    zeilen.removeLast();
    for (QString& z : zeilen)
        if (z.endsWith(QLatin1Char('\r'))) z.chop(1);
    auto neu = ChronikLesen(zeilen, *summe);
    if (!neu) return false;
    ChronikFortsetzen(std::move(*neu));
    return true;
}

QStringList ChronikAlsText() {
    const Zeitpunkt t = Takt().Jetzt();
    QStringList z;
    z << QStringLiteral("Kaufrado – Spielverlauf")
      << QStringLiteral("Gespeichert am %1.%2.%3 um %4:%5 Uhr")
             .arg(Zweistellig(t.Tag), Zweistellig(t.Monat), QString::number(t.Jahr), Zweistellig(t.Stunde),
                  Zweistellig(t.Minute));
    // No entry read from a file has round 0, so the first one gets its heading.
    int runde = 0;
    // Goes through the whole chronicle, including games before Beginn, which the chronicle file
    // leaves out.
    for (const Chronikeintrag& e : Chronik.Eintraege) {
        // A new game or a load begins its rounds again.
        if (e.Runde != runde || e.Art == Ereignis::NeuesSpiel || e.Art == Ereignis::Laden) {
            runde = e.Runde;
            z << QString() << QStringLiteral("Runde %1").arg(runde);
        }
        // replace changes a string in place, hence the copy: the chronicle's own text must stay as
        // it is.
        QString zeile = QStringLiteral("  ") + QString(e.Text).replace(QLatin1Char('\r'), QLatin1Char(' '));
        if (const QString geld = Geldtext(e.Geld); !geld.isEmpty())
            zeile += QStringLiteral("  [") + geld + u']';
        z << zeile;
    }
    if (Chronik.Verlauf.empty()) return z;
    // The fortunes as a table: a column for every seat that took part at some round's end.
    std::vector<int> sitze;
    for (int p = 1; p <= AnzahlSpieler; ++p)
        for (const Rundenstand& r : Chronik.Verlauf)
            if (r.ImSpiel[static_cast<std::size_t>(p)]) {
                sitze.push_back(p);
                // One round is enough; without the break the seat would get a column for each
                // round it played.
                break;
            }
    constexpr int Breite = 14;
    z << QString() << QStringLiteral("Vermögen nach jeder Runde des laufenden Spiels");
    // The heading and the rows below must use the same widths, 8 and then Breite, or the columns
    // no longer line up.
    QString kopf = QStringLiteral("Runde").leftJustified(8);
    for (int p : sitze) kopf += Spiel.Spielername[p].rightJustified(Breite);
    z << kopf;
    for (const Rundenstand& r : Chronik.Verlauf) {
        QString zeile = (r.Runde == 0 ? QStringLiteral("Start") : QString::number(r.Runde)).leftJustified(8);
        for (int p : sitze) {
            const auto s = static_cast<std::size_t>(p);
            // A seat not in the game at that round shows a dash, whatever fortune is stored for
            // it.
            zeile += (r.ImSpiel[s] ? QLocale(QLocale::German).toString(static_cast<qlonglong>(r.Vermoegen[s]))
                                   : QStringLiteral("–"))
                         .rightJustified(Breite);
        }
        z << zeile;
    }
    return z;
}

void SpielverlaufSpeichern() {
    // The saved game's name with the ending of a text file, or a name of its own.
    const QString vorschlag = Dateiname.isEmpty() ? QStringLiteral("Spielverlauf.txt")
                                                  : MitEndung(Dateiname, QStringLiteral(".txt"));
    const DateiWahl wahl = Dialoge().DateiDialog(AnAlle, false, vorschlag, Dateiart::Text);
    // Cancelling is the player's choice, so it ends without the error message; other outcomes
    // without a usable path lead to it.
    if (wahl.Ergebnis == DateiErgebnis::Abgebrochen) return;
    // The order matters: the file is written only when a path was really chosen, and a failed
    // write ends in the same message.
    if (wahl.Ergebnis != DateiErgebnis::Gewaehlt || wahl.Pfad.isEmpty() ||
        !DateiSchreiben(wahl.Pfad, (ChronikAlsText().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()))
        Speicherfehler();
}
