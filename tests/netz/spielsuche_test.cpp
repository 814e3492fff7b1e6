// The search for games in the local network: which datagrams it takes, from whom, and what it makes of
// them. Datagrams are handed in as they would arrive, so that senders outside this computer can be tried.
// (The QCoreApplication comes from the environment of eingaben_test.cpp.)
#include "netz/Spielsuche.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QThread>
#include <QUdpSocket>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Builds announcement datagrams, hands them to a Spielsuche and checks the offers and the calls of
// Geaendert that come of them. The cases of the table start from one good JSON object and vary a
// field or the sender, save two that are raw bytes. Two further tests follow a search over time:
// one calls Aufnehmen and Ausduennen itself, the other lets a real socket and the search's own
// timer do that work. Each test has a Spielsuche of its own, so no offer carries over.
QJsonObject Gut() {
    return {{"kaufrado", 1},        {"port", 4711}, {"code", "K7M4PX2Q"},
            {"gastgeber", "Hägar"}, {"frei", 2},    {"begonnen", false}};
}
// An undefined value takes the field out, and a name the good object lacks, such as host or fuell,
// is added to it. Mit("kaufrado", 1) puts in the value already there and so yields the good
// datagram unchanged.
QByteArray Mit(const char* feld, const QJsonValue& wert) {
    QJsonObject j = Gut();
    if (wert.isUndefined())
        j.remove(QLatin1String(feld));
    else
        j[QLatin1String(feld)] = wert;
    return QJsonDocument(j).toJson(QJsonDocument::Compact);
}

struct Datagramm {
    const char* Name;
    const char* Absender;
    QByteArray Daten;
    // The full address expected, built from the sender, the port and the code.
    const char* Einladung; // nullptr: ignored
};

const Datagramm Datagramme[] = {
    {"Loopback", "127.0.0.1", Mit("kaufrado", 1), "kaufrado://127.0.0.1:4711/K7M4PX2Q"},
    // The host comes from the sender, never from what the datagram says.
    {"HostAusAbsender", "192.168.1.5", Mit("host", "8.8.8.8"), "kaufrado://192.168.1.5:4711/K7M4PX2Q"},
    {"Zehnernetz", "10.1.2.3", Mit("kaufrado", 1), "kaufrado://10.1.2.3:4711/K7M4PX2Q"},
    {"Netz172Ende", "172.31.255.1", Mit("kaufrado", 1), "kaufrado://172.31.255.1:4711/K7M4PX2Q"},
    {"LinkLokal", "169.254.7.7", Mit("kaufrado", 1), "kaufrado://169.254.7.7:4711/K7M4PX2Q"},
    {"Ipv6Ula", "fd12:3456::1", Mit("kaufrado", 1), "kaufrado://[fd12:3456::1]:4711/K7M4PX2Q"},
    {"Ipv6LinkLokal", "fe80::1", Mit("kaufrado", 1), "kaufrado://[fe80::1]:4711/K7M4PX2Q"},
    {"Ipv4InIpv6", "::ffff:192.168.0.9", Mit("kaufrado", 1), "kaufrado://192.168.0.9:4711/K7M4PX2Q"},
    {"OhneName", "127.0.0.1", Mit("gastgeber", ""), "kaufrado://127.0.0.1:4711/K7M4PX2Q"},

    {"Oeffentlich", "8.8.8.8", Mit("kaufrado", 1), nullptr},
    {"Netz172Danach", "172.32.0.1", Mit("kaufrado", 1), nullptr},
    {"Ipv6Oeffentlich", "2001:db8::1", Mit("kaufrado", 1), nullptr},
    {"Ipv6MitSchnittstelle", "fe80::1%lo", Mit("kaufrado", 1), nullptr},
    {"AndereFassung", "127.0.0.1", Mit("kaufrado", 2), nullptr},
    {"OhneKennung", "127.0.0.1", Mit("kaufrado", QJsonValue::Undefined), nullptr},
    {"Port0", "127.0.0.1", Mit("port", 0), nullptr},
    {"PortZuGross", "127.0.0.1", Mit("port", 65536), nullptr},
    {"PortAlsText", "127.0.0.1", Mit("port", "4711"), nullptr},
    {"PortGebrochen", "127.0.0.1", Mit("port", 4711.5), nullptr},
    {"CodeMitSchraegstrich", "127.0.0.1", Mit("code", "K7/../x"), nullptr},
    {"CodeLeer", "127.0.0.1", Mit("code", ""), nullptr},
    {"CodeZuLang", "127.0.0.1", Mit("code", QString(65, u'K')), nullptr},
    {"NameZuLang", "127.0.0.1", Mit("gastgeber", "Zehnzeiche"), nullptr},
    {"NameMitSteuerzeichen", "127.0.0.1", Mit("gastgeber", "a\nb"), nullptr},
    {"NameAlsZahl", "127.0.0.1", Mit("gastgeber", 7), nullptr},
    {"FreiZuViel", "127.0.0.1", Mit("frei", 5), nullptr},
    {"FreiNegativ", "127.0.0.1", Mit("frei", -1), nullptr},
    {"BegonnenAlsText", "127.0.0.1", Mit("begonnen", "false"), nullptr},
    {"OhneBegonnen", "127.0.0.1", Mit("begonnen", QJsonValue::Undefined), nullptr},
    {"KeinJson", "127.0.0.1", QByteArray("{\"kaufrado\":1,"), nullptr},
    {"Liste", "127.0.0.1", QByteArray("[1,2]"), nullptr},
    {"ZuGross", "127.0.0.1", Mit("fuell", QString(512, u'x')), nullptr},
};

// GoogleTest finds this by the type's namespace. Without it a failing case would be printed as the
// raw bytes of the struct.
void PrintTo(const Datagramm& d, std::ostream* aus) {
    *aus << d.Name;
}

class DatagrammTest : public testing::TestWithParam<Datagramm> {};

TEST_P(DatagrammTest, NurAusDemLokalenNetzUndMitGueltigenFeldern) {
    const Datagramm& d = GetParam();
    // Lauschen is not called here, so the datagram reaches the search by Aufnehmen alone.
    Spielsuche suche(0);
    int geaendert = 0;
    suche.Geaendert = [&geaendert] { ++geaendert; };
    suche.Aufnehmen(QHostAddress(QString::fromLatin1(d.Absender)), d.Daten);
    // A refused datagram must leave no trace: no offer in the list and no call that would make a
    // display redraw.
    if (!d.Einladung) {
        EXPECT_TRUE(suche.Angebote().empty());
        EXPECT_EQ(geaendert, 0);
        return;
    }
    // ASSERT rather than EXPECT, because the next line reads element 0 and must not be reached
    // with an empty list.
    ASSERT_EQ(suche.Angebote().size(), 1u);
    const Angebot& a = suche.Angebote()[0];
    EXPECT_EQ(a.Einladung, QLatin1String(d.Einladung));
    EXPECT_EQ(a.Frei, 2);
    EXPECT_FALSE(a.Begonnen);
    EXPECT_EQ(geaendert, 1);
}

INSTANTIATE_TEST_SUITE_P(Faelle, DatagrammTest, testing::ValuesIn(Datagramme),
                         [](const testing::TestParamInfo<Datagramm>& i) {
                             // The name becomes part of the test's name, so it has to be unique in
                             // the table and made of ASCII letters and digits.
                             return std::string(i.param.Name);
                         });

// The same game again is no change; a seat taken is; another server is another offer; what is not heard of
// again is forgotten, the offer heard again in time is kept.
TEST(Spielsuche, FolgtDenAngebotenUndVergisstDieUngehoerten) {
    Spielsuche suche(0);
    // The waits below are measured against these 150 ms. The offer from hier is at least 180 ms
    // old at the last Ausduennen, the one from dort only about 80 ms.
    suche.VergessenMs = 150;
    int geaendert = 0;
    suche.Geaendert = [&geaendert] { ++geaendert; };
    const QHostAddress hier(QStringLiteral("127.0.0.1")), dort(QStringLiteral("192.168.1.5"));
    suche.Aufnehmen(hier, Mit("frei", 2));
    suche.Aufnehmen(hier, Mit("frei", 2));
    EXPECT_EQ(geaendert, 1);
    // Sender, port and code are as before, so the offer is updated in place: the count of calls
    // rises to 2 while the list keeps one entry.
    suche.Aufnehmen(hier, Mit("frei", 1));
    EXPECT_EQ(geaendert, 2);
    ASSERT_EQ(suche.Angebote().size(), 1u);
    EXPECT_EQ(suche.Angebote()[0].Frei, 1);
    EXPECT_EQ(suche.Angebote()[0].Gastgeber, QString::fromUtf8("Hägar"));
    suche.Aufnehmen(dort, Mit("begonnen", true));
    EXPECT_EQ(geaendert, 3);
    ASSERT_EQ(suche.Angebote().size(), 2u);
    // The new server's offer stands behind the older one, so the order of arrival is kept.
    EXPECT_TRUE(suche.Angebote()[1].Begonnen);

    // Both offers are younger than 150 ms, so thinning out removes nothing and must not report a
    // change.
    suche.Ausduennen();
    EXPECT_EQ(suche.Angebote().size(), 2u);
    EXPECT_EQ(geaendert, 3);
    QThread::msleep(100);
    suche.Aufnehmen(dort, Mit("begonnen", true)); // heard again: its clock starts anew
    QThread::msleep(80);
    suche.Ausduennen();
    ASSERT_EQ(suche.Angebote().size(), 1u);
    EXPECT_EQ(suche.Angebote()[0].Einladung, QStringLiteral("kaufrado://192.168.1.5:4711/K7M4PX2Q"));
    // The repeated datagram added no call and the dropped offer added one: 3 + 0 + 1.
    EXPECT_EQ(geaendert, 4);
}

// Through a real socket: a datagram to this computer is heard, the timer drops it once it is not repeated.
TEST(Spielsuche, HoertAufDemPortUndDuenntVonSelbstAus) {
    QUdpSocket frei;
    // Port 0 lets the system pick a free one. The socket is closed again before the search binds
    // the same number.
    ASSERT_TRUE(frei.bind(QHostAddress::LocalHost, 0));
    const quint16 port = frei.localPort();
    frei.close();
    Spielsuche suche(port);
    suche.VergessenMs = 200;
    // Listening has to begin before the datagram is sent, as UDP does not keep one for a port
    // nobody has opened.
    ASSERT_TRUE(suche.Lauschen());
    int geaendert = 0;
    suche.Geaendert = [&geaendert] { ++geaendert; };
    QUdpSocket sender;
    sender.writeDatagram(Mit("frei", 3), QHostAddress::LocalHost, port);
    QElapsedTimer uhr;
    uhr.start();
    // Socket and timer need a running event loop, which this turns until the condition holds. The
    // 5 seconds count from uhr.start() and are shared by both waits. Running out of time is no
    // failure here; the check after the wait reports it.
    auto warten = [&uhr](const std::function<bool()>& bis) {
        while (!bis() && uhr.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    warten([&suche] { return !suche.Angebote().empty(); });
    ASSERT_EQ(suche.Angebote().size(), 1u);
    EXPECT_EQ(suche.Angebote()[0].Frei, 3);
    warten([&suche] { return suche.Angebote().empty(); });
    EXPECT_TRUE(suche.Angebote().empty());
    // One call for the offer heard and one for the offer dropped.
    EXPECT_EQ(geaendert, 2);
}
} // namespace
