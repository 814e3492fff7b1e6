// The fortune chart "Vermögensverlauf": every seat's fortune after every round, one line in its colour.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class Chartzeichner;
class QChart;
class QLabel;
class QVBoxLayout;

// One seat's line as the chart draws it: the rounds and fortunes, and whether it ends with the seat
// leaving the game.
struct Vermoegenslinie {
    int Sitz = 0;
    std::vector<std::pair<int, qint64>> Punkte; // round, fortune
    bool Ausgeschieden = false;
};
// The lines from the fortunes after each round, then the state now as the running round's point;
// seats that never took part have none. In the order of the fortune reached, the highest first, the
// eliminated after those still in the game.
std::vector<Vermoegenslinie> Vermoegenslinien();

// The seats in their order with their fortunes above the chart, which carries no legend of its own: a
// narrow panel would cut the names.
// Where a seat's money came from or went to in the game under way, by kinds of events, the largest first;
// purchases of shops and levels count for nothing, as they leave the fortune as it was.
struct Herkunft {
    QString Name;
    qint64 Summe = 0;
};
std::vector<Herkunft> HerkunftVon(int sitz);

// Where the chart's module lies: beside the program.
QString Chartmodul();

class Vermoegenschart : public QWidget {
    Q_OBJECT
public:
    // The chart is drawn by the module at modul; where it cannot be opened a short note stands instead.
    explicit Vermoegenschart(QWidget* eltern = nullptr, QString modul = Chartmodul());
    ~Vermoegenschart() override;

    // Draws the chart afresh from the chronicle and the game.
    void Aktualisieren();
    void TitelSetzen(const QString& titel);
    // Null where the module could not be opened.
    QChart* chart() const;
    QLabel* Rangfolge() const {
        Sicht();
        return Legende;
    }

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The drawer, made at the first call; null without the module.
    Chartzeichner* Sicht() const;

    QString Modul;
    mutable bool Versucht = false;
    mutable std::unique_ptr<Chartzeichner> Zeichner;
    QVBoxLayout* Spalte = nullptr;
    QLabel* Legende = nullptr;
    QString Titel;
};

// The chart with where each seat's money came from below it: the window beside the ranking list at the end
// of a game.
class Endstand : public QWidget {
    Q_OBJECT
public:
    explicit Endstand(QWidget* eltern = nullptr);
    Vermoegenschart* Schaubild() const { return Chart; }
    QLabel* Herkunftstext() const { return Bewegungen; }

private:
    Vermoegenschart* Chart = nullptr;
    QLabel* Bewegungen = nullptr;
};

// At the end of a game (the chronicle's last entry is its end) the chart opens beside the ranking list
// and goes with it; otherwise nothing.
void EndstandNebenRangliste(QWidget* rangdialog);
