// A bare Qt window with one menu, the yardstick for the game's start-up time.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Leer"));
    fenster.menuBar()
        ->addMenu(QStringLiteral("&Spiel"))
        ->addAction(QStringLiteral("&Beenden"), &app, &QApplication::quit);
    fenster.resize(1024, 768);
    fenster.show();
    return QApplication::exec();
}
