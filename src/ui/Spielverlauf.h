// The panel "Spielverlauf" beside the board: the chronicle's entries by rounds, and the fortune chart.
#pragma once

#include "platform/Plattform.h"

#include <QAbstractListModel>
#include <QDockWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

class Brettansicht;
class QLineEdit;
class QListView;
class QMainWindow;
class QMenu;
class QTabWidget;
class Vermoegenschart;

// The entries as rows, with a heading row before the first entry of each round.
class Verlaufsmodell : public QAbstractListModel {
    Q_OBJECT
public:
    enum Rolle { EintragRolle = Qt::UserRole + 1, RundeRolle };

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;

    // Follows the chronicle: new entries are appended, a chronicle begun anew replaces every row.
    void Abgleichen();
    // The entry a row shows; -1 for a heading or a row the chronicle no longer has.
    int Eintrag(const QModelIndex& index) const;

private:
    struct Zeile {
        int Runde = 0;
        int Eintrag = -1;
    };
    std::vector<Zeile> Zeilen;
    int Gesehen = 0;  // entries shown
    int Fassung = -1; // of the chronicle shown
};

// Paints a row: the seat's colour and piece, the text wrapped, the money moved right-aligned.
class Eintragsmaler : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit Eintragsmaler(QListView* liste);
    void Vergessen() const;
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Betragszeile {
        int Sitz = 0; // 0: limit or jackpot, in a quiet colour
        QString Text;
        bool Plus = false;
    };
    static std::vector<Betragszeile> Betraege(int eintrag);
    int Betragsbreite(const std::vector<Betragszeile>& b, const QFontMetrics& fm) const;
    QSize Messen(const QStyleOptionViewItem& option, const QModelIndex& index, int breite) const;
    QListView* Liste;
    // The rows' heights at the width they were measured for: a relayout measures only new rows.
    mutable std::vector<int> Hoehen;
    mutable int GemesseneBreite = 0;
};

class Spielverlauf : public QDockWidget, public Chronikport {
    Q_OBJECT
public:
    // Docked in the window on the side kept in Kaufrado.ini, shown or floating as kept there; hidden until
    // the player first asks for it.
    Spielverlauf(Brettansicht& brett, QMainWindow* fenster);
    ~Spielverlauf() override;

    void ChronikGeaendert() override;

    // Command 706 at the end of the view menu, with its key on the window that works while the menu is
    // grayed, too.
    QAction* MenuepunktEinfuegen(QMenu* ansicht);
    // Shows or hides the panel as the player asked, and keeps the choice.
    void Umschalten();

    // The chat line under the entries, shown while senden is set (a network game).
    void ChatSetzen(std::function<void(const QString&)> senden);
    QLineEdit* Chat() const { return Chatzeile; }

    QListView* Liste() const { return Eintraege; }
    Verlaufsmodell* Modell() const { return Daten; }
    QTabWidget* Reiter() const { return Seiten; }
    Vermoegenschart* Schaubild() const { return Chart; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The placement and the tab into Kaufrado.ini; the visibility only when the player changed it.
    void Merken(std::optional<bool> sichtbar = std::nullopt);
    void SchaubildAuffrischen();
    void HakenSetzen();

    Brettansicht& Brett;
    QMainWindow* Fenster;
    QTabWidget* Seiten = nullptr;
    QListView* Eintraege = nullptr;
    QLineEdit* Chatzeile = nullptr;
    std::function<void(const QString&)> Chatten;
    Verlaufsmodell* Daten = nullptr;
    Vermoegenschart* Chart = nullptr;
    QAction* Menuepunkt = nullptr;
    int GemerkteBreite = 0;
    QTimer Breitenuhr;
    bool SchaubildVeraltet = true;
    bool SchaubildGeplant = false;
    bool Merkbar = false; // the placement is the player's from now on, not that of the set-up
    bool Folgen = true;   // the list keeps the newest entry in view
};
