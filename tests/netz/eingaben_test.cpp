// What the server answers to bad input: a real server in this process, raw WebSocket clients beside it.
// Whatever a client sends wrong, it gets the reason in German, the game stays as it was, and the others
// are still served.
#include "chronik/Chronik.h"
#include "computer/Staerke.h"
#include "model/Partie.h"
#include "model/Spielstand.h"
#include "netz/Spielserver.h"
#include "netz/Spielsuche.h"
#include "shell/Befehle.h"
#include "shell/Sicherung.h"
#include "skript/Drehbuch.h"
#include "turn/Tempo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <QUrl>
#include <QWebSocket>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace {
class Anwendung : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "netz_tests";
        static char* argv[] = {name, nullptr};
        App = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { App.reset(); }

private:
    std::unique_ptr<QCoreApplication> App;
};
[[maybe_unused]] testing::Environment* const Umgebung = testing::AddGlobalTestEnvironment(new Anwendung);

QString Kompakt(const QJsonObject& j) {
    return QString::fromUtf8(QJsonDocument(j).toJson(QJsonDocument::Compact));
}

// A client that only records what arrives; the test decides what it sends.
class Klient {
public:
    QWebSocket Sock;
    std::vector<QJsonObject> Eingang;
    bool Geschlossen = false;
    bool Verbunden = false;

    explicit Klient(const QString& adresse) {
        QObject::connect(&Sock, &QWebSocket::textMessageReceived, &Sock, [this](const QString& t) {
            Eingang.push_back(QJsonDocument::fromJson(t.toUtf8()).object());
        });
        QObject::connect(&Sock, &QWebSocket::connected, &Sock, [this] { Verbunden = true; });
        QObject::connect(&Sock, &QWebSocket::disconnected, &Sock, [this] { Geschlossen = true; });
        Sock.open(QUrl(adresse));
    }
    void Schicken(const QJsonObject& j) { Sock.sendTextMessage(Kompakt(j)); }
    // The first message of this type from position ab on.
    const QJsonObject* Suchen(const QString& typ, std::size_t ab = 0) const {
        for (std::size_t i = ab; i < Eingang.size(); ++i)
            if (Eingang[i].value(QStringLiteral("typ")).toString() == typ) return &Eingang[i];
        return nullptr;
    }
    // The first fehler or abgelehnt from position ab on.
    const QJsonObject* Einwand(std::size_t ab) const {
        const QJsonObject* f = Suchen(QStringLiteral("fehler"), ab);
        return f ? f : Suchen(QStringLiteral("abgelehnt"), ab);
    }
};

// Steps run from a timer, which fires in whatever event loop is running, the server's own loop of an open
// question too: a step never waits itself, it only says whether its turn has come.
class Ablauf {
public:
    Ablauf& Wenn(
        const char* was, std::function<bool()> bis, std::function<void()> dann = [] {}) {
        Schritte.push_back({was, std::move(bis), std::move(dann)});
        return *this;
    }
    Ablauf& Tun(std::function<void()> dann) {
        return Wenn(
            "", [] { return true; }, std::move(dann));
    }

    // Runs until every step has run; a step that waits too long fails the test, and the rest is dropped.
    void Laufen(const std::function<void()>& beiZeitablauf, int ms = 5000) {
        QElapsedTimer uhr;
        uhr.start();
        QTimer takt;
        bool drin = false;
        QObject::connect(&takt, &QTimer::timeout, [&] {
            if (drin) return;
            drin = true;
            while (!Schritte.empty() && Schritte.front().Bis()) {
                auto s = std::move(Schritte.front());
                Schritte.pop_front();
                uhr.restart();
                s.Dann();
            }
            if (!Schritte.empty() && uhr.elapsed() > ms) {
                ADD_FAILURE() << "Zeit abgelaufen beim Warten auf: " << Schritte.front().Was;
                Schritte.clear();
                beiZeitablauf();
            }
            drin = false;
        });
        takt.start(1);
        while (!Schritte.empty()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

private:
    struct Schritt {
        const char* Was;
        std::function<bool()> Bis;
        std::function<void()> Dann;
    };
    std::deque<Schritt> Schritte;
};

QJsonObject Hallo(int sitz) {
    return {{"typ", "hallo"}, {"version", 1}, {"code", "K7M4PX2Q"}, {"sitz", sitz}};
}

class EingabenTest : public testing::Test {
protected:
    // Seconds before the computer stands in for an absent person.
    virtual int Wartezeit() const { return 30; }
    // What a fixture of its own changes in the server's options.
    virtual void Einrichten(Serveroptionen&) const {}
    QTemporaryDir Ordner;
    std::unique_ptr<Spielserver> Server;
    std::vector<std::unique_ptr<Klient>> Klienten;
    Ablauf Plan;

    // Seats 1 and 2 are played from afar, 3 by the classic computer, 4 not at all; the first throw is 2 3,
    // which brings seat 1 onto a free shop and its buy dialog.
    void SetUp() override {
        ASSERT_TRUE(Ordner.isValid());
        ASSERT_TRUE(QDir::setCurrent(Ordner.path()));
        Serveroptionen o;
        o.Adresse = QHostAddress::LocalHost;
        o.Code = QStringLiteral("K7M4PX2Q");
        o.WartenSekunden = Wartezeit();
        o.Ordner = Ordner.path();
        Einrichten(o);
        SicherungEinschalten(false);
        Server = std::make_unique<Spielserver>(o);
        ProgrammStarten(800);
        HauptfensterErzeugt();
        TempoSetzen(Tempo::Sofort);
        Spiel.Spieler[3].Automatisch = true;
        SitzstaerkeSetzen(3, Staerke::Klassisch);
        Spiel.Spieler[4].SpieltMit = false;
        std::optional<Zeitpunkt> uhr;
        ASSERT_EQ(VorspannAnwenden({QStringLiteral("wuerfel 2 3")}, Server->Plattform().Zufallszahlen, uhr),
                  QString());
        Server->SitzeAusSpiel();
        QString fehler;
        ASSERT_TRUE(Server->Lauschen(fehler)) << fehler.toStdString();
    }
    void TearDown() override {
        Klienten.clear();
        Server.reset();
    }

    Klient& Verbinden() {
        Klienten.push_back(std::make_unique<Klient>(Server->Adresse()));
        Klient* k = Klienten.back().get();
        Plan.Wenn("Verbindung", [k] { return k->Verbunden; });
        return *k;
    }
    // A client that has said hallo for this seat and got its welcome.
    Klient& Sitzen(int sitz) {
        Klient& k = Verbinden();
        Plan.Tun([&k, sitz] { k.Schicken(Hallo(sitz)); });
        Plan.Wenn("willkommen", [&k] { return k.Suchen(QStringLiteral("stand")) != nullptr; });
        return k;
    }
    void WartenAufBereit(Klient& k, int amZug) {
        Plan.Wenn("bereit", [&k, amZug] {
            for (const QJsonObject& n : k.Eingang)
                if (n.value(QStringLiteral("typ")) == QStringLiteral("bereit") &&
                    n.value(QStringLiteral("amZug")).toInt() == amZug)
                    return true;
            return false;
        });
    }
    // Seat 1 throws and gets the buy dialog; the question's id is written to frage.
    void Kaufdialog(Klient& k, qint64& frage) {
        Plan.Tun([&k] { k.Schicken({{"typ", "knopf"}, {"id", 1}}); });
        Plan.Wenn("frage", [&k, &frage] {
            const QJsonObject* f = k.Suchen(QStringLiteral("frage"));
            if (f) frage = f->value(QStringLiteral("id")).toInteger();
            return f != nullptr;
        });
    }
    // Whether a client with a seat or watching is still served: its stand request is answered.
    void Bedient(Klient& k) {
        auto ab = std::make_shared<std::size_t>();
        Plan.Tun([&k, ab] {
            *ab = k.Eingang.size();
            k.Schicken({{"typ", "stand"}});
        });
        Plan.Wenn("stand", [&k, ab] { return k.Suchen(QStringLiteral("stand"), *ab) != nullptr; });
    }
    void Laufen() {
        Plan.Laufen([this] {
            for (auto& k : Klienten) k->Sock.abort();
        });
    }
};

// One message that the server must refuse, and who sends it.
enum class Absender { Neu, Zuschauer, Sitz1, Sitz2 };
struct Fall {
    const char* Name;
    Absender Von;
    bool MitFrage; // seat 1's buy dialog is open
    // The message, given the open question's id; "BINAER" sends a binary frame.
    std::function<QString(qint64 frage)> Nachricht;
    const char* Typ;
    // A distinctive part of the text, given the question's id and the message.
    std::function<QString(qint64 frage, const QString& nachricht)> Text;
    bool Schliesst;
};

std::function<QString(qint64)> Json(const char* text) {
    return [t = QString::fromUtf8(text)](qint64) { return t; };
}
std::function<QString(qint64, const QString&)> Steht(const char* text) {
    return [t = QString::fromUtf8(text)](qint64, const QString&) { return t; };
}
std::function<QString(qint64)> Chat(const QString& text) {
    return [text](qint64) { return Kompakt({{"typ", "chat"}, {"text", text}}); };
}

const Fall Faelle[] = {
    {"KeinJson", Absender::Sitz1, false, Json("{kein json"), "fehler",
     Steht("Das ist keine lesbare Nachricht (JSON-Objekt erwartet)."), false},
    {"KeinObjekt", Absender::Sitz1, false, Json("[1, 2]"), "fehler",
     Steht("Das ist keine lesbare Nachricht (JSON-Objekt erwartet)."), false},
    {"UnbekannterTyp", Absender::Sitz1, false, Json(R"({"typ":"tanzen"})"), "fehler",
     Steht("Die Nachricht «tanzen» kennt der Server nicht."), false},
    {"OhneTyp", Absender::Sitz1, false, Json(R"({"id":1})"), "fehler", Steht("fehlt «typ»"), false},
    {"IdAlsText", Absender::Sitz1, false, Json(R"({"typ":"befehl","id":"7","nummer":105})"), "fehler",
     Steht("In «befehl» fehlt «id» oder ist ungültig."), false},
    {"Feld99", Absender::Sitz1, false, Json(R"({"typ":"doppelklick","id":1,"feld":99})"), "fehler",
     Steht("In «doppelklick» fehlt «feld» oder ist ungültig."), false},
    {"NummerGebrochen", Absender::Sitz1, false, Json(R"({"typ":"befehl","id":1,"nummer":1.5})"), "fehler",
     Steht("In «befehl» fehlt «nummer» oder ist ungültig."), false},
    {"OhneNummer", Absender::Sitz1, false, Json(R"({"typ":"befehl","id":1})"), "fehler",
     Steht("In «befehl» fehlt «nummer» oder ist ungültig."), false},
    {"ZuGross", Absender::Sitz1, false, Chat(QString(70000, u'x')), "fehler",
     [](qint64, const QString& n) {
         return QString::fromUtf8("Die Nachricht ist zu groß (%1 Bytes, höchstens 65536).")
             .arg(n.toUtf8().size());
     },
     true},
    {"Binaer", Absender::Sitz1, false, Json("BINAER"), "fehler",
     Steht("Der Server liest nur Textnachrichten (JSON)."), true},
    {"ZweitesHallo", Absender::Sitz1, false, [](qint64) { return Kompakt(Hallo(1)); }, "fehler",
     Steht("Diese Verbindung hat schon «hallo» gesagt."), false},

    {"VorHallo", Absender::Neu, false, Json(R"({"typ":"stand"})"), "fehler",
     Steht("Zuerst kommt «hallo» mit dem Einladungscode."), true},
    {"VorHalloKeinJson", Absender::Neu, false, Json("hallo?"), "fehler",
     Steht("Das ist keine lesbare Nachricht (JSON-Objekt erwartet)."), true},
    {"FalscheFassung", Absender::Neu, false,
     Json(R"({"typ":"hallo","version":2,"code":"K7M4PX2Q","sitz":2})"), "fehler",
     Steht("Protokollfassung 2 kennt dieser Server nicht (er spricht 1)."), true},
    {"FalscherCode", Absender::Neu, false, Json(R"({"typ":"hallo","version":1,"code":"K7M4PX2R","sitz":0})"),
     "fehler", Steht("Falscher Einladungscode."), true},
    {"UnbekannterSchluessel", Absender::Neu, false,
     Json(R"({"typ":"hallo","version":1,"code":"K7M4PX2Q","token":"abc"})"), "fehler",
     Steht("Diesen Sitzschlüssel kennt der Server nicht."), true},
    {"SitzVergeben", Absender::Neu, false, Json(R"({"typ":"hallo","version":1,"code":"K7M4PX2Q","sitz":1})"),
     "fehler", Steht("Sitz 1 ist schon vergeben."), true},
    {"SitzDesRechners", Absender::Neu, false,
     Json(R"({"typ":"hallo","version":1,"code":"K7M4PX2Q","sitz":3})"), "fehler",
     Steht("Sitz 3 spielt niemand von einem anderen Rechner (klassisch)."), true},
    {"SitzAus", Absender::Neu, false, Json(R"({"typ":"hallo","version":1,"code":"K7M4PX2Q","sitz":4})"),
     "fehler", Steht("Sitz 4 spielt niemand von einem anderen Rechner (aus)."), true},
    {"ZuschauerBefehl", Absender::Zuschauer, false, Json(R"({"typ":"knopf","id":3})"), "abgelehnt",
     Steht("Zuschauer können nur zusehen."), false},
    {"ZuschauerChat", Absender::Zuschauer, false, Chat(QStringLiteral("Hallo")), "fehler",
     Steht("Zuschauer schauen zu und chatten nicht."), false},

    {"NichtAmZug", Absender::Sitz2, false, Json(R"({"typ":"knopf","id":3})"), "abgelehnt",
     Steht("Sie sind nicht am Zug."), false},
    {"Laden", Absender::Sitz1, false, Json(R"({"typ":"befehl","id":3,"nummer":101})"), "abgelehnt",
     Steht("Befehl 101 gibt es im Netzspiel nicht."), false},
    {"NeuesSpiel", Absender::Sitz1, false, Json(R"({"typ":"befehl","id":3,"nummer":103})"), "abgelehnt",
     Steht("Befehl 103 gibt es im Netzspiel nicht."), false},
    {"Mitspieler", Absender::Sitz1, false, Json(R"({"typ":"befehl","id":3,"nummer":501})"), "abgelehnt",
     Steht("Befehl 501 gibt es im Netzspiel nicht."), false},
    {"NichtsZuKaufen", Absender::Sitz1, false, Json(R"({"typ":"befehl","id":3,"nummer":201})"), "abgelehnt",
     Steht("Befehl 201 ist gerade nicht möglich."), false},
    {"Editor", Absender::Sitz1, false, Json(R"({"typ":"rechtsklick","id":3,"feld":12})"), "abgelehnt",
     Steht("Im Netzspiel zeigt ein Rechtsklick nur den Jackpot (Feld 20)"), false},
    {"Beschaeftigt", Absender::Sitz1, true, Json(R"({"typ":"knopf","id":3})"), "abgelehnt",
     Steht("Einen Moment: gerade läuft noch ein Zug."), false},

    {"AntwortOhneFrage", Absender::Sitz1, false, Json(R"({"typ":"antwort","frage":1,"worte":["Kaufen"]})"),
     "fehler", Steht("Auf eine Antwort zu Frage 1 wartet hier niemand."), false},
    {"AntwortFremderFrage", Absender::Sitz2, true,
     [](qint64 f) {
         return Kompakt({{"typ", "antwort"}, {"frage", f}, {"worte", QJsonArray{"Kaufen"}}});
     },
     "fehler",
     [](qint64 f, const QString&) {
         return QString::fromUtf8("Auf eine Antwort zu Frage %1 wartet hier niemand.").arg(f);
     },
     false},
    {"AntwortFalscheWorte", Absender::Sitz1, true,
     [](qint64 f) {
         return Kompakt({{"typ", "antwort"}, {"frage", f}, {"worte", QJsonArray{"Vielleicht"}}});
     },
     "fehler", Steht("«Vielleicht» passt nicht zu KaufDialog"), false},
    {"AntwortOhneWorte", Absender::Sitz1, true,
     [](qint64 f) {
         return Kompakt({{"typ", "antwort"}, {"frage", f}, {"worte", QJsonArray{}}});
     },
     "fehler", Steht("In «antwort» fehlt «worte» oder ist ungültig."), false},

    {"ChatZuLang", Absender::Sitz1, false, Chat(QString(201, u'ä')), "fehler",
     Steht("Die Chatnachricht ist zu lang (201 Zeichen, höchstens 200)."), false},
    {"ChatLeer", Absender::Sitz1, false, Chat(QString()), "fehler",
     Steht("Eine leere Chatnachricht geht nicht."), false},
    {"ChatSteuerzeichen", Absender::Sitz1, false, Chat(QStringLiteral("a\u0007b")), "fehler",
     Steht("Eine Chatnachricht ist eine Zeile Text ohne Steuerzeichen."), false},
};

// gtest names the case, instead of printing its bytes.
void PrintTo(const Fall& f, std::ostream* aus) {
    *aus << f.Name;
}

class EinwandTest : public EingabenTest, public testing::WithParamInterface<Fall> {};

TEST_P(EinwandTest, GrundKommtSpielBleibtAndereWerdenBedient) {
    const Fall& fall = GetParam();
    Klient& eins = Sitzen(1);
    Klient& zwei = Sitzen(2);
    WartenAufBereit(eins, 1);
    qint64 frage = 0;
    if (fall.MitFrage) Kaufdialog(eins, frage);
    Klient* von = &eins;
    if (fall.Von == Absender::Sitz2) von = &zwei;
    if (fall.Von == Absender::Neu) von = &Verbinden();
    if (fall.Von == Absender::Zuschauer) von = &Sitzen(0);
    Klient& anderer = fall.Von == Absender::Sitz2 ? eins : zwei;

    auto vorher = std::make_shared<Spielstand>();
    auto eintraege = std::make_shared<std::size_t>();
    auto ab = std::make_shared<std::size_t>();
    auto nachricht = std::make_shared<QString>();
    Plan.Tun([&, von] {
        *vorher = Spiel;
        *eintraege = Chronik.Eintraege.size();
        *ab = von->Eingang.size();
        *nachricht = fall.Nachricht(frage);
        if (*nachricht == QStringLiteral("BINAER"))
            von->Sock.sendBinaryMessage(QByteArrayLiteral("\x01\x02"));
        else
            von->Sock.sendTextMessage(*nachricht);
    });
    Plan.Wenn(
        "fehler oder abgelehnt", [von, ab] { return von->Einwand(*ab) != nullptr; },
        [&, von] {
            const QJsonObject e = *von->Einwand(*ab);
            EXPECT_EQ(e.value(QStringLiteral("typ")).toString(), QLatin1String(fall.Typ));
            const QString text = e.value(QStringLiteral("text")).toString();
            EXPECT_TRUE(text.contains(fall.Text(frage, *nachricht))) << text.toStdString();
            if (e.value(QStringLiteral("typ")) == QStringLiteral("fehler")) {
                EXPECT_EQ(e.value(QStringLiteral("schliesst")).toBool(), fall.Schliesst);
            }
        });
    if (fall.Schliesst)
        Plan.Wenn("geschlossen", [von] { return von->Geschlossen; });
    else
        Bedient(*von);
    Bedient(anderer);
    Plan.Tun([&] {
        EXPECT_TRUE(Spiel == *vorher);
        EXPECT_EQ(Chronik.Eintraege.size(), *eintraege);
        EXPECT_EQ(von->Geschlossen, fall.Schliesst);
    });
    if (fall.MitFrage) {
        // The question is still open, and its right answer is taken.
        auto fertig = std::make_shared<std::size_t>();
        Plan.Tun([&, fertig] {
            *fertig = eins.Eingang.size();
            eins.Schicken({{"typ", "antwort"}, {"frage", frage}, {"worte", QJsonArray{"Kaufen"}}});
        });
        Plan.Wenn(
            "fertig", [&eins, fertig] { return eins.Suchen(QStringLiteral("fertig"), *fertig); },
            [] { EXPECT_EQ(Spiel.Feld[Spiel.Spieler[1].Position].Besitzer, 1); });
    }
    Laufen();
}

// Markup is plain text: the other seat gets it verbatim, and so does the chronicle; of four at once the
// fourth is refused, and the connection stays.
TEST_F(EingabenTest, ChatKommtWoertlichUndHoechstensDreimal) {
    Klient& eins = Sitzen(1);
    Klient& zwei = Sitzen(2);
    WartenAufBereit(eins, 1);
    auto eintraege = std::make_shared<std::size_t>();
    auto ab = std::make_shared<std::size_t>();
    const QStringList texte = {QStringLiteral("<b>x</b>"), QStringLiteral("zwei"), QStringLiteral("drei"),
                               QStringLiteral("vier")};
    Plan.Tun([&, ab, eintraege] {
        *eintraege = Chronik.Eintraege.size();
        *ab = zwei.Eingang.size();
        for (const QString& t : texte) eins.Schicken({{"typ", "chat"}, {"text", t}});
    });
    Plan.Wenn(
        "fehler", [&eins] { return eins.Suchen(QStringLiteral("fehler")) != nullptr; },
        [&eins] {
            EXPECT_EQ(
                eins.Suchen(QStringLiteral("fehler"))->value(QStringLiteral("text")).toString(),
                QString::fromUtf8("Nicht so schnell: höchstens drei Chatnachrichten in fünf Sekunden."));
            EXPECT_FALSE(eins.Suchen(QStringLiteral("fehler"))->value(QStringLiteral("schliesst")).toBool());
        });
    Bedient(eins);
    Bedient(zwei);
    Plan.Tun([&, ab, eintraege] {
        QStringList angekommen;
        for (std::size_t i = *ab; i < zwei.Eingang.size(); ++i)
            if (zwei.Eingang[i].value(QStringLiteral("typ")) == QStringLiteral("chat")) {
                EXPECT_EQ(zwei.Eingang[i].value(QStringLiteral("sitz")).toInt(), 1);
                angekommen << zwei.Eingang[i].value(QStringLiteral("text")).toString();
            }
        EXPECT_EQ(angekommen, texte.mid(0, 3));
        ASSERT_EQ(Chronik.Eintraege.size(), *eintraege + 3);
        const Chronikeintrag& e = Chronik.Eintraege[*eintraege];
        EXPECT_EQ(e.Art, Ereignis::Chat);
        EXPECT_EQ(e.Text, QString::fromUtf8("Hägar: <b>x</b>"));
        EXPECT_FALSE(eins.Geschlossen);
    });
    Laufen();
}

// A hundred messages at once: the limit is named, the line closed, and nothing else changes.
TEST_F(EingabenTest, FlutSchliesstDieVerbindung) {
    Klient& eins = Sitzen(1);
    Klient& zwei = Sitzen(2);
    WartenAufBereit(eins, 1);
    auto vorher = std::make_shared<Spielstand>();
    auto eintraege = std::make_shared<std::size_t>();
    Plan.Tun([&, vorher, eintraege] {
        *vorher = Spiel;
        *eintraege = Chronik.Eintraege.size();
        for (int i = 0; i < 100; ++i) zwei.Schicken({{"typ", "knopf"}, {"id", 100 + i}});
    });
    Plan.Wenn(
        "geschlossen", [&zwei] { return zwei.Geschlossen; },
        [&zwei] {
            const QJsonObject* f = zwei.Suchen(QStringLiteral("fehler"));
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->value(QStringLiteral("text")).toString(),
                      QString::fromUtf8("Zu viele Nachrichten: höchstens 20 je Sekunde."));
            EXPECT_TRUE(f->value(QStringLiteral("schliesst")).toBool());
        });
    Bedient(eins);
    Plan.Tun([vorher, eintraege] {
        EXPECT_TRUE(Spiel == *vorher);
        EXPECT_EQ(Chronik.Eintraege.size(), *eintraege);
    });
    Laufen();
}

// The line drops while the buy dialog waits: back with the seat's key, the same question is in the state,
// its answer is taken, and the game goes on to the next seat.
TEST_F(EingabenTest, WiederkehrMitSchluesselBeantwortetDieOffeneFrage) {
    Klient& eins = Sitzen(1);
    Klient& zwei = Sitzen(2);
    WartenAufBereit(eins, 1);
    qint64 frage = 0;
    Kaufdialog(eins, frage);
    auto token = std::make_shared<QString>();
    auto sitzeAb = std::make_shared<std::size_t>();
    Plan.Tun([&, token, sitzeAb] {
        *token = eins.Suchen(QStringLiteral("willkommen"))->value(QStringLiteral("token")).toString();
        *sitzeAb = zwei.Eingang.size();
        eins.Sock.abort();
    });
    Plan.Wenn("Sitz 1 getrennt", [&zwei, sitzeAb] {
        for (std::size_t i = *sitzeAb; i < zwei.Eingang.size(); ++i)
            if (zwei.Eingang[i].value(QStringLiteral("typ")) == QStringLiteral("sitze") &&
                !zwei.Eingang[i]
                     .value(QStringLiteral("sitze"))
                     .toArray()[0]
                     .toObject()
                     .value("verbunden")
                     .toBool())
                return true;
        return false;
    });
    Klient& wieder = Verbinden();
    Plan.Tun([&wieder, token] {
        wieder.Schicken({{"typ", "hallo"}, {"version", 1}, {"code", "K7M4PX2Q"}, {"token", *token}});
    });
    Plan.Wenn(
        "stand", [&wieder] { return wieder.Suchen(QStringLiteral("stand")) != nullptr; },
        [&] {
            EXPECT_EQ(wieder.Suchen(QStringLiteral("willkommen"))->value(QStringLiteral("sitz")).toInt(), 1);
            const QJsonObject f =
                wieder.Suchen(QStringLiteral("stand"))->value(QStringLiteral("frage")).toObject();
            EXPECT_EQ(f.value(QStringLiteral("id")).toInteger(), frage);
            EXPECT_EQ(f.value(QStringLiteral("name")).toString(), QStringLiteral("KaufDialog"));
            wieder.Schicken({{"typ", "antwort"}, {"frage", frage}, {"worte", QJsonArray{"Kaufen"}}});
        });
    Plan.Wenn(
        "fertig", [&wieder] { return wieder.Suchen(QStringLiteral("fertig")) != nullptr; },
        [&wieder] {
            EXPECT_EQ(wieder.Suchen(QStringLiteral("fertig"))->value(QStringLiteral("id")).toInt(), 1);
            EXPECT_EQ(Spiel.Spieler[1].Position, 6);
            EXPECT_EQ(Spiel.Feld[6].Besitzer, 1);
            EXPECT_EQ(Spiel.Spieler[1].Taler, 30000 - 6000);
        });
    WartenAufBereit(zwei, 2);
    Laufen();
}

// The rent dialog closes only by its button: the cancel key, pressed again and again, leaves the one
// question open (it is not asked anew, which would close and open the dialog) and pays nothing; the button
// then answers that same question and pays.
TEST_F(EingabenTest, AbbrechenLaesstDenMietdialogOffen) {
    Spiel.Feld[6].Besitzer = 2;
    Klient& eins = Sitzen(1);
    Sitzen(2);
    WartenAufBereit(eins, 1);
    qint64 frage = 0;
    Kaufdialog(eins, frage);
    const auto mietdialoge = [&eins] {
        int n = 0;
        for (const QJsonObject& m : eins.Eingang)
            n += m.value(QStringLiteral("typ")) == QStringLiteral("frage") &&
                 m.value(QStringLiteral("name")) == QStringLiteral("MietDialog");
        return n;
    };
    auto taler = std::make_shared<std::pair<int, int>>();
    Plan.Tun([&, taler] {
        *taler = {Spiel.Spieler[1].Taler, Spiel.Spieler[2].Taler};
        for (int i = 0; i < 3; ++i)
            eins.Schicken({{"typ", "antwort"}, {"frage", frage}, {"worte", QJsonArray{"Abbrechen"}}});
    });
    Bedient(eins);
    Plan.Tun([&, taler] {
        EXPECT_EQ(mietdialoge(), 1);
        EXPECT_EQ(eins.Suchen(QStringLiteral("fehler")), nullptr);
        EXPECT_EQ(eins.Suchen(QStringLiteral("fertig")), nullptr);
        EXPECT_EQ(Spiel.Spieler[1].Taler, taler->first);
        eins.Schicken({{"typ", "antwort"}, {"frage", frage}, {"worte", QJsonArray{"Zahlen"}}});
    });
    Plan.Wenn(
        "fertig", [&eins] { return eins.Suchen(QStringLiteral("fertig")) != nullptr; },
        [&, taler] {
            EXPECT_EQ(mietdialoge(), 1);
            EXPECT_EQ(eins.Suchen(QStringLiteral("fehler")), nullptr);
            const int miete = taler->first - Spiel.Spieler[1].Taler;
            EXPECT_GT(miete, 0);
            EXPECT_EQ(Spiel.Spieler[2].Taler, taler->second + miete);
        });
    Laufen();
}

class AbwesenheitTest : public EingabenTest {
protected:
    int Wartezeit() const override { return 1; }
    // A step that only lets ms pass.
    void Warten(int ms) {
        auto uhr = std::make_shared<QElapsedTimer>();
        Plan.Tun([uhr] { uhr->start(); });
        Plan.Wenn("Zeit", [uhr, ms] { return uhr->elapsed() >= ms; });
    }
};

// The computer stands in for an absent person only while another person is there to play on: with
// everybody gone the game waits, and once somebody is back the absent seat is taken over.
TEST_F(AbwesenheitTest, OhneAnwesendeWartetDasSpielStattDenRechnerSpielenZuLassen) {
    Klient& eins = Sitzen(1);
    Klient& zwei = Sitzen(2);
    WartenAufBereit(eins, 1);
    auto token = std::make_shared<QString>();
    Plan.Tun([&, token] {
        *token = zwei.Suchen(QStringLiteral("willkommen"))->value(QStringLiteral("token")).toString();
        eins.Sock.abort();
        zwei.Sock.abort();
    });
    Warten(2500);
    Plan.Tun([] {
        EXPECT_FALSE(LaufendePartie.Vertreten[1]);
        EXPECT_FALSE(LaufendePartie.Vertreten[2]);
        EXPECT_EQ(Spiel.AmZug, 1);
        EXPECT_EQ(Spiel.Spieler[1].Position, 0);
    });
    Klient& wieder = Verbinden();
    Plan.Tun([&wieder, token] {
        wieder.Schicken({{"typ", "hallo"}, {"version", 1}, {"code", "K7M4PX2Q"}, {"token", *token}});
    });
    // Hägar's turn is played for him now, up to Kunigunde's, who plays herself.
    WartenAufBereit(wieder, 2);
    Plan.Tun([] {
        EXPECT_TRUE(LaufendePartie.Vertreten[1]);
        EXPECT_FALSE(LaufendePartie.Vertreten[2]);
        EXPECT_NE(Spiel.Spieler[1].Position, 0);
    });
    Laufen();
    LaufendePartie.Vertreten = {};
}

// Which seats are free (a remote seat nobody has taken) and whether the game has begun, as a message with
// seats tells it.
std::pair<std::vector<bool>, bool> Belegung(const QJsonObject& n) {
    std::vector<bool> frei;
    for (const auto& s : n.value(QStringLiteral("sitze")).toArray())
        frei.push_back(s.toObject().value(QStringLiteral("frei")).toBool());
    return {frei, n.value(QStringLiteral("begonnen")).toBool()};
}
// The last message of this type.
const QJsonObject* Letzte(const Klient& k, const QString& typ) {
    for (auto i = k.Eingang.size(); i-- > 0;)
        if (k.Eingang[i].value(QStringLiteral("typ")).toString() == typ) return &k.Eingang[i];
    return nullptr;
}

// Without a host the game begins once the last remote seat is taken; every seat tells whether it is free.
TEST_F(EingabenTest, FreiUndBegonnenVorUndNachDemLetztenSitz) {
    using B = std::pair<std::vector<bool>, bool>;
    Klient& eins = Sitzen(1);
    Plan.Tun([&eins] {
        const QJsonObject& stand = *eins.Suchen(QStringLiteral("stand"));
        EXPECT_EQ(Belegung(stand), B({false, true, false, false}, false));
        // The old fields stay.
        EXPECT_TRUE(stand.value(QStringLiteral("sitze")).toArray()[0].toObject().value("verbunden").toBool());
    });
    Klient& zwei = Sitzen(2);
    WartenAufBereit(eins, 1);
    Plan.Tun([&] {
        EXPECT_EQ(Belegung(*zwei.Suchen(QStringLiteral("stand"))), B({false, false, false, false}, true));
        EXPECT_EQ(Belegung(*Letzte(eins, QStringLiteral("sitze"))), B({false, false, false, false}, true));
    });
    Laufen();
}

QJsonObject Gastgeberbefehl(const char* typ, const QString& token) {
    return {{"typ", typ}, {"gastgeber", token}};
}

class GastgeberTest : public EingabenTest {
protected:
    void Einrichten(Serveroptionen& o) const override { o.Gastgeber = true; }
    // k sends the message and gets this refusal, the line staying open.
    void Einwand(Klient& k, const QJsonObject& nachricht, const char* typ, const char* text) {
        auto ab = std::make_shared<std::size_t>();
        Plan.Tun([&k, ab, nachricht] {
            *ab = k.Eingang.size();
            k.Schicken(nachricht);
        });
        Plan.Wenn(
            text, [&k, ab] { return k.Einwand(*ab) != nullptr; },
            [&k, ab, typ, text] {
                const QJsonObject e = *k.Einwand(*ab);
                EXPECT_EQ(e.value(QStringLiteral("typ")).toString(), QLatin1String(typ));
                EXPECT_EQ(e.value(QStringLiteral("text")).toString(), QString::fromUtf8(text));
                EXPECT_FALSE(e.value(QStringLiteral("schliesst")).toBool());
            });
    }
};

// The host's window holds the game back until it says so: before that every seat may be taken and nothing
// is played; a wrong key changes nothing, whoever sends it.
TEST_F(GastgeberTest, DasSpielBeginntErstAufDasWortDesGastgebers) {
    using B = std::pair<std::vector<bool>, bool>;
    const QString token = Server->Gastgeberschluessel();
    ASSERT_EQ(token.size(), 32);
    Klient& eins = Sitzen(1);
    Einwand(eins, Gastgeberbefehl("beginnen", token), "fehler", "Noch sind nicht alle Plätze besetzt.");
    Klient& zwei = Sitzen(2);
    Klient& zu = Sitzen(0);
    Einwand(eins, {{"typ", "knopf"}, {"id", 7}}, "abgelehnt",
            "Das Spiel beginnt, sobald der Gastgeber es startet.");
    Einwand(zu, Gastgeberbefehl("beginnen", token + QLatin1Char('x')), "fehler",
            "Das darf nur der Gastgeber.");
    Einwand(zwei, Gastgeberbefehl("beenden", token.left(31)), "fehler", "Das darf nur der Gastgeber.");
    Plan.Tun([&] {
        EXPECT_EQ(Belegung(*zwei.Suchen(QStringLiteral("stand"))), B({false, false, false, false}, false));
        EXPECT_EQ(Belegung(*Letzte(eins, QStringLiteral("sitze"))), B({false, false, false, false}, false));
        EXPECT_EQ(eins.Suchen(QStringLiteral("bereit")), nullptr);
        EXPECT_EQ(Spiel.Spieler[1].Position, 0);
        EXPECT_FALSE(zu.Geschlossen || zwei.Geschlossen);
        zu.Schicken(Gastgeberbefehl("beginnen", token));
    });
    WartenAufBereit(eins, 1);
    Plan.Tun([&] {
        EXPECT_EQ(Belegung(*Letzte(zwei, QStringLiteral("sitze"))), B({false, false, false, false}, true));
        QFile f(QDir(Ordner.path()).filePath(QStringLiteral("Kaufrado.netz.json")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QJsonObject j = QJsonDocument::fromJson(f.readAll()).object();
        EXPECT_EQ(j.value(QStringLiteral("gastgeber")).toString(), token);
        EXPECT_TRUE(j.value(QStringLiteral("begonnen")).toBool());
    });
    Einwand(eins, Gastgeberbefehl("beginnen", token), "fehler", "Das Spiel läuft schon.");
    Laufen();
}

// The host ends the game while a seat's question is open: every line, with a seat, watching or not yet
// greeted, hears why and is closed, the seats' file goes, and the server is done.
TEST_F(GastgeberTest, BeendenSchliesstJedeVerbindungUndDerServerEndet) {
    const QString token = Server->Gastgeberschluessel();
    const QString sitzdatei = QDir(Ordner.path()).filePath(QStringLiteral("Kaufrado.netz.json"));
    ASSERT_TRUE(QFile::exists(sitzdatei));
    bool fertig = false;
    Server->Fertig = [&fertig] { fertig = true; };
    Klient& eins = Sitzen(1);
    Klient& zwei = Sitzen(2);
    Klient& zu = Sitzen(0);
    Klient& neu = Verbinden();
    Plan.Tun([&] { eins.Schicken(Gastgeberbefehl("beginnen", token)); });
    WartenAufBereit(eins, 1);
    qint64 frage = 0;
    Kaufdialog(eins, frage);
    Einwand(zwei, Gastgeberbefehl("beenden", QStringLiteral("falsch")), "fehler",
            "Das darf nur der Gastgeber.");
    Plan.Tun([&] {
        EXPECT_FALSE(fertig);
        zu.Schicken(Gastgeberbefehl("beenden", token));
    });
    const std::vector<Klient*> alle = {&eins, &zwei, &zu, &neu};
    Plan.Wenn(
        "alle geschlossen",
        [alle] { return std::all_of(alle.begin(), alle.end(), [](Klient* k) { return k->Geschlossen; }); },
        [alle] {
            for (Klient* k : alle) {
                const QJsonObject* f = Letzte(*k, QStringLiteral("fehler"));
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(f->value(QStringLiteral("text")).toString(),
                          QString::fromUtf8("Der Gastgeber hat das Spiel beendet."));
                EXPECT_TRUE(f->value(QStringLiteral("schliesst")).toBool());
            }
        });
    Plan.Wenn(
        "Fertig", [&fertig] { return fertig; }, [sitzdatei] { EXPECT_FALSE(QFile::exists(sitzdatei)); });
    Laufen();
}

// Continued after a crash, the server takes the host's key from the seats' file, not a fresh one.
TEST_F(GastgeberTest, DerSchluesselDesGastgebersUeberstehtDieFortsetzung) {
    const QString token = Server->Gastgeberschluessel();
    Server.reset();
    Serveroptionen o;
    o.Adresse = QHostAddress::LocalHost;
    o.Ordner = Ordner.path();
    Einrichten(o);
    Server = std::make_unique<Spielserver>(o);
    EXPECT_NE(Server->Gastgeberschluessel(), token);
    ASSERT_TRUE(Server->SitzeLesen());
    EXPECT_EQ(Server->Gastgeberschluessel(), token);
}

quint16 FreierUdpPort() {
    QUdpSocket s;
    s.bind(QHostAddress::LocalHost, 0);
    return s.localPort();
}

class AnkuendigungTest : public GastgeberTest {
protected:
    quint16 Suchport = FreierUdpPort();
    void Einrichten(Serveroptionen& o) const override {
        GastgeberTest::Einrichten(o);
        o.Ankuendigen = true;
        o.Suchport = Suchport;
    }
};

// A window on this computer hears the game, follows its seats being taken and its start, and forgets it
// once the announcements stop with the game's end. What it knows it knows from Geaendert. A second window
// on the same computer hears the game as well.
TEST_F(AnkuendigungTest, DieSucheHoertDasSpielFolgtIhmUndVergisstEs) {
    const QString token = Server->Gastgeberschluessel();
    const QString einladung =
        QStringLiteral("kaufrado://127.0.0.1:%1/K7M4PX2Q").arg(QUrl(Server->Adresse()).port());
    Spielsuche suche(Suchport);
    suche.VergessenMs = 500;
    ASSERT_TRUE(suche.Lauschen());
    auto bekannt = std::make_shared<std::optional<Angebot>>();
    suche.Geaendert = [&suche, einladung, bekannt] {
        bekannt->reset();
        for (const Angebot& a : suche.Angebote())
            if (a.Einladung == einladung) *bekannt = a;
    };
    auto ist = [bekannt](int frei, bool begonnen) {
        return [bekannt, frei, begonnen] {
            return *bekannt && (*bekannt)->Gastgeber == QString::fromUtf8("Hägar") &&
                   (*bekannt)->Frei == frei && (*bekannt)->Begonnen == begonnen;
        };
    };
    // A second window on this computer hears it too.
    Spielsuche zweite(Suchport);
    ASSERT_TRUE(zweite.Lauschen());
    Plan.Wenn("Angebot, zwei frei", ist(2, false));
    Plan.Wenn("Angebot im zweiten Fenster", [&zweite, einladung] {
        return std::any_of(zweite.Angebote().begin(), zweite.Angebote().end(),
                           [&einladung](const Angebot& a) { return a.Einladung == einladung; });
    });
    Klient& eins = Sitzen(1);
    Plan.Wenn("Angebot, einer frei", ist(1, false));
    Sitzen(2);
    Plan.Wenn("Angebot, keiner frei", ist(0, false));
    Plan.Tun([&eins, token] { eins.Schicken(Gastgeberbefehl("beginnen", token)); });
    Plan.Wenn("Angebot, begonnen", ist(0, true));
    Plan.Tun([&eins, token] { eins.Schicken(Gastgeberbefehl("beenden", token)); });
    Plan.Wenn("Angebot vergessen", [bekannt] { return !*bekannt; });
    Laufen();
}

INSTANTIATE_TEST_SUITE_P(Faelle, EinwandTest, testing::ValuesIn(Faelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.Name); });
} // namespace
