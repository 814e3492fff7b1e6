// The main window: menu, accelerators, the "&Würfeln" button and the board's client area, all routed to the
// core.
#pragma once

#include "shell/Befehlsnummern.h"
#include "ui/Brettansicht.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <functional>

class QAction;
class QMenu;
class QPushButton;
class Hauptfenster;
class Spielverlauf;
class Statusleiste;

// The client area: paints the back buffer and hands the board's clicks to the main window.
class Spielflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Spielflaeche(Hauptfenster* fenster);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Hauptfenster* Fenster;
};

class Hauptfenster : public QMainWindow, public Rahmenport {
    Q_OBJECT
public:
    // Creates the window for a screen of this size; the board view draws the start state.
    explicit Hauptfenster(QSize bildschirm);
    ~Hauptfenster() override;

    Brettansicht& Ansicht() { return BrettAnsicht; }
    Spielflaeche* Flaeche() const { return Client; }
    QPushButton* WuerfelKnopf() const { return Knopf; }
    QAction* Menuepunkt(Befehl befehl) const { return Menuepunkte.value(Nummer(befehl)); }
    // The menus of the table "HauptMenu", without the view menu beside them.
    QList<QMenu*> Menues() const { return Hauptmenues; }
    Statusleiste* Leiste() const { return Statusanzeige; }
    // The panel "Spielverlauf", docked or floating, shown or not.
    Spielverlauf* Verlauf() const { return Verlaufsfenster; }

    // Places the window on this area (the desktop's free area) at its full size, less the window frame.
    void Platzieren(const QRect& flaeche);
    // The accelerator table "Kaufrado", loaded after the window was shown.
    void BeschleunigerLaden();

    void WuerfelKnopfSetzen(bool frei) override;
    void MenueHaekchen(int befehl, bool an) override;
    void FensterAuffrischen() override;
    // The exit question was answered Yes: the window goes and every loop ends.
    void HauptfensterSchliessen() override;
    void Statuszeile(const QString& text) override;

    // A command of the user is being carried out (a turn, a dialog, a pause within them).
    bool BefehlLaeuft() const { return Befehlstiefe > 0; }

    // Called by the client area.
    void Doppelklick(QPoint punkt);
    void Rechtsklick(QPoint punkt);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void MenueAufbauen();
    void MenueVorbereiten();
    // Runs a command of the user; counted so that no key or button starts another meanwhile.
    void Ausfuehren(const std::function<void()>& befehl);
    // Commands that start from the main loop only: menu, accelerators and button.
    void AusDerHauptschleife(const std::function<void()>& befehl);

    Brettansicht BrettAnsicht;
    Spielflaeche* Client = nullptr;
    QPushButton* Knopf = nullptr;
    Statusleiste* Statusanzeige = nullptr;
    QTimer MenueTakt;
    QMap<int, QAction*> Menuepunkte;
    QList<QMenu*> Hauptmenues;
    Spielverlauf* Verlaufsfenster = nullptr;
    QRect Sollflaeche;
    int Befehlstiefe = 0;
    bool Schliesst = false;
};
