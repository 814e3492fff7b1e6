// The window's state in Kaufrado.ini, through QSettings.
#include "ui/Fensterzustand.h"

#include "ui/Darstellung.h"
#include "ui/Vorlieben.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace {
// Stores the window's geometry, its state and the board's zoom as three ini entries and reads them
// back. Reading starts from the defaults and replaces only what the file gives in usable form;
// writing sets all three and then syncs. Both share these keys and the words from Name, so a
// change here makes entries already saved unreadable.
const QString Geometrie = QStringLiteral("Fenster/Geometrie");
const QString Zustand = QStringLiteral("Fenster/Zustand");
const QString Zoom = QStringLiteral("Ansicht/Zoom");
const QString Anpassen = QStringLiteral("anpassen");

QString Name(Fensterzustand::Art a) {
    switch (a) {
    case Fensterzustand::Art::Maximiert:
        return QStringLiteral("maximiert");
    case Fensterzustand::Art::Vollbild:
        return QStringLiteral("vollbild");
    case Fensterzustand::Art::Normal:
        break;
    }
    return QStringLiteral("normal");
}
} // namespace

QString FensterzustandDatei() {
    return QDir::current().filePath(QStringLiteral("Kaufrado.ini"));
}

Fensterzustand FensterzustandLesen() {
    Fensterzustand z;
    if (!QFileInfo::exists(FensterzustandDatei())) return z;
    const auto ini = Inidatei();
    if (!ini || ini->status() != QSettings::NoError) return z;
    z.Gemerkt = true;
    z.Geometrie = ini->value(Geometrie).toByteArray();
    const QString art = ini->value(Zustand).toString();
    // Compares with the words Name writes; an unknown word leaves Normal.
    for (auto a :
         {Fensterzustand::Art::Normal, Fensterzustand::Art::Maximiert, Fensterzustand::Art::Vollbild})
        if (art == Name(a)) z.Zustand = a;
    const QString zoom = ini->value(Zoom, Anpassen).toString();
    bool ok = false;
    const double wert = zoom.toDouble(&ok);
    // "anpassen" is no number, so Zoom stays empty and the board fits the window; zero, negative
    // values and NaN end the same way.
    if (ok && wert > 0) z.Zoom = std::clamp(wert, KleinsterZoom, GroessterZoom);
    return z;
}

bool FensterzustandSchreiben(const Fensterzustand& z) {
    const auto ini = Inidatei();
    if (!ini) return false;
    ini->setValue(Geometrie, z.Geometrie);
    ini->setValue(Zustand, Name(z.Zustand));
    ini->setValue(Zoom, z.Zoom ? QString::number(*z.Zoom) : Anpassen);
    // setValue may only change QSettings' memory; sync writes the file, so status is asked
    // afterwards.
    ini->sync();
    return ini->status() == QSettings::NoError;
}
