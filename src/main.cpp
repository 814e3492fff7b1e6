// The program's entry.
#include "ui/Anwendung.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Every text of the game is German; so are the dates and numbers of the toolkit's own windows, whose
    // file list reads the system's locale from the environment.
    DeutscheUmgebung();
    QApplication app(argc, argv);
    return KaufradoAusfuehren();
}
