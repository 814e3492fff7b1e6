// Writing, offering and removing the autosave.
#include "shell/Sicherung.h"

#include "model/Spielstand.h"
#include "persistence/Chronikdatei.h"
#include "persistence/Spielstanddatei.h"
#include "persistence/Textdatei.h"
#include "platform/Port.h"
#include "shell/LadenSpeichern.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {
bool An = false;
bool Beendet = false;
// What the file holds, or the game as the start-up left it: nothing is written until the game differs.
QStringList Geschrieben;

bool Entfernen() {
    QFile::remove(ChronikdateiPfad(Sicherungsdatei()));
    return QFile::remove(Sicherungsdatei());
}

void Beiseitelegen() {
    QFile::remove(ChronikdateiPfad(Sicherungsdatei()));
    const QString defekt = Sicherungsdatei() + QStringLiteral(".defekt");
    QFile::remove(defekt);
    QFile::rename(Sicherungsdatei(), defekt);
}
} // namespace

QString Sicherungsdatei() {
    return QStringLiteral("Kaufrado.auto");
}

void SicherungEinschalten(bool an) {
    An = an;
}

bool SicherungEingeschaltet() {
    return An;
}

void SicherungSchreiben() {
    if (!An || Beendet) return;
    QStringList zeilen = SpielstandZeilen();
    if (zeilen == Geschrieben) return;
    // While every piece waits on its start place no game is under way (a new one after the end of the last,
    // for one): there is nothing to continue after a crash.
    if (std::all_of(Spiel.Spieler.begin(), Spiel.Spieler.end(),
                    [](const Spieler& s) { return s.Position == 0; })) {
        if (!QFileInfo::exists(Sicherungsdatei()) || Entfernen()) Geschrieben = std::move(zeilen);
        return;
    }
    // A file that cannot be written is tried again after the next command; the game goes on regardless.
    if (!TextdateiSchreiben(Sicherungsdatei(), zeilen)) return;
    Geschrieben = std::move(zeilen);
    // The chronicle beside it, so that a resumed game keeps its story.
    ChronikdateiSchreiben(Sicherungsdatei());
}

void SicherungAnbieten() {
    Beendet = false;
    Geschrieben = SpielstandZeilen();
    if (!An) return;
    const QFileInfo datei(Sicherungsdatei());
    if (!datei.exists() && !datei.isSymLink()) return;
    const Spielstand frisch = Spiel;
    // Only a regular file is read: a pipe would wait for a writer.
    if (!datei.isFile() || !SpielstandEinlesen(Sicherungsdatei())) {
        Beiseitelegen();
        return;
    }
    const Spielstand gesichert = Spiel;
    // cppcheck-suppress selfAssignment ; it takes a copy of the running game for the game itself
    Spiel = frisch;
    if (FrageJaNein(
            AnAlle,
            QString::fromUtf8("Das letzte Spiel wurde nicht ordentlich beendet. Möchten Sie es fortsetzen ?"),
            QStringLiteral("Kaufrado"))) {
        // cppcheck-suppress selfAssignment ; it takes a copy of the running game for the game itself
        Spiel = gesichert;
        GeladenesSpielBeginnen(Sicherungsdatei());
        Geschrieben = SpielstandZeilen();
    } else {
        Entfernen();
    }
}

void SicherungEntfernen() {
    Beendet = true;
    if (An) Entfernen();
}

void SicherungVergessen() {
    Beendet = false;
    Geschrieben.clear();
}
