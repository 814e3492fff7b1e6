// Games in the local network: the server announces its game by UDP, a window lists what it hears. The
// datagram is small JSON (docs/protokoll.md); the listener trusts nothing in it and takes the host from
// the sender's address.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QUdpSocket;
class QTimer;
class QObject;

constexpr quint16 Ankuendigungsport = 47474;
constexpr qsizetype GroessteAnkuendigung = 512; // bytes of one datagram
constexpr int AnkuendigungsabstandMs = 2000;

// Sends the datagram that Inhalt gives every two seconds to the broadcast address of every interface that
// can broadcast, and to this computer. An empty Inhalt sends nothing (the game has ended).
class Ankuendigung {
public:
    Ankuendigung(std::function<QJsonObject()> inhalt, quint16 port = Ankuendigungsport);
    ~Ankuendigung();
    Ankuendigung(const Ankuendigung&) = delete;
    Ankuendigung& operator=(const Ankuendigung&) = delete;
    void Senden();

private:
    std::function<QJsonObject()> Inhalt;
    quint16 Port;
    std::unique_ptr<QObject> Kontext;
    std::unique_ptr<QUdpSocket> Sock;
    std::unique_ptr<QTimer> Takt;
};

struct Angebot {
    QString Einladung; // kaufrado://HOST:PORT/CODE
    QString Gastgeber;
    int Frei = 0;
    bool Begonnen = false;
    bool operator==(const Angebot&) const = default;
};

class Spielsuche {
public:
    explicit Spielsuche(quint16 port = Ankuendigungsport);
    ~Spielsuche();
    Spielsuche(const Spielsuche&) = delete;
    Spielsuche& operator=(const Spielsuche&) = delete;

    // False when the port cannot be bound.
    bool Lauschen();
    // An offer not heard of for this long is dropped.
    int VergessenMs = 7000;
    std::function<void()> Geaendert;
    const std::vector<Angebot>& Angebote() const { return Liste; }

    // One datagram as it arrived; what does not come from the local network or is not an announcement is
    // ignored. Public so that a test can feed senders it cannot send from.
    void Aufnehmen(const QHostAddress& absender, const QByteArray& daten);
    // Drops what has not been heard of for VergessenMs.
    void Ausduennen();

private:
    quint16 Port;
    std::unique_ptr<QObject> Kontext;
    std::unique_ptr<QUdpSocket> Sock;
    std::unique_ptr<QTimer> Pruefer;
    std::vector<Angebot> Liste;
    std::vector<QElapsedTimer> Gehoert; // beside Liste
    void Lesen();
};

// Whether a datagram from here may announce a game: this computer or a private network.
bool IstLokaleAdresse(const QHostAddress& a);
