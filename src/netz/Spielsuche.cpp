// The LAN announcement of a game and the listener that keeps the list of games heard.
#include "netz/Spielsuche.h"

#include "model/Spielstand.h"
#include "netz/Einladung.h"
#include "netz/Protokoll.h"

#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QObject>
#include <QRegularExpression>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <optional>

namespace {
// JSON numbers arrive as doubles. The range is tested before the cast because converting a double
// that int cannot hold is undefined; the cast then exposes fractions, as 2.5 becomes 2 and no
// longer equals d.
std::optional<int> Ganzzahl(const QJsonValue& v, int von, int bis) {
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (d < von || d > bis || d != static_cast<double>(static_cast<int>(d))) return std::nullopt;
    return static_cast<int>(d);
}

// Turns one datagram into an offer, or nothing if a single field is wrong. A missing key yields an
// undefined value, which fails the type checks like a value of the wrong type.
std::optional<Angebot> AngebotLesen(const QHostAddress& absender, const QByteArray& daten) {
    if (daten.size() > GroessteAnkuendigung) return std::nullopt;
    QJsonParseError fehler{};
    const QJsonDocument doc = QJsonDocument::fromJson(daten, &fehler);
    if (fehler.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject j = doc.object();
    // The range 1 to 1 admits exactly one format number, so an announcement with another one is
    // dropped whole.
    const auto fassung = Ganzzahl(j.value(QStringLiteral("kaufrado")), 1, 1);
    const auto port = Ganzzahl(j.value(QStringLiteral("port")), 1, 65535);
    const auto frei = Ganzzahl(j.value(QStringLiteral("frei")), 0, AnzahlSpieler);
    const QJsonValue code = j.value(QStringLiteral("code"));
    const QJsonValue name = j.value(QStringLiteral("gastgeber"));
    const QJsonValue begonnen = j.value(QStringLiteral("begonnen"));
    // The code goes into an address: nothing but what a code can hold.
    static const QRegularExpression Codemuster(
        QStringLiteral("^[A-Za-z0-9_-]{1,%1}$").arg(LaengsterEinladungscode));
    // This test must stay ahead of the dereferences of port and frei below.
    if (!fassung || !port || !frei || !code.isString() || !Codemuster.match(code.toString()).hasMatch() ||
        !name.isString() || name.toString().size() > MaxNamenLaenge || HatSteuerzeichen(name.toString()) ||
        !begonnen.isBool())
        return std::nullopt;
    // The host comes from the datagram's sender, so the announcement need not name it. The port
    // must come from the content, since the announcing socket sends from a different one.
    const QString einladung =
        EinladungSchreiben({absender.toString(), static_cast<quint16>(*port), code.toString()});
    // Only what the join dialog can read back is offered (not an IPv6 address with its interface, say).
    if (!EinladungLesen(einladung)) return std::nullopt;
    return Angebot{einladung, name.toString(), *frei, begonnen.toBool()};
}
} // namespace

bool IstLokaleAdresse(const QHostAddress& a) {
    bool v4 = false;
    const QHostAddress h(a.toIPv4Address(&v4));
    const QHostAddress& x = v4 ? h : a;
    if (x.isLoopback()) return true;
    static const std::pair<QHostAddress, int> Netze[] = {
        {QHostAddress(QStringLiteral("10.0.0.0")), 8},     {QHostAddress(QStringLiteral("172.16.0.0")), 12},
        {QHostAddress(QStringLiteral("192.168.0.0")), 16}, {QHostAddress(QStringLiteral("169.254.0.0")), 16},
        {QHostAddress(QStringLiteral("fc00::")), 7},       {QHostAddress(QStringLiteral("fe80::")), 10}};
    return std::any_of(std::begin(Netze), std::end(Netze),
                       [&x](const auto& n) { return x.isInSubnet(n.first, n.second); });
}

Ankuendigung::Ankuendigung(std::function<QJsonObject()> inhalt, quint16 port)
    : Inhalt(std::move(inhalt)), Port(port), Kontext(std::make_unique<QObject>()),
      Sock(std::make_unique<QUdpSocket>()), Takt(std::make_unique<QTimer>()) {
    // Port 0 lets the system pick a free one; Port is only the destination.
    Sock->bind(QHostAddress::AnyIPv4, 0);
    QObject::connect(Takt.get(), &QTimer::timeout, Kontext.get(), [this] { Senden(); });
    Takt->start(AnkuendigungsabstandMs);
    // The first announcement goes out on the next pass of the event loop, not a full interval
    // later, and Inhalt is not called from inside the constructor. Kontext as receiver cancels the
    // call if this object dies first.
    QTimer::singleShot(0, Kontext.get(), [this] { Senden(); });
}

Ankuendigung::~Ankuendigung() = default;

// Inhalt is asked anew each time, so the announcement follows the game's state. An empty object
// skips just this round; the timer runs on.
void Ankuendigung::Senden() {
    const QJsonObject j = Inhalt();
    if (j.isEmpty()) return;
    const QByteArray daten = QJsonDocument(j).toJson(QJsonDocument::Compact);
    if (daten.size() > GroessteAnkuendigung) return;
    // A datagram to 127.0.0.1 reaches only one of several windows listening on this computer; the loopback
    // broadcast reaches them all where the system has one.
    std::vector<QHostAddress> ziele{QHostAddress(QHostAddress::LocalHost),
                                    QHostAddress(QStringLiteral("127.255.255.255"))};
    // Interfaces are listed afresh on every round, so a network joined later is served too.
    for (const QNetworkInterface& n : QNetworkInterface::allInterfaces()) {
        const auto f = n.flags();
        if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::CanBroadcast)) continue;
        for (const QNetworkAddressEntry& e : n.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.broadcast().isNull())
                ziele.push_back(e.broadcast());
    }
    for (const QHostAddress& z : ziele) Sock->writeDatagram(daten, z, Port);
}

Spielsuche::Spielsuche(quint16 port)
    : Port(port), Kontext(std::make_unique<QObject>()), Sock(std::make_unique<QUdpSocket>()),
      Pruefer(std::make_unique<QTimer>()) {
    QObject::connect(Sock.get(), &QUdpSocket::readyRead, Kontext.get(), [this] { Lesen(); });
    QObject::connect(Pruefer.get(), &QTimer::timeout, Kontext.get(), [this] { Ausduennen(); });
}

Spielsuche::~Spielsuche() = default;

// The timer starts only after a successful bind; on false nothing is received.
bool Spielsuche::Lauschen() {
    // Several windows on one computer listen at once.
    if (!Sock->bind(QHostAddress::AnyIPv4, Port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;
    // Sweeps four times per lifetime, within 10 ms to 1 s: a lifetime of 2000 ms would give 500,
    // one of 8000 is cut to 1000.
    Pruefer->start(std::clamp(VergessenMs / 4, 10, 1000));
    return true;
}

void Spielsuche::Lesen() {
    // Drains the queue, because one readyRead may stand for several datagrams.
    while (Sock->hasPendingDatagrams()) {
        // One byte more than allowed tells a datagram too long from one just long enough.
        const QNetworkDatagram d = Sock->receiveDatagram(GroessteAnkuendigung + 1);
        Aufnehmen(d.senderAddress(), d.data());
    }
}

// Liste and Gehoert run in parallel: Gehoert[i] times the silence of Liste[i], so both must grow
// and shrink together.
void Spielsuche::Aufnehmen(const QHostAddress& absender, const QByteArray& daten) {
    if (!IstLokaleAdresse(absender)) return;
    bool v4 = false;
    const QHostAddress h(absender.toIPv4Address(&v4));
    const std::optional<Angebot> a = AngebotLesen(v4 ? h : absender, daten);
    if (!a) return;
    // The invitation is the identity: a changed name or seat count updates the entry, a new code
    // makes another one.
    const auto it = std::find_if(Liste.begin(), Liste.end(),
                                 [&a](const Angebot& b) { return b.Einladung == a->Einladung; });
    // Taken before push_back, which may invalidate the iterator. With three entries and no match i
    // is 3, the slot the new entry gets.
    const auto i = static_cast<std::size_t>(it - Liste.begin());
    if (it == Liste.end()) {
        Liste.push_back(*a);
        Gehoert.emplace_back();
    } else if (*it == *a) {
        // An unchanged repeat only renews the lifetime, without calling Geaendert.
        Gehoert[i].restart();
        return;
    } else {
        *it = *a;
    }
    Gehoert[i].start();
    if (Geaendert) Geaendert();
}

void Spielsuche::Ausduennen() {
    bool weg = false;
    // Backwards, so that erasing moves only entries already checked: removing 1 of 0 to 2 shifts
    // the old 2, which was visited before.
    for (std::size_t i = Liste.size(); i-- > 0;)
        if (Gehoert[i].elapsed() >= VergessenMs) {
            Liste.erase(Liste.begin() + static_cast<std::ptrdiff_t>(i));
            Gehoert.erase(Gehoert.begin() + static_cast<std::ptrdiff_t>(i));
            weg = true;
        }
    // Called once after the loop, when both lists match again, however many entries went.
    if (weg && Geaendert) Geaendert();
}
