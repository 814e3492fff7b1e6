// Reading and writing Kaufrado.ini.
#include "persistence/Vorlieben.h"

#include <QSettings>

namespace {
// Stores each preference as text under its key, through a QSettings opened anew for every call.
const QString Datei = QStringLiteral("Kaufrado.ini");
} // namespace

std::optional<QString> IniVorlieben::VorliebeLesen(const QString& schluessel) {
    const QSettings ini(Datei, QSettings::IniFormat);
    const QVariant wert = ini.value(schluessel);
    // An absent key gives nullopt, so a stored empty text stays distinguishable.
    if (!wert.isValid()) return std::nullopt;
    return wert.toString();
}

void IniVorlieben::VorliebeSchreiben(const QString& schluessel, const QString& wert) {
    QSettings ini(Datei, QSettings::IniFormat);
    ini.setValue(schluessel, wert);
    ini.sync();
}
