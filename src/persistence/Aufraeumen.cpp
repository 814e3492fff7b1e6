// The clean-up of temporary files that a save killed half-way left behind.
#include "persistence/Aufraeumen.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
constexpr int Schonfrist = 60; // seconds
} // namespace

bool IstZwischendatei(const QString& name) {
    // Qt draws the six characters from the letters A-Z and a-z.
    static const QRegularExpression muster(
        QStringLiteral("^(Kaufrado\\.cfg|Kaufrado\\.rng|[^/]*\\.ksp)\\.([A-Za-z]{6})$"));
    const QRegularExpressionMatch m = muster.match(name);
    return m.hasMatch() && m.captured(2) != QStringLiteral("defekt");
}

void ZwischendateienEntfernen(const QDateTime& bis) {
    const QDir ordner = QDir::current();
    const QFileInfoList eintraege = ordner.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& e : eintraege)
        if (IstZwischendatei(e.fileName()) && e.lastModified() < bis) QFile::remove(e.absoluteFilePath());
}

void VerwaisteZwischendateienEntfernen() {
    ZwischendateienEntfernen(QDateTime::currentDateTimeUtc().addSecs(-Schonfrist));
}
