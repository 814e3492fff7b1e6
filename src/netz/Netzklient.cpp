// The connection, its retries with growing pauses, and the copy of the game.
#include "netz/Netzklient.h"

#include "netz/Protokoll.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>

// Keeps a client connected to the game server over a WebSocket and mirrors the server's game.
// Verbinden opens a fresh socket, whose connected handler introduces the client; Empfangen then
// checks the sequence numbers and queues messages in Eingang, from where Naechste hands them out,
// and Spielkopie::Anwenden writes their state into the global Spiel. A lost line goes through
// Verloren, which starts the timer for the next Verbinden. Aufgehoert, Abgewiesen and Misstraut
// each end these retries. Everything is driven by Qt's event loop, so nothing arrives unless one
// is running.
Dialogbild DialogbildAusJson(const QJsonObject& j) {
    Dialogbild d;
    d.Name = j.value(QStringLiteral("name")).toString();
    // Each entry is a pair of number and text; a missing or mistyped part reads as 0 or an empty
    // string.
    for (const auto& f : j.value(QStringLiteral("felder")).toArray())
        d.Felder.emplace_back(f.toArray().at(0).toInt(), f.toArray().at(1).toString());
    for (const auto& a : j.value(QStringLiteral("an")).toArray()) d.An.push_back(a.toInt());
    return d;
}

namespace {
// Several error codes share one wording, so one bad certificate can give the same reason twice;
// the caller removes such duplicates.
QString Zertifikatsfehler(const QSslError& f) {
    switch (f.error()) {
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
        return QString::fromUtf8("selbst ausgestellt");
    case QSslError::HostNameMismatch:
        return QString::fromUtf8("ausgestellt für einen anderen Namen");
    case QSslError::CertificateExpired:
        return QString::fromUtf8("abgelaufen");
    case QSslError::CertificateNotYetValid:
        return QString::fromUtf8("noch nicht gültig");
    case QSslError::CertificateRevoked:
        return QString::fromUtf8("widerrufen");
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
        return QString::fromUtf8("von einer unbekannten Stelle ausgestellt");
    default:
        return QString::fromUtf8("ungültig (%1)").arg(f.errorString());
    }
}

// The message replaces the chronicle from index ab on: with 10 entries held, ab = 8 and 3 new
// ones, the list is cut to 8 and grows to 11. Another version number discards what was held first.
void ChronikAnwenden(Spielkopie& k, const QJsonObject& c) {
    const int fassung = c.value(QStringLiteral("fassung")).toInt();
    // A negative index is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned value and skip the cut.
    const auto ab = static_cast<std::size_t>(std::max<qint64>(0, c.value(QStringLiteral("ab")).toInteger()));
    if (fassung != k.Fassung) {
        k.Fassung = fassung;
        k.Chronik.clear();
    }
    if (ab < k.Chronik.size()) k.Chronik.resize(ab);
    // An entry for which EintragAusJson yields nothing is left out, and the rest still go in.
    for (const auto& e : c.value(QStringLiteral("eintraege")).toArray())
        if (auto eintrag = EintragAusJson(e.toObject())) k.Chronik.push_back(*eintrag);
}
} // namespace

// True means that the message updated this copy. A question or a finished command just withdraws
// Bereit and returns false, as unknown types do, which leaves the message itself to the caller.
bool Spielkopie::Anwenden(const QJsonObject& n) {
    const QString typ = n.value(QStringLiteral("typ")).toString();
    if (typ == QStringLiteral("stand")) {
        SpielAusJson(n.value(QStringLiteral("spiel")).toObject(), Spiel);
        // Differs from any version of 0 or more, so ChronikAnwenden drops the old entries even if
        // the server's version number is the one already held.
        Fassung = -1;
        ChronikAnwenden(*this, n.value(QStringLiteral("chronik")).toObject());
        Bereit = n.value(QStringLiteral("bereit")).toObject();
        Ende = n.value(QStringLiteral("ende")).toBool();
        LetzteAbsicht = n.value(QStringLiteral("letzteAbsicht")).toInteger(-1);
        return true;
    }
    if (typ == QStringLiteral("zustand"))
        return SpielAusJson(n.value(QStringLiteral("spiel")).toObject(), Spiel);
    if (typ == QStringLiteral("chronik")) {
        ChronikAnwenden(*this, n);
        return true;
    }
    if (typ == QStringLiteral("bereit")) {
        Bereit = n;
        return true;
    }
    if (typ == QStringLiteral("ende")) {
        Ende = true;
        Bereit = {};
        return true;
    }
    if (typ == QStringLiteral("fertig") || typ == QStringLiteral("frage")) {
        Bereit = {};
        return false;
    }
    return false;
}

// Sets up the timers but does not connect; that takes a call of Verbinden. Kontext is the receiver
// of the lambdas that capture this, so their connections end with it.
Netzklient::Netzklient(const QUrl& adresse, const QString& code, int sitz, const QString& token, int pingMs)
    : Token(token), Sitz(sitz), Adresse(adresse), Code(code), Kontext(std::make_unique<QObject>()),
      Neuversuch(std::make_unique<QTimer>()), Pinger(std::make_unique<QTimer>()),
      Uhr(std::make_unique<QElapsedTimer>()) {
    Uhr->start();
    QObject::connect(Pinger.get(), &QTimer::timeout, Kontext.get(), [this, pingMs] {
        if (!Sock || Sock->state() != QAbstractSocket::ConnectedState) return;
        // Kontakt is renewed by a connect, a pong or a text message. With pingMs = 5000, silence
        // of more than 15 s aborts the socket, whose disconnected signal then leads to Verloren
        // and a new attempt.
        if (Uhr->elapsed() - Kontakt > 3LL * pingMs)
            Sock->abort();
        else
            Sock->ping();
    });
    Pinger->start(pingMs);
    Neuversuch->setSingleShot(true);
    QObject::connect(Neuversuch.get(), &QTimer::timeout, Kontext.get(), [this] { Verbinden(); });
}

// Each attempt on a socket of its own: one that failed or was given up may keep what it was doing.
void Netzklient::NeuerSockel() {
    if (Sock) {
        // Has to come before the abort, whose disconnected signal would otherwise reach Verloren
        // and schedule a retry beside the attempt being prepared.
        QObject::disconnect(Sock.get(), nullptr, Kontext.get(), nullptr);
        Sock->abort();
        // Ownership is given up and deletion left to the event loop, because the socket may still
        // have events or handlers of its own in progress.
        Sock.release()->deleteLater();
    }
    Sock = std::make_unique<QWebSocket>();
    if (!Vertraut.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        // Added to the system's authorities, so certificates that those vouch for are still
        // accepted.
        ssl.addCaCertificates(Vertraut);
        Sock->setSslConfiguration(ssl);
    }
    // The errors are not ignored, so Qt drops the connection. Filling Misstraut keeps Verloren
    // from retrying and makes Naechste give up once its queue is empty.
    QObject::connect(Sock.get(), &QWebSocket::sslErrors, Kontext.get(),
                     [this](const QList<QSslError>& fehler) {
                         QStringList gruende;
                         for (const QSslError& f : fehler) gruende << Zertifikatsfehler(f);
                         gruende.removeDuplicates();
                         Misstraut = QString::fromUtf8("Dem Zertifikat des Servers ist nicht zu trauen: %1.")
                                         .arg(gruende.join(QStringLiteral(", ")));
                     });
    QObject::connect(Sock.get(), &QWebSocket::pong, Kontext.get(),
                     [this](quint64, const QByteArray&) { Kontakt = Uhr->elapsed(); });
    QObject::connect(Sock.get(), &QWebSocket::connected, Kontext.get(), [this] {
        Kontakt = Uhr->elapsed();
        Versuche = 0;
        // Numbering starts afresh on each connection; 0 lets the first message through whatever
        // its number.
        Seq = 0;
        Luecke = false;
        QJsonObject h{{QStringLiteral("typ"), QStringLiteral("hallo")},
                      {QStringLiteral("version"), ProtokollFassung},
                      {QStringLiteral("code"), Code}};
        // A token, given at the start or received with an earlier welcome, identifies the client
        // on a reconnect; without one it asks for a seat by number.
        if (!Token.isEmpty())
            h[QStringLiteral("token")] = Token;
        else
            h[QStringLiteral("sitz")] = Sitz;
        Schicken(h);
    });
    QObject::connect(Sock.get(), &QWebSocket::textMessageReceived, Kontext.get(),
                     [this](const QString& t) { Empfangen(t); });
    QObject::connect(Sock.get(), &QWebSocket::disconnected, Kontext.get(), [this] { Verloren(); });
    // A server that is not there yet (or no more) answers the attempt with an error only.
    QObject::connect(Sock.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), Kontext.get(),
                     [this](QAbstractSocket::SocketError) {
                         // In other states the socket is still closing and disconnected will
                         // follow. If both signals report the same loss, the running retry timer
                         // makes Verloren ignore the second.
                         if (Sock->state() == QAbstractSocket::UnconnectedState) Verloren();
                     });
}

Netzklient::~Netzklient() {
    Trennen();
}

void Netzklient::Verbinden() {
    if (Aufgehoert) return;
    NeuerSockel();
    Sock->open(Adresse);
    // A line whose packets vanish would leave the attempt hanging for minutes: it is given up and tried
    // again after a pause.
    QTimer::singleShot(10000, Kontext.get(), [versuch = QPointer<QWebSocket>(Sock.get())] {
        // The guarded pointer becomes null once its socket is deleted, so the timer of an old
        // attempt cannot abort a newer one.
        if (versuch && versuch->state() != QAbstractSocket::ConnectedState &&
            versuch->state() != QAbstractSocket::UnconnectedState)
            versuch->abort();
    });
}

void Netzklient::Trennen() {
    // Set before closing, because the disconnected signal calls Verloren, which would otherwise
    // schedule a new attempt.
    Aufgehoert = true;
    Neuversuch->stop();
    Pinger->stop();
    if (Sock && Sock->state() != QAbstractSocket::UnconnectedState) {
        Schicken({{QStringLiteral("typ"), QStringLiteral("tschuess")}});
        Sock->flush();
        Sock->close();
        // Until the server has answered the close: a socket let go with the server's messages still unread
        // resets the line, and the server may lose the goodbye with it (and wait for this seat in vain).
        QEventLoop schleife;
        QTimer wecker;
        wecker.setSingleShot(true);
        QObject::connect(&wecker, &QTimer::timeout, &schleife, &QEventLoop::quit);
        QObject::connect(Sock.get(), &QWebSocket::disconnected, &schleife, &QEventLoop::quit);
        // Bounds the wait at 2 s for a server that does not answer.
        wecker.start(2000);
        // The close may already be complete; its signal would then have come before the loop
        // started, and the loop would sit out the whole 2 s.
        if (Sock->state() != QAbstractSocket::UnconnectedState) schleife.exec();
    }
}

// Growing pauses, 1 s to 16 s, while the server is away.
void Netzklient::Verloren() {
    if (Aufgehoert || !Abgewiesen.isEmpty() || !Misstraut.isEmpty() || Neuversuch->isActive()) return;
    // The shift gives 1000, 2000, 4000, 8000 and then 16000 ms; the cap at 4 also keeps it from
    // overflowing after many failures. A successful connect sets Versuche back to 0.
    const int pause = 1000 << std::min(Versuche, 4);
    ++Versuche;
    if (Hinweis)
        Hinweis(QString::fromUtf8("Verbindung unterbrochen – neuer Versuch in %1 s … (%2 %3)")
                    .arg(pause / 1000)
                    .arg(Sock->closeCode())
                    .arg(Sock->closeReason().isEmpty() ? Sock->errorString() : Sock->closeReason()));
    if (Unterbrochen) Unterbrochen(pause / 1000);
    Neuversuch->start(pause);
}

// Without a connection the message is dropped, not kept for later, and the caller is not told.
void Netzklient::Schicken(const QJsonObject& nachricht) {
    if (Sock && Sock->state() == QAbstractSocket::ConnectedState)
        Sock->sendTextMessage(QString::fromUtf8(QJsonDocument(nachricht).toJson(QJsonDocument::Compact)));
}

void Netzklient::Empfangen(const QString& text) {
    Kontakt = Uhr->elapsed();
    const QJsonObject n = QJsonDocument::fromJson(text.toUtf8()).object();
    // Sees each message before the sequence check, including those that are then dropped.
    if (Eingetroffen) Eingetroffen(n);
    const QString typ = n.value(QStringLiteral("typ")).toString();
    // A welcome stands outside the numbering: it is queued without touching Seq. Token and seat
    // keep their old values if the message lacks them.
    if (typ == QStringLiteral("willkommen")) {
        Token = n.value(QStringLiteral("token")).toString(Token);
        Sitz = n.value(QStringLiteral("sitz")).toInt(Sitz);
        Eingang.push_back(n);
        if (Angekommen) Angekommen();
        return;
    }
    const qint64 seq = n.value(QStringLiteral("seq")).toInteger();
    // Recorded before the gap checks, so that a final refusal stops the retries even when the
    // message itself is dropped below.
    if (typ == QStringLiteral("fehler") && n.value(QStringLiteral("schliesst")).toBool())
        Abgewiesen = n.value(QStringLiteral("text")).toString();
    // Until the requested state arrives, other messages are discarded, since they would build on a
    // copy that lacks a change.
    if (Luecke && typ != QStringLiteral("stand")) {
        Seq = seq;
        return;
    }
    // After 7 a 9 shows that 8 is missing: 9 is not queued either, and the full state is
    // requested. A state is accepted with any number because it replaces the copy as a whole.
    if (Seq != 0 && seq != Seq + 1 && typ != QStringLiteral("stand")) {
        // Something was lost on the way: the whole state again, then on from there.
        Luecke = true;
        Seq = seq;
        Schicken({{QStringLiteral("typ"), QStringLiteral("stand")}});
        return;
    }
    Luecke = false;
    Seq = seq;
    Eingang.push_back(n);
    if (Angekommen) Angekommen();
}

// Acts only during a pause between attempts, so a live connection or an attempt under way is left
// alone. Versuche is kept, and the pauses go on growing if this attempt fails too.
void Netzklient::JetztVersuchen() {
    if (!Neuversuch->isActive()) return;
    Neuversuch->stop();
    Verbinden();
}

bool Netzklient::Verbunden() const {
    return Sock && Sock->state() == QAbstractSocket::ConnectedState;
}

// Waits up to ms for a message by running a nested event loop, so timers, retries and callbacks go
// on meanwhile. Queued messages are handed out first, even after a refusal; empty means that time
// ran out or the connection was given up for good.
std::optional<QJsonObject> Netzklient::Naechste(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (Eingang.empty()) {
        if (!Abgewiesen.isEmpty() || !Misstraut.isEmpty()) return std::nullopt;
        const qint64 rest = ms - uhr.elapsed();
        if (rest <= 0) return std::nullopt;
        QEventLoop schleife;
        QTimer wecker;
        wecker.setSingleShot(true);
        QObject::connect(&wecker, &QTimer::timeout, &schleife, &QEventLoop::quit);
        if (Sock) {
            QObject::connect(Sock.get(), &QWebSocket::textMessageReceived, &schleife, &QEventLoop::quit);
            QObject::connect(Sock.get(), &QWebSocket::disconnected, &schleife, &QEventLoop::quit);
        }
        // Slices of at most 200 ms, because a retry may replace the socket during the wait: the
        // next round hooks onto the new one and also notices a refusal or a certificate error.
        wecker.start(static_cast<int>(std::min<qint64>(rest, 200)));
        schleife.exec();
    }
    QJsonObject n = Eingang.front();
    Eingang.pop_front();
    return n;
}
