// Measures the CPU time that the Qt pause uses while it waits: kaufrado-warten [milliseconds, default 4000].
#include "ui/Pause.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {
double Prozesszeit() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int ms = argc > 1 ? std::atoi(argv[1]) : 4000;
    // A shown window, so that the pause has a window system to serve, as in the game.
    QWidget fenster;
    fenster.resize(200, 100);
    fenster.show();
    QApplication::processEvents();

    QElapsedTimer uhr;
    const double cpuVorher = Prozesszeit();
    uhr.start();
    WartenImEreignisloop(ms);
    const double wand = static_cast<double>(uhr.nsecsElapsed()) * 1e-9;
    const double cpu = Prozesszeit() - cpuVorher;
    std::printf("Pause %d ms: Wanduhr %.3f s, CPU %.4f s, Anteil %.3f %%\n", ms, wand, cpu,
                100.0 * cpu / wand);
    // Fails when the pause returned early or spun.
    return wand * 1000.0 >= ms && cpu < 0.05 * wand ? 0 : 1;
}
