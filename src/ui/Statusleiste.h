// The status bar under the board: whose turn it is, and the last thing that happened.
#pragma once

#include <QStatusBar>

class QLabel;
class QMainWindow;

class Statusleiste : public QStatusBar {
    Q_OBJECT
public:
    explicit Statusleiste(QMainWindow* fenster);

    // Reads whose turn it is from the game; cheap enough for every repaint of the board.
    void Aktualisieren();
    // The last event the game reported (a message box's text; later the chronicle's last entry).
    void Ereignis(const QString& text);

    QString Reihentext() const;
    QString Ereignistext() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Shown only where the window leaves room for it under the board.
    void PlatzPruefen();
    QMainWindow* Fenster;
    QLabel* Reihe;
    QLabel* Letztes;
};
