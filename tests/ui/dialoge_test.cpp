// The game's dialogs built from their tables: ids, texts, places and sizes, and how each one closes.
#include "Fenstertest.h"

#include "ui/Bilder.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {
// Dialog units of the application font.
QRect Einheiten(const QFont& f, int x, int y, int b, int h) {
    // Each of the four values is converted and rounded on its own, so a right edge computed from
    // the result can differ by a pixel from the converted sum of x and width.
    return QRect(DialogeinheitenX(f, x), DialogeinheitenY(f, y), DialogeinheitenX(f, b),
                 DialogeinheitenY(f, h));
}

// One expected control. Id -1 means that the control is looked up by its Text, so such a row must
// carry one. Place and size are in dialog units.
struct Soll {
    int Id;
    const char* Text; // nullptr: not checked (filled when the dialog opens)
    int X, Y, B, H;
};

// Compares each listed control with the built dialog. The ASSERT leaves only this function: after
// a missing control the remaining rows go unchecked, while the calling test carries on.
void PruefeSteuerelemente(const Spieldialog& d, const std::vector<Soll>& soll) {
    const QFont& f = d.font();
    for (const Soll& s : soll) {
        const QWidget* w = nullptr;
        if (s.Id == -1) {
            // Only labels are searched, so the caption of a group box is not found here. Without a
            // break, the last of several labels with the same text counts.
            for (auto* l : d.findChildren<QLabel*>())
                if (l->text() == QString::fromUtf8(s.Text)) w = l;
        } else {
            w = d.Element(s.Id);
        }
        ASSERT_NE(w, nullptr) << d.objectName().toStdString() << " " << s.Id << " " << (s.Text ? s.Text : "");
        EXPECT_EQ(w->geometry(), Einheiten(f, s.X, s.Y, s.B, s.H))
            << d.objectName().toStdString() << " " << s.Id << " " << (s.Text ? s.Text : "");
        if (s.Text && s.Id != -1) {
            EXPECT_EQ(d.Text(s.Id), QString::fromUtf8(s.Text)) << s.Id;
        }
    }
}
} // namespace

// A horizontal unit is a quarter of the average letter width, a vertical one an eighth of the font
// height. With a height of 15 pixels, 100 vertical units give 187.5, rounded to 188, and -2 units
// give -3.75, rounded to -4.
TEST(DialogbauerTest, DialogeinheitenFolgenDerSchrift) {
    QFont f = QApplication::font();
    f.setPixelSize(13);
    const QFontMetricsF fm(f);
    // The average stays a fraction. Rounded too early, a width of 6.4 would become 6, and 100
    // units would give 150 pixels instead of 160.
    const double breite =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
    EXPECT_DOUBLE_EQ(Zeichenbreite(f), breite);
    EXPECT_EQ(DialogeinheitenX(f, 100), qRound(100 * breite / 4));
    EXPECT_EQ(DialogeinheitenY(f, 100), qRound(100 * QFontMetrics(f).height() / 8.0));
    EXPECT_EQ(DialogeinheitenY(f, -2), qRound(-2 * QFontMetrics(f).height() / 8.0));
    f.setPixelSize(26);
    // Twice the font size should give twice the pixels. Rounding explains a difference of up to
    // 1.5; the rest of the tolerance is for letter widths that do not scale exactly.
    EXPECT_NEAR(DialogeinheitenX(f, 100), 2 * qRound(100 * breite / 4), 3);
}

TEST(DialogbauerTest, FehlerhafteTabellenWerdenAbgewiesen) {
    // Each entry breaks one rule: no JSON, no object at the top, a missing title, a place of three
    // numbers or with a fraction, Escape not a boolean, no control list, an unknown kind, a row
    // too short, a text that is a number, a negative width, an unknown option.
    const char* kaputt[] = {
        "nicht json",
        "[1, 2]",
        R"({"Lage": [1, 2, 3, 4], "Steuerelemente": []})",
        R"({"Titel": "T", "Lage": [1, 2, 3], "Steuerelemente": []})",
        R"({"Titel": "T", "Lage": [1, 2, 3, 4.5], "Steuerelemente": []})",
        R"({"Titel": "T", "Lage": [1, 2, 3, 4], "Escape": 1, "Steuerelemente": []})",
        R"({"Titel": "T", "Lage": [1, 2, 3, 4]})",
        R"({"Titel": "T", "Lage": [1, 2, 3, 4], "Steuerelemente": [["Knopfe", 1, "", 1, 2, 3, 4]]})",
        R"({"Titel": "T", "Lage": [1, 2, 3, 4], "Steuerelemente": [["Knopf", 1, "", 1, 2, 3]]})",
        R"({"Titel": "T", "Lage": [1, 2, 3, 4], "Steuerelemente": [["Knopf", 1, 5, 1, 2, 3, 4]]})",
        R"({"Titel": "T", "Lage": [1, 2, 3, 4], "Steuerelemente": [["Knopf", 1, "", 1, 2, -3, 4]]})",
        R"({"Titel": "T", "Lage": [1, 2, 3, 4], "Steuerelemente": [["Knopf", 1, "", 1, 2, 3, 4, "Vorgabe"]]})",
    };
    for (const char* t : kaputt) {
        // Declared inside the loop, so that a message left by one table cannot pass for the
        // message of the next.
        QString fehler;
        EXPECT_FALSE(DialogvorlageLesen(QStringLiteral("X"), QByteArray(t), &fehler)) << t;
        EXPECT_FALSE(fehler.isEmpty()) << t;
    }
}

// The kinds that the later dialogs need: radio groups, check boxes, edits, captioned frames, lines.
TEST_F(FensterTest, DialogbauerKenntAlleArtenUndRadiogruppen) {
    Starten(); // with the German translation of the standard buttons
    // "Gruppe" starts a new radio group, and the radio buttons after it join that group: 171 with
    // 172, and 181 with 182.
    const QByteArray t = R"({"Titel": "Probe", "Lage": [10, 20, 200, 100], "Steuerelemente": [
        ["Rahmen", 5, "Besitzer:", 1, 1, 90, 60],
        ["Radio", 171, "Keiner", 4, 10, 40, 10, "Gruppe"],
        ["Radio", 172, "Anna", 4, 20, 40, 10],
        ["Rahmen", -1, "", 100, 1, 90, 60],
        ["Radio", 181, "Keine", 104, 10, 40, 10, "Gruppe"],
        ["Radio", 182, "Waren", 104, 20, 40, 10],
        ["Auswahl", 232, "spielt mit", 4, 70, 50, 10],
        ["Eingabe", 210, "123", 60, 70, 30, 10],
        ["Linie", 104, "", 1, 85, 190, 2],
        ["TextRechts", 123, "2000", 100, 70, 30, 8],
        ["OK", 1, "", 140, 80, 20, 16, "Standard"],
        ["Abbrechen", 2, "", 165, 80, 20, 16]]})";
    QString fehler;
    const auto v = DialogvorlageLesen(QStringLiteral("Probe"), t, &fehler);
    ASSERT_TRUE(v) << fehler.toStdString();
    Spieldialog d(*v, nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Probe"));
    EXPECT_EQ(d.size(), Einheiten(d.font(), 0, 0, 200, 100).size());
    ASSERT_TRUE(d.Element<QGroupBox>(5));
    EXPECT_EQ(d.Text(5), QStringLiteral("Besitzer:"));
    d.Markieren(172, true);
    d.Markieren(181, true);
    EXPECT_TRUE(d.IstMarkiert(172));
    EXPECT_TRUE(d.IstMarkiert(181)); // another group: both stay checked
    // Checking 171 must release 172 in its own group and leave 181 in the other one alone.
    d.Markieren(171, true);
    EXPECT_FALSE(d.IstMarkiert(172));
    EXPECT_TRUE(d.IstMarkiert(181));
    d.Markieren(232, true);
    EXPECT_TRUE(d.IstMarkiert(232));
    d.TextSetzen(210, QStringLiteral("-500"));
    EXPECT_EQ(d.Text(210), QStringLiteral("-500"));
    // The mask drops the vertical part of the alignment, which would otherwise make the comparison
    // fail.
    EXPECT_EQ(d.Element<QLabel>(123)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(d.Element<QFrame>(104)->frameShape(), QFrame::HLine);
    // The table leaves both texts empty, so they come from the kinds OK and Abbrechen.
    EXPECT_EQ(d.Text(1), QStringLiteral("OK"));
    EXPECT_EQ(d.Text(2), QStringLiteral("Abbrechen"));
    EXPECT_TRUE(d.Element<QPushButton>(1)->isDefault());
    // Frames lie behind the controls they enclose.
    EXPECT_LT(d.children().indexOf(d.Element(5)), d.children().indexOf(d.Element(171)));
    // Without a handler, 1 and 2 close with their id.
    QTimer::singleShot(0, &d, [&d] { d.Element<QPushButton>(2)->click(); });
    // The click was queued beforehand because this call returns only after the dialog has closed;
    // the queued click runs while it waits.
    EXPECT_EQ(d.Ausfuehren(), 2);
}

TEST_F(FensterTest, KaufDialogNachSeinerTabelle) {
    Starten();
    Spieldialog d(DialogvorlageVon(QStringLiteral("KaufDialog")), &F());
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Geschäft kaufen"));
    EXPECT_EQ(d.size(), Einheiten(d.font(), 0, 0, 101, 140).size());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    // The frames can be checked against their contents: the labels reach from 6 to 96 across and
    // from 6 to 54 down, and frame 103 spans 3 to 99 and 3 to 57 around them.
    PruefeSteuerelemente(d, {{-1, "Name des Geschäfts:", 6, 6, 90, 12},
                             {121, nullptr, 6, 18, 90, 12},
                             {-1, "Art des Geschäfts:", 6, 30, 90, 12},
                             {122, nullptr, 6, 42, 90, 12},
                             {103, nullptr, 3, 3, 96, 54},
                             {-1, "Preis:", 6, 72, 36, 12},
                             {-1, "Ertrag ab:", 6, 84, 36, 12},
                             {123, nullptr, 42, 72, 54, 12},
                             {124, nullptr, 42, 84, 54, 12},
                             {105, nullptr, 3, 63, 96, 40},
                             {110, "&Kaufen", 6, 108, 36, 30},
                             {111, "&Nicht kaufen", 48, 126, 48, 12},
                             {113, "&Genaueres", 48, 108, 48, 12}});
    EXPECT_TRUE(d.Element<QPushButton>(110)->isDefault());
    // It opens over the board's inner area, clear of the area of player 1, who is due.
    QTimer::singleShot(0, &d, [&] {
        // A window's frameGeometry() is in screen coordinates and includes the title bar, so the
        // board's areas are brought to the screen before comparing.
        EXPECT_TRUE(AufDemSchirm(F(), Innenflaeche()).contains(d.frameGeometry()));
        EXPECT_FALSE(d.frameGeometry().intersects(AufDemSchirm(F(), Spielerflaeche(1))));
        // Without this the dialog would stay open and Ausfuehren would not return; the number
        // passed here is its result.
        d.done(111);
    });
    EXPECT_EQ(d.Ausfuehren(), 111);
}

TEST_F(FensterTest, MietUndInfoDialogNachIhrenTabellen) {
    Starten();
    Spieldialog m(DialogvorlageVon(QStringLiteral("MietDialog")), &F());
    EXPECT_EQ(m.windowTitle(), QString::fromUtf8("Geschäft besuchen"));
    EXPECT_EQ(m.size(), Einheiten(m.font(), 0, 0, 101, 164).size());
    PruefeSteuerelemente(m, {{-1, "Name des Geschäfts:", 6, 6, 90, 12},
                             {121, nullptr, 6, 18, 90, 12},
                             {-1, "Art des Geschäfts:", 6, 30, 90, 12},
                             {122, nullptr, 6, 42, 90, 12},
                             {-1, "Besitzer des Geschäfts:", 6, 54, 90, 12},
                             {125, nullptr, 6, 66, 90, 12},
                             {126, nullptr, 6, 90, 90, 12},
                             {-1, "sind zu bezahlen von", 6, 102, 90, 12},
                             {127, nullptr, 6, 114, 90, 12},
                             {113, nullptr, 4, 87, 96, 48}});
    // Frame and button share id 112.
    ASSERT_TRUE(m.Element<QPushButton>(112));
    EXPECT_EQ(m.Element<QPushButton>(112)->geometry(), Einheiten(m.font(), 6, 144, 90, 14));
    EXPECT_EQ(m.Text(112), QStringLiteral("&Ich zahle ja schon !"));
    const QFrame* rahmen = nullptr;
    // The lookup by object name finds both controls with this id. QLabel derives from QFrame and
    // would match the type as well, so labels are skipped.
    for (auto* f : m.findChildren<QFrame*>(QStringLiteral("id112")))
        if (!qobject_cast<const QLabel*>(f)) rahmen = f;
    ASSERT_TRUE(rahmen);
    EXPECT_EQ(rahmen->geometry(), Einheiten(m.font(), 4, 4, 96, 78));

    Spieldialog i(DialogvorlageVon(QStringLiteral("GeschaeftInfoDialog")), &F());
    EXPECT_EQ(i.windowTitle(), QString::fromUtf8("Geschäfts-Einstellungen"));
    EXPECT_EQ(i.size(), Einheiten(i.font(), 0, 0, 150, 216).size());
    std::vector<Soll> soll = {{-1, "Name:", 12, 24, 120, 8},   {121, nullptr, 12, 36, 120, 8},
                              {-1, "Art:", 12, 48, 120, 8},    {122, nullptr, 12, 60, 120, 8},
                              {-1, "Preis:", 90, 90, 24, 8},   {-1, "Erlös:", 120, 90, 18, 8},
                              {103, nullptr, 6, 84, 138, 102}, {104, nullptr, 6, 98, 138, 2},
                              {105, nullptr, 6, 114, 138, 2},  {1, "Ich hab's gesehen", 6, 192, 138, 18}};
    const int zeilen[] = {102, 120, 132, 144, 156, 168};
    const char* namen[] = {
        "Geschäft:", "Einrichtung:", "Waren:", "Verwaltung:", "Personal:", "Nutzungsvertrag:"};
    // Row 0 has the ids 123 and 124; rows 1 to 5 continue with 152 to 156 and 162 to 166. The last
    // row, k = 5, stands at 168 with 156 and 166.
    for (int k = 0; k < 6; ++k) {
        soll.push_back({-1, namen[k], 12, zeilen[k], 60, 8});
        soll.push_back({k == 0 ? 123 : 151 + k, nullptr, 78, zeilen[k], 30, 8});
        soll.push_back({k == 0 ? 124 : 161 + k, nullptr, 108, zeilen[k], 30, 8});
    }
    PruefeSteuerelemente(i, soll);
    // The frame's caption equals the label of the first row, and PruefeSteuerelemente sees only
    // labels, so the frame is compared here.
    const QGroupBox* geschaeft = i.findChild<QGroupBox*>();
    ASSERT_TRUE(geschaeft);
    EXPECT_EQ(geschaeft->title(), QString::fromUtf8("Geschäft:"));
    EXPECT_EQ(geschaeft->geometry(), Einheiten(i.font(), 6, 6, 138, 72));
    EXPECT_TRUE(i.findChildren<QRadioButton*>().isEmpty());
}

// Through the port, as the core opens them: the texts it passes, the buttons and the keyboard's cancel key.
TEST_F(FensterTest, KaufDialogGenaueresUndEscape) {
    Starten();
    const KaufDialogDaten daten{QStringLiteral("Adler-Apotheke"), QStringLiteral("Apotheke"),
                                QStringLiteral("2000 Taler"), QStringLiteral("300 Taler")};
    GeschaeftsDaten info{QStringLiteral("Adler-Apotheke"), QStringLiteral("Apotheke"), {}, {}};
    for (int k = 0; k < 6; ++k) {
        info.Preise[static_cast<std::size_t>(k)] = QString::number(1000 + k);
        info.Erloese[static_cast<std::size_t>(k)] = QString::number(300 + k);
    }
    // The step tells the two sightings of the purchase dialog apart: 0 before the details are
    // opened, 1 once their button is pressed, 2 when the information is being closed.
    int schritt = 0;
    QWidget* kauf = nullptr;
    QWidget* infoBesitzer = nullptr;
    auto b = std::make_unique<Beantworter>([&](QWidget* w) {
        auto* d = qobject_cast<Spieldialog*>(w);
        ASSERT_TRUE(d);
        if (d->objectName() == QStringLiteral("KaufDialog") && schritt == 0) {
            kauf = d;
            EXPECT_EQ(d->Text(121), QStringLiteral("Adler-Apotheke"));
            EXPECT_EQ(d->Text(122), QStringLiteral("Apotheke"));
            EXPECT_EQ(d->Text(123), QStringLiteral("2000 Taler"));
            EXPECT_EQ(d->Text(124), QStringLiteral("300 Taler"));
            Ablegen(MitDialog(&F(), d), QStringLiteral("dialog_kauf"));
            // Set before the press: if the information dialog runs to its end within the press, a
            // later assignment would overwrite its step 2.
            schritt = 1;
            Druecken(d, 113);
        } else if (d->objectName() == QStringLiteral("GeschaeftInfoDialog")) {
            infoBesitzer = d->parentWidget();
            // Controls 156 and 166 show index 5 of the two lists, 1000 + 5 and 300 + 5; control
            // 123 shows index 0.
            EXPECT_EQ(d->Text(156), QStringLiteral("1005"));
            EXPECT_EQ(d->Text(166), QStringLiteral("305"));
            EXPECT_EQ(d->Text(123), QStringLiteral("1000"));
            Ablegen(MitDialog(&F(), d), QStringLiteral("dialog_info"));
            schritt = 2;
            QTest::keyClick(d, Qt::Key_Escape);
        } else if (d->objectName() == QStringLiteral("KaufDialog") && schritt == 2) {
            EXPECT_TRUE(d->isVisible()); // still open after the information closed
            QTest::keyClick(d, Qt::Key_Escape);
        } else {
            ADD_FAILURE() << d->objectName().toStdString();
        }
    });
    int genaueres = 0;
    // The callback runs while the purchase dialog is still open, which is why the information
    // dialog can have it as its parent.
    const KaufWahl w = Plattform.KaufDialog(AnAlle, daten, [&] {
        ++genaueres;
        Plattform.GeschaeftInfoDialog(AnAlle, info);
    });
    EXPECT_EQ(w, KaufWahl::Abbrechen);
    EXPECT_EQ(genaueres, 1);
    EXPECT_EQ(schritt, 2);
    EXPECT_EQ(infoBesitzer, kauf);
    // The first answerer has to go before the next one is made, or both would react to the same
    // dialog.
    b.reset();

    Beantworter nicht([](QWidget* w) { Druecken(w, 111); });
    EXPECT_EQ(Plattform.KaufDialog(AnAlle, daten, [] {}), KaufWahl::NichtKaufen);
}

// Escape and close() must both leave the dialog standing. Only button 112 ends it, and the payment
// runs while it is still on the screen.
TEST_F(FensterTest, MietDialogSchliesstNurUeberSeinenKnopf) {
    Starten();
    const MietDialogDaten daten{QStringLiteral("Ambulanz"), QStringLiteral("Krankenhaus"),
                                QStringLiteral("Bert"), QStringLiteral("800 Taler"), QStringLiteral("Anna")};
    int gezahlt = 0;
    bool offenBeimZahlen = false;
    Spieldialog* dialog = nullptr;
    Beantworter b([&](QWidget* w) {
        dialog = qobject_cast<Spieldialog*>(w);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->Text(125), QStringLiteral("Bert"));
        EXPECT_EQ(dialog->Text(126), QStringLiteral("800 Taler"));
        EXPECT_EQ(dialog->Text(127), QStringLiteral("Anna"));
        Ablegen(MitDialog(&F(), w), QStringLiteral("dialog_miete"));
        QTest::keyClick(w, Qt::Key_Escape);
        w->close();
        // The delay gives a wrongly accepted close time to take effect before visibility is
        // checked. With w as context, the timer is dropped if the window is destroyed first.
        QTimer::singleShot(50, w, [w] {
            EXPECT_TRUE(w->isVisible());
            Druecken(w, 112);
        });
    });
    Plattform.MietDialog(AnAlle, daten, [&] {
        ++gezahlt;
        // Visibility is recorded during the payment, because the dialog may be gone by the time
        // MietDialog returns.
        offenBeimZahlen = dialog && dialog->isVisible();
    });
    EXPECT_EQ(gezahlt, 1);
    EXPECT_TRUE(offenBeimZahlen);
}
