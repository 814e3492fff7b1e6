// The main window's message handling.
#include "ui/Hauptfenster.h"

#include "computer/Staerke.h"
#include "platform/Port.h"

#include "model/Spielstand.h"
#include "shell/Befehle.h"
#include "shell/Geometrie.h"
#include "ui/Bilder.h"
#include "ui/Menue.h"
#include "ui/Pause.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int KnopfBreite = 130;
constexpr int KnopfHoehe = 30;
} // namespace

Spielflaeche::Spielflaeche(Hauptfenster* fenster) : QWidget(fenster), Fenster(fenster) {
    // The window paints all of its area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Spielflaeche::paintEvent(QPaintEvent* e) {
    Brettansicht& a = Fenster->Ansicht();
    if (!a.Erzeugt()) return;
    a.SpielfeldZusammensetzen();
    {
        QPainter maler(this);
        maler.drawImage(e->rect(), a.Rueckpuffer(), e->rect());
    }
    FensterGemalt();
}

void Spielflaeche::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Fenster->Doppelklick(e->position().toPoint());
}

void Spielflaeche::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) Fenster->Rechtsklick(e->position().toPoint());
}

Hauptfenster::Hauptfenster(QSize bildschirm)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Kaufrado  1.02"));
    setWindowIcon(Programmsymbol());
    Client = new Spielflaeche(this);
    setCentralWidget(Client);
    MenueAufbauen();
    BrettAnsicht.SpaeterZeichnen = [this](const QRect& r) {
        if (r.isNull())
            Client->update();
        else
            Client->update(r);
    };
    BrettAnsicht.SofortZeichnen = [this] { Client->repaint(); };

    BrettAnsicht.SpielfeldErzeugen(bildschirm);
    // The "&Würfeln" button of the board view's set-up, once the surfaces exist.
    Knopf = new QPushButton(Client);
    Knopf->setText(QString::fromUtf8("&Würfeln"));
    // Alt+W is the accelerator's, and Space must never press a focused button instead of throwing.
    Knopf->setShortcut(QKeySequence());
    Knopf->setFocusPolicy(Qt::NoFocus);
    Knopf->setGeometry(Skaliert(WuerfelknopfLage.x), Skaliert(WuerfelknopfLage.y), KnopfBreite, KnopfHoehe);
    connect(Knopf, &QPushButton::clicked, this, [this] { AusDerHauptschleife(WuerfelKnopfGeklickt); });
    // The window is still being built: this class's own version is meant.
    Hauptfenster::WuerfelKnopfSetzen(true);
    Anschliessen(static_cast<Rahmenport*>(this));
    Anschliessen(&BrettAnsicht);
}

Hauptfenster::~Hauptfenster() {
    Loesen(&BrettAnsicht);
    Loesen(static_cast<Rahmenport*>(this));
}

QList<QMenu*> Hauptfenster::Menues() const {
    QList<QMenu*> menues;
    for (QAction* a : menuBar()->actions())
        if (a->menu()) menues << a->menu();
    return menues;
}

void Hauptfenster::MenueAufbauen() {
    for (const Menuespalte& spalte : MenueVon(QStringLiteral("HauptMenu"))) {
        QMenu* menue = menuBar()->addMenu(spalte.Titel);
        connect(menue, &QMenu::aboutToShow, this, &Hauptfenster::MenueVorbereiten);
        PunkteEinfuegen(menue, spalte.Punkte);
    }
}

void Hauptfenster::PunkteEinfuegen(QMenu* menue, const std::vector<Menueeintrag>& punkte) {
    for (const Menueeintrag& p : punkte) {
        if (!p.Unterpunkte.empty()) {
            PunkteEinfuegen(menue->addMenu(p.Text), p.Unterpunkte);
            continue;
        }
        if (p.Befehl == 0) {
            menue->addSeparator();
            continue;
        }
        QAction* a = menue->addAction(p.Text);
        a->setData(p.Befehl);
        a->setCheckable(p.Haken);
        const int befehl = p.Befehl;
        connect(a, &QAction::triggered, this, [this, befehl, a] {
            AusDerHauptschleife([befehl] { MenueBefehl(befehl); });
            // The check mark follows the option, not the click.
            if (a->isCheckable()) MenueVorbereiten();
        });
        Menuepunkte.insert(befehl, a);
    }
}

void Hauptfenster::MenueVorbereiten() {
    const MenueZustand z = MenueOeffnen();
    for (int befehl : MenueBefehle)
        if (QAction* a = Menuepunkte.value(befehl)) a->setEnabled(z.IstFrei(befehl));
    MenueHaekchen(502, z.FragenStellen);
    MenueHaekchen(503, z.GeldImUrlaub);
    MenueHaekchen(504, z.AutodialogeZeigen);
    MenueHaekchen(BefehlKlassisch, !z.Stark);
    MenueHaekchen(BefehlStark, z.Stark);
}

void Hauptfenster::BeschleunigerLaden() {
    for (const Beschleunigertaste& t : BeschleunigerVon(QStringLiteral("Kaufrado"))) {
        auto* a = new QAction(this);
        a->setShortcut(t.Taste);
        a->setShortcutContext(Qt::WindowShortcut);
        // The key's own meaning, never the menu item with the same number.
        const int befehl = t.Befehl;
        connect(a, &QAction::triggered, this,
                [this, befehl] { AusDerHauptschleife([befehl] { Beschleuniger(befehl); }); });
        addAction(a);
    }
}

void Hauptfenster::Ausfuehren(const std::function<void()>& befehl) {
    if (ProgrammEndet()) return;
    struct Zaehlen {
        int& t;
        explicit Zaehlen(int& t) : t(t) { ++t; }
        ~Zaehlen() { --t; }
    } zaehlen(Befehlstiefe);
    befehl();
}

void Hauptfenster::AusDerHauptschleife(const std::function<void()>& befehl) {
    // Keys, button and menu reach the window also inside pauses, boxes and dialogs; only the main loop
    // may start a command, as it alone translated accelerators.
    if (BefehlLaeuft()) return;
    Ausfuehren(befehl);
}

void Hauptfenster::Doppelklick(QPoint punkt) {
    Ausfuehren([punkt] { ::Doppelklick(FeldAnPunkt(punkt.x(), punkt.y())); });
}

void Hauptfenster::Rechtsklick(QPoint punkt) {
    Ausfuehren([punkt] { ::Rechtsklick(FeldAnPunkt(punkt.x(), punkt.y())); });
}

void Hauptfenster::WuerfelKnopfSetzen(bool frei) {
    Knopf->setEnabled(frei);
    Knopf->show();
    Knopf->repaint();
}

void Hauptfenster::MenueHaekchen(int befehl, bool an) {
    if (QAction* a = Menuepunkte.value(befehl)) a->setChecked(an);
}

void Hauptfenster::FensterAuffrischen() {
    Client->repaint();
}

void Hauptfenster::HauptfensterSchliessen() {
    Schliesst = true;
    ProgrammEndeEinleiten();
    close();
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
    // The core decides: the exit question, or nothing while a piece moves or the casino is open. A Yes
    // closes the window from within this event, where a nested close() has no effect of its own.
    if (!Schliesst) Ausfuehren(Schliessanfrage);
    if (Schliesst)
        e->accept();
    else
        e->ignore();
}

void Hauptfenster::Platzieren(const QRect& flaeche) {
    Sollflaeche = flaeche;
    setFixedSize(flaeche.size());
    move(flaeche.topLeft());
}

bool Hauptfenster::event(QEvent* e) {
    const bool r = QMainWindow::event(e);
    // The frame is known once the window manager has framed the window: then the whole window,
    // frame included, takes the free area.
    if (Sollflaeche.isValid() && (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)) {
        QTimer::singleShot(0, this, [this] {
            const QSize rahmen = frameGeometry().size() - geometry().size();
            const QSize soll = Sollflaeche.size() - rahmen;
            if (size() != soll) {
                setFixedSize(soll);
                move(Sollflaeche.topLeft());
            }
        });
    }
    return r;
}
