// The advice in the window: the button "Tipp" that the window adds to a person's buy dialog and Yes/No
// questions, and the menu command with Strg+T, gray while no person on turn may act.
#include "Fenstertest.h"

#include "computer/Tipp.h"
#include "computer/Vorausschau.h"
#include "shell/Befehle.h"

#include <QMenu>

namespace {
class TippFensterTest : public FensterTest {
protected:
    Vorausschaumass Vorher = VorausschauMass();
    void SetUp() override {
        FensterTest::SetUp();
        VorausschauMass() = {600, 8};
    }
    void TearDown() override {
        VorausschauMass() = Vorher;
        FensterTest::TearDown();
    }
    static QPushButton* Tippknopf(QWidget* w) { return w->findChild<QPushButton*>(QStringLiteral("Tipp")); }
};

// The buy dialog and a Yes/No question of a person: the button shows the advice in its box, the dialog
// stays open for the answer; without a person's question open the dialog has no such button.
TEST_F(TippFensterTest, KnopfInKaufdialogUndFrageZeigtDenRatUndLaesstDieFrageOffen) {
    Starten();
    Spiel.Feld[2].Besitzer = 1;
    Spiel.Feld[4].Besitzer = 1;
    Spiel.Spieler[1].Position = 5;
    Spiel.Spieler[2].Position = 12;
    Spiel.Feld[12].Besitzer = 2;
    const KaufDialogDaten daten{QStringLiteral("Seehofer-Apotheke"), QStringLiteral("Apotheke"),
                                QStringLiteral("2200 Taler"), QStringLiteral("250 Taler")};
    struct Fall {
        const char* Name;
        OffeneFrage Frage;
    };
    const Fall faelle[] = {{"the buy dialog", {Frageart::Kauf, 1, 5, 0, 2200}},
                           {"a swap offer", {Frageart::TauschAngebot, 1, 4, 12, 0}}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const bool kauf = fall.Frage.Art == Frageart::Kauf;
        Spiel.AmZug = kauf ? 1 : 2;
        QString gezeigt;
        bool knopfUnten = false, knopfWarDa = false;
        int offen = 0;
        Beantworter b([&](QWidget* w) {
            if (w->windowTitle() == QStringLiteral("Tipp")) {
                gezeigt = qobject_cast<QMessageBox*>(w)->text();
                Druecken(w, QMessageBox::Ok);
                return;
            }
            ++offen;
            QPushButton* knopf = Tippknopf(w);
            if (offen == 1 && knopf) {
                knopfWarDa = true;
                // Below every button of the table, inside the dialog.
                knopfUnten = w->rect().contains(knopf->geometry());
                for (QPushButton* k : w->findChildren<QPushButton*>())
                    if (k != knopf && k->isVisible())
                        knopfUnten = knopfUnten && k->geometry().bottom() < knopf->y();
                if (!kauf) knopfUnten = true; // a message box lays its buttons out in a row
                Ablegen(MitDialog(&F(), w),
                        kauf ? QStringLiteral("dialog_kauf_tipp") : QStringLiteral("frage_tipp"));
                knopf->click();
                return;
            }
            if (!Druecken(w, 111)) Druecken(w, QMessageBox::No);
        });
        VorausschauSaeen(3);
        {
            const FrageOffen frage(fall.Frage);
            if (kauf)
                EXPECT_EQ(Plattform.KaufDialog(AnSitz(1), daten, [] {}), KaufWahl::NichtKaufen);
            else
                EXPECT_EQ(Plattform.Meldung(AnSitz(1), QStringLiteral("Tauschen?"), QStringLiteral("Bert"),
                                            Symbol::Frage, Knoepfe::JaNein, Besitzerfenster::Haupt),
                          Antwort::Nein);
        }
        EXPECT_TRUE(knopfWarDa);
        EXPECT_TRUE(knopfUnten);
        EXPECT_EQ(offen, 2) << "the question is answered after the advice";
        VorausschauSaeen(3);
        EXPECT_EQ(gezeigt, TippZurFrage(fall.Frage));
        EXPECT_TRUE(gezeigt.contains(QStringLiteral("Gewinnchance"))) << gezeigt.toStdString();
    }
    // No question of a person open: the dialog is its table alone, and so is a plain question.
    bool ohne = false;
    Beantworter b([&](QWidget* w) {
        ohne = Tippknopf(w) == nullptr;
        if (!Druecken(w, 111)) Druecken(w, QMessageBox::No);
    });
    Plattform.KaufDialog(AnAlle, daten, [] {});
    EXPECT_TRUE(ohne);
    ohne = false;
    {
        Spiel.Spieler[2].Automatisch = true; // the question is a computer's
        const FrageOffen frage({Frageart::TauschAngebot, 2, 12, 4, 0});
        Plattform.Meldung(AnAlle, QStringLiteral("Tauschen?"), QStringLiteral("Anna"), Symbol::Frage,
                          Knoepfe::JaNein, Besitzerfenster::Haupt);
    }
    EXPECT_TRUE(ohne);
}

// Strg+T in the window asks the menu command 107, which stands in the Hilfe menu; gray on a computer's turn.
TEST_F(TippFensterTest, StrgTZeigtDenRatUndIstGrauWennKeinePersonAmZugIst) {
    Starten();
    QAction* punkt = F().Menuepunkt(Befehl::Tipp);
    ASSERT_TRUE(punkt);
    EXPECT_EQ(punkt->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    F().MenueAuffrischen();
    EXPECT_TRUE(punkt->isEnabled());
    QString gezeigt;
    {
        Beantworter b([&](QWidget* w) {
            if (w->windowTitle() == QStringLiteral("Tipp")) gezeigt = qobject_cast<QMessageBox*>(w)->text();
            Bestaetigen(w);
        });
        Taste(Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(!gezeigt.isEmpty());
    }
    EXPECT_TRUE(gezeigt.startsWith(QString::fromUtf8("Würfeln"))) << gezeigt.toStdString();
    Spiel.Spieler[1].Automatisch = true;
    F().MenueAuffrischen();
    EXPECT_FALSE(punkt->isEnabled());
    gezeigt.clear();
    Beantworter b([&](QWidget* w) {
        gezeigt = w->windowTitle();
        Bestaetigen(w);
    });
    Taste(Qt::Key_T, Qt::ControlModifier);
    QTest::qWait(100);
    EXPECT_TRUE(gezeigt.isEmpty()) << "a gray command's key does nothing";
}
} // namespace
