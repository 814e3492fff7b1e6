// The preferences in an INI file through QSettings.
#include "ui/Vorlieben.h"

#include <QDir>
#include <QSettings>

namespace {
// The readers and the savers share these keys, so renaming one leaves the stored value unread and
// brings the default back.
const QString TempoSchluessel = QStringLiteral("Tempo");
const QString KlaengeSchluessel = QStringLiteral("Klaenge");
const QString StaerkeSchluessel = QStringLiteral("Computerstaerke");

// Taken at every call: the file lies in the working directory, the game folder.
QString Pfad() {
    return QDir::current().absoluteFilePath(QStringLiteral("Kaufrado.ini"));
}

// The one place for the stored names: VorliebenLesen compares against it, so saving and reading
// cannot drift apart.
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
} // namespace

Vorliebenwerte VorliebenLesen() {
    const QSettings d(Pfad(), QSettings::IniFormat);
    Vorliebenwerte w;
    const QString tempo = d.value(TempoSchluessel).toString();
    // Text that matches no name leaves Gangart at its default. A new pace must join this list too,
    // or it is saved but never read back.
    for (Tempo t : {Tempo::Gemaechlich, Tempo::Zuegig, Tempo::Sofort})
        if (tempo == TempoName(t)) w.Gangart = t;
    // QVariant takes "false", "0" and empty text as false and other text as true, so "nein" still
    // means sounds on.
    w.Klaenge = d.value(KlaengeSchluessel, true).toBool();
    if (d.value(StaerkeSchluessel).toString() == QStringLiteral("Stark")) w.Computer = Staerke::Stark;
    return w;
}

void TempoSpeichern(Tempo t) {
    // QSettings writes at the latest when d is destroyed, and the other keys stay.
    QSettings d(Pfad(), QSettings::IniFormat);
    d.setValue(TempoSchluessel, TempoName(t));
}

void KlaengeSpeichern(bool an) {
    QSettings d(Pfad(), QSettings::IniFormat);
    d.setValue(KlaengeSchluessel, an);
}

void StaerkeSpeichern(Staerke s) {
    QSettings d(Pfad(), QSettings::IniFormat);
    d.setValue(StaerkeSchluessel,
               s == Staerke::Stark ? QStringLiteral("Stark") : QStringLiteral("Klassisch"));
}
