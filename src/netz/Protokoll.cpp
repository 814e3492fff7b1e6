// JSON of the game and the reader of client messages.
#include "netz/Protokoll.h"

#include "chronik/Chronik.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <limits>

namespace {
// Carries the game and its chronicle to and from JSON, and turns the raw bytes of a client into
// one checked message. SpielAusJson and EintragAusJson read back the names that SpielAlsJson and
// EintragAlsJson write; they go through Leser, whose flag Gut gathers failures, and hand over a
// result only while it is still set. KlientnachrichtLesen works without Leser: it checks the size,
// parses, branches on «typ» and returns either the filled message or the reason for refusing it. A
// field added to a writer needs the same name in its reader.
template <int N> QJsonArray Zahlenreihe(const Reihe<int32_t, N>& r) {
    QJsonArray a;
    for (int32_t v : r) a.append(v);
    return a;
}
// Kept apart from Zahlenreihe so that the values go out as JSON true and false, which the reader
// insists on; numbers would be refused.
template <int N> QJsonArray Flaggenreihe(const Reihe<bool, N>& r) {
    QJsonArray a;
    for (bool v : r) a.append(v);
    return a;
}

// Reading: every value is checked for its type and range; the first that fails ends the reading.
class Leser {
public:
    // Starts true and is only ever cleared. A failed read does not throw: it returns 0, false or
    // an empty text and the caller's code runs on, so nothing read may be used before this flag
    // has been checked.
    bool Gut = true;

    // A missing name gives an undefined value, which is not a number and fails like a wrong type.
    // The bounds must fit an int, as the result is cast to it.
    int Zahl(const QJsonObject& j, const char* name, qint64 von, qint64 bis) {
        const QJsonValue v = j.value(QLatin1String(name));
        if (!v.isDouble()) return Schlecht();
        // JSON numbers arrive as double. 2.5 is cast to 2, differs from it and is refused, while
        // 3.0 passes as 3.
        const double d = v.toDouble();
        // The range first: a cast of a value beyond 64 bits is undefined.
        if (!(d >= static_cast<double>(von) && d <= static_cast<double>(bis)) ||
            d != static_cast<double>(static_cast<qint64>(d)))
            return Schlecht();
        return static_cast<int>(static_cast<qint64>(d));
    }
    qint64 Gross(const QJsonValue& v) {
        if (!v.isDouble()) return Schlecht();
        const double d = v.toDouble();
        constexpr double Grenze = 9.0e15; // exact in a double
        if (!(d >= -Grenze && d <= Grenze) || d != static_cast<double>(static_cast<qint64>(d)))
            return Schlecht();
        return static_cast<qint64>(d);
    }
    bool Flagge(const QJsonObject& j, const char* name) {
        const QJsonValue v = j.value(QLatin1String(name));
        if (!v.isBool()) return Schlecht() != 0;
        return v.toBool();
    }
    // The length is counted in UTF-16 units, as QString::size does, so a character outside the
    // basic plane takes two.
    QString Text(const QJsonObject& j, const char* name, int hoechstens) {
        const QJsonValue v = j.value(QLatin1String(name));
        if (!v.isString() || v.toString().size() > hoechstens) {
            Schlecht();
            return {};
        }
        return v.toString();
    }
    // Demands an array of exactly N elements and calls je with places from 1 to N, as the game's
    // rows are numbered, while the JSON array counts from 0. It stops after the first element that
    // clears Gut.
    template <class T, int N, class F> void Reihenweise(const QJsonObject& j, const char* name, F&& je) {
        const QJsonValue v = j.value(QLatin1String(name));
        if (!v.isArray() || v.toArray().size() != N) {
            Schlecht();
            return;
        }
        const QJsonArray a = v.toArray();
        for (int i = 0; i < N && Gut; ++i) je(i + 1, a[i]);
    }

private:
    int Schlecht() {
        Gut = false;
        return 0;
    }
};

constexpr qint64 Int32Min = std::numeric_limits<int32_t>::min();
constexpr qint64 Int32Max = std::numeric_limits<int32_t>::max();
} // namespace

// Players and fields are written without their number: the place in the array is the number,
// counted from 1, and SpielAusJson relies on it. The order must therefore not change.
QJsonObject SpielAlsJson(const Spielstand& s) {
    QJsonArray spieler;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& x = s.Spieler[p];
        spieler.append(QJsonObject{{QStringLiteral("taler"), x.Taler},
                                   {QStringLiteral("limit"), x.Limit},
                                   {QStringLiteral("position"), x.Position},
                                   {QStringLiteral("zaehler"), x.Zaehler},
                                   {QStringLiteral("spieltMit"), x.SpieltMit},
                                   {QStringLiteral("verloren"), x.Verloren},
                                   {QStringLiteral("automatisch"), x.Automatisch},
                                   {QStringLiteral("imUrlaub"), x.ImUrlaub},
                                   {QStringLiteral("name"), s.Spielername[p]}});
    }
    QJsonArray felder;
    for (const Feld& f : s.Feld)
        felder.append(QJsonObject{{QStringLiteral("name"), f.Name},
                                  {QStringLiteral("art"), f.Art},
                                  {QStringLiteral("preis"), f.Preis},
                                  {QStringLiteral("erloes"), f.Erloes},
                                  {QStringLiteral("besitzer"), f.Besitzer},
                                  {QStringLiteral("kette"), f.Kette},
                                  {QStringLiteral("aufschlag"), f.Aufschlag},
                                  {QStringLiteral("ausbauPreis"), Zahlenreihe(f.AusbauPreis)},
                                  {QStringLiteral("ausbauErloes"), Zahlenreihe(f.AusbauErloes)},
                                  {QStringLiteral("ausbau"), Flaggenreihe(f.Ausbau)},
                                  {QStringLiteral("markiert"), f.Markiert},
                                  {QStringLiteral("anfrageErlaubt"), f.AnfrageErlaubt}});
    return {{QStringLiteral("amZug"), s.AmZug},
            {QStringLiteral("jackpot"), s.Jackpot},
            {QStringLiteral("spielEnde"), s.SpielEnde},
            {QStringLiteral("gewaehltesFeld"), s.GewaehltesFeld},
            {QStringLiteral("handelspreis"), s.Handelspreis},
            {QStringLiteral("augen"), QJsonArray{s.Augen[0], s.Augen[1]}},
            {QStringLiteral("spieler"), spieler},
            {QStringLiteral("felder"), felder}};
}

// Fills a local Spielstand and copies it to ziel only at the end, so a message that fails halfway
// leaves the caller's game as it was.
bool SpielAusJson(const QJsonObject& j, Spielstand& ziel) {
    Leser l;
    Spielstand s;
    s.AmZug = static_cast<uint8_t>(l.Zahl(j, "amZug", 1, AnzahlSpieler));
    s.Jackpot = l.Zahl(j, "jackpot", Int32Min, Int32Max);
    s.SpielEnde = l.Flagge(j, "spielEnde");
    s.GewaehltesFeld = static_cast<uint8_t>(l.Zahl(j, "gewaehltesFeld", 0, AnzahlFelder + AnzahlSpieler));
    s.Handelspreis = l.Zahl(j, "handelspreis", Int32Min, Int32Max);
    const QJsonArray augen = j.value(QStringLiteral("augen")).toArray();
    if (augen.size() != 2) return false;
    for (int i = 0; i < 2; ++i) {
        // Gross gives 0 for something that is not a number; that passes the range check here, but
        // Gut is then false and the reading fails at the end. A real 0 is allowed besides 1 to 6.
        const qint64 a = l.Gross(augen[i]);
        if (a < 0 || a > 6) return false;
        s.Augen[static_cast<std::size_t>(i)] = static_cast<uint8_t>(a);
    }
    // An element that is no object turns into an empty one, so its first field already clears Gut.
    l.Reihenweise<Spieler, AnzahlSpieler>(j, "spieler", [&](int p, const QJsonValue& v) {
        const QJsonObject o = v.toObject();
        Spieler& x = s.Spieler[p];
        x.Taler = l.Zahl(o, "taler", Int32Min, Int32Max);
        x.Limit = l.Zahl(o, "limit", Int32Min, Int32Max);
        x.Position = static_cast<uint8_t>(l.Zahl(o, "position", 0, AnzahlFelder));
        x.Zaehler = static_cast<uint8_t>(l.Zahl(o, "zaehler", 0, 255));
        x.SpieltMit = l.Flagge(o, "spieltMit");
        x.Verloren = l.Flagge(o, "verloren");
        x.Automatisch = l.Flagge(o, "automatisch");
        x.ImUrlaub = l.Flagge(o, "imUrlaub");
        s.Spielername[p] = l.Text(o, "name", 64);
    });
    l.Reihenweise<Feld, AnzahlFelder>(j, "felder", [&](int f, const QJsonValue& v) {
        const QJsonObject o = v.toObject();
        Feld& x = s.Feld[f];
        x.Name = l.Text(o, "name", 200);
        x.Art = static_cast<uint8_t>(l.Zahl(o, "art", 0, 255));
        x.Preis = l.Zahl(o, "preis", Int32Min, Int32Max);
        x.Erloes = l.Zahl(o, "erloes", Int32Min, Int32Max);
        x.Besitzer = static_cast<uint8_t>(l.Zahl(o, "besitzer", 0, AnzahlSpieler));
        x.Kette = static_cast<uint8_t>(l.Zahl(o, "kette", 0, 255));
        x.Aufschlag = static_cast<uint8_t>(l.Zahl(o, "aufschlag", 0, 255));
        l.Reihenweise<int32_t, AnzahlStufen>(o, "ausbauPreis", [&](int k, const QJsonValue& w) {
            // Clamped, not refused: 3000000000 is stored as 2147483647, whereas the same number in
            // «preis» makes the reading fail. The clamp works on 64 bits and the cast comes after
            // it, so nothing wraps round.
            x.AusbauPreis[k] = static_cast<int32_t>(std::clamp(l.Gross(w), Int32Min, Int32Max));
        });
        l.Reihenweise<int32_t, AnzahlStufen>(o, "ausbauErloes", [&](int k, const QJsonValue& w) {
            x.AusbauErloes[k] = static_cast<int32_t>(std::clamp(l.Gross(w), Int32Min, Int32Max));
        });
        l.Reihenweise<bool, AnzahlStufen>(o, "ausbau", [&](int k, const QJsonValue& w) {
            // toBool gives false for another type, so without this line a wrong entry would pass
            // as a flag that is not set.
            if (!w.isBool()) l.Gut = false;
            x.Ausbau[k] = w.toBool();
        });
        x.Markiert = l.Flagge(o, "markiert");
        x.AnfrageErlaubt = l.Flagge(o, "anfrageErlaubt");
    });
    if (!l.Gut) return false;
    ziel = s;
    return true;
}

QStringList ZustandZeilenVon(const Spielstand& s) {
    QStringList z;
    z << QStringLiteral("ZUSTAND AmZug=%1 Jackpot=%2 SpielEnde=%3 GewaehltesFeld=%4 Handelspreis=%5")
             .arg(s.AmZug)
             .arg(s.Jackpot)
             .arg(int(s.SpielEnde))
             .arg(s.GewaehltesFeld)
             .arg(s.Handelspreis);
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& x = s.Spieler[p];
        // The name is joined on after the arg calls, so a %1 inside it stays as it is and is not
        // filled with a number.
        z << QStringLiteral("SPIELER %1 Taler=%2 Limit=%3 Position=%4 Zaehler=%5 SpieltMit=%6 Verloren=%7 "
                            "Automatisch=%8 ImUrlaub=%9 Name=")
                     .arg(p)
                     .arg(x.Taler)
                     .arg(x.Limit)
                     .arg(x.Position)
                     .arg(x.Zaehler)
                     .arg(int(x.SpieltMit))
                     .arg(int(x.Verloren))
                     .arg(int(x.Automatisch))
                     .arg(int(x.ImUrlaub)) +
                 s.Spielername[p];
    }
    for (int f = 1; f <= AnzahlFelder; ++f) {
        const Feld& feld = s.Feld[f];
        // Only the highest step that is set gets printed: steps 1 and 2 give 2, and so does step 2
        // alone, so the line does not tell gaps apart. Without a step it is 0.
        int hoechste = 0;
        for (int k = 1; k <= AnzahlStufen; ++k)
            if (feld.Ausbau[k]) hoechste = k;
        z << QStringLiteral("FELD %1 Besitzer=%2 Ausbau=%3 Aufschlag=%4 Markiert=%5 AnfrageErlaubt=%6")
                 .arg(f)
                 .arg(feld.Besitzer)
                 .arg(hoechste)
                 .arg(feld.Aufschlag)
                 .arg(int(feld.Markiert))
                 .arg(int(feld.AnfrageErlaubt));
    }
    return z;
}

namespace {
QJsonArray Konten(const std::array<int64_t, 5>& k) {
    QJsonArray a;
    for (int64_t v : k) a.append(static_cast<double>(v));
    return a;
}
} // namespace

// The kind goes out as its name from EreignisName, not as a number, and EintragAusJson looks it up
// by that name, so both ends have to use the same names.
QJsonObject EintragAlsJson(const Chronikeintrag& e) {
    return {{QStringLiteral("runde"), e.Runde},
            {QStringLiteral("sitz"), e.Sitz},
            {QStringLiteral("art"), EreignisName(e.Art)},
            {QStringLiteral("feld"), e.Feld},
            {QStringLiteral("geld"),
             QJsonObject{{QStringLiteral("taler"), Konten(e.Geld.Taler)},
                         {QStringLiteral("limit"), Konten(e.Geld.Limit)},
                         {QStringLiteral("jackpot"), static_cast<double>(e.Geld.Jackpot)}}},
            {QStringLiteral("text"), e.Text}};
}

std::optional<Chronikeintrag> EintragAusJson(const QJsonObject& j) {
    Leser l;
    Chronikeintrag e;
    e.Runde = l.Zahl(j, "runde", 0, HoechsteRunde);
    e.Sitz = l.Zahl(j, "sitz", 0, AnzahlSpieler);
    e.Feld = l.Zahl(j, "feld", 0, AnzahlFelder);
    e.Text = l.Text(j, "text", 4000);
    const QString art = l.Text(j, "art", 32);
    bool bekannt = false;
    // Tries the kinds by value from 0 to Verbindung, which has to stay the last: a kind with a
    // higher value would be written but not recognised here.
    for (int i = 0; i <= static_cast<int>(Ereignis::Verbindung); ++i)
        if (EreignisName(static_cast<Ereignis>(i)) == art) {
            e.Art = static_cast<Ereignis>(i);
            bekannt = true;
        }
    // A missing «geld» becomes an empty object and its arrays empty ones, which the size check in
    // konten refuses.
    const QJsonObject geld = j.value(QStringLiteral("geld")).toObject();
    auto konten = [&l](const QJsonValue& v, std::array<int64_t, 5>& k) {
        const QJsonArray a = v.toArray();
        // A wrong length clears Gut but the loop still runs, so its second bound keeps a longer
        // array from writing past the five places of k.
        if (a.size() != 5) l.Gut = false;
        for (qsizetype i = 0; i < a.size() && i < 5; ++i) k[static_cast<std::size_t>(i)] = l.Gross(a[i]);
    };
    konten(geld.value(QStringLiteral("taler")), e.Geld.Taler);
    konten(geld.value(QStringLiteral("limit")), e.Geld.Limit);
    e.Geld.Jackpot = l.Gross(geld.value(QStringLiteral("jackpot")));
    if (!l.Gut || !bekannt) return std::nullopt;
    return e;
}

namespace {
Lesefehler Fehler(const QString& text) {
    return {text};
}

// Whole numbers only, in range: a fraction, a string or a huge value is no id.
std::optional<qint64> Ganz(const QJsonValue& v, qint64 von, qint64 bis) {
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (!(d >= static_cast<double>(von) && d <= static_cast<double>(bis)) ||
        d != static_cast<double>(static_cast<qint64>(d)))
        return std::nullopt;
    return static_cast<qint64>(d);
}

} // namespace

bool HatSteuerzeichen(const QString& t) {
    // Control characters include line breaks and tabs. Format characters are invisible ones such
    // as direction marks and the zero-width joiner, so an emoji put together with a joiner counts
    // as well.
    for (QChar c : t)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) return true;
    return false;
}

Klientnachricht KlientnachrichtLesen(const QByteArray& utf8) {
    // Counted in bytes and before parsing, so an oversized message costs no parsing.
    if (utf8.size() > GroessteNachricht)
        return Fehler(QString::fromUtf8("Die Nachricht ist zu groß (%1 Bytes, höchstens %2).")
                          .arg(utf8.size())
                          .arg(GroessteNachricht));
    QJsonParseError fehler{};
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &fehler);
    if (fehler.error != QJsonParseError::NoError || !doc.isObject())
        return Fehler(QString::fromUtf8("Das ist keine lesbare Nachricht (JSON-Objekt erwartet)."));
    const QJsonObject j = doc.object();
    const QString typ = j.value(QStringLiteral("typ")).toString();
    auto feld = [&j](const char* name) { return j.value(QLatin1String(name)); };
    auto falsch = [&typ](const char* name) {
        return Fehler(
            QString::fromUtf8("In «%1» fehlt «%2» oder ist ungültig.").arg(typ, QLatin1String(name)));
    };
    constexpr qint64 GroessteId = std::numeric_limits<int32_t>::max();

    if (typ == QStringLiteral("hallo")) {
        Hallo h;
        const auto fassung = Ganz(feld("version"), 0, GroessteId);
        if (!fassung) return falsch("version");
        h.Fassung = static_cast<int>(*fassung);
        if (!feld("code").isString() || feld("code").toString().size() > 64) return falsch("code");
        h.Code = feld("code").toString();
        // A token takes the place of the seat number: with one, «sitz» is not read; without one,
        // «sitz» is required and may be 0. A token of another type, null included, is refused and
        // not treated as missing.
        if (feld("token").isString()) {
            h.Token = feld("token").toString();
            if (h.Token.isEmpty() || h.Token.size() > 128) return falsch("token");
        } else if (!feld("token").isUndefined()) {
            return falsch("token");
        } else {
            const auto sitz = Ganz(feld("sitz"), 0, AnzahlSpieler);
            if (!sitz) return falsch("sitz");
            h.Sitz = static_cast<int>(*sitz);
        }
        return h;
    }
    // These messages share an id and fill an Absicht. A new one needs its row here with the array
    // size raised, and a case in the switch below.
    static const std::array<std::pair<QLatin1String, Absichtsart>, 5> absichten = {
        {{QLatin1String("befehl"), Absichtsart::Befehl},
         {QLatin1String("knopf"), Absichtsart::Knopf},
         {QLatin1String("taste"), Absichtsart::Taste},
         {QLatin1String("doppelklick"), Absichtsart::Doppelklick},
         {QLatin1String("rechtsklick"), Absichtsart::Rechtsklick}}};
    for (const auto& [name, art] : absichten) {
        if (typ != name) continue;
        Absicht a;
        a.Art = art;
        const auto id = Ganz(feld("id"), 0, GroessteId);
        if (!id) return falsch("id");
        a.Id = *id;
        // What goes into Wert depends on the kind: the command number, the key as 0 or 1, or the
        // field clicked. Knopf needs nothing more and leaves Wert as Absicht sets it up.
        switch (art) {
        case Absichtsart::Befehl: {
            const auto n = Ganz(feld("nummer"), 0, 999);
            if (!n) return falsch("nummer");
            a.Wert = static_cast<int>(*n);
            break;
        }
        case Absichtsart::Knopf:
            break;
        case Absichtsart::Taste: {
            const QString t = feld("taste").toString();
            if (t == QStringLiteral("Leertaste"))
                a.Wert = 0;
            else if (t == QStringLiteral("AltW"))
                a.Wert = 1;
            else
                return falsch("taste");
            break;
        }
        case Absichtsart::Doppelklick:
        case Absichtsart::Rechtsklick: {
            const auto f = Ganz(feld("feld"), 1, AnzahlFelder + AnzahlSpieler);
            if (!f) return falsch("feld");
            a.Wert = static_cast<int>(*f);
            break;
        }
        }
        return a;
    }
    if (typ == QStringLiteral("antwort")) {
        Antwortnachricht a;
        const auto frage = Ganz(feld("frage"), 0, GroessteId);
        if (!frage) return falsch("frage");
        a.Frage = *frage;
        const QJsonValue worte = feld("worte");
        // An empty list is refused, so an answer that gets through has at least one word.
        if (!worte.isArray() || worte.toArray().isEmpty() || worte.toArray().size() > MeisteWorte)
            return falsch("worte");
        for (const auto& w : worte.toArray()) {
            if (!w.isString() || w.toString().size() > LaengsterChat || HatSteuerzeichen(w.toString()))
                return falsch("worte");
            a.Worte << w.toString();
        }
        return a;
    }
    if (typ == QStringLiteral("chat")) {
        if (!feld("text").isString()) return falsch("text");
        const QString text = feld("text").toString();
        // Counted in code points: an emoji outside the basic plane is one character here, though
        // QString::size gives 2 for it. The error text reports the same count.
        const qsizetype zeichen = text.toUcs4().size();
        // Spaces alone count as empty, but a text that passes is handed on untrimmed.
        if (text.trimmed().isEmpty())
            return Fehler(QString::fromUtf8("Eine leere Chatnachricht geht nicht."));
        if (zeichen > LaengsterChat)
            return Fehler(QString::fromUtf8("Die Chatnachricht ist zu lang (%1 Zeichen, höchstens %2).")
                              .arg(zeichen)
                              .arg(LaengsterChat));
        if (HatSteuerzeichen(text))
            return Fehler(QString::fromUtf8("Eine Chatnachricht ist eine Zeile Text ohne Steuerzeichen."));
        return Chatnachricht{text};
    }
    if (typ == QStringLiteral("stand")) return Standbitte{};
    if (typ == QStringLiteral("tschuess")) return Abschied{};
    // Both commands carry the same field and differ only in the flag, which is true for «beenden».
    // Only the form of «gastgeber» is checked here: a text of 1 to 128 UTF-16 units.
    if (typ == QStringLiteral("beginnen") || typ == QStringLiteral("beenden")) {
        const QJsonValue t = feld("gastgeber");
        if (!t.isString() || t.toString().isEmpty() || t.toString().size() > 128) return falsch("gastgeber");
        return Gastgeberbefehl{typ == QStringLiteral("beenden"), t.toString()};
    }
    if (typ.isEmpty()) return falsch("typ");
    return Fehler(QString::fromUtf8("Die Nachricht «%1» kennt der Server nicht.").arg(typ.left(40)));
}
