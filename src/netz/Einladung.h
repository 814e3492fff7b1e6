// The invitation to a network game, as one line to send by mail or chat: kaufrado://HOST:PORT/CODE.
#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <optional>

struct Einladung {
    QString Host; // a name or an address; an IPv6 address without brackets
    quint16 Port = 0;
    QString Code; // 1..64 of A-Z a-z 0-9 - _
    bool operator==(const Einladung&) const = default;
};

constexpr int LaengsterEinladungscode = 64;
// The port a host offers its game on unless told otherwise.
constexpr quint16 Vorgabeport = 47400;

// kaufrado://HOST:PORT/CODE, an IPv6 host in brackets.
QString EinladungSchreiben(const Einladung& e);
// The first kaufrado://… in the text (a pasted sentence, any case of the scheme, a trailing slash, the
// sentence's closing punctuation around it); nothing when that one is not a whole invitation: no port, port
// 0, a bad code, user info, a query, a fragment or more path.
std::optional<Einladung> EinladungLesen(QString text);
// Where the client connects: ws://HOST:PORT/. Port 443 means a server behind a TLS reverse proxy (the
// README's nginx settings), so it gives wss://HOST/.
QUrl Serveradresse(const Einladung& e);
