// Parsing the menu and accelerator tables.
#include "ui/Menue.h"

#include "ui/Ressourcen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <optional>

namespace {
std::optional<QJsonObject> Objekt(const QByteArray& json, QString* fehler) {
    QJsonParseError pf;
    const QJsonDocument dok = QJsonDocument::fromJson(json, &pf);
    if (dok.isObject()) return dok.object();
    if (fehler) *fehler = dok.isNull() ? pf.errorString() : QStringLiteral("kein Objekt");
    return std::nullopt;
}

template <class T> T Fehlschlag(QString* fehler, const QString& warum) {
    if (fehler) *fehler = warum;
    return {};
}
} // namespace

std::vector<Menuespalte> MenueLesen(const QByteArray& json, QString* fehler) {
    using Ergebnis = std::vector<Menuespalte>;
    const auto o = Objekt(json, fehler);
    if (!o) return {};
    const QJsonValue menues = o->value(QStringLiteral("Menues"));
    if (!menues.isArray() || menues.toArray().isEmpty())
        return Fehlschlag<Ergebnis>(fehler, QStringLiteral("Menues fehlen"));
    const QJsonValue tipps = o->value(QStringLiteral("Statustipps"));
    if (!tipps.isUndefined() && !tipps.isObject())
        return Fehlschlag<Ergebnis>(fehler, QStringLiteral("Statustipps ist kein Objekt"));
    Ergebnis alle;
    for (const auto& m : menues.toArray()) {
        const QJsonObject mo = m.toObject();
        if (!mo.value(QStringLiteral("Titel")).isString() || !mo.value(QStringLiteral("Befehle")).isArray())
            return Fehlschlag<Ergebnis>(fehler, QStringLiteral("Menü ohne Titel oder Befehle"));
        Menuespalte spalte{mo.value(QStringLiteral("Titel")).toString(), {}};
        for (const auto& b : mo.value(QStringLiteral("Befehle")).toArray()) {
            if (b.toString() == QStringLiteral("-")) {
                spalte.Punkte.push_back({});
                continue;
            }
            const QJsonArray a = b.toArray();
            const bool haken = a.size() == 3 && a[2].toString() == QStringLiteral("Haken");
            if ((a.size() != 2 && !haken) || a[0].toInt() <= 0 || !a[1].isString())
                return Fehlschlag<Ergebnis>(fehler, spalte.Titel + QStringLiteral(": falscher Eintrag"));
            const QJsonValue tipp = tipps.toObject().value(QString::number(a[0].toInt()));
            if (!tipp.isUndefined() && !tipp.isString())
                return Fehlschlag<Ergebnis>(fehler, spalte.Titel + QStringLiteral(": falscher Statustipp"));
            spalte.Punkte.push_back({a[0].toInt(), a[1].toString(), haken, tipp.toString()});
        }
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
        const QKeySequence taste = QKeySequence::fromString(a[0].toString(), QKeySequence::PortableText);
        if (a.size() != 2 || taste.isEmpty() || taste.count() != 1 || a[1].toInt() <= 0)
            return Fehlschlag<Ergebnis>(fehler, QStringLiteral("falsche Taste ") + a[0].toString());
        alle.push_back({taste, a[1].toInt()});
    }
    return alle;
}

namespace {
template <class T, class Leser>
const T& Geladen(QMap<QString, T>& speicher, const QString& name, Leser lesen) {
    if (auto it = speicher.constFind(name); it != speicher.constEnd()) return *it;
    QString fehler;
    T t = lesen(OberflaechenTabelle(name), &fehler);
    if (t.empty()) TabellenFehler(name, fehler);
    return *speicher.insert(name, t);
}
} // namespace

const std::vector<Menuespalte>& MenueVon(const QString& name) {
    static QMap<QString, std::vector<Menuespalte>> speicher;
    return Geladen(speicher, name, MenueLesen);
}

const std::vector<Beschleunigertaste>& BeschleunigerVon(const QString& name) {
    static QMap<QString, std::vector<Beschleunigertaste>> speicher;
    return Geladen(speicher, name, BeschleunigerLesen);
}
