// The network game's messages (docs/protokoll.md): the game as JSON, and the reader of what a client sends,
// which trusts nothing it reads.
#pragma once

#include "model/Chronikstand.h"
#include "model/Spielstandsdaten.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

constexpr int ProtokollFassung = 1;
constexpr qsizetype GroessteNachricht = qsizetype{64} * 1024; // bytes of one client message
constexpr int LaengsterChat = 200;                            // characters
constexpr int MeisteWorte = 16;                               // words of one answer

// Control or format characters: what a line of plain text, a name or a chat, must not hold.
bool HatSteuerzeichen(const QString& t);

QJsonObject SpielAlsJson(const Spielstand& s);
// Fills s from j; false (s unchanged) when j is not a game as SpielAlsJson writes it.
bool SpielAusJson(const QJsonObject& j, Spielstand& ziel);

// The game as the runner's `zeige` prints it: "ZUSTAND ...", four "SPIELER ...", 38 "FELD ..." lines.
QStringList ZustandZeilenVon(const Spielstand& s);

QJsonObject EintragAlsJson(const Chronikeintrag& e);
std::optional<Chronikeintrag> EintragAusJson(const QJsonObject& j);

// What a client can send.
struct Hallo {
    int Fassung = 0;
    QString Code;
    int Sitz = -1; // 0 watches, 1..4 a seat; -1 with a token
    QString Token;
};
enum class Absichtsart { Befehl, Knopf, Taste, Doppelklick, Rechtsklick };
// A command of the seat: the menu number, the field or the key (0 Space, 1 Alt+W) in Wert.
struct Absicht {
    Absichtsart Art = Absichtsart::Knopf;
    qint64 Id = 0;
    int Wert = 0;
};
struct Antwortnachricht {
    qint64 Frage = 0;
    QStringList Worte;
};
struct Chatnachricht {
    QString Text;
};
struct Standbitte {};
// The client leaves for good: its seat need not be waited for once the game has ended.
struct Abschied {};
// The host starts the game it has held back, or ends it for everybody; only the token counts.
struct Gastgeberbefehl {
    bool Beenden = false;
    QString Token;
};
// Why a message could not be read, in words for the player.
struct Lesefehler {
    QString Text;
};
using Klientnachricht = std::variant<Lesefehler, Hallo, Absicht, Antwortnachricht, Chatnachricht, Standbitte,
                                     Abschied, Gastgeberbefehl>;

Klientnachricht KlientnachrichtLesen(const QByteArray& utf8);
