// A bare Qt window with one menu, the yardstick for the game's start-up time: it takes the screen's free
// area, as the game's window does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Leer"));
    fenster.menuBar()
        ->addMenu(QStringLiteral("&Spiel"))
        ->addAction(QStringLiteral("&Beenden"), &app, &QApplication::quit);
    fenster.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    fenster.showMaximized();
    return QApplication::exec();
}
