// Parsing the menu and accelerator tables.
#include "ui/Menue.h"

#include "ui/Ressourcen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <optional>

namespace {
// Turns the JSON menu and accelerator tables into lists and keeps each parsed table for later
// requests. MenueVon and BeschleunigerVon go through Geladen, which on the first request for a
// name fetches the text and hands it to MenueLesen or BeschleunigerLesen. Both start with Objekt,
// which insists on a JSON object at the top, and stop at the first bad entry, so a caller gets a
// whole table or nothing. The reason for a failure travels back through fehler, which may be null.
std::optional<QJsonObject> Objekt(const QByteArray& json, QString* fehler) {
    QJsonParseError pf;
    const QJsonDocument dok = QJsonDocument::fromJson(json, &pf);
    if (dok.isObject()) return dok.object();
    if (fehler) *fehler = dok.isNull() ? pf.errorString() : QStringLiteral("kein Objekt");
    return std::nullopt;
}

// An empty T marks the failure: an empty list for the two table readers, no value for PunkteLesen.
template <class T> T Fehlschlag(QString* fehler, const QString& warum) {
    if (fehler) *fehler = warum;
    return {};
}

// The items of one menu: [command, text] or [command, text, "Haken"], "-" for a separator, and (one level
// deep) {"Titel", "Befehle"} for a submenu.
std::optional<std::vector<Menueeintrag>> PunkteLesen(const QJsonArray& befehle, const QString& titel,
                                                     bool untermenueErlaubt, QString* fehler) {
    using Ergebnis = std::optional<std::vector<Menueeintrag>>;
    // An empty list is a valid result here, unlike no value: a menu column may have no items,
    // while a submenu without any is refused below.
    std::vector<Menueeintrag> punkte;
    for (const auto& b : befehle) {
        // toString gives an empty text for arrays and objects, so they pass on to the checks
        // below.
        if (b.toString() == QStringLiteral("-")) {
            punkte.push_back({});
            continue;
        }
        // The recursive call passes false, so an object inside a submenu skips this branch,
        // becomes an empty array below and is refused as a wrong entry.
        if (b.isObject() && untermenueErlaubt) {
            const QJsonObject u = b.toObject();
            const QString untertitel = u.value(QStringLiteral("Titel")).toString();
            Ergebnis unter =
                PunkteLesen(u.value(QStringLiteral("Befehle")).toArray(), untertitel, false, fehler);
            // The inner call has already filled fehler.
            if (!unter) return std::nullopt;
            if (untertitel.isEmpty() || unter->empty())
                return Fehlschlag<Ergebnis>(fehler,
                                            titel + QStringLiteral(": Untermenü ohne Titel oder Befehle"));
            punkte.push_back({0, untertitel, false, std::move(*unter)});
            continue;
        }
        const QJsonArray a = b.toArray();
        const bool haken = a.size() == 3 && a[2].toString() == QStringLiteral("Haken");
        // toInt gives 0 for anything but a whole number, and 0 is kept for separators and
        // submenus, so a command must be positive. [12, "Text", "Haken"] passes with a check mark;
        // any other third element is refused.
        if ((a.size() != 2 && !haken) || a[0].toInt() <= 0 || !a[1].isString())
            return Fehlschlag<Ergebnis>(fehler, titel + QStringLiteral(": falscher Eintrag"));
        punkte.push_back({a[0].toInt(), a[1].toString(), haken, {}});
    }
    return punkte;
}
} // namespace

std::vector<Menuespalte> MenueLesen(const QByteArray& json, QString* fehler) {
    using Ergebnis = std::vector<Menuespalte>;
    const auto o = Objekt(json, fehler);
    if (!o) return {};
    const QJsonValue menues = o->value(QStringLiteral("Menues"));
    if (!menues.isArray() || menues.toArray().isEmpty())
        return Fehlschlag<Ergebnis>(fehler, QStringLiteral("Menues fehlen"));
    Ergebnis alle;
    for (const auto& m : menues.toArray()) {
        const QJsonObject mo = m.toObject();
        // An entry that is not an object becomes an empty one and fails here.
        if (!mo.value(QStringLiteral("Titel")).isString() || !mo.value(QStringLiteral("Befehle")).isArray())
            return Fehlschlag<Ergebnis>(fehler, QStringLiteral("Menü ohne Titel oder Befehle"));
        Menuespalte spalte{mo.value(QStringLiteral("Titel")).toString(), {}};
        std::optional<std::vector<Menueeintrag>> punkte =
            PunkteLesen(mo.value(QStringLiteral("Befehle")).toArray(), spalte.Titel, true, fehler);
        if (!punkte) return {};
        spalte.Punkte = std::move(*punkte);
        alle.push_back(spalte);
    }
    return alle;
}

std::vector<Beschleunigertaste> BeschleunigerLesen(const QByteArray& json, QString* fehler) {
    using Ergebnis = std::vector<Beschleunigertaste>;
    const auto o = Objekt(json, fehler);
    if (!o) return {};
    const QJsonValue tasten = o->value(QStringLiteral("Tasten"));
    if (!tasten.isArray() || tasten.toArray().isEmpty())
        return Fehlschlag<Ergebnis>(fehler, QStringLiteral("Tasten fehlen"));
    Ergebnis alle;
    for (const auto& t : tasten.toArray()) {
        const QJsonArray a = t.toArray();
        // PortableText reads the key names independently of the user's language. A missing first
        // element gives an empty sequence, which the next check refuses.
        const QKeySequence taste = QKeySequence::fromString(a[0].toString(), QKeySequence::PortableText);
        // count is the number of key presses in a row: "Ctrl+K, Ctrl+S" has two and is refused.
        if (a.size() != 2 || taste.isEmpty() || taste.count() != 1 || a[1].toInt() <= 0)
            return Fehlschlag<Ergebnis>(fehler, QStringLiteral("falsche Taste ") + a[0].toString());
        alle.push_back({taste, a[1].toInt()});
    }
    return alle;
}

namespace {
// Returns a reference into speicher, which stays valid because entries are only added, under names
// not yet present, and QMap does not move the others.
template <class T, class Leser>
const T& Geladen(QMap<QString, T>& speicher, const QString& name, Leser lesen) {
    if (auto it = speicher.constFind(name); it != speicher.constEnd()) return *it;
    QString fehler;
    T t = lesen(OberflaechenTabelle(name), &fehler);
    // Both readers refuse a table without entries, so an empty result means an error.
    if (t.empty()) TabellenFehler(name, fehler);
    return *speicher.insert(name, t);
}
} // namespace

const std::vector<Menuespalte>& MenueVon(const QString& name) {
    static QMap<QString, std::vector<Menuespalte>> speicher;
    return Geladen(speicher, name, MenueLesen);
}

const std::vector<Beschleunigertaste>& BeschleunigerVon(const QString& name) {
    // A cache of its own, so the same name may stand for a menu and an accelerator table.
    static QMap<QString, std::vector<Beschleunigertaste>> speicher;
    return Geladen(speicher, name, BeschleunigerLesen);
}
