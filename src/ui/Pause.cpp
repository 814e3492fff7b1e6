// The pause on a local event loop and the flag that ends every nested loop.
#include "ui/Pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {
bool Endet = false;
} // namespace

void WartenImEreignisloop(int ms) {
    if (Endet || ms <= 0) return;
    QEventLoop schleife;
    bool abgelaufen = false;
    // A precise timer: the moves are timed in steps of 400 ms, and a coarse timer may fire 5 % early.
    QTimer::singleShot(ms, Qt::PreciseTimer, &schleife, [&schleife, &abgelaufen] {
        abgelaufen = true;
        schleife.quit();
    });
    schleife.exec();
    // Left before its time: the application is quitting (also when someone else called quit).
    if (!abgelaufen) Endet = true;
}

void ProgrammEndeEinleiten() {
    if (Endet) return;
    Endet = true;
    // Leaves every running loop; loops started later return at once.
    QCoreApplication::exit(0);
}

bool ProgrammEndet() {
    return Endet;
}

void ProgrammEndeZuruecksetzen() {
    Endet = false;
    // QCoreApplication::exit stays in force for later loops until the application loop has run once.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
}
