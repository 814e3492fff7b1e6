// Offering, joining and going back.
#include "ui/Netzspiel.h"

#include "model/Spielstand.h"
#include "netz/Einladung.h"
#include "netz/Netzklient.h"
#include "netz/Spielsuche.h"
#include "platform/Port.h"
#include "ui/Hauptfenster.h"
#include "ui/Netzdialoge.h"
#include "ui/Netzsitzung.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {
// The server beside the game in the build and in the package (which puts the game itself into libexec).
QString Serverprogramm() {
    // Searched in order: beside the running program, then the PATH, then /usr/games, which a
    // desktop session's PATH may lack. An empty result means the server was found nowhere, and
    // ServerStarten turns it into its message.
    QString daneben = QCoreApplication::applicationDirPath() + QStringLiteral("/kaufrado-server");
    if (QFileInfo(daneben).isExecutable()) return daneben;
    QString gefunden = QStandardPaths::findExecutable(QStringLiteral("kaufrado-server"));
    if (gefunden.isEmpty())
        gefunden =
            QStandardPaths::findExecutable(QStringLiteral("kaufrado-server"), {QStringLiteral("/usr/games")});
    return gefunden;
}

// Hier and Fern both become "fern": to the server a seat played at this window is a remote seat
// like the others. Which seats are played here stands only in Netzspielstand::Sitze, so a caller
// has to fill that list as well.
QString Artwort(Platzwahl a) {
    switch (a) {
    case Platzwahl::Hier:
    case Platzwahl::Fern:
        return QStringLiteral("fern");
    case Platzwahl::Klassisch:
        return QStringLiteral("klassisch");
    case Platzwahl::Stark:
        return QStringLiteral("stark");
    case Platzwahl::Leer:
        break;
    }
    return QStringLiteral("aus");
}

// The way back from the server's words to the dialogs' choices. "fern" alone cannot tell Hier from
// Fern, so the session is asked, with seats counted from 1 while the arrays count from 0. Without
// a session, as in the look before joining, each "fern" seat shows as Fern; an unknown word counts
// as Leer.
std::array<Platzstand, 4> Platzstaende(const std::array<Netzplatz, 4>& plaetze, const Netzsitzung* hier) {
    std::array<Platzstand, 4> z{};
    for (std::size_t i = 0; i < 4; ++i) {
        const Netzplatz& p = plaetze[i];
        Platzstand& s = z[i];
        s.Name = p.Name;
        if (p.Art == QStringLiteral("fern"))
            s.Art = hier && hier->Hier(static_cast<int>(i) + 1) ? Platzwahl::Hier : Platzwahl::Fern;
        else if (p.Art == QStringLiteral("klassisch"))
            s.Art = Platzwahl::Klassisch;
        else if (p.Art == QStringLiteral("stark"))
            s.Art = Platzwahl::Stark;
        else
            s.Art = Platzwahl::Leer;
        s.Besetzt = !p.Frei;
        s.Verbunden = p.Verbunden;
    }
    return z;
}

// The invitations under which the others reach this computer: each address of the home network, the
// first one to send.
QStringList Einladungen(quint16 port, const QString& code) {
    QStringList e;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol)
            e << EinladungSchreiben({a.toString(), port, code});
    // With no network address the list still holds one entry, which works only on this computer.
    if (e.isEmpty()) e << EinladungSchreiben({QStringLiteral("127.0.0.1"), port, code});
    return e;
}

// A process id may have been given to another program since it was saved, so the command line
// under /proc must also name the server. 0, the value when none was kept, counts as not running.
bool Laeuft(qint64 pid) {
    if (pid <= 0) return false;
    QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return cmd.open(QIODevice::ReadOnly) && cmd.readAll().contains("kaufrado-server");
}

// Starts the server in the background, where it outlives this window; its first lines say where it
// listens and the host's key. An error text when it does not come up.
QString ServerStarten(Netzspielstand& stand, const QStringList& argumente) {
    // The caller sets stand.Ordner beforehand. Port, Adresse, Code, Gastgeber and Pid are filled
    // in only on success, which is reported by an empty text; after an error stand is as it was.
    const QString programm = Serverprogramm();
    if (programm.isEmpty())
        return QString::fromUtf8("Das Programm kaufrado-server fehlt. Ist Kaufrado vollständig installiert?");
    const QString aus = stand.Ordner + QStringLiteral("/server.aus");
    const QString fehler = stand.Ordner + QStringLiteral("/server.fehler");
    // The loop below reads this file as soon as it can be opened. Lines left from an earlier run
    // would pass for the new server's and yield an old port and key.
    QFile::remove(aus);
    QProcess p;
    p.setProgram(programm);
    p.setArguments(QStringList{QStringLiteral("--ordner"), stand.Ordner, QStringLiteral("--gastgeber"),
                               QStringLiteral("--ankuendigen")} +
                   argumente);
    p.setWorkingDirectory(stand.Ordner);
    p.setStandardOutputFile(aus);
    p.setStandardErrorFile(fehler);
    p.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!p.startDetached(&pid)) return QString::fromUtf8("Der Server lässt sich nicht starten.");
    QElapsedTimer uhr;
    uhr.start();
    // The server is a separate process, so its output file is opened afresh in each round until
    // both lines are there, the process is gone or 15 seconds have passed.
    while (uhr.elapsed() < 15000) {
        QFile f(aus);
        if (f.open(QIODevice::ReadOnly)) {
            const QStringList zeilen = QString::fromUtf8(f.readAll()).split(u'\n');
            const QStringList bereit = zeilen.value(0).split(u' ');
            const QStringList gast = zeilen.value(1).split(u' ');
            if (bereit.size() == 3 && bereit[0] == QStringLiteral("BEREIT") && gast.size() == 2 &&
                gast[0] == QStringLiteral("GASTGEBER")) {
                const QUrl url(bereit[1]);
                stand.Port = static_cast<quint16>(url.port());
                stand.Adresse = QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(url.port()));
                stand.Code = bereit[2];
                stand.Gastgeber = gast[1];
                stand.Pid = pid;
                return {};
            }
        }
        // A process not seen in the first half second is not yet given up. After that a dead
        // server ends the wait early, without using up the 15 seconds.
        if (!Laeuft(pid) && uhr.elapsed() > 500) {
            QFile f(fehler);
            QString grund;
            // Only the last line of the error output is shown, without the program's name:
            // "kaufrado-server: Port belegt" ends up as "Der Server lässt sich nicht starten: Port
            // belegt".
            if (f.open(QIODevice::ReadOnly))
                grund = QString::fromUtf8(f.readAll())
                            .trimmed()
                            .section(u'\n', -1)
                            .remove(QStringLiteral("kaufrado-server: "));
            return QString::fromUtf8("Der Server lässt sich nicht starten%1")
                .arg(grund.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + grund);
        }
        // Keeps the windows alive during the wait. Clicks are handled here too, so a dialog that
        // was open before the call may be closed after it.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return QString::fromUtf8("Der Server meldet sich nicht.");
}

// The game's folder for the server: beside the window's own files, with the questions and settings.
QString Serverordner() {
    // For a new game only, since it deletes the files of the last one. Taking up an interrupted
    // game uses the kept stand.Ordner and must not come through here. The folder depends on the
    // current directory.
    QString ordner = QDir::current().absoluteFilePath(QStringLiteral("Netzspiel"));
    QDir().mkpath(ordner);
    for (const char* alt : {"Kaufrado.spiel.db", "Kaufrado.netz.json", "Kaufrado.spiel.kvl"})
        QFile::remove(ordner + u'/' + QLatin1String(alt));
    for (const char* datei : {"Kaufrado.fra", "Kaufrado.cfg"}) {
        const QString ziel = ordner + u'/' + QLatin1String(datei);
        // QFile::copy does not overwrite, so without this an old copy of the questions or settings
        // would stay in use.
        QFile::remove(ziel);
        QFile::copy(QDir::current().absoluteFilePath(QLatin1String(datei)), ziel);
    }
    return ordner;
}
} // namespace

// Declining, or a server that fails to start, deletes the kept game, so the question does not come
// again at the next start. A guest, or a host whose server still runs, goes straight to the
// session with the kept keys.
void NetzspielZurueckAnbieten(Hauptfenster& fenster) {
    Netzspielstand stand = NetzspielstandLesen();
    if (!stand.Gueltig()) return;
    if (!FrageJaNein(
            AnAlle,
            QString::fromUtf8("Sie waren mitten in einem Netzspiel. Möchten Sie dorthin zurückkehren?"),
            QStringLiteral("Netzspiel"))) {
        NetzspielstandLoeschen();
        return;
    }
    // The host's computer went down with its server: the server takes up the game from its autosave.
    if (!stand.Gastgeber.isEmpty() && !Laeuft(stand.Pid)) {
        // The old port is asked for again so that the address the guests have kept still fits.
        // ServerStarten also renews the address, code, key and process id in stand, while the
        // seats and their keys stay.
        const QString fehler = ServerStarten(
            stand, {QStringLiteral("--fortsetzen"), QStringLiteral("--port"), QString::number(stand.Port)});
        if (!fehler.isEmpty()) {
            Meldung(AnAlle, fehler, QStringLiteral("Netzspiel"), Symbol::Ausruf);
            NetzspielstandLoeschen();
            return;
        }
    }
    fenster.NetzspielBeginnen(stand);
}

void NetzspielAnbieten(Hauptfenster& fenster) {
    std::array<QString, 4> namen;
    std::array<Platzwahl, 4> arten{};
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = Spiel.Spieler[p];
        namen[static_cast<std::size_t>(p - 1)] = Spiel.Spielername[p];
        // The order of the tests counts: seat 1 is Hier in any case, and a seat that does not play
        // is Leer even when it is marked Automatisch.
        arten[static_cast<std::size_t>(p - 1)] = p == 1          ? Platzwahl::Hier
                                                 : !s.SpieltMit  ? Platzwahl::Leer
                                                 : s.Automatisch ? Platzwahl::Klassisch
                                                                 : Platzwahl::Fern;
    }
    auto* d = new Angebotsdialog(namen, arten, &fenster);
    // open() returns at once and the dialog deletes itself on closing, so the callbacks outlive
    // this function and reach the dialog through a QPointer.
    d->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<Angebotsdialog> dialog(d);
    // The returned text is the error for the dialog to show; empty means the server runs and the
    // session has begun.
    d->Anbieten = [&fenster, dialog](const Angebotswahl& w) -> QString {
        Netzspielstand stand;
        stand.Ordner = Serverordner();
        QStringList arten, namen;
        for (std::size_t i = 0; i < 4; ++i) {
            arten << Artwort(w.Arten[i]);
            namen << w.Namen[i];
            // The key is empty because the seat has never been taken. For the choices Hier,
            // Klassisch, Leer, Fern the server gets "fern,klassisch,aus,fern", and Sitze holds
            // seat 1 alone.
            if (w.Arten[i] == Platzwahl::Hier) stand.Sitze.emplace_back(static_cast<int>(i) + 1, QString());
        }
        QString fehler = ServerStarten(stand, {QStringLiteral("--port"), QString::number(w.Port),
                                               QStringLiteral("--sitze"), arten.join(u','),
                                               QStringLiteral("--namen"), namen.join(u',')});
        if (!fehler.isEmpty()) return fehler;
        Netzsitzung& sitzung = fenster.NetzspielBeginnen(stand);
        if (dialog) dialog->AdressenZeigen(Einladungen(stand.Port, stand.Code));
        // The session can outlast the waiting room, so dialog and session are both looked up anew
        // at each change; once the dialog is gone, nothing happens here.
        sitzung.SitzeGeaendert = [&fenster, dialog] {
            if (dialog && fenster.Netzspiel())
                dialog->SitzeZeigen(Platzstaende(fenster.Netzspiel()->Plaetze(), fenster.Netzspiel()));
        };
        return {};
    };
    d->Beginnen = [&fenster] {
        if (fenster.Netzspiel()) fenster.Netzspiel()->SpielBeginnen();
    };
    d->Absagen = [&fenster] {
        // The server has to be told while there is still a session to send through, so this comes
        // before leaving.
        if (fenster.Netzspiel()) fenster.Netzspiel()->FuerAlleBeenden();
        fenster.NetzspielVerlassen();
    };
    d->open();
}

void NetzspielBeitreten(Hauptfenster& fenster, const QString& einladung) {
    auto* d = new Beitrittsdialog(&fenster);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // A look as a spectator: which seats are free. It goes with the dialog.
    struct Blick {
        // Replaced at each new attempt. Callbacks still pending from the previous client recognise
        // this by comparing pointers.
        std::unique_ptr<Netzklient> Klient;
        Einladung Ziel;
        Spielsuche Suche;
        QPointer<Beitrittsdialog> Dialog;
    };
    auto blick = std::make_shared<Blick>();
    blick->Dialog = d;
    d->Verbinden = [blick](const Einladung& e) {
        blick->Ziel = e;
        // Seat 0 with an empty key claims no seat.
        blick->Klient = std::make_unique<Netzklient>(Serveradresse(e), e.Code, 0, QString());
        Netzklient* k = blick->Klient.get();
        k->Hinweis = [](const QString&) {};
        k->Angekommen = [blick, k] {
            // Put off to the event loop, so that the client is not handled from within its own
            // callback. The dialog as context drops the call if it is destroyed first.
            QTimer::singleShot(0, blick->Dialog, [blick, k] {
                Beitrittsdialog* dialog = blick->Dialog;
                // After another attempt k may point to a deleted client; it is compared here
                // before it is used.
                if (!dialog || blick->Klient.get() != k) return;
                // One notice may stand for several messages, so the queue is emptied.
                while (auto n = k->Naechste(0)) {
                    const QString typ = n->value(QStringLiteral("typ")).toString();
                    if (typ == QStringLiteral("stand") || typ == QStringLiteral("sitze")) {
                        dialog->PlaetzeZeigen(Platzstaende(
                            NetzplaetzeAusJson(n->value(QStringLiteral("sitze")).toArray()), nullptr));
                    } else if (typ == QStringLiteral("fehler") &&
                               n->value(QStringLiteral("schliesst")).toBool()) {
                        dialog->FehlerZeigen(n->value(QStringLiteral("text")).toString());
                    }
                }
            });
        };
        // No server there: said once, no more attempts until the player tries again.
        k->Unterbrochen = [blick, k](int) {
            QTimer::singleShot(0, blick->Dialog, [blick, k] {
                Beitrittsdialog* dialog = blick->Dialog;
                if (!dialog || blick->Klient.get() != k) return;
                blick->Klient->Trennen();
                dialog->FehlerZeigen(QString::fromUtf8(
                    "Unter dieser Einladung antwortet kein Spiel. Stimmt sie, und läuft das Spiel noch?"));
            });
        };
        k->Verbinden();
    };
    QObject::connect(d, &QDialog::accepted, &fenster, [&fenster, blick] {
        if (!blick->Klient || !blick->Dialog) return;
        Beitrittsdialog* dialog = blick->Dialog;
        // The spectator's line is closed before the session opens connections of its own. If no
        // seat was chosen, Sitze stays empty and the window only watches.
        blick->Klient->Trennen();
        Netzspielstand stand;
        stand.Adresse = Serveradresse(blick->Ziel);
        stand.Code = blick->Ziel.Code;
        for (int p : dialog->GewaehlteSitze()) stand.Sitze.emplace_back(p, QString());
        fenster.NetzspielBeginnen(stand);
    });
    // The games announced in the home network; a game heard under several addresses of its host once.
    blick->Suche.Geaendert = [blick] {
        if (!blick->Dialog) return;
        std::vector<Angebotszeile> zeilen;
        QStringList codes;
        for (const Angebot& a : blick->Suche.Angebote()) {
            const auto e = EinladungLesen(a.Einladung);
            // The code identifies the game, not the address: of several offers with one code the
            // first is kept. Invitations that cannot be read are left out.
            if (!e || codes.contains(e->Code)) continue;
            codes << e->Code;
            zeilen.push_back({a.Einladung, a.Gastgeber, a.Frei, a.Begonnen});
        }
        blick->Dialog->AngeboteZeigen(zeilen);
    };
    blick->Suche.Lauschen();
    // The search and the look go with the dialog, whoever else still holds them.
    QObject::connect(d, &QObject::destroyed, [blick] {
        // This callback holds the Blick that contains it; clearing it breaks that ring and ends
        // updates to the dialog.
        blick->Suche.Geaendert = nullptr;
        if (blick->Klient) blick->Klient->Trennen();
    });
    d->open();
    // Comes last because a given invitation connects at once and needs Verbinden in place.
    if (!einladung.isEmpty()) d->EinladungVorgeben(einladung);
}
