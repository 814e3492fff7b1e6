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

std::optional<std::vector<Menueeintrag>> Eintraege(const QJsonArray& befehle, const QString& titel,
                                                   QString* fehler);

// "-", [N, "Text"], [N, "Text", "Haken"], {"Befehl": N, "Text": …, "Haken": true, "Taste": "Ctrl+Z"}, or a
// submenu {"Titel": …, "Befehle": […]}.
std::optional<Menueeintrag> Eintrag(const QJsonValue& b, const QString& titel, QString* fehler) {
    if (b.toString() == QStringLiteral("-")) return Menueeintrag{};
    const auto falsch = [&]() -> std::optional<Menueeintrag> {
        if (fehler) *fehler = titel + QStringLiteral(": falscher Eintrag");
        return std::nullopt;
    };
    if (b.isObject()) {
        const QJsonObject o = b.toObject();
        if (o.contains(QStringLiteral("Titel"))) {
            const QJsonValue unter = o.value(QStringLiteral("Befehle"));
            if (!o.value(QStringLiteral("Titel")).isString() || !unter.isArray()) return falsch();
            Menueeintrag e;
            e.Text = o.value(QStringLiteral("Titel")).toString();
            auto punkte = Eintraege(unter.toArray(), e.Text, fehler);
            if (!punkte || punkte->empty()) return punkte ? falsch() : std::nullopt;
            e.Unterpunkte = std::move(*punkte);
            return e;
        }
        const QString taste = o.value(QStringLiteral("Taste")).toString();
        Menueeintrag e{o.value(QStringLiteral("Befehl")).toInt(),
                       o.value(QStringLiteral("Text")).toString(),
                       o.value(QStringLiteral("Haken")).toBool(),
                       QKeySequence::fromString(taste, QKeySequence::PortableText),
                       {},
                       {}};
        if (e.Befehl <= 0 || e.Text.isEmpty() || (!taste.isEmpty() && e.Taste.count() != 1)) return falsch();
        return e;
    }
    const QJsonArray a = b.toArray();
    const bool haken = a.size() == 3 && a[2].toString() == QStringLiteral("Haken");
    if ((a.size() != 2 && !haken) || a[0].toInt() <= 0 || !a[1].isString()) return falsch();
    return Menueeintrag{a[0].toInt(), a[1].toString(), haken, {}, {}, {}};
}

std::optional<std::vector<Menueeintrag>> Eintraege(const QJsonArray& befehle, const QString& titel,
                                                   QString* fehler) {
    std::vector<Menueeintrag> punkte;
    for (const auto& b : befehle) {
        auto e = Eintrag(b, titel, fehler);
        if (!e) return std::nullopt;
        punkte.push_back(std::move(*e));
    }
    return punkte;
}
} // namespace

// The status tips by command number, in submenus too; false on a tip that is no text.
bool TippsSetzen(std::vector<Menueeintrag>& punkte, const QJsonObject& tipps) {
    for (Menueeintrag& p : punkte) {
        if (!TippsSetzen(p.Unterpunkte, tipps)) return false;
        if (p.Befehl == 0) continue;
        const QJsonValue tipp = tipps.value(QString::number(p.Befehl));
        if (!tipp.isUndefined() && !tipp.isString()) return false;
        p.Tipp = tipp.toString();
    }
    return true;
}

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
        auto punkte = Eintraege(mo.value(QStringLiteral("Befehle")).toArray(), spalte.Titel, fehler);
        if (!punkte) return {};
        spalte.Punkte = std::move(*punkte);
        if (!TippsSetzen(spalte.Punkte, tipps.toObject()))
            return Fehlschlag<Ergebnis>(fehler, spalte.Titel + QStringLiteral(": falscher Statustipp"));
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
