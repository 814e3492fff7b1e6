// The dialogs of the network game: offering a game and waiting for the guests, and joining one. Pure views:
// the caller opens them with open() or show() (the network runs on meanwhile), keeps them alive and feeds
// them; they call back what the person chose.
#pragma once

#include "netz/Einladung.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QToolButton;

enum class Platzwahl { Hier, Fern, Klassisch, Stark, Leer };

struct Angebotswahl {
    std::array<QString, 4> Namen;
    std::array<Platzwahl, 4> Arten{};
    quint16 Port = Vorgabeport;
};

// A seat as the server sees it: Besetzt once a guest took it, Verbunden while that guest is connected.
struct Platzstand {
    QString Name;
    Platzwahl Art = Platzwahl::Leer;
    bool Besetzt = false;
    bool Verbunden = false;
};

// The kind of a seat as the dialogs name it.
QString PlatzwahlText(Platzwahl art);

// "Netzspiel anbieten": page 1 the seats and the port, page 2 the waiting room with the invitation.
class Angebotsdialog : public QDialog {
    Q_OBJECT
public:
    Angebotsdialog(const std::array<QString, 4>& namen, const std::array<Platzwahl, 4>& arten,
                   QWidget* eltern = nullptr);

    // On "Anbieten": an error text keeps page 1 with it shown, an empty text opens the waiting room.
    std::function<QString(const Angebotswahl&)> Anbieten;
    std::function<void()> Beginnen; // "Spiel beginnen"; the dialog then closes accepted
    std::function<void()> Absagen;  // the waiting room cancelled or closed

    Angebotswahl Wahl() const;
    // The first line is the invitation to send; the others (more addresses of this computer) are shown
    // below it for the home network.
    void AdressenZeigen(const QStringList& einladungen);
    void SitzeZeigen(const std::array<Platzstand, 4>& sitze);

    void reject() override;

private:
    void Pruefen();
    void AnbietenGedrueckt();
    void Kopieren();

    QStackedWidget* Seiten;
    std::array<QLineEdit*, 4> Namensfelder{};
    std::array<QComboBox*, 4> Artwahl{};
    QToolButton* Erweitert;
    QWidget* Erweiterungen;
    QSpinBox* Portwahl;
    QLabel* Hinweis;
    QLabel* Fehler;
    QPushButton* AnbietenKnopf;

    QLineEdit* Einladungszeile;
    QPushButton* KopierenKnopf;
    QLabel* Kopiert;
    QLabel* Heimnetz;
    QTableWidget* Sitztabelle;
    QLabel* Wartehinweis;
    QPushButton* BeginnenKnopf;
};

// One game found in the home network.
struct Angebotszeile {
    QString Einladung;
    QString Gastgeber;
    int Frei = 0;
    bool Begonnen = false;
};

// "Netzspiel beitreten": page 1 the invitation (pasted, or picked from the home network), page 2 the seats
// to take. Several seats may be chosen: they are played at this computer in turn.
class Beitrittsdialog : public QDialog {
    Q_OBJECT
public:
    explicit Beitrittsdialog(QWidget* eltern = nullptr);

    std::function<void(const Einladung&)> Verbinden;
    // An invitation from the command line or a click on a link: filled in and connected at once.
    void EinladungVorgeben(const QString& text);

    void AngeboteZeigen(const std::vector<Angebotszeile>& angebote);
    // The server's seats after "Verbinden": opens page 2.
    void PlaetzeZeigen(const std::array<Platzstand, 4>& sitze);
    // The connection failed: page 1 again, with the reason.
    void FehlerZeigen(const QString& text);
    // The seats chosen, 1..4 ascending; empty for watching.
    std::vector<int> GewaehlteSitze() const;

private:
    void EinladungGeaendert();
    void AngebotGewaehlt();
    void VerbindenGedrueckt();
    void WahlGeaendert();

    QStackedWidget* Seiten;
    QLineEdit* Zeile;
    QLabel* Hinweis;
    QListWidget* Angebote;
    QLabel* Fehler;
    QPushButton* VerbindenKnopf;
    bool Verbindet = false;

    std::array<QCheckBox*, 4> Sitzwahl{};
    QLabel* Sitzhinweis;
    QPushButton* MitspielenKnopf;
    QPushButton* ZuschauenKnopf;
    std::vector<int> Gewaehlt;
};
