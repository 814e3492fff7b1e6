// The synthesised sounds as files: well-formed WAV, short, equally loud, ending in silence, each its own,
// the same at every call; the module that plays them; and the menu table's submenus and keys that carry the
// new commands.
#include "ui/Klangspieler.h"
#include "ui/Klangsynthese.h"
#include "ui/Menue.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {
// Both set sizes at the end of the first test are compared with this list, so a sound missing here
// goes untested and no check notices.
constexpr std::array<Klangereignis, 7> Alle = {
    Klangereignis::Wuerfel, Klangereignis::Bezahlt,     Klangereignis::Erhalten, Klangereignis::Kauf,
    Klangereignis::Karte,   Klangereignis::Ausscheiden, Klangereignis::Spielende};

// Reads without a bounds check: the caller must know that four bytes exist from stelle on. The
// offset need not be aligned.
uint32_t Wort32(const QByteArray& b, int stelle) {
    return qFromLittleEndian<uint32_t>(b.constData() + stelle);
}
uint16_t Wort16(const QByteArray& b, int stelle) {
    return qFromLittleEndian<uint16_t>(b.constData() + stelle);
}
} // namespace

TEST(Klangsynthese, WohlgeformteKurzeGleichLauteKlaenge) {
    std::set<QByteArray> verschieden;
    std::set<QString> namen;
    for (Klangereignis e : Alle) {
        const QByteArray wav = KlangWav(e);
        const std::string n = KlangName(e).toStdString();
        // Stops the test here because the header reads below reach up to byte 43.
        ASSERT_GE(wav.size(), 44) << n;
        EXPECT_EQ(wav.left(4), QByteArray("RIFF")) << n;
        // The RIFF size leaves out its own tag and the size field, eight bytes together: 1000
        // bytes of samples make a file of 1044 and an entry of 1036.
        EXPECT_EQ(Wort32(wav, 4), static_cast<uint32_t>(wav.size() - 8)) << n;
        EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt ")) << n;
        EXPECT_EQ(Wort16(wav, 20), 1) << n << ": PCM";
        EXPECT_EQ(Wort16(wav, 22), 1) << n << ": mono";
        EXPECT_EQ(Wort32(wav, 24), static_cast<uint32_t>(KlangAbtastrate)) << n;
        EXPECT_EQ(Wort16(wav, 34), 16) << n;
        // The samples start at byte 44 only if "data" stands here, directly after a 16-byte format
        // block; the loop below relies on that.
        EXPECT_EQ(wav.mid(36, 4), QByteArray("data")) << n;
        const uint32_t bytes = Wort32(wav, 40);
        // Must hold before the loop, which takes its end from this field and would otherwise read
        // past the array.
        ASSERT_EQ(bytes, static_cast<uint32_t>(wav.size() - 44)) << n;
        const double sekunden = bytes / 2.0 / KlangAbtastrate;
        EXPECT_GE(sekunden, 0.05) << n;
        EXPECT_LE(sekunden, 1.0) << n;
        int spitze = 0;
        // Each sample takes two bytes. The cast to int16_t restores the sign, so 0xC000 counts as
        // -16384 and not 49152; widening to int first lets even -32768 have an absolute value.
        for (uint32_t i = 0; i < bytes; i += 2)
            spitze = std::max(spitze, std::abs(static_cast<int>(
                                          static_cast<int16_t>(Wort16(wav, 44 + static_cast<int>(i))))));
        EXPECT_NEAR(spitze, 16384, 100) << n << ": every sound at half the full scale";
        const int letzte = static_cast<int16_t>(Wort16(wav, 44 + static_cast<int>(bytes) - 2));
        EXPECT_LT(std::abs(letzte), 200) << n << ": no click at the end";
        EXPECT_EQ(KlangWav(e), wav) << n;
        verschieden.insert(wav);
        namen.insert(KlangName(e));
    }
    // A set drops duplicates, so a smaller size means that two sounds share their bytes or, below,
    // their name.
    EXPECT_EQ(verschieden.size(), Alle.size());
    EXPECT_EQ(namen.size(), Alle.size());
}

TEST(MenueTabelle, UntermenuesUndTasten) {
    QString fehler;
    // The table mixes the accepted notations: objects with named fields, the bare "-" for a
    // separator, and short arrays of number, text and "Haken" inside the submenu.
    const auto menue = MenueLesen(R"({"Menues": [{"Titel": "&Spiel", "Befehle": [
        {"Befehl": 105, "Text": "&Rückgängig", "Taste": "Ctrl+Z"}, "-",
        {"Titel": "&Tempo", "Befehle": [[511, "&Gemächlich", "Haken"], [512, "&Zügig", "Haken"]]},
        {"Befehl": 531, "Text": "&Klänge", "Haken": true, "Taste": "M"}]}]})",
                                  &fehler);
    ASSERT_EQ(menue.size(), 1u) << fehler.toStdString();
    const auto& p = menue[0].Punkte;
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].Befehl, 105);
    EXPECT_EQ(p[0].Text, QString::fromUtf8("&Rückgängig"));
    EXPECT_EQ(p[0].Taste, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_FALSE(p[0].Haken);
    // A separator is known by command 0 together with an empty submenu.
    EXPECT_EQ(p[1].Befehl, 0);
    EXPECT_TRUE(p[1].Unterpunkte.empty());
    EXPECT_EQ(p[2].Text, QStringLiteral("&Tempo"));
    ASSERT_EQ(p[2].Unterpunkte.size(), 2u);
    EXPECT_EQ(p[2].Unterpunkte[1].Befehl, 512);
    EXPECT_TRUE(p[2].Unterpunkte[1].Haken);
    EXPECT_TRUE(p[3].Haken);
    EXPECT_EQ(p[3].Taste, QKeySequence(Qt::Key_M));

    // Each entry breaks one rule. In the last, Qt reads the comma as a sequence of two key
    // presses, while a menu entry may have only one.
    const std::vector<std::pair<const char*, const char*>> falsch = {
        {"Untermenü ohne Befehle", R"({"Titel": "&Tempo"})"},
        {"leeres Untermenü", R"({"Titel": "&Tempo", "Befehle": []})"},
        {"falscher Eintrag im Untermenü", R"({"Titel": "&Tempo", "Befehle": [[511]]})"},
        {"Befehl ohne Nummer", R"({"Text": "&Rückgängig"})"},
        {"Befehl ohne Text", R"({"Befehl": 105})"},
        {"zwei Tasten", R"({"Befehl": 105, "Text": "x", "Taste": "Ctrl+Z, Ctrl+Y"})"},
    };
    for (const auto& [name, eintrag] : falsch) {
        QString warum;
        const QByteArray json =
            QByteArray(R"({"Menues": [{"Titel": "&Spiel", "Befehle": [)") + eintrag + "]}]}";
        // One bad entry, even deep in a submenu, rejects the whole table, and the reason must be
        // given.
        EXPECT_TRUE(MenueLesen(json, &warum).empty()) << name;
        EXPECT_FALSE(warum.isEmpty()) << name;
    }
}

// The game finds the sounds' module beside itself and its one entry, as Klangausgabe opens it; without an
// audio output the entry gives no players, with one it plays the game's files.
TEST(Klangmodul, LiegtNebenDemProgramm) {
    QLibrary modul(QCoreApplication::applicationDirPath() + QStringLiteral("/kaufrado_klaenge"));
    // resolve() loads the module when needed and gives null if the file or the entry is missing;
    // errorString() then tells which.
    const auto erzeugen = reinterpret_cast<KlangspielerErzeugen>(modul.resolve(KlangspielerEinstieg));
    ASSERT_NE(erzeugen, nullptr) << modul.errorString().toStdString();
    const std::unique_ptr<Klangspieler> spieler(erzeugen());
    if (!spieler) return; // no audio output here
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(KlangName(Klangereignis::Wuerfel));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(KlangWav(Klangereignis::Wuerfel));
    // Closing writes out the buffered bytes before the player opens the file by its path.
    datei.close();
    EXPECT_TRUE(spieler->Laden(0, pfad));
    spieler->Spielen(0);
    spieler->Spielen(1); // a number never loaded plays nothing
}
