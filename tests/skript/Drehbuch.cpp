// The script interpreter of kaufrado-drehbuch.
#include "skript/Drehbuch.h"

#include "chronik/Chronik.h"
#include "computer/Vorausschau.h"
#include "model/Spielstand.h"
#include "netz/Protokoll.h"
#include "persistence/Textdatei.h"
#include "shell/Befehle.h"
#include "shell/Sicherung.h"
#include "skript/SkriptPlattform.h"

#include <QRegularExpression>
#include <stdexcept>

namespace {
// Runs the lines of a script against the one global game, with a scripted platform in place of
// windows, dice and clock. Abspielen starts the program and sends line after line through
// ZeileAusfuehren, which either queues something on the platform (numbers, answers, dialog input)
// or calls a command of the game. What a command will ask for therefore has to be queued by
// earlier lines. A malformed line throws DrehbuchFehler and a broken game rule Regelbruch; the
// free functions at the end turn these into a text or an exit status. Vorbereiten is the smaller
// way in, for set-up lines on a game already running.
int Ganzzahl(const QString& wort, int von, int bis) {
    bool ok = false;
    // Read as 64 bits, so that 3000000000 fails the range test instead of wrapping into an int. A
    // missing word arrives here as empty text and leaves ok false.
    const qlonglong v = wort.toLongLong(&ok);
    if (!ok || v < von || v > bis)
        throw DrehbuchFehler(QStringLiteral("«%1» ist keine Zahl von %2 bis %3").arg(wort).arg(von).arg(bis));
    return static_cast<int>(v);
}

// Written as a subtraction because 2147483648 does not fit an int, so the plain literal with a
// minus sign would have a wider type.
constexpr int MinTaler = -2147483647 - 1;
constexpr uint64_t StarkeSaat = 20261220;
constexpr int MaxTaler = 2147483647;

// Only 0 and 1 pass; a 2 or a word such as Ja throws like any other bad number.
bool Flagge01(const QString& wort) {
    return Ganzzahl(wort, 0, 1) == 1;
}

// A command left the game breaking one of its rules: the script cannot go on, and the runner reports an
// internal error rather than playing on from a state the game never has.
struct Regelbruch : std::runtime_error {
    // The text is held as UTF-8 and read back with fromStdString, so umlauts in a rule survive the
    // trip.
    explicit Regelbruch(const QString& regel) : std::runtime_error(regel.toStdString()) {}
};

// Connects the game to its own platform for as long as it lives. The connection is global, so
// whoever needs the former one afterwards must save it first, as VorspannAnwenden does.
class Skriptlauf {
public:
    Skriptlauf(const std::function<void(const QString&)>& ausgabe,
               const std::function<void(const QString&)>& spur) {
        Plattform.Ausgabe = ausgabe;
        Plattform.Spur = spur;
        AllesAnschliessen(Plattform);
        // The strong computer thinks on its own dice, the same in every run of a script.
        VorausschauSaeen(StarkeSaat);
    }
    // Also runs when a script error leaves Abspielen, and before the members are destroyed, so the
    // game is disconnected while Plattform still exists.
    ~Skriptlauf() { AllesTrennen(); }

    // Only the set-up lines, on the game as it stands: the state, the files, the queued chance and the
    // clock, for a game server's test set-up.
    void Vorbereiten(const QStringList& zeilen) {
        // Commands that play, and answers to them, are left out: ZeileAusfuehren would carry them
        // out on the running game.
        static const QStringList erlaubt = {QStringLiteral("setze"),  QStringLiteral("uhr"),
                                            QStringLiteral("datei"),  QStringLiteral("datei-roh"),
                                            QStringLiteral("zufall"), QStringLiteral("wuerfel")};
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (Uebergehen(zeilen[i])) continue;
            // Uebergehen has sorted out blank lines, so there is at least one word and w[0]
            // exists.
            const QStringList w = zeilen[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!erlaubt.contains(w[0]))
                throw DrehbuchFehler(QString::fromUtf8("«%1» gehört nicht in einen Vorspann").arg(w[0]));
            // A file block spans several lines. DateiAnlegen returns the index of its `ende`, and
            // the loop's ++i steps past that.
            if (w[0] == QStringLiteral("datei"))
                i = DateiAnlegen(zeilen, i);
            else
                ZeileAusfuehren(w, zeilen[i]);
        }
    }
    const SkriptPlattform& Welt() const { return Plattform; }
    // Tells a clock set by the script from the value Plattform.Uhr holds anyway.
    bool UhrGestellt = false;

    void Abspielen(const QStringList& zeilen) {
        qsizetype i = 0;
        auto woerter = [](const QString& z) { return z.split(QLatin1Char(' '), Qt::SkipEmptyParts); };
        // A first line `bildschirm W H` sets the screen for the start-up.
        while (i < zeilen.size() && Uebergehen(zeilen[i])) ++i;
        // Counts only as the first line that is neither blank nor a comment. Further down,
        // `bildschirm` reaches ZeileAusfuehren and is an unknown command.
        if (i < zeilen.size() && woerter(zeilen[i]).value(0) == QStringLiteral("bildschirm")) {
            const QStringList w = woerter(zeilen[i]);
            if (w.size() != 3) throw DrehbuchFehler(QStringLiteral("bildschirm erwartet W H"));
            BildschirmBreite = Ganzzahl(w[1], 1, 100000);
            // The height has to be a number in range but has no further effect.
            Ganzzahl(w[2], 1, 100000);
            ++i;
        }
        // Comes before every other line, so this first start does not see files the script
        // creates. A script that wants them found at start-up writes them and then uses
        // `neustart`.
        Starten();
        for (; i < zeilen.size(); ++i) {
            if (Uebergehen(zeilen[i])) continue;
            const QStringList w = woerter(zeilen[i]);
            if (w[0] == QStringLiteral("datei")) {
                // File blocks are neither reported to Spur nor followed by the rule check.
                i = DateiAnlegen(zeilen, i);
                continue;
            }
            // Lines are counted from 1, and AmZug is read before the line runs: it names the seat
            // to move at that moment, not the one the line leads to.
            if (Plattform.Spur)
                Plattform.Spur(QStringLiteral("ZEILE %1 AMZUG %2").arg(i + 1).arg(Spiel.AmZug));
            ZeileAusfuehren(w, zeilen[i]);
            // Checked after each single line, `setze` included. A state built from several `setze`
            // lines must therefore keep the rules at every step between them.
            if (!GebrocheneRegel().isEmpty()) throw Regelbruch(GebrocheneRegel());
        }
    }

private:
    SkriptPlattform Plattform;
    // Used when the script names no screen, and kept for each `neustart`.
    int BildschirmBreite = 800;

    void Starten() {
        ProgrammStarten(BildschirmBreite);
        HauptfensterErzeugt();
    }

    // The program ends as a crash would end it and starts again; the queues stay as they are.
    void Neustarten() {
        AllesVergessen();
        // The platform object outlives the restart, so what belongs to the old window is reset by
        // hand.
        Plattform.WuerfelKnopfFrei = false;
        Plattform.Geschlossen = false;
        Starten();
    }

    // A # begins a comment only at the start of a line, blanks aside; later in a line it belongs
    // to the text.
    static bool Uebergehen(const QString& zeile) {
        const QString t = zeile.trimmed();
        return t.isEmpty() || t.startsWith(QLatin1Char('#'));
    }

    // The rest of the line after the first n words.
    static QString Rest(const QString& zeile, int n) {
        // Takes leading blanks, one word and at most one blank after it. From `setze Spielername 2
        // Anna`, with two blanks before the name, three rounds leave the name with one blank in
        // front.
        static const QRegularExpression wortUndLeer(QStringLiteral("^\\s*\\S+\\s?"));
        QString r = zeile;
        for (int k = 0; k < n; ++k) r.remove(wortUndLeer);
        return r;
    }

    // The name is the rest of the line and may contain blanks. The lines up to `ende` are taken as
    // they stand, blank ones and those with # too. Nothing is written until `ende` is found, so an
    // unfinished block leaves no file.
    qsizetype DateiAnlegen(const QStringList& zeilen, qsizetype i) {
        const QString name = Rest(zeilen[i], 1).trimmed();
        if (name.isEmpty()) throw DrehbuchFehler(QStringLiteral("datei ohne Namen"));
        QStringList inhalt;
        for (++i; i < zeilen.size(); ++i) {
            if (zeilen[i].trimmed() == QStringLiteral("ende")) {
                if (!TextdateiSchreiben(name, inhalt))
                    throw DrehbuchFehler(QStringLiteral("Datei %1 lässt sich nicht schreiben").arg(name));
                return i;
            }
            inhalt << zeilen[i];
        }
        throw DrehbuchFehler(QStringLiteral("datei %1 ohne «ende»").arg(name));
    }

    void RohdateiAnlegen(const QString& zeile) {
        // Here the name is a single word, since the words after it are the bytes.
        const QStringList w = Rest(zeile, 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.isEmpty()) throw DrehbuchFehler(QStringLiteral("datei-roh ohne Namen"));
        // The hex digits may be grouped with blanks as the script likes. With none at all the file
        // is created empty.
        const QString hex = w.mid(1).join(QString());
        const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
        // fromHex skips characters that are no hex digits and accepts an odd number of digits, so
        // its result alone would not show a typing error.
        if (hex.size() % 2 != 0 || bytes.size() * 2 != hex.size() ||
            hex.contains(QRegularExpression(QStringLiteral("[^0-9A-Fa-f]"))))
            throw DrehbuchFehler(QStringLiteral("datei-roh: «%1» sind keine Hex-Paare").arg(hex));
        if (!DateiSchreiben(w[0], bytes))
            throw DrehbuchFehler(QStringLiteral("Datei %1 lässt sich nicht schreiben").arg(w[0]));
    }

    void Setze(const QStringList& w, const QString& zeile) {
        // value() returns a copy, which the const reference keeps alive to the end of the method.
        // A bare `setze` gives an empty name here and is refused further down.
        const QString& was = w.value(1);
        // A word that is missing becomes empty text, which Ganzzahl refuses.
        auto zahl = [&w](int k, int von, int bis) { return Ganzzahl(w.value(k), von, bis); };
        static const QStringList spielerWerte = {
            QStringLiteral("Taler"),       QStringLiteral("Limit"),     QStringLiteral("Position"),
            QStringLiteral("Zaehler"),     QStringLiteral("SpieltMit"), QStringLiteral("Verloren"),
            QStringLiteral("Automatisch"), QStringLiteral("ImUrlaub"),  QStringLiteral("Spielername")};
        static const QStringList feldWerte = {QStringLiteral("Besitzer"), QStringLiteral("Ausbau"),
                                              QStringLiteral("Aufschlag"), QStringLiteral("Markiert"),
                                              QStringLiteral("AnfrageErlaubt")};
        if (spielerWerte.contains(was)) {
            Spieler& s = Spiel.Spieler[zahl(2, 1, AnzahlSpieler)];
            const int p = zahl(2, 1, AnzahlSpieler);
            if (was == QStringLiteral("Spielername")) {
                // Handled before the words are counted, because a name may contain blanks. It may
                // also be missing: `setze Spielername 2` empties the name of seat 2.
                Spiel.Spielername[p] = Rest(zeile, 3).left(MaxNamenLaenge);
                return;
            }
            if (w.size() != 4) throw DrehbuchFehler(QStringLiteral("setze %1 erwartet P N").arg(was));
            // The last else of this chain takes whatever is left, now ImUrlaub. A name added to
            // spielerWerte needs a branch of its own, or it would set that flag.
            if (was == QStringLiteral("Taler"))
                s.Taler = zahl(3, MinTaler, MaxTaler);
            else if (was == QStringLiteral("Limit"))
                s.Limit = zahl(3, MinTaler, MaxTaler);
            else if (was == QStringLiteral("Position"))
                s.Position = static_cast<uint8_t>(zahl(3, 0, AnzahlFelder));
            else if (was == QStringLiteral("Zaehler"))
                s.Zaehler = static_cast<uint8_t>(zahl(3, 0, 255));
            else if (was == QStringLiteral("SpieltMit"))
                s.SpieltMit = Flagge01(w[3]);
            else if (was == QStringLiteral("Verloren"))
                s.Verloren = Flagge01(w[3]);
            else if (was == QStringLiteral("Automatisch"))
                s.Automatisch = Flagge01(w[3]);
            else
                s.ImUrlaub = Flagge01(w[3]);
            return;
        }
        if (feldWerte.contains(was)) {
            if (w.size() != 4) throw DrehbuchFehler(QStringLiteral("setze %1 erwartet F N").arg(was));
            const int f = zahl(2, 1, AnzahlFelder);
            Feld& feld = Spiel.Feld[f];
            // The same holds here: the last else stands for AnfrageErlaubt, so feldWerte and the
            // branches must be changed together. Ausbau is set through AusbauSetzen and not in the
            // field directly.
            if (was == QStringLiteral("Besitzer"))
                feld.Besitzer = static_cast<uint8_t>(zahl(3, 0, AnzahlSpieler));
            else if (was == QStringLiteral("Ausbau"))
                AusbauSetzen(f, zahl(3, 0, AnzahlStufen));
            else if (was == QStringLiteral("Aufschlag"))
                feld.Aufschlag = static_cast<uint8_t>(zahl(3, 0, 255));
            else if (was == QStringLiteral("Markiert"))
                feld.Markiert = Flagge01(w[3]);
            else
                feld.AnfrageErlaubt = Flagge01(w[3]);
            return;
        }
        // What remains concerns the whole game and takes one value. The count is tested before the
        // name, so an unknown name with too many words gets this message.
        if (w.size() != 3) throw DrehbuchFehler(QStringLiteral("setze %1: falsche Zahl von Werten").arg(was));
        if (was == QStringLiteral("AmZug"))
            Spiel.AmZug = static_cast<uint8_t>(zahl(2, 1, AnzahlSpieler));
        else if (was == QStringLiteral("Jackpot"))
            Spiel.Jackpot = zahl(2, MinTaler, MaxTaler);
        else if (was == QStringLiteral("Handelspreis"))
            Spiel.Handelspreis = zahl(2, MinTaler, MaxTaler);
        else if (was == QStringLiteral("FragenStellen"))
            Optionen.FragenStellen = Flagge01(w[2]);
        else if (was == QStringLiteral("GeldImUrlaub"))
            Optionen.GeldImUrlaub = Flagge01(w[2]);
        else if (was == QStringLiteral("AutodialogeZeigen"))
            Optionen.AutodialogeZeigen = Flagge01(w[2]);
        else
            throw DrehbuchFehler(QStringLiteral("setze kennt «%1» nicht").arg(was));
    }

    void Uhr(const QStringList& w) {
        // The number of digits is fixed: 2026-1-5 does not match, 2026-01-05 does. Missing words
        // are empty and do not match either.
        static const QRegularExpression datum(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
        static const QRegularExpression zeit(QStringLiteral("^(\\d{2}):(\\d{2})$"));
        const auto d = datum.match(w.value(1));
        const auto z = zeit.match(w.value(2));
        if (w.size() != 3 || !d.hasMatch() || !z.hasMatch())
            throw DrehbuchFehler(QStringLiteral("uhr erwartet JJJJ-MM-TT HH:MM"));
        UhrGestellt = true;
        Plattform.Uhr = {d.captured(1).toInt(), Ganzzahl(d.captured(2), 1, 12),
                         Ganzzahl(d.captured(3), 1, 31), Ganzzahl(z.captured(1), 0, 23),
                         Ganzzahl(z.captured(2), 0, 59)};
    }

    // The entries added since the last `chronik`; a chronicle begun anew is read from its start.
    void ChronikZeigen() {
        // Without the reset, a count of 12 from the old chronicle would hide a new one with 3
        // entries completely.
        if (Chronik.Fassung != GezeigteFassung) {
            GezeigteFassung = Chronik.Fassung;
            Gezeigt = 0;
        }
        for (; Gezeigt < Chronik.Eintraege.size(); ++Gezeigt)
            Plattform.Zeile(ChronikZeile(Chronik.Eintraege[Gezeigt]));
    }
    int GezeigteFassung = -1;
    std::size_t Gezeigt = 0;

    void MenueZeigen() {
        // The menu is asked as if a player opened it now; + marks a command that is free, - one
        // that is locked.
        const MenueZustand z = MenueOeffnen();
        QString zeile = QStringLiteral("MENUE");
        for (Befehl b : MenueBefehle)
            zeile += QStringLiteral(" %1%2").arg(Nummer(b)).arg(z.IstFrei(b) ? QLatin1Char('+')
                                                                             : QLatin1Char('-'));
        Plattform.Zeile(zeile);
    }

    // The script writes commands by their numbers.
    static Befehl Befehlsnummer(const QString& wort) {
        const auto b = static_cast<Befehl>(Ganzzahl(wort, 0, 999));
        // Wuerfeln is let through whether or not the menu's list has it.
        if (b != Befehl::Wuerfeln &&
            std::find(MenueBefehle.begin(), MenueBefehle.end(), b) == MenueBefehle.end())
            throw DrehbuchFehler(QStringLiteral("%1 ist kein Befehl des Menüs").arg(Nummer(b)));
        return b;
    }

    // Expects at least one word. The whole line comes along for commands whose names or paths may
    // contain blanks. `datei` is not handled here, as it needs the lines after it.
    void ZeileAusfuehren(const QStringList& w, const QString& zeile) {
        const QString& b = w[0];
        if (b == QStringLiteral("setze"))
            Setze(w, zeile);
        else if (b == QStringLiteral("uhr"))
            Uhr(w);
        else if (b == QStringLiteral("datei-roh"))
            RohdateiAnlegen(zeile);
        else if (b == QStringLiteral("zufall") || b == QStringLiteral("wuerfel")) {
            if (w.size() < 2) throw DrehbuchFehler(QStringLiteral("%1 ohne Zahlen").arg(b));
            if (b == QStringLiteral("wuerfel") && w.size() != 3)
                throw DrehbuchFehler(QStringLiteral("wuerfel erwartet A B"));
            // Both words fill the same queue: `wuerfel 3 4` adds 3 and then 4, just as `zufall 3
            // 4` does. They differ only in that `wuerfel` insists on two numbers.
            for (qsizetype k = 1; k < w.size(); ++k)
                Plattform.Zufallszahlen.push_back(Ganzzahl(w[k], 0, MaxTaler));
        } else if (b == QStringLiteral("antwort")) {
            // Upper and lower case count, so `antwort ja` is refused.
            if (w.size() != 2 || (w[1] != QStringLiteral("Ja") && w[1] != QStringLiteral("Nein")))
                throw DrehbuchFehler(QStringLiteral("antwort erwartet Ja oder Nein"));
            Plattform.Antworten.push_back(w[1] == QStringLiteral("Ja"));
        } else if (b == QStringLiteral("dialog")) {
            // Checking the name now reports a misspelt dialog at its own line; otherwise the entry
            // would lie in a queue nobody asks for.
            static const QStringList namen = {
                QStringLiteral("KaufDialog"),          QStringLiteral("MietDialog"),
                QStringLiteral("GeschaeftInfoDialog"), QStringLiteral("GeschaeftStatusDialog"),
                QStringLiteral("GeldDialog"),          QStringLiteral("JackpotDialog"),
                QStringLiteral("RangDialog"),          QStringLiteral("EinsatzDialog"),
                QStringLiteral("AbkaufDialog"),        QStringLiteral("NamenDialog"),
                QStringLiteral("DateiDialog"),         QStringLiteral("Kasino")};
            if (!namen.contains(w.value(1)))
                throw DrehbuchFehler(QStringLiteral("unbekannter Dialog «%1»").arg(w.value(1)));
            QStringList worte = w.mid(2);
            // Paths are the rest of the line.
            if (w[1] == QStringLiteral("DateiDialog") && worte.value(0) == QStringLiteral("Datei"))
                worte = QStringList{QStringLiteral("Datei"), Rest(zeile, 3)};
            // Each dialog name has its own queue, and one line is one entry. `dialog DateiDialog
            // Datei Mein Spiel.txt` queues the two words Datei and Mein Spiel.txt.
            Plattform.Dialoge[w[1]].push_back(worte);
        } else if (b == QStringLiteral("taste")) {
            // Unlike `knopf`, a key is passed on without looking at WuerfelKnopfFrei here.
            if (w.value(1) == QStringLiteral("Leertaste") || w.value(1) == QStringLiteral("AltW"))
                Beschleuniger(Beschleunigerbefehl::Wuerfeln);
            else if (w.value(1) == QStringLiteral("F1"))
                Beschleuniger(Beschleunigerbefehl::Hilfe);
            else
                throw DrehbuchFehler(QStringLiteral("unbekannte Taste «%1»").arg(w.value(1)));
        } else if (b == QStringLiteral("knopf")) {
            // A locked button is no script error. The line in the transcript lets a script show
            // that it was locked, and the run goes on.
            if (Plattform.WuerfelKnopfFrei)
                WuerfelKnopfGeklickt();
            else
                Plattform.Zeile(QStringLiteral("GESPERRT knopf"));
        } else if (b == QStringLiteral("menue")) {
            const Befehl n = Befehlsnummer(w.value(1));
            // Opens the menu first, as a player would, and respects what is locked. `befehl` below
            // sends the command without asking the menu.
            if (MenueOeffnen().IstFrei(n))
                MenueBefehl(n);
            else
                Plattform.Zeile(QStringLiteral("GESPERRT %1").arg(Nummer(n)));
        } else if (b == QStringLiteral("befehl")) {
            MenueBefehl(Befehlsnummer(w.value(1)));
        } else if (b == QStringLiteral("doppelklick")) {
            Doppelklick(Ganzzahl(w.value(1), 1, AnzahlFelder + AnzahlSpieler));
        } else if (b == QStringLiteral("rechtsklick")) {
            Rechtsklick(Ganzzahl(w.value(1), 1, AnzahlFelder + AnzahlSpieler));
        } else if (b == QStringLiteral("menuezustand")) {
            MenueZeigen();
        } else if (b == QStringLiteral("schliessen")) {
            Schliessanfrage();
        } else if (b == QStringLiteral("neustart")) {
            Neustarten();
        } else if (b == QStringLiteral("zeige")) {
            for (const QString& z : ZustandZeilen()) Plattform.Zeile(z);
        } else if (b == QStringLiteral("chronik")) {
            ChronikZeigen();
        } else {
            throw DrehbuchFehler(QStringLiteral("unbekannter Befehl «%1»").arg(b));
        }
    }
};
} // namespace

// Uses the same formatter as the network player does for its copy, so that the two transcripts can
// be compared line by line.
QStringList ZustandZeilen() {
    return ZustandZeilenVon(Spiel);
}

// Lines before a faulty one stay applied to the game; nothing is rolled back. In that case zufall
// and uhr keep what the caller had in them.
QString VorspannAnwenden(const QStringList& zeilen, std::deque<int>& zufall, std::optional<Zeitpunkt>& uhr) {
    const Anschluesse vorher = AktuelleAnschluesse();
    QString fehler;
    try {
        // Creating it connects another platform and seeds the strong computer's dice anew, even if
        // zeilen is empty.
        Skriptlauf lauf({}, {});
        lauf.Vorbereiten(zeilen);
        // Replaces the caller's queue rather than adding to it, whereas uhr is touched only if a
        // line set the clock.
        zufall = lauf.Welt().Zufallszahlen;
        if (lauf.UhrGestellt) uhr = lauf.Welt().Uhr;
    } catch (const DrehbuchFehler& f) {
        fehler = QString::fromStdString(f.what());
    }
    // Has to come after the try block: lauf's destructor disconnects everything at its end and
    // would undo an earlier restore.
    AnschluesseSetzen(vorher);
    return fehler;
}

int DrehbuchAbspielen(const QStringList& zeilen, const std::function<void(const QString&)>& ausgabe,
                      const std::function<void(const QString&)>& spur) {
    try {
        // The temporary is destroyed before a handler runs, so the game is already disconnected
        // when the FEHLER line is written.
        Skriptlauf(ausgabe, spur).Abspielen(zeilen);
    } catch (const DrehbuchFehler& f) {
        ausgabe(QStringLiteral("FEHLER ") + QString::fromStdString(f.what()));
        return 2;
    } catch (const Regelbruch& r) {
        ausgabe(QStringLiteral("FEHLER Regel des Spielstands verletzt: ") + QString::fromStdString(r.what()));
        return 1;
    }
    return 0;
}
