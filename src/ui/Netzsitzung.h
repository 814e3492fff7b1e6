// The window as a client of a network game: it shows the server's game on the usual board, opens the
// dialogs of its own seats' decisions, and sends what its players do. Several seats may be played at one
// window, each over its own connection; the first one shows the game.
#pragma once

#include "model/Partie.h"
#include "netz/Netzklient.h"
#include "ui/Brettansicht.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Hauptfenster;
class QFrame;
class QLabel;
class QPushButton;

// A seat of the server as its "sitze" message tells it.
struct Netzplatz {
    int Sitz = 0;
    QString Art; // fern, klassisch, stark, aus
    QString Name;
    bool Verbunden = false;
    int Abwesend = 0; // seconds since the line dropped
    bool Rechner = false;
    bool Frei = false;
};
std::array<Netzplatz, 4> NetzplaetzeAusJson(const QJsonArray& sitze);

// What Kaufrado.ini keeps of the network game under way, so that a crash loses no seat.
struct Netzspielstand {
    QUrl Adresse;
    QString Code;
    std::vector<std::pair<int, QString>> Sitze; // seat and its key
    QString Gastgeber;                          // the host's key; empty for a guest
    QString Ordner;                             // the host's server folder
    quint16 Port = 0;
    qint64 Pid = 0; // the host's server process
    bool Gueltig() const { return Adresse.isValid() && !Code.isEmpty(); }
};
Netzspielstand NetzspielstandLesen();
void NetzspielstandSchreiben(const Netzspielstand& s);
void NetzspielstandLoeschen();

class Netzsitzung : public QObject {
    Q_OBJECT
public:
    // Plays seats (empty: watches) of the game at adresse; a seat's key, if kept, takes it back.
    Netzsitzung(Hauptfenster& fenster, Netzspielstand stand);
    ~Netzsitzung() override;
    Netzsitzung(const Netzsitzung&) = delete;
    Netzsitzung& operator=(const Netzsitzung&) = delete;

    void Beginnen();
    // The menu offers what the server lets the seat on turn do, if it is played here, and the window's
    // own commands.
    bool Frei(int befehl) const;
    bool KnopfFrei() const;
    void Befehl(int nummer);
    // -1 the button, 0 Space, 1 Alt+W.
    void Wuerfeln(int taste);
    void Doppelklick(int feld);
    void Rechtsklick(int feld);
    void Chatten(const QString& text);
    // The host starts the game once every remote seat is taken.
    void SpielBeginnen();
    // Leaving: true when the player agreed (the window may close or show the local game again).
    bool VerlassenFragen();
    // The host ends the game for everybody: the server closes every line and stops.
    void FuerAlleBeenden();

    bool Gastgeber() const { return !Stand.Gastgeber.isEmpty(); }
    bool Vorbei() const { return Ende; }
    const std::array<Netzplatz, 4>& Plaetze() const { return Sitze; }
    bool Begonnen() const { return SpielBegonnen; }
    int Sitz(std::size_t leitung) const;
    bool Hier(int sitz) const;
    // Nothing waits in line and no dialog of the game is open: what the board shows is what the server said.
    bool Ruhig() const;
    bool Unterbrochen() const { return Pause >= 0; }

    // The session is over (the game ended and was left, the server refused or went): the window shows its
    // own game again.
    std::function<void()> Beendet;
    // The seats changed (for the waiting room).
    std::function<void()> SitzeGeaendert;
    // The first state arrived (the seats can be listed).
    std::function<void()> Verbunden;

private:
    struct Leitung {
        std::unique_ptr<Netzklient> Klient;
        Spielkopie Kopie;
        qint64 NaechsteId = 0;
    };

    Hauptfenster& Fenster;
    Netzspielstand Stand;
    std::vector<Leitung> Leitungen;
    std::deque<std::pair<std::size_t, QJsonObject>> Warteschlange;
    bool Arbeitet = false;
    bool Ende = false;
    bool Aufgehoert = false;
    bool SpielBegonnen = false;
    int Modal = 0;
    std::array<Netzplatz, 4> Sitze{};
    qint64 SitzeSeq = 0; // of the "sitze" that Sitze shows, on the first line
    QElapsedTimer SitzeSeit;
    QTimer Sekunde;
    int Pause = -1; // seconds to the next attempt while the line is down
    QPointer<QFrame> Banner;
    QPointer<QLabel> Bannertext;
    Partie Eigenes; // the window's own game, back when the network game is left
    bool Begann = false;
    bool ChronikVorher = true;
    bool SicherungVorher = false;

    Leitung* AmZug();
    const Leitung* AmZug() const;
    void Absicht(QJsonObject n);
    void Angekommen(std::size_t i);
    void Abarbeiten();
    void Verarbeiten(std::size_t i, const QJsonObject& n);
    void Fragen(std::size_t i, const QJsonObject& f);
    void Zeigen(const QJsonObject& n);
    void Kasino(const QJsonObject& n);
    void Uebernehmen();
    void SitzeAnwenden(const QJsonArray& sitze);
    void AnwesenheitZeigen();
    void Statuszeile(const QJsonObject& bereit);
    void BannerZeigen();
    void Aufhoeren(const QString& grund);
    void Merken();
};
