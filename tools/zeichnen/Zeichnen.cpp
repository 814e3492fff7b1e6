// Times the painting of the main window: kaufrado-zeichnen [rounds, default 500] [WIDTHxHEIGHT ...].
// For each window size (default 800x600, the fixed window of the original layout, and 3840x2160): the
// composition of one step of a piece (the board view's part of the paint) and the whole repaint of its area
// by Qt, the same for the whole window, and the redraw after loading a game with 30 developed shops, with the
// number of paints it took.
#include "model/Spielstand.h"
#include "persistence/Einstellungen.h"
#include "platform/Plattform.h"
#include "platform/Port.h"
#include "shell/Geometrie.h"
#include "ui/Anwendung.h"
#include "ui/Fensterzustand.h"
#include "ui/Hauptfenster.h"
#include "ui/QtPlattform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {
struct Werte {
    double Median, Viertel, Dreiviertel;
};

// Microseconds of each round; vorbereiten runs before each round, untimed.
Werte Messen(int runden, const std::function<void()>& tun, const std::function<void()>& vorbereiten = {}) {
    std::vector<double> us;
    QElapsedTimer uhr;
    for (int i = 0; i < runden; ++i) {
        if (vorbereiten) vorbereiten();
        uhr.start();
        tun();
        us.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1000);
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[us.size() / 4], us[us.size() * 3 / 4]};
}

void Zeile(const char* was, const Werte& w) {
    std::printf("  %-44s %9.1f us  (Quartile %.1f-%.1f)\n", was, w.Median, w.Viertel, w.Dreiviertel);
}

struct Malzaehler : QObject {
    int Malungen = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        Malungen += e->type() == QEvent::Paint;
        return false;
    }
};

// What loading a saved game draws: the clean board, then the spots of every owned and developed shop.
void GeladenesSpielZeichnen() {
    Brett().SpielfeldNeuZeichnen();
    for (int f = 1; f <= AnzahlFelder; ++f) {
        if (Spiel.Feld[f].Besitzer != 0) Brett().BesitzerAnzeigen(f, false);
        if (Spiel.Feld[f].Ausbau[1]) Brett().AusbauAnzeigen(HoechsteStufe(f), f);
    }
    Rahmen().FensterAuffrischen();
}

void Groesse(Hauptfenster& fenster, QSize groesse, int runden) {
    if (!fenster.Klassisch()) {
        fenster.showNormal();
        fenster.resize(groesse);
    }
    QApplication::processEvents();
    QApplication::processEvents();
    Brettansicht& a = fenster.Ansicht();
    QWidget* flaeche = fenster.Flaeche();
    const Darstellung& d = fenster.Lage();
    std::printf("Fenster %dx%d, Flaeche %dx%d, Zoom %.3f, Pixelverhaeltnis %.2f\n", fenster.width(),
                fenster.height(), flaeche->width(), flaeche->height(), d.Zoom(), d.Pixelverhaeltnis());
    // The surface Qt's backing store would give the paint.
    QImage rueck(flaeche->size() * d.Pixelverhaeltnis(), QImage::Format_RGB32);
    rueck.setDevicePixelRatio(d.Pixelverhaeltnis());
    const auto zusammensetzen = [&](const QRegion& r) {
        QPainter maler(&rueck);
        a.Malen(maler, r, fenster.Lage());
    };
    zusammensetzen(flaeche->rect()); // the pictures for this scale, once

    int feld = 0;
    QRegion schritt;
    // The two places of the piece, as the board view marks them.
    const auto platz = [](int f) {
        const Punkt p = f == 0 ? Startplatz(1) : FigurPlatz(1, f);
        return QRect(p.x + BrettUrsprung, p.y + BrettUrsprung, FigurGroesse + 1, FigurGroesse + 1);
    };
    const auto ziehen = [&] {
        const int nach = feld % AnzahlFelder + 1;
        Brett().FigurVersetzen(1, feld, nach);
        schritt = fenster.Lage().Client(QRegion(platz(feld)) + platz(nach));
        feld = nach;
    };
    // Each round a step of its own, as a move paints them: the same region again and again would only
    // measure what the first round left in the caches.
    Zeile("Figurschritt: Zusammensetzen", Messen(
                                              runden, [&] { zusammensetzen(schritt); }, ziehen));
    Zeile("Figurschritt: repaint() der Flaeche", Messen(runden, [&] {
              ziehen();
              flaeche->repaint(schritt);
          }));
    Zeile("Ganzes Fenster: Zusammensetzen", Messen(runden, [&] { zusammensetzen(flaeche->rect()); }));
    Zeile("Ganzes Fenster: repaint()", Messen(runden, [&] { flaeche->repaint(); }));

    // Thirty shops with owners and levels, as a loaded game has them.
    for (int f = 1, n = 0; f <= AnzahlFelder && n < 30; ++f) {
        if (!IstGeschaeft(f)) continue;
        Spiel.Feld[f].Besitzer = static_cast<uint8_t>(1 + n % AnzahlSpieler);
        AusbauSetzen(f, 1 + n % AnzahlStufen);
        ++n;
    }
    Malzaehler zaehler;
    flaeche->installEventFilter(&zaehler);
    const Werte laden = Messen(std::max(1, runden / 10), [&] {
        GeladenesSpielZeichnen();
        QApplication::processEvents();
    });
    flaeche->removeEventFilter(&zaehler);
    Zeile("Laden mit 30 Geschaeften: Zeichnen und Malen", laden);
    std::printf("  %-44s %9.1f\n", "Malungen je Laden",
                static_cast<double>(zaehler.Malungen) / std::max(1, runden / 10));
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runden = std::max(10, argc > 1 ? std::atoi(argv[1]) : 500);
    std::vector<QSize> groessen;
    for (int i = 2; i < argc; ++i) {
        const auto m =
            QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(QString::fromLocal8Bit(argv[i]));
        if (m.hasMatch()) groessen.emplace_back(m.captured(1).toInt(), m.captured(2).toInt());
    }
    if (groessen.empty()) groessen = {{800, 600}, {3840, 2160}};
    // A settings file in a fresh folder, so that start-up shows no warning box.
    QTemporaryDir ordner;
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) return 1;
    SpielZuruecksetzen(true);
    if (!EinstellungenSchreiben()) return 1;

    for (QSize g : groessen) {
        // Each size as at a first start: a zoom that fits the window.
        QFile::remove(FensterzustandDatei());
        QtPlattform plattform;
        Anwendung anwendung(plattform);
        // A screen of that size for the small window of the original layout; else a large screen, so that
        // the window is free to take the size.
        const bool klein = g.width() <= 800 && g.height() <= 600;
        const QSize schirm = klein ? g : QSize(3840, 2160);
        anwendung.Starten(schirm, QRect(QPoint(0, 0), schirm));
        QApplication::processEvents();
        Groesse(*anwendung.Fenster(), g, runden);
        anwendung.Beenden();
        AllesTrennen();
        SpielZuruecksetzen(true);
    }
    return 0;
}
