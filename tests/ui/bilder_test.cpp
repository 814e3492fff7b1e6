// The pictures: sizes, the closed spots around every seed, marks, the flood fill and the cards.
#include "casino/Karten.h"
#include "model/Spielbrett.h"
#include "shell/Geometrie.h"
#include "ui/Bilder.h"
#include "ui/Fuellen.h"
#include "ui/Kartenbilder.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace {
// Pairs a board picture with the scale its geometry is computed at. The two must belong together:
// a wrong scale would put seeds and rectangles beside the drawn spots.
struct Brett {
    const char* Name;
    double Massstab;
};
constexpr Brett Bretter[] = {{"Spielfeld", 1.0}, {"Spielfeld2", 1.2}};

// Field numbers start at 1 and the table at 0, hence f - 1. Callers pass 1 to AnzahlFelder; a 0
// would turn into a huge index in the cast.
bool IstAktion(int f) {
    return Spielbrett[static_cast<std::size_t>(f - 1)].Art == AktionsfeldArt;
}

// The pixels strictly between the scaled lines.
QRect Innen(const Rechteck& l, double m) {
    // Scaling comes before the step of one pixel, so the step stays one pixel at either scale. A
    // QRect made from two points includes both corners: lines at 10 and 20 at scale 1.0 leave 11
    // to 19, which is 9 pixels wide.
    return QRect(QPoint(Skaliert(l.Links, m) + 1, Skaliert(l.Oben, m) + 1),
                 QPoint(Skaliert(l.Rechts, m) - 1, Skaliert(l.Unten, m) - 1));
}

// Every pixel where the two pictures differ lies inside erlaubt.
bool NurInnerhalb(const QImage& a, const QImage& b, const QRect& erlaubt, int* anzahl = nullptr) {
    // The loops take their bounds from a, so b has to be at least as large.
    int n = 0;
    bool ok = true;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                // Counting goes on after a pixel outside erlaubt, so anzahl holds the total number
                // of differences even when the result is false.
                ++n;
                if (!erlaubt.contains(x, y)) ok = false;
            }
    if (anzahl) *anzahl = n;
    return ok;
}

// XOR flips the colour bits and leaves alpha alone, so 0xff102030 becomes 0xffefdfcf, and a second
// call on the same rectangle restores it. The far edges are included, unlike in Innen.
void Umkehren(QImage& bild, const Rechteck& r) {
    for (int y = r.Oben; y <= r.Unten; ++y)
        for (int x = r.Links; x <= r.Rechts; ++x) bild.setPixel(x, y, bild.pixel(x, y) ^ 0x00ffffffu);
}

// One fillable area of a field: where the fill starts, which pixels it should cover and which
// colour the untouched picture has there. Art only labels failure messages.
struct Fleck {
    const char* Art;
    Punkt Saat;
    QRect Gebiet;
    QRgb Sauber;
};
// The seed and the rectangle come from separate geometry functions at the same scale, which lets
// the tests check one against the other. Callers leave out action fields before asking.
std::vector<Fleck> FleckenVon(int f, double m) {
    return {{"owner", BesitzerPunkt(f, m), Innen(BesitzerFleck(f), m), Tuerkis},
            {"level", AusbauPunkt(f, m), Innen(AusbauFleck(f), m), Hellgrau}};
}

// A plain breadth-first fill to check the span fill against.
int Vergleichsfuellung(QImage& bild, QPoint saat, QRgb farbe) {
    // The seed has to lie inside the picture; unlike the neighbours further down, it is not
    // checked against the edges.
    const QRgb alt = bild.pixel(saat);
    // Black is a border and is not filled. The test for an equal colour also keeps the loop
    // finite: painted pixels would still match alt and be queued again and again. Alpha is forced
    // to opaque before comparing, as farbe may come without it.
    if (alt == (farbe | 0xff000000u) || (alt & 0xffffffu) == 0) return 0;
    std::deque<QPoint> offen{saat};
    // Pixels are painted when they are queued, not when they are taken out. A painted pixel no
    // longer equals alt, so none is queued or counted twice.
    bild.setPixel(saat, farbe);
    int n = 1;
    while (!offen.empty()) {
        const QPoint p = offen.front();
        offen.pop_front();
        // Only the four direct neighbours count, so the fill does not slip diagonally between two
        // border pixels that touch at a corner.
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            // The bounds test stands first so that pixel() is not called with a point outside the
            // picture.
            if (bild.rect().contains(q) && bild.pixel(q) == alt) {
                bild.setPixel(q, farbe);
                offen.push_back(q);
                ++n;
            }
        }
    }
    return n;
}
} // namespace

TEST(BilderTest, GroessenStimmen) {
    struct Fall {
        const char* name;
        QSize groesse;
    };
    // The larger board is the smaller one times 1.2: 420 * 1.2 = 504, the scale paired with it in
    // Bretter.
    std::vector<Fall> faelle = {{"Spielfeld", {420, 420}},   {"Spielfeld2", {504, 504}},
                                {"Wuerfelfeld", {150, 150}}, {"Statusfeld", {150, 240}},
                                {"Urlaub", {108, 80}},       {"Kaufrado", {64, 64}}};
    for (const char* n :
         {"Figur1", "Figur2", "Figur3", "Figur4", "Verlierer1", "Verlierer2", "Verlierer3", "Verlierer4",
          "Wuerfel0", "Wuerfel1", "Wuerfel2", "Wuerfel3", "Wuerfel4", "Wuerfel5", "Wuerfel6"})
        faelle.push_back({n, {32, 32}});
    for (const Fall& f : faelle) EXPECT_EQ(Bild(QString::fromUtf8(f.name)).size(), f.groesse) << f.name;
    // Names just past the valid numbers, a name without its number and an empty name must give a
    // null picture, not a substitute.
    for (const char* n : {"Figur0", "Figur5", "Wuerfel7", "Verlierer", "Spielfeld3", ""})
        EXPECT_TRUE(Bild(QString::fromUtf8(n)).isNull()) << n;
    EXPECT_EQ(Bild(QStringLiteral("Wuerfel3"), {64, 64}).size(), QSize(64, 64));
    // A size that is not square shows that width and height are both taken as asked.
    EXPECT_EQ(Bild(QStringLiteral("Verlierer2"), {130, 96}).size(), QSize(130, 96));
    EXPECT_FALSE(Programmsymbol().availableSizes().isEmpty());
}

// The search that measures few sizes finds what trying every size from the largest down finds.
TEST(BilderTest, PassendeSchriftIstDieGroessteDiePasst) {
    // The font is taken by value, so the size changes made during the search do not reach the
    // caller's font.
    const auto jedeGroesse = [](QFont f, const QStringList& texte, double breite, int groesste,
                                int kleinste) {
        // Captures f by reference and thus measures at the size set last. One text that is too
        // wide is enough to reject a size.
        const auto passt = [&] {
            for (const QString& t : texte)
                if (QFontMetricsF(f).horizontalAdvance(t) > breite) return false;
            return true;
        };
        // The lower bound is returned even if nothing fits there. With bounds the wrong way round
        // the loop does not run at all: groesste 5 and kleinste 9 give 5.
        f.setPixelSize(groesste);
        while (f.pixelSize() > kleinste && !passt()) f.setPixelSize(f.pixelSize() - 1);
        return f.pixelSize();
    };
    QStringList stufen;
    // Starts at 1, so the entry at index 0 is left out of the measured texts.
    for (int k = 1; k <= AnzahlStufen; ++k)
        stufen << QString::fromUtf8(Ausbaustufe[static_cast<std::size_t>(k)]);
    QFont schmal(QStringLiteral("DejaVu Sans Condensed"));
    schmal.setHintingPreference(QFont::PreferFullHinting);
    QFont fett(QStringLiteral("DejaVu Serif"));
    fett.setBold(true);
    struct Fall {
        QFont schrift;
        QStringList texte;
        int groesste, kleinste;
    };
    // Besides ordinary ranges, 8 to 8 leaves a single candidate, 5 to 9 has its bounds reversed,
    // and the last case mixes a narrow and a wide text, where the wide one decides.
    const std::vector<Fall> faelle = {{schmal, stufen, 14, 8},
                                      {schmal, stufen, 28, 16},
                                      {schmal, stufen, 7, 4},
                                      {fett, {QStringLiteral("Kaufrado")}, 40, 6},
                                      {schmal, stufen, 8, 8},
                                      {schmal, stufen, 5, 9},
                                      {fett, {QStringLiteral("i"), QStringLiteral("WWWW")}, 30, 1}};
    // The widths run from 0, where no text fits and the lower limit takes effect, up to 259.5 in
    // steps of 1.5.
    for (const Fall& f : faelle)
        for (double breite = 0; breite <= 260; breite += 1.5)
            EXPECT_EQ(PassendeSchrift(f.schrift, f.texte, breite, f.groesste, f.kleinste),
                      jedeGroesse(f.schrift, f.texte, breite, f.groesste, f.kleinste))
                << f.texte.join(u',').toStdString() << " " << f.groesste << ".." << f.kleinste << " in "
                << breite;
}

TEST(BilderTest, FarbenDerSpielerUndStufen) {
    // Index 0 is the colour of a spot without an owner; the players follow from 1. The same array
    // serves below as the expected cheek colour.
    const QRgb besitzer[] = {Tuerkis, qRgb(0, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0)};
    const QRgb stufen[] = {Hellgrau,        qRgb(0, 0, 128),     qRgb(128, 128, 0),
                           qRgb(128, 0, 0), qRgb(128, 128, 128), qRgb(128, 0, 128)};
    for (int p = 0; p <= 4; ++p) EXPECT_EQ(Besitzerfarbe(p), besitzer[p]) << p;
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(Stufenfarbe(k), stufen[k]) << k;
    // The piece's face shows its player's colour in the middle of its cheek.
    for (int p = 1; p <= 4; ++p) {
        // The sample point belongs to the 64 by 64 picture and has to move if that size changes.
        const QColor wange = Bild(QStringLiteral("Figur%1").arg(p), {64, 64}).pixelColor(51, 29);
        const QColor soll = QColor::fromRgb(besitzer[p]);
        // Adds up the distances of the three channels, which leaves room for shading. For a target
        // of (255, 0, 0), a pixel of (235, 20, 20) is 60 away and just passes.
        EXPECT_LE(std::abs(wange.red() - soll.red()) + std::abs(wange.green() - soll.green()) +
                      std::abs(wange.blue() - soll.blue()),
                  60)
            << p;
    }
}

// Each spot, filled from its seed, fills its whole rectangle and nothing else, and filling it back with
// the clean colour restores the picture.
TEST(BilderTest, JederFleckIstGeschlossen) {
    for (const Brett& b : Bretter) {
        const QImage bild = Bild(QString::fromUtf8(b.Name));
        for (int f = 1; f <= AnzahlFelder; ++f) {
            if (IstAktion(f)) continue;
            for (const Fleck& k : FleckenVon(f, b.Massstab)) {
                const QPoint saat(k.Saat.x, k.Saat.y);
                SCOPED_TRACE(testing::Message() << b.Name << " field " << f << " " << k.Art);
                // pixel() returns an opaque value, so alpha is set on the expected colour too
                // before the two are compared.
                EXPECT_EQ(bild.pixel(saat), k.Sauber | 0xff000000u);
                // The upper limit grows with the board: 40 pixels at scale 1.0 and 48 at 1.2.
                EXPECT_LE(k.Gebiet.width(), Skaliert(40, b.Massstab));
                EXPECT_LE(k.Gebiet.height(), Skaliert(40, b.Massstab));
                // The copy gets its own pixels on the first write, so bild remains the clean
                // reference for the comparisons below.
                QImage gefuellt = bild;
                const int n = Fuellen(gefuellt, saat, Besitzerfarbe(2));
                // The count alone could hide a leak that makes up for a gap. Together with the
                // check that all changes lie inside the rectangle, it proves that exactly the
                // rectangle was filled.
                EXPECT_EQ(n, k.Gebiet.width() * k.Gebiet.height());
                // A lower limit against spots that are closed but tiny: 250 pixels, or 300 on the
                // larger board.
                EXPECT_GE(n, Skaliert(250, b.Massstab));
                int geaendert = 0;
                EXPECT_TRUE(NurInnerhalb(bild, gefuellt, k.Gebiet, &geaendert));
                EXPECT_EQ(geaendert, n);
                // Works from the same seed because the whole spot now has one colour, and that
                // colour is not black.
                Fuellen(gefuellt, saat, k.Sauber);
                EXPECT_EQ(gefuellt, bild);
            }
        }
    }
}

// The pixels a field's name may take: its cell and, on an action field beside the strip ring, the strip.
QRect Feldflaeche(int f, double m) {
    // The four corner fields get their cell alone, although they are action fields as well.
    const bool ecke = f == 1 || f == 11 || f == 20 || f == 30;
    const QRect zelle = Innen(FeldZelle(f), m);
    // united gives the rectangle around both parts, so whatever lies between cell and strip, such
    // as a dividing line, is allowed too.
    return IstAktion(f) && !ecke ? zelle.united(Innen(BesitzerFleck(f), m)) : zelle;
}

// Every field's name, shops and action fields alike, is written whole in at most four lines, lies inside
// its field, and shows on the board with nothing drawn over its letters.
TEST(BilderTest, JederNameStehtGanzUndSichtbarInSeinemFeld) {
    // Line breaks may add hyphens or swallow spaces. Removing them, and no-break spaces, from both
    // sides leaves only the letters to compare, so a hyphen that belongs to the name does no harm
    // either.
    const auto ohneFugen = [](QString t) {
        return t.remove(QLatin1Char('-')).remove(QLatin1Char(' ')).remove(QChar(0x00a0));
    };
    for (const Brett& b : Bretter) {
        const QImage brett = Bild(QString::fromUtf8(b.Name));
        for (int f = 1; f <= AnzahlFelder; ++f) {
            SCOPED_TRACE(testing::Message() << b.Name << " field " << f);
            const QString name = QString::fromUtf8(Spielbrett[static_cast<std::size_t>(f - 1)].Name);
            const QStringList zeilen = Feldnamenzeilen(f, b.Massstab);
            EXPECT_GE(zeilen.size(), 1);
            EXPECT_LE(zeilen.size(), 4);
            EXPECT_EQ(ohneFugen(zeilen.join(QString())), ohneFugen(name));

            // The lettering comes as a transparent picture of the whole board's size, so the same
            // x and y address both pictures below. That is why differing sizes end the test.
            const QImage schrift = Feldnamenbild(f, b.Massstab);
            ASSERT_EQ(schrift.size(), brett.size());
            // Where a letter covers most of a pixel, the board's pixel must be at least that far towards
            // the ink from the lightest (for light ink the darkest) background.
            QRect tinte;
            int kraeftig = 0, verdeckt = 0;
            for (int y = 0; y < schrift.height(); ++y)
                for (int x = 0; x < schrift.width(); ++x) {
                    const QColor c = schrift.pixelColor(x, y);
                    if (c.alpha() == 0) continue;
                    // Faint edge pixels count for the position, since they too must stay inside
                    // the field, but the next line keeps them out of the visibility check.
                    tinte |= QRect(x, y, 1, 1);
                    if (c.alpha() < 128) continue;
                    ++kraeftig;
                    const double a = c.alphaF(), farbe = qGray(c.rgb()), ist = qGray(brett.pixel(x, y));
                    // With dark ink of grey 20 at a = 0.8, the limit is 16 + 51 + 16 = 83, and a
                    // brighter board pixel counts as covered. With light ink of grey 200 it is 160
                    // - 16 = 144, and a darker one does. The 16 allows for rounding and blending.
                    if (farbe < 128 ? ist > a * farbe + (1 - a) * 255 + 16 : ist < a * farbe - 16) ++verdeckt;
                }
            EXPECT_TRUE(Feldflaeche(f, b.Massstab).contains(tinte))
                << tinte.x() << "," << tinte.y() << " " << tinte.width() << "x" << tinte.height();
            // Demands four strong pixels per character, 40 for a name of ten, so that the check
            // for covered letters has enough to look at.
            EXPECT_GE(kraeftig, 4 * name.size());
            EXPECT_EQ(verdeckt, 0) << "of " << kraeftig;
        }
    }
}

TEST(BilderTest, MarkierungAendertNurIhrFeldUndVerschwindetWieder) {
    for (const Brett& b : Bretter) {
        const QImage bild = Bild(QString::fromUtf8(b.Name));
        // Collects the marks of all fields without undoing them, for the second half of the test.
        QImage alle = bild;
        for (int f = 1; f <= AnzahlFelder; ++f) {
            SCOPED_TRACE(testing::Message() << b.Name << " field " << f);
            const Rechteck r = MarkierungsRechteck(f, b.Massstab);
            if (!LageVon(f).HatMarkierung) continue;
            QImage markiert = bild;
            Umkehren(markiert, r);
            int geaendert = 0;
            EXPECT_TRUE(NurInnerhalb(bild, markiert,
                                     QRect(QPoint(r.Links, r.Oben), QPoint(r.Rechts, r.Unten)), &geaendert));
            // Both edges belong to the rectangle, hence + 1. Inverting never yields the same
            // colour, so the number of changed pixels must equal the area.
            EXPECT_EQ(geaendert, (r.Rechts - r.Links + 1) * (r.Unten - r.Oben + 1));
            Umkehren(markiert, r);
            EXPECT_EQ(markiert, bild);
            Umkehren(alle, r);
        }
        // With every mark set, every spot still fills exactly its own rectangle.
        for (int f = 1; f <= AnzahlFelder; ++f) {
            if (IstAktion(f)) continue;
            for (const Fleck& k : FleckenVon(f, b.Massstab)) {
                // A fresh copy for each spot keeps earlier fills from influencing the next count.
                // A mark reaching partly into a spot would stop the fill there and make the count
                // too small.
                QImage kopie = alle;
                EXPECT_EQ(Fuellen(kopie, QPoint(k.Saat.x, k.Saat.y), Stufenfarbe(5)),
                          k.Gebiet.width() * k.Gebiet.height())
                    << b.Name << " field " << f << " " << k.Art;
            }
        }
    }
}

TEST(FuellenTest, GleichtEinerEinfachenFuellungAufZufallsmustern) {
    // The fixed start value produces the same patterns on each run, so a failing durchlauf can be
    // repeated.
    QRandomGenerator zufall(4711);
    for (int durchlauf = 0; durchlauf < 40; ++durchlauf) {
        // Even runs use ARGB32, odd ones RGB32, so the fill is compared in both pixel formats.
        QImage muster(61, 47, durchlauf % 2 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        const QRgb farben[] = {Schwarz, Tuerkis, Hellgrau};
        for (int y = 0; y < muster.height(); ++y)
            for (int x = 0; x < muster.width(); ++x)
                muster.setPixel(x, y, farben[zufall.bounded(durchlauf % 3 == 0 ? 2 : 3)] | 0xff000000u);
        // The seed may land on black; then both fills have to return 0 and leave the picture
        // alone.
        const QPoint saat(zufall.bounded(muster.width()), zufall.bounded(muster.height()));
        QImage a = muster, b = muster;
        const int n = Fuellen(a, saat, qRgb(255, 0, 0));
        EXPECT_EQ(n, Vergleichsfuellung(b, saat, qRgb(255, 0, 0))) << durchlauf;
        // Equal counts could still come from different pixels, so the pictures are compared as
        // well.
        EXPECT_EQ(a, b) << durchlauf;
    }
}

TEST(FuellenTest, SchwarzUndGleicheFarbeBleiben) {
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Tuerkis);
    bild.setPixel(3, 3, Schwarz);
    const QImage vorher = bild;
    EXPECT_EQ(Fuellen(bild, {3, 3}, qRgb(255, 0, 0)), 0);
    EXPECT_EQ(Fuellen(bild, {0, 0}, Tuerkis), 0);
    // Column 8 is the first one beyond the right edge, as valid columns run from 0 to 7.
    EXPECT_EQ(Fuellen(bild, {8, 0}, qRgb(255, 0, 0)), 0);
    EXPECT_EQ(bild, vorher);
    // Comes last because it is the one call that changes the picture. Of the 64 pixels only the
    // black one stays, and it cuts nothing off, which leaves 63.
    EXPECT_EQ(Fuellen(bild, {0, 0}, qRgb(255, 0, 0)), 63);
}

TEST(KartenTest, AlleKartenHabenIhreGroesseUndSindVerschieden) {
    std::vector<QImage> bilder;
    for (const char* name : KartenBildNamen) {
        const QImage k = KartenBild(QString::fromUtf8(name));
        EXPECT_EQ(k.size(), QSize(KartenBreite, KartenHoehe)) << name;
        // Stored in the order of KartenBildNamen, so an index into bilder also finds the name for
        // the message below.
        bilder.push_back(k);
    }
    for (std::size_t i = 0; i < bilder.size(); ++i)
        for (std::size_t j = i + 1; j < bilder.size(); ++j)
            EXPECT_NE(bilder[i], bilder[j]) << KartenBildNamen[i] << " " << KartenBildNamen[j];
    for (const char* n : {"Karo1", "KaroAss", "Pik2", "Herz11", ""})
        EXPECT_TRUE(KartenBild(QString::fromUtf8(n)).isNull()) << n;
}

TEST(KartenTest, NamenFolgenDerReihenfolgeDesSpiels) {
    // After the back at 0, each rank takes four places in the order Karo, Schippe, Kreuz, Herz.
    // The index is 1 + 4 * rank + suit, both counted from 0: SchippeKönig is 1 + 4 * 1 + 1 = 6,
    // and Herz2 is 1 + 4 * 12 + 3 = 52.
    EXPECT_STREQ(KartenBildNamen[0], "Deckblatt");
    EXPECT_STREQ(KartenBildNamen[1], "KaroAs");
    EXPECT_STREQ(KartenBildNamen[4], "HerzAs");
    EXPECT_STREQ(KartenBildNamen[6], "SchippeKönig");
    EXPECT_STREQ(KartenBildNamen[11], "KreuzDame");
    EXPECT_STREQ(KartenBildNamen[16], "HerzBube");
    EXPECT_STREQ(KartenBildNamen[17], "Karo10");
    EXPECT_STREQ(KartenBildNamen[52], "Herz2");
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(KartenBildNamen.begin(), KartenBildNamen.end()).size(),
              KartenBildNamen.size());
}

// Red suits show red ink and no black pips; black suits the other way round.
TEST(KartenTest, RoteUndSchwarzeFarben) {
    for (const char* farbe : {"Karo", "Schippe", "Kreuz", "Herz"})
        for (const char* wert : {"As", "7", "10"}) {
            const QImage k = KartenBild(QString::fromUtf8(farbe) + QString::fromUtf8(wert));
            int rot = 0, schwarz = 0;
            for (int y = 0; y < k.height(); ++y)
                for (int x = 0; x < k.width(); ++x) {
                    const QColor c = k.pixelColor(x, y);
                    // Pixels that are not fully opaque belong to neither count.
                    if (c.alpha() < 255) continue;
                    if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++rot;
                    if (c.red() < 50 && c.green() < 50 && c.blue() < 50) ++schwarz;
                }
            // Karo and Kreuz share their first letter, so the second one decides between them;
            // Herz is the only suit with an H.
            const bool roteFarbe = farbe[0] == 'K' && farbe[1] == 'a' ? true : farbe[0] == 'H';
            // Checks both directions: a red suit needs more than 100 red pixels, a black one may
            // have at most 100. The next line does the same for black ink.
            EXPECT_EQ(rot > 100, roteFarbe) << farbe << wert;
            EXPECT_EQ(schwarz > 100, !roteFarbe) << farbe << wert;
        }
}

// Saves every picture for people to look at, when KAUFRADO_BILDER names a directory.
TEST(BilderTest, AlleBilderAblegen) {
    const QString ordner = qEnvironmentVariable("KAUFRADO_BILDER");
    // An unset variable and an empty one both skip the test, so an ordinary run writes no
    // pictures.
    if (ordner.isEmpty()) GTEST_SKIP() << "KAUFRADO_BILDER not set";
    ASSERT_TRUE(QDir().mkpath(ordner));
    // save picks the format from the ending of the file name. A failed save is reported but does
    // not stop the remaining pictures.
    const auto ablegen = [&](const QImage& bild, const QString& datei) {
        EXPECT_TRUE(bild.save(ordner + QLatin1Char('/') + datei)) << datei.toStdString();
    };
    ablegen(Bild(QStringLiteral("Spielfeld")), QStringLiteral("spielfeld.png"));
    ablegen(Bild(QStringLiteral("Spielfeld2")), QStringLiteral("spielfeld2.png"));
    ablegen(Bild(QStringLiteral("Statusfeld")), QStringLiteral("statusfeld.png"));
    ablegen(Bild(QStringLiteral("Wuerfelfeld")), QStringLiteral("wuerfelfeld.png"));
    ablegen(Bild(QStringLiteral("Urlaub")), QStringLiteral("urlaub.png"));
    ablegen(Bild(QStringLiteral("Kaufrado")), QStringLiteral("kaufrado.png"));

    // A board in play: owners, levels, a mark, pieces and a vacation picture.
    for (const Brett& b : Bretter) {
        const double m = b.Massstab;
        QImage brett = Bild(QString::fromUtf8(b.Name));
        // Counts shops only, so skipped action fields leave no gaps in the sequence of colours.
        int i = 0;
        for (int f = 1; f <= AnzahlFelder; ++f) {
            if (IstAktion(f)) continue;
            const Punkt o = BesitzerPunkt(f, m), a = AusbauPunkt(f, m);
            // Owners repeat after five shops and levels after six, so the pairs vary: i = 7 gives
            // owner 2 and level 1. With i = 0 both spots keep their clean colours.
            Fuellen(brett, {o.x, o.y}, Besitzerfarbe(i % 5));
            Fuellen(brett, {a.x, a.y}, Stufenfarbe(i % 6));
            ++i;
        }
        // Marks and fills write pixels directly, so they are finished before a painter is opened
        // on the picture.
        Umkehren(brett, MarkierungsRechteck(7, m));
        QPainter p(&brett);
        for (int s = 1; s <= 4; ++s) {
            // The pieces stand on fields 5, 14, 23 and 32, spread around the board.
            const Punkt platz = FigurPlatz(s, s * 9 - 4, m);
            p.drawImage(QPoint(platz.x, platz.y),
                        Bild(QStringLiteral("Figur%1").arg(s), {FigurGroesse, FigurGroesse}));
            const Punkt start = Skaliert(SpielerbereichLage(s).Startplatz, m);
            p.drawImage(QPoint(start.x, start.y),
                        Bild(QStringLiteral("Figur%1").arg(s), {FigurGroesse, FigurGroesse}));
        }
        const Punkt bild = Skaliert(SpielerbereichLage(4).Bildplatz, m);
        p.drawImage(QPoint(bild.x, bild.y),
                    Bild(QStringLiteral("Urlaub"), {Skaliert(BildBreite, m), Skaliert(BildHoehe, m)}));
        const Punkt verlierer = Skaliert(SpielerbereichLage(3).Bildplatz, m);
        p.drawImage(QPoint(verlierer.x, verlierer.y),
                    Bild(QStringLiteral("Verlierer3"), {Skaliert(BildBreite, m), Skaliert(BildHoehe, m)}));
        p.setFont(QFont());
        for (int s = 1; s <= 2; ++s) {
            const SpielerLage& l = SpielerbereichLage(s);
            // Takes the upper left corner in unscaled board coordinates. The bounding box of a
            // text is relative to its baseline, so only its size is used; the background is
            // painted first and the text over it.
            const auto text = [&](Punkt at, const QString& t, QColor grund) {
                const Punkt q = Skaliert(at, m);
                const QRect r = p.fontMetrics().boundingRect(t);
                p.fillRect(QRect(QPoint(q.x, q.y), r.size()), grund);
                p.drawText(QRect(QPoint(q.x, q.y), r.size()), Qt::AlignLeft | Qt::AlignTop, t);
            };
            text(l.Name, s == 1 ? QString::fromUtf8("Hägar") : QStringLiteral("Kunigunde"), QColor(Hellgrau));
            if (s == 2) text(l.Rechner, QStringLiteral("(Rechner)"), QColor(Hellgrau));
            text(l.Taler, QStringLiteral("Taler: 30000     "), QColor(Hellgrau));
            text(l.Limit, QStringLiteral("Limit: 0         "), QColor(Hellgrau));
            if (s == 1) text(l.AmZug, QStringLiteral("An der Reihe"), QColor(Tuerkis));
        }
        // The painter is closed before the picture is saved, so that all drawing has reached it.
        p.end();
        ablegen(brett, QStringLiteral("%1_im_spiel.png").arg(QString::fromUtf8(b.Name).toLower()));
    }

    // Pieces, losers and dice at their own size and as the board view shows them.
    QImage figuren(8 * 70, 3 * 70, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the sheet is filled before anything is drawn on it.
    figuren.fill(QColor(0xf4, 0xe7, 0xcb));
    QPainter p(&figuren);
    for (int s = 1; s <= 4; ++s) {
        const QString figur = QStringLiteral("Figur%1").arg(s),
                      verlierer = QStringLiteral("Verlierer%1").arg(s);
        p.drawImage(QPoint((s - 1) * 70 + 4, 4), Bild(figur));
        p.drawImage(QPoint((s - 1) * 70 + 44, 4), Bild(figur, {FigurGroesse, FigurGroesse}));
        // Losers at their own size take columns 4 to 7, to the right of the pieces: s = 1 starts
        // at 4 * 70 + 4 = 284.
        p.drawImage(QPoint((s + 3) * 70 + 4, 4), Bild(verlierer));
        // The larger pictures need two columns each, hence the step of 140.
        p.drawImage(QPoint((s - 1) * 140 + 4, 60), Bild(verlierer, {BildBreite, BildHoehe}));
    }
    // The seven faces fill columns 0 to 6; the last column is left for the two small program
    // pictures below.
    for (int a = 0; a <= 6; ++a) {
        p.drawImage(QPoint(a * 70 + 4, 146), Bild(QStringLiteral("Wuerfel%1").arg(a)));
        p.drawImage(QPoint(a * 70 + 38, 146),
                    Bild(QStringLiteral("Wuerfel%1").arg(a), {WuerfelAnzeige / 2, WuerfelAnzeige / 2}));
    }
    p.drawImage(QPoint(7 * 70 + 4, 146), Bild(QStringLiteral("Kaufrado"), {32, 32}));
    p.drawImage(QPoint(7 * 70 + 40, 146), Bild(QStringLiteral("Kaufrado"), {16, 16}));
    p.end();
    ablegen(figuren, QStringLiteral("figuren_wuerfel.png"));

    QImage wuerfelfeld = Bild(QStringLiteral("Wuerfelfeld"));
    QPainter w(&wuerfelfeld);
    w.drawImage(QPoint(WuerfelImFeld[0].x, WuerfelImFeld[0].y),
                Bild(QStringLiteral("Wuerfel5"), {WuerfelAnzeige, WuerfelAnzeige}));
    w.drawImage(QPoint(WuerfelImFeld[1].x, WuerfelImFeld[1].y),
                Bild(QStringLiteral("Wuerfel2"), {WuerfelAnzeige, WuerfelAnzeige}));
    w.end();
    ablegen(wuerfelfeld, QStringLiteral("wuerfelfeld_im_spiel.png"));

    // Thirteen columns for the ranks and five rows, four for the suits and one for the back. The
    // additional 4 closes the margin at the right and lower edges.
    QImage bogen(13 * (KartenBreite + 4) + 4, 5 * (KartenHoehe + 4) + 4, QImage::Format_ARGB32_Premultiplied);
    bogen.fill(QColor(0, 100, 0));
    QPainter k(&bogen);
    for (int i = 0; i < AnzahlKartenbilder; ++i) {
        // Turns the index back into rank and suit: 6 lands in column 1, row 1, and 52 in column
        // 12, row 3. The back, index 0, gets the fifth row to itself.
        const int spalte = i == 0 ? 0 : (i - 1) / 4, reihe = i == 0 ? 4 : (i - 1) % 4;
        k.drawImage(QPoint(4 + spalte * (KartenBreite + 4), 4 + reihe * (KartenHoehe + 4)),
                    KartenBild(QString::fromUtf8(KartenBildNamen[static_cast<std::size_t>(i)])));
    }
    k.end();
    ablegen(bogen, QStringLiteral("karten.png"));
}
