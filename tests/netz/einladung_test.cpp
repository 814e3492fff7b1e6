// The invitation line: what the guest may paste and what is refused, the way back, and the server's address.
#include "netz/Einladung.h"

#include <gtest/gtest.h>

namespace {
struct Lesefall {
    const char* Text;
    std::optional<Einladung> Erwartet;
};

Einladung E(const char* host, quint16 port, const char* code) {
    return {QString::fromUtf8(host), port, QString::fromUtf8(code)};
}

const Lesefall Lesefaelle[] = {
    {"kaufrado://192.168.1.20:47400/K7M4PX2Q", E("192.168.1.20", 47400, "K7M4PX2Q")},
    {"  \tkaufrado://192.168.1.20:47400/K7M4PX2Q \r\n", E("192.168.1.20", 47400, "K7M4PX2Q")},
    {"kaufrado://192.168.1.20:47400/K7M4PX2Q/", E("192.168.1.20", 47400, "K7M4PX2Q")},
    {"KAUFRADO://spiel.example.org:1/a-b_C9", E("spiel.example.org", 1, "a-b_C9")},
    {"Kaufrado://[::1]:65535/x", E("::1", 65535, "x")},
    {"kaufrado://[2001:db8::20]:47400/K7", E("2001:db8::20", 47400, "K7")},
    {"Hallo Hägar, spiel mit: kaufrado://10.0.0.5:47400/ABC. Bis gleich!", E("10.0.0.5", 47400, "ABC")},
    {"Die Einladung „kaufrado://10.0.0.5:47400/ABC/“ gilt heute.", E("10.0.0.5", 47400, "ABC")},
    {"<kaufrado://10.0.0.5:47400/ABC>", E("10.0.0.5", 47400, "ABC")},
    // The first one counts, even when a later one would be sound.
    {"kaufrado://a:1/X und kaufrado://b:2/Y", E("a", 1, "X")},
    {"kaufrado://a:0/X und kaufrado://b:2/Y", std::nullopt},
    {"", std::nullopt},
    {"192.168.1.20:47400/K7M4PX2Q", std::nullopt},
    {"http://192.168.1.20:47400/K7M4PX2Q", std::nullopt},
    {"kaufrado:/192.168.1.20:47400/K7M4PX2Q", std::nullopt},
    {"kaufrado://192.168.1.20/K7M4PX2Q", std::nullopt},
    {"kaufrado://192.168.1.20:/K7M4PX2Q", std::nullopt},
    {"kaufrado://192.168.1.20:0/K7M4PX2Q", std::nullopt},
    {"kaufrado://192.168.1.20:65536/K7M4PX2Q", std::nullopt},
    {"kaufrado://192.168.1.20:47400", std::nullopt},
    {"kaufrado://192.168.1.20:47400/", std::nullopt},
    {"kaufrado://:47400/K7", std::nullopt},
    {"kaufrado://192.168.1.20:47400/K7M4.PX2Q", std::nullopt},
    {"kaufrado://192.168.1.20:47400/K7%4D", std::nullopt},
    {"kaufrado://192.168.1.20:47400/Kä", std::nullopt},
    {"kaufrado://192.168.1.20:47400/K7/M4", std::nullopt},
    {"kaufrado://192.168.1.20:47400/K7//", std::nullopt},
    {"kaufrado://hagar@192.168.1.20:47400/K7", std::nullopt},
    {"kaufrado://hagar:geheim@192.168.1.20:47400/K7", std::nullopt},
    {"kaufrado://@192.168.1.20:47400/K7", std::nullopt},
    {"kaufrado://192.168.1.20:47400/K7?sitz=2", std::nullopt},
    {"kaufrado://192.168.1.20:47400/K7#2", std::nullopt},
    {"kaufrado://[::1:47400/K7", std::nullopt},
};

TEST(Einladung, LesenNimmtDieZeileUndVerweigertAllesAndere) {
    for (const Lesefall& f : Lesefaelle) {
        const auto gelesen = EinladungLesen(QString::fromUtf8(f.Text));
        ASSERT_EQ(gelesen.has_value(), f.Erwartet.has_value()) << f.Text;
        if (gelesen) {
            EXPECT_EQ(gelesen->Host, f.Erwartet->Host) << f.Text;
            EXPECT_EQ(gelesen->Port, f.Erwartet->Port) << f.Text;
            EXPECT_EQ(gelesen->Code, f.Erwartet->Code) << f.Text;
        }
    }
}

TEST(Einladung, CodelaengeHoechstens64) {
    const QString vorn = QStringLiteral("kaufrado://h:5/");
    EXPECT_TRUE(EinladungLesen(vorn + QString(LaengsterEinladungscode, u'Q')));
    EXPECT_FALSE(EinladungLesen(vorn + QString(LaengsterEinladungscode + 1, u'Q')));
}

TEST(Einladung, SchreibenUndWiederLesen) {
    const struct {
        Einladung E;
        const char* Zeile;
    } faelle[] = {
        {E("192.168.1.20", 47400, "K7M4PX2Q"), "kaufrado://192.168.1.20:47400/K7M4PX2Q"},
        {E("fe80::1", 1024, "a_b-c"), "kaufrado://[fe80::1]:1024/a_b-c"},
        {E("spiel.example.org", 443, "Z"), "kaufrado://spiel.example.org:443/Z"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(EinladungSchreiben(f.E), QString::fromUtf8(f.Zeile));
        EXPECT_EQ(EinladungLesen(EinladungSchreiben(f.E)), f.E) << f.Zeile;
    }
}

TEST(Einladung, ServeradresseMitTlsHinterPort443) {
    const struct {
        Einladung E;
        const char* Adresse;
    } faelle[] = {
        {E("192.168.1.20", 47400, "K7"), "ws://192.168.1.20:47400/"},
        {E("::1", 8080, "K7"), "ws://[::1]:8080/"},
        {E("spiel.example.org", 443, "K7"), "wss://spiel.example.org/"},
        {E("spiel.example.org", 80, "K7"), "ws://spiel.example.org:80/"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Serveradresse(f.E).toString(), QString::fromUtf8(f.Adresse));
}
} // namespace
