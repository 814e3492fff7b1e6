// The polish a player expects, through the real window: Return presses the evident button, dialogs open
// over the board clear of the piece, title bars fit their caption, edit fields stop where the rules stop
// reading, the active area is framed, marks keep the pieces' colours, the status bar and the command line.
#include "Fenstertest.h"

#include "persistence/Spielstanddatei.h"
#include "platform/Ansicht.h"
#include "shell/Befehle.h"
#include "shell/Geometrie.h"
#include "ui/Bilder.h"
#include "ui/Statusleiste.h"
#include "ui/Titelleiste.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {
const QString Adler = QStringLiteral("Adler-Apotheke");

GeschaeftsDaten Tabelle() {
    GeschaeftsDaten g;
    g.Name = Adler;
    g.Art = QStringLiteral("Apotheke");
    for (auto& t : g.Preise) t = QStringLiteral("100");
    for (auto& t : g.Erloese) t = QStringLiteral("10");
    return g;
}

// Presses a key on the dialog's focused control, as a person's keyboard would.
void TasteImDialog(QWidget* d, Qt::Key k) {
    QWidget* ziel = QApplication::focusWidget() && QApplication::focusWidget()->window() == d
                        ? QApplication::focusWidget()
                        : d;
    QTest::keyClick(ziel, k, k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

// Opens a dialog of the game through the platform and says whether its confirming result came back.
struct Dialogfall {
    const char* Name;
    std::function<bool(TestPlattform&)> Oeffnen;
};

std::vector<Dialogfall> AlleDialoge() {
    return {
        {"KaufDialog",
         [](TestPlattform& p) {
             return p.KaufDialog(AnAlle,
                                 {Adler, QStringLiteral("Apotheke"), QStringLiteral("2000 Taler"),
                                  QStringLiteral("300 Taler")},
                                 [] {}) == KaufWahl::Kaufen;
         }},
        {"MietDialog",
         [](TestPlattform& p) {
             bool bezahlt = false;
             p.MietDialog(AnAlle,
                          {Adler, QStringLiteral("Apotheke"), QStringLiteral("Bert"),
                           QStringLiteral("300 Taler"), QStringLiteral("Anna")},
                          [&bezahlt] { bezahlt = true; });
             return bezahlt;
         }},
        {"GeschaeftStatusDialog",
         [](TestPlattform& p) {
             StatusDialogDaten d;
             d.Werte = Tabelle();
             return p.GeschaeftStatusDialog(AnAlle, d).has_value();
         }},
        {"GeldDialog", [](TestPlattform& p) { return p.GeldDialog(AnAlle, {}).has_value(); }},
        {"EinsatzDialog",
         [](TestPlattform& p) { return p.EinsatzDialog(AnAlle, QStringLiteral("1500")).has_value(); }},
        {"AbkaufDialog",
         [](TestPlattform& p) { return p.AbkaufDialog(AnAlle, Adler, QStringLiteral("2000")).has_value(); }},
        {"NamenDialog", [](TestPlattform& p) { return p.NamenDialog(AnAlle, {}).has_value(); }},
    };
}
} // namespace

// Return and the keypad's Enter press the default button of every dialog: the pay button of the rent
// dialog, "&Kaufen", and OK in the editor, money, stake, buy-out and names dialogs. Escape keeps its meaning:
// in the rent dialog it does nothing.
TEST_F(FensterTest, ReturnUndEnterDrueckenDenStandardknopf) {
    Starten();
    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter}) {
        for (const Dialogfall& fall : AlleDialoge()) {
            bool escapeGeprueft = false;
            Beantworter b([&](QWidget* w) {
                if (QString::fromLatin1(fall.Name) == QStringLiteral("MietDialog") && !escapeGeprueft) {
                    escapeGeprueft = true;
                    QTest::keyClick(w, Qt::Key_Escape);
                    QTest::qWait(20);
                    EXPECT_TRUE(w->isVisible()) << "Escape closed the rent dialog";
                }
                TasteImDialog(w, taste);
            });
            EXPECT_TRUE(fall.Oeffnen(Plattform)) << fall.Name << " " << taste;
            EXPECT_EQ(b.Gesehen.size(), 1) << fall.Name;
        }
        // The dialogs that only show close on Return.
        Beantworter b([&](QWidget* w) { TasteImDialog(w, taste); });
        Plattform.GeschaeftInfoDialog(AnAlle, Tabelle());
        Plattform.JackpotDialog(AnAlle, QStringLiteral("9000"));
        Plattform.RangDialog(AnAlle, {});
        EXPECT_EQ(b.Gesehen.size(), 3);
    }
}

// On each of the 38 fields, with each player due in turn, the buy and rent dialogs and a message box open
// over the board without covering the field under the piece; where the inner area has room they stay in it,
// and the buy dialog stays clear of the player's area at the larger scale, where there is room for it.
class Dialogplatz : public FensterTest, public testing::WithParamInterface<QSize> {};
INSTANTIATE_TEST_SUITE_P(Bildschirme, Dialogplatz, testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](const testing::TestParamInfo<QSize>& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

TEST_P(Dialogplatz, KeinDialogVerdecktDasFeldDerFigur) {
    Starten(GetParam());
    const QRect innen = AufDemSchirm(F(), Innenflaeche());
    const QRect brett = AufDemSchirm(F(), Brettflaeche());
    int imInnern = 0, fenster = 0;
    for (int f = 1; f <= AnzahlFelder; ++f) {
        const int p = 1 + f % AnzahlSpieler;
        Spiel.AmZug = static_cast<uint8_t>(p);
        Spiel.Spieler[p].Position = static_cast<uint8_t>(f);
        const QRect feld = AufDemSchirm(F(), Feldflaeche(f));
        const QRect bereich = AufDemSchirm(F(), Spielerflaeche(p));
        Beantworter b([&](QWidget* w) {
            const QRect r = w->frameGeometry();
            const std::string wo = w->windowTitle().toStdString() + " field " + std::to_string(f);
            ++fenster;
            EXPECT_FALSE(r.intersects(feld)) << wo;
            EXPECT_TRUE(brett.intersects(r)) << wo;
            if (r.width() <= innen.width() && r.height() <= innen.height()) {
                EXPECT_TRUE(innen.contains(r)) << wo;
                ++imInnern;
            }
            // Beside the player's area, where the inner area leaves room for the whole window there.
            const int daneben = std::max(innen.right() - bereich.right(), bereich.left() - innen.left());
            if (r.width() + 8 <= daneben) {
                EXPECT_FALSE(r.intersects(bereich)) << wo;
            }
            if (!Druecken(w, 111) && !Druecken(w, 112)) Bestaetigen(w);
        });
        Plattform.KaufDialog(
            AnAlle,
            {Adler, QStringLiteral("Apotheke"), QStringLiteral("2000 Taler"), QStringLiteral("300 Taler")},
            [] {});
        Plattform.MietDialog(AnAlle,
                             {Adler, QStringLiteral("Apotheke"), QStringLiteral("Bert"),
                              QStringLiteral("300 Taler"), QStringLiteral("Anna")},
                             [] {});
        Meldung(
            AnAlle,
            QString::fromUtf8("Hägar, tut mir leid, aber für diesen Kauf reicht Ihr Kreditlimit nicht aus !"),
            Adler, Symbol::Stop);
    }
    EXPECT_EQ(fenster, 3 * AnzahlFelder);
    EXPECT_GT(imInnern, AnzahlFelder); // the buy dialog and the box fit inside at both sizes
}

// Every dialog is at least as wide as its caption needs, and asks the window manager for no minimise or
// maximise button; only a dialog that may be closed gets a close button, the rent dialog none.
TEST_F(FensterTest, TitelleistenPassenUndHabenNurErlaubteKnoepfe) {
    Starten();
    const QStringList namen = {QStringLiteral("KaufDialog"),          QStringLiteral("MietDialog"),
                               QStringLiteral("GeschaeftInfoDialog"), QStringLiteral("GeschaeftStatusDialog"),
                               QStringLiteral("GeldDialog"),          QStringLiteral("JackpotDialog"),
                               QStringLiteral("EinsatzDialog"),       QStringLiteral("AbkaufDialog"),
                               QStringLiteral("NamenDialog"),         QStringLiteral("RangDialog")};
    constexpr uint32_t Minimieren = 1u << 3, Maximieren = 1u << 4, Schliessen = 1u << 5;
    for (const QString& name : namen) {
        const Dialogvorlage& v = DialogvorlageVon(name);
        Spieldialog d(v, &F());
        QTimer::singleShot(0, &d, [&] {
            QFont fett = d.font();
            fett.setBold(true);
            const QFontMetrics fm(fett);
            // The caption and at least an icon and a close button of a title bar's height each.
            EXPECT_GE(d.frameGeometry().width(), fm.horizontalAdvance(v.Titel) + 2 * fm.height())
                << name.toStdString();
            EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            const Fensterhinweise h = HinweiseFuer(&d);
            EXPECT_EQ(h.Funktionen & (Minimieren | Maximieren), 0u) << name.toStdString();
            EXPECT_EQ((h.Funktionen & Schliessen) != 0, v.Systemmenue) << name.toStdString();
            d.done(Spieldialog::EscapeErgebnis);
        });
        d.Ausfuehren();
    }
    // The rent dialog cannot be closed from its title bar.
    Spieldialog m(DialogvorlageVon(QStringLiteral("MietDialog")), &F());
    EXPECT_EQ(HinweiseFuer(&m).Funktionen & Schliessen, 0u);
    // A message box asks for a close button and nothing else.
    Beantworter b([&](QWidget* w) {
        const Fensterhinweise h = HinweiseFuer(w);
        EXPECT_EQ(h.Funktionen & (Minimieren | Maximieren), 0u);
        QFont fett = w->font();
        fett.setBold(true);
        EXPECT_GE(w->width(), QFontMetrics(fett).horizontalAdvance(QStringLiteral("Ende dieses Spiels")));
        Bestaetigen(w);
    });
    Meldung(AnAlle, QStringLiteral("Kurz."), QStringLiteral("Ende dieses Spiels"), Symbol::Information);
    EXPECT_EQ(b.Gesehen, QStringList{QStringLiteral("Ende dieses Spiels")});
}

// Each edit field takes only the characters that the game reads: money 5, stake 4, offer 7, names 9. The
// money dialog reached by a right click sets what its field shows.
TEST_F(FensterTest, EingabefelderNehmenNurWasDasSpielLiest) {
    Starten();
    const struct {
        const char* Dialog;
        int Id, Laenge;
    } felder[] = {{"GeldDialog", 210, 5},   {"GeldDialog", 213, 5},  {"EinsatzDialog", 290, 4},
                  {"AbkaufDialog", 241, 7}, {"NamenDialog", 220, 9}, {"NamenDialog", 223, 9}};
    for (const auto& fall : felder) {
        Spieldialog d(DialogvorlageVon(QString::fromLatin1(fall.Dialog)), &F());
        auto* ed = d.Element<QLineEdit>(fall.Id);
        ASSERT_TRUE(ed) << fall.Dialog << fall.Id;
        QTest::keyClicks(ed, QStringLiteral("123456789012"));
        EXPECT_EQ(ed->text(), QStringLiteral("123456789012").left(fall.Laenge))
            << fall.Dialog << " " << fall.Id;
    }
    // "-29160" typed: the field shows "-2916", and that is what player 1 gets.
    Spiel.Spieler[1].Limit = 5000;
    QString gezeigt;
    Beantworter b([&](QWidget* w) {
        auto* d = qobject_cast<Spieldialog*>(w);
        ASSERT_TRUE(d);
        auto* ed = d->Element<QLineEdit>(210);
        ed->setFocus();
        ed->selectAll();
        QTest::keyClicks(ed, QStringLiteral("-29160"));
        gezeigt = ed->text();
        TasteImDialog(d, Qt::Key_Return);
    });
    const SpielerLage& l = SpielerbereichLage(1);
    const QPoint klick(Skaliert(l.Bildplatz.x + 50) + 10, Skaliert(l.Bildplatz.y + 40) + 10);
    ASSERT_EQ(FeldAnPunkt(klick.x(), klick.y()), 39);
    QTest::mouseRelease(F().Flaeche(), Qt::RightButton, {}, klick);
    EXPECT_EQ(b.Gesehen, QStringList{QStringLiteral("Gelder festlegen")});
    EXPECT_EQ(gezeigt, QStringLiteral("-2916"));
    EXPECT_EQ(Spiel.Spieler[1].Taler, -2916);
}

namespace {
// The pixels of a band just outside player p's area on the screen, in the player's colour.
int RahmenPixel(const QImage& schirm, int p) {
    const SpielerLage& l = SpielerbereichLage(p);
    const QRect bereich(QPoint(Skaliert(l.Reiter.Links), Skaliert(l.Reiter.Oben)) + QPoint(10, 10),
                        QPoint(Skaliert(l.Flaeche.Rechts), Skaliert(l.Flaeche.Unten)) + QPoint(10, 10));
    int n = 0;
    for (int x = bereich.left(); x <= bereich.right(); ++x)
        for (int y : {bereich.top() - 2, bereich.bottom() + 2})
            if (QColor(schirm.pixel(x, y)).rgb() == Besitzerfarbe(p)) ++n;
    return n;
}

// Dark pixels of the turn indicator's place on a picture of the board.
int ReihenTinte(const QImage& brett, int p) {
    const Punkt a = Skaliert(SpielerbereichLage(p).AmZug);
    int n = 0;
    for (int y = a.y; y < a.y + Skaliert(14); ++y)
        for (int x = a.x; x < a.x + Skaliert(80); ++x)
            if (qGray(brett.pixel(x, y)) < 64) ++n;
    return n;
}
} // namespace

// The frame follows the turn: after player 1's throw, player 2's area is framed in red and player 1's not;
// the status bar names player 2. An eliminated seat that was due shows neither the frame nor "An der Reihe".
TEST_F(FensterTest, RahmenUndStatusleisteFolgenDemZug) {
    Starten();
    ASSERT_TRUE(F().Leiste()->isVisible());
    QImage schirm = F().Flaeche()->grab().toImage();
    EXPECT_GT(RahmenPixel(schirm, 1), 100);
    EXPECT_EQ(RahmenPixel(schirm, 2), 0);
    EXPECT_EQ(F().Leiste()->Reihentext(), QStringLiteral("An der Reihe: Anna"));

    Plattform.Zahlen = {1, 2};
    Beantworter b([](QWidget* w) {
        if (!Druecken(w, 111)) Bestaetigen(w);
    });
    Taste(Qt::Key_Space);
    ASSERT_EQ(Spiel.AmZug, 2);
    QTest::qWait(20);
    schirm = F().Flaeche()->grab().toImage();
    EXPECT_EQ(RahmenPixel(schirm, 1), 0);
    EXPECT_GT(RahmenPixel(schirm, 2), 100);
    EXPECT_EQ(F().Leiste()->Reihentext(), QStringLiteral("An der Reihe: Bert"));

    // The report of a box stays in the status bar.
    Meldung(AnAlle, QStringLiteral("Bert zieht weiter.\rGute Reise!"), QStringLiteral("Hinweis"),
            Symbol::Information);
    EXPECT_EQ(F().Leiste()->Ereignistext(), QStringLiteral("Bert zieht weiter. Gute Reise!"));

    // Bert is eliminated while due, as at the end of a game.
    const int vorher = ReihenTinte(F().Ansicht().Anzeigebild(), 2);
    EXPECT_GT(vorher, 20);
    Spiel.Spieler[2].Verloren = true;
    Spiel.Spieler[2].SpieltMit = false;
    Brett().VerliererZeigen(2);
    QTest::qWait(20);
    schirm = F().Flaeche()->grab().toImage();
    EXPECT_EQ(RahmenPixel(schirm, 2), 0);
    EXPECT_EQ(ReihenTinte(F().Ansicht().Anzeigebild(), 2), 0);
    EXPECT_NE(F().Leiste()->Reihentext(), QStringLiteral("An der Reihe: Bert"));
}

// A mark keeps the piece on the field in its own colour and the owner's spot as it was; it shows as a band
// in the signal colour. The board surface itself still inverts, as the rules draw it.
TEST_F(FensterTest, MarkierungLaesstFigurUndBesitzerErkennbar) {
    Starten();
    Plattform.Zahlen = {1, 2}; // player 1 onto field 4 and buys it
    Beantworter b([](QWidget* w) {
        if (!Druecken(w, 110)) Bestaetigen(w);
    });
    Taste(Qt::Key_Space);
    ASSERT_EQ(Spiel.Feld[4].Besitzer, 1);
    const QPoint figur = QPoint(FigurPlatz(1, 4).x, FigurPlatz(1, 4).y) + QPoint(10, 10);
    const QImage vorher = F().Flaeche()->grab().toImage();
    const Punkt basis = LageVon(4).Basis;
    QTest::mouseDClick(F().Flaeche(), Qt::LeftButton, {},
                       QPoint(Skaliert(basis.x + 30) + 10, Skaliert(basis.y + 25) + 10));
    ASSERT_TRUE(Spiel.Feld[4].Markiert);
    QTest::qWait(20);
    const QImage nachher = F().Flaeche()->grab().toImage();
    // Every cyan pixel of the face stays nearer cyan than the red of player 2, which an inversion makes of
    // it.
    auto abstand = [](const QColor& a, QRgb b) {
        const int r = a.red() - qRed(b), g = a.green() - qGreen(b), bl = a.blue() - qBlue(b);
        return r * r + g * g + bl * bl;
    };
    int cyan = 0, falsch = 0;
    for (int y = 0; y < FigurGroesse; ++y)
        for (int x = 0; x < FigurGroesse; ++x) {
            const QPoint o = figur + QPoint(x, y);
            if (abstand(QColor(vorher.pixel(o)), Besitzerfarbe(1)) > 40 * 40) continue;
            ++cyan;
            const QColor jetzt(nachher.pixel(o));
            if (abstand(jetzt, Besitzerfarbe(1)) >= abstand(jetzt, Besitzerfarbe(2))) ++falsch;
        }
    EXPECT_GT(cyan, 50);
    EXPECT_EQ(falsch, 0);
    EXPECT_EQ(QColor(nachher.pixel(QPoint(BesitzerPunkt(4).x, BesitzerPunkt(4).y) + QPoint(10, 10))).rgb(),
              Besitzerfarbe(1));
    // The band along the mark's edge.
    const Rechteck r = MarkierungsRechteck(4);
    EXPECT_EQ(QColor(nachher.pixel(r.Links + 8, (r.Oben + r.Unten) / 2 + 10)).rgb(), Markierungsfarbe);
    EXPECT_NE(QColor(vorher.pixel(r.Links + 8, (r.Oben + r.Unten) / 2 + 10)).rgb(), Markierungsfarbe);
    // The display is untouched by the mark; the board surface inverted as before.
    EXPECT_EQ(
        F().Ansicht().Anzeigebild().pixel(QPoint(FigurPlatz(1, 4).x, FigurPlatz(1, 4).y) + QPoint(8, 12)),
        vorher.pixel(figur + QPoint(8, 12)));
    EXPECT_NE(F().Ansicht().Brettbild(), F().Ansicht().Anzeigebild());
    // The next throw clears the mark, and the window looks as before it.
    QTest::mouseDClick(F().Flaeche(), Qt::LeftButton, {},
                       QPoint(Skaliert(basis.x + 30) + 10, Skaliert(basis.y + 25) + 10));
    QTest::qWait(20);
    EXPECT_EQ(F().Flaeche()->grab().toImage(), vorher);
}

// The status tips of the buy, sell and trade commands say when they are offered; a menu opened during a
// move offers its commands once the move has ended.
TEST_F(FensterTest, StatustippsUndMenueNachDemZug) {
    Starten();
    for (Befehl befehl : MenueBefehle) {
        const bool handel = befehl >= Befehl::GeschaeftKaufen && befehl <= Befehl::Abkaufen;
        EXPECT_EQ(F().Menuepunkt(befehl)->statusTip().isEmpty(), !handel) << Nummer(befehl);
    }
    EXPECT_TRUE(F().Menuepunkt(StufeKaufen(1))->statusTip().contains(QStringLiteral("Kette")));
    EXPECT_TRUE(F().Menuepunkt(StufeKaufen(1))->statusTip().contains(QStringLiteral("markiert")));

    QMenu* spiel = F().Menues().front();
    Spiel.Feld[4].Besitzer = 1; // the move ends on an own shop: no dialog closes the menu
    Plattform.Zahlen = {1, 2};
    bool offenWaehrendDesZugs = false;
    Zeuge.BeimSchritt = [&](const Brettzeuge::Schritt& s) {
        if (s.nach == 2) {
            spiel->popup(QPoint(0, 0));
            QTest::qWait(150);
            offenWaehrendDesZugs = spiel->isVisible() && !F().Menuepunkt(Befehl::SpielLaden)->isEnabled();
        }
    };
    Beantworter b([](QWidget* w) {
        if (!Druecken(w, 111)) Bestaetigen(w);
    });
    QTest::keyClick(&F(), Qt::Key_Space);
    EXPECT_TRUE(offenWaehrendDesZugs);
    EXPECT_TRUE(b.Gesehen.isEmpty());
    QTest::qWait(250);
    EXPECT_TRUE(spiel->isVisible());
    EXPECT_TRUE(F().Menuepunkt(Befehl::SpielLaden)->isEnabled());
    spiel->hide();
}

// "kaufrado FILE.ksp": the saved game is loaded at start by the loading rules; a damaged file is refused with
// the game's loading error and the new game stays as it was.
TEST_F(FensterTest, SpielstandVonDerBefehlszeile) {
    Starten();
    Spiel.Spieler[1].Taler = 12345;
    Spiel.Spieler[1].Position = 7;
    Spiel.Feld[7].Besitzer = 1;
    Spiel.AmZug = 3;
    ASSERT_TRUE(SpielstandSchreiben(QStringLiteral("partie.ksp")));
    QFile kaputt(QStringLiteral("kaputt.ksp"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("Anna\r\nkeine Zahl\r\n");
    kaputt.close();
    Programm.reset();
    AllesTrennen();

    Starten();
    ASSERT_EQ(Spiel.Spieler[1].Taler, 30000);
    Programm->Befehlszeile({QStringLiteral("kaufrado"), QStringLiteral("partie.ksp")});
    EXPECT_EQ(Spiel.Spieler[1].Taler, 12345);
    EXPECT_EQ(Spiel.Spieler[1].Position, 7);
    EXPECT_EQ(Spiel.AmZug, 3);
    EXPECT_EQ(F().Ansicht().Brettbild().pixel(QPoint(BesitzerPunkt(7).x, BesitzerPunkt(7).y)),
              Besitzerfarbe(1));
    EXPECT_EQ(F().Leiste()->Reihentext(), QStringLiteral("An der Reihe: Cleo"));

    QStringList texte;
    Beantworter b([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) texte << box->text();
        Bestaetigen(w);
    });
    Programm->Befehlszeile(
        {QStringLiteral("kaufrado"), QDir::current().absoluteFilePath(QStringLiteral("kaputt.ksp"))});
    EXPECT_EQ(b.Gesehen, QStringList{QStringLiteral("Fehler")});
    EXPECT_EQ(texte, QStringList{QStringLiteral("Sorry, da ist was beim Laden schief gegangen.")});
    EXPECT_EQ(Spiel.Spieler[1].Taler, 12345);
}

// The first start without settings: the window has painted the board before the welcome and, once the
// welcome is closed without playing, the warning show, and both stand over the board.
TEST_F(FensterTest, ErsterStartZeigtDasBrettVorDerWarnung) {
    ASSERT_TRUE(QFile::remove(QStringLiteral("Kaufrado.cfg")));
    std::vector<bool> brettDa;
    std::vector<QRect> fenster;
    Beantworter b([&](QWidget* w) {
        brettDa.push_back(Programm && Programm->Fenster() && Programm->Fenster()->isVisible() &&
                          Programm->Fenster()->Ansicht().Erzeugt());
        fenster.push_back(w->frameGeometry());
        Ablegen(MitDialog(Programm->Fenster(), w), QStringLiteral("erster_start_%1").arg(fenster.size()));
        if (qobject_cast<QMessageBox*>(w))
            Bestaetigen(w);
        else
            w->close();
    });
    Starten();
    EXPECT_EQ(b.Gesehen, QStringList({QStringLiteral("Willkommen bei Kaufrado"), QStringLiteral("Problem")}));
    EXPECT_EQ(brettDa, std::vector<bool>({true, true}));
    for (const QRect& r : fenster) EXPECT_TRUE(AufDemSchirm(F(), Brettflaeche()).intersects(r));
}
