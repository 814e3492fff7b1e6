// Start-up and shut-down of the program.
#include "ui/Anwendung.h"

#include "platform/Port.h"
#include "shell/Befehle.h"
#include "ui/Bilder.h"
#include "ui/Hauptfenster.h"
#include "ui/QtPlattform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QStandardPaths>

Anwendung::Anwendung(QtPlattform& plattform) : Plattform(plattform) {}

Anwendung::~Anwendung() {
    Beenden();
}

void Anwendung::Starten(QSize bildschirm, const QRect& fensterflaeche) {
    // The standard buttons speak German ("Ja", "Nein", "Abbrechen") before the first box can show.
    if (Uebersetzung.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&Uebersetzung);
    // One icon for every window; the main window takes the application's.
    QApplication::setWindowIcon(Programmsymbol());
    AllesAnschliessen(Plattform);
    // Scale, reset, board, letters and settings; a box of the settings has no window to belong to yet.
    ProgrammStarten(bildschirm.width());
    Haupt = std::make_unique<Hauptfenster>(bildschirm);
    Plattform.FensterSetzen(Haupt.get());
    Haupt->Platzieren(fensterflaeche, FensterzustandLesen());
    Haupt->Zeigen();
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
    // The window's place and the zoom for the next start; a file that cannot be written only loses them.
    FensterzustandSchreiben(Haupt->Zustand());
    ProgrammBeenden();
    Haupt->Ansicht().SpielfeldFreigeben();
    Plattform.FensterSetzen(nullptr);
    Haupt.reset();
    QCoreApplication::removeTranslator(&Uebersetzung);
}

int KaufradoAusfuehren() {
    // The board pictures of earlier starts, so that the window paints its first frame without drawing them.
    BildspeicherSetzen(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                       QStringLiteral("/kaufrado"));
    QtPlattform plattform;
    Anwendung anwendung(plattform);
    anwendung.Starten();
    const int code = anwendung.Ausfuehren();
    AllesLoesen(plattform);
    return code;
}
