// Queued answers, random answers and transcript lines.
#include "skript/SkriptPlattform.h"

#include "model/Spielstand.h"
#include "model/Zufallsquelle.h"
#include "platform/Dialogbild.h"
#include <cstdint>

namespace {
// Answers the game's messages, dialogs and draws from queues filled beforehand and passes what is
// shown to Ausgabe as lines of text. A dialog writes its line first, then takes the front entry
// queued under its name and turns the words into its result, so the transcript already holds the
// dialog at which a run breaks off. A queued entry goes before a random one. Zufallsantworten,
// when set, fills in for an empty queue, and without it a dialog that needs a decision throws
// DrehbuchFehler. The casino differs: it takes one word per call from a shared line.
bool IstZahl(const QString& w, int von, int bis) {
    bool ok = false;
    const int v = w.toInt(&ok);
    // The flag is needed besides the range: toInt gives 0 for a word such as "abc", which would
    // pass wherever von is 0.
    return ok && v >= von && v <= bis;
}

// A typed text: "" types nothing.
QString Getippt(const QString& wort) {
    // Script words are split apart, so an empty field needs a visible mark to keep its place in
    // the line.
    return wort == QStringLiteral("\"\"") ? QString() : wort;
}
} // namespace

void SkriptPlattform::Zeile(const QString& zeile) const {
    if (Ausgabe) Ausgabe(zeile);
}

void SkriptPlattform::Angezeigt() const {
    if (NachAnzeige) NachAnzeige();
}

// Only a JaNein message uses up an answer. Any other kind returns OK at once and leaves Antworten
// untouched, so a script queues answers for questions alone.
Antwort SkriptPlattform::Meldung(Adressat an, const QString& text, const QString& titel, Symbol symbol,
                                 Knoepfe knoepfe, Besitzerfenster) {
    const bool janein = knoepfe == Knoepfe::JaNein;
    Zeile(MeldungZeile(titel, text, symbol, knoepfe));
    if (!janein) return Antwort::OK;
    bool ja;
    if (!Antworten.empty()) {
        ja = Antworten.front();
        Antworten.pop_front();
        // Told only for queued answers; a random one below leaves no trace in Spur.
        Verbraucht(QStringLiteral("ANTWORT"), an.Sitz);
    } else if (Zufallsantworten) {
        ja = Wuerfeln(1) == 1;
    } else {
        throw DrehbuchFehler(QStringLiteral("keine Antwort für die Frage «%1»").arg(Sichtbar(titel)));
    }
    Zeile(ja ? QStringLiteral("-> Ja") : QStringLiteral("-> Nein"));
    return ja ? Antwort::Ja : Antwort::Nein;
}

void SkriptPlattform::Piepen(Adressat, Ton ton) {
    Zeile(QStringLiteral("PIEP ") + TonName(ton));
}

// Needs Zufallsantworten to be set, since it is dereferenced unchecked; every caller tests it
// first. Callers count on a result from 0 to n with both ends possible, so Wuerfeln(1) is a coin
// toss and Wuerfeln(3) == 0 holds one time in four.
int SkriptPlattform::Wuerfeln(int n) {
    return GleichVerteilt(*Zufallsantworten, n);
}

// A queued number must fit the range asked for: with n = 5 a queued 6 throws instead of being cut
// down, which shows that script and game have drifted apart. Unlike answers and dialogs, numbers
// are not reported to Spur.
int SkriptPlattform::Zufall(int n) {
    if (Zufallszahlen.empty()) {
        if (Zufallsantworten) return Wuerfeln(n);
        throw DrehbuchFehler(QStringLiteral("keine Zufallszahl (0..%1) vorgegeben").arg(n));
    }
    const int z = Zufallszahlen.front();
    Zufallszahlen.pop_front();
    if (z < 0 || z > n)
        throw DrehbuchFehler(QStringLiteral("Zufallszahl %1 liegt nicht in 0..%2").arg(z).arg(n));
    return z;
}

void SkriptPlattform::HilfeZeigen(Adressat) {
    Zeile(QStringLiteral("HILFE"));
}

void SkriptPlattform::TippZeigen(Adressat, const QString& text) {
    Zeile(QStringLiteral("TIPP «%1»").arg(text));
}

void SkriptPlattform::Verbraucht(const QString& was, int sitz) const {
    if (Spur) Spur(QStringLiteral("%1 %2").arg(was).arg(sitz));
}

std::optional<QStringList> SkriptPlattform::Bedienung(const QString& dialog, Adressat an) {
    // find rather than the index operator, so that asking for a dialog without a queue adds no
    // entry to the map.
    auto it = Dialoge.find(dialog);
    if (it == Dialoge.end() || it->second.empty()) return std::nullopt;
    // Copied before pop_front, which destroys the entry. The caller's words are thus independent
    // of the queue.
    QStringList w = it->second.front();
    it->second.pop_front();
    Verbraucht(QStringLiteral("DIALOG ") + dialog, an.Sitz);
    return w;
}

// For dialogs that cannot close without a decision; those that only show something call Bedienung
// and accept that nothing is queued.
QStringList SkriptPlattform::BedienungOderFehler(const QString& dialog, Adressat an) {
    if (auto w = Bedienung(dialog, an)) return *w;
    throw DrehbuchFehler(QStringLiteral("keine Bedienung für %1 vorgegeben").arg(dialog));
}

KaufWahl SkriptPlattform::KaufDialog(Adressat an, const KaufDialogDaten& d,
                                     const std::function<void()>& genaueres) {
    Zeile(KaufDialogbild(d).Zeile());
    // The index operator creates an empty queue when the name is missing, which Bedienung treats
    // the same as no queue.
    if (Dialoge[QStringLiteral("KaufDialog")].empty() && Zufallsantworten) {
        if (Wuerfeln(3) == 0) genaueres();
        const int w = Wuerfeln(5);
        // Of the six values 0..5, three buy, two decline and one cancels.
        return w <= 2 ? KaufWahl::Kaufen : w <= 4 ? KaufWahl::NichtKaufen : KaufWahl::Abbrechen;
    }
    // The words act in order until one closes the dialog: "Genaueres Kaufen" calls genaueres() and
    // then buys, and words after the closing one are ignored. The entry has already left the
    // queue, so genaueres() may itself take queued entries.
    for (const QString& wort : BedienungOderFehler(QStringLiteral("KaufDialog"), an)) {
        if (wort == QStringLiteral("Genaueres"))
            genaueres();
        else if (wort == QStringLiteral("Kaufen"))
            return KaufWahl::Kaufen;
        else if (wort == QStringLiteral("NichtKaufen"))
            return KaufWahl::NichtKaufen;
        else if (wort == QStringLiteral("Abbrechen"))
            return KaufWahl::Abbrechen;
        else
            throw DrehbuchFehler(QStringLiteral("KaufDialog kennt «%1» nicht").arg(wort));
    }
    // Reached when the line is empty or holds nothing but "Genaueres".
    throw DrehbuchFehler(QStringLiteral("KaufDialog bleibt offen: kein Knopf vorgegeben"));
}

void SkriptPlattform::MietDialog(Adressat an, const MietDialogDaten& d, const std::function<void()>& zahlen) {
    Zeile(MietDialogbild(d).Zeile());
    // The random player has no choice here, because paying is the one way out.
    if (Dialoge[QStringLiteral("MietDialog")].empty() && Zufallsantworten) {
        zahlen();
        return;
    }
    for (const QString& wort : BedienungOderFehler(QStringLiteral("MietDialog"), an)) {
        if (wort == QStringLiteral("Zahlen")) {
            zahlen();
            return;
        }
        // Only the button closes this dialog: the cancel key is ignored.
        if (wort != QStringLiteral("Abbrechen"))
            throw DrehbuchFehler(QStringLiteral("MietDialog kennt «%1» nicht").arg(wort));
    }
    // A line of "Abbrechen" alone ends here; "Abbrechen Zahlen" pays.
    throw DrehbuchFehler(QStringLiteral("MietDialog bleibt offen: nur «Zahlen» schließt ihn"));
}

void SkriptPlattform::GeschaeftInfoDialog(Adressat an, const GeschaeftsDaten& d) {
    Zeile(GeschaeftsDialogbild(QStringLiteral("GeschaeftInfoDialog"), d).Zeile());
    // With nothing queued the dialog counts as closed, even without random answers. A queued line
    // must start with "OK"; value(0) yields an empty string for an empty line, which therefore
    // throws too.
    if (auto w = Bedienung(QStringLiteral("GeschaeftInfoDialog"), an);
        w && w->value(0) != QStringLiteral("OK"))
        throw DrehbuchFehler(QStringLiteral("GeschaeftInfoDialog kennt nur «OK»"));
}

std::optional<StatusWahl> SkriptPlattform::GeschaeftStatusDialog(Adressat an, const StatusDialogDaten& d) {
    Zeile(StatusDialogbild(d).Zeile());
    const QString name = QStringLiteral("GeschaeftStatusDialog");
    if (Dialoge[name].empty() && Zufallsantworten) {
        if (Wuerfeln(3) == 0) return std::nullopt;
        // Braces evaluate from left to right, so the same seed gives the same pair. The ranges
        // match those checked for a scripted line below.
        return StatusWahl{Wuerfeln(4), Wuerfeln(5)};
    }
    const QStringList w = BedienungOderFehler(name, an);
    if (w.value(0) == QStringLiteral("Abbrechen")) return std::nullopt;
    // "OK 2 5" gives the pair 2 and 5, while "OK 5 0" falls through to the error because the first
    // number ends at 4.
    if (w.size() == 3 && w[0] == QStringLiteral("OK") && IstZahl(w[1], 0, 4) && IstZahl(w[2], 0, 5))
        return StatusWahl{w[1].toInt(), w[2].toInt()};
    throw DrehbuchFehler(QStringLiteral("GeschaeftStatusDialog erwartet «OK B S» oder «Abbrechen»"));
}

std::optional<std::array<QString, 4>> SkriptPlattform::GeldDialog(Adressat an, const GeldDialogDaten& d) {
    Zeile(GeldDialogbild(d).Zeile());
    const QString name = QStringLiteral("GeldDialog");
    if (Dialoge[name].empty() && Zufallsantworten) {
        if (Wuerfeln(2) == 0) return std::nullopt;
        // Awkward input on purpose of the mix: empty, no number, negative, large, with a leading
        // blank and sign, and a lone minus.
        static const QStringList muster = {QStringLiteral(""),     QStringLiteral("abc"),
                                           QStringLiteral("-500"), QStringLiteral("123456"),
                                           QStringLiteral(" +77"), QStringLiteral("-")};
        std::array<QString, 4> t;
        for (int p = 0; p < 4; ++p) {
            // Draws 0..7 for six patterns: 0 to 5 pick one, 6 and 7 lead to a number from -20000
            // to 79999.
            const int w = Wuerfeln(static_cast<int>(muster.size()) + 1);
            t[static_cast<std::size_t>(p)] =
                w < muster.size() ? muster[w] : QString::number(Wuerfeln(99999) - 20000);
        }
        return t;
    }
    const QStringList w = BedienungOderFehler(name, an);
    if (w.value(0) == QStringLiteral("Abbrechen")) return std::nullopt;
    // All four fields must be given; one left empty is written as "" so that the count of five
    // holds.
    if (w.size() == 5 && w[0] == QStringLiteral("OK"))
        return std::array<QString, 4>{Getippt(w[1]), Getippt(w[2]), Getippt(w[3]), Getippt(w[4])};
    throw DrehbuchFehler(QStringLiteral("GeldDialog erwartet «OK T1 T2 T3 T4» oder «Abbrechen»"));
}

void SkriptPlattform::JackpotDialog(Adressat an, const QString& inhalt) {
    Zeile(JackpotDialogbild(inhalt).Zeile());
    if (auto w = Bedienung(QStringLiteral("JackpotDialog"), an); w && w->value(0) != QStringLiteral("OK"))
        throw DrehbuchFehler(QStringLiteral("JackpotDialog kennt nur «OK»"));
}

namespace {
// "OK TEXT" or "Abbrechen", for the dialogs with one edit field.
std::optional<QString> TextBedienung(const QString& name, const QStringList& w) {
    if (w.value(0) == QStringLiteral("Abbrechen")) return std::nullopt;
    // The words are joined again with single blanks, so "OK 12 000" types "12 000". A bare "OK"
    // and an "OK" followed by the empty mark both type nothing.
    if (w.value(0) == QStringLiteral("OK")) return Getippt(w.mid(1).join(QLatin1Char(' ')));
    throw DrehbuchFehler(QStringLiteral("%1 erwartet «OK TEXT» oder «Abbrechen»").arg(name));
}
} // namespace

std::optional<QString> SkriptPlattform::EinsatzDialog(Adressat an, const QString& vorgabe) {
    const QString name = QStringLiteral("EinsatzDialog");
    Zeile(EinsatzDialogbild(vorgabe).Zeile());
    if (Dialoge[name].empty() && Zufallsantworten) {
        static const QStringList muster = {QStringLiteral("1500"),  QStringLiteral("499"),
                                           QStringLiteral("abc"),   QStringLiteral(""),
                                           QStringLiteral("99999"), QStringLiteral("-3")};
        const int w = Wuerfeln(static_cast<int>(muster.size()));
        // The draw runs one past the last index, and that extra value, 6 here, stands for
        // cancelling.
        if (w == muster.size()) return std::nullopt;
        return muster[w];
    }
    return TextBedienung(name, BedienungOderFehler(name, an));
}

std::optional<QString> SkriptPlattform::AbkaufDialog(Adressat an, const QString& feldname,
                                                     const QString& preis) {
    const QString name = QStringLiteral("AbkaufDialog");
    Zeile(AbkaufDialogbild(feldname, preis).Zeile());
    if (Dialoge[name].empty() && Zufallsantworten) {
        if (Wuerfeln(4) == 0) return std::nullopt;
        // One time in six a text that is no number, otherwise an amount from -1000 to 59000.
        return Wuerfeln(5) == 0 ? QStringLiteral("x1") : QString::number(Wuerfeln(60000) - 1000);
    }
    return TextBedienung(name, BedienungOderFehler(name, an));
}

std::optional<NamenDialogDaten> SkriptPlattform::NamenDialog(Adressat an, const NamenDialogDaten& d) {
    const QString name = QStringLiteral("NamenDialog");
    Zeile(NamenDialogbild(d).Zeile());
    if (Dialoge[name].empty() && Zufallsantworten) {
        if (Wuerfeln(3) == 0) return std::nullopt;
        // Starts from the data shown, so the random player keeps the names and changes only the
        // seat switches.
        NamenDialogDaten n = d;
        for (int p = 0; p < 3; ++p) {
            n.SpieltMit[static_cast<std::size_t>(p)] = Wuerfeln(3) != 0;
            n.Automatisch[static_cast<std::size_t>(p)] = Wuerfeln(1) == 1;
        }
        return n;
    }
    const QStringList w = BedienungOderFehler(name, an);
    if (w.value(0) == QStringLiteral("Abbrechen")) return std::nullopt;
    // Eleven words: "OK", four names of one word each, and two switches for each of seats 2 to 4.
    if (w.size() == 11 && w[0] == QStringLiteral("OK")) {
        NamenDialogDaten n;
        for (int p = 0; p < 4; ++p) n.Namen[static_cast<std::size_t>(p)] = Getippt(w[1 + p]);
        bool ok = true;
        for (int p = 0; p < 3; ++p) {
            // Index p stands for seat p + 2, as the first seat has no switches: p = 0 reads words
            // 5 and 6, p = 2 reads words 9 and 10. One bad switch clears ok for good, and the
            // half-filled result is dropped for the error below.
            ok = ok && IstZahl(w[5 + 2 * p], 0, 1) && IstZahl(w[6 + 2 * p], 0, 1);
            n.SpieltMit[static_cast<std::size_t>(p)] = w[5 + 2 * p] == QStringLiteral("1");
            n.Automatisch[static_cast<std::size_t>(p)] = w[6 + 2 * p] == QStringLiteral("1");
        }
        if (ok) return n;
    }
    throw DrehbuchFehler(
        QStringLiteral("NamenDialog erwartet «OK N1 N2 N3 N4 M2 A2 M3 A3 M4 A4» oder «Abbrechen»"));
}

void SkriptPlattform::RangDialog(Adressat an, const RangDaten& d) {
    Zeile(RangDialogbild(d).Zeile());
    if (auto w = Bedienung(QStringLiteral("RangDialog"), an); w && w->value(0) != QStringLiteral("OK"))
        throw DrehbuchFehler(QStringLiteral("RangDialog kennt nur «OK»"));
}

DateiWahl SkriptPlattform::DateiDialog(Adressat an, bool laden, const QString& vorgabe, Dateiart art) {
    const QString name = QStringLiteral("DateiDialog");
    Zeile(DateiDialogbild(laden, vorgabe).Zeile());
    // The random player cancels or picks a fixed name by art; it never reports Fehler, which only
    // a script can bring about.
    if (Dialoge[name].empty() && Zufallsantworten)
        return Wuerfeln(1) == 0
                   ? DateiWahl{}
                   : DateiWahl{DateiErgebnis::Gewaehlt, art == Dateiart::Text ? QStringLiteral("zufall.txt")
                                                                              : QStringLiteral("zufall.ksp")};
    const QStringList w = BedienungOderFehler(name, an);
    // A default DateiWahl stands for cancelling, here as in the random branch.
    if (w.value(0) == QStringLiteral("Abbrechen")) return {};
    if (w.value(0) == QStringLiteral("Fehler")) return {DateiErgebnis::Fehler, {}};
    // The path may contain blanks, since everything after "Datei" is joined again.
    if (w.value(0) == QStringLiteral("Datei") && w.size() >= 2)
        return {DateiErgebnis::Gewaehlt, w.mid(1).join(QLatin1Char(' '))};
    throw DrehbuchFehler(QStringLiteral("DateiDialog erwartet «Datei PATH», «Abbrechen» oder «Fehler»"));
}

void SkriptPlattform::KasinoOeffnen(Adressat, const QString& titel) {
    Zeile(KasinoZeile(titel));
}

KasinoBefehl SkriptPlattform::BefehlHolen() {
    // The position of a word is cast to KasinoBefehl below, so this order must match the order of
    // that enum.
    static const std::array<QString, 5> namen = {QStringLiteral("Ziehe"), QStringLiteral("Bank"),
                                                 QStringLiteral("Noch"), QStringLiteral("Beenden"),
                                                 QStringLiteral("Abbruch")};
    // A reference, because words are removed from the queued line itself and the rest must remain
    // for the next call.
    auto& schlange = Dialoge[QStringLiteral("Kasino")];
    if (schlange.empty() && Zufallsantworten) return static_cast<KasinoBefehl>(Wuerfeln(4));
    if (schlange.empty() || schlange.front().isEmpty())
        throw DrehbuchFehler(QStringLiteral("kein Befehl für das Kasino vorgegeben"));
    // One queued line holds the commands in order; each call takes the next word.
    if (!Kasinozug) Verbraucht(QStringLiteral("DIALOG Kasino"), Spiel.AmZug);
    const QString wort = schlange.front().takeFirst();
    // For "Ziehe Ziehe Bank" this is true, true and then false, so Spur hears of the line once, at
    // the first "Ziehe". The emptied line is then removed, and the next call starts a new one.
    Kasinozug = !schlange.front().isEmpty();
    if (schlange.front().isEmpty()) schlange.pop_front();
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (namen[i] == wort) return static_cast<KasinoBefehl>(i);
    throw DrehbuchFehler(QStringLiteral("Kasino kennt «%1» nicht").arg(wort));
}
