// Writing, offering and removing the autosave.
#include "shell/Sicherung.h"

#include "chronik/Chronik.h"
#include "model/Spielstand.h"
#include "persistence/Chronikdatei.h"
#include "persistence/Spielspeicher.h"
#include "persistence/Spielstanddatei.h"
#include "platform/Port.h"
#include "shell/LadenSpeichern.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <utility>

namespace {
bool An = false;
bool Beendet = false;
// What the store holds, or the game as the start-up left it: nothing is written until the game differs.
QStringList Geschrieben;
// The open store, and what it knows it holds of the chronicle.
Spielspeicher Speicher;
// The chronicle of the autosave just read, for the game resumed from it; none for an earlier version's file,
// whose chronicle lies in its ".kvl".
std::optional<Chronikstand> Fortsetzung;
// The rule the running game broke after the last command; while it is broken the store keeps the last sound
// state.
QString Gebrochen;
// The player chose to continue the autosave's game at this start-up.
bool Fortgesetzt = false;
constexpr int MeisteBeiseitegelegte = 999;

// An earlier version's autosave: the 304 lines, the chronicle beside it.
QString AlteSicherungsdatei() {
    return QStringLiteral("Kaufrado.auto");
}

void AlteEntfernen() {
    QFile::remove(ChronikdateiPfad(AlteSicherungsdatei()));
    QFile::remove(AlteSicherungsdatei());
}

bool SpeicherEntfernen() {
    Speicher.Schliessen();
    for (const QString& d : SpielspeicherNebendateien(Sicherungsdatei())) QFile::remove(d);
    return QFile::remove(Sicherungsdatei()) || !QFileInfo::exists(Sicherungsdatei());
}

bool Entfernen() {
    AlteEntfernen();
    return SpeicherEntfernen();
}

// The store, or an earlier version's file while there is no store. What a kill before the store's first
// commit left goes without a word.
QString Vorgefunden() {
    if (SpielspeicherLeer(Sicherungsdatei())) SpeicherEntfernen();
    const QFileInfo speicher(Sicherungsdatei());
    if (speicher.exists() || speicher.isSymLink() || !QFileInfo(AlteSicherungsdatei()).exists())
        return Sicherungsdatei();
    return AlteSicherungsdatei();
}

// sauber: whether a clean end left the store.
bool GesichertEinlesen(const QString& pfad, bool& sauber) {
    Fortsetzung.reset();
    sauber = false;
    if (pfad == AlteSicherungsdatei()) return SpielstandEinlesen(pfad);
    auto gesichert = SpielspeicherLesen(pfad);
    if (!gesichert || !SpielstandAusZeilen(gesichert->Zeilen)) return false;
    Fortsetzung = std::move(gesichert->Chronik);
    sauber = gesichert->SauberBeendet;
    return true;
}

void GesichertBeginnen(const QString& pfad) {
    if (Fortsetzung)
        GeladenesSpielBeginnen(pfad, *std::exchange(Fortsetzung, std::nullopt));
    else
        GeladenesSpielBeginnen(pfad);
}

// Every damaged file is kept, an older one too (it may be the only copy of an evening's game): under the
// first free name, with the log that belongs to a database. Returns that name, empty when the file could not
// be moved.
QString Beiseitelegen(const QString& pfad) {
    Speicher.Schliessen();
    if (pfad == AlteSicherungsdatei()) QFile::remove(ChronikdateiPfad(pfad));
    const QString defekt = pfad + QStringLiteral(".defekt");
    for (int n = 1; n <= MeisteBeiseitegelegte; ++n) {
        const QString name = n == 1 ? defekt : defekt + QStringLiteral(".%1").arg(n);
        const QFileInfo ziel(name);
        if (ziel.exists() || ziel.isSymLink()) continue;
        const QStringList neben = SpielspeicherNebendateien(pfad),
                          nebenZiel = SpielspeicherNebendateien(name);
        for (qsizetype i = 0; i < neben.size(); ++i) {
            QFile::remove(nebenZiel[i]);
            QFile::rename(neben[i], nebenZiel[i]);
        }
        return QFile::rename(pfad, name) ? name : QString();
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
    return QStringLiteral("Kaufrado.spiel.db");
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
    // An entry without money (an undo, the editor) changes the chronicle alone: it is kept as well.
    if (zeilen == Geschrieben && Speicher.HaeltChronik(Chronik)) return;
    // A game as a new one begins (after the end of the last, for one) holds nothing to continue after a
    // crash; one changed by the editor or the money dialog before the first throw does.
    if (WieEinNeuesSpiel(Spiel, zeilen)) {
        if (QFileInfo::exists(Vorgefunden()) ? Entfernen() : (Speicher.Schliessen(), true))
            Geschrieben = std::move(zeilen);
        return;
    }
    // A store that cannot be written is tried again after the next command; the game goes on regardless.
    if (!Speicher.Schreiben(Sicherungsdatei(), zeilen, Chronik)) {
        // A store begun on a full disk holds no game: it would only be set aside at the next start.
        if (!SpielspeicherLesen(Sicherungsdatei())) SpeicherEntfernen();
        return;
    }
    Geschrieben = std::move(zeilen);
    // From its first write on the store stands for an earlier version's file resumed.
    AlteEntfernen();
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
    const QFileInfo datei(Vorgefunden());
    if (!datei.exists() && !datei.isSymLink()) return;
    const Spielstand frisch = Spiel;
    // Only a regular file is read: a pipe would wait for a writer.
    bool sauber = false;
    if (!datei.isFile() || !GesichertEinlesen(datei.filePath(), sauber)) {
        BeiseitegelegtMelden(Beiseitelegen(datei.filePath()));
        return;
    }
    const Spielstand gesichert = Spiel;
    // cppcheck-suppress selfAssignment ; it takes a copy of the running game for the game itself
    Spiel = frisch;
    if (FrageJaNein(AnAlle,
                    sauber ? QString::fromUtf8("Möchten Sie das letzte Spiel fortsetzen ?")
                           : QString::fromUtf8("Das letzte Spiel wurde nicht ordentlich beendet. Möchten Sie "
                                               "es fortsetzen ?"),
                    QStringLiteral("Kaufrado"))) {
        // cppcheck-suppress selfAssignment ; it takes a copy of the running game for the game itself
        Spiel = gesichert;
        Fortgesetzt = true;
        // Under way again: a crash from now on is one.
        if (sauber) SpielspeicherSauberMarkieren(datei.filePath(), false);
        GesichertBeginnen(datei.filePath());
        Geschrieben = SpielstandZeilen();
        Rahmen().Statuszeile(QStringLiteral("Das letzte Spiel geht weiter."));
    } else {
        Entfernen();
    }
}

void SicherungEntfernen() {
    Beendet = true;
    if (An && Gebrochen.isEmpty()) Entfernen();
}

void SicherungBehalten() {
    // The store holds the game as it stands now (one resumed from an earlier version's file is written the
    // first time), or goes when the game is as a new one begins.
    SicherungSchreiben(Gebrochen);
    Beendet = true;
    if (!An || !Gebrochen.isEmpty()) return;
    Speicher.Schliessen();
    if (QFileInfo(Sicherungsdatei()).isFile())
        SpielspeicherSauberMarkieren(Sicherungsdatei(), true);
    else
        Entfernen();
}

void SicherungVergessen() {
    Beendet = false;
    Geschrieben.clear();
    Gebrochen.clear();
    Fortgesetzt = false;
    Speicher.Schliessen();
    Fortsetzung.reset();
}

Spielspeicher& SicherungSpeicher() {
    return Speicher;
}
