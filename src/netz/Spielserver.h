// The game server: one game, its seats played from other computers or by the computer, and the rules that
// run here and nowhere else.
#pragma once

#include "model/Chronikstand.h"
#include "model/Spielstandsdaten.h"
#include "netz/Netzplattform.h"
#include "netz/Protokoll.h"
#include "netz/Spielsuche.h"
#include "platform/Plattform.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <map>
#include <memory>

class QWebSocket;
class QWebSocketServer;
class QTimer;

enum class Platzart { Fern, Klassisch, Stark, Aus };
QString PlatzartName(Platzart a);
std::optional<Platzart> PlatzartAusName(const QString& name);

struct Serveroptionen {
    QHostAddress Adresse = QHostAddress::Any;
    quint16 Port = 0;
    QString Code;             // drawn when empty
    int WartenSekunden = 120; // before the computer plays an absent seat
    int PingMs = 2000;        // a connection that answers no ping for three of these is gone
    QString Ordner;           // the game's folder: settings, autosave, the seats' keys
    QString Zertifikat, Schluessel;
    // The game begins only on the host's "beginnen", not once every remote seat is taken.
    bool Gastgeber = false;
    // Announces the game in the local network on this port.
    bool Ankuendigen = false;
    quint16 Suchport = Ankuendigungsport;
};

// A token bucket: at most Rate a second, Stoss at once.
struct Eimer {
    double Rate = 20, Stoss = 40, Fuellung = 40;
    QElapsedTimer Uhr;
    bool Nehmen();
};

class Spielserver : public Gastgeber {
public:
    explicit Spielserver(const Serveroptionen& o);
    ~Spielserver() override;
    Spielserver(const Spielserver&) = delete;
    Spielserver& operator=(const Spielserver&) = delete;

    Netzplattform& Plattform() { return Port; }
    // The seats as the game's state has them after the start-up (and any test set-up).
    void SitzeAusSpiel();
    // Continues from the seats' file beside the autosave; false when there is none.
    bool SitzeLesen();
    bool Lauschen(QString& fehler);
    QString Adresse() const; // ws://HOST:PORT or wss://...
    const QString& Code() const { return Einladung; }
    // The key of "beginnen" and "beenden"; empty without Serveroptionen::Gastgeber.
    const QString& Gastgeberschluessel() const { return GastgeberToken; }
    // Called when the game has ended and every client has left.
    std::function<void()> Fertig;
    // The game as the runner's `zeige` prints it, and every chronicle entry.
    QStringList Abbild() const;

    void Senden(Adressat an, const QJsonObject& nachricht) override;
    std::optional<QStringList> Fragen(int p, QJsonObject frage,
                                      const std::function<QString(const QStringList&)>& pruefen,
                                      const std::function<bool(const QStringList&)>& schliesst) override;
    int Befehlsgeber() const override { return Geber; }
    void Abgleichen() override;
    bool Entscheidet(int p) const override;

    // The remote persons' deciders call these around each decision.
    void EntscheidungBeginnt(int p) { ++Entscheidungen[static_cast<std::size_t>(p - 1)]; }
    void EntscheidungEndet(int p) { --Entscheidungen[static_cast<std::size_t>(p - 1)]; }

private:
    struct Verbindung {
        QPointer<QWebSocket> Sock;
        int Sitz = -1; // -1 before "hallo", 0 watching
        qint64 Seq = 0;
        Eimer Nachrichten;
        Eimer Chat{3.0 / 5.0, 3, 3, {}};
        QElapsedTimer Kontakt;
        bool AbsichtWartet = false; // a command received, not yet run
    };
    struct Platz {
        Platzart Art = Platzart::Aus;
        QString Token;
        int Verbindung = 0; // the connection's number, 0 while nobody is there
        QElapsedTimer Weg;  // since the line dropped
        bool Uebernommen = false;
        bool Zurueck = false;       // back while a command ran: handed back when it has
        bool Gegangen = false;      // said goodbye
        bool Ausgeschieden = false; // out of the game that ended: nobody waits for its return
        qint64 LetzteAbsicht = -1;
        std::unique_ptr<QTimer> Frist;
    };
    struct OffeneFrage {
        qint64 Id = 0;
        int Sitz = 0;
        QJsonObject Frage;
        std::function<QString(const QStringList&)> Pruefen;
        std::function<bool(const QStringList&)> Schliesst;
        std::optional<QStringList> Worte;
        bool Aufgegeben = false;
        class QEventLoop* Schleife = nullptr;
    };

    Serveroptionen Optionen;
    Netzplattform Port{*this};
    std::unique_ptr<QObject> Kontext;
    std::unique_ptr<QWebSocketServer> Server;
    std::unique_ptr<QTimer> Pinger;
    QString Einladung;
    QString GastgeberToken;
    std::unique_ptr<Ankuendigung> Ansage;
    std::map<int, Verbindung> Verbindungen;
    int NaechsteVerbindung = 1;
    std::array<Platz, 4> Plaetze;
    std::array<int, 4> Entscheidungen{};
    OffeneFrage* Offen = nullptr;
    qint64 Fragen_ = 0;
    int Geber = 0;
    // [seat, id] of the intent under way: every message it causes names it, so that a client can tell
    // (and a measurement can time) what came of its intent.
    QJsonArray Anlass;
    bool Beschaeftigt = false;
    bool Begonnen = false;
    bool Vorbei = false;
    bool EndeGemeldet = false;
    bool Abgebrochen = false; // the host ended the game
    bool AbbruchErledigt = false;
    QElapsedTimer AbbruchSeit;
    QElapsedTimer EndeSeit;
    bool LeerlaufGeplant = false;
    // What the clients have: the last game sent, the chronicle's version and length.
    Spielstand Gesendet;
    int GesendeteFassung = -1;
    std::size_t GesendeteEintraege = 0;
    QJsonObject LetztesBereit;

    void NeueVerbindung();
    void Empfangen(int nr, const QString& text);
    void Getrennt(int nr);
    void Schicken(Verbindung& v, QJsonObject nachricht);
    void Fehler(Verbindung& v, const QString& text, bool schliessen);
    void Begruessen(int nr, const Hallo& h);
    void Handeln(int nr, const Absicht& a);
    void Beantworten(int nr, const Antwortnachricht& a);
    void Plaudern(int nr, const QString& text);
    void Gastgeberbefehlen(int nr, const Gastgeberbefehl& b);
    bool AlleSitzeVergeben() const;
    int FreieSitze() const;
    QJsonObject Ansagetext() const;
    QJsonObject Stand(const Verbindung& v) const;
    QJsonObject SitzeJson() const;
    void SitzeMelden();
    void Leerlauf();
    void LeerlaufPlanen();
    void Zug(int p, const std::function<void()>& befehl, qint64 id);
    void Uebernehmen(int p);
    void Zurueckgeben(int p);
    void Eintragen(Ereignis art, int p, const QString& text);
    void SitzeSchreiben() const;
    QString Sitzdatei() const;
    void Pingen();
    // Why seat p may not give command n now; empty when it may.
    QString Verboten(int p, int n) const;
    QJsonArray Erlaubt(int p) const;
};
