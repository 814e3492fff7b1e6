// The shop editor, money, jackpot, stake, buy-out, player, ranking and file dialogs: their tables, what they
// hand back, how they close, and pictures of each for review.
#include "Fenstertest.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// Turns a place from dialog units into pixels of the given font. Callers pass the dialog's own
// font, since another font would yield other pixels for the same table.
QRect Einheiten(const QFont& f, int x, int y, int b, int h) {
    return QRect(DialogeinheitenX(f, x), DialogeinheitenY(f, y), DialogeinheitenX(f, b),
                 DialogeinheitenY(f, h));
}

// One control of a dialog: by id, or with id -1 by its text (a static, or the caption of a frame).
struct Soll {
    int Id;
    QString Text; // empty: not checked
    int X, Y, B, H;
};

// Returns the first match, with labels searched before frame captions: if a label and a frame
// carry the same text, the label is found and the frame has to be checked separately. Without a
// match the result is null, which Pruefen reports.
const QWidget* Finden(const Spieldialog& d, const Soll& s) {
    if (s.Id != -1) return d.Element(s.Id);
    for (auto* l : d.findChildren<QLabel*>())
        if (l->text() == s.Text) return l;
    for (auto* g : d.findChildren<QGroupBox*>())
        if (g->title() == s.Text) return g;
    return nullptr;
}

// Declared ahead because Pruefen calls it before its definition.
void NichtsAbgeschnitten(const QWidget* d);

// Checks title, size and the listed controls of a dialog, and that no text is cut off. The size is
// given in dialog units, like the rows. A control that is not found ends this function, but not
// the test that called it.
void Pruefen(const Spieldialog& d, const QString& titel, QSize groesse, const std::vector<Soll>& soll) {
    NichtsAbgeschnitten(&d);
    const std::string name = d.objectName().toStdString();
    EXPECT_EQ(d.windowTitle(), titel) << name;
    EXPECT_EQ(d.size(), Einheiten(d.font(), 0, 0, groesse.width(), groesse.height()).size()) << name;
    for (const Soll& s : soll) {
        const std::string was = name + " " + std::to_string(s.Id) + " " + s.Text.toStdString();
        const QWidget* w = Finden(d, s);
        ASSERT_NE(w, nullptr) << was;
        const QRect tabelle = Einheiten(d.font(), s.X, s.Y, s.B, s.H);
        // This covers push buttons, check boxes and radio buttons alike, as all of them derive
        // from QAbstractButton.
        if (qobject_cast<const QAbstractButton*>(w)) {
            // A button whose text needs more room grows, about the middle of its place.
            EXPECT_EQ(w->y(), tabelle.y()) << was;
            EXPECT_EQ(w->height(), tabelle.height()) << was;
            // Only a lower bound holds for the width, and the left edge is not compared at all.
            // The centre has to stay within the place from the table, so a button may grow to both
            // sides but not wander off.
            EXPECT_GE(w->width(), tabelle.width()) << was;
            EXPECT_GE(w->geometry().center().x(), tabelle.left()) << was;
            EXPECT_LE(w->geometry().center().x(), tabelle.right()) << was;
        } else {
            EXPECT_EQ(w->geometry(), tabelle) << was;
        }
        // Rows with id -1 were found by their text already, and an empty text asks for the place
        // alone.
        if (s.Id != -1 && !s.Text.isEmpty()) {
            EXPECT_EQ(d.Text(s.Id), s.Text) << was;
        }
    }
}

// No text of the dialog is cut off by its control or by the dialog's edge.
void NichtsAbgeschnitten(const QWidget* d) {
    const std::string name = d->objectName().toStdString();
    // Push buttons can grow beyond their table width, so each pair is tested for overlap; a button
    // is not compared with itself.
    const auto knoepfe = d->findChildren<QPushButton*>();
    for (const QPushButton* a : knoepfe)
        for (const QPushButton* b : knoepfe)
            EXPECT_TRUE(a == b || !a->geometry().intersects(b->geometry()))
                << name << " " << a->text().toStdString() << " " << b->text().toStdString();
    for (const QWidget* w : d->findChildren<QWidget*>()) {
        // isVisibleTo() also answers for a dialog that has not been shown yet. Inner parts of
        // controls are skipped, because their geometry counts from their own parent and not from
        // the dialog.
        if (!w->isVisibleTo(d) || w->parentWidget() != d) continue;
        const QFontMetrics fm(w->font());
        const std::string was = name + " " + w->objectName().toStdString();
        EXPECT_TRUE(d->rect().contains(w->geometry())) << was;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            // A wrapping label has to be tall enough for its lines at the present width, a plain
            // one wide enough for its single line.
            if (l->wordWrap())
                EXPECT_LE(l->heightForWidth(l->width()), l->height())
                    << was << " " << l->text().toStdString();
            else
                EXPECT_LE(fm.horizontalAdvance(l->text()), l->width())
                    << was << " " << l->text().toStdString();
        } else if (const auto* k = qobject_cast<const QPushButton*>(w)) {
            // The ampersand only marks the shortcut letter and takes no room: "&Kaufen" is
            // measured as "Kaufen". An icon adds its width and 4 pixels, and 6 more are left for
            // the border.
            const int inhalt = fm.horizontalAdvance(QString(k->text()).remove(QLatin1Char('&'))) +
                               (k->icon().isNull() ? 0 : k->iconSize().width() + 4);
            EXPECT_LE(inhalt + 6, k->width()) << was << " " << k->text().toStdString();
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            // Check boxes and radio buttons arrive here, since push buttons were taken by the
            // branch before. Their size hint includes the indicator beside the text.
            EXPECT_LE(b->sizeHint().width(), b->width()) << was << " " << b->text().toStdString();
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            EXPECT_LE(fm.horizontalAdvance(g->title()) + 12, g->width())
                << was << " " << g->title().toStdString();
        }
    }
}

// The edit's text replaced by what a person types.
void Tippen(Spieldialog* d, int id, const QString& text) {
    // Real key events go through the field's own limits, such as its maximum length. With
    // everything selected, the first key replaces the old text. If the control is missing or is no
    // edit, only this helper returns, and the test goes on without the input.
    auto* ed = d->Element<QLineEdit>(id);
    ASSERT_TRUE(ed) << id;
    ed->setFocus();
    ed->selectAll();
    QTest::keyClicks(ed, text);
}

const QString Adler = QStringLiteral("Adler-Apotheke");

// Six prices, then six proceeds, both in the order of the dialog's rows. The last price, 3000,
// belongs to control 156 and the last of the proceeds, 4900, to control 166.
GeschaeftsDaten AdlerApotheke() {
    return {Adler,
            QStringLiteral("Apotheke"),
            {QStringLiteral("2000"), QStringLiteral("1000"), QStringLiteral("1500"), QStringLiteral("1200"),
             QStringLiteral("1000"), QStringLiteral("3000")},
            {QStringLiteral("300"), QStringLiteral("800"), QStringLiteral("1200"), QStringLiteral("1400"),
             QStringLiteral("1900"), QStringLiteral("4900")}};
}

// Ten equal rows. The fields of a row are name, date, time, then the values for the columns
// "Besitz" and "Vermögen".
RangDaten Vorgabeliste() {
    RangDaten r;
    for (RangZeile& z : r)
        z = {QStringLiteral("Mr.Nine"), QStringLiteral("09.09.99"), QStringLiteral("09:09"),
             QStringLiteral("9"), QStringLiteral("-99999")};
    return r;
}
} // namespace

TEST_F(FensterTest, GeschaeftStatusDialogNachSeinerTabelle) {
    Starten();
    Spieldialog d(DialogvorlageVon(QStringLiteral("GeschaeftStatusDialog")), &F());
    // Rows with an empty text stand for controls that are filled when the dialog opens, so the
    // bare table can only be checked for their places.
    std::vector<Soll> soll = {{-1, "Name:", 12, 24, 120, 8},     {121, "", 12, 36, 120, 8},
                              {-1, "Art:", 12, 48, 120, 8},      {122, "", 12, 60, 120, 8},
                              {-1, "Preis:", 90, 102, 24, 8},    {-1, "Erlös:", 120, 102, 18, 8},
                              {103, "", 6, 96, 138, 102},        {104, "", 6, 110, 138, 2},
                              {105, "", 6, 126, 138, 2},         {-1, "Besitzer:", 150, 6, 96, 84},
                              {171, "Keiner", 156, 18, 78, 12},  {-1, "Ausstattung:", 150, 96, 96, 90},
                              {181, "Keine", 158, 110, 72, 12},  {1, "OK", 162, 192, 32, 20},
                              {2, "Abbrechen", 204, 192, 32, 20}};
    const int zeilen[] = {114, 132, 144, 156, 168, 180};
    const char* namen[] = {"Einrichtung:", "Waren:", "Verwaltung:", "Personal:", "Nutzungsvertrag:"};
    const char* stufen[] = {"Einrichtung", "Waren", "Verwaltung", "Personal", "Nutzungsvertrag"};
    // Five names serve six rows, hence k - 1. Row 0 adds only its values 123 and 124; row 5 adds
    // 156 and 166 at height 180.
    for (int k = 0; k < 6; ++k) {
        if (k > 0) soll.push_back({-1, QString::fromUtf8(namen[k - 1]), 12, zeilen[k], 60, 8});
        soll.push_back({k == 0 ? 123 : 151 + k, "", 78, zeilen[k], 30, 8});
        soll.push_back({k == 0 ? 124 : 161 + k, "", 108, zeilen[k], 30, 8});
    }
    // Owner p has the radio button 171 + p, with 171 itself for "Keiner", and level k has 181 + k,
    // with 181 for "Keine". Player 4 is thus 175 at height 18 + 48 = 66, and level 5 is 186 at 110
    // + 60 = 170.
    for (int p = 1; p <= 4; ++p)
        soll.push_back({171 + p, QStringLiteral("Spieler%1").arg(p), 156, 18 + 12 * p, 78, 12});
    for (int k = 1; k <= 5; ++k)
        soll.push_back({181 + k, QString::fromUtf8(stufen[k - 1]), 158, 110 + 12 * k, 72, 12});
    Pruefen(d, QString::fromUtf8("Geschäfts-Einstellungen"), {254, 216}, soll);
    // The row label "Geschäft:" and the frame caption of the same text.
    const auto* rahmen = d.findChild<QGroupBox*>();
    ASSERT_TRUE(rahmen);
    EXPECT_EQ(rahmen->title(), QString::fromUtf8("Geschäft:"));
    EXPECT_EQ(rahmen->geometry(), Einheiten(d.font(), 6, 6, 138, 84));
    EXPECT_TRUE(d.Element<QPushButton>(1)->isDefault());
    EXPECT_EQ(d.Element<QLabel>(166)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(FensterTest, GeldJackpotUndEinsatzDialogNachIhrenTabellen) {
    Starten();
    Spieldialog g(DialogvorlageVon(QStringLiteral("GeldDialog")), &F());
    std::vector<Soll> soll = {{1, "OK", 24, 156, 32, 20}, {2, "Abbrechen", 66, 156, 32, 20}};
    // Four equal blocks, 36 units apart. The last one has caption 204 at height 114 and edit 213
    // at 126; it ends at 144, above the buttons at 156.
    for (int p = 0; p < 4; ++p) {
        soll.push_back({201 + p, QStringLiteral("Taler für Spieler%1:").arg(p + 1), 6, 6 + 36 * p, 108, 30});
        soll.push_back({210 + p, "", 30, 18 + 36 * p, 54, 12});
        EXPECT_TRUE(g.Element<QGroupBox>(201 + p)) << p;
        EXPECT_TRUE(g.Element<QLineEdit>(210 + p)) << p;
    }
    Pruefen(g, QStringLiteral("Gelder festlegen"), {119, 181}, soll);

    Spieldialog j(DialogvorlageVon(QStringLiteral("JackpotDialog")), &F());
    Pruefen(j, QStringLiteral("Unwissenheitsfeld"), {142, 92},
            {{-1, "Momentaner Inhalt :", 12, 18, 114, 12},
             {240, "", 12, 36, 48, 12},
             {-1, "Taler", 72, 36, 36, 12},
             {102, "", 6, 6, 132, 48},
             {1, "OK", 60, 66, 32, 20}});
    // Some labels have no id, so their alignment is looked up by text. An unknown text yields an
    // empty alignment, which equals none of the expected values, so a missing label fails the
    // check.
    auto ausrichtung = [](const Spieldialog& d, const QString& text) {
        for (auto* l : d.findChildren<QLabel*>())
            if (l->text() == text) return l->alignment() & Qt::AlignHorizontal_Mask;
        return Qt::Alignment();
    };
    EXPECT_EQ(ausrichtung(j, QStringLiteral("Momentaner Inhalt :")), Qt::AlignHCenter);
    EXPECT_EQ(ausrichtung(j, QStringLiteral("Taler")), Qt::AlignLeft);
    EXPECT_EQ(j.Element<QLabel>(240)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(j.findChild<QGroupBox*>()); // the frame has no caption

    Spieldialog e(DialogvorlageVon(QStringLiteral("EinsatzDialog")), &F());
    // Kept in a variable because the same text is the search key twice, for the place and for the
    // alignment. In Pruefen the label's height also has to suffice for the wrapped text.
    const QString chance = QString::fromUtf8(
        "Ihre große Chance ist gekommen: Mit ein bißchen Glück können Sie Ihr Geld nun vervielfachen !");
    Pruefen(e, QStringLiteral("Spielkasino"), {138, 145},
            {{-1, chance, 12, 18, 114, 24},
             {101, "", 6, 12, 126, 42},
             {290, "", 18, 84, 60, 12},
             {-1, "Ihr Einsatz (In Talern) :", 6, 66, 126, 40},
             {1, "OK", 78, 114, 32, 20},
             {2, "Abbrechen", 30, 114, 32, 20}});
    EXPECT_EQ(ausrichtung(e, chance), Qt::AlignHCenter);
    EXPECT_TRUE(e.Element<QLineEdit>(290));
}

TEST_F(FensterTest, AbkaufNamenUndRangDialogNachIhrenTabellen) {
    Starten();
    Spieldialog a(DialogvorlageVon(QStringLiteral("AbkaufDialog")), &F());
    Pruefen(a, QString::fromUtf8("Geschäft abkaufen"), {142, 167},
            {{121, "", 18, 30, 96, 8},
             {-1, "Name:", 18, 18, 36, 8},
             {-1, "Neupreis  (In Talern):", 18, 48, 78, 12},
             {123, "", 18, 60, 96, 8},
             {-1, QString::fromUtf8("Zu kaufendes Geschäft:"), 6, 6, 132, 72},
             {241, "", 42, 108, 48, 12},
             {-1, "Ihr Angebot  (In Talern):", 6, 90, 132, 40},
             {2, "Abbrechen", 36, 138, 32, 20},
             {1, "OK", 78, 138, 32, 20}});
    EXPECT_TRUE(a.windowFlags() & Qt::WindowSystemMenuHint);
    // The offer has no preset, unlike the stake dialog, which opens with a text handed to it.
    EXPECT_TRUE(a.Element<QLineEdit>(241)->text().isEmpty());

    Spieldialog n(DialogvorlageVon(QStringLiteral("NamenDialog")), &F());
    std::vector<Soll> soll = {{1, "OK", 96, 198, 32, 20}, {2, "Abbrechen", 138, 198, 32, 20}};
    // The blocks form two columns 90 units apart and two rows 96 units apart. Controls are placed
    // relative to their block, so the edit of player 4 stands at 96 + 18 and 102 + 24.
    const QPoint bloecke[] = {{6, 6}, {96, 6}, {6, 102}, {96, 102}};
    for (int p = 0; p < 4; ++p) {
        const QPoint b = bloecke[p];
        soll.push_back({-1, QStringLiteral("Spieler%1:").arg(p + 1), b.x(), b.y(), 78, 90});
        soll.push_back({220 + p, "", b.x() + 18, b.y() + 24, 42, 12});
        // The check boxes come in pairs from 232 on: p = 1 has 232 and 233, p = 3 has 236 and 237.
        // The ids 230 and 231 that p = 0 would give are not expected.
        if (p > 0) {
            soll.push_back({230 + 2 * p, "Spielt mit", b.x() + 18, b.y() + 54, 48, 12});
            soll.push_back({231 + 2 * p, "Automatisch", b.x() + 18, b.y() + 66, 48, 12});
            EXPECT_TRUE(n.Element<QCheckBox>(230 + 2 * p)) << p;
        }
    }
    Pruefen(n, QStringLiteral("Mitspieler"), {179, 222}, soll);
    // The four inner frames share one caption, so a search by text would find the same one each
    // time. They are counted instead.
    int namensrahmen = 0;
    for (auto* g : n.findChildren<QGroupBox*>())
        if (g->title() == QStringLiteral("Name")) ++namensrahmen;
    EXPECT_EQ(namensrahmen, 4);
    EXPECT_FALSE(n.Element<QCheckBox>(230)); // player 1 has no choice
    EXPECT_EQ(n.Element<QLineEdit>(223)->maxLength(), 9);

    Spieldialog r(DialogvorlageVon(QStringLiteral("RangDialog")), &F());
    // The label of the second place is the only one listed here with an id, 101. Its height 46 is
    // the 36 + 10 of the loop below, which therefore leaves out k = 2.
    soll = {{-1, QString::fromUtf8("Die 10 glücklichsten Spieler Kaufradiens:"), 6, 6, 270, 138},
            {103, "", 6, 30, 270, 2},
            {-1, "Name", 48, 18, 48, 8},
            {-1, "Datum", 102, 18, 36, 8},
            {-1, "Uhrzeit", 144, 18, 36, 8},
            {-1, "Besitz", 186, 18, 36, 8},
            {-1, QString::fromUtf8("Vermögen"), 228, 18, 42, 8},
            {101, "2.Platz:", 12, 46, 30, 8},
            {1, "OK", 132, 150, 32, 20}};
    // Each column has a block of ten ids, but the blocks do not follow the order on the screen:
    // names start at 300, dates at 310, times at 340, then come 320 and 330.
    for (int k = 1; k <= 10; ++k) {
        const int y = 36 + 10 * (k - 1);
        if (k != 2) soll.push_back({-1, QStringLiteral("%1.Platz:").arg(k), 12, y, 30, 8});
        soll.push_back({299 + k, "", 48, y, 48, 8});
        soll.push_back({309 + k, "", 102, y, 36, 8});
        soll.push_back({339 + k, "", 144, y, 36, 8});
        soll.push_back({319 + k, "", 186, y, 36, 8});
        soll.push_back({329 + k, "", 228, y, 42, 8});
    }
    Pruefen(r, QStringLiteral("Rangliste"), {282, 172}, soll);
    EXPECT_EQ(r.Element<QFrame>(103)->frameShape(), QFrame::HLine);
}

// Through the port: the data shown, the choice handed back, and cancel and Escape handing back nothing.
TEST_F(FensterTest, GeschaeftStatusDialogGibtDieWahlZurueck) {
    Starten();
    StatusDialogDaten daten{AdlerApotheke(),
                            {QString::fromUtf8("Hägar"), QStringLiteral("Kunigunde"), QStringLiteral("Sam"),
                             QStringLiteral("Emma")},
                            2,
                            3};
    auto b = std::make_unique<Beantworter>([&](QWidget* w) {
        auto* d = qobject_cast<Spieldialog*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Text(121), Adler);
        EXPECT_EQ(d->Text(124), QStringLiteral("300"));
        EXPECT_EQ(d->Text(166), QStringLiteral("4900"));
        EXPECT_EQ(d->Text(156), QStringLiteral("3000"));
        EXPECT_EQ(d->Text(172), QString::fromUtf8("Hägar"));
        EXPECT_EQ(d->Text(175), QStringLiteral("Emma"));
        // Owner 2 and level 3 from the data select 171 + 2 and 181 + 3. The checks for 171 and 181
        // below show that the "none" buttons are released.
        EXPECT_TRUE(d->IstMarkiert(173));
        EXPECT_TRUE(d->IstMarkiert(184));
        EXPECT_FALSE(d->IstMarkiert(171));
        EXPECT_FALSE(d->IstMarkiert(181));
        // Larger than the board's inner area, the editor still opens over the board.
        EXPECT_TRUE(AufDemSchirm(F(), Brettflaeche()).contains(d->frameGeometry().center()));
        // Repeated with the dialog open, because the names and amounts filled in by now may need
        // more room than the bare table.
        NichtsAbgeschnitten(d);
        Ablegen(MitDialog(&F(), d), QStringLiteral("dialog_status"));
        // The clicks come after the picture, which thus shows the selection from the data. They
        // choose 175 and 186, handed back as owner 4 and level 5.
        d->Element<QRadioButton>(175)->click();
        d->Element<QRadioButton>(186)->click();
        Druecken(d, 1);
    });
    auto wahl = Plattform.GeschaeftStatusDialog(AnAlle, daten);
    ASSERT_TRUE(wahl);
    EXPECT_EQ(wahl->Besitzer, 4);
    EXPECT_EQ(wahl->Stufe, 5);
    // This answerer expects the first data and would fail on the second dialog, so it ends before
    // the data changes.
    b.reset();

    // Unchanged and confirmed: the data's own choice, also for "Keiner" and "Keine".
    daten.Besitzer = 0;
    daten.Stufe = 0;
    Beantworter ok([](QWidget* w) { Druecken(w, 1); });
    wahl = Plattform.GeschaeftStatusDialog(AnAlle, daten);
    // An owner or level of 0 is a valid choice. Only an empty result means cancelled, so its
    // presence is checked before the numbers.
    ASSERT_TRUE(wahl);
    EXPECT_EQ(wahl->Besitzer, 0);
    EXPECT_EQ(wahl->Stufe, 0);
}

TEST_F(FensterTest, AbbrechenUndEscapeGebenNichtsZurueck) {
    Starten();
    const StatusDialogDaten status{AdlerApotheke(), {"A", "B", "C", "D"}, 1, 1};
    const GeldDialogDaten geld{{"A", "B", "C", "D"}, {"1", "2", "3", "4"}};
    const NamenDialogDaten namen{{"A", "B", "C", "D"}, {true, true, true}, {false, false, false}};
    for (const bool escape : {false, true}) {
        // A new answerer for each pass starts its list of seen windows afresh, so the count of
        // five below holds for one pass alone.
        Beantworter b([escape](QWidget* w) {
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                EXPECT_TRUE(Druecken(w, 2));
        });
        EXPECT_FALSE(Plattform.GeschaeftStatusDialog(AnAlle, status)) << escape;
        EXPECT_FALSE(Plattform.GeldDialog(AnAlle, geld)) << escape;
        // The unchanged preset must not come back either: cancelling gives an empty result and not
        // "1500".
        EXPECT_FALSE(Plattform.EinsatzDialog(AnAlle, QStringLiteral("1500"))) << escape;
        EXPECT_FALSE(Plattform.AbkaufDialog(AnAlle, Adler, QStringLiteral("2000"))) << escape;
        EXPECT_FALSE(Plattform.NamenDialog(AnAlle, namen)) << escape;
        EXPECT_EQ(b.Gesehen.size(), 5) << escape;
    }
    // The two displays close on Escape as on OK.
    for (const bool escape : {false, true}) {
        Beantworter b([escape](QWidget* w) {
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                EXPECT_TRUE(Druecken(w, 1));
        });
        Plattform.JackpotDialog(AnAlle, QStringLiteral("9000"));
        Plattform.RangDialog(AnAlle, Vorgabeliste());
        // These two calls hand nothing back, so the titles seen, in the order of the calls, show
        // that both dialogs opened and closed.
        EXPECT_EQ(b.Gesehen, QStringList({QStringLiteral("Unwissenheitsfeld"), QStringLiteral("Rangliste")}));
    }
}

TEST_F(FensterTest, GeldEinsatzUndAbkaufGebenDasGetippteZurueck) {
    Starten();
    // The fourth amount has six characters on purpose: the field keeps five, so "12345" is both
    // shown and handed back.
    const GeldDialogDaten geld{
        {QString::fromUtf8("Hägar"), QStringLiteral("Kunigunde"), QStringLiteral("Sam"),
         QStringLiteral("Emma")},
        {QStringLiteral("30000"), QStringLiteral("-1200"), QStringLiteral("0"), QStringLiteral("123456")}};
    // One answerer serves the three dialogs and tells them apart by object name. Any other dialog
    // is a failure.
    Beantworter b([&](QWidget* w) {
        auto* d = qobject_cast<Spieldialog*>(w);
        ASSERT_TRUE(d);
        const QString name = d->objectName();
        NichtsAbgeschnitten(d);
        if (name == QStringLiteral("GeldDialog")) {
            EXPECT_EQ(d->Text(201), QString::fromUtf8("Hägar"));
            EXPECT_EQ(d->Text(202), QStringLiteral("Kunigunde"));
            EXPECT_EQ(d->Text(211), QStringLiteral("-1200"));
            // The field holds the five characters that the game reads.
            EXPECT_EQ(d->Text(213), QStringLiteral("12345"));
            Ablegen(MitDialog(&F(), d), QStringLiteral("dialog_geld"));
            Tippen(d, 212, QStringLiteral("-400"));
            // Letters are accepted and handed back as they are; the dialog returns texts and does
            // not turn them into numbers.
            Tippen(d, 210, QStringLiteral("abc"));
            // Enter confirms, from whichever field.
            QTest::keyClick(d->Element(210), Qt::Key_Return);
        } else if (name == QStringLiteral("EinsatzDialog")) {
            EXPECT_EQ(d->Text(290), QStringLiteral("1500"));
            // The preset is selected: typing replaces it.
            EXPECT_TRUE(d->Element<QLineEdit>(290)->hasFocus());
            EXPECT_EQ(d->Element<QLineEdit>(290)->selectedText(), QStringLiteral("1500"));
            Ablegen(MitDialog(&F(), d), QStringLiteral("dialog_einsatz"));
            // Typed without Tippen, so that the test depends on the dialog's own focus and
            // selection. Were the preset not selected, the new digits would not replace it.
            QTest::keyClicks(d->Element(290), QStringLiteral("25000"));
            Druecken(d, 1);
        } else if (name == QStringLiteral("AbkaufDialog")) {
            EXPECT_EQ(d->Text(121), Adler);
            EXPECT_EQ(d->Text(123), QStringLiteral("2000"));
            EXPECT_TRUE(d->Element<QLineEdit>(241)->hasFocus());
            QTest::keyClicks(d->Element(241), QStringLiteral("3500"));
            Ablegen(MitDialog(&F(), d), QStringLiteral("dialog_abkauf"));
            Druecken(d, 1);
        } else {
            ADD_FAILURE() << name.toStdString();
        }
    });
    const auto texte = Plattform.GeldDialog(AnAlle, geld);
    ASSERT_TRUE(texte);
    // The texts come back in the order of the players: 210 and 212 as typed, 211 untouched, 213
    // shortened when it was filled.
    EXPECT_EQ(*texte, (std::array<QString, 4>{QStringLiteral("abc"), QStringLiteral("-1200"),
                                              QStringLiteral("-400"), QStringLiteral("12345")}));
    // The fields stop where the game stops reading: four characters of the stake.
    EXPECT_EQ(Plattform.EinsatzDialog(AnAlle, QStringLiteral("1500")), QStringLiteral("2500"));
    EXPECT_EQ(Plattform.AbkaufDialog(AnAlle, Adler, QStringLiteral("2000")), QStringLiteral("3500"));
}

TEST_F(FensterTest, NamenDialogGibtNamenUndSitzeZurueck) {
    Starten();
    // The two lists of three belong to players 2 to 4, as player 1 has no check boxes.
    const NamenDialogDaten daten{{QString::fromUtf8("Hägar"), QStringLiteral("Kunigunde"),
                                  QStringLiteral("Sam"), QStringLiteral("Emma")},
                                 {true, false, true},
                                 {false, true, true}};
    Beantworter b([&](QWidget* w) {
        auto* d = qobject_cast<Spieldialog*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Text(220), QString::fromUtf8("Hägar"));
        EXPECT_EQ(d->Text(221), QStringLiteral("Kunigunde"));
        EXPECT_EQ(d->Text(223), QStringLiteral("Emma"));
        // Both lists interleaved in the order of the ids 232 to 237: for each player first "Spielt
        // mit", then "Automatisch". Player 2 gives true and false, player 3 false and true, player
        // 4 true and true.
        const bool sitze[] = {true, false, false, true, true, true};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(d->IstMarkiert(232 + k), sitze[k]) << 232 + k;
        NichtsAbgeschnitten(d);
        Ablegen(MitDialog(&F(), d), QStringLiteral("dialog_namen"));
        Tippen(d, 222, QStringLiteral("Maximilianus")); // twelve letters: the field takes nine
        // A real mouse click near the left edge, where the indicator is, at half height. It clears
        // the box, which was checked by the data.
        QTest::mouseClick(d->Element(232), Qt::LeftButton, {}, QPoint(5, d->Element(232)->height() / 2));
        d->Element<QCheckBox>(235)->click();
        Druecken(d, 1);
    });
    const auto w = Plattform.NamenDialog(AnAlle, daten);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Namen[0], QString::fromUtf8("Hägar"));
    EXPECT_EQ(w->Namen[2], QStringLiteral("Maximilia"));
    EXPECT_EQ(w->Namen[3], QStringLiteral("Emma"));
    // Clearing 232 turns the first value from true to false, and clearing 235 does the same to the
    // second value of the other list. The remaining four values are those of the data.
    EXPECT_EQ(w->SpieltMit, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(w->Automatisch, (std::array<bool, 3>{false, false, true}));
}

TEST_F(FensterTest, JackpotUndRanglisteZeigenIhreWerte) {
    Starten();
    // Only the first row is replaced, by values longer than the defaults, so the columns are
    // tested for width and the other nine rows for their order.
    RangDaten liste = Vorgabeliste();
    liste[0] = {QStringLiteral("Kunigunde"), QStringLiteral("24.12.2026"), QStringLiteral("23:59"),
                QStringLiteral("17"), QStringLiteral("1234567")};
    Beantworter b([&](QWidget* w) {
        auto* d = qobject_cast<Spieldialog*>(w);
        ASSERT_TRUE(d);
        NichtsAbgeschnitten(d);
        if (d->objectName() == QStringLiteral("JackpotDialog")) {
            EXPECT_EQ(d->Text(240), QStringLiteral("27000"));
            // It stands over the board's inner area, clear of the area of player 1, who is due.
            EXPECT_TRUE(AufDemSchirm(F(), Innenflaeche()).contains(d->frameGeometry()));
            EXPECT_FALSE(d->frameGeometry().intersects(AufDemSchirm(F(), Spielerflaeche(1))));
            Ablegen(MitDialog(&F(), d), QStringLiteral("dialog_jackpot"));
        } else {
            EXPECT_EQ(d->Text(300), QStringLiteral("Kunigunde"));
            EXPECT_EQ(d->Text(310), QStringLiteral("24.12.2026"));
            EXPECT_EQ(d->Text(340), QStringLiteral("23:59"));
            EXPECT_EQ(d->Text(320), QStringLiteral("17"));
            EXPECT_EQ(d->Text(330), QStringLiteral("1234567"));
            // Starts at 1 because row 0 was checked above; the index is added to the first id of
            // each column.
            for (int k = 1; k < 10; ++k) {
                EXPECT_EQ(d->Text(300 + k), QStringLiteral("Mr.Nine")) << k;
                EXPECT_EQ(d->Text(310 + k), QStringLiteral("09.09.99")) << k;
                EXPECT_EQ(d->Text(340 + k), QStringLiteral("09:09")) << k;
                EXPECT_EQ(d->Text(320 + k), QStringLiteral("9")) << k;
                EXPECT_EQ(d->Text(330 + k), QStringLiteral("-99999")) << k;
            }
            Ablegen(MitDialog(&F(), d), QStringLiteral("dialog_rangliste"));
        }
        QTest::keyClick(w, Qt::Key_Return); // the default button
    });
    Plattform.JackpotDialog(AnAlle, QStringLiteral("27000"));
    Plattform.RangDialog(AnAlle, liste);
    EXPECT_EQ(b.Gesehen.size(), 2);
}

// The file dialogs: the filter, the start at the last path, the suffix, the existing file for opening and the
// question before a file is replaced.
TEST_F(FensterTest, DateiDialogOeffnenUndSpeichern) {
    Starten();
    const QString alt = QDir::current().absoluteFilePath(QStringLiteral("alt.ksp"));
    {
        // The inner block closes the file at its end, so that it lies on the disk, empty, before a
        // dialog looks for it.
        QFile f(alt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Finds the name field by the object name it has inside the toolkit's own dialog. A dialog of
    // the operating system would have no such child, and the assertion below would stop there.
    auto eingabe = [](QFileDialog* d) { return d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); };
    // The plan: 0 and 1 open a file, 2 cancels, 3 saves under a new name, 4 saves onto an existing
    // file, 5 follows the answer No, 6 is the end. The answerer advances it, except from 1 to 2.
    int schritt = 0;
    Beantworter b([&](QWidget* w) {
        // This box appears while the accept() of step 0 is still running, so the answerer is
        // entered a second time from within itself. The step is still 0 then, which tells this box
        // from the question about replacing.
        if (auto* box = qobject_cast<QMessageBox*>(w); box && schritt == 0) {
            EXPECT_TRUE(box->text().contains(QStringLiteral("fehlt.ksp")));
            Druecken(w, QMessageBox::Ok);
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            // Replacing a file is asked first; No keeps the save dialog open.
            EXPECT_EQ(schritt, 4);
            EXPECT_TRUE(box->text().contains(QStringLiteral("alt.ksp")));
            Ablegen(MitDialog(&F(), w), QStringLiteral("dialog_datei_ersetzen"));
            // Changed before the press, because the save dialog returns as soon as the box closes
            // and the next visit has to find step 5.
            schritt = 5;
            Druecken(w, QMessageBox::No);
            return;
        }
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->nameFilters(), QStringList(QStringLiteral("Kaufrado-Spiele (*.ksp)")));
        EXPECT_EQ(d->defaultSuffix(), QStringLiteral("ksp"));
        ASSERT_TRUE(eingabe(d));
        switch (schritt) {
        case 0: // opening, started at the last file
            EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
            EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(d->directory().absolutePath(), QDir::current().absolutePath());
            EXPECT_EQ(eingabe(d)->text(), QStringLiteral("alt.ksp"));
            Ablegen(MitDialog(&F(), d), QStringLiteral("dialog_datei_laden"));
            // A file that is not there is not taken: the toolkit says so and the dialog stays open.
            eingabe(d)->setText(QStringLiteral("fehlt.ksp"));
            // accept() is protected in QFileDialog but public in QDialog. The call through the
            // base is virtual and still runs the file dialog's own checks.
            static_cast<QDialog*>(d)->accept();
            EXPECT_TRUE(d->isVisible());
            // Moved on before the second accept(), so that a further visit to this dialog falls
            // through to the default case.
            schritt = 1;
            eingabe(d)->setText(QStringLiteral("alt.ksp"));
            static_cast<QDialog*>(d)->accept();
            break;
        case 2: // cancelled
            schritt = 3;
            QTest::keyClick(d, Qt::Key_Escape);
            break;
        case 3: // saving: the suffix is added
            EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
            Ablegen(MitDialog(&F(), d), QStringLiteral("dialog_datei_speichern"));
            eingabe(d)->setText(QStringLiteral("neu"));
            static_cast<QDialog*>(d)->accept();
            // The dialog has taken the name by now, so step 4 is meant for the next save dialog.
            schritt = 4;
            break;
        case 4: // saving onto a file that is there
            eingabe(d)->setText(QStringLiteral("alt.ksp"));
            static_cast<QDialog*>(d)->accept(); // asks; the answer No comes from the next poll
            break;
        case 5: // still open after No: closed without a choice
            schritt = 6;
            d->reject();
            break;
        default: // the dialog once more after a box over it closed: already dealt with
            break;
        }
    });
    DateiWahl w = Plattform.DateiDialog(AnAlle, true, alt);
    EXPECT_EQ(w.Ergebnis, DateiErgebnis::Gewaehlt);
    EXPECT_EQ(w.Pfad, alt);
    EXPECT_EQ(schritt, 1);
    // Set by the test itself: the first call ends at step 1, which the switch ignores, and the
    // next dialog would otherwise stay open without an answer.
    schritt = 2;
    w = Plattform.DateiDialog(AnAlle, true, alt);
    EXPECT_EQ(w.Ergebnis, DateiErgebnis::Abgebrochen);
    EXPECT_TRUE(w.Pfad.isEmpty());
    // With false the same call saves instead of opening. The typed "neu" comes back as an absolute
    // path with the suffix added.
    w = Plattform.DateiDialog(AnAlle, false, alt);
    EXPECT_EQ(w.Ergebnis, DateiErgebnis::Gewaehlt);
    EXPECT_EQ(w.Pfad, QDir::current().absoluteFilePath(QStringLiteral("neu.ksp")));
    w = Plattform.DateiDialog(AnAlle, false, alt);
    EXPECT_EQ(schritt, 6);
    EXPECT_EQ(w.Ergebnis, DateiErgebnis::Abgebrochen);
}

TEST(DialogbauerTest, OptionenFuerLageLaengeUndSystemmenue) {
    // Options of the wrong type or value are refused: a number or a text in place of a boolean, a
    // length of zero or without digits, and a length on a button, which has no text to limit.
    const char* kaputt[] = {
        R"({"Titel": "T", "Lage": [1, 2, 3, 4], "Mittig": 1, "Steuerelemente": []})",
        R"({"Titel": "T", "Lage": [1, 2, 3, 4], "Systemmenue": "ja", "Steuerelemente": []})",
        R"({"Titel": "T", "Lage": [1, 2, 3, 4], "Steuerelemente": [["Eingabe", 1, "", 1, 2, 3, 4, "Laenge=0"]]})",
        R"({"Titel": "T", "Lage": [1, 2, 3, 4], "Steuerelemente": [["Eingabe", 1, "", 1, 2, 3, 4, "Laenge=x"]]})",
        R"({"Titel": "T", "Lage": [1, 2, 3, 4], "Steuerelemente": [["Knopf", 1, "", 1, 2, 3, 4, "Laenge=9"]]})",
    };
    for (const char* t : kaputt) {
        QString fehler;
        EXPECT_FALSE(DialogvorlageLesen(QStringLiteral("X"), QByteArray(t), &fehler)) << t;
        EXPECT_FALSE(fehler.isEmpty()) << t;
    }
    const auto v =
        DialogvorlageLesen(QStringLiteral("X"),
                           R"({"Titel": "T", "Lage": [1, 2, 3, 4], "Mittig": true, "Systemmenue": true,
            "Steuerelemente": [["Eingabe", 1, "", 1, 2, 3, 4, "Laenge=12"]]})",
                           nullptr);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->Mittig);
    EXPECT_TRUE(v->Systemmenue);
    // The reader keeps the option as written, name and value together in one string.
    EXPECT_EQ(v->Elemente.at(0).Optionen, QStringList(QStringLiteral("Laenge=12")));
    // Both switches may be left out and are then off.
    const auto schlicht = DialogvorlageLesen(
        QStringLiteral("X"), R"({"Titel": "T", "Lage": [1, 2, 3, 4], "Steuerelemente": []})", nullptr);
    ASSERT_TRUE(schlicht);
    EXPECT_FALSE(schlicht->Mittig);
    EXPECT_FALSE(schlicht->Systemmenue);
}

// A text set later than the table, wider than its place, makes the place wider instead of being cut off.
TEST_F(FensterTest, LangeTexteWerdenNichtAbgeschnitten) {
    Starten();
    Spieldialog d(DialogvorlageVon(QStringLiteral("RangDialog")), &F());
    // Copied before the text changes, as the control's own geometry is about to move.
    const QRect vorher = d.Element(300)->geometry();
    d.TextSetzen(300, QStringLiteral("WWWWWWWWW"));
    const QRect nachher = d.Element(300)->geometry();
    // A left-aligned text grows to the right: the top left corner stays and only the width follows
    // the new text.
    EXPECT_EQ(nachher.topLeft(), vorher.topLeft());
    EXPECT_GE(nachher.width(), d.Element(300)->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWW")));
    Spieldialog s(DialogvorlageVon(QStringLiteral("GeschaeftInfoDialog")), &F());
    const QRect preis = s.Element(123)->geometry();
    // The smallest 32-bit number, eleven characters in a place 30 units wide, stands for the
    // longest amount.
    s.TextSetzen(123, QStringLiteral("-2147483648"));
    EXPECT_EQ(s.Element(123)->geometry().right(), preis.right()); // right-aligned: grows to the left
    // Growth must not carry the control past the dialog's edge either, which this check covers.
    NichtsAbgeschnitten(&s);
}
