// The casino window: a captioned child of the main window with the card table, the texts, the buttons and
// the loop that waits for the player's next command.
#pragma once

#include "platform/Plattform.h"
#include "ui/Darstellung.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <map>
#include <optional>
#include <vector>

class QEventLoop;
class QLabel;
class QPushButton;
class Kasinofenster;

// The client area: shows the table picture.
class Kasinotisch : public QWidget {
    Q_OBJECT
public:
    explicit Kasinotisch(Kasinofenster* fenster);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Kasinofenster* Fenster;
};

enum class Kasinotext { SpielerAugen, BankAugen, Einsatz, Gesamt, Runde };

class Kasinofenster : public QWidget, public Kasinoport {
    Q_OBJECT
public:
    static constexpr int TischBreite = 360;
    static constexpr int TischHoehe = 350;
    static constexpr int Rand = 1;
    static constexpr int Titelhoehe = 20;
    static constexpr QPoint Lage{50, 30}; // in the main window's client area

    // Opens over the owner's client area (a top-level window when there is none).
    Kasinofenster(QWidget* besitzer, const QString& titel);
    ~Kasinofenster() override;

    // Moves and scales the window with the board: its place stays on the board's page, its size follows
    // the zoom, and the table is drawn at the screen's pixel size.
    void Darstellen(const Darstellung& d);

    // The top-left corner of a card place in the table; the row follows the bank's turn, not the place.
    static QPoint KartenLage(int platz, bool bankReihe);

    void VerdeckteKartenZeigen() override;
    void KarteAuflegen(int platz, int karte, bool bankReihe) override;
    void AugenAnzeigen(const QString& spieler, const QString& bank) override;
    void SpielKnoepfeZeigen(bool freigegeben, const QString& einsatz, const QString& gesamt) override;
    void ErgebnisAnzeigen(const QString& runde, const QString& gesamt) override;
    // Before a new round: no buttons, no texts, and the next paint starts from face-down cards.
    void Aufraeumen() override;
    // Runs a local event loop until a button, a key or a close request gives a command; an abort when
    // the program ends meanwhile.
    KasinoBefehl BefehlHolen() override;

    // A command is awaited and none has come yet.
    bool Wartet() const { return Schleife != nullptr && !Geholt; }
    Kasinotisch* Tisch() const { return Flaeche; }
    const QImage& Tischbild() const { return Bild; }
    // Ziehe, Bank, Noch or Beenden.
    QPushButton* Knopf(KasinoBefehl befehl) const;
    QLabel* Text(Kasinotext t) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class Kasinotisch;
    void VerdeckteKartenLegen();
    void Befehl(KasinoBefehl befehl);
    // The command of an accelerator key, if it is one of the table's keys.
    static std::optional<KasinoBefehl> Tastenbefehl(const QEvent* e);
    bool Verfuegbar(KasinoBefehl befehl) const;
    QLabel* NeuerText(int x, int y, int b, int h);
    QPushButton* NeuerKnopf(const char* text, KasinoBefehl befehl, int x, int y, int b, int h);
    // A rectangle of the window's own layout at the zoom.
    QRect Gezoomt(int x, int y, int b, int h) const;
    int Gezoomt(int v) const;
    // The table at the screen's pixel size, from the cards laid on it.
    const QImage& Feintisch();

    QString Titel;
    QImage Bild;
    Kasinotisch* Flaeche = nullptr;
    QLabel* Texte[5] = {};
    QPushButton* Ziehe = nullptr;
    QPushButton* Bank = nullptr;
    QPushButton* Noch = nullptr;
    QPushButton* Beenden = nullptr;
    bool VerdecktFaellig = true;
    QEventLoop* Schleife = nullptr;
    std::optional<KasinoBefehl> Geholt;
    // A close request while no command is awaited (the bank's turn): it aborts at the next command.
    bool AbbruchAnstehend = false;
    std::optional<QPoint> Ziehpunkt; // dragging by the caption

    struct Auflage {
        int Platz, Karte;
        bool BankReihe;
    };
    std::vector<Auflage> Aufgelegt; // the face-up cards since the face-down ones were laid
    struct Teil {
        QWidget* Element;
        QRect Grund; // in the window's own layout
    };
    std::vector<Teil> Teile;
    QFont Grundschrift;
    std::optional<Darstellung> Brettlage; // the board's presentation, once the main window gave it
    QPoint Seitenort = Lage;              // the top left corner on the board's page
    double Zoom = 1.0;
    QImage Fein;
    double FeinFaktor = 0;
    bool FeinAlt = true;
    std::map<int, QImage> FeineKarten; // by picture number, at FeinFaktor
};

// The casino window while it is open, else null.
Kasinofenster* OffenesKasinofenster();
