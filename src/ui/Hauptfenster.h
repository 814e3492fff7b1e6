// The main window: menu, accelerators, the "&Würfeln" button and the board's client area, all routed to the
// core.
#pragma once

#include "ui/Brettansicht.h"
#include "ui/Menue.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QPushButton;
class Hauptfenster;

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
    QAction* Menuepunkt(int befehl) const { return Menuepunkte.value(befehl); }
    QList<QMenu*> Menues() const;

    // Places the window on this area (the desktop's free area) at its full size, less the window frame.
    void Platzieren(const QRect& flaeche);
    // The accelerator table "Kaufrado", loaded after the window was shown.
    void BeschleunigerLaden();

    void WuerfelKnopfSetzen(bool frei) override;
    void MenueHaekchen(int befehl, bool an) override;
    void FensterAuffrischen() override;
    // The exit question was answered Yes: the window goes and every loop ends.
    void HauptfensterSchliessen() override;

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
    void PunkteEinfuegen(QMenu* menue, const std::vector<Menueeintrag>& punkte);
    void MenueVorbereiten();
    // Runs a command of the user; counted so that no key or button starts another meanwhile.
    void Ausfuehren(const std::function<void()>& befehl);
    // Commands that start from the main loop only: menu, accelerators and button.
    void AusDerHauptschleife(const std::function<void()>& befehl);

    Brettansicht BrettAnsicht;
    Spielflaeche* Client = nullptr;
    QPushButton* Knopf = nullptr;
    QMap<int, QAction*> Menuepunkte;
    QRect Sollflaeche;
    int Befehlstiefe = 0;
    bool Schliesst = false;
};
