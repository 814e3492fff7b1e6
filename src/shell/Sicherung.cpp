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

namespace {
bool An = false;
bool Beendet = false;
// What the file holds, or the game as the start-up left it: nothing is written until the game differs.
QStringList Geschrieben;
// The rule the running game broke after the last command; while it is broken the file keeps the last sound
// state.
QString Gebrochen;
// The player chose to continue the autosave's game at this start-up.
bool Fortgesetzt = false;
constexpr int MeisteBeiseitegelegte = 999;

bool Entfernen() {
    QFile::remove(ChronikdateiPfad(Sicherungsdatei()));
    return QFile::remove(Sicherungsdatei());
}

// Every damaged file is kept, an older one too (it may be the only copy of an evening's game): under the
// first free name. Returns that name, empty when the file could not be moved.
QString Beiseitelegen() {
    QFile::remove(ChronikdateiPfad(Sicherungsdatei()));
    const QString defekt = Sicherungsdatei() + QStringLiteral(".defekt");
    for (int n = 1; n <= MeisteBeiseitegelegte; ++n) {
        const QString name = n == 1 ? defekt : defekt + QStringLiteral(".%1").arg(n);
        const QFileInfo ziel(name);
        if (ziel.exists() || ziel.isSymLink()) continue;
        return QFile::rename(Sicherungsdatei(), name) ? name : QString();
    }
    return {};
}

void BeiseitegelegtMelden(const QString& name) {
    QString text =
        QString::fromUtf8("Das zuletzt gesicherte Spiel ließ sich nicht lesen und kann nicht fortgesetzt "
                          "werden.");
    if (!name.isEmpty()) text += QStringLiteral(" Es bleibt als %1 erhalten.").arg(name);
    Meldung(AnAlle, text, QStringLiteral("Kaufrado"), Symbol::Ausruf);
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

void SicherungSchreiben(const QString& gebrocheneRegel) {
    Gebrochen = gebrocheneRegel;
    if (!An || Beendet || !Gebrochen.isEmpty()) return;
    QStringList zeilen = SpielstandZeilen();
    if (zeilen == Geschrieben) return;
    // A game as a new one begins (after the end of the last, for one) holds nothing to continue after a
    // crash; one changed by the editor or the money dialog before the first throw does.
    if (WieEinNeuesSpiel()) {
        if (!QFileInfo::exists(Sicherungsdatei()) || Entfernen()) Geschrieben = std::move(zeilen);
        return;
    }
    // A file that cannot be written is tried again after the next command; the game goes on regardless.
    if (!TextdateiSchreiben(Sicherungsdatei(), zeilen)) return;
    Geschrieben = std::move(zeilen);
    // The chronicle beside it, so that a resumed game keeps its story.
    ChronikdateiSchreiben(Sicherungsdatei());
}

const QString& GebrocheneRegel() {
    return Gebrochen;
}

bool SicherungFortgesetzt() {
    return Fortgesetzt;
}

void SicherungAnbieten() {
    Beendet = false;
    Gebrochen.clear();
    Fortgesetzt = false;
    Geschrieben = SpielstandZeilen();
    if (!An) return;
    const QFileInfo datei(Sicherungsdatei());
    if (!datei.exists() && !datei.isSymLink()) return;
    const Spielstand frisch = Spiel;
    // Only a regular file is read: a pipe would wait for a writer.
    if (!datei.isFile() || !SpielstandEinlesen(Sicherungsdatei())) {
        BeiseitegelegtMelden(Beiseitelegen());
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
        Fortgesetzt = true;
        GeladenesSpielBeginnen(Sicherungsdatei());
        Geschrieben = SpielstandZeilen();
    } else {
        Entfernen();
    }
}

void SicherungEntfernen() {
    Beendet = true;
    if (An && Gebrochen.isEmpty()) Entfernen();
}

void SicherungVergessen() {
    Beendet = false;
    Geschrieben.clear();
    Gebrochen.clear();
    Fortgesetzt = false;
}
