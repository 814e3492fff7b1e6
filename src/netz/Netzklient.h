// The client's side of the network game: the connection that keeps its seat through dropped lines, and the
// copy of the game that the server's messages keep up to date.
#pragma once

#include "model/Chronikstand.h"
#include "model/Spielstandsdaten.h"
#include "platform/Dialogbild.h"

#include <QJsonObject>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWebSocket;
class QTimer;
class QObject;

// The game as this client last heard of it.
struct Spielkopie {
    Spielstand Spiel;
    int Fassung = -1;
    decltype(Chronikstand::Eintraege) Chronik;
    QJsonObject Bereit; // the last "bereit" while the game waits for a command; empty while it does not
    bool Ende = false;
    qint64 LetzteAbsicht = -1;
    // Takes what the message says of the game; false when it says nothing of it.
    bool Anwenden(const QJsonObject& nachricht);
};

Dialogbild DialogbildAusJson(const QJsonObject& j);

class Netzklient {
public:
    // A line that shows no sign of the server for three pings is given up and dialled again.
    Netzklient(const QUrl& adresse, const QString& code, int sitz, const QString& token, int pingMs = 2000);
    ~Netzklient();
    Netzklient(const Netzklient&) = delete;
    Netzklient& operator=(const Netzklient&) = delete;

    void Verbinden();
    // The next message of the server, in order, waiting up to ms; a gap in the numbers asks for the whole
    // state, and what came between is dropped for it.
    std::optional<QJsonObject> Naechste(int ms);
    void Schicken(const QJsonObject& nachricht);
    // Leaves for good: no more attempts.
    void Trennen();
    // A pause before the next attempt is cut short.
    void JetztVersuchen();
    bool Verbunden() const;

    QString Token;
    int Sitz = 0;
    // Told of the line's state, for a status bar or the runner's error output.
    std::function<void(const QString&)> Hinweis;
    // Shown every message of the server as it arrives, before it waits in line (for timing).
    std::function<void(const QJsonObject&)> Eingetroffen;
    // A message waits in line: a window takes it with Naechste(0) instead of waiting for it.
    std::function<void()> Angekommen;
    // The line dropped; the next attempt follows in this many seconds.
    std::function<void(int sekunden)> Unterbrochen;
    // A server's "fehler" that closes: the client stops trying.
    QString Abgewiesen;
    // A certificate that is not trusted: trying again would meet the same one, so the client stops too.
    QString Misstraut;
    // Certificates trusted besides the system's, for a server with a certificate of its own making.
    QList<QSslCertificate> Vertraut;

private:
    QUrl Adresse;
    QString Code;
    std::unique_ptr<QObject> Kontext;
    std::unique_ptr<QWebSocket> Sock;
    std::unique_ptr<QTimer> Neuversuch;
    std::unique_ptr<QTimer> Pinger;
    qint64 Kontakt = 0; // ms of the clock below at the last sign of the server
    std::unique_ptr<class QElapsedTimer> Uhr;
    std::deque<QJsonObject> Eingang;
    qint64 Seq = 0;
    bool Luecke = false;
    bool Aufgehoert = false;
    int Versuche = 0;

    void Empfangen(const QString& text);
    void Verloren();
    void NeuerSockel();
};
