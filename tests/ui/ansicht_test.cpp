// The board at any zoom and pixel ratio: the presentation transform, clicks through it, the view menu, the
// remembered window, pictures drawn at the screen's own pixel size, and paints of the changed areas only.
// The ratio is the process's (QT_SCALE_FACTOR): ctest runs this suite at 1 and again at 2.
#include "Fenstertest.h"

#include "model/Spielstand.h"
#include "platform/Ansicht.h"
#include "shell/Befehle.h"
#include "shell/Geometrie.h"
#include "shops/Feldauskunft.h"
#include "ui/Bilder.h"
#include "ui/Darstellung.h"
#include "ui/Fensterzustand.h"
#include "ui/Fuellen.h"
#include "ui/Kasinofenster.h"
#include "ui/Schaubild.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QToolTip>
#include <cmath>

namespace {
// Rounds to the nearest integer in both directions, halves away from zero, where a plain cast
// would cut toward zero and shift a click by up to a pixel.
QPoint Gerundet(QPointF p) {
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

// The client point that shows a page point.
QPointF ClientPunkt(const Darstellung& d, QPointF seite) {
    // The sum in the numerator is in device pixels; dividing by the pixel ratio gives the client's
    // own units. The result stays fractional, so that SeitenPunkt can be checked as its exact
    // inverse; callers that need a real mouse position round it with Gerundet.
    return QPointF((d.Ursprung().x() + seite.x() * d.Faktor()) / d.Pixelverhaeltnis(),
                   (d.Ursprung().y() + seite.y() * d.Faktor()) / d.Pixelverhaeltnis());
}

// The middle of each target of the hit test, in page coordinates: fields 1..38 and the areas 39..42.
std::vector<std::pair<int, QPointF>> Trefferziele() {
    std::vector<std::pair<int, QPointF>> ziele;
    // Takes the middle of both spans, adds 20 and only then scales. With Massstab 1, a span from
    // 10 to 30 gives 40; with 1.2 it gives 48. Massstab is read at the call, so the list holds
    // only for the scale in force then.
    const auto mitte = [](Spanne x, Spanne y) {
        return QPointF(((x.Von + x.Bis) / 2.0 + 20) * Massstab, ((y.Von + y.Bis) / 2.0 + 20) * Massstab);
    };
    for (int f = 1; f <= AnzahlFelder; ++f)
        ziele.push_back({f, mitte(LageVon(f).TrefferX, LageVon(f).TrefferY)});
    // Player p is reported as 38 + p, the number TrefferTest expects in Spiel.GewaehltesFeld after
    // a double click on that area.
    for (int p = 1; p <= AnzahlSpieler; ++p)
        ziele.push_back({38 + p, mitte(SpielerbereichLage(p).TrefferX, SpielerbereichLage(p).TrefferY)});
    return ziele;
}

// Counts the client area's paints and the pixels they covered.
struct Malzaehler : QObject {
    int Malungen = 0;
    long Flaeche = 0;
    // Only watches: it has to be installed on the widget whose paints are counted. The areas are
    // in client units, not device pixels, and since the rectangles of a region do not overlap,
    // their sum is the painted area.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++Malungen;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                Flaeche += static_cast<long>(r.width()) * r.height();
        }
        // False passes the event on to the widget. With true the paint would be swallowed and the
        // area would never be drawn.
        return false;
    }
};

// The share of aligned 2 × 2 blocks of a rectangle that are not of one colour.
double GemischteBloecke(const QImage& bild, const QRect& r) {
    // Blocks are counted from the rectangle's own corner, not the image's, so a caller looking for
    // enlarged pixels must pass a corner that falls on a block boundary. An odd last row or column
    // is left out: 5 × 4 pixels give 4 blocks. The rectangle must lie inside the image.
    int bloecke = 0, gemischt = 0;
    for (int y = r.top(); y + 1 <= r.bottom(); y += 2)
        for (int x = r.left(); x + 1 <= r.right(); x += 2) {
            ++bloecke;
            const QRgb a = bild.pixel(x, y);
            if (bild.pixel(x + 1, y) != a || bild.pixel(x, y + 1) != a || bild.pixel(x + 1, y + 1) != a)
                ++gemischt;
        }
    // A rectangle too small for a single block yields 0 instead of a division by zero.
    return bloecke ? static_cast<double>(gemischt) / bloecke : 0;
}
} // namespace

TEST(DarstellungTest, SeiteLiegtMittigOderObenLinksUndPunkteFindenZurueck) {
    const struct {
        QSize seite;
        double zoom, dpr;
        QSize client;
        bool mittig;
        QPoint ursprung; // device pixels
    } faelle[] = {
        {{712, 524}, 1.0, 1.0, {800, 579}, false, {0, 0}},
        {{712, 524}, 1.0, 1.0, {800, 580}, true, {44, 28}},
        {{712, 524}, 2.0, 1.0, {1920, 1100}, true, {248, 26}},
        {{712, 524}, 1.0, 2.0, {960, 550}, true, {248, 26}},
        {{712, 524}, 3.0, 1.0, {800, 600}, true, {0, 0}},
        {{712, 524}, 0.5, 1.5, {800, 600}, true, {333, 254}},
    };
    for (const auto& f : faelle) {
        const Darstellung d(f.seite, f.zoom, f.dpr, f.client, f.mittig);
        EXPECT_EQ(d.Ursprung(), f.ursprung) << f.zoom << " " << f.dpr;
        EXPECT_DOUBLE_EQ(d.Faktor(), f.zoom * f.dpr);
        for (QPointF seite : {QPointF(0, 0), QPointF(365, 395), QPointF(711.5, 523.5)}) {
            const QPointF zurueck = d.SeitenPunkt(ClientPunkt(d, seite));
            EXPECT_NEAR(zurueck.x(), seite.x(), 1e-9);
            EXPECT_NEAR(zurueck.y(), seite.y(), 1e-9);
        }
        // A page rectangle's client rectangle holds all of its device pixels.
        const QRect r(100, 50, 17, 17);
        const QRect g = d.Geraet(r);
        const QRect c = d.Client(r);
        EXPECT_LE(c.left() * f.dpr, g.left());
        EXPECT_GE((c.right() + 1) * f.dpr, g.right() + 1);
    }
    EXPECT_TRUE(Darstellung({712, 524}, 0.5, 2.0, {800, 600}).PixelGenau());
    EXPECT_FALSE(Darstellung({712, 524}, 1.0, 1.25, {800, 600}).PixelGenau());
}

TEST(DarstellungTest, ZoomstufenVonFuenfzigBisDreihundert) {
    EXPECT_DOUBLE_EQ(NaechsterZoom(1.0, 1), 1.1);
    EXPECT_DOUBLE_EQ(NaechsterZoom(1.1, -1), 1.0);
    // A zoom between two steps, as fitting to the window can produce, goes to the neighbouring
    // step in the wanted direction: 1.96 lies between 1.75 and 2.0.
    EXPECT_DOUBLE_EQ(NaechsterZoom(1.96, 1), 2.0);
    EXPECT_DOUBLE_EQ(NaechsterZoom(1.96, -1), 1.75);
    EXPECT_DOUBLE_EQ(NaechsterZoom(3.0, 1), 3.0);
    EXPECT_DOUBLE_EQ(NaechsterZoom(0.5, -1), 0.5);
    EXPECT_DOUBLE_EQ(NaechsterZoom(4.2, -1), 3.0);
    // Above the highest step, enlarging keeps the value; falling back to 3.0 would make the board
    // smaller on a command to enlarge it.
    EXPECT_DOUBLE_EQ(NaechsterZoom(4.2, 1), 4.2);
    // The tighter direction decides: the width allows 1424 / 712 = 2.0, the height would allow
    // about 3.8. In the next line the height limits, 262 / 524 = 0.5.
    EXPECT_DOUBLE_EQ(PassenderZoom({712, 524}, {1424, 2000}), 2.0);
    EXPECT_DOUBLE_EQ(PassenderZoom({712, 524}, {2000, 262}), 0.5);
}

// Every spot of a board drawn for any scale is a closed rectangle: a fill from its seed point changes
// exactly the pixels the zoomed view fills.
TEST(DarstellungTest, FleckenSindBeiJedemMassstabGeschlossen) {
    for (double m : {0.6, 1.5, 2.43, 3.6, 7.2}) {
        const QImage bild = Brettbild(m);
        ASSERT_EQ(bild.width(), Skaliert(BrettGroesse, m));
        for (int f = 1; f <= AnzahlFelder; ++f) {
            if (!IstGeschaeft(f)) continue;
            for (auto [linien, saat] : {std::pair{BesitzerFleck(f), BesitzerPunkt(f, m)},
                                        std::pair{AusbauFleck(f), AusbauPunkt(f, m)}}) {
                const QRect gebiet = Fleckgebiet(linien, m);
                // Each fill starts from a fresh copy, so that an earlier spot cannot act as a
                // border or hide a leak of this one.
                QImage gefuellt = bild;
                const int n = Fuellen(gefuellt, QPoint(saat.x, saat.y), qRgb(1, 2, 3));
                // A gap in the border would let the fill run out and give a larger count; a seed
                // on a line or a spot cut in two would give another count than the full rectangle.
                // The count alone does not say where the pixels lie, which the comparison below
                // settles.
                EXPECT_EQ(n, gebiet.width() * gebiet.height()) << "field " << f << " at " << m;
                QImage soll(gebiet.size(), QImage::Format_RGB32);
                soll.fill(qRgb(1, 2, 3));
                EXPECT_EQ(gefuellt.copy(gebiet), soll) << "field " << f << " at " << m;
            }
        }
    }
}

// At factor 1 the one renderer draws what the layout's own drawing operations give on its clean board: spots
// flood-filled from their seeds, texts on their backgrounds, pictures and pieces copied, marks inverted.
TEST(DarstellungTest, BrettBeiFaktorEinsWieMitDenZeichenoperationenDesLayouts) {
    for (double massstab : {1.0, 1.2}) {
        Massstab = massstab;
        SpielZuruecksetzen(true);
        SpielfeldAufbauen();
        Brettansicht a;
        a.SpielfeldErzeugen(QSize(800, 600));
        for (const auto& [f, p] : {std::pair{2, 1}, std::pair{6, 2}, std::pair{27, 3}, std::pair{33, 4}}) {
            Spiel.Feld[f].Besitzer = static_cast<uint8_t>(p);
            a.BesitzerAnzeigen(f, false);
        }
        a.AusbauAnzeigen(3, 2);
        a.AusbauAnzeigen(5, 33);
        a.FigurVersetzen(1, 0, 5);
        a.FigurVersetzen(2, 0, 14);
        Spiel.Spieler[3].Taler = -1234567;
        a.StatusAnzeigen();
        Spiel.Spieler[3].Taler = 77;
        a.StatusAnzeigen();
        Spiel.Spieler[2].ImUrlaub = true;
        a.UrlaubsbildZeigen(2);
        Spiel.Spieler[4].Verloren = true;
        a.VerliererZeigen(4);
        Spiel.AmZug = 3;
        a.AmZugAnzeigen();
        a.MarkierungZeichnen(9);
        a.MarkierungZeichnen(24);

        QImage soll = a.SauberesBrett().copy();
        const auto punkt = [](Punkt p) { return QPoint(p.x, p.y); };
        for (int f : {2, 6, 27, 33})
            Fuellen(soll, punkt(BesitzerPunkt(f)), Besitzerfarbe(a.Inhalt().Besitzer[f]));
        for (int f : {2, 33}) Fuellen(soll, punkt(AusbauPunkt(f)), a.Inhalt().Ausbau[f]);
        {
            QPainter p(&soll);
            const QFont schrift = a.Schrift();
            p.setFont(schrift);
            for (const Brettinhalt::Text& t : a.Inhalt().Texte) {
                p.fillRect(t.Flaeche, QColor::fromRgb(t.Hintergrund));
                p.drawText(t.Ort + QPoint(0, QFontMetrics(schrift).ascent()), t.Inhalt);
            }
            for (int f : {2, 6, 27, 33})
                SitzmarkeMalen(p, Besitzermarkenplatz(f, massstab), a.Inhalt().Besitzer[f]);
            for (int s = 1; s <= AnzahlSpieler; ++s) SitzmarkeMalen(p, Spielermarkenplatz(s, massstab), s);
            const QSize bild(Skaliert(BildBreite), Skaliert(BildHoehe));
            const auto bildplatz = [&punkt](int s) {
                return punkt(Skaliert(SpielerbereichLage(s).Bildplatz));
            };
            p.drawImage(bildplatz(2), Bild(QStringLiteral("Urlaub"), bild));
            p.drawImage(bildplatz(4), Bild(QStringLiteral("Verlierer4"), bild));
            for (int s = 1; s <= AnzahlSpieler; ++s)
                if (const auto& ort = a.Inhalt().Figur[s]) p.drawImage(*ort, a.Figur(s));
        }
        for (int f : {9, 24}) {
            const Rechteck r = MarkierungsRechteck(f);
            for (int y = r.Oben; y <= r.Unten; ++y)
                for (int x = r.Links; x <= r.Rechts; ++x) soll.setPixel(x, y, soll.pixel(x, y) ^ 0x00ffffffu);
        }
        const QImage bild = a.Brettbild();
        ASSERT_EQ(bild.size(), soll.size());
        int anders = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) anders += bild.pixel(x, y) != soll.pixel(x, y);
        EXPECT_EQ(anders, 0) << "scale " << massstab;
    }
}

TEST(DarstellungTest, GemerkterZustandAusDerDatei) {
    QTemporaryDir ordner;
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    EXPECT_FALSE(FensterzustandLesen().Gemerkt);
    // The file may hold anything: a number outside the range is drawn to its limit (9 becomes 3.0,
    // 0.1 becomes 0.5), an unknown state counts as normal, and a zoom that is no number means
    // fitting to the window, just like "anpassen".
    const struct {
        const char* zustand;
        const char* zoom;
        Fensterzustand::Art art;
        std::optional<double> soll;
    } faelle[] = {
        {"maximiert", "anpassen", Fensterzustand::Art::Maximiert, std::nullopt},
        {"vollbild", "1.25", Fensterzustand::Art::Vollbild, 1.25},
        {"normal", "9", Fensterzustand::Art::Normal, 3.0},
        {"quer", "0.1", Fensterzustand::Art::Normal, 0.5},
        {"", "Unsinn", Fensterzustand::Art::Normal, std::nullopt},
    };
    for (const auto& f : faelle) {
        {
            // The settings object lives only in this block; its destructor writes the file, which
            // the read below depends on. The keys are spelled out here so that the test also fixes
            // the file's format.
            QSettings ini(FensterzustandDatei(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Fenster/Zustand"), QString::fromLatin1(f.zustand));
            ini.setValue(QStringLiteral("Ansicht/Zoom"), QString::fromLatin1(f.zoom));
        }
        const Fensterzustand z = FensterzustandLesen();
        EXPECT_TRUE(z.Gemerkt);
        EXPECT_EQ(z.Zustand, f.art) << f.zustand;
        EXPECT_EQ(z.Zoom, f.soll) << f.zoom;
    }
    Fensterzustand z;
    z.Gemerkt = true;
    // The length is given because the bytes contain a zero, at which a plain C string would end
    // after two bytes. The round trip must keep such binary geometry whole.
    z.Geometrie = QByteArray("\x01\x02\x00\x03", 4);
    z.Zustand = Fensterzustand::Art::Vollbild;
    z.Zoom = 1.75;
    ASSERT_TRUE(FensterzustandSchreiben(z));
    EXPECT_EQ(FensterzustandLesen(), z);
    QDir::setCurrent(vorher);
}

class AnsichtTest : public FensterTest {
protected:
    // Usable only after Starten, since it asks the running program's window.
    double Dpr() { return F().Flaeche()->devicePixelRatioF(); }
};

TEST_F(AnsichtTest, AnsichtsmenueNachDenEinstellungen) {
    Starten();
    QStringList titel;
    for (QAction* a : F().menuBar()->actions()) titel << a->text();
    EXPECT_EQ(titel, (QStringList{QStringLiteral("&Spiel"), QStringLiteral("&Einkaufen"),
                                  QStringLiteral("&Verkaufen"), QStringLiteral("Verh&andeln"),
                                  QStringLiteral("Einste&llungen"), QStringLiteral("&Ansicht"),
                                  QStringLiteral("&Hilfe")}));
    const struct {
        int befehl;
        const char* text;
        QKeySequence taste;
    } punkte[] = {
        {701, "&Größer", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {702, "&Kleiner", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {703, "&Originalgröße", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {704, "An &Fenster anpassen", QKeySequence(Qt::CTRL | Qt::Key_9)},
        {705, "&Vollbild", QKeySequence(Qt::Key_F11)},
        {706, "&Spielverlauf", QKeySequence(Qt::CTRL | Qt::Key_L)},
    };
    QList<QAction*> eintraege;
    for (QAction* a : F().Ansichtsmenue()->actions())
        if (!a->isSeparator()) eintraege << a;
    ASSERT_EQ(eintraege.size(), static_cast<qsizetype>(std::size(punkte)));
    for (std::size_t i = 0; i < std::size(punkte); ++i) {
        QAction* a = eintraege[static_cast<qsizetype>(i)];
        EXPECT_EQ(a->data().toInt(), punkte[i].befehl);
        EXPECT_EQ(a->text(), QString::fromUtf8(punkte[i].text));
        EXPECT_EQ(a->shortcut(), punkte[i].taste) << punkte[i].befehl;
        EXPECT_EQ(F().Menuepunkt(punkte[i].befehl), a);
    }
    // The keys act on the window, also while the menu is gray during a move.
    Ansicht().FigurUnterwegs = true;
    F().Ansichtsmenue()->popup(QPoint(0, 0));
    F().Ansichtsmenue()->hide();
    EXPECT_FALSE(F().Menuepunkt(701)->isEnabled());
    Taste(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(F().Lage().Zoom(), 1.1);
    Taste(Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(F().Lage().Zoom(), 1.0);
    Ansicht().FigurUnterwegs = false;
    F().Ansichtsmenue()->popup(QPoint(0, 0));
    F().Ansichtsmenue()->hide();
    EXPECT_TRUE(F().Menuepunkt(701)->isEnabled());
    F().Menuepunkt(704)->trigger();
    EXPECT_FALSE(F().Zoomwahl().has_value());
    EXPECT_TRUE(F().Menuepunkt(704)->isChecked());
    EXPECT_DOUBLE_EQ(F().Lage().Zoom(),
                     PassenderZoom(F().Lage().Seite(), F().Rollbereich()->maximumViewportSize()));
}

// A double click in the middle of each field and player area finds it at every zoom, however the page
// lies in the window and is scrolled.
class TrefferTest : public AnsichtTest, public testing::WithParamInterface<double> {};
INSTANTIATE_TEST_SUITE_P(Zoom, TrefferTest, testing::Values(0.5, 1.25, 2.5));

TEST_P(TrefferTest, JedeMitteTrifftIhrFeld) {
    Starten();
    F().ZoomSetzen(GetParam());
    QTest::qWait(20);
    // From 1.25 on the page is larger than the window and scrolls.
    EXPECT_EQ(F().Flaeche()->width() > F().Rollbereich()->viewport()->width(), GetParam() > 1.2);
    for (const auto& [f, seite] : Trefferziele()) {
        // The point is relative to the whole drawing area, not the visible part. ensureVisible
        // takes the same coordinates, so the click point stays valid after scrolling.
        const QPoint client = Gerundet(ClientPunkt(F().Lage(), seite));
        F().Rollbereich()->ensureVisible(client.x(), client.y(), 20, 20);
        QApplication::processEvents();
        // Cleared before each click, otherwise the hit of the previous target could pass for a new
        // one.
        Spiel.GewaehltesFeld = 0;
        QTest::mouseDClick(F().Flaeche(), Qt::LeftButton, {}, client);
        EXPECT_EQ(Spiel.GewaehltesFeld, f) << "zoom " << GetParam() << ", ratio " << Dpr();
    }
}

TEST_F(AnsichtTest, ZoomHinUndZurueckStelltAllesWiederHer) {
    Starten();
    // Everything that a change of zoom can move, in one value. The defaulted comparison covers
    // each member, so one added later is checked as well.
    struct Bild {
        QPoint Ursprung;
        double Faktor;
        QRect Knopf;
        QSize Flaeche;
        QRect Fenster;
        bool operator==(const Bild&) const = default;
    };
    const auto jetzt = [this] {
        return Bild{F().Lage().Ursprung(), F().Lage().Faktor(), F().WuerfelKnopf()->geometry(),
                    F().Flaeche()->size(), F().geometry()};
    };
    const Bild anfang = jetzt();
    EXPECT_EQ(anfang.Knopf, QRect(564, 450, 130, 30));
    for (int schritte : {1, 3}) {
        for (int i = 0; i < schritte; ++i) F().AnsichtBefehl(701);
        EXPECT_NE(jetzt().Faktor, anfang.Faktor);
        EXPECT_GT(jetzt().Knopf.width(), anfang.Knopf.width());
        for (int i = 0; i < schritte; ++i) F().AnsichtBefehl(702);
        EXPECT_TRUE(jetzt() == anfang) << schritte;
    }
    F().AnsichtBefehl(704);
    // The fitted state is kept to show that leaving it by a step and by the original size, then
    // fitting again, leads to the same layout.
    const Bild passend = jetzt();
    F().AnsichtBefehl(702);
    F().AnsichtBefehl(703);
    EXPECT_TRUE(jetzt() == anfang);
    F().AnsichtBefehl(704);
    EXPECT_TRUE(jetzt() == passend);
    F().AnsichtBefehl(703);
    // Full screen and back: the fixed window over the free area again.
    F().AnsichtBefehl(705);
    QTest::qWait(50);
    EXPECT_TRUE(F().isFullScreen());
    F().AnsichtBefehl(705);
    QTest::qWait(50);
    EXPECT_FALSE(F().isFullScreen());
    const Bild danach = jetzt();
    // The single parts are compared before the whole, so that a failure names the part that did
    // not return.
    EXPECT_EQ(danach.Fenster, anfang.Fenster);
    EXPECT_EQ(danach.Flaeche, anfang.Flaeche);
    EXPECT_EQ(danach.Ursprung, anfang.Ursprung);
    EXPECT_TRUE(jetzt() == anfang);
    // Equal limits mean that the window cannot be resized again once full screen has been left.
    EXPECT_EQ(F().minimumSize(), F().maximumSize());
}

TEST_F(AnsichtTest, GrosserSchirmMaximiertUndMerktSichDasFenster) {
    const QRect schirm(0, 0, 1920, 1080);
    Starten(schirm.size());
    EXPECT_FALSE(F().Klassisch());
    EXPECT_TRUE(F().isMaximized());
    EXPECT_TRUE(F().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(F().Zoomwahl().has_value());
    // The board fills the window: the page fits exactly in one direction.
    const QSize raum = F().Rollbereich()->maximumViewportSize();
    const QSize seite = F().Lage().Clientgroesse();
    // One direction fills the room and the other may leave a margin, depending on the proportions
    // of the window.
    EXPECT_TRUE(seite.width() == raum.width() || seite.height() == raum.height());
    F().showNormal();
    F().setGeometry(100, 80, 900, 700);
    F().ZoomSetzen(1.25);
    QTest::qWait(50);
    // Read back after the wait instead of trusting the requested values, since the window system
    // has the last word on the geometry.
    const QRect vorher = F().geometry();
    // The witness holds a plain pointer to the window's view, so it is detached before the program
    // is destroyed. Starten connects it to the new view.
    Loesen(&Zeuge);
    Programm.reset();
    // The file lies in the game's folder, and nowhere else.
    EXPECT_TRUE(QFileInfo::exists(Ordner.filePath(QStringLiteral("Kaufrado.ini"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(VorherigerOrdner).filePath(QStringLiteral("Kaufrado.ini"))));
    Starten(schirm.size());
    EXPECT_FALSE(F().isMaximized());
    EXPECT_EQ(F().geometry(), vorher);
    EXPECT_EQ(F().Zoomwahl(), 1.25);
    // The program ends in full screen here. The next start must come up the same way and still
    // know the normal geometry to return to.
    F().AnsichtBefehl(705);
    QTest::qWait(50);
    Loesen(&Zeuge);
    Programm.reset();
    Starten(schirm.size());
    EXPECT_TRUE(F().isFullScreen());
    F().AnsichtBefehl(705);
    QTest::qWait(50);
    EXPECT_EQ(F().geometry(), vorher);
}

TEST_F(AnsichtTest, KleinerSchirmMerktSichDenZoom) {
    Starten();
    EXPECT_TRUE(F().Klassisch());
    EXPECT_EQ(F().Zoomwahl(), 1.0);
    F().AnsichtBefehl(702);
    Loesen(&Zeuge);
    Programm.reset();
    Starten();
    // An exact comparison: the zoom must survive the file without losing digits.
    EXPECT_EQ(F().Zoomwahl(), 0.9);
    EXPECT_DOUBLE_EQ(F().Lage().Zoom(), 0.9);
}

// At twice the pixels, text, borders and faces are drawn for them: an enlarged picture would leave every
// aligned 2 × 2 block of one colour.
TEST_F(AnsichtTest, DoppelteDichteWirdNeuGezeichnet) {
    Starten();
    // Dividing by the ratio gives factor 2 in both runs: zoom 2 at ratio 1, zoom 1 at ratio 2. The
    // doubled rectangles below rely on it.
    F().ZoomSetzen(2.0 / Dpr());
    const QImage schirm = F().Flaeche()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Darstellung& d = F().Lage();
    ASSERT_DOUBLE_EQ(d.Faktor(), 2.0);
    const QPoint brett(d.GeraetX(BrettUrsprung), d.GeraetY(BrettUrsprung));
    // Player 1's area with its name and money, the field names of the bottom row, the legend.
    const auto flaeche = [&](QRect seite) { return QRect(brett + seite.topLeft() * 2, seite.size() * 2); };
    const QRect bereiche[] = {
        flaeche(QRect(Skaliert(83), Skaliert(90), Skaliert(100), Skaliert(75))),
        flaeche(QRect(Skaliert(50), Skaliert(368), Skaliert(300), Skaliert(40))),
        QRect(d.GeraetX(Skaliert(LegendeLage.x)), d.GeraetY(Skaliert(LegendeLage.y)), 300, 480)};
    // The test tells the two apart: the layout's own board enlarged has no mixed block.
    const QImage vergroessert = F().Ansicht().Brettbild().scaled(F().Ansicht().Brettbild().size() * 2);
    for (const QRect& r : bereiche) {
        ASSERT_TRUE(schirm.rect().contains(r));
        EXPECT_GT(GemischteBloecke(schirm, r), 0.05) << r.x() << "," << r.y();
        const QRect imBrett = r.translated(-brett);
        // A rectangle that is not wholly on the board has no counterpart in the enlarged picture
        // and skips the counter-check.
        if (vergroessert.rect().contains(imBrett)) {
            EXPECT_EQ(GemischteBloecke(vergroessert, imBrett), 0.0);
        }
    }
}

TEST_F(AnsichtTest, NurGeaenderteFlaechenWerdenGemalt) {
    Starten();
    for (double zoom : {1.0, 1.5}) {
        F().ZoomSetzen(zoom);
        // Lets the paints caused by the zoom finish before the counter is installed.
        QTest::qWait(20);
        Malzaehler zaehler;
        F().Flaeche()->installEventFilter(&zaehler);
        // A step of a piece: the two places of the piece, nothing else.
        Brett().FigurVersetzen(1, 0, 1);
        QTest::qWait(20);
        EXPECT_EQ(zaehler.Malungen, 1) << zoom;
        const double seite = (FigurGroesse + 1) * zoom + 4; // a margin for the rounding to client pixels
        // Room for two squares, the old and the new place. Repainting the rectangle around both,
        // or the whole board, would go beyond it once the places lie far enough apart.
        EXPECT_LE(zaehler.Flaeche, static_cast<long>(2 * seite * seite)) << zoom;
        // A loaded game with thirty developed shops: all drawn in one paint.
        zaehler.Malungen = 0;
        Brett().SpielfeldNeuZeichnen();
        for (int f = 1; f <= AnzahlFelder; ++f) {
            if (!IstGeschaeft(f)) continue;
            // Spreads owners 1 to 4 and, below, the values 1 to 5 over the shops: field 7 gets
            // owner 4 and value 3.
            Spiel.Feld[f].Besitzer = static_cast<uint8_t>(1 + f % 4);
            Brett().BesitzerAnzeigen(f, false);
            Brett().AusbauAnzeigen(1 + f % 5, f);
        }
        Brett().StatusAnzeigen();
        QTest::qWait(20);
        // Qt gathers update requests until the event loop runs, so the many calls above end in one
        // paint. A direct repaint in any of them would raise the count.
        EXPECT_EQ(zaehler.Malungen, 1) << zoom;
        F().Flaeche()->removeEventFilter(&zaehler);
        // The next zoom starts from a reset game and a redrawn board, not from the shops set up
        // here.
        SpielZuruecksetzen(false);
        Brett().SpielfeldNeuZeichnen();
    }
}

TEST_F(AnsichtTest, KasinoUndDialogeFolgenDemBrett) {
    Starten();
    F().ZoomSetzen(1.5);
    Plattform.KasinoOeffnen(AnAlle, QStringLiteral("Spiel für Anna"));
    Kasinofenster* k = OffenesKasinofenster();
    ASSERT_TRUE(k);
    const auto ort = [this](QPoint seite) {
        return QPoint(static_cast<int>(std::lround(F().Lage().GeraetX(seite.x()) / Dpr())),
                      static_cast<int>(std::lround(F().Lage().GeraetY(seite.y()) / Dpr())));
    };
    EXPECT_EQ(k->pos(), ort(Kasinofenster::Lage));
    EXPECT_EQ(k->size(), QSize(543, 558));
    EXPECT_EQ(k->Tisch()->size(), QSize(540, 525));
    k->VerdeckteKartenZeigen();
    k->KarteAuflegen(1, 5, false);
    k->SpielKnoepfeZeigen(true, QStringLiteral("Einsatz: 100"), QStringLiteral("Gesamt: 0"));
    EXPECT_EQ(k->Knopf(KasinoBefehl::Ziehe)->geometry(), QRect(315, 405, 210, 98));
    const QImage tisch = k->Tisch()->grab().toImage();
    EXPECT_EQ(tisch.size(), QSize(540, 525) * Dpr());
    // Dragged by its caption, the window keeps its place on the board when the zoom changes back.
    QTest::mousePress(k, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseMove(k, QPoint(130, 40));
    QTest::mouseRelease(k, Qt::LeftButton, {}, QPoint(130, 40));
    F().ZoomSetzen(1.0);
    EXPECT_EQ(k->size(), QSize(362, 372));
    EXPECT_EQ(k->pos(), ort(Kasinofenster::Lage + QPoint(20, 20)));
    Plattform.KasinoSchliessen(AnAlle);

    // A dialog opens over the zoomed board, by the same rule as over the board at its original size.
    F().ZoomSetzen(1.25);
    Spieldialog d(DialogvorlageVon(QStringLiteral("KaufDialog")), &F());
    QTimer::singleShot(0, &d, [&] {
        const std::optional<QRect> brett = BrettAufDemSchirm(&F());
        ASSERT_TRUE(brett.has_value());
        EXPECT_EQ(brett->width(), std::lround(Skaliert(BrettGroesse) * 1.25));
        const std::optional<QPoint> ort = OrtUeberDemBrett(&F(), d.size());
        ASSERT_TRUE(ort.has_value());
        EXPECT_EQ(d.pos(), *ort);
        d.done(111);
    });
    EXPECT_EQ(d.Ausfuehren(), 111);
}

// At 1024 × 768 the dice and the button stay inside the visible viewport at the original size and one and
// two steps larger, the field names stay legible, and Strg+9 fits the board to the window again.
TEST_F(AnsichtTest, WuerfelUndKnopfBleibenBeiTausendVierundzwanzigImBlick) {
    Starten({1024, 768});
    ASSERT_FALSE(F().Klassisch());
    // The whole screen, whatever the test platform's own screen is.
    F().showNormal();
    F().setGeometry(0, 0, 1024, 768);
    QTest::qWait(50);
    ASSERT_EQ(F().size(), QSize(1024, 768));
    QScrollArea* rolle = F().Rollbereich();
    const auto pruefen = [&](const char* was) {
        QTest::qWait(20);
        const QRect sichtbar(QPoint(0, 0), rolle->viewport()->size());
        const QPoint flaeche = F().Flaeche()->pos();
        const QRect wuerfel = F().Lage().Client(Brettansicht::Wuerfelflaeche(F().Lage())).translated(flaeche);
        EXPECT_TRUE(sichtbar.contains(wuerfel)) << was;
        EXPECT_TRUE(sichtbar.contains(F().WuerfelKnopf()->geometry().translated(flaeche))) << was;
        EXPECT_TRUE(F().WuerfelKnopf()->isVisible()) << was;
        // The panel is painted where it is held: its top strip, above the dice, as its picture.
        const QImage schirm = rolle->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage soll =
            Bild(QStringLiteral("Wuerfelfeld"), F().Lage().Faktor()).convertToFormat(QImage::Format_RGB32);
        const QRect geraet = F().Lage().Geraet(Brettansicht::Wuerfelflaeche(F().Lage()));
        const QPoint ecke = geraet.topLeft() + flaeche * Dpr();
        const int streifen = AufPixel(20, F().Lage().Faktor());
        int anders = 0;
        for (int y = 0; y < streifen; ++y)
            for (int x = 0; x < soll.width(); ++x)
                if (schirm.pixel(ecke + QPoint(x, y)) != soll.pixel(x, y)) ++anders;
        EXPECT_EQ(anders, 0) << was;
        // The names of the fields at no less than 9 device pixels.
        EXPECT_GE(FeldnamenPixel * Massstab * F().Lage().Faktor(), 9.0 - 1e-9) << was;
    };
    // From the original size and from the fitted board, one and two steps larger; from the fitted board
    // the page outgrows the window.
    for (const auto& [taste, name] : {std::pair{Qt::Key_0, "Strg+0"}, std::pair{Qt::Key_9, "Strg+9"}}) {
        Taste(taste, Qt::ControlModifier);
        pruefen(name);
        Taste(Qt::Key_Plus, Qt::ControlModifier);
        pruefen(name);
        Taste(Qt::Key_Plus, Qt::ControlModifier);
        pruefen(name);
    }
    EXPECT_GT(F().Flaeche()->width(), rolle->viewport()->width()) << "the page scrolls";
    // Scrolled to the far corners, the panel follows.
    for (int h : {rolle->horizontalScrollBar()->minimum(), rolle->horizontalScrollBar()->maximum()})
        for (int v : {rolle->verticalScrollBar()->minimum(), rolle->verticalScrollBar()->maximum()}) {
            rolle->horizontalScrollBar()->setValue(h);
            rolle->verticalScrollBar()->setValue(v);
            pruefen("gescrollt");
        }
    // Smaller stops at the legible names, which the original size shows too.
    Taste(Qt::Key_0, Qt::ControlModifier);
    const double original = F().Lage().Zoom();
    for (int i = 0; i < 10; ++i) Taste(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(F().Lage().Zoom(), std::max(KleinsterZoom, 9.0 / (FeldnamenPixel * Massstab * Dpr())), 1e-9);
    EXPECT_LE(F().Lage().Zoom(), original);
    pruefen("Strg- bis zum Ende");
    Taste(Qt::Key_9, Qt::ControlModifier);
    EXPECT_FALSE(F().Zoomwahl().has_value());
    EXPECT_TRUE(F().Menuepunkt(704)->isChecked());
    const QSize raum = rolle->maximumViewportSize();
    const QSize seite = F().Lage().Clientgroesse();
    EXPECT_TRUE(seite.width() <= raum.width() && seite.height() <= raum.height());
    EXPECT_TRUE(seite.width() == raum.width() || seite.height() == raum.height());
    pruefen("Strg+9");
}

// Resting on a field or a player's area shows what the board knows of it, at the original size and when
// the page is larger than the window and scrolled.
TEST_F(AnsichtTest, TooltipZeigtDieAuskunftDesFeldes) {
    Starten({1024, 768});
    Spiel.Feld[28].Besitzer = 2;
    for (double zoom : {1.25, 2.5}) {
        F().ZoomSetzen(zoom);
        QTest::qWait(20);
        for (const auto& [f, seite] : Trefferziele()) {
            const QPoint client = Gerundet(ClientPunkt(F().Lage(), seite));
            F().Rollbereich()->ensureVisible(client.x(), client.y(), 20, 20);
            QApplication::processEvents();
            if (Brettansicht::Wuerfelflaeche(F().Lage()).contains(Gerundet(seite))) continue;
            QHelpEvent hilfe(QEvent::ToolTip, client, F().Flaeche()->mapToGlobal(client));
            QApplication::sendEvent(F().Flaeche(), &hilfe);
            EXPECT_EQ(QToolTip::text(), Auskunft(f)) << f << " zoom " << zoom;
        }
    }
    // Off the fields: none.
    QHelpEvent daneben(QEvent::ToolTip, QPoint(2, 2), F().Flaeche()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(F().Flaeche(), &daneben);
    QTest::qWait(500);
    EXPECT_FALSE(QToolTip::isVisible());
}
