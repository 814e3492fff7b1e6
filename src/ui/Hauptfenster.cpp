// The main window's message handling.
#include "ui/Hauptfenster.h"

#include "platform/Port.h"

#include "model/Spielstand.h"
#include "shell/Befehle.h"
#include "shell/Geometrie.h"
#include "turn/Tempo.h"
#include "ui/Bilder.h"
#include "ui/Menue.h"
#include "ui/Pause.h"
#include "ui/Statusleiste.h"
#include "ui/Vorlieben.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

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
        a.UeberlagerungZeichnen(maler);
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
    MenueTakt.setInterval(100);
    connect(&MenueTakt, &QTimer::timeout, this, &Hauptfenster::MenueVorbereiten);
    Statusanzeige = new Statusleiste(this);
    setStatusBar(Statusanzeige);
    BrettAnsicht.SpaeterZeichnen = [this](const QRect& r) {
        if (r.isNull())
            Client->update();
        else
            Client->update(r);
        Statusanzeige->Aktualisieren();
    };
    BrettAnsicht.SofortZeichnen = [this] {
        Client->repaint();
        Statusanzeige->Aktualisieren();
    };
    // A person's throw tumbles, except at the pace without pauses.
    BrettAnsicht.WuerfelRollen = [] { return AktuellesTempo() != Tempo::Sofort && !Aktiver().Automatisch; };
    const Vorliebenwerte vorlieben = VorliebenLesen();
    TempoSetzen(vorlieben.Gangart);
    Klaenge.Einschalten(vorlieben.Klaenge);

    BrettAnsicht.SpielfeldErzeugen(bildschirm);
    // The "&Würfeln" button of the board view's set-up, once the surfaces exist.
    Knopf = new QPushButton(Client);
    Knopf->setText(QString::fromUtf8("&Würfeln"));
    // Alt+W is the accelerator's, and Space must never press a focused button instead of throwing.
    Knopf->setShortcut(QKeySequence());
    Knopf->setFocusPolicy(Qt::NoFocus);
    Knopf->setGeometry(Skaliert(WuerfelknopfLage.x), Skaliert(WuerfelknopfLage.y), KnopfBreite, KnopfHoehe);
    connect(Knopf, &QPushButton::clicked, this, [this] { AusDerHauptschleife(WuerfelKnopfGeklickt); });
    Hauptfenster::WuerfelKnopfSetzen(true); // this class's own, as the constructor runs
    Anschliessen(static_cast<Rahmenport*>(this));
    Anschliessen(static_cast<Vorliebenport*>(this));
    Anschliessen(&BrettAnsicht);
    Anschliessen(&Klaenge);
}

Hauptfenster::~Hauptfenster() {
    Loesen(&Klaenge);
    Loesen(&BrettAnsicht);
    Loesen(static_cast<Vorliebenport*>(this));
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
        // A menu opened during a move follows the game while it stays open, so that it offers the
        // commands once the move has ended.
        connect(menue, &QMenu::aboutToShow, &MenueTakt, qOverload<>(&QTimer::start));
        connect(menue, &QMenu::aboutToHide, &MenueTakt, &QTimer::stop);
        MenuepunkteAnlegen(menue, spalte.Punkte);
    }
}

void Hauptfenster::MenuepunkteAnlegen(QMenu* menue, const std::vector<Menueeintrag>& punkte) {
    for (const Menueeintrag& p : punkte) {
        if (!p.Unterpunkte.empty()) {
            QMenu* unter = menue->addMenu(p.Text);
            MenuepunkteAnlegen(unter, p.Unterpunkte);
            // A submenu whose items all carry check marks is a choice of one.
            const QList<QAction*> punkte = unter->actions();
            if (std::all_of(punkte.begin(), punkte.end(),
                            [](const QAction* a) { return a->isCheckable(); })) {
                auto* wahl = new QActionGroup(unter);
                for (QAction* a : punkte) wahl->addAction(a);
            }
            continue;
        }
        if (p.Befehl == 0) {
            menue->addSeparator();
            continue;
        }
        QAction* a = menue->addAction(p.Text);
        a->setData(p.Befehl);
        a->setCheckable(p.Haken);
        // The item's key works while the item is enabled, which the window keeps up to date.
        a->setShortcut(p.Taste);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setStatusTip(p.Tipp);
        const int befehl = p.Befehl;
        connect(a, &QAction::triggered, this, [this, befehl, a] {
            if (befehl == BefehlKlaenge)
                KlaengeUmschalten();
            else
                AusDerHauptschleife([befehl] { MenueBefehl(static_cast<Befehl>(befehl)); });
            // The check mark follows the option, not the click.
            if (a->isCheckable()) MenueVorbereiten();
        });
        Menuepunkte.insert(befehl, a);
    }
}

void Hauptfenster::MenueVorbereiten() {
    const MenueZustand z = MenueOeffnen();
    for (Befehl befehl : MenueBefehle)
        if (QAction* a = Menuepunkt(befehl)) a->setEnabled(z.IstFrei(befehl));
    MenueHaekchen(Nummer(Befehl::FragenStellen), z.FragenStellen);
    MenueHaekchen(Nummer(Befehl::GeldImUrlaub), z.GeldImUrlaub);
    MenueHaekchen(Nummer(Befehl::AutodialogeZeigen), z.AutodialogeZeigen);
    MenueHaekchen(Nummer(Befehl::Gemaechlich), z.Tempo == Tempo::Gemaechlich);
    MenueHaekchen(Nummer(Befehl::Zuegig), z.Tempo == Tempo::Zuegig);
    MenueHaekchen(Nummer(Befehl::Sofort), z.Tempo == Tempo::Sofort);
    MenueHaekchen(BefehlKlaenge, Klaenge.Eingeschaltet());
}

void Hauptfenster::KlaengeUmschalten() {
    Klaenge.Einschalten(!Klaenge.Eingeschaltet());
    KlaengeSpeichern(Klaenge.Eingeschaltet());
}

void Hauptfenster::TempoMerken(Tempo t) {
    TempoSpeichern(t);
}

void Hauptfenster::Eilen() {
    if (BefehlLaeuft()) ComputerZugEilen();
}

void Hauptfenster::BeschleunigerLaden() {
    for (const Beschleunigertaste& t : BeschleunigerVon(QStringLiteral("Kaufrado"))) {
        auto* a = new QAction(this);
        a->setShortcut(t.Taste);
        a->setShortcutContext(Qt::WindowShortcut);
        // The key's own meaning, never the menu item with the same number.
        const auto befehl = static_cast<Beschleunigerbefehl>(t.Befehl);
        connect(a, &QAction::triggered, this, [this, befehl] {
            if (befehl == Beschleunigerbefehl::Wuerfeln) Eilen();
            AusDerHauptschleife([befehl] { Beschleuniger(befehl); });
        });
        addAction(a);
    }
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    connect(escape, &QAction::triggered, this, &Hauptfenster::Eilen);
    addAction(escape);
    MenueVorbereiten();
}

void Hauptfenster::Ausfuehren(const std::function<void()>& befehl) {
    if (ProgrammEndet()) return;
    struct Zaehlen {
        int& t;
        explicit Zaehlen(int& t) : t(t) { ++t; }
        ~Zaehlen() { --t; }
    } zaehlen(Befehlstiefe);
    befehl();
    // The items' keys follow what the menu would offer now (Strg+Z only with a step to take back).
    if (Befehlstiefe == 1) MenueVorbereiten();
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

void Hauptfenster::Statuszeile(const QString& text) {
    Statusanzeige->Ereignis(text);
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
