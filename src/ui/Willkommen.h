// The welcome at the first start in the window: who plays, how strong the computers play, the pace, and
// where the reports go, chosen before the first game.
#pragma once

#include "platform/Plattform.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class Hauptfenster;

struct Willkommenswahl {
    NamenDialogDaten Sitze;
    Staerke Computer = Staerke::Klassisch;
    Tempo Gangart = Tempo::Gemaechlich;
    bool MeldungenImVerlauf = false;
};

// The preset: the default names, seat 1 a person and the other three computers, all of them playing.
Willkommenswahl Willkommensvorgabe();

class Willkommensdialog : public QDialog {
    Q_OBJECT
public:
    Willkommensdialog(const Willkommenswahl& vorgabe, QWidget* besitzer);

    Willkommenswahl Wahl() const;

    // Seats 1..4; seat 1 is always a person who plays, so it has no kind and no box.
    QLineEdit* Name(int p) const;
    QComboBox* Art(int p) const;
    QCheckBox* SpieltMit(int p) const;
    QButtonGroup* Staerkewahl() const { return Staerken; }
    QButtonGroup* Tempowahl() const { return Tempi; }
    QCheckBox* MeldungenImVerlauf() const { return Meldungen; }
    QPushButton* Spielen() const { return SpielenKnopf; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::array<QLineEdit*, 4> Namen{};
    std::array<QComboBox*, 4> Arten{};
    std::array<QCheckBox*, 4> Mitspielen{};
    QButtonGroup* Staerken = nullptr;
    QButtonGroup* Tempi = nullptr;
    QCheckBox* Meldungen = nullptr;
    QPushButton* SpielenKnopf = nullptr;
};

// The welcome over the window at a first start: on "Spielen" the seating is stored as the names dialog
// stores it, the strength, pace and reports among the preferences, and the first game begins with them.
// False when the player closed it otherwise; nothing is stored then.
bool WillkommenZeigen(Hauptfenster& fenster);
