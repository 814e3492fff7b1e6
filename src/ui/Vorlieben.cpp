// The preferences in an INI file through QSettings.
#include "ui/Vorlieben.h"

#include "persistence/Textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Reads and writes single preferences as text values in the game folder's INI file. Each access
// opens the file anew through Inidatei, so nothing is cached between calls. Reading starts from
// the defaults and replaces only what it recognises; saving drops the value silently when Inidatei
// gives null. The key names are shared by both directions, and changing one loses the setting in
// existing files.
const QString TempoSchluessel = QStringLiteral("Tempo");
const QString KlaengeSchluessel = QStringLiteral("Klaenge");
const QString StaerkeSchluessel = QStringLiteral("Computerstaerke");
const QString MeldungenSchluessel = QStringLiteral("MeldungenImVerlauf");
const QString FarbenblindSchluessel = QStringLiteral("Farbenblind");

// Used for writing and for comparing on reading, so both always agree on the spelling.
QString TempoName(Tempo t) {
    switch (t) {
    case Tempo::Zuegig:
        return QStringLiteral("Zuegig");
    case Tempo::Sofort:
        return QStringLiteral("Sofort");
    case Tempo::Gemaechlich:
        break;
    }
    return QStringLiteral("Gemaechlich");
}

void Merken(const QString& schluessel, const QVariant& wert) {
    // The settings object is destroyed at the end of this statement, which writes the value to the
    // file, so the next reader finds it.
    if (const auto d = Inidatei()) d->setValue(schluessel, wert);
}
} // namespace

std::unique_ptr<QSettings> Inidatei() {
    // Taken at every call: the file lies in the working directory, the game folder.
    const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("Kaufrado.ini"));
    QFile probe;
    // A missing file is fine, since QSettings creates it on writing. Only a name that exists but
    // does not open as a regular file is refused.
    if (QFileInfo::exists(pfad) && !RegulaereDateiOeffnen(probe, pfad)) return nullptr;
    return std::make_unique<QSettings>(pfad, QSettings::IniFormat);
}

Vorliebenwerte VorliebenLesen() {
    Vorliebenwerte w;
    const auto d = Inidatei();
    if (!d) return w;
    const QString tempo = d->value(TempoSchluessel).toString();
    // A missing or unknown text matches none of the names and leaves the default pace.
    for (Tempo t : {Tempo::Gemaechlich, Tempo::Zuegig, Tempo::Sofort})
        if (tempo == TempoName(t)) w.Gangart = t;
    // The default must be given here, as a missing key would otherwise read as false and mute the
    // sounds.
    w.Klaenge = d->value(KlaengeSchluessel, true).toBool();
    if (d->value(StaerkeSchluessel).toString() == QStringLiteral("Stark")) w.Computer = Staerke::Stark;
    // Only the exact text "true" switches this on; any other content means off.
    w.MeldungenImVerlauf = d->value(MeldungenSchluessel).toString() == QStringLiteral("true");
    w.Farbenblind = d->value(FarbenblindSchluessel).toString() == QStringLiteral("true");
    return w;
}

void TempoSpeichern(Tempo t) {
    Merken(TempoSchluessel, TempoName(t));
}

void KlaengeSpeichern(bool an) {
    Merken(KlaengeSchluessel, an);
}

void StaerkeSpeichern(Staerke s) {
    Merken(StaerkeSchluessel, s == Staerke::Stark ? QStringLiteral("Stark") : QStringLiteral("Klassisch"));
}

void MeldungenSpeichern(bool imVerlauf) {
    Merken(MeldungenSchluessel, imVerlauf ? QStringLiteral("true") : QStringLiteral("false"));
}

void FarbenblindSpeichern(bool an) {
    Merken(FarbenblindSchluessel, an ? QStringLiteral("true") : QStringLiteral("false"));
}
