// The invitation line: written for the host to send, read back from whatever the guest pastes.
#include "netz/Einladung.h"

namespace {
const QString Schema = QStringLiteral("kaufrado://");

bool IstCodezeichen(QChar z) {
    return (z >= u'A' && z <= u'Z') || (z >= u'a' && z <= u'z') || (z >= u'0' && z <= u'9') || z == u'-' ||
           z == u'_';
}

bool IstCode(const QString& code) {
    if (code.isEmpty() || code.size() > LaengsterEinladungscode) return false;
    for (QChar z : code)
        if (!IstCodezeichen(z)) return false;
    return true;
}

// A sentence ends the line with a full stop, a quote or a bracket; none of them belongs to a code.
QString OhneSatzzeichen(QString wort) {
    static const QString Satzzeichen = QStringLiteral(".,;:!?)>\"'»«“”„");
    while (!wort.isEmpty() && Satzzeichen.contains(wort.back())) wort.chop(1);
    return wort;
}
} // namespace

QString EinladungSchreiben(const Einladung& e) {
    const QString host = e.Host.contains(u':') ? u'[' + e.Host + u']' : e.Host;
    return Schema + host + u':' + QString::number(e.Port) + u'/' + e.Code;
}

std::optional<Einladung> EinladungLesen(QString text) {
    const qsizetype anfang = text.indexOf(Schema, 0, Qt::CaseInsensitive);
    if (anfang < 0) return std::nullopt;
    qsizetype ende = anfang;
    while (ende < text.size() && !text[ende].isSpace()) ++ende;
    const QString wort = OhneSatzzeichen(text.mid(anfang, ende - anfang));

    const QUrl url(wort, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QStringLiteral("kaufrado") || url.host().isEmpty())
        return std::nullopt;
    // User info, an empty one ("kaufrado://@host…") too, has no place in an invitation; nor has a percent
    // sign, which QUrl would decode ("%4D" into a code's "M").
    if (wort.contains(u'@') || wort.contains(u'%') || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    const int port = url.port();
    if (port < 1 || port > 65535) return std::nullopt;

    QString pfad = url.path(QUrl::FullyEncoded);
    if (pfad.endsWith(u'/')) pfad.chop(1);
    if (!pfad.startsWith(u'/')) return std::nullopt;
    const QString code = pfad.mid(1);
    if (!IstCode(code)) return std::nullopt;
    return Einladung{url.host(), static_cast<quint16>(port), code};
}

QUrl Serveradresse(const Einladung& e) {
    QUrl url;
    const bool hinterProxy = e.Port == 443;
    url.setScheme(hinterProxy ? QStringLiteral("wss") : QStringLiteral("ws"));
    url.setHost(e.Host);
    if (!hinterProxy) url.setPort(e.Port);
    url.setPath(QStringLiteral("/"));
    return url;
}
