// The server's port: messages out, answers in, chance and the clock here.
#include "netz/Netzplattform.h"

#include "model/Partie.h"
#include "model/Spielstand.h"

#include <QDateTime>
#include <QJsonArray>

// Turns what the game shows and asks into JSON messages for Wirt, and the words that come back
// into the values the game expects. Empfaenger settles which seat is meant; Mitteilen brings the
// clients up to date and then sends, while questions go through Wirt.Fragen with a check of the
// words. A question left unanswered ends in a default, or in SitzUebernommen when the seat was
// inside one of its decisions. The casino calls share KasinoSitz, so KasinoOeffnen has to come
// first and KasinoSchliessen last.
QJsonObject DialogbildAlsJson(const Dialogbild& d) {
    QJsonArray felder, an;
    for (const auto& [id, text] : d.Felder) felder.append(QJsonArray{id, text});
    for (int id : d.An) an.append(id);
    return {{QStringLiteral("name"), d.Name}, {QStringLiteral("felder"), felder}, {QStringLiteral("an"), an}};
}

namespace {
QJsonObject Typ(const char* typ) {
    return {{QStringLiteral("typ"), QLatin1String(typ)}};
}

// One word of the allowed ones at each place.
QString NurErlaubte(const QString& dialog, const QStringList& worte, const QStringList& erlaubt) {
    for (const QString& w : worte)
        if (!erlaubt.contains(w))
            return QString::fromUtf8("«%1» passt nicht zu %2 (erlaubt: %3).")
                .arg(w.left(40), dialog, erlaubt.join(u", "));
    return {};
}

// "OK TEXT" or "Abbrechen", as the dialogs with one edit field take it; "" types nothing.
std::optional<QString> Getippt(const QStringList& worte) {
    if (worte.value(0) == QStringLiteral("Abbrechen")) return std::nullopt;
    // The words after the first are joined again with single spaces, so OK, 1, 000 becomes «1
    // 000». DialogFragen accepts OK only with a second word, which is why an empty entry has to
    // travel as two quotation marks.
    const QString text = worte.mid(1).join(QLatin1Char(' '));
    return text == QStringLiteral("\"\"") ? QString() : text;
}
} // namespace

// Seat 0 means no particular seat. The result is still 0 when no command runs, and the callers
// have to deal with that.
int Netzplattform::Empfaenger(Adressat an) const {
    return an.Sitz != 0 ? an.Sitz : Wirt.Befehlsgeber();
}

// Abgleichen comes first so that a client reads the message with the game state it belongs to; the
// other way round, the text would arrive before the change it speaks of.
void Netzplattform::Mitteilen(Adressat an, const QJsonObject& nachricht) {
    Wirt.Abgleichen();
    Wirt.Senden(an, nachricht);
}

// Only an OK box is a plain message that returns at once. Other button sets are asked as a yes/no
// question, which blocks in Wirt.Fragen until the seat answers or cannot.
Antwort Netzplattform::Meldung(Adressat an, const QString& text, const QString& titel, Symbol symbol,
                               Knoepfe knoepfe, Besitzerfenster fenster) {
    if (knoepfe == Knoepfe::OK) {
        QJsonObject m = Typ("meldung");
        m[QStringLiteral("titel")] = titel;
        m[QStringLiteral("text")] = text;
        m[QStringLiteral("symbol")] = SymbolName(symbol);
        m[QStringLiteral("fenster")] =
            fenster == Besitzerfenster::Kasino ? QStringLiteral("Kasino") : QStringLiteral("Haupt");
        // Uses the address as it came, not Empfaenger, so a message for everybody reaches every
        // connection and not just the seat whose command runs.
        Mitteilen(an, m);
        return Antwort::OK;
    }
    const int p = Empfaenger(an);
    // A question for nobody in particular while the server plays by itself, as at start-up.
    if (p == 0) return StartAntwort ? Antwort::Ja : Antwort::Nein;
    QJsonObject f = Typ("frage");
    f[QStringLiteral("art")] = QStringLiteral("janein");
    f[QStringLiteral("titel")] = titel;
    f[QStringLiteral("text")] = text;
    f[QStringLiteral("symbol")] = SymbolName(symbol);
    static const QStringList janein = {QStringLiteral("Ja"), QStringLiteral("Nein")};
    const auto worte =
        Wirt.Fragen(p, f,
                    [](const QStringList& w) {
                        if (w.size() != 1)
                            return QString::fromUtf8("Auf eine Ja/Nein-Frage gehört ein Wort: Ja oder Nein.");
                        return NurErlaubte(QStringLiteral("einer Ja/Nein-Frage"), w, janein);
                    },
                    {});
    // No words means that nobody at the seat can answer. Inside a decision the exception unwinds
    // it so that the computer can decide instead; elsewhere the question counts as answered with
    // Nein.
    if (!worte) {
        if (Wirt.Entscheidet(p)) throw SitzUebernommen(p);
        return Antwort::Nein;
    }
    return worte->front() == QStringLiteral("Ja") ? Antwort::Ja : Antwort::Nein;
}

void Netzplattform::Piepen(Adressat an, Ton ton) {
    QJsonObject m = Typ("piep");
    m[QStringLiteral("ton")] = TonName(ton);
    Wirt.Senden(Empfaenger(an) == 0 ? AnAlle : AnSitz(Empfaenger(an)), m);
}

std::optional<QStringList>
Netzplattform::DialogFragen(Adressat an, const Dialogbild& bild, const QStringList& erlaubt,
                            const std::function<bool(const QStringList&)>& schliesst) {
    const int p = Empfaenger(an);
    if (p == 0) return std::nullopt;
    QJsonObject f = DialogbildAlsJson(bild);
    f[QStringLiteral("typ")] = QStringLiteral("frage");
    f[QStringLiteral("art")] = QStringLiteral("dialog");
    const QString name = bild.Name;
    auto worte = Wirt.Fragen(
        p, f,
        [&name, &erlaubt](const QStringList& w) {
            // These two take free text, so only the shape is checked and erlaubt, passed empty by
            // their callers, is not looked at. OK, 500 passes; OK alone is refused.
            if (name == QStringLiteral("EinsatzDialog") || name == QStringLiteral("AbkaufDialog")) {
                if (w == QStringList{QStringLiteral("Abbrechen")} ||
                    (w.value(0) == QStringLiteral("OK") && w.size() >= 2))
                    return QString();
                return QString::fromUtf8("%1 erwartet «OK TEXT» oder «Abbrechen».").arg(name);
            }
            return NurErlaubte(name, w, erlaubt);
        },
        schliesst);
    if (!worte && Wirt.Entscheidet(p)) throw SitzUebernommen(p);
    return worte;
}

KaufWahl Netzplattform::KaufDialog(Adressat an, const KaufDialogDaten& daten,
                                   const std::function<void()>& genaueres) {
    static const QStringList erlaubt = {QStringLiteral("Genaueres"), QStringLiteral("Kaufen"),
                                        QStringLiteral("NichtKaufen"), QStringLiteral("Abbrechen")};
    // "Genaueres" shows the figures and leaves the dialog open: it is asked again until a button closes it.
    for (;;) {
        const auto worte = DialogFragen(an, KaufDialogbild(daten), erlaubt);
        if (!worte) return KaufWahl::Abbrechen;
        // The words are worked off in order and the first closing one wins: Genaueres, Kaufen
        // shows the figures and then buys. After Genaueres alone the inner loop runs out and the
        // dialog is sent again.
        for (const QString& w : *worte) {
            if (w == QStringLiteral("Genaueres"))
                genaueres();
            else if (w == QStringLiteral("Kaufen"))
                return KaufWahl::Kaufen;
            else if (w == QStringLiteral("NichtKaufen"))
                return KaufWahl::NichtKaufen;
            else
                return KaufWahl::Abbrechen;
        }
    }
}

void Netzplattform::MietDialog(Adressat an, const MietDialogDaten& daten,
                               const std::function<void()>& zahlen) {
    static const QStringList erlaubt = {QStringLiteral("Zahlen"), QStringLiteral("Abbrechen")};
    // Only the button closes it: the cancel key changes nothing, and the dialog stays open at the seat
    // rather than being asked again. Nobody there to press it, the rent is paid all the same, as every
    // visitor's rent is.
    DialogFragen(an, MietDialogbild(daten), erlaubt,
                 [](const QStringList& w) { return w.contains(QStringLiteral("Zahlen")); });
    zahlen();
}

// The type «dialog» instead of «frage» marks a picture that waits for no answer, so the game runs
// on at once. The same holds for JackpotDialog and RangDialog.
void Netzplattform::GeschaeftInfoDialog(Adressat an, const GeschaeftsDaten& daten) {
    QJsonObject d = DialogbildAlsJson(GeschaeftsDialogbild(QStringLiteral("GeschaeftInfoDialog"), daten));
    d[QStringLiteral("typ")] = QStringLiteral("dialog");
    Mitteilen(Empfaenger(an) == 0 ? AnAlle : AnSitz(Empfaenger(an)), d);
}

void Netzplattform::JackpotDialog(Adressat an, const QString& inhalt) {
    QJsonObject d = DialogbildAlsJson(JackpotDialogbild(inhalt));
    d[QStringLiteral("typ")] = QStringLiteral("dialog");
    Mitteilen(Empfaenger(an) == 0 ? AnAlle : AnSitz(Empfaenger(an)), d);
}

void Netzplattform::RangDialog(Adressat an, const RangDaten& daten) {
    QJsonObject d = DialogbildAlsJson(RangDialogbild(daten));
    d[QStringLiteral("typ")] = QStringLiteral("dialog");
    Mitteilen(Empfaenger(an) == 0 ? AnAlle : AnSitz(Empfaenger(an)), d);
}

std::optional<QString> Netzplattform::EinsatzDialog(Adressat an, const QString& vorgabe) {
    const auto worte = DialogFragen(an, EinsatzDialogbild(vorgabe), {});
    if (!worte) return std::nullopt;
    return Getippt(*worte);
}

std::optional<QString> Netzplattform::AbkaufDialog(Adressat an, const QString& name, const QString& preis) {
    const auto worte = DialogFragen(an, AbkaufDialogbild(name, preis), {});
    if (!worte) return std::nullopt;
    return Getippt(*worte);
}

// The message comes by value so that its type can be added to the copy. With no table open it is
// dropped silently, which spares the casino calls below a check of their own.
void Netzplattform::Kasinomeldung(QJsonObject nachricht) {
    nachricht[QStringLiteral("typ")] = QStringLiteral("kasino");
    if (KasinoSitz != 0) Mitteilen(AnSitz(KasinoSitz), nachricht);
}

void Netzplattform::KasinoOeffnen(Adressat an, const QString& titel) {
    // Set before the message, as Kasinomeldung sends to this seat. It stays 0 when there is nobody
    // to play, and BefehlHolen then returns Abbruch at once.
    KasinoSitz = Empfaenger(an);
    Kasinomeldung({{QStringLiteral("was"), QStringLiteral("oeffnen")}, {QStringLiteral("titel"), titel}});
}

void Netzplattform::KasinoSchliessen(Adressat) {
    // The seat is cleared after the message; the other way round Kasinomeldung would drop it and
    // the client would not hear of the closing.
    Kasinomeldung({{QStringLiteral("was"), QStringLiteral("schliessen")}});
    KasinoSitz = 0;
}

KasinoBefehl Netzplattform::BefehlHolen() {
    // The order has to match the values of KasinoBefehl, since the position found below is cast to
    // it: Noch stands at 2 and becomes the command with value 2.
    static const QStringList namen = {QStringLiteral("Ziehe"), QStringLiteral("Bank"), QStringLiteral("Noch"),
                                      QStringLiteral("Beenden"), QStringLiteral("Abbruch")};
    if (KasinoSitz == 0) return KasinoBefehl::Abbruch;
    const int p = KasinoSitz;
    const auto worte = Wirt.Fragen(
        p,
        {{QStringLiteral("typ"), QStringLiteral("frage")}, {QStringLiteral("art"), QStringLiteral("kasino")}},
        [](const QStringList& w) {
            if (w.size() != 1) return QString::fromUtf8("Am Kasinotisch gilt ein Wort je Zug.");
            return NurErlaubte(QStringLiteral("dem Kasinotisch"), w, namen);
        },
        {});
    if (!worte) {
        if (Wirt.Entscheidet(p)) throw SitzUebernommen(p);
        return KasinoBefehl::Abbruch;
    }
    return static_cast<KasinoBefehl>(namen.indexOf(worte->front()));
}

void Netzplattform::VerdeckteKartenZeigen() {
    Kasinomeldung({{QStringLiteral("was"), QStringLiteral("verdeckt")}});
}

void Netzplattform::KarteAuflegen(int platz, int karte, bool bankReihe) {
    Kasinomeldung({{QStringLiteral("was"), QStringLiteral("karte")},
                   {QStringLiteral("platz"), platz},
                   {QStringLiteral("karte"), karte},
                   {QStringLiteral("bank"), bankReihe}});
}

void Netzplattform::AugenAnzeigen(const QString& spieler, const QString& bank) {
    Kasinomeldung({{QStringLiteral("was"), QStringLiteral("augen")},
                   {QStringLiteral("spieler"), spieler},
                   {QStringLiteral("bank"), bank}});
}

void Netzplattform::SpielKnoepfeZeigen(bool freigegeben, const QString& einsatz, const QString& gesamt) {
    Kasinomeldung({{QStringLiteral("was"), QStringLiteral("knoepfe")},
                   {QStringLiteral("frei"), freigegeben},
                   {QStringLiteral("einsatz"), einsatz},
                   {QStringLiteral("gesamt"), gesamt}});
}

void Netzplattform::ErgebnisAnzeigen(const QString& runde, const QString& gesamt) {
    Kasinomeldung({{QStringLiteral("was"), QStringLiteral("ergebnis")},
                   {QStringLiteral("runde"), runde},
                   {QStringLiteral("gesamt"), gesamt}});
}

void Netzplattform::Aufraeumen() {
    Kasinomeldung({{QStringLiteral("was"), QStringLiteral("aufraeumen")}});
}

void Netzplattform::ZufallSaeen() {
    LaufendePartie.Zufall.Saeen();
}

// A prepared number counts when it lies within 0 to n, both included. One outside is used up all
// the same and the generator draws instead: with n = 5 and 7, 3 waiting, this call draws from the
// generator and the next one gets 3.
int Netzplattform::Zufall(int n) {
    if (!Zufallszahlen.empty()) {
        const int z = Zufallszahlen.front();
        Zufallszahlen.pop_front();
        if (z >= 0 && z <= n) return z;
    }
    return LaufendePartie.Zufall.Ziehen(n);
}

Zeitpunkt Netzplattform::Jetzt() {
    if (Uhr) return *Uhr;
    // Read once, so that date and time belong together even when the call falls on midnight.
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}
