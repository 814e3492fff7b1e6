// Times the painting of the whole main window at 1024 × 768: kaufrado-zeichnen [rounds, default 500].
#include "model/Spielstand.h"
#include "persistence/Einstellungen.h"
#include "platform/Plattform.h"
#include "ui/Anwendung.h"
#include "ui/Hauptfenster.h"
#include "ui/QtPlattform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// Times two steps in each round, the composition of the board and a grab of the window, and
// collects the milliseconds in three series: each step alone and both together. After the last
// round each series is reduced to median, mean and maximum and printed as one line. The
// application is started once and stays up for all rounds.
struct Werte {
    double Median, Mittel, Hoechst;
};

// Sorts its own copy, so the caller's series keeps its order. The series must not be empty, as the
// index, the division and back() need an element. With an even count the median is the upper
// middle value: index 250 for 500 rounds.
Werte Auswerten(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    double summe = 0;
    for (double m : ms) summe += m;
    return {ms[ms.size() / 2], summe / static_cast<double>(ms.size()), ms.back()};
}

void Zeile(const char* was, const Werte& w) {
    std::printf("%-34s Median %.3f ms, Mittel %.3f ms, Hoechstwert %.3f ms\n", was, w.Median, w.Mittel,
                w.Hoechst);
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // At least one round, so that Auswerten never gets an empty series; an argument that is no
    // number gives 0 and so one round.
    const int runden = std::max(1, argc > 1 ? std::atoi(argv[1]) : 500);
    // A settings file in a fresh folder, so that start-up shows no warning box.
    QTemporaryDir ordner;
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) return 1;
    SpielZuruecksetzen(true);
    if (!EinstellungenSchreiben()) return 1;

    QtPlattform plattform;
    Anwendung anwendung(plattform);
    anwendung.Starten(QSize(1024, 768), QRect(0, 0, 1024, 768));
    QApplication::processEvents();
    Hauptfenster& fenster = *anwendung.Fenster();

    std::vector<double> zusammensetzen, abbild, ganz;
    QElapsedTimer uhr;
    for (int i = 0; i < runden; ++i) {
        uhr.start();
        fenster.Ansicht().SpielfeldZusammensetzen();
        // Both readings count from the same start: t1 = 2,000,000 ns and t2 = 5,000,000 ns give 2
        // ms, 3 ms and 5 ms.
        const qint64 t1 = uhr.nsecsElapsed();
        const QPixmap bild = fenster.grab();
        const qint64 t2 = uhr.nsecsElapsed();
        if (bild.isNull()) return 1;
        zusammensetzen.push_back(static_cast<double>(t1) * 1e-6);
        abbild.push_back(static_cast<double>(t2 - t1) * 1e-6);
        ganz.push_back(static_cast<double>(t2) * 1e-6);
    }
    std::printf("Fenster %dx%d, %d Runden\n", fenster.width(), fenster.height(), runden);
    Zeile("Brett zusammensetzen:", Auswerten(zusammensetzen));
    Zeile("Fenster zeichnen (QWidget::grab):", Auswerten(abbild));
    // Its median comes from the sums of the single rounds and need not equal the sum of the two
    // medians above.
    Zeile("Beides:", Auswerten(ganz));
    anwendung.Beenden();
    AllesTrennen();
    return 0;
}
