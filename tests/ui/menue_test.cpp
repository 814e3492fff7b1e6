// The menu table's reader: entries, separators, check marks and one level of submenus.
#include "ui/Menue.h"

#include <gtest/gtest.h>

namespace {
TEST(MenueLesen, UntermenueMitHaken) {
    QString fehler;
    const auto m = MenueLesen(R"({"Menues": [{"Titel": "&Einstellungen", "Befehle": [
        [501, "&Mitspieler"], "-",
        {"Titel": "&Computerstärke", "Befehle": [[521, "&Klassisch", "Haken"], [522, "&Stark", "Haken"]]}]}]})",
                              &fehler);
    // Stops the test if nothing was read, as the lines below index into the result; the reader's
    // message tells why.
    ASSERT_EQ(m.size(), 1u) << fehler.toStdString();
    ASSERT_EQ(m[0].Punkte.size(), 3u);
    // The separator "-" takes a place of its own in Punkte, so the submenu after it is at index 2.
    // Both carry command 0; the submenu differs by its filled Unterpunkte.
    EXPECT_EQ(m[0].Punkte[1].Befehl, 0);
    EXPECT_TRUE(m[0].Punkte[1].Unterpunkte.empty());
    const Menueeintrag& u = m[0].Punkte[2];
    EXPECT_EQ(u.Befehl, 0);
    EXPECT_EQ(u.Text, QString::fromUtf8("&Computerstärke"));
    ASSERT_EQ(u.Unterpunkte.size(), 2u);
    EXPECT_EQ(u.Unterpunkte[1].Befehl, 522);
    EXPECT_EQ(u.Unterpunkte[1].Text, QStringLiteral("&Stark"));
    EXPECT_TRUE(u.Unterpunkte[0].Haken && u.Unterpunkte[1].Haken);
}

TEST(MenueLesen, FalscheUntermenuesWerdenAbgelehnt) {
    // Each table has a single fault: in the third, V would be a valid submenu one level higher.
    const char* faelle[] = {
        // no title, no entries, a submenu within a submenu, a bad entry inside
        R"({"Menues": [{"Titel": "A", "Befehle": [{"Befehle": [[1, "x"]]}]}]})",
        R"({"Menues": [{"Titel": "A", "Befehle": [{"Titel": "U", "Befehle": []}]}]})",
        R"({"Menues": [{"Titel": "A", "Befehle": [{"Titel": "U", "Befehle": [{"Titel": "V", "Befehle": [[1, "x"]]}]}]}]})",
        R"({"Menues": [{"Titel": "A", "Befehle": [{"Titel": "U", "Befehle": [[0, "x"]]}]}]})",
    };
    for (const char* json : faelle) {
        // Fresh for each case, so a message left by the case before cannot satisfy the check.
        QString fehler;
        // One bad submenu costs the whole table, not just its own entry.
        EXPECT_TRUE(MenueLesen(json, &fehler).empty()) << json;
        EXPECT_FALSE(fehler.isEmpty()) << json;
    }
}
} // namespace
