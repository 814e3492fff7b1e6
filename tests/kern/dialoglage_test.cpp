// The placement rule of dialogs and boxes over the board, on every field for every player.
#include "shell/Dialoglage.h"

#include <gtest/gtest.h>
#include <string>

namespace {
constexpr Flaeche Schirm{-50, -50, 1000, 800}; // a screen larger than the board

bool Innerhalb(const Flaeche& a, const Flaeche& b) {
    return a.Links >= b.Links && a.Oben >= b.Oben && a.Rechts() <= b.Rechts() && a.Unten() <= b.Unten();
}
} // namespace

// A window that fits beside a player's area in the inner area stays inside it, clear of the piece's field and
// of the player's area, on all 38 fields and for each player.
TEST(Dialoglage, KleinesFensterImInnernNebenDemBereich) {
    for (int p = 1; p <= AnzahlSpieler; ++p)
        for (int f = 0; f <= AnzahlFelder; ++f) {
            const Flaeche d = Dialogort(120, 200, f, p, Schirm);
            const std::string wo = "player " + std::to_string(p) + " field " + std::to_string(f);
            EXPECT_TRUE(Innerhalb(d, Innenflaeche())) << wo;
            if (f > 0) {
                EXPECT_EQ(Ueberlappung(d, Feldflaeche(f)), 0) << wo;
            }
            EXPECT_EQ(Ueberlappung(d, Spielerflaeche(p)), 0) << wo;
        }
}

// A window too tall for the inner area still keeps clear of the piece's field, on the board as far as it
// goes; one larger than the board keeps clear of the field where the screen has room.
TEST(Dialoglage, GrosseFensterWeichenDemFeldAus) {
    for (const auto& [breite, hoehe] :
         {std::pair{150.0, 330.0}, std::pair{390.0, 330.0}, std::pair{460.0, 440.0}})
        for (int f = 1; f <= AnzahlFelder; ++f) {
            const int p = 1 + f % AnzahlSpieler;
            const Flaeche d = Dialogort(breite, hoehe, f, p, Schirm);
            const std::string wo =
                std::to_string(breite) + "x" + std::to_string(hoehe) + " field " + std::to_string(f);
            EXPECT_EQ(Ueberlappung(d, Feldflaeche(f)), 0) << wo;
            EXPECT_TRUE(Innerhalb(d, Schirm)) << wo;
            EXPECT_GT(Ueberlappung(d, Brettflaeche()), 0) << wo;
            // Beside the row or column of the field the board is 370 units wide and high.
            if (breite <= BrettGroesse - 50 && hoehe <= BrettGroesse - 50) {
                EXPECT_TRUE(Innerhalb(d, Brettflaeche())) << wo;
            }
        }
}

// The screen's edge wins over the board: a window never leaves the free area, even where it then has to
// cover the field.
TEST(Dialoglage, BleibtAufDemSchirm) {
    const Flaeche eng{0, 0, 420, 420};
    for (int f = 1; f <= AnzahlFelder; ++f) {
        const Flaeche d = Dialogort(400, 400, f, 1, eng);
        EXPECT_TRUE(Innerhalb(d, eng)) << f;
    }
    // Without a piece on the board nothing but the player's area is to be avoided.
    const Flaeche d = Dialogort(120, 200, 0, 0, Schirm);
    EXPECT_TRUE(Innerhalb(d, Innenflaeche()));
}
