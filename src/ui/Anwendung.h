// The program's run: start-up in the game's order, the message loop and shut-down.
#pragma once

#include <QRect>
#include <QSize>
#include <QTranslator>
#include <memory>

class Hauptfenster;
class QtPlattform;

class Anwendung {
public:
    explicit Anwendung(QtPlattform& plattform);
    ~Anwendung();

    // Everything before the message loop, for a screen of this size whose free area takes the window.
    void Starten(QSize bildschirm, const QRect& fensterflaeche);
    // The same for the primary screen.
    void Starten();
    // The message loop, then shut-down; returns the exit code.
    int Ausfuehren();
    // Releases the help, the pictures and the window.
    void Beenden();

    Hauptfenster* Fenster() const { return Haupt.get(); }

private:
    QtPlattform& Plattform;
    QTranslator Uebersetzung;
    std::unique_ptr<Hauptfenster> Haupt;
};

// The whole program, for main.
int KaufradoAusfuehren();
