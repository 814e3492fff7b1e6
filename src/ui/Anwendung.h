// The program's run: start-up in the game's order, the message loop and shut-down.
#pragma once

#include <QRect>
#include <QSize>
#include <QStringList>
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
    // The program's arguments (the program's name first): an invitation kaufrado://… opens the join dialog
    // connected to it; a saved game named there is loaded as if chosen
    // in the loading dialog, and refused with the game's loading error when it cannot be read.
    void Befehlszeile(const QStringList& argumente);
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
// A German locale for the dates and numbers of the toolkit, set before the application exists.
void DeutscheUmgebung();
