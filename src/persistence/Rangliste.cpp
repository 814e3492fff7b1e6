// The ranking list: the 32-byte records of "Kaufrado.rng", the placing rule and the RangDialog.
#include "persistence/Rangliste.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "model/Vermoegen.h"
#include "persistence/Textdatei.h"
#include "platform/Port.h"

#include <algorithm>
#include <limits>

// Keeps the best results in places counted from 1, sorted by falling fortune, and stores them as
// fixed-size binary records. RanglisteZeigen leads the way through: read the file or fall back to
// defaults, enter the game's results if asked, show the list, and write it back. The sorting is
// the rule everything rests on: ErgebnisseEintragen relies on it and keeps it, and ListeLesen
// refuses a file that breaks it.
Reihe<RangEintrag, RangPlaetze> Rangliste;

namespace {
const QString Dateiname = QStringLiteral("Kaufrado.rng");
constexpr qint64 Dateigroesse = qint64{RangPlaetze} * RangEintragGroesse;

// The short strings of a record: offset of the length byte and number of character places.
struct KurzText {
    int Stelle, Platz;
};
// The length byte comes first and the characters follow: the date fills 11 to 20 and the time 22
// to 26. Byte 27 is the holdings, 28 to 31 the fortune. Moving one of these makes existing files
// unreadable.
constexpr KurzText NameFeld{0, MaxNamenLaenge};
constexpr KurzText DatumFeld{10, 10};
constexpr KurzText UhrzeitFeld{21, 5};
constexpr int BesitzStelle = 27;
constexpr int VermoegenStelle = 28;

// Fills each place of a new list. Equal fortunes count as sorted, and a result of -99999 or better
// displaces one.
RangEintrag Vorgabe() {
    return {QStringLiteral("Mr.Nine"), QStringLiteral("09.09.99"), QStringLiteral("09:09"), 9, -99999};
}

// char may be signed; without the cast a byte such as 0xC8 would turn negative and spoil lengths
// and the fortune's bits.
uint8_t Byte(const QByteArray& b, qsizetype i) {
    return static_cast<uint8_t>(b[i]);
}

std::optional<QString> TextLesen(const QByteArray& satz, KurzText t) {
    const int laenge = Byte(satz, t.Stelle);
    // A longer text would run into the next field, so the record counts as damaged.
    if (laenge > t.Platz) return std::nullopt;
    return AusAnsi(satz.mid(t.Stelle + 1, laenge));
}

void TextSchreiben(QByteArray& satz, KurzText t, const QString& text) {
    // Unused places stay zero.
    const QByteArray bytes = InAnsi(Kuerzen(text, t.Platz));
    // The length is that of the converted bytes, since these are what TextLesen cuts out again.
    satz[t.Stelle] = static_cast<char>(bytes.size());
    for (qsizetype k = 0; k < bytes.size(); ++k) satz[t.Stelle + 1 + k] = bytes[k];
}

std::optional<RangEintrag> SatzLesen(const QByteArray& satz) {
    const auto name = TextLesen(satz, NameFeld);
    const auto datum = TextLesen(satz, DatumFeld);
    const auto uhrzeit = TextLesen(satz, UhrzeitFeld);
    if (!name || !datum || !uhrzeit) return std::nullopt;
    uint32_t v = 0;
    // The lowest byte is stored first, so the loop starts at the highest: 61 79 FE FF gives
    // 0xFFFE7961, which as a signed number is -99999.
    for (int k = 3; k >= 0; --k) v = (v << 8) | Byte(satz, VermoegenStelle + k);
    return RangEintrag{*name, *datum, *uhrzeit, Byte(satz, BesitzStelle), static_cast<int32_t>(v)};
}

QByteArray SatzBytes(const RangEintrag& e) {
    QByteArray satz(RangEintragGroesse, '\0');
    TextSchreiben(satz, NameFeld, e.Name);
    TextSchreiben(satz, DatumFeld, e.Datum);
    TextSchreiben(satz, UhrzeitFeld, e.Uhrzeit);
    satz[BesitzStelle] = static_cast<char>(e.Besitz);
    const auto v = static_cast<uint32_t>(e.Vermoegen);
    for (int k = 0; k < 4; ++k) satz[VermoegenStelle + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    return satz;
}

QString Zweistellig(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

RangDaten Anzeige() {
    RangDaten d;
    for (int k = 1; k <= RangPlaetze; ++k) {
        const RangEintrag& e = Rangliste[k];
        // Places count from 1, the dialog's data from 0.
        d[static_cast<std::size_t>(k - 1)] = {e.Name, e.Datum, e.Uhrzeit, Zahl(e.Besitz), Zahl(e.Vermoegen)};
    }
    return d;
}

// The list in the file, without a word to the player; empty when it is missing or damaged.
std::optional<Reihe<RangEintrag, RangPlaetze>> ListeLesen() {
    const auto bytes = DateiLesen(Dateiname, Dateigroesse);
    if (!bytes || bytes->size() != Dateigroesse) return std::nullopt;
    Reihe<RangEintrag, RangPlaetze> liste;
    for (int k = 1; k <= RangPlaetze; ++k) {
        const auto e = SatzLesen(bytes->mid(qsizetype{k - 1} * RangEintragGroesse, RangEintragGroesse));
        // Every written record has a time of five characters: one that would be written as zeros was never
        // written, it is what a crash or a broken disk leaves in place of the list.
        if (e && SatzBytes(*e).count('\0') == RangEintragGroesse) return std::nullopt;
        // The list is kept sorted; a file out of order is as damaged as one cut short.
        if (!e || (k > 1 && e->Vermoegen > liste[k - 1].Vermoegen)) return std::nullopt;
        liste[k] = *e;
    }
    return liste;
}
} // namespace

// On failure only the message is given and Rangliste stays as it was; filling it with defaults is
// left to the caller.
bool RanglisteLesen() {
    const auto liste = ListeLesen();
    if (!liste) {
        Dialoge().Piepen(AnAlle, Ton::Einfach);
        Meldung(
            AnAlle,
            QStringLiteral("Die Rangliste konnte nicht geladen werden. Es wurde daher eine neue erstellt."),
            QStringLiteral("Hinweis"), Symbol::Information);
        return false;
    }
    Rangliste = *liste;
    return true;
}

void RanglisteSchreiben() {
    QByteArray inhalt;
    for (const RangEintrag& e : Rangliste) inhalt += SatzBytes(e);
    // Tests the old file with the silent ListeLesen, since RanglisteLesen would show its own
    // message and overwrite the list about to be saved.
    const Aufbewahrung alt = BeschaedigteAufbewahren(Dateiname, [] { return ListeLesen().has_value(); });
    if (alt == Aufbewahrung::Aufbewahrt)
        Meldung(AnAlle,
                QString::fromUtf8("Die bisherige Rangliste ließ sich nicht lesen. Sie bleibt als ") +
                    Dateiname + QStringLiteral(".defekt erhalten."),
                QStringLiteral("Rangliste"), Symbol::Ausruf);
    if (alt != Aufbewahrung::Gescheitert && DateiSchreiben(Dateiname, inhalt)) return;
    Dialoge().Piepen(AnAlle, Ton::Einfach);
    Meldung(
        AnAlle,
        QString::fromUtf8("Die Rangliste konnte nicht gespeichert werden. Bitte prüfen Sie den Datenträger."),
        QStringLiteral("Problem"), Symbol::Information);
}

void ErgebnisseEintragen() {
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        if (!Spiel.Spieler[p].SpieltMit) continue;
        const int32_t v = Vermoegen(p);
        // A result equal to the last place still gets in, in keeping with the rule for ties below.
        if (v < Rangliste[RangPlaetze].Vermoegen) continue;
        // Climbs past equal fortunes, so the newer result stands ahead. In a list of 900, 500,
        // 500, 100 a new 500 stops at place 2, both old ones move down and the 100 drops out.
        int d = RangPlaetze;
        while (d > 1 && Rangliste[d - 1].Vermoegen <= v) --d;
        // Moves from the bottom up, so that each record is copied before it is overwritten.
        for (int k = RangPlaetze; k > d; --k) Rangliste[k] = Rangliste[k - 1];
        const Zeitpunkt t = Takt().Jetzt();
        Rangliste[d] = {Spiel.Spielername[p],
                        Zweistellig(t.Tag) + QLatin1Char('.') + Zweistellig(t.Monat) + QLatin1Char('.') +
                            QStringLiteral("%1").arg(t.Jahr, 4, 10, QLatin1Char('0')),
                        Zweistellig(t.Stunde) + QLatin1Char(':') + Zweistellig(t.Minute),
                        static_cast<uint8_t>(AnzahlGeschaefte(p)), v};
    }
}

void RanglisteZeigen(bool Eintragen) {
    // The list must be filled before results are entered, because they are compared with its last
    // place.
    if (!RanglisteLesen()) std::fill(Rangliste.begin(), Rangliste.end(), Vorgabe());
    if (Eintragen) ErgebnisseEintragen();
    Dialoge().RangDialog(AnAlle, Anzeige());
    // Merely looking at the list writes nothing, so a damaged file then stays where it is.
    if (Eintragen) RanglisteSchreiben();
}
