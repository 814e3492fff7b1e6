// Owners that read without colour, and the palette for colour-blind eyes: the seat's number on every owner
// strip and player area at any zoom, and the preference that switches the seats' colours and is kept.
#include "Fenstertest.h"

#include "model/Spielstand.h"
#include "shell/Geometrie.h"
#include "ui/Bilder.h"

#include <QSettings>

namespace {
// The whole board view painted at a zoom, from the page's origin (no dice panel moved into view over it), and
// where a point of the board picture at that zoom lands.
struct Gemalt {
    Darstellung Lage;
    QImage Bild;
};
Gemalt BeiZoom(Brettansicht& a, QSize seite, double zoom) {
    Gemalt g{Darstellung(seite, zoom, 1.0, Darstellung(seite, zoom, 1.0, QSize(1, 1)).Clientgroesse(), false),
             {}};
    g.Bild = QImage(g.Lage.Clientgroesse(), QImage::Format_RGB32);
    QPainter maler(&g.Bild);
    a.Malen(maler, QRegion(g.Bild.rect()), g.Lage);
    return g;
}
QPoint Geraet(const Darstellung& d, QPoint brett) {
    return QPoint(d.GeraetX(BrettUrsprung), d.GeraetY(BrettUrsprung)) + brett;
}

// The mark alone, on the colour that lies under it.
QImage Marke(QSize groesse, QRgb grund, int sitz) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(grund);
    QPainter p(&bild);
    SitzmarkeMalen(p, QRectF(QPointF(0, 0), QSizeF(groesse)), sitz);
    return bild;
}

bool KeinenHaken() {
    return !QSettings(QStringLiteral("Kaufrado.ini"), QSettings::IniFormat)
                .contains(QStringLiteral("Farbenblind"));
}

QString Gemerkt() {
    return QSettings(QStringLiteral("Kaufrado.ini"), QSettings::IniFormat)
        .value(QStringLiteral("Farbenblind"))
        .toString();
}

// One shop on each side of the board, one for each seat.
constexpr std::array<std::pair<int, int>, 4> Besitz = {{{2, 1}, {13, 2}, {24, 3}, {33, 4}}};
} // namespace

// Every owned strip and every player area shows its seat's number, exactly as the mark is drawn alone, at
// zoom 1 and 2.5; each mark differs from the other seats' marks on the same place.
TEST_F(FensterTest, BesitzermarkeJedesSitzesBeiJedemZoom) {
    Starten();
    for (const auto& [f, p] : Besitz) {
        Spiel.Feld[f].Besitzer = static_cast<uint8_t>(p);
        Brett().BesitzerAnzeigen(f, false);
    }
    for (double zoom : {1.0, 2.5}) {
        const Gemalt g = BeiZoom(F().Ansicht(), F().Lage().Seite(), zoom);
        const QImage& schirm = g.Bild;
        const double m = Massstab * g.Lage.Faktor();
        const auto pruefen = [&](QRect platz, QRgb grund, int sitz, const std::string& was) {
            ASSERT_GE(platz.width(), 5) << was;
            const QImage gesehen = schirm.copy(QRect(Geraet(g.Lage, platz.topLeft()), platz.size()));
            EXPECT_TRUE(gesehen == Marke(platz.size(), grund, sitz)) << was;
            for (int anderer = 1; anderer <= AnzahlSpieler; ++anderer)
                if (anderer != sitz) {
                    EXPECT_FALSE(gesehen == Marke(platz.size(), grund, anderer)) << was;
                }
            if (gesehen != Marke(platz.size(), grund, sitz)) Ablegen(gesehen, QStringLiteral("marke"));
        };
        for (const auto& [f, p] : Besitz) {
            const std::string was = "field " + std::to_string(f) + " at " + std::to_string(zoom);
            pruefen(Besitzermarkenplatz(f, m), Besitzerfarbe(p), p, was);
            // The spot's seed and middle keep the owner's colour.
            EXPECT_EQ(schirm.pixel(Geraet(g.Lage, Fleckgebiet(BesitzerFleck(f), m).center())),
                      Besitzerfarbe(p))
                << was;
            const Punkt saat = BesitzerPunkt(f, m);
            EXPECT_EQ(schirm.pixel(Geraet(g.Lage, QPoint(saat.x, saat.y))), Besitzerfarbe(p)) << was;
        }
        for (int s = 1; s <= AnzahlSpieler; ++s)
            pruefen(Spielermarkenplatz(s, m), Tuerkis, s,
                    "area " + std::to_string(s) + " at " + std::to_string(zoom));
    }
}

// The mark lies inside its owner strip, clear of the field's name and level spot and of the strip's seed, at
// every scale from the smallest zoom to the largest of the larger board.
TEST(BesitzermarkeTest, LiegtImBandFreiVonSaatUndMitte) {
    SpielZuruecksetzen(true);
    SpielfeldAufbauen();
    for (double m : {0.5, 0.75, 1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 3.6}) {
        for (int f = 1; f <= AnzahlFelder; ++f) {
            const QRect platz = Besitzermarkenplatz(f, m);
            if (!IstGeschaeft(f)) {
                EXPECT_TRUE(platz.isNull()) << f;
                continue;
            }
            const QRect band = Fleckgebiet(BesitzerFleck(f), m);
            const std::string was = "field " + std::to_string(f) + " at " + std::to_string(m);
            EXPECT_TRUE(band.contains(platz)) << was;
            EXPECT_EQ(platz.width(), std::min(band.width(), band.height())) << was;
            const Punkt saat = BesitzerPunkt(f, m);
            EXPECT_FALSE(platz.contains(QPoint(saat.x, saat.y))) << was;
            EXPECT_FALSE(platz.contains(band.center())) << was;
        }
    }
}

// "Farbenblind-freundlich" switches the seats' colours on the board, its pieces and the turn frame at once,
// is kept in Kaufrado.ini and read at the next start; off, the classic colours return.
TEST_F(FensterTest, FarbenblindSchaltetDiePaletteUndBleibt) {
    Starten();
    ASSERT_TRUE(KeinenHaken());
    Spiel.Feld[6].Besitzer = 2;
    Brett().BesitzerAnzeigen(6, false);
    const auto band = [this] {
        const Punkt saat = BesitzerPunkt(6);
        const Gemalt g = BeiZoom(F().Ansicht(), F().Lage().Seite(), 1.0);
        return g.Bild.pixel(Geraet(g.Lage, QPoint(saat.x, saat.y)));
    };
    // The piece as the view shows it, and as it is drawn now in the current palette.
    const auto figur = [this] { return F().Ansicht().Figur(2); };
    const auto frischeFigur = [&figur] { return Bild(QStringLiteral("Figur2"), figur().size()); };
    QAction* haken = F().Menuepunkt(BefehlFarbenblind);
    ASSERT_NE(haken, nullptr);
    const auto& klassisch = Spielerfarben(Farbpalette::Klassisch);
    const auto& farbenblind = Spielerfarben(Farbpalette::Farbenblind);
    EXPECT_EQ(band(), klassisch[2]);
    const QImage klassischeFigur = figur();
    EXPECT_FALSE(haken->isChecked());

    haken->trigger();
    EXPECT_TRUE(haken->isChecked());
    EXPECT_EQ(band(), farbenblind[2]);
    EXPECT_TRUE(figur() == frischeFigur());
    EXPECT_FALSE(figur() == klassischeFigur);
    EXPECT_EQ(Gemerkt(), QStringLiteral("true"));

    // A new start reads it.
    Loesen(&Zeuge);
    Programm.reset();
    FarbpaletteSetzen(Farbpalette::Klassisch);
    Starten();
    haken = F().Menuepunkt(BefehlFarbenblind);
    EXPECT_EQ(AktuelleFarbpalette(), Farbpalette::Farbenblind);
    F().MenueAuffrischen();
    EXPECT_TRUE(haken->isChecked());
    Spiel.Feld[6].Besitzer = 2;
    Brett().BesitzerAnzeigen(6, false);
    EXPECT_EQ(band(), farbenblind[2]);

    haken->trigger();
    EXPECT_EQ(Gemerkt(), QStringLiteral("false"));
    EXPECT_EQ(AktuelleFarbpalette(), Farbpalette::Klassisch);
    EXPECT_EQ(band(), klassisch[2]);
    EXPECT_TRUE(figur() == klassischeFigur);
}
