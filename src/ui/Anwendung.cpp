// Start-up and shut-down of the program.
#include "ui/Anwendung.h"

#include "computer/Vorausschau.h"
#include "platform/Port.h"
#include "shell/Befehle.h"
#include "ui/Bilder.h"
#include "ui/Hauptfenster.h"
#include "ui/QtPlattform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <chrono>

Anwendung::Anwendung(QtPlattform& plattform) : Plattform(plattform) {}

Anwendung::~Anwendung() {
    Beenden();
}

void Anwendung::Starten(QSize bildschirm, const QRect& fensterflaeche) {
    // The standard buttons speak German ("Ja", "Nein", "Abbrechen") before the first box can show.
    if (Uebersetzung.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&Uebersetzung);
    QApplication::setWindowIcon(Programmsymbol());
    AllesAnschliessen(Plattform);
    // The strong computer's own chance, independent of the game's dice.
    VorausschauSaeen(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Scale, reset, board, letters and settings; a box of the settings has no window to belong to yet.
    ProgrammStarten(bildschirm.width());
    Haupt = std::make_unique<Hauptfenster>(bildschirm);
    Plattform.FensterSetzen(Haupt.get());
    Haupt->Platzieren(fensterflaeche);
    Haupt->show();
    Haupt->Flaeche()->repaint();
    HauptfensterErzeugt();
    Haupt->BeschleunigerLaden();
}

void Anwendung::Starten() {
    const QScreen* s = QGuiApplication::primaryScreen();
    Starten(s->geometry().size(), s->availableGeometry());
}

int Anwendung::Ausfuehren() {
    QApplication::exec();
    Beenden();
    return 0;
}

void Anwendung::Beenden() {
    if (!Haupt) return;
    ProgrammBeenden();
    Haupt->Ansicht().SpielfeldFreigeben();
    Plattform.FensterSetzen(nullptr);
    Haupt.reset();
    QCoreApplication::removeTranslator(&Uebersetzung);
}

int KaufradoAusfuehren() {
    QtPlattform plattform;
    Anwendung anwendung(plattform);
    anwendung.Starten();
    const int code = anwendung.Ausfuehren();
    AllesLoesen(plattform);
    return code;
}
