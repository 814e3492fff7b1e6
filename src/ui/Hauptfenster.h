// The main window: menu, accelerators, the "&Würfeln" button and the board's client area, all routed to the
// core.
#pragma once

#include "shell/Befehlsnummern.h"
#include "ui/Brettansicht.h"
#include "ui/Klaenge.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <functional>

class QAction;
class QMenu;
class QPushButton;
class Hauptfenster;
class Statusleiste;
struct Menueeintrag;

// "Klänge" (M): a command of the window alone, which neither the game nor its scripts see.
constexpr int BefehlKlaenge = 531;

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

class Hauptfenster : public QMainWindow, public Rahmenport, public Vorliebenport {
    Q_OBJECT
public:
    // Creates the window for a screen of this size; the board view draws the start state.
    explicit Hauptfenster(QSize bildschirm);
    ~Hauptfenster() override;

    Brettansicht& Ansicht() { return BrettAnsicht; }
    Klangausgabe& Lautsprecher() { return Klaenge; }
    Spielflaeche* Flaeche() const { return Client; }
    QPushButton* WuerfelKnopf() const { return Knopf; }
    QAction* Menuepunkt(Befehl befehl) const { return Menuepunkte.value(Nummer(befehl)); }
    // The window's own commands, which the game does not know.
    QAction* Menuepunkt(int nummer) const { return Menuepunkte.value(nummer); }
    QList<QMenu*> Menues() const;
    Statusleiste* Leiste() const { return Statusanzeige; }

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
    void TempoMerken(Tempo t) override;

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
    void MenuepunkteAnlegen(QMenu* menue, const std::vector<Menueeintrag>& punkte);
    void MenueVorbereiten();
    void KlaengeUmschalten();
    // A key during a turn: a computer seat that moves hurries for the rest of its turn.
    void Eilen();
    // Runs a command of the user; counted so that no key or button starts another meanwhile.
    void Ausfuehren(const std::function<void()>& befehl);
    // Commands that start from the main loop only: menu, accelerators and button.
    void AusDerHauptschleife(const std::function<void()>& befehl);

    Brettansicht BrettAnsicht;
    Klangausgabe Klaenge;
    Spielflaeche* Client = nullptr;
    QPushButton* Knopf = nullptr;
    Statusleiste* Statusanzeige = nullptr;
    QTimer MenueTakt;
    QMap<int, QAction*> Menuepunkte;
    QRect Sollflaeche;
    int Befehlstiefe = 0;
    bool Schliesst = false;
};
