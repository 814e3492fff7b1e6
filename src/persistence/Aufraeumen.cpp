// The clean-up of temporary files that a write killed half-way left behind.
#include "persistence/Aufraeumen.h"

#include "persistence/Textdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
constexpr int Schonfrist = 60; // seconds
} // namespace

bool IstZwischendatei(const QString& name) {
    // Only the game's own writer makes such a name (see Zwischendateiname); a player's "spiel.ksp.backup"
    // or "Kaufrado.cfg.Backup" looks like nothing it writes.
    static const QRegularExpression muster(QStringLiteral("^.+") +
                                           QRegularExpression::escape(QString(Zwischenendung)) +
                                           QStringLiteral("[A-Za-z]{6}$"));
    return muster.match(name).hasMatch();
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
