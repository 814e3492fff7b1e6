// kaufrado-server: hosts one game for players on other computers.
#include "computer/Staerke.h"
#include "model/Spielstand.h"
#include "netz/Protokoll.h"
#include "netz/Spielserver.h"
#include "persistence/Einstellungen.h"
#include "persistence/Textdatei.h"
#include "shell/Befehle.h"
#include "shell/Sicherung.h"
#include "skript/Drehbuch.h"
#include "turn/Tempo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QTimer>
#include <csignal>
#include <cstdio>

namespace {
// The signal handler may do little more than set a flag of this type; the timer in main polls it
// and does the actual ending outside the handler.
volatile std::sig_atomic_t Beenden = 0;

void Aufhoeren(int) {
    Beenden = 1;
}

// Returns the exit code so that main can report and leave in one statement. Errors go to standard
// error, which keeps standard output for the BEREIT and GASTGEBER lines.
int Abbruch(const QString& text) {
    std::fprintf(stderr, "kaufrado-server: %s\n", text.toUtf8().constData());
    return 2;
}

// What the player dialog would store: at most nine characters, on one line of the windows-1252 settings file.
bool NameTaugt(const QString& n) {
    // The round trip through windows-1252 finds characters that the settings file cannot hold:
    // they do not come back as they were, and the comparison fails. A name of blanks alone is
    // refused, but blanks around a name stay part of it.
    return !n.trimmed().isEmpty() && n.size() <= MaxNamenLaenge && AusAnsi(InAnsi(n)) == n &&
           !HatSteuerzeichen(n);
}

// Both ways of ending, the finished game and the signal, come through here. An empty path means
// that no --abbild was given, and nothing is written.
void AbbildSchreiben(const Spielserver& server, const QString& datei) {
    if (datei.isEmpty()) return;
    DateiSchreiben(datei, (server.Abbild().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    Serveroptionen o;
    QString sitze, vorspann, abbild, namen;
    bool fortsetzen = false, mitNamen = false;
    for (qsizetype i = 1; i < a.size(); ++i) {
        // Moves i on to the value, so that the loop's own step then goes past it. Returns false if
        // the option is the last argument; otherwise the next argument counts as the value,
        // whatever it looks like.
        auto wert = [&](QString& ziel) {
            if (i + 1 >= a.size()) return false;
            ziel = a[++i];
            return true;
        };
        QString w;
        bool ok = true;
        if (a[i] == QStringLiteral("--port")) {
            ok = wert(w);
            // toInt overwrites the ok of the line before, yet a missing value is still refused: w
            // is then empty, and an empty string is no number. A port out of range is narrowed
            // below but never used, since the check after the chain ends the program.
            const int port = w.toInt(&ok);
            ok = ok && port >= 0 && port <= 65535;
            o.Port = static_cast<quint16>(port);
        } else if (a[i] == QStringLiteral("--adresse")) {
            ok = wert(w) && o.Adresse.setAddress(w);
        } else if (a[i] == QStringLiteral("--code")) {
            ok = wert(o.Code) && !o.Code.isEmpty() && o.Code.size() <= 64;
        } else if (a[i] == QStringLiteral("--sitze")) {
            ok = wert(sitze);
        } else if (a[i] == QStringLiteral("--ordner")) {
            ok = wert(o.Ordner);
        } else if (a[i] == QStringLiteral("--vorspann")) {
            ok = wert(vorspann);
        } else if (a[i] == QStringLiteral("--warten")) {
            ok = wert(w);
            o.WartenSekunden = w.toInt(&ok);
            ok = ok && o.WartenSekunden >= 0 && o.WartenSekunden <= 86400;
        } else if (a[i] == QStringLiteral("--zertifikat")) {
            ok = wert(o.Zertifikat);
        } else if (a[i] == QStringLiteral("--schluessel")) {
            ok = wert(o.Schluessel);
        } else if (a[i] == QStringLiteral("--abbild")) {
            ok = wert(abbild);
        } else if (a[i] == QStringLiteral("--fortsetzen")) {
            fortsetzen = true;
        } else if (a[i] == QStringLiteral("--gastgeber")) {
            o.Gastgeber = true;
        } else if (a[i] == QStringLiteral("--ankuendigen")) {
            o.Ankuendigen = true;
        } else if (a[i] == QStringLiteral("--namen")) {
            // mitNamen keeps an empty list apart from an absent option: an empty value still
            // reaches the check for four names and fails there, because splitting it gives one
            // part.
            ok = mitNamen = wert(namen);
        } else {
            ok = false;
        }
        if (!ok)
            return Abbruch(QString::fromUtf8(
                "Aufruf: kaufrado-server [--port P] [--adresse IP] [--code CODE] [--sitze ART,ART,ART,ART] "
                "[--ordner DIR] [--vorspann SKRIPT] [--warten S] [--fortsetzen] [--zertifikat DATEI "
                "--schluessel DATEI] [--abbild DATEI] [--gastgeber] [--namen N1,N2,N3,N4] [--ankuendigen]   "
                "(ART: fern, klassisch, stark, aus)"));
    }
    // Both or neither: the two tests differ exactly when one of the files is given without the
    // other.
    if (o.Zertifikat.isEmpty() != o.Schluessel.isEmpty())
        return Abbruch(QString::fromUtf8("--zertifikat und --schluessel gehören zusammen."));
    QStringList vorspannZeilen;
    if (!vorspann.isEmpty()) {
        // Read here, before the change of folder, so a relative path still means the caller's
        // folder and needs no conversion to an absolute one.
        QFile f(vorspann);
        if (!f.open(QIODevice::ReadOnly))
            return Abbruch(QString::fromUtf8("Vorspann %1 lässt sich nicht lesen.").arg(vorspann));
        vorspannZeilen =
            QString::fromUtf8(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    }
    // An empty entry means that --sitze said nothing, and the seat keeps what the new game gave
    // it. Index 0 is seat 1.
    std::array<std::optional<Platzart>, 4> arten{};
    if (!sitze.isEmpty()) {
        const QStringList teile = sitze.split(QLatin1Char(','));
        if (teile.size() != 4)
            return Abbruch(QString::fromUtf8("--sitze erwartet vier Arten, durch Kommas getrennt."));
        for (int p = 0; p < 4; ++p) {
            arten[static_cast<std::size_t>(p)] = PlatzartAusName(teile[p].trimmed());
            if (!arten[static_cast<std::size_t>(p)])
                return Abbruch(
                    QString::fromUtf8("«%1» ist keine Art eines Sitzes (fern, klassisch, stark, aus).")
                        .arg(teile[p]));
        }
        if (arten[0] == Platzart::Aus) return Abbruch(QString::fromUtf8("Sitz 1 spielt immer mit."));
    }
    QStringList namensliste;
    if (mitNamen) {
        if (fortsetzen)
            return Abbruch(QString::fromUtf8("--namen gilt für ein neues Spiel, nicht mit --fortsetzen."));
        // The parts are not trimmed, unlike those of --sitze: a blank after a comma belongs to the
        // name and counts towards its length.
        namensliste = namen.split(QLatin1Char(','));
        if (namensliste.size() != 4)
            return Abbruch(QString::fromUtf8("--namen erwartet vier Namen, durch Kommas getrennt."));
        for (const QString& n : namensliste)
            if (!NameTaugt(n))
                return Abbruch(QString::fromUtf8("«%1» taugt nicht als Name: 1 bis %2 Zeichen, ohne "
                                                 "Steuerzeichen, wie sie die Einstellungen speichern.")
                                   .arg(n)
                                   .arg(MaxNamenLaenge));
    }
    // Paths given are the caller's, before the server moves into its folder.
    if (!abbild.isEmpty()) abbild = QFileInfo(abbild).absoluteFilePath();
    for (QString* pfad : {&o.Zertifikat, &o.Schluessel})
        if (!pfad->isEmpty()) *pfad = QFileInfo(*pfad).absoluteFilePath();
    if (!o.Ordner.isEmpty()) {
        if (!QDir().mkpath(o.Ordner) || !QDir::setCurrent(o.Ordner))
            return Abbruch(QString::fromUtf8("Ordner %1 lässt sich nicht benutzen.").arg(o.Ordner));
    }
    // From here on the folder is an absolute path, even if no --ordner was given; the server is
    // built with this value.
    o.Ordner = QDir::currentPath();

    SicherungEinschalten(true);
    Spielserver server(o);
    // Differs from false only during the two start-up calls of a resumed game; it is reset right
    // after them, before anything else is played or asked.
    server.Plattform().StartAntwort = fortsetzen;
    ProgrammStarten(800);
    HauptfensterErzeugt();
    server.Plattform().StartAntwort = false;
    TempoSetzen(Tempo::Sofort);
    if (fortsetzen) {
        // SitzeLesen runs only if the start-up has really resumed a game. The seats of a resumed
        // game come from there; --sitze and --vorspann take effect in the other branch alone.
        if (!SicherungFortgesetzt() || !server.SitzeLesen())
            return Abbruch(QString::fromUtf8("In %1 wartet kein Spiel eines Servers auf seine Fortsetzung.")
                               .arg(o.Ordner));
    } else {
        // As the player dialog does: into the running game and the folder's settings.
        if (!namensliste.isEmpty()) {
            for (int p = 1; p <= 4; ++p) Spiel.Spielername[p] = namensliste[p - 1];
            if (!EinstellungenSchreiben())
                return Abbruch(
                    QString::fromUtf8("Die Namen lassen sich in %1 nicht speichern.").arg(o.Ordner));
        }
        for (int p = 1; p <= 4; ++p) {
            const auto art = arten[static_cast<std::size_t>(p - 1)];
            if (!art) continue;
            Spieler& s = Spiel.Spieler[p];
            // For example, stark gives a seat that plays, moves by itself and is strong; fern
            // gives one that plays but is not automatic; aus gives neither. The last two are set
            // to the classic strength.
            s.SpieltMit = *art != Platzart::Aus;
            s.Automatisch = *art == Platzart::Klassisch || *art == Platzart::Stark;
            SitzstaerkeSetzen(p, *art == Platzart::Stark ? Staerke::Stark : Staerke::Klassisch);
        }
        std::optional<Zeitpunkt> uhr;
        // Follows the seating and precedes SitzeAusSpiel, so the server takes over its seats after
        // both have had their effect. Without --vorspann the list of lines is empty.
        const QString fehler = VorspannAnwenden(vorspannZeilen, server.Plattform().Zufallszahlen, uhr);
        if (!fehler.isEmpty()) return Abbruch(QString::fromUtf8("Vorspann: ") + fehler);
        server.Plattform().Uhr = uhr;
        server.SitzeAusSpiel();
    }
    QString fehler;
    // Listening comes after the game and its seats are set up, so nobody can connect to a
    // half-prepared one.
    if (!server.Lauschen(fehler))
        return Abbruch(QString::fromUtf8("Der Server kann nicht lauschen: ") + fehler);
    QString adresse = server.Adresse();
    // Listening everywhere: this computer reaches it at home; the others at one of the addresses below.
    adresse.replace(QStringLiteral("//0.0.0.0:"), QStringLiteral("//127.0.0.1:"));
    std::printf("BEREIT %s %s\n", adresse.toUtf8().constData(), server.Code().toUtf8().constData());
    if (o.Gastgeber) std::printf("GASTGEBER %s\n", server.Gastgeberschluessel().toUtf8().constData());
    // Into a pipe, standard output is buffered in blocks; without the flush a program waiting for
    // BEREIT would go on waiting while the event loop runs.
    std::fflush(stdout);
    for (const QHostAddress& h : QNetworkInterface::allAddresses())
        if (!h.isLoopback() && h.protocol() == QAbstractSocket::IPv4Protocol)
            std::fprintf(stderr, "kaufrado-server: erreichbar auch unter %s\n",
                         h.toString().toUtf8().constData());

    // The autosave goes because the game is over and leaves nothing to resume; the signal's way
    // out below keeps it for --fortsetzen. The captured references stay valid, as main's variables
    // outlive the event loop.
    server.Fertig = [&server, &abbild] {
        AbbildSchreiben(server, abbild);
        SicherungEntfernen();
        QCoreApplication::quit();
    };
    std::signal(SIGTERM, Aufhoeren);
    std::signal(SIGINT, Aufhoeren);
    // The autosave holds the last finished command: ending here, even inside a question, loses nothing.
    QTimer wache;
    // Runs from the event loop and so may do what a signal handler must not, such as writing
    // files. _Exit ends the process without unwinding the calls in progress or running
    // destructors; it does not flush the streams either, hence the fflush before it.
    QObject::connect(&wache, &QTimer::timeout, &app, [&server, &abbild] {
        if (!Beenden) return;
        AbbildSchreiben(server, abbild);
        std::fflush(stdout);
        std::_Exit(0);
    });
    wache.start(100);
    return QCoreApplication::exec();
}
