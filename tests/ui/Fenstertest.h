// Shared helpers of the window tests: a fresh working directory, the real program on a test platform with
// queued dice, a timer that answers modal windows as a person would, and the screenshots for review.
#pragma once

#include "model/Spielstand.h"
#include "shell/Dialoglage.h"
#include "ui/Anwendung.h"
#include "ui/Dialogbauer.h"
#include "ui/Dialogplatzierung.h"
#include "ui/Hauptfenster.h"
#include "ui/Pause.h"
#include "ui/QtPlattform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

// The Qt platform with dice from a queue.
class TestPlattform : public QtPlattform {
public:
    std::deque<int> Zahlen;

    void ZufallSaeen() override {}
    int Zufall(int n) override {
        if (Zahlen.empty()) {
            ADD_FAILURE() << "a draw 0.." << n << " that the test did not queue";
            return 1;
        }
        const int z = Zahlen.front();
        Zahlen.pop_front();
        return z;
    }
};

// Stands between the core and the window's board view: records the steps of the pieces and the throws
// shown, and hands every operation on to the view.
class Brettzeuge : public Brettport {
public:
    struct Schritt {
        int p, von, nach;
        qint64 ms; // since the witness was made
    };
    std::vector<Schritt> Schritte;
    int GezeigteWuerfe = 0; // throws with faces, not the blank dice
    std::function<void(const Schritt&)> BeimSchritt;
    Brettport* Ansicht = nullptr;

    Brettzeuge() { Uhr.start(); }
    void FigurVersetzen(int p, int von, int nach) override {
        Ansicht->FigurVersetzen(p, von, nach);
        Schritte.push_back({p, von, nach, Uhr.elapsed()});
        if (BeimSchritt) BeimSchritt(Schritte.back());
    }
    void WuerfelZeigen(int a, int b) override {
        if (a != 0 || b != 0) ++GezeigteWuerfe;
        Ansicht->WuerfelZeigen(a, b);
    }
    void StartfigurenZeigen() override { Ansicht->StartfigurenZeigen(); }
    void MarkierungZeichnen(int f) override { Ansicht->MarkierungZeichnen(f); }
    void BesitzerAnzeigen(int f, bool loeschen) override { Ansicht->BesitzerAnzeigen(f, loeschen); }
    void AusbauAnzeigen(int k, int f) override { Ansicht->AusbauAnzeigen(k, f); }
    void StatusAnzeigen() override { Ansicht->StatusAnzeigen(); }
    void NamenAnzeigen() override { Ansicht->NamenAnzeigen(); }
    void AmZugAnzeigen() override { Ansicht->AmZugAnzeigen(); }
    void UrlaubsbildZeigen(int p) override { Ansicht->UrlaubsbildZeigen(p); }
    void UrlaubsbildEntfernen(int p) override { Ansicht->UrlaubsbildEntfernen(p); }
    void VerliererZeigen(int p) override { Ansicht->VerliererZeigen(p); }
    void SpielfeldNeuZeichnen() override { Ansicht->SpielfeldNeuZeichnen(); }

private:
    QElapsedTimer Uhr;
};

// Acts on every modal window once it is the active one, from a timer, so that the real modal loop runs.
// The rule runs from a fresh event, never inside the poll, so that it may open further modal windows.
class Beantworter {
public:
    using Regel = std::function<void(QWidget*)>;
    explicit Beantworter(Regel regel) : R(std::move(regel)) {
        QObject::connect(&Uhr, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == Zuletzt) return;
            Zuletzt = w;
            Gesehen << w->windowTitle();
            QTimer::singleShot(0, w, [this, w] { R(w); });
        });
        Uhr.start(10);
    }
    QStringList Gesehen; // window titles in the order they opened

private:
    Regel R;
    QTimer Uhr;
    QPointer<QWidget> Zuletzt;
};

// Presses a standard button of a message box, or the button with this id of a game dialog.
inline bool Druecken(QWidget* w, QMessageBox::StandardButton k) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box || !box->button(k)) return false;
    box->button(k)->click();
    return true;
}
inline bool Druecken(QWidget* w, int id) {
    auto* d = qobject_cast<Spieldialog*>(w);
    if (!d || !d->Element<QPushButton>(id)) return false;
    d->Element<QPushButton>(id)->click();
    return true;
}
// Every box is confirmed: Yes to questions, OK to reports.
inline void Bestaetigen(QWidget* w) {
    if (!Druecken(w, QMessageBox::Yes)) Druecken(w, QMessageBox::Ok);
}

// Saves a picture into the directory named by KAUFRADO_BILDER, when it is set.
inline void Ablegen(const QImage& bild, const QString& name) {
    const QString ordner = qEnvironmentVariable("KAUFRADO_BILDER");
    if (ordner.isEmpty()) return;
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
}

// A window and the modal window over it, as a person sees them.
inline QImage MitDialog(QWidget* fenster, QWidget* dialog) {
    QImage bild = fenster->grab().toImage();
    QPainter maler(&bild);
    maler.drawImage(dialog->frameGeometry().topLeft() - fenster->geometry().topLeft(),
                    dialog->grab().toImage());
    return bild;
}

// A rectangle in base coordinates of the board as the main window shows it on the screen.
inline QRect AufDemSchirm(const Hauptfenster& f, const Flaeche& a) {
    const std::optional<QRect> brett = BrettAufDemSchirm(&f);
    if (!brett) return {};
    const double m = brett->width() / static_cast<double>(BrettGroesse);
    const auto px = [m](double v) { return static_cast<int>(std::lround(v * m)); };
    return QRect(brett->topLeft() + QPoint(px(a.Links), px(a.Oben)), QSize(px(a.Breite), px(a.Hoehe)));
}

// Writes the settings file: names, seats (takes part, computer) and the three options.
inline void EinstellungenAblegen(const QStringList& namen, const std::vector<std::pair<bool, bool>>& sitze) {
    QByteArray b;
    for (int p = 0; p < 4; ++p) {
        b += namen[p].toLatin1() + "\r\n";
        b += QByteArray(sitze[static_cast<std::size_t>(p)].first ? "1" : "0") + "\r\n";
        b += QByteArray(sitze[static_cast<std::size_t>(p)].second ? "1" : "0") + "\r\n";
    }
    b += "0\r\n1\r\n1\r\n"; // Geld im Urlaub off, Fragen stellen on, Autodialoge on
    QFile f(QStringLiteral("Kaufrado.cfg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// The real program on a test platform, in a fresh working directory with four persons seated.
class FensterTest : public testing::Test {
protected:
    QTemporaryDir Ordner;
    QString VorherigerOrdner = QDir::currentPath();
    TestPlattform Plattform;
    Brettzeuge Zeuge;
    std::unique_ptr<Anwendung> Programm;

    void SetUp() override {
        ASSERT_TRUE(Ordner.isValid());
        ASSERT_TRUE(QDir::setCurrent(Ordner.path()));
        EinstellungenAblegen(
            {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo"), QStringLiteral("Dora")},
            {{true, false}, {true, false}, {true, false}, {true, false}});
    }

    void Starten(QSize bildschirm = {800, 600}) {
        Programm = std::make_unique<Anwendung>(Plattform);
        Programm->Starten(bildschirm, QRect(QPoint(0, 0), bildschirm));
        Zeuge.Ansicht = &F().Ansicht();
        Anschliessen(&Zeuge);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&F()));
        F().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));
    }

    Hauptfenster& F() { return *Programm->Fenster(); }

    // A key pressed on the main window, once it is the active window again (after a closed dialog the
    // window system gives the focus back on its own time).
    void Taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        F().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));
        QTest::keyClick(&F(), k, m);
    }

    void TearDown() override {
        Loesen(&Zeuge);
        Programm.reset();
        AllesTrennen();
        if (ProgrammEndet()) ProgrammEndeZuruecksetzen();
        QDir::setCurrent(VorherigerOrdner);
    }
};
