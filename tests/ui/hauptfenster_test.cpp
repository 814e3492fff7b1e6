// The main window driven as a person drives it: start-up, menu, keys, the turn with its pauses, closing.
#include "Fenstertest.h"

#include "computer/Staerke.h"
#include "platform/Ansicht.h"
#include "platform/Port.h"
#include "shell/Befehle.h"
#include "shell/Geometrie.h"
#include "shops/Miete.h"
#include "ui/Bilder.h"
#include "ui/Statusleiste.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <set>

namespace {
// The menu "HauptMenu" as the game defines it; 0 is a separator, Untermenue the submenu below.
struct Erwartet {
    const char* Titel;
    std::vector<std::pair<int, const char*>> Punkte;
};
const std::vector<Erwartet> HauptMenuSoll = {
    {"&Spiel",
     {{101, "Spiel &laden"},
      {102, "Spiel &speichern"},
      {106, "Spiel&verlauf als Text speichern"},
      {0, ""},
      {105, "&Rückgängig"},
      {0, ""},
      {103, "&Neues Spiel starten"},
      {0, ""},
      {111, "Netzspiel &anbieten …"},
      {112, "Netzspiel be&itreten …"},
      {113, "Netzspiel verlass&en"},
      {0, ""},
      {104, "&Beenden"}}},
    {"&Einkaufen",
     {{201, "&Leeres Geschäft kaufen"},
      {0, ""},
      {202, "&Einrichtung einkaufen"},
      {203, "&Waren einkaufen"},
      {204, "&Verwaltung einrichten"},
      {205, "&Personal einstellen"},
      {0, ""},
      {206, "&Nutzungsvertrag abschließen"}}},
    {"&Verkaufen",
     {{301, "&Leeres Geschäft verkaufen"},
      {0, ""},
      {302, "&Einrichtung verkaufen"},
      {303, "&Waren verkaufen"},
      {304, "&Verwaltung auflösen"},
      {305, "&Personal entlassen"},
      {0, ""},
      {306, "&Nutzungsvertrag kündigen"}}},
    {"Verh&andeln", {{401, "Geschäft &tauschen"}, {0, ""}, {402, "Geschäft &abkaufen"}}},
    {"Einste&llungen",
     {{501, "&Mitspieler festlegen"},
      {0, ""},
      {502, "&Fragen stellen"},
      {503, "&Geld im Urlaub verdienen"},
      {504, "&Autodialoge zeigen"},
      {541, "Meldungen im Spiel&verlauf"},
      {-1, "&Computerstärke"},
      {0, ""},
      {-1, "&Tempo"},
      {531, "&Klänge"},
      {532, "Farben&blind-freundlich"},
      {0, ""},
      {505, "&Rangliste zeigen"}}},
    {"&Hilfe", {{107, "&Was würde der Computer tun?"}, {0, ""}, {601, "&Handbuch lesen"}}},
};

QAction* Tastenaktion(Hauptfenster& f, const QKeySequence& k) {
    for (QAction* a : f.actions())
        if (a->shortcut() == k) return a;
    return nullptr;
}

// The piece as the board view draws it on the clean board at a place.
QImage FigurAuf(const Brettansicht& a, int p, QPoint ort) {
    QImage soll = a.SauberesBrett().copy(QRect(ort, QSize(FigurGroesse, FigurGroesse)));
    QPainter(&soll).drawImage(0, 0, a.Figur(p));
    return soll;
}

QImage Ausschnitt(const QImage& bild, QPoint ort, int groesse = FigurGroesse) {
    return bild.copy(QRect(ort, QSize(groesse, groesse))).convertToFormat(QImage::Format_RGB32);
}

QPoint Q(Punkt p) {
    return {p.x, p.y};
}
} // namespace

TEST_F(FensterTest, StartZeigtTitelFesteGroesseUndDasGanzeMenue) {
    Starten();
    EXPECT_EQ(F().windowTitle(), QStringLiteral("Kaufrado  1.02"));
    EXPECT_FALSE(F().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(F().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(F().minimumSize(), F().maximumSize());
    EXPECT_EQ(F().frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_DOUBLE_EQ(Massstab, 1.2);
    // The button lies at (470, 375) scaled, 130 × 30 pixels, enabled for the person who starts.
    EXPECT_EQ(F().WuerfelKnopf()->geometry(), QRect(564, 450, 130, 30));
    EXPECT_EQ(F().WuerfelKnopf()->text(), QString::fromUtf8("&Würfeln"));
    EXPECT_TRUE(F().WuerfelKnopf()->isEnabled());

    const QList<QMenu*> menues = F().Menues();
    ASSERT_EQ(menues.size(), static_cast<qsizetype>(HauptMenuSoll.size()));
    for (std::size_t i = 0; i < HauptMenuSoll.size(); ++i) {
        QMenu* m = menues[static_cast<qsizetype>(i)];
        EXPECT_EQ(m->title(), QString::fromUtf8(HauptMenuSoll[i].Titel));
        const QList<QAction*> punkte = m->actions();
        ASSERT_EQ(punkte.size(), static_cast<qsizetype>(HauptMenuSoll[i].Punkte.size()))
            << HauptMenuSoll[i].Titel;
        for (std::size_t j = 0; j < HauptMenuSoll[i].Punkte.size(); ++j) {
            const auto& [befehl, text] = HauptMenuSoll[i].Punkte[j];
            QAction* a = punkte[static_cast<qsizetype>(j)];
            EXPECT_EQ(a->isSeparator(), befehl == 0);
            if (befehl == 0) continue;
            EXPECT_EQ(a->text(), QString::fromUtf8(text));
            if (befehl < 0) {
                ASSERT_NE(a->menu(), nullptr) << text;
                continue;
            }
            EXPECT_EQ(a->data().toInt(), befehl);
            EXPECT_EQ(a->isCheckable(), (befehl >= 502 && befehl <= 504) || befehl == 541 ||
                                            befehl == BefehlKlaenge || befehl == BefehlFarbenblind)
                << befehl;
        }
    }
    // The pace and the computers' strength as submenus of choices, the first chosen without a
    // Kaufrado.ini; the keys of the items beyond the original.
    struct Wahl {
        const char* Titel;
        std::vector<std::pair<int, const char*>> Punkte;
    };
    for (const Wahl& w : {Wahl{"&Tempo", {{511, "&Gemächlich"}, {512, "&Zügig"}, {513, "&Sofort"}}},
                          Wahl{"&Computerstärke", {{521, "&Klassisch"}, {522, "&Stark"}}}}) {
        QAction* erster = F().Menuepunkt(w.Punkte.front().first);
        ASSERT_NE(erster, nullptr) << w.Titel;
        QMenu* unter = erster->associatedObjects().isEmpty()
                           ? nullptr
                           : qobject_cast<QMenu*>(erster->associatedObjects().front());
        ASSERT_NE(unter, nullptr) << w.Titel;
        EXPECT_EQ(unter->title(), QString::fromUtf8(w.Titel));
        ASSERT_EQ(unter->actions().size(), static_cast<qsizetype>(w.Punkte.size()));
        for (std::size_t k = 0; k < w.Punkte.size(); ++k) {
            QAction* a = unter->actions()[static_cast<qsizetype>(k)];
            EXPECT_EQ(a->data().toInt(), w.Punkte[k].first);
            EXPECT_EQ(a->text(), QString::fromUtf8(w.Punkte[k].second));
            EXPECT_TRUE(a->isCheckable());
            EXPECT_EQ(a->isChecked(), k == 0) << w.Punkte[k].second;
        }
    }
    EXPECT_EQ(F().Menuepunkt(Befehl::Rueckgaengig)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(F().Menuepunkt(BefehlKlaenge)->shortcut(), QKeySequence(Qt::Key_M));
    // The accelerator table "Kaufrado".
    ASSERT_NE(Tastenaktion(F(), QKeySequence(Qt::Key_Space)), nullptr);
    ASSERT_NE(Tastenaktion(F(), QKeySequence(Qt::ALT | Qt::Key_W)), nullptr);
    ASSERT_NE(Tastenaktion(F(), QKeySequence(Qt::Key_F1)), nullptr);
    // The first paint showed blank dice and the start state.
    EXPECT_FALSE(Ansicht().LeereWuerfelZeigen);
}

TEST_F(FensterTest, MasstabFolgtDerBildschirmbreite) {
    Starten({640, 480});
    EXPECT_DOUBLE_EQ(Massstab, 1.0);
    EXPECT_EQ(F().Ansicht().Brettbild().size(), QSize(420, 420));
    EXPECT_EQ(F().WuerfelKnopf()->geometry(), QRect(470, 375, 130, 30));
    EXPECT_EQ(F().Ansicht().Rueckpuffer().size(), QSize(640, 480));
}

// The rules of the menu, checked on the real menu opened as a person opens it.
TEST_F(FensterTest, MenueAnpassenAmEchtenMenue) {
    Starten();
    struct Fall {
        const char* Name;
        std::function<void()> Aufbau;
        std::set<int> Frei; // the enabled commands among 201..206 and 301..306
    };
    auto eigeneKette = [] { // player 1 owns the pharmacies 2, 4, 5 and stands on 2
        for (int f : {2, 4, 5}) Spiel.Feld[f].Besitzer = 1;
        Spiel.Spieler[1].Position = 2;
    };
    const std::vector<Fall> faelle = {
        {"vor dem ersten Zug", [] {}, {}},
        {"auf freiem Geschäft", [] { Spiel.Spieler[1].Position = 4; }, {201}},
        {"auf Aktionsfeld", [] { Spiel.Spieler[1].Position = 3; }, {}},
        {"auf fremdem Geschäft",
         [] {
             Spiel.Spieler[1].Position = 4;
             Spiel.Feld[4].Besitzer = 2;
         },
         {}},
        {"eigenes Geschäft, nichts markiert",
         [] {
             Spiel.Spieler[1].Position = 4;
             Spiel.Feld[4].Besitzer = 1;
         },
         {}},
        {"markiert, Kette komplett, Stufen 1 und 2",
         [&] {
             eigeneKette();
             AusbauSetzen(4, 2);
             Spiel.Feld[4].Markiert = true;
         },
         {204, 205, 206, 303}},
        {"markiert, Stufen 1 und 2, Kette nicht mehr komplett",
         [&] {
             eigeneKette();
             AusbauSetzen(4, 2);
             Spiel.Feld[5].Besitzer = 2;
             Spiel.Feld[4].Markiert = true;
         },
         {303}},
        {"markiert ohne Stufen, Kette hat Stufen anderswo",
         [&] {
             eigeneKette();
             AusbauSetzen(5, 1);
             Spiel.Feld[4].Markiert = true;
         },
         {202, 203, 204, 205, 206}},
        {"markiert ohne Stufen, Kette ohne Stufen",
         [&] {
             eigeneKette();
             Spiel.Feld[4].Markiert = true;
         },
         {202, 203, 204, 205, 206, 301}},
        {"markiert, fremdes Geschäft mit Stufe",
         [&] {
             eigeneKette();
             for (int f : {6, 16, 25, 34}) Spiel.Feld[f].Besitzer = 3;
             AusbauSetzen(6, 1);
             Spiel.Feld[6].Markiert = true;
         },
         {302}},
        {"alle fünf Stufen",
         [&] {
             eigeneKette();
             AusbauSetzen(4, 5);
             Spiel.Feld[4].Markiert = true;
         },
         {306}},
    };
    for (const Fall& fall : faelle) {
        SpielZuruecksetzen(false);
        Ansicht().LeereWuerfelZeigen = false; // no paint may clear the marks of a case
        fall.Aufbau();
        for (QMenu* m : F().Menues()) {
            m->popup(QPoint(0, 0));
            m->hide();
        }
        for (Befehl befehl : MenueBefehle) {
            const int n = Nummer(befehl);
            const bool kaufVerkauf = (n >= 201 && n <= 206) || (n >= 301 && n <= 306);
            // Nothing has been done that could be taken back, and the chronicle has no entry to save as text.
            const bool soll = kaufVerkauf
                                  ? fall.Frei.count(n) == 1
                                  : befehl != Befehl::Rueckgaengig && befehl != Befehl::SpielverlaufSpeichern;
            EXPECT_EQ(F().Menuepunkt(befehl)->isEnabled(), soll) << fall.Name << ": " << n;
        }
    }
    // Check marks follow the options; a moving piece grays the whole menu.
    Optionen.FragenStellen = false;
    Optionen.GeldImUrlaub = true;
    Optionen.AutodialogeZeigen = true;
    Ansicht().FigurUnterwegs = true;
    for (QMenu* m : F().Menues()) {
        m->popup(QPoint(0, 0));
        m->hide();
    }
    for (Befehl befehl : MenueBefehle) EXPECT_FALSE(F().Menuepunkt(befehl)->isEnabled()) << Nummer(befehl);
    EXPECT_FALSE(F().Menuepunkt(Befehl::FragenStellen)->isChecked());
    EXPECT_TRUE(F().Menuepunkt(Befehl::GeldImUrlaub)->isChecked());
    EXPECT_TRUE(F().Menuepunkt(Befehl::AutodialogeZeigen)->isChecked());
    Ansicht().FigurUnterwegs = false;
    Ansicht().KasinoOffen = true;
    F().Menues().front()->popup(QPoint(0, 0));
    F().Menues().front()->hide();
    EXPECT_FALSE(F().Menuepunkt(Befehl::SpielLaden)->isEnabled());
    Ansicht().KasinoOffen = false;
}

// Space throws; the piece steps field by field with a pause, the buy dialog is answered, the piece stands
// on its slot, the owner spot shows the owner's colour, and the next person is due.
TEST_F(FensterTest, EinZugMitDerLeertaste) {
    Starten();
    Plattform.Zahlen = {1, 2}; // 3 from the start place: four steps onto field 4, "Gaier-Apotheke"
    int kaufdialoge = 0;
    Beantworter b([&](QWidget* w) {
        auto* d = qobject_cast<Spieldialog*>(w);
        if (d && d->objectName() == QStringLiteral("KaufDialog")) {
            ++kaufdialoge;
            EXPECT_EQ(d->Text(121), QStringLiteral("Gaier-Apotheke"));
            EXPECT_EQ(d->Text(123), QStringLiteral("1500 Taler"));
            Druecken(w, 110);
        } else {
            ADD_FAILURE() << "unexpected window " << w->windowTitle().toStdString();
            Bestaetigen(w);
        }
    });
    QTest::keyClick(&F(), Qt::Key_Space);

    ASSERT_EQ(Zeuge.Schritte.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Zeuge.Schritte[i].p, 1);
        EXPECT_EQ(Zeuge.Schritte[i].von, i);
        EXPECT_EQ(Zeuge.Schritte[i].nach, i + 1);
        // Each step waited 400 ms while the window stayed alive.
        if (i > 0) {
            EXPECT_GE(Zeuge.Schritte[i].ms - Zeuge.Schritte[i - 1].ms, 390) << i;
        }
    }
    EXPECT_EQ(kaufdialoge, 1);
    EXPECT_EQ(Spiel.Spieler[1].Position, 4);
    EXPECT_EQ(Spiel.Feld[4].Besitzer, 1);
    EXPECT_EQ(Spiel.Spieler[1].Taler, 30000 - 1500);
    EXPECT_EQ(Spiel.AmZug, 2);
    EXPECT_TRUE(F().WuerfelKnopf()->isEnabled());

    const Brettansicht& a = F().Ansicht();
    const QPoint platz = Q(FigurPlatz(1, 4));
    EXPECT_EQ(Ausschnitt(a.Brettbild(), platz), FigurAuf(a, 1, platz));
    // The start place shows the clean board again.
    const QPoint start = Q(Startplatz(1));
    EXPECT_EQ(Ausschnitt(a.Brettbild(), start), Ausschnitt(a.SauberesBrett(), start));
    EXPECT_EQ(a.Brettbild().pixel(Q(BesitzerPunkt(4))), Besitzerfarbe(1));
    // What the window shows on the screen is the board at (10, 10).
    const QImage schirm = F().Flaeche()->grab().toImage();
    EXPECT_EQ(Ausschnitt(schirm, platz + QPoint(10, 10)), FigurAuf(a, 1, platz));
    EXPECT_EQ(QColor(schirm.pixel(Q(BesitzerPunkt(4)) + QPoint(10, 10))).rgb(), Besitzerfarbe(1));
}

// Keys reach the window inside the pauses of a move; none of them may start a second turn.
TEST_F(FensterTest, LeertasteWaehrendDesZugsStartetKeinenZweiten) {
    Starten();
    Plattform.Zahlen = {2, 3, 4, 5}; // one throw is used; a second turn would take the other two
    QAction* leertaste = Tastenaktion(F(), QKeySequence(Qt::Key_Space));
    QAction* altW = Tastenaktion(F(), QKeySequence(Qt::ALT | Qt::Key_W));
    ASSERT_TRUE(leertaste && altW);
    QSignalSpy gedrueckt(leertaste, &QAction::triggered);
    QSignalSpy altGedrueckt(altW, &QAction::triggered);
    Zeuge.BeimSchritt = [this](const Brettzeuge::Schritt& s) {
        if (s.nach == 1) QTimer::singleShot(100, &F(), [this] { QTest::keyClick(&F(), Qt::Key_Space); });
        if (s.nach == 2)
            QTimer::singleShot(100, &F(), [this] { QTest::keyClick(&F(), Qt::Key_W, Qt::AltModifier); });
        if (s.nach == 3) QTimer::singleShot(100, &F(), [this] { F().WuerfelKnopf()->click(); });
    };
    Beantworter b([](QWidget* w) {
        if (!Druecken(w, 111)) Bestaetigen(w); // not bought
    });
    QTest::keyClick(&F(), Qt::Key_Space);
    // 2 + 3 + 1 from the start place: six steps onto field 6.
    EXPECT_EQ(Zeuge.Schritte.size(), 6u);
    EXPECT_EQ(Spiel.Spieler[1].Position, 6);
    EXPECT_EQ(Zeuge.GezeigteWuerfe, 1);
    EXPECT_EQ(Plattform.Zahlen.size(), 2u);
    // The keys did arrive during the move, and were ignored there.
    EXPECT_EQ(gedrueckt.count(), 2);
    EXPECT_EQ(altGedrueckt.count(), 1);
    // Back in the main loop, Alt+W throws for the next player.
    Zeuge.BeimSchritt = nullptr;
    Taste(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(Zeuge.GezeigteWuerfe, 2);
    EXPECT_EQ(Spiel.Spieler[2].Position, 4 + 5 + 1);
}

// Double clicks toggle marks also during the pauses of a move.
TEST_F(FensterTest, DoppelklickMarkiertAuchWaehrendDerPause) {
    Starten();
    const Punkt b = LageVon(29).Basis; // a shop far from the piece's way
    const QPoint klick(Skaliert(b.x + 20) + 10, Skaliert(b.y + 20) + 10);
    ASSERT_EQ(FeldAnPunkt(klick.x(), klick.y()), 29);
    const QPoint innen = klick - QPoint(10, 10);
    const QRgb vorher = F().Ansicht().Brettbild().pixel(innen);
    QTest::mouseDClick(F().Flaeche(), Qt::LeftButton, {}, klick);
    EXPECT_TRUE(Spiel.Feld[29].Markiert);
    EXPECT_EQ(F().Ansicht().Brettbild().pixel(innen), vorher ^ 0x00ffffffu);
    QTest::mouseDClick(F().Flaeche(), Qt::LeftButton, {}, klick);
    EXPECT_FALSE(Spiel.Feld[29].Markiert);

    Plattform.Zahlen = {1, 2};
    bool markiertWaehrendDesZugs = false;
    Zeuge.BeimSchritt = [&](const Brettzeuge::Schritt& s) {
        if (s.nach == 2)
            QTimer::singleShot(50, &F(), [&] {
                QTest::mouseDClick(F().Flaeche(), Qt::LeftButton, {}, klick);
                markiertWaehrendDesZugs = Spiel.Feld[29].Markiert && Ansicht().FigurUnterwegs;
            });
    };
    Beantworter antw([](QWidget* w) {
        if (!Druecken(w, 111)) Bestaetigen(w);
    });
    QTest::keyClick(&F(), Qt::Key_Space);
    EXPECT_TRUE(markiertWaehrendDesZugs);
    EXPECT_TRUE(Spiel.Feld[29].Markiert); // marks last until the next throw
}

TEST_F(FensterTest, SchliessenFragtUndNeinLaesstDasSpielWeiterlaufen) {
    Starten();
    QStringList texte, knoepfe;
    Beantworter b([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            texte << box->text();
            for (QAbstractButton* k : box->buttons()) knoepfe << k->text();
        }
        Druecken(w, QMessageBox::No);
    });
    F().close();
    QTest::qWait(50);
    EXPECT_EQ(b.Gesehen, QStringList{QStringLiteral("Beenden")});
    EXPECT_EQ(texte, QStringList{QString::fromUtf8("Möchten Sie wirklich schon\naufhören ?")});
    // Qt's own German translation names the standard buttons.
    knoepfe.sort();
    EXPECT_EQ(knoepfe, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    EXPECT_TRUE(F().isVisible());
    EXPECT_FALSE(Spiel.SpielEnde);
    EXPECT_FALSE(ProgrammEndet());
    // The next throw goes on normally.
    Plattform.Zahlen = {1, 2};
    Beantworter kauf([](QWidget* w) { Druecken(w, 111); });
    Taste(Qt::Key_Space);
    EXPECT_EQ(Spiel.Spieler[1].Position, 4);
}

TEST_F(FensterTest, SchliessenWaehrendDesZugsWirdUebergangen) {
    Starten();
    Plattform.Zahlen = {1, 2};
    Zeuge.BeimSchritt = [this](const Brettzeuge::Schritt& s) {
        if (s.nach == 2) QTimer::singleShot(50, &F(), [this] { F().close(); });
    };
    Beantworter b([](QWidget* w) {
        if (!Druecken(w, 111)) Druecken(w, QMessageBox::Yes);
    });
    QTest::keyClick(&F(), Qt::Key_Space);
    EXPECT_EQ(b.Gesehen, QStringList{QString::fromUtf8("Geschäft kaufen")});
    EXPECT_TRUE(F().isVisible());
    EXPECT_FALSE(ProgrammEndet());
    // Afterwards the exit question works again; Yes ends the program.
    F().close();
    QTest::qWait(50);
    EXPECT_EQ(b.Gesehen.back(), QStringLiteral("Beenden"));
    EXPECT_TRUE(Spiel.SpielEnde);
    EXPECT_TRUE(ProgrammEndet());
    EXPECT_FALSE(F().isVisible());
}

// The program ends while a pause runs: the turn unwinds at once, no box waits, nothing is bought.
TEST_F(FensterTest, EndeWaehrendDerPauseLoestDenZugSauberAuf) {
    Starten();
    Plattform.Zahlen = {5, 6};
    QElapsedTimer uhr;
    Zeuge.BeimSchritt = [&](const Brettzeuge::Schritt& s) {
        if (s.nach == 2)
            QTimer::singleShot(50, &F(), [&] {
                uhr.start();
                ProgrammEndeEinleiten();
            });
    };
    Beantworter b([](QWidget* w) {
        ADD_FAILURE() << "a window opened while the program ends: " << w->windowTitle().toStdString();
        Bestaetigen(w);
    });
    QTest::keyClick(&F(), Qt::Key_Space);
    EXPECT_TRUE(uhr.isValid());
    EXPECT_LT(uhr.elapsed(), 300);
    EXPECT_EQ(Spiel.Spieler[1].Position, 12);
    EXPECT_EQ(Spiel.Feld[12].Besitzer, 0);
    EXPECT_FALSE(Ansicht().FigurUnterwegs);
    // No further command starts.
    Plattform.Zahlen = {1, 1};
    QTest::keyClick(&F(), Qt::Key_Space);
    EXPECT_EQ(Plattform.Zahlen.size(), 2u);
}

TEST_F(FensterTest, F1IstDieHilfeUndMenuepunkt401DerTausch) {
    Starten();
    Beantworter b(Bestaetigen);
    Taste(Qt::Key_F1);
    ASSERT_NE(Plattform.Hilfefenster(), nullptr);
    EXPECT_TRUE(Plattform.Hilfefenster()->isVisible());
    EXPECT_TRUE(b.Gesehen.isEmpty());
    Plattform.HilfeFreigeben();
    QTest::qWait(20);
    EXPECT_EQ(Plattform.Hilfefenster(), nullptr);
    // The swap, with nothing marked, refuses with its hint.
    F().Menuepunkt(Befehl::Tauschen)->trigger();
    EXPECT_EQ(Plattform.Hilfefenster(), nullptr);
    EXPECT_EQ(b.Gesehen, QStringList{QStringLiteral("Hinweis")});
    F().Menuepunkt(Befehl::Handbuch)->trigger();
    EXPECT_NE(Plattform.Hilfefenster(), nullptr);
}

TEST_F(FensterTest, OptionenSchaltenIhrHaekchen) {
    Starten();
    ASSERT_TRUE(Optionen.FragenStellen);
    F().Menuepunkt(Befehl::FragenStellen)->trigger();
    EXPECT_FALSE(Optionen.FragenStellen);
    EXPECT_FALSE(F().Menuepunkt(Befehl::FragenStellen)->isChecked());
    F().Menuepunkt(Befehl::FragenStellen)->trigger();
    EXPECT_TRUE(Optionen.FragenStellen);
    EXPECT_TRUE(F().Menuepunkt(Befehl::FragenStellen)->isChecked());
}

// The strength is chosen in the menu, checked there, kept in Kaufrado.ini and read again at the next start.
TEST_F(FensterTest, ComputerstaerkeMitHaekchenUndInDerIniDatei) {
    Starten();
    auto gewaehlt = [this] {
        return std::pair(F().Menuepunkt(Befehl::Klassisch)->isChecked(),
                         F().Menuepunkt(Befehl::Stark)->isChecked());
    };
    auto gespeichert = [] {
        return QSettings(QStringLiteral("Kaufrado.ini"), QSettings::IniFormat)
            .value(QStringLiteral("Computerstaerke"))
            .toString();
    };
    EXPECT_EQ(gewaehlt(), std::pair(true, false));
    F().Menuepunkt(Befehl::Stark)->trigger();
    EXPECT_EQ(gewaehlt(), std::pair(false, true));
    EXPECT_EQ(Computerstaerke(), Staerke::Stark);
    EXPECT_EQ(gespeichert(), QStringLiteral("Stark"));
    Programm.reset();
    StaerkeSetzen(Staerke::Klassisch); // a new process would know nothing of the last one
    Starten();
    EXPECT_EQ(Computerstaerke(), Staerke::Stark);
    EXPECT_EQ(gewaehlt(), std::pair(false, true));
    F().Menuepunkt(Befehl::Klassisch)->trigger();
    EXPECT_EQ(gewaehlt(), std::pair(true, false));
    EXPECT_EQ(gespeichert(), QStringLiteral("Klassisch"));
}

// "Meldungen im Spielverlauf" is checked in the menu, kept in Kaufrado.ini and read at the next start; with
// it on, a person's rent is paid without its dialog and told in the status bar.
TEST_F(FensterTest, MeldungenImVerlaufMitHaekchenUndInDerIniDatei) {
    Starten();
    auto gespeichert = [] {
        return QSettings(QStringLiteral("Kaufrado.ini"), QSettings::IniFormat)
            .value(QStringLiteral("MeldungenImVerlauf"))
            .toString();
    };
    QAction* punkt = F().Menuepunkt(Befehl::MeldungenImVerlauf);
    ASSERT_NE(punkt, nullptr);
    EXPECT_TRUE(punkt->isCheckable());
    EXPECT_FALSE(punkt->isChecked());
    EXPECT_FALSE(MeldungenImVerlauf());
    punkt->trigger();
    EXPECT_TRUE(F().Menuepunkt(Befehl::MeldungenImVerlauf)->isChecked());
    EXPECT_EQ(gespeichert(), QStringLiteral("true"));
    Programm.reset();
    MeldungenImVerlaufSetzen(false); // a new process would know nothing of the last one
    Starten();
    EXPECT_TRUE(MeldungenImVerlauf());
    F().MenueAuffrischen();
    EXPECT_TRUE(F().Menuepunkt(Befehl::MeldungenImVerlauf)->isChecked());

    Spiel.Feld[4].Besitzer = 2;
    const int32_t vorher = Spiel.Spieler[1].Taler;
    Plattform.Zahlen = {1, 2};
    Beantworter b(Bestaetigen);
    Taste(Qt::Key_Space);
    QTest::qWait(20);
    EXPECT_EQ(Spiel.Spieler[1].Position, 4);
    EXPECT_EQ(Spiel.Spieler[1].Taler, vorher - Miete(4));
    EXPECT_TRUE(b.Gesehen.isEmpty()) << b.Gesehen.join(u',').toStdString();
    EXPECT_TRUE(F().Leiste()->Ereignistext().contains(QStringLiteral("Miete")))
        << F().Leiste()->Ereignistext().toStdString();

    F().Menuepunkt(Befehl::MeldungenImVerlauf)->trigger();
    EXPECT_FALSE(MeldungenImVerlauf());
    EXPECT_EQ(gespeichert(), QStringLiteral("false"));
}

// A strong computer's turn in the real window: its thoughts draw nothing from the game's dice and move no
// piece on the board; only its own throw does.
TEST_F(FensterTest, StarkerComputerZiehtMitDenWuerfelnDesSpiels) {
    EinstellungenAblegen(
        {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo"), QStringLiteral("Dora")},
        {{true, false}, {true, true}, {false, false}, {false, false}});
    Starten();
    F().Menuepunkt(Befehl::Stark)->trigger();
    // The person: 1 + 2 from the start place onto "Gaier-Apotheke" (4), not bought; the computer:
    // 2 + 3 onto "Kreiskrankenhaus" (6), which it may buy after thinking.
    Plattform.Zahlen = {1, 2, 2, 3};
    Beantworter b([](QWidget* w) {
        if (!Druecken(w, 111)) Bestaetigen(w);
    });
    Taste(Qt::Key_Space);
    EXPECT_TRUE(Plattform.Zahlen.empty());
    EXPECT_EQ(Zeuge.GezeigteWuerfe, 2);
    EXPECT_EQ(Spiel.Spieler[2].Position, 6);
    EXPECT_EQ(Zeuge.Schritte.size(), 4u + 6u);
    EXPECT_EQ(Spiel.AmZug, 1);
    EXPECT_TRUE(F().WuerfelKnopf()->isEnabled());
    F().Menuepunkt(Befehl::Klassisch)->trigger();
}
