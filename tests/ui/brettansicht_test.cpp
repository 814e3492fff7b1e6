// The board view on its surfaces: spots filled inside their borders, marks, texts, pictures and repaints.
#include "ui/Brettansicht.h"

#include "model/Spielstand.h"
#include "shell/Befehle.h"
#include "shell/Geometrie.h"
#include "ui/Bilder.h"

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>
#include <set>

namespace {
QPoint AlsQPoint(Punkt p) {
    return {p.x, p.y};
}
QPoint SkalierterOrt(Punkt p) {
    return AlsQPoint(Skaliert(p));
}

// A fresh game and a board view at a scale; counts its repaint requests.
struct Ansicht {
    Brettansicht a;
    int sofort = 0;
    std::vector<QRect> spaeter;
    explicit Ansicht(double m) {
        ProgrammzustandZuruecksetzen(m);
        a.SofortZeichnen = [this] { ++sofort; };
        a.SpaeterZeichnen = [this](const QRect& r) { spaeter.push_back(r); };
        a.SpielfeldErzeugen(QSize(800, 600));
        sofort = 0;
        spaeter.clear();
    }
};

// The pixels where two pictures of the same size differ.
std::vector<QPoint> Unterschiede(const QImage& a, const QImage& b) {
    std::vector<QPoint> d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) d.emplace_back(x, y);
    return d;
}

// Every pixel that a fill changed has the fill colour, and each of its neighbours was changed too or is
// black: the fill stayed inside a black border. The changed pixels also lie inside the spot's outline
// (scaled black lines, with one pixel of room for the rounding of the larger board) and hold the seed.
// The pixels of marke (the owner's number on its strip) may take other colours than the spot's.
void PruefeFleck(const QImage& vorher, const QImage& nachher, const Rechteck& linien, QPoint saat, QRgb farbe,
                 const std::string& wo, const QRect& marke = QRect()) {
    const std::vector<QPoint> d = Unterschiede(vorher, nachher);
    ASSERT_GT(d.size(), 20u) << wo;
    std::set<std::pair<int, int>> geaendert;
    for (QPoint p : d) geaendert.insert({p.x(), p.y()});
    EXPECT_TRUE(geaendert.count({saat.x(), saat.y()})) << wo;
    const QRect umriss(QPoint(Skaliert(linien.Links) - 1, Skaliert(linien.Oben) - 1),
                       QPoint(Skaliert(linien.Rechts) + 1, Skaliert(linien.Unten) + 1));
    int fehler = 0;
    for (QPoint p : d) {
        if ((nachher.pixel(p) != farbe && !marke.contains(p)) || !umriss.contains(p)) ++fehler;
        for (QPoint n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
            if (!vorher.rect().contains(n) || geaendert.count({n.x(), n.y()})) continue;
            if (vorher.pixel(n) != Schwarz) ++fehler;
        }
    }
    EXPECT_EQ(fehler, 0) << wo;
}

std::string Wo(double m, int f, const char* was) {
    return std::string(was) + " field " + std::to_string(f) + " at scale " + std::to_string(m);
}
} // namespace

class BeideMassstaebe : public testing::TestWithParam<double> {};
INSTANTIATE_TEST_SUITE_P(Brett, BeideMassstaebe, testing::Values(1.0, 1.2));

TEST_P(BeideMassstaebe, BesitzerUndStufenFleckenBleibenInIhremRand) {
    Ansicht v(GetParam());
    for (int f = 1; f <= AnzahlFelder; ++f) {
        if (!IstGeschaeft(f)) continue;
        const int p = 1 + f % AnzahlSpieler;
        Spiel.Feld[f].Besitzer = static_cast<uint8_t>(p);
        QImage vorher = v.a.Brettbild().copy();
        v.a.BesitzerAnzeigen(f, false);
        PruefeFleck(vorher, v.a.Brettbild(), BesitzerFleck(f), AlsQPoint(BesitzerPunkt(f)), Besitzerfarbe(p),
                    Wo(GetParam(), f, "owner"), Besitzermarkenplatz(f, GetParam()));
        const int k = 1 + f % AnzahlStufen;
        vorher = v.a.Brettbild().copy();
        v.a.AusbauAnzeigen(k, f);
        PruefeFleck(vorher, v.a.Brettbild(), AusbauFleck(f), AlsQPoint(AusbauPunkt(f)), Stufenfarbe(k),
                    Wo(GetParam(), f, "level"));
    }
    EXPECT_EQ(v.sofort, 2 * 30); // both fills repaint at once
    // Clearing brings back the clean picture's teal and light grey, spot by spot.
    for (int f = 1; f <= AnzahlFelder; ++f) {
        if (!IstGeschaeft(f)) continue;
        v.a.BesitzerAnzeigen(f, true);
        v.a.AusbauAnzeigen(0, f);
    }
    const Ansicht frisch(GetParam());
    EXPECT_EQ(Unterschiede(v.a.Brettbild(), frisch.a.Brettbild()).size(), 0u);
}

TEST_P(BeideMassstaebe, FleckOhneBesitzerIstTuerkisUndAktionsfelderBleibenLeer) {
    Ansicht v(GetParam());
    Spiel.Feld[2].Besitzer = 3;
    v.a.BesitzerAnzeigen(2, false);
    ASSERT_EQ(v.a.Brettbild().pixel(AlsQPoint(BesitzerPunkt(2))), Besitzerfarbe(3));
    Spiel.Feld[2].Besitzer = 0;
    v.a.BesitzerAnzeigen(2, false);
    EXPECT_EQ(v.a.Brettbild().pixel(AlsQPoint(BesitzerPunkt(2))), Tuerkis);
    Spiel.Feld[2].Besitzer = 3;
    v.a.BesitzerAnzeigen(2, false);
    v.a.BesitzerAnzeigen(2, true);
    EXPECT_EQ(v.a.Brettbild().pixel(AlsQPoint(BesitzerPunkt(2))), Tuerkis);
    const QImage vorher = v.a.Brettbild().copy();
    for (int f : {1, 3, 8, 11, 20, 22, 30, 35}) {
        v.a.BesitzerAnzeigen(f, false);
        v.a.AusbauAnzeigen(3, f);
    }
    EXPECT_EQ(v.a.Brettbild(), vorher);
}

TEST_P(BeideMassstaebe, ZweimalMarkiertStelltDasBildWiederHer) {
    Ansicht v(GetParam());
    for (int f = 1; f <= AnzahlFelder; ++f) {
        const QImage vorher = v.a.Brettbild().copy();
        v.spaeter.clear();
        v.a.MarkierungZeichnen(f);
        ASSERT_EQ(v.spaeter.size(), 1u);
        EXPECT_TRUE(v.spaeter[0].isNull()) << "the whole window is repainted later";
        const std::vector<QPoint> d = Unterschiede(vorher, v.a.Brettbild());
        if (!LageVon(f).HatMarkierung) {
            EXPECT_TRUE(d.empty()) << f;
        } else {
            const Rechteck r = MarkierungsRechteck(f);
            const QRect soll(QPoint(r.Links, r.Oben), QPoint(r.Rechts, r.Unten));
            int falsch = 0;
            for (QPoint p : d)
                if (!soll.contains(p) || v.a.Brettbild().pixel(p) != (vorher.pixel(p) ^ 0x00ffffffu))
                    ++falsch;
            EXPECT_EQ(falsch, 0) << f;
            // Every pixel of the rectangle is inverted (none of the board is mid grey).
            EXPECT_GT(d.size(), static_cast<std::size_t>(soll.width() * soll.height() * 9 / 10)) << f;
        }
        v.a.MarkierungZeichnen(f);
        EXPECT_EQ(v.a.Brettbild(), vorher) << f;
    }
}

TEST(BrettansichtTest, GeldzeilenHabenSiebzehnZeichen) {
    const struct {
        const char* anfang;
        int32_t betrag;
        const char* soll;
    } faelle[] = {
        {"Taler: ", 30000, "Taler: 30.000    "},      {"Limit: ", 0, "Limit: 0         "},
        {"Taler: ", -15000, "Taler: -15.000   "},     {"Taler: ", 999, "Taler: 999       "},
        {"Limit: ", -1000, "Limit: -1.000    "},      {"Taler: ", 1234567, "Taler: 1.234.567"},
        {"Taler: ", 1234567890, "Taler: 1.234.567."}, {"Taler: ", -2147483647 - 1, "Taler: -2.147.483"},
        {"Limit: ", 2147483647, "Limit: 2.147.483."},
    };
    for (const auto& fall : faelle) {
        const QString z = Geldzeile(QString::fromLatin1(fall.anfang), fall.betrag);
        EXPECT_EQ(z.size(), 17);
        EXPECT_EQ(z, QString::fromLatin1(fall.soll).leftJustified(17, QLatin1Char(' ')));
    }
}

// The dark pixels of a region: the ink of the texts written there, whatever their background.
std::vector<bool> Tinte(const QImage& bild, const QRect& r) {
    std::vector<bool> t;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) t.push_back(qGray(bild.pixel(x, y)) < 96);
    return t;
}

// The ink of a text written in the view's font at a point of a light grey area.
std::vector<bool> TinteVon(const Brettansicht& a, QPoint ort, const QString& text, const QRect& r) {
    QImage bild(a.SauberesBrett().size(), QImage::Format_RGB32);
    bild.fill(Hellgrau);
    QPainter maler(&bild);
    maler.setFont(a.Schrift());
    maler.setPen(Qt::black);
    maler.drawText(ort + QPoint(0, QFontMetrics(a.Schrift()).ascent()), text);
    return Tinte(bild, r);
}

TEST_P(BeideMassstaebe, StatusZeilenJeNachSitz) {
    Ansicht v(GetParam());
    // The line's place, short of the piece on the start place.
    auto zeile = [](Punkt p, int breite = 84) {
        return QRect(SkalierterOrt(p), QSize(Skaliert(breite), Skaliert(14)));
    };
    const SpielerLage& l1 = SpielerbereichLage(1);
    const SpielerLage& l2 = SpielerbereichLage(2);
    // A seat that plays shows its money.
    EXPECT_EQ(Tinte(v.a.Brettbild(), zeile(l1.Taler)),
              TinteVon(v.a, SkalierterOrt(l1.Taler), QStringLiteral("Taler: 30.000"), zeile(l1.Taler)));
    EXPECT_EQ(Tinte(v.a.Brettbild(), zeile(l1.Limit)),
              TinteVon(v.a, SkalierterOrt(l1.Limit), QStringLiteral("Limit: 0"), zeile(l1.Limit)));
    // A longer amount is overwritten completely by a shorter one: the area looks as if only that was written.
    Spiel.Spieler[1].Taler = -1234567890;
    v.a.StatusAnzeigen();
    EXPECT_EQ(v.sofort, 1);
    Spiel.Spieler[1].Taler = 5;
    v.a.StatusAnzeigen();
    Brettansicht frisch;
    frisch.SpielfeldErzeugen(QSize(800, 600));
    EXPECT_EQ(v.a.Brettbild(), frisch.Brettbild());
    EXPECT_EQ(Tinte(v.a.Brettbild(), zeile(l1.Taler)),
              TinteVon(v.a, SkalierterOrt(l1.Taler), QStringLiteral("Taler: 5"), zeile(l1.Taler)));
    // A seat that does not take part says so, and shows no money.
    Spiel.Spieler[2].SpieltMit = false;
    Brettansicht w;
    w.SpielfeldErzeugen(QSize(800, 600));
    EXPECT_EQ(Tinte(w.Brettbild(), zeile(l2.SpieltNichtMit)),
              TinteVon(w, SkalierterOrt(l2.SpieltNichtMit), QStringLiteral("spielt nicht mit"),
                       zeile(l2.SpieltNichtMit)));
    EXPECT_EQ(w.Brettbild().copy(zeile(l2.Limit)), w.SauberesBrett().copy(zeile(l2.Limit)));
    // Its name is there all the same.
    EXPECT_EQ(Tinte(w.Brettbild(), zeile(l2.Name, 70)),
              TinteVon(w, SkalierterOrt(l2.Name), Spiel.Spielername[2], zeile(l2.Name, 70)));
}

TEST_P(BeideMassstaebe, UrlaubUndVerlierer) {
    Ansicht v(GetParam());
    const QRect platz(SkalierterOrt(SpielerbereichLage(3).Bildplatz),
                      QSize(Skaliert(SicherungBreite), Skaliert(SicherungHoehe)));
    const QImage vorher = v.a.Brettbild().copy();
    Spiel.Spieler[3].ImUrlaub = true;
    v.a.UrlaubsbildZeigen(3);
    const QImage imUrlaub = v.a.Brettbild().copy();
    const std::vector<QPoint> d = Unterschiede(vorher, imUrlaub);
    ASSERT_FALSE(d.empty());
    for (QPoint p : d) ASSERT_TRUE(platz.contains(p)) << p.x() << "," << p.y();
    // On vacation, the money lines are not written over the picture.
    Spiel.Spieler[3].Taler = 777;
    v.a.StatusAnzeigen();
    EXPECT_EQ(v.a.Brettbild(), imUrlaub);
    Spiel.Spieler[3].ImUrlaub = false;
    Spiel.Spieler[3].Taler = 30000;
    v.a.UrlaubsbildEntfernen(3);
    EXPECT_EQ(v.a.Brettbild(), vorher);

    // A loser on field 7: the piece leaves the board, the crying face covers the area.
    v.a.FigurVersetzen(4, 0, 7);
    Spiel.Spieler[4].Position = 7;
    const QPoint slot = AlsQPoint(FigurPlatz(4, 7));
    Spiel.Spieler[4].Verloren = true;
    Spiel.Spieler[4].SpieltMit = false;
    v.a.VerliererZeigen(4);
    EXPECT_EQ(v.a.Brettbild().copy(QRect(slot, QSize(17, 17))),
              v.a.SauberesBrett().copy(QRect(slot, QSize(17, 17))));
    const QPoint bild = SkalierterOrt(SpielerbereichLage(4).Bildplatz);
    QImage soll = Bild(QStringLiteral("Verlierer4"), QSize(Skaliert(BildBreite), Skaliert(BildHoehe)))
                      .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(v.a.Brettbild().copy(QRect(bild, soll.size())), soll);
    // The loser's area stays as it is when the money is redrawn.
    const QImage danach = v.a.Brettbild().copy();
    v.a.StatusAnzeigen();
    EXPECT_EQ(v.a.Brettbild(), danach);
}

TEST_P(BeideMassstaebe, FigurenZiehenFeldFuerFeldUndTeilenSichEinFeld) {
    Ansicht v(GetParam());
    const QImage leer = v.a.SauberesBrett();
    auto stelle = [](const QImage& b, QPoint o) { return b.copy(QRect(o, QSize(17, 17))); };
    for (int p = 1; p <= AnzahlSpieler; ++p)
        EXPECT_NE(stelle(v.a.Brettbild(), AlsQPoint(Startplatz(p))), stelle(leer, AlsQPoint(Startplatz(p))));
    v.a.FigurVersetzen(1, 0, 1);
    ASSERT_EQ(v.spaeter.size(), 2u);
    const QPoint start = AlsQPoint(Startplatz(1));
    // From (A.x + 10, A.y + 10) to (A.x + 28, A.y + 28), the far corner outside as a window system counts.
    EXPECT_EQ(v.spaeter[0], QRect(start + QPoint(10, 10), start + QPoint(27, 27)));
    EXPECT_EQ(stelle(v.a.Brettbild(), start), stelle(leer, start));
    v.a.FigurVersetzen(2, 0, 1);
    for (int p : {1, 2}) {
        QImage soll = stelle(leer, AlsQPoint(FigurPlatz(p, 1)));
        QPainter(&soll).drawImage(0, 0, v.a.Figur(p));
        EXPECT_EQ(stelle(v.a.Brettbild(), AlsQPoint(FigurPlatz(p, 1))), soll) << p;
    }
    for (int f = 1; f < 6; ++f) v.a.FigurVersetzen(1, f, f + 1);
    for (int f = 1; f <= 5; ++f)
        EXPECT_EQ(stelle(v.a.Brettbild(), AlsQPoint(FigurPlatz(1, f))),
                  stelle(leer, AlsQPoint(FigurPlatz(1, f))))
            << f;
    QImage soll = stelle(leer, AlsQPoint(FigurPlatz(2, 1)));
    QPainter(&soll).drawImage(0, 0, v.a.Figur(2));
    EXPECT_EQ(stelle(v.a.Brettbild(), AlsQPoint(FigurPlatz(2, 1))), soll);
}

TEST_P(BeideMassstaebe, WuerfelUndZusammensetzen) {
    Ansicht v(GetParam());
    v.a.WuerfelZeigen(3, 6);
    ASSERT_EQ(v.spaeter.size(), 1u);
    EXPECT_EQ(v.spaeter[0], QRect(Skaliert(460), Skaliert(270), 154, 100));
    for (auto [augen, ort] : {std::pair{3, QPoint(10, 25)}, std::pair{6, QPoint(80, 25)}}) {
        QImage soll = Bild(QStringLiteral("Wuerfelfeld"))
                          .convertToFormat(QImage::Format_RGB32)
                          .copy(QRect(ort, QSize(64, 64)));
        // The face on the blank die, as the panel shows the dice first.
        QPainter maler(&soll);
        maler.drawImage(0, 0, Bild(QStringLiteral("Wuerfel0"), QSize(64, 64)));
        maler.drawImage(0, 0, Bild(QStringLiteral("Wuerfel%1").arg(augen), QSize(64, 64)));
        maler.end();
        EXPECT_EQ(v.a.Wuerfelfeld().copy(QRect(ort, QSize(64, 64))), soll) << augen;
    }
    v.a.SpielfeldZusammensetzen();
    const QImage& r = v.a.Rueckpuffer();
    EXPECT_EQ(r.size(), QSize(800, 600));
    EXPECT_EQ(r.pixel(5, 5), Fenstergruen);
    EXPECT_EQ(r.copy(QRect(10, 10, Skaliert(420), Skaliert(420))), v.a.Brettbild());
    EXPECT_EQ(r.copy(QRect(Skaliert(460), Skaliert(280), 150, 150)), v.a.Wuerfelfeld());
    EXPECT_EQ(r.copy(QRect(Skaliert(460), Skaliert(10), 150, 240)),
              Bild(QStringLiteral("Statusfeld")).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(r.pixel(Skaliert(460) + 75, Skaliert(250) + 10), Fenstergruen);
}

TEST_P(BeideMassstaebe, NeuZeichnenGleichtEinemFrischenBrett) {
    Ansicht v(GetParam());
    Spiel.Feld[2].Besitzer = 1;
    v.a.BesitzerAnzeigen(2, false);
    v.a.AusbauAnzeigen(4, 2);
    v.a.MarkierungZeichnen(9);
    v.a.FigurVersetzen(3, 0, 1);
    v.a.FigurVersetzen(3, 1, 2);
    Spiel.Spieler[3].Position = 2;
    Spiel.Spieler[2].Verloren = true;
    Spiel.Spieler[2].SpieltMit = false;
    Spiel.Spielername[4] = QStringLiteral("Xaver");
    Spiel.Spieler[4].Automatisch = true;
    Spiel.Feld[2].Besitzer = 0;
    v.a.SpielfeldNeuZeichnen();
    // The same state drawn from scratch: a view made in the middle of a game shows the loser's picture and
    // the moved piece by itself.
    Brettansicht frisch;
    frisch.SpielfeldErzeugen(QSize(800, 600));
    const QImage soll = frisch.Brettbild();
    EXPECT_EQ(Unterschiede(v.a.Brettbild(), soll).size(), 0u);
}
