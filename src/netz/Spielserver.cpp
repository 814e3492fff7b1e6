// The server: connections, seats and their keys, the questions that wait for a seat, absence and the
// computer that stands in, chat, and the game run only here.
#include "netz/Spielserver.h"

#include "chronik/Chronik.h"
#include "computer/Rechnersitze.h"
#include "computer/Staerke.h"
#include "model/Geld.h"
#include "model/Spielstand.h"
#include "persistence/Textdatei.h"
#include "shell/Befehle.h"
#include "shell/Sicherung.h"
#include "sitze/Entscheider.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <cstdio>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {
// Set by the constructor and cleared by the destructor. The Fernperson objects are static and hold
// just a seat number, so this is how they reach the server; two servers in one process would
// overwrite each other here.
Spielserver* Gastgeberserver = nullptr;
// KAUFRADO_SERVER_SPUR=1: what happens to the connections, on standard error.
const bool Spur = qEnvironmentVariableIsSet("KAUFRADO_SERVER_SPUR");

// A person at another computer: the person's own dialogs, sent there; when the computer takes the seat over
// while it waits, the computer answers the same question.
class Fernperson final : public Entscheider {
public:
    explicit Fernperson(int p) : Platz(p) {}

private:
    int Platz;
    // Puts one question to the person at the seat, between EntscheidungBeginnt and
    // EntscheidungEndet so that Entscheidet can tell a decision is open. If the seat is taken over
    // meanwhile, SitzUebernommen lands here: the caller's substitute value is returned, or the
    // same question goes to the computer. The callable takes an Entscheider&, so it fits both.
    template <class F, class... Ersatz> auto Fragen(F&& frage, Ersatz... ersatz) {
        Gastgeberserver->EntscheidungBeginnt(Platz);
        try {
            // A void result cannot be kept in a variable, and the result has to be kept because
            // EntscheidungEndet must run before the return.
            if constexpr (std::is_void_v<decltype(frage(PersonHier(Platz)))>) {
                frage(PersonHier(Platz));
                Gastgeberserver->EntscheidungEndet(Platz);
            } else {
                auto r = frage(PersonHier(Platz));
                Gastgeberserver->EntscheidungEndet(Platz);
                return r;
            }
        } catch (const SitzUebernommen&) {
            // The person's decision is closed before the computer starts on its own, so the count
            // goes down once on this path as well.
            Gastgeberserver->EntscheidungEndet(Platz);
            // Settled at compile time by whether the caller passed a substitute. Without one the
            // question is run again from its beginning, so whatever the callable captured must
            // still be usable after a first attempt broke off.
            if constexpr (sizeof...(Ersatz) > 0)
                return (ersatz, ...);
            else
                return frage(Rechnerentscheider(Platz));
        } catch (...) {
            // Other exceptions pass through to Zug, but the count must come down first, or the
            // seat would count as deciding from then on.
            Gastgeberserver->EntscheidungEndet(Platz);
            throw;
        }
    }

public:
    void ZugBeginnen() override {
        Fragen([](Entscheider& e) { e.ZugBeginnen(); });
    }
    bool Kaufen(int f, const std::function<void()>& g) override {
        return Fragen([&](Entscheider& e) { return e.Kaufen(f, g); });
    }
    void MieteBezahlen(int f, int32_t m, const std::function<void()>& z) override {
        Fragen([&](Entscheider& e) { e.MieteBezahlen(f, m, z); });
    }
    bool FrageBeantworten(const QString& frage, const QString& titel) override {
        return Fragen([&](Entscheider& e) { return e.FrageBeantworten(frage, titel); });
    }
    // The computer never plays the table: a seat gone at the casino stays away or leaves it.
    std::optional<QString> KasinoEinsatz(const QString& vorgabe) override {
        // The substitute is spelled as std::optional<QString>{} because both return statements in
        // the helper must deduce the same type; a bare std::nullopt would not compile. An empty
        // optional means no stake.
        return Fragen([&](Entscheider& e) { return e.KasinoEinsatz(vorgabe); }, std::optional<QString>{});
    }
    KasinoBefehl KasinoZug() override {
        // A seat taken over at the table breaks the casino off instead of letting the computer
        // make the move.
        return Fragen([](Entscheider& e) { return e.KasinoZug(); }, KasinoBefehl::Abbruch);
    }
    bool TauschAnnehmen(int W, int O, const QString& a) override {
        return Fragen([&](Entscheider& e) { return e.TauschAnnehmen(W, O, a); });
    }
    bool VerkaufAnnehmen(const QString& a) override {
        return Fragen([&](Entscheider& e) { return e.VerkaufAnnehmen(a); });
    }
    bool VorschlagAnnehmen(const QString& v, const QString& t) override {
        return Fragen([&](Entscheider& e) { return e.VorschlagAnnehmen(v, t); });
    }
};

// One object per seat for the whole run of the program, so the references handed out by
// FernpersonAn stay valid however often a seat changes hands.
std::array<Fernperson, 4> Fernpersonen = {Fernperson(1), Fernperson(2), Fernperson(3), Fernperson(4)};
// Seats count from 1, the array from 0: seat 3 is element 2. The caller must keep p within 1..4.
Entscheider& FernpersonAn(int p) {
    return Fernpersonen[static_cast<std::size_t>(p - 1)];
}

// Letters and digits that cannot be taken for one another (no 0/O, 1/I/L, 5/S, 2/Z, 8/B).
constexpr QLatin1StringView Codezeichen("ACDEFGHJKMNPQRTUVWXY34679");
constexpr QLatin1StringView Schluesselzeichen("abcdefghijkmnopqrstuvwxyz23456789");

// Draws from the system's random source, since these texts open seats. bounded() excludes its
// upper limit, so the index stays inside the alphabet. Eight characters out of the 25 in
// Codezeichen give 25^8, about 1.5 * 10^11 codes.
QString Zufallstext(int laenge, QLatin1StringView zeichen) {
    QString t;
    for (int i = 0; i < laenge; ++i)
        t += QLatin1Char(zeichen[static_cast<qsizetype>(
            QRandomGenerator::system()->bounded(static_cast<quint32>(zeichen.size())))]);
    return t;
}

// The start of a message to a client: an object holding just its kind, to which the caller adds
// the rest.
QJsonObject Typ(const char* typ) {
    return {{QStringLiteral("typ"), QLatin1String(typ)}};
}

// Commands refused by number in Verboten before the menu is asked, so they stay closed even while
// the menu has them free.
constexpr int HostBefehle[] = {101, 102, 103, 104, 106, 107, 501, 502, 503, 504, 521, 522};
} // namespace

// These names are written to the seat file and sent to clients, so changing one makes seats in an
// existing file unreadable: SitzeLesen turns an unknown name into Platzart::Aus.
QString PlatzartName(Platzart a) {
    switch (a) {
    case Platzart::Fern:
        return QStringLiteral("fern");
    case Platzart::Klassisch:
        return QStringLiteral("klassisch");
    case Platzart::Stark:
        return QStringLiteral("stark");
    case Platzart::Aus:
        return QStringLiteral("aus");
    }
    return {};
}

// The inverse of PlatzartName, found by comparing with its results, so the spellings stand in one
// place. A new kind of seat must be added to this list too.
std::optional<Platzart> PlatzartAusName(const QString& name) {
    for (Platzart a : {Platzart::Fern, Platzart::Klassisch, Platzart::Stark, Platzart::Aus})
        if (PlatzartName(a) == name) return a;
    return std::nullopt;
}

// A bucket that refills with time: each message takes 1.0 out, and false means it is empty. With a
// Rate of 20 per second, 50 ms of quiet earn one message; a long silence earns no more than Stoss.
bool Eimer::Nehmen() {
    if (!Uhr.isValid()) Uhr.start();
    // restart() returns the milliseconds since the last call and begins anew in one step. The
    // refill is kept even when the call is then refused, so fractions add up over several
    // attempts.
    Fuellung = std::min(Stoss, Fuellung + Rate * static_cast<double>(Uhr.restart()) / 1000.0);
    if (Fuellung < 1.0) return false;
    Fuellung -= 1.0;
    return true;
}

// Sets up seats and hooks without opening a port; Lauschen does that. Kontext is the receiver of
// the connections and timers made here and later, so deleting this one object cuts them all off.
Spielserver::Spielserver(const Serveroptionen& o) : Optionen(o), Kontext(std::make_unique<QObject>()) {
    Gastgeberserver = this;
    PersonenAnmelden(&FernpersonAn);
    Einladung = o.Code.isEmpty() ? Zufallstext(8, Codezeichen) : o.Code;
    // An empty host key means there is no host, and Gastgeberbefehlen then refuses every host
    // command.
    if (o.Gastgeber) GastgeberToken = Zufallstext(32, Schluesselzeichen);
    for (Platz& p : Plaetze) p.Frist = std::make_unique<QTimer>();
    for (int p = 1; p <= 4; ++p) {
        QTimer& t = *Plaetze[static_cast<std::size_t>(p - 1)].Frist;
        // Single shot, because one expiry leads to one takeover. Uebernehmen starts the timer
        // again itself when it has to put the takeover off.
        t.setSingleShot(true);
        QObject::connect(&t, &QTimer::timeout, Kontext.get(), [this, p] { Uebernehmen(p); });
    }
    AllesAnschliessen(Port);
}

Spielserver::~Spielserver() {
    // The sockets still open close as the listener goes, after the connections' map: none of their
    // signals may reach this half-destroyed server.
    Kontext.reset();
    // Undone in the reverse order of the constructor; the global pointer goes last because the
    // remote persons work through it.
    AllesLoesen(Port);
    PersonenAnmelden(nullptr);
    Gastgeberserver = nullptr;
}

// Derives the kind of each seat from the game. Taking part is tested first, so an automatic player
// who is out of the game becomes Aus and not a computer seat; whoever takes part and is not
// automatic is expected from another computer.
void Spielserver::SitzeAusSpiel() {
    for (int p = 1; p <= 4; ++p) {
        const Spieler& s = Spiel.Spieler[p];
        Platzart a = Platzart::Fern;
        if (!s.SpieltMit)
            a = Platzart::Aus;
        else if (s.Automatisch)
            a = Sitzstaerke(p) == Staerke::Stark ? Platzart::Stark : Platzart::Klassisch;
        Plaetze[static_cast<std::size_t>(p - 1)].Art = a;
    }
}

QString Spielserver::Sitzdatei() const {
    return QDir(Optionen.Ordner).filePath(QStringLiteral("Kaufrado.netz.json"));
}

// The code and the seats' keys beside the autosave, so that a server started again with --fortsetzen
// lets every client back in.
void Spielserver::SitzeSchreiben() const {
    // Once the host has ended the game, Leerlauf deletes this file; a later write would bring the
    // ended game back.
    if (Abgebrochen) return;
    QJsonArray sitze;
    for (const Platz& p : Plaetze)
        sitze.append(QJsonObject{{QStringLiteral("art"), PlatzartName(p.Art)},
                                 {QStringLiteral("token"), p.Token},
                                 {QStringLiteral("uebernommen"), p.Uebernommen}});
    QJsonObject j{{QStringLiteral("code"), Einladung},
                  {QStringLiteral("begonnen"), Begonnen},
                  {QStringLiteral("sitze"), sitze}};
    if (!GastgeberToken.isEmpty()) j[QStringLiteral("gastgeber")] = GastgeberToken;
    DateiSchreiben(Sitzdatei(), QJsonDocument(j).toJson());
}

// Reads what SitzeSchreiben wrote. The checks come before the first assignment, so false leaves
// the server as it was. Text that is not JSON yields an empty object and fails at the count of
// four seats.
bool Spielserver::SitzeLesen() {
    QFile f(Sitzdatei());
    if (!f.open(QIODevice::ReadOnly) || f.size() > GroessteNachricht) return false;
    const QJsonObject j = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonArray sitze = j.value(QStringLiteral("sitze")).toArray();
    if (sitze.size() != 4 || !j.value(QStringLiteral("code")).isString()) return false;
    Einladung = j.value(QStringLiteral("code")).toString();
    Begonnen = j.value(QStringLiteral("begonnen")).toBool();
    // The host's window keeps its key across the restart.
    if (const QString t = j.value(QStringLiteral("gastgeber")).toString(); Optionen.Gastgeber && !t.isEmpty())
        GastgeberToken = t;
    // p counts from 0 here, as the array does, while Vertreten counts seats from 1, hence the + 1
    // below.
    for (int p = 0; p < 4; ++p) {
        const QJsonObject s = sitze[p].toObject();
        Platz& pl = Plaetze[static_cast<std::size_t>(p)];
        pl.Art = PlatzartAusName(s.value(QStringLiteral("art")).toString()).value_or(Platzart::Aus);
        pl.Token = s.value(QStringLiteral("token")).toString();
        pl.Uebernommen = s.value(QStringLiteral("uebernommen")).toBool();
        LaufendePartie.Vertreten[static_cast<std::size_t>(p) + 1] = pl.Uebernommen;
        // Every remote player is away until it comes back in.
        if (pl.Art == Platzart::Fern) {
            // The time away counts from the restart of the server, not from when the line was lost
            // before it.
            pl.Weg.start();
            // The usual grace period in milliseconds: 90 seconds become 90000. A seat the computer
            // already plays needs no timer, since there is nothing left to take over.
            if (!pl.Uebernommen) pl.Frist->start(Optionen.WartenSekunden * 1000);
        }
    }
    return true;
}

// Opens the port and starts what runs beside it: pings, the LAN announcement, the seat file and
// the first look at whose turn it is. On false, fehler holds the reason. Adresse reads Server and
// so may be called only after this.
bool Spielserver::Lauschen(QString& fehler) {
    // The certificate alone decides between wss and ws; a key without a certificate is ignored.
    const bool sicher = !Optionen.Zertifikat.isEmpty();
    Server = std::make_unique<QWebSocketServer>(
        QStringLiteral("Kaufrado"), sicher ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode);
    if (sicher) {
        QFile z(Optionen.Zertifikat), s(Optionen.Schluessel);
        if (!z.open(QIODevice::ReadOnly) || !s.open(QIODevice::ReadOnly)) {
            fehler = QString::fromUtf8("Zertifikat oder Schlüssel lässt sich nicht lesen.");
            return false;
        }
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        const QList<QSslCertificate> kette = QSslCertificate::fromData(z.readAll(), QSsl::Pem);
        const QByteArray schluessel = s.readAll();
        // The constructor must be told the kind of key, and the options do not say it. RSA is
        // tried first, then elliptic curve; a null key after both means neither could read it.
        QSslKey key(schluessel, QSsl::Rsa, QSsl::Pem);
        if (key.isNull()) key = QSslKey(schluessel, QSsl::Ec, QSsl::Pem);
        if (kette.isEmpty() || key.isNull()) {
            fehler = QString::fromUtf8("Zertifikat oder Schlüssel ist kein PEM.");
            return false;
        }
        // The whole chain goes out, so a certificate file holding the intermediate certificates as
        // well lets clients follow it up to their root.
        ssl.setLocalCertificateChain(kette);
        ssl.setPrivateKey(key);
        // Clients are not asked for a certificate; they prove themselves in «hallo» with the code
        // and the seat's token.
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
        Server->setSslConfiguration(ssl);
    }
    if (!Server->listen(Optionen.Adresse, Optionen.Port)) {
        fehler = Server->errorString();
        return false;
    }
    // A move is a few small frames: waiting to gather them (Nagle) against the client's delayed
    // acknowledgement cost 40 ms now and then. The accepted connections take the option over from here.
    const int sofort = 1;
    setsockopt(static_cast<int>(Server->socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &sofort,
               sizeof sofort);
    QObject::connect(Server.get(), &QWebSocketServer::newConnection, Kontext.get(),
                     [this] { NeueVerbindung(); });
    Pinger = std::make_unique<QTimer>();
    QObject::connect(Pinger.get(), &QTimer::timeout, Kontext.get(), [this] { Pingen(); });
    Pinger->start(Optionen.PingMs);
    if (Optionen.Ankuendigen)
        Ansage = std::make_unique<Ankuendigung>([this] { return Ansagetext(); }, Optionen.Suchport);
    // Written before anybody has joined, so that a restart finds the invitation code even if no
    // seat was taken yet.
    SitzeSchreiben();
    LeerlaufPlanen();
    return true;
}

// The address as a client would write it, with the port really in use: if the options asked for
// port 0, the system picked one and serverPort() knows it.
QString Spielserver::Adresse() const {
    QString host = Server->serverAddress().toString();
    if (Server->serverAddress() == QHostAddress::Any || Server->serverAddress() == QHostAddress::AnyIPv4 ||
        Server->serverAddress() == QHostAddress::AnyIPv6)
        host = QStringLiteral("0.0.0.0");
    if (Server->serverAddress().protocol() == QAbstractSocket::IPv6Protocol && !host.startsWith(u'0'))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return QStringLiteral("%1://%2:%3")
        .arg(Server->secureMode() == QWebSocketServer::SecureMode ? QStringLiteral("wss")
                                                                  : QStringLiteral("ws"),
             host)
        .arg(Server->serverPort());
}

// One signal can stand for several waiting connections, hence the loop. Each gets a number that is
// not used again, and the handlers keep this number instead of a pointer: a signal that arrives
// late finds no entry and does nothing.
void Spielserver::NeueVerbindung() {
    while (QWebSocket* s = Server->nextPendingConnection()) {
        const int nr = NaechsteVerbindung++;
        Verbindung& v = Verbindungen[nr];
        v.Sock = s;
        // Larger messages than the protocol allows are read up to a margin, so that the sender hears why.
        s->setMaxAllowedIncomingFrameSize(4 * GroessteNachricht);
        // Four times 64 KiB is 256 KiB. A message between the two limits still reaches Empfangen
        // and is answered with an error; above that the socket itself refuses it.
        s->setMaxAllowedIncomingMessageSize(4 * GroessteNachricht);
        v.Kontakt.start();
        QObject::connect(s, &QWebSocket::textMessageReceived, Kontext.get(),
                         [this, nr](const QString& t) { Empfangen(nr, t); });
        QObject::connect(s, &QWebSocket::binaryMessageReceived, Kontext.get(), [this, nr](const QByteArray&) {
            auto it = Verbindungen.find(nr);
            if (it != Verbindungen.end())
                Fehler(it->second, QString::fromUtf8("Der Server liest nur Textnachrichten (JSON)."), true);
        });
        // Together with the restart in Empfangen this is the sign of life that Pingen measures.
        QObject::connect(s, &QWebSocket::pong, Kontext.get(), [this, nr](quint64, const QByteArray&) {
            auto it = Verbindungen.find(nr);
            if (it != Verbindungen.end()) it->second.Kontakt.restart();
        });
        // Later, never inside a loop over the connections that the close happened in.
        QObject::connect(s, &QWebSocket::disconnected, Kontext.get(),
                         [this, nr] { QTimer::singleShot(0, Kontext.get(), [this, nr] { Getrennt(nr); }); });
    }
}

// Pings the living connections and drops those without a sign of life for more than three
// intervals: at 5000 ms that is after 15 seconds. They are gathered first and cut off after the
// loop, and QPointer turns null should a socket be destroyed in between.
void Spielserver::Pingen() {
    std::vector<QPointer<QWebSocket>> still;
    for (auto& [nr, v] : Verbindungen) {
        if (!v.Sock) continue;
        if (v.Kontakt.elapsed() > 3LL * Optionen.PingMs)
            still.push_back(v.Sock);
        else
            v.Sock->ping();
    }
    for (const QPointer<QWebSocket>& s : still) {
        if (Spur) std::fprintf(stderr, "Spur: eine Verbindung schweigt, sie wird getrennt\n");
        // abort() and not close(): a closing handshake would wait for a peer that no longer
        // answers.
        if (s) s->abort();
    }
}

// One message to one connection. It is taken by value because the number and the occasion are
// added to it; the number counts per connection, so two clients see different ones for the same
// event.
void Spielserver::Schicken(Verbindung& v, QJsonObject nachricht) {
    if (!v.Sock) return;
    // The welcome is sent without a number and does not advance the count.
    if (nachricht.value(QStringLiteral("typ")).toString() != QStringLiteral("willkommen"))
        nachricht[QStringLiteral("seq")] = ++v.Seq;
    // While a command runs, what is sent carries [seat, id] of that command, so a client can tell
    // what its own click brought about.
    if (!Anlass.isEmpty()) nachricht[QStringLiteral("anlass")] = Anlass;
    if (Spur)
        std::fprintf(stderr, "Spur: an Sitz %d: %s %lld\n", v.Sitz,
                     nachricht.value(QStringLiteral("typ")).toString().toUtf8().constData(), v.Seq);
    v.Sock->sendTextMessage(QString::fromUtf8(QJsonDocument(nachricht).toJson(QJsonDocument::Compact)));
}

// Tells the client what went wrong and whether the line goes with it. With schliessen the entry in
// Verbindungen stays for now; Getrennt removes it later, so callers may still be looping over the
// map.
void Spielserver::Fehler(Verbindung& v, const QString& text, bool schliessen) {
    QJsonObject f = Typ("fehler");
    f[QStringLiteral("text")] = text;
    f[QStringLiteral("schliesst")] = schliessen;
    Schicken(v, f);
    if (schliessen && v.Sock) {
        // Pushes the error out before the close. The reason in the close frame is shortened, as
        // the WebSocket protocol allows it 123 bytes; the full text is already in the message.
        v.Sock->flush();
        v.Sock->close(QWebSocketProtocol::CloseCodePolicyViolated, text.left(100));
    }
}

// The message is written once; each connection's number goes in front of it.
void Spielserver::Senden(Adressat an, const QJsonObject& nachricht) {
    QJsonObject mit = nachricht;
    if (!Anlass.isEmpty()) mit[QStringLiteral("anlass")] = Anlass;
    // A window that plays several seats shows what goes to all only once.
    if (an.Sitz == 0) mit[QStringLiteral("alle")] = true;
    // Drops the opening brace, so that the loop can put a new one with the number in front:
    // {"typ":"ende"} becomes {"seq":7,"typ":"ende"}. The message must hold at least one entry, or
    // a comma would be left before the closing brace.
    const QString rumpf = QString::fromUtf8(QJsonDocument(mit).toJson(QJsonDocument::Compact)).mid(1);
    for (auto& [nr, v] : Verbindungen) {
        // Lines that have not said «hallo» get nothing. Address 0 reaches the seats and the
        // watchers, another number just that seat. Skipped lines are not counted up, so their
        // numbering keeps no gap.
        if (v.Sitz < 0 || (an.Sitz != 0 && v.Sitz != an.Sitz) || !v.Sock) continue;
        v.Sock->sendTextMessage(QStringLiteral("{\"seq\":%1,").arg(++v.Seq) + rumpf);
    }
}

// After the end the clients see what the players at one computer see: the board of the next game, which
// the server does not play; the game as it ended stays in the chronicle and in the server's Abbild.
void Spielserver::Abgleichen() {
    // Compared with the last game sent, so calling this often costs no traffic while nothing has
    // changed.
    if (!(Gesendet == Spiel)) {
        Gesendet = Spiel;
        QJsonObject z = Typ("zustand");
        z[QStringLiteral("spiel")] = SpielAlsJson(Spiel);
        Senden(AnAlle, z);
    }
    // A new version of the chronicle, or one shorter than what was sent, cannot be continued; it
    // goes out again in full, with «ab» 0. Otherwise just the tail follows: with 12 sent and 15
    // there now, «ab» is 12 and three entries go out.
    if (Chronik.Fassung != GesendeteFassung || Chronik.Eintraege.size() < GesendeteEintraege) {
        GesendeteFassung = Chronik.Fassung;
        GesendeteEintraege = 0;
    }
    if (Chronik.Eintraege.size() > GesendeteEintraege) {
        QJsonArray neu;
        for (std::size_t i = GesendeteEintraege; i < Chronik.Eintraege.size(); ++i) {
            neu.append(EintragAlsJson(Chronik.Eintraege[i]));
            const Chronikeintrag& e = Chronik.Eintraege[i];
            // Noted while the game still runs: Leerlauf does not wait at the end for a player who
            // was out before.
            if (e.Art == Ereignis::Ausscheiden && !Vorbei && e.Sitz >= 1 && e.Sitz <= 4)
                Plaetze[static_cast<std::size_t>(e.Sitz - 1)].Ausgeschieden = true;
            // The server learns of the end from the chronicle, here and nowhere else in the rounds
            // of Leerlauf. The clock started now measures how long missing players may still come
            // back.
            if (e.Art == Ereignis::Spielende && !Vorbei) {
                Vorbei = true;
                EndeSeit.start();
            }
        }
        QJsonObject c = Typ("chronik");
        c[QStringLiteral("fassung")] = Chronik.Fassung;
        c[QStringLiteral("ab")] = static_cast<qint64>(GesendeteEintraege);
        c[QStringLiteral("eintraege")] = neu;
        GesendeteEintraege = Chronik.Eintraege.size();
        Senden(AnAlle, c);
    }
}

// The seats as clients see them. «abwesend» is in whole seconds and 0 for a seat that is connected
// or not remote; «frei» depends on the token, so a seat whose player is merely away is not offered
// to others.
QJsonObject Spielserver::SitzeJson() const {
    QJsonArray sitze;
    for (int p = 1; p <= 4; ++p) {
        const Platz& pl = Plaetze[static_cast<std::size_t>(p - 1)];
        sitze.append(QJsonObject{
            {QStringLiteral("sitz"), p},
            {QStringLiteral("art"), PlatzartName(pl.Art)},
            {QStringLiteral("name"), Spiel.Spielername[p]},
            {QStringLiteral("verbunden"), pl.Verbindung != 0},
            {QStringLiteral("abwesend"), pl.Art == Platzart::Fern && pl.Verbindung == 0 && pl.Weg.isValid()
                                             ? pl.Weg.elapsed() / 1000
                                             : 0},
            {QStringLiteral("rechner"), pl.Uebernommen},
            {QStringLiteral("frei"), pl.Art == Platzart::Fern && pl.Token.isEmpty()}});
    }
    return {{QStringLiteral("typ"), QStringLiteral("sitze")},
            {QStringLiteral("sitze"), sitze},
            {QStringLiteral("begonnen"), Begonnen}};
}

bool Spielserver::AlleSitzeVergeben() const {
    return FreieSitze() == 0;
}

// A seat is free while it is remote and no token has been handed out for it. Two remote seats, one
// with a token, beside a computer and a seat that is off make 1.
int Spielserver::FreieSitze() const {
    return static_cast<int>(std::count_if(Plaetze.begin(), Plaetze.end(), [](const Platz& x) {
        return x.Art == Platzart::Fern && x.Token.isEmpty();
    }));
}

// The datagram of the LAN announcement; nothing once the game is over.
QJsonObject Spielserver::Ansagetext() const {
    // Server is tested as well, because the port below is read from it.
    if (Vorbei || Abgebrochen || !Server) return {};
    return {{QStringLiteral("kaufrado"), 1},        {QStringLiteral("port"), Server->serverPort()},
            {QStringLiteral("code"), Einladung},    {QStringLiteral("gastgeber"), Spiel.Spielername[1]},
            {QStringLiteral("frei"), FreieSitze()}, {QStringLiteral("begonnen"), Begonnen}};
}

// Starts or ends the game for whoever holds the host's key. The sender's seat does not matter, so
// a watcher with the key may do it too. An absent key is tested first: otherwise an empty token
// would equal it.
void Spielserver::Gastgeberbefehlen(int nr, const Gastgeberbefehl& b) {
    Verbindung& v = Verbindungen.at(nr);
    if (GastgeberToken.isEmpty() || b.Token != GastgeberToken)
        return Fehler(v, QString::fromUtf8("Das darf nur der Gastgeber."), false);
    if (b.Beenden) {
        if (Spur) std::fprintf(stderr, "Spur: der Gastgeber beendet das Spiel\n");
        // Set before the clients hear of it and before the open question is given up: from here on
        // Fragen returns at once without asking.
        Abgebrochen = true;
        AbbruchSeit.start();
        for (auto& [n, w] : Verbindungen)
            Fehler(w, QString::fromUtf8("Der Gastgeber hat das Spiel beendet."), true);
        // The question open now is answered by the computer, and so is every other of the command under way:
        // it ends, and then the server does.
        if (Offen) {
            Offen->Aufgegeben = true;
            Offen->Schleife->quit();
        }
        LeerlaufPlanen();
        return;
    }
    if (Begonnen) return Fehler(v, QString::fromUtf8("Das Spiel läuft schon."), false);
    if (!AlleSitzeVergeben())
        return Fehler(v, QString::fromUtf8("Noch sind nicht alle Plätze besetzt."), false);
    // Planning the idle step is what gets the game going: Leerlauf then offers the first turn or
    // lets a computer play it.
    Begonnen = true;
    SitzeSchreiben();
    SitzeMelden();
    LeerlaufPlanen();
}

void Spielserver::SitzeMelden() {
    Senden(AnAlle, SitzeJson());
    // A window looking for games sees a seat taken at once, not at the next beat.
    if (Ansage) Ansage->Senden();
}

// Everything a client needs to draw the game from nothing, made for one connection: what its seat
// may do, and a question only if it is put to that seat.
QJsonObject Spielserver::Stand(const Verbindung& v) const {
    QJsonArray eintraege;
    for (const Chronikeintrag& e : Chronik.Eintraege) eintraege.append(EintragAlsJson(e));
    QJsonObject s = Typ("stand");
    s[QStringLiteral("spiel")] = SpielAlsJson(Spiel);
    s[QStringLiteral("chronik")] = QJsonObject{{QStringLiteral("fassung"), Chronik.Fassung},
                                               {QStringLiteral("ab"), 0},
                                               {QStringLiteral("eintraege"), eintraege}};
    s[QStringLiteral("sitze")] = SitzeJson().value(QStringLiteral("sitze"));
    QJsonObject bereit;
    // Empty while a command runs, and then «bereit» goes out as null. The stored message has no
    // rights in it; they are worked out here for the seat that asks.
    if (!LetztesBereit.isEmpty()) {
        bereit = LetztesBereit;
        bereit[QStringLiteral("darf")] = Erlaubt(v.Sitz);
        bereit[QStringLiteral("knopf")] = v.Sitz == Spiel.AmZug && Port.WuerfelKnopfFrei;
    }
    s[QStringLiteral("bereit")] = bereit.isEmpty() ? QJsonValue() : QJsonValue(bereit);
    // A player who returns while its question is open gets it here again and can answer under the
    // same number.
    s[QStringLiteral("frage")] =
        Offen && Offen->Sitz == v.Sitz && v.Sitz > 0 ? QJsonValue(Offen->Frage) : QJsonValue();
    s[QStringLiteral("ende")] = Vorbei;
    s[QStringLiteral("begonnen")] = Begonnen;
    // Lets a returning client see whether the command it sent before the line dropped has run.
    if (v.Sitz > 0)
        s[QStringLiteral("letzteAbsicht")] = Plaetze[static_cast<std::size_t>(v.Sitz - 1)].LetzteAbsicht;
    return s;
}

// The way in for every text message: sign of life, limit, reading, then the branch for its kind.
// Before «hallo» nothing else is accepted. Commands are put off until after the delivery; the rest
// is dealt with right here.
void Spielserver::Empfangen(int nr, const QString& text) {
    auto it = Verbindungen.find(nr);
    if (it == Verbindungen.end()) return;
    Verbindung& v = it->second;
    v.Kontakt.restart();
    if (Abgebrochen) return Fehler(v, QString::fromUtf8("Der Gastgeber hat das Spiel beendet."), true);
    const QByteArray utf8 = text.toUtf8();
    const Klientnachricht n = KlientnachrichtLesen(utf8);
    // What the game waits for (the answer to the open question, a command of the seat on turn) comes as
    // fast as the game goes; everything else is limited, so that a flood ends the line.
    const auto* antwort = std::get_if<Antwortnachricht>(&n);
    // An answer counts as expected until the words are in, so a second copy of it falls under the
    // limit; likewise a command while an earlier one from the same line still waits to start.
    const bool erwartet =
        v.Sitz > 0 &&
        ((antwort && Offen && !Offen->Worte && Offen->Id == antwort->Frage && Offen->Sitz == v.Sitz) ||
         (std::holds_alternative<Absicht>(n) && !v.AbsichtWartet && !Beschaeftigt && v.Sitz == Spiel.AmZug));
    // Expected messages do not touch the bucket, as the second test is then skipped.
    if (!erwartet && !v.Nachrichten.Nehmen()) {
        Fehler(v, QString::fromUtf8("Zu viele Nachrichten: höchstens 20 je Sekunde."), true);
        return;
    }
    if (const auto* f = std::get_if<Lesefehler>(&n)) {
        // A message over the limit ends the line even for a seat: no client of ours sends one.
        Fehler(v, f->Text, v.Sitz < 0 || utf8.size() > GroessteNachricht);
        return;
    }
    if (v.Sitz < 0) {
        if (const auto* h = std::get_if<Hallo>(&n))
            Begruessen(nr, *h);
        else
            Fehler(v, QString::fromUtf8("Zuerst kommt «hallo» mit dem Einladungscode."), true);
        return;
    }
    if (std::holds_alternative<Hallo>(n))
        Fehler(v, QString::fromUtf8("Diese Verbindung hat schon «hallo» gesagt."), false);
    else if (const auto* a = std::get_if<Absicht>(&n)) {
        // A command waits for answers in an event loop of its own: it must not run inside the socket's
        // delivery, which would deliver nothing more until it returned.
        v.AbsichtWartet = true;
        // The command is copied, because the message it came in is gone by then, and the
        // connection is looked up again, because it may be gone too.
        QTimer::singleShot(0, Kontext.get(), [this, nr, absicht = *a] {
            auto w = Verbindungen.find(nr);
            if (w == Verbindungen.end()) return;
            w->second.AbsichtWartet = false;
            Handeln(nr, absicht);
        });
    } else if (const auto* a = std::get_if<Antwortnachricht>(&n))
        Beantworten(nr, *a);
    else if (const auto* c = std::get_if<Chatnachricht>(&n))
        Plaudern(nr, c->Text);
    else if (const auto* g = std::get_if<Gastgeberbefehl>(&n))
        Gastgeberbefehlen(nr, *g);
    else if (std::holds_alternative<Standbitte>(n))
        Schicken(v, Stand(v));
    else if (std::holds_alternative<Abschied>(n)) {
        if (Spur) std::fprintf(stderr, "Spur: Verbindung %d (Sitz %d) verabschiedet sich\n", nr, v.Sitz);
        // A seat that says goodbye is not waited for once the game is over; Begruessen takes this
        // back if it returns.
        if (v.Sitz > 0) Plaetze[static_cast<std::size_t>(v.Sitz - 1)].Gegangen = true;
        if (v.Sock) v.Sock->close();
    }
}

void Spielserver::Begruessen(int nr, const Hallo& h) {
    Verbindung& v = Verbindungen.at(nr);
    if (h.Fassung != ProtokollFassung) {
        Fehler(v,
               QString::fromUtf8("Protokollfassung %1 kennt dieser Server nicht (er spricht %2).")
                   .arg(h.Fassung)
                   .arg(ProtokollFassung),
               true);
        return;
    }
    if (h.Code != Einladung) {
        Fehler(v, QString::fromUtf8("Falscher Einladungscode."), true);
        return;
    }
    int p = h.Sitz;
    if (!h.Token.isEmpty()) {
        // With a token the seat named in the message is ignored; 0 stands for «not found» until a
        // seat holds the same key.
        p = 0;
        for (int q = 1; q <= 4; ++q)
            if (!Plaetze[static_cast<std::size_t>(q - 1)].Token.isEmpty() &&
                Plaetze[static_cast<std::size_t>(q - 1)].Token == h.Token)
                p = q;
        if (p == 0) {
            Fehler(v, QString::fromUtf8("Diesen Sitzschlüssel kennt der Server nicht."), true);
            return;
        }
        // The old line may still look open: the newer one wins.
        Platz& pl = Plaetze[static_cast<std::size_t>(p - 1)];
        if (pl.Verbindung != 0 && pl.Verbindung != nr) {
            auto alt = Verbindungen.find(pl.Verbindung);
            if (alt != Verbindungen.end()) {
                // The old line loses the seat before it is closed, so commands it still has under
                // way are refused as a watcher's.
                alt->second.Sitz = 0;
                Fehler(alt->second, QString::fromUtf8("Dieser Sitz ist jetzt an einer anderen Verbindung."),
                       true);
            }
        }
    } else if (p > 0) {
        const Platz& pl = Plaetze[static_cast<std::size_t>(p - 1)];
        if (pl.Art != Platzart::Fern) {
            Fehler(v,
                   QString::fromUtf8("Sitz %1 spielt niemand von einem anderen Rechner (%2).")
                       .arg(p)
                       .arg(PlatzartName(pl.Art)),
                   true);
            return;
        }
        // A seat once given is entered again only with its token, even while its player is away.
        if (!pl.Token.isEmpty()) {
            Fehler(v, QString::fromUtf8("Sitz %1 ist schon vergeben.").arg(p), true);
            return;
        }
    }
    v.Sitz = p;
    if (Spur) std::fprintf(stderr, "Spur: Verbindung %d nimmt Sitz %d\n", nr, p);
    QJsonObject w = Typ("willkommen");
    w[QStringLiteral("version")] = ProtokollFassung;
    w[QStringLiteral("sitz")] = p;
    if (p > 0) {
        Platz& pl = Plaetze[static_cast<std::size_t>(p - 1)];
        // Made at the first entry and kept from then on, so the same key opens the seat after each
        // dropped line.
        if (pl.Token.isEmpty()) pl.Token = Zufallstext(32, Schluesselzeichen);
        pl.Verbindung = nr;
        pl.Gegangen = false;
        // Back in time: without this the computer would still be sent to the seat when the period
        // ran out.
        pl.Frist->stop();
        w[QStringLiteral("token")] = pl.Token;
        w[QStringLiteral("name")] = Spiel.Spielername[p];
        if (pl.Uebernommen) Zurueckgeben(p);
        // Without a host the last seat to be taken starts the game; with one, Gastgeberbefehlen
        // does.
        if (!Begonnen && !Optionen.Gastgeber && AlleSitzeVergeben()) Begonnen = true;
        // Saved before the welcome goes out, so a key the client holds is already in the file when
        // the server has to restart.
        SitzeSchreiben();
    }
    Schicken(v, w);
    Schicken(v, Stand(v));
    SitzeMelden();
    LeerlaufPlanen();
}

// Takes a closed connection out of the map and starts the grace period of its seat. It runs from a
// timer of its own, so no loop over Verbindungen is under way that the erase could upset.
void Spielserver::Getrennt(int nr) {
    auto it = Verbindungen.find(nr);
    if (it == Verbindungen.end()) return;
    const int p = it->second.Sitz;
    if (Spur) std::fprintf(stderr, "Spur: Verbindung %d (Sitz %d) getrennt\n", nr, p);
    if (it->second.Sock) it->second.Sock->deleteLater();
    Verbindungen.erase(it);
    if (p > 0) {
        Platz& pl = Plaetze[static_cast<std::size_t>(p - 1)];
        // If the player has already come back on a newer line, the seat holds that line's number
        // and the end of the old one must not mark it as absent.
        if (pl.Verbindung == nr) {
            pl.Verbindung = 0;
            pl.Weg.start();
            if (!pl.Uebernommen) pl.Frist->start(Optionen.WartenSekunden * 1000);
            SitzeMelden();
        }
    }
    LeerlaufPlanen();
}

// Tells whether a decision of seat p is open. Seats outside 1..4 give false instead of reading
// beyond the array.
bool Spielserver::Entscheidet(int p) const {
    return p >= 1 && p <= 4 && Entscheidungen[static_cast<std::size_t>(p - 1)] > 0;
}

// Puts a question to seat p and waits for the words in an event loop of its own. The loop ends
// when Beantworten accepts an answer, or when Uebernehmen or the host gives the question up;
// std::nullopt then means that the player will not answer.
std::optional<QStringList> Spielserver::Fragen(int p, QJsonObject frage,
                                               const std::function<QString(const QStringList&)>& pruefen) {
    Platz& pl = Plaetze[static_cast<std::size_t>(p - 1)];
    if (pl.Art != Platzart::Fern || pl.Uebernommen || Abgebrochen) return std::nullopt;
    // The player must see the board as it is now, in the middle of the command, before deciding on
    // it.
    Abgleichen();
    OffeneFrage o;
    o.Id = ++Fragen_;
    o.Sitz = p;
    frage[QStringLiteral("id")] = o.Id;
    o.Frage = frage;
    o.Pruefen = pruefen;
    // The question lives on this stack and Offen points to it, so the pointer must be put back
    // before returning. Keeping the former one lets a question be asked while another is waiting.
    OffeneFrage* vorher = Offen;
    Offen = &o;
    Senden(AnSitz(p), frage);
    // The other seats and the watchers hear whom the game waits for; lines without «hallo» do not.
    for (auto& [nr, v] : Verbindungen)
        if (v.Sitz >= 0 && v.Sitz != p)
            Schicken(v, {{QStringLiteral("typ"), QStringLiteral("wartet")},
                         {QStringLiteral("sitz"), p},
                         {QStringLiteral("name"), Spiel.Spielername[p]}});
    QEventLoop schleife;
    o.Schleife = &schleife;
    if (Spur) std::fprintf(stderr, "Spur: Frage %lld an Sitz %d\n", o.Id, p);
    // Sockets and timers go on being served in here, so chat, returning players and takeovers
    // happen in the middle of a command. Code that calls Fragen must expect changed seats and
    // connections afterwards.
    schleife.exec();
    if (Spur) std::fprintf(stderr, "Spur: Frage %lld beantwortet\n", o.Id);
    Offen = vorher;
    if (o.Aufgegeben) return std::nullopt;
    return o.Worte;
}

// Hands an answer to the waiting Fragen. Number and seat must both fit; a late answer to an
// earlier question is reported, but the line stays open.
void Spielserver::Beantworten(int nr, const Antwortnachricht& a) {
    Verbindung& v = Verbindungen.at(nr);
    if (!Offen || Offen->Id != a.Frage || Offen->Sitz != v.Sitz || v.Sitz <= 0) {
        Fehler(v, QString::fromUtf8("Auf eine Antwort zu Frage %1 wartet hier niemand.").arg(a.Frage), false);
        return;
    }
    // An empty text means the words are acceptable. Otherwise the question stays open and the
    // player may answer the same number again.
    const QString warum = Offen->Pruefen(a.Worte);
    if (!warum.isEmpty()) {
        Fehler(v, warum, false);
        return;
    }
    // The words are stored before the loop is left, since Fragen reads them as soon as exec()
    // returns.
    Offen->Worte = a.Worte;
    Offen->Schleife->quit();
}

void Spielserver::Eintragen(Ereignis art, int p, const QString& text) {
    // An entry between two bookings of an event under way must not take that event's money with it.
    const Geldaenderung offen = OffeneBuchung();
    OffeneBuchung() = {};
    ChronikEintragen(art, p, 0, text);
    OffeneBuchung() = offen;
    // Between commands nothing else would send the entry or save it. During one, the next
    // Abgleichen, in Fragen or at the end of Zug, sends it along.
    if (!Beschaeftigt) {
        Abgleichen();
        SicherungSchreiben(GebrocheneRegel());
    }
}

void Spielserver::Plaudern(int nr, const QString& text) {
    Verbindung& v = Verbindungen.at(nr);
    if (v.Sitz == 0) {
        Fehler(v, QString::fromUtf8("Zuschauer schauen zu und chatten nicht."), false);
        return;
    }
    // A second bucket beside the general one: a chat too many is refused with a message, while too
    // many messages of other kinds cost the line.
    if (!v.Chat.Nehmen()) {
        Fehler(v, QString::fromUtf8("Nicht so schnell: höchstens drei Chatnachrichten in fünf Sekunden."),
               false);
        return;
    }
    const int p = v.Sitz;
    // Seat and name come from the server and not from the message, so nobody can speak under
    // another's name.
    Senden(AnAlle, {{QStringLiteral("typ"), QStringLiteral("chat")},
                    {QStringLiteral("sitz"), p},
                    {QStringLiteral("name"), Spiel.Spielername[p]},
                    {QStringLiteral("text"), text}});
    Eintragen(Ereignis::Chat, p, Spiel.Spielername[p] + QStringLiteral(": ") + text);
}

// Called when a seat's grace period runs out: the computer plays on for the absent player. The
// conditions are tested here, since much may have changed while the timer ran.
void Spielserver::Uebernehmen(int p) {
    Platz& pl = Plaetze[static_cast<std::size_t>(p - 1)];
    // A seat out of the game has nothing left to play.
    if (pl.Art != Platzart::Fern || pl.Verbindung != 0 || pl.Uebernommen || Vorbei || Abgebrochen ||
        !Spiel.Spieler[p].SpieltMit)
        return;
    // The computer stands in so that the others can play on; with nobody there the game waits (else the
    // computers would play every seat, endlessly perhaps, and no command would end to let anyone back in).
    const bool jemandDa = std::any_of(Plaetze.begin(), Plaetze.end(), [this, p](const Platz& x) {
        const int q = static_cast<int>(&x - Plaetze.data()) + 1;
        return q != p && x.Art == Platzart::Fern && x.Verbindung != 0 && Spiel.Spieler[q].SpieltMit;
    });
    if (!jemandDa) {
        // Nobody is there to play on for, so it looks again in a second instead of waiting a whole
        // period more.
        pl.Frist->start(1000);
        return;
    }
    pl.Uebernommen = true;
    pl.Zurueck = false;
    LaufendePartie.Vertreten[static_cast<std::size_t>(p)] = true;
    Eintragen(Ereignis::Verbindung, p,
              QString::fromUtf8("%1 ist nicht mehr verbunden – der Computer spielt für %1 weiter.")
                  .arg(Spiel.Spielername[p]));
    SitzeSchreiben();
    SitzeMelden();
    // The absent player may owe an answer. Uebernommen is already set, so after this question
    // further ones to the seat come back from Fragen unasked.
    if (Offen && Offen->Sitz == p) {
        Offen->Aufgegeben = true;
        Offen->Schleife->quit();
    }
    LeerlaufPlanen();
}

// Gives the seat back to its player. In the middle of a command the return is merely noted, so the
// computer finishes what it began; Leerlauf makes up for it afterwards. The player is connected in
// the meantime and can watch.
void Spielserver::Zurueckgeben(int p) {
    Platz& pl = Plaetze[static_cast<std::size_t>(p - 1)];
    if (Beschaeftigt) {
        pl.Zurueck = true;
        return;
    }
    pl.Zurueck = false;
    pl.Uebernommen = false;
    LaufendePartie.Vertreten[static_cast<std::size_t>(p)] = false;
    Eintragen(
        Ereignis::Verbindung, p,
        QString::fromUtf8("%1 ist wieder verbunden und spielt selbst weiter.").arg(Spiel.Spielername[p]));
    SitzeSchreiben();
    SitzeMelden();
}

// The reason why seat p may not give menu command n, or an empty text if it may. Handeln and
// Erlaubt both ask here, so what a client is offered and what is accepted follow one rule.
QString Spielserver::Verboten(int p, int n) const {
    if (std::find(std::begin(HostBefehle), std::end(HostBefehle), n) != std::end(HostBefehle))
        return QString::fromUtf8("Befehl %1 gibt es im Netzspiel nicht.").arg(n);
    const auto b = static_cast<Befehl>(n);
    if (std::find(MenueBefehle.begin(), MenueBefehle.end(), b) == MenueBefehle.end())
        return QString::fromUtf8("Befehl %1 gibt es nicht.").arg(n);
    // Refused although the menu knows them: 512, say, passes the test above and stops here.
    if ((n >= 511 && n <= 513) || n == 601 || n >= 700)
        return QString::fromUtf8("Befehl %1 ist Sache des eigenen Fensters.").arg(n);
    if (p != Spiel.AmZug || !MenueOeffnen().IstFrei(b))
        return QString::fromUtf8("Befehl %1 ist gerade nicht möglich.").arg(n);
    return {};
}

// The numbers of the menu commands open to seat p now. The list is empty for watchers, during a
// command, before the start, after the end and for a seat not on turn.
QJsonArray Spielserver::Erlaubt(int p) const {
    QJsonArray darf;
    if (p <= 0 || Beschaeftigt || Vorbei || !Begonnen || p != Spiel.AmZug || IstRechner(p)) return darf;
    for (Befehl b : MenueBefehle)
        if (Verboten(p, Nummer(b)).isEmpty()) darf.append(Nummer(b));
    return darf;
}

// Checks a command and runs it through Zug, or refuses it with a reason under the command's own
// id. The order matters: a repeated command is recognised before the tests for end and turn, which
// it would often fail after having run.
void Spielserver::Handeln(int nr, const Absicht& a) {
    Verbindung& v = Verbindungen.at(nr);
    const int p = v.Sitz;
    auto ablehnen = [this, &v, &a](const QString& text) {
        Schicken(v, {{QStringLiteral("typ"), QStringLiteral("abgelehnt")},
                     {QStringLiteral("id"), a.Id},
                     {QStringLiteral("text"), text}});
    };
    if (p == 0) return ablehnen(QString::fromUtf8("Zuschauer können nur zusehen."));
    Platz& pl = Plaetze[static_cast<std::size_t>(p - 1)];
    // The same command again after a dropped line, which had already run.
    if (a.Id == pl.LetzteAbsicht) {
        Schicken(v, {{QStringLiteral("typ"), QStringLiteral("fertig")}, {QStringLiteral("id"), a.Id}});
        return;
    }
    if (Vorbei) return ablehnen(QString::fromUtf8("Das Spiel ist zu Ende."));
    if (!Begonnen)
        return ablehnen(Optionen.Gastgeber && AlleSitzeVergeben()
                            ? QString::fromUtf8("Das Spiel beginnt, sobald der Gastgeber es startet.")
                            : QString::fromUtf8("Das Spiel beginnt, sobald alle Plätze besetzt sind."));
    // Reached while a question waits in its event loop: a second command must not start inside the
    // first.
    if (Beschaeftigt) return ablehnen(QString::fromUtf8("Einen Moment: gerade läuft noch ein Zug."));
    if (p != Spiel.AmZug || IstRechner(p)) return ablehnen(QString::fromUtf8("Sie sind nicht am Zug."));
    switch (a.Art) {
    case Absichtsart::Knopf:
        if (!Port.WuerfelKnopfFrei) return ablehnen(QString::fromUtf8("Würfeln geht gerade nicht."));
        return Zug(p, WuerfelKnopfGeklickt, a.Id);
    case Absichtsart::Taste:
        // Both keys do the same, so Wert is not looked at here.
        return Zug(
            p, [] { Beschleuniger(Beschleunigerbefehl::Wuerfeln); }, a.Id);
    case Absichtsart::Befehl:
        if (const QString warum = Verboten(p, a.Wert); !warum.isEmpty()) return ablehnen(warum);
        return Zug(
            p, [n = a.Wert] { MenueBefehl(static_cast<Befehl>(n)); }, a.Id);
    case Absichtsart::Doppelklick:
        return Zug(
            p, [f = a.Wert] { Doppelklick(f); }, a.Id);
    case Absichtsart::Rechtsklick:
        // Compared by field number, and refused for every other field because the right click
        // opens the host's tools there.
        if (a.Wert != Feldnummer(Aktionsfeld::Jackpot))
            return ablehnen(
                QString::fromUtf8(
                    "Im Netzspiel zeigt ein Rechtsklick nur den Jackpot (Feld %1): Geschäftseditor "
                    "und Gelddialog gibt es hier nicht.")
                    .arg(Feldnummer(Aktionsfeld::Jackpot)));
        return Zug(
            p, [f = a.Wert] { Rechtsklick(f); }, a.Id);
    }
}

// Runs one command from beginning to end; p is 0 for a computer's turn, which has no sender to
// answer. Beschaeftigt keeps other commands out meanwhile, and the final LeerlaufPlanen leads on
// to the next turn.
void Spielserver::Zug(int p, const std::function<void()>& befehl, qint64 id) {
    Beschaeftigt = true;
    Geber = p;
    if (p > 0) Anlass = QJsonArray{p, id};
    // The last offer no longer holds; a client that asks for the state during the command gets
    // none.
    LetztesBereit = {};
    try {
        befehl();
    } catch (const std::exception& e) {
        qWarning("Befehl abgebrochen: %s", e.what());
    }
    Geber = 0;
    Beschaeftigt = false;
    // The new game goes out before «fertig», so the client already has the result when it hears
    // that its command is done.
    Abgleichen();
    if (p > 0) {
        Platz& pl = Plaetze[static_cast<std::size_t>(p - 1)];
        pl.LetzteAbsicht = id;
        // Looked up through the seat and not through the line the command came from: the player
        // may have reconnected during a long command, or be away, and then nobody is told.
        if (auto it = Verbindungen.find(pl.Verbindung); it != Verbindungen.end())
            Schicken(it->second,
                     {{QStringLiteral("typ"), QStringLiteral("fertig")}, {QStringLiteral("id"), id}});
    }
    // Cleared after «fertig», which still carries the occasion, and before the next offer, which
    // belongs to no command.
    Anlass = {};
    LeerlaufPlanen();
}

// Asks for one idle step as soon as the event loop is reached. Several requests before that become
// one, and the flag is cleared before the step runs so that the step can plan the next.
void Spielserver::LeerlaufPlanen() {
    if (LeerlaufGeplant) return;
    LeerlaufGeplant = true;
    QTimer::singleShot(0, Kontext.get(), [this] {
        LeerlaufGeplant = false;
        Leerlauf();
    });
}

// Decides what happens between commands: finish an ended game, bring back returning seats, report
// the end, let a computer play or offer the turn. During a command it does nothing; Zug plans it
// again when the command is over.
void Spielserver::Leerlauf() {
    if (Beschaeftigt) return;
    if (Abgebrochen) {
        // The clients get a moment to take their close; then the game is gone, its files with it.
        if (!Verbindungen.empty() && AbbruchSeit.elapsed() < 2000) {
            QTimer::singleShot(100, Kontext.get(), [this] { LeerlaufPlanen(); });
        } else if (!AbbruchErledigt) {
            AbbruchErledigt = true;
            Ansage.reset();
            QFile::remove(Sitzdatei());
            if (Fertig) Fertig();
        }
        return;
    }
    // Returns noted during the last command are carried out before the next turn is given out, so
    // a player back in time plays it in person.
    for (int p = 1; p <= 4; ++p)
        if (Plaetze[static_cast<std::size_t>(p - 1)].Zurueck) Zurueckgeben(p);
    if (Vorbei) {
        // Sent once, though this step runs again for each line that goes.
        if (!EndeGemeldet) {
            EndeGemeldet = true;
            LetztesBereit = {};
            Senden(AnAlle, {{QStringLiteral("typ"), QStringLiteral("ende")},
                            {QStringLiteral("text"), QString::fromUtf8("Das Spiel ist zu Ende.")}});
        }
        // Everybody gone: a player whose line dropped still gets the time to come back and see the end. One
        // who was out before has seen the last of the game (and under load its goodbye, sent while the
        // server waited for another seat's answer, was seen to get lost).
        const bool vermisst = std::any_of(Plaetze.begin(), Plaetze.end(), [this](const Platz& x) {
            return x.Art == Platzart::Fern && !x.Gegangen && !x.Ausgeschieden &&
                   EndeSeit.elapsed() < std::max(Optionen.WartenSekunden, 60) * 1000LL;
        });
        if (Verbindungen.empty() && Fertig) {
            if (!vermisst)
                Fertig();
            else
                QTimer::singleShot(1000, Kontext.get(), [this] { LeerlaufPlanen(); });
        }
        return;
    }
    if (!Begonnen) return;
    if (IstRechner(Spiel.AmZug)) {
        // A computer's turn needs nobody's key.
        Zug(
            0, [] { Beschleuniger(Beschleunigerbefehl::Wuerfeln); }, 0);
        return;
    }
    QJsonObject b = Typ("bereit");
    b[QStringLiteral("amZug")] = Spiel.AmZug;
    // Kept without the rights, which Stand adds for whoever joins or asks later.
    LetztesBereit = b;
    for (auto& [nr, v] : Verbindungen) {
        if (v.Sitz < 0) continue;
        QJsonObject fuer = b;
        // Worked out for each line: the seat on turn gets its commands, the others and the
        // watchers an empty list, which tells them whose turn it is.
        fuer[QStringLiteral("darf")] = Erlaubt(v.Sitz);
        fuer[QStringLiteral("knopf")] = v.Sitz == Spiel.AmZug && Port.WuerfelKnopfFrei;
        Schicken(v, fuer);
    }
}

// The whole game as text lines: the state first, then one line for each chronicle entry. With one
// state line, four players and 38 fields, ten entries make 43 + 10 = 53 lines.
QStringList Spielserver::Abbild() const {
    QStringList z = ZustandZeilenVon(Spiel);
    for (const Chronikeintrag& e : Chronik.Eintraege) z << ChronikZeile(e);
    return z;
}
