// The program's entry.
#include "ui/Anwendung.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return KaufradoAusfuehren();
}
