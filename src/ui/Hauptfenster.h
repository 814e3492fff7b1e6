// The main window: menu, accelerators, the "&Würfeln" button and the board's client area, all routed to the
// core; the view menu zooms and places the board on the screen.
#pragma once

#include "shell/Befehlsnummern.h"
#include "ui/Brettansicht.h"
#include "ui/Darstellung.h"
#include "ui/Fensterzustand.h"
#include "ui/Klaenge.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QPushButton;
class QScrollArea;
class Hauptfenster;
class Spielverlauf;
class Statusleiste;
struct Menueeintrag;

// "Klänge" (M): a command of the window alone, which neither the game nor its scripts see.
constexpr int BefehlKlaenge = 531;
// "Farbenblind-freundlich": the seats' palette, the window's alone too.
constexpr int BefehlFarbenblind = 532;
// The network game's commands, the window's alone too.
constexpr int BefehlNetzAnbieten = 111;
constexpr int BefehlNetzBeitreten = 112;
constexpr int BefehlNetzVerlassen = 113;
class Netzsitzung;
struct Netzspielstand;
class Kasinofenster;

// The client area: paints the board view and hands the board's clicks to the main window.
class Spielflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Spielflaeche(Hauptfenster* fenster);

protected:
    // A tooltip tells about the field or player area under the pointer.
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The page point under a client point for the tooltip, unless the dice panel lies there.
    std::optional<QPoint> Brettpunkt(QPointF client) const;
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
    Statusleiste* Leiste() const { return Statusanzeige; }
    // The menus of "HauptMenu", in their order.
    QList<QMenu*> Menues() const { return Hauptmenues; }
    // The view menu beside them.
    QMenu* Ansichtsmenue() const { return AnsichtMenue; }
    // The panel "Spielverlauf", docked or floating, shown or not.
    Spielverlauf* Verlauf() const { return Verlaufsfenster; }

    // Places the window on this area (the desktop's free area). On a screen no larger than the layout was
    // made for (800 × 600), the window keeps its fixed size over the whole area; on a larger one it can be
    // resized, maximized and shown full screen, and opens as it was left (maximized at the first start).
    void Platzieren(const QRect& flaeche, const Fensterzustand& gemerkt = {});
    // Shows the window in the state Platzieren chose.
    void Zeigen();
    // The state to remember for the next run.
    Fensterzustand Zustand() const;
    // The accelerator table "Kaufrado", loaded after the window was shown.
    void BeschleunigerLaden();

    // Where the board lies in the client area and at which scale.
    const Darstellung& Lage() const { return Darstellen; }
    // The window's fixed size over the whole free area of a small screen.
    bool Klassisch() const { return Fest; }
    // The board is shown as the layout places it: the fixed window at zoom 1.
    bool Originallage() const { return Fest && Darstellen.Zoom() == 1.0 && !isFullScreen(); }
    // The view commands 701..705.
    void AnsichtBefehl(int nummer);
    // The chosen zoom; none: the board fits the window.
    std::optional<double> Zoomwahl() const { return GewaehlterZoom; }
    void ZoomSetzen(std::optional<double> zoom);
    QScrollArea* Rollbereich() const { return Rolle; }
    // The casino window moves and scales with the board.
    void KasinoEinpassen(Kasinofenster* k);

    void WuerfelKnopfSetzen(bool frei) override;
    void MenueHaekchen(int befehl, bool an) override;
    void FensterAuffrischen() override;
    // The exit question was answered Yes: the window goes and every loop ends.
    void HauptfensterSchliessen() override;
    void Statuszeile(const QString& text) override;
    void TempoMerken(Tempo t) override;
    void StaerkeMerken(Staerke s) override;
    void MeldungenMerken(bool imVerlauf) override;

    // A command of the user is being carried out (a turn, a dialog, a pause within them).
    bool BefehlLaeuft() const { return Befehlstiefe > 0; }
    // The menu's items and the button follow the game (or, in a network game, what the server offers).
    void MenueAuffrischen() override { MenueVorbereiten(); }

    // The network game this window plays, if any.
    Netzsitzung* Netzspiel() const { return Netz.get(); }
    // Becomes a client of the game in stand; the window's own game waits until the network game is left.
    Netzsitzung& NetzspielBeginnen(const Netzspielstand& stand);
    void NetzspielVerlassen();
    // Hooks for the network game's dialogs (offer, join), which live beside the window.
    std::function<void()> NetzAnbieten;
    std::function<void()> NetzBeitreten;

    // Called by the client area, with points of the layout's page.
    void Doppelklick(QPoint punkt);
    void Rechtsklick(QPoint punkt);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MenueAufbauen();
    void MenuepunkteAnlegen(QMenu* menue, const std::vector<Menueeintrag>& punkte);
    void AnsichtsmenueAufbauen();
    void MenueVorbereiten();
    void KlaengeUmschalten();
    // The seats' palette switched and kept; everything that shows a seat's colour is drawn afresh.
    void FarbenblindUmschalten();
    // A key during a turn: a computer seat that moves hurries for the rest of its turn.
    void Eilen();
    // Runs a command of the user; counted so that no key or button starts another meanwhile.
    void Ausfuehren(const std::function<void()>& befehl);
    // Commands that start from the main loop only: menu, accelerators and button.
    void AusDerHauptschleife(const std::function<void()>& befehl);
    // Lays the board out for the client area's size, the zoom and the screen's pixel ratio.
    void Anordnen();
    // Asks for the paint of the parts of the board view that changed, and of r (page coordinates).
    void NeuMalen(const QRect& r);
    double WirksamerZoom() const;
    // The smallest zoom at which the field names stay legible (the fixed window: any zoom).
    double LesbarerZoom() const;
    // Keeps the dice panel and the button within the visible part of the page.
    void WuerfelImBlick();
    // The fixed window, frame included, over the free area.
    void FestEinpassen();

    Brettansicht BrettAnsicht;
    Klangausgabe Klaenge;
    QScrollArea* Rolle = nullptr;
    Spielflaeche* Client = nullptr;
    QPushButton* Knopf = nullptr;
    Statusleiste* Statusanzeige = nullptr;
    QTimer MenueTakt;
    QMap<int, QAction*> Menuepunkte;
    QList<QMenu*> Hauptmenues;
    QMenu* AnsichtMenue = nullptr;
    Spielverlauf* Verlaufsfenster = nullptr;
    QRect Sollflaeche;
    int Befehlstiefe = 0;
    bool Schliesst = false;

    QSize Schirm;
    QSize Seitengroesse;
    bool Fest = true;
    std::optional<double> GewaehlterZoom; // none: fit to the window
    bool VorVollbildMaximiert = false;
    QSize VorVollbildGroesse;
    Darstellung Darstellen;
    QFont Knopfschrift;
    std::unique_ptr<Netzsitzung> Netz;
};
