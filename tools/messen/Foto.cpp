// A picture of the whole screen with the game in the middle of a game, for review under Xvfb:
// kaufrado-foto FILE.png [kasino] [zoom=Z] [farbenblind]. Starts in a fresh game folder, so it remembers
// nothing; without a zoom the board fits the window.
#include "ende/Spielende.h"
#include "model/Spielstand.h"
#include "persistence/Einstellungen.h"
#include "platform/Port.h"
#include "shell/Geometrie.h"
#include "turn/Spielzug.h"
#include "ui/Anwendung.h"
#include "ui/Hauptfenster.h"
#include "ui/Kasinofenster.h"
#include "ui/QtPlattform.h"
#include "ui/Vorlieben.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {
// Waits while events keep running, so painting and timers go on; a plain sleep would freeze both.
// A slow handler can stretch the wait beyond ms.
void Warte(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Owners, levels, a few steps, marks, a vacation, a loser and a throw, as a game shows them.
void SpielImGang() {
    // Pairs of field and player. The game state is set first, then the board is told to show it.
    const int besitzer[][2] = {{2, 1}, {4, 1}, {5, 1}, {6, 2}, {9, 2}, {13, 3}, {24, 4}, {27, 3}, {33, 2}};
    for (const auto& [f, p] : besitzer) {
        Spiel.Feld[f].Besitzer = static_cast<uint8_t>(p);
        Brett().BesitzerAnzeigen(f, false);
    }
    // Pairs of field and level, on fields given an owner above. AusbauSetzen takes the field
    // first, AusbauAnzeigen the level first.
    for (const auto& [f, k] : {std::pair{2, 2}, std::pair{4, 3}, std::pair{5, 5}, std::pair{13, 1}}) {
        AusbauSetzen(f, k);
        Brett().AusbauAnzeigen(k, f);
    }
    // Players count from 1, so entry 0 is only a filler. The table covers four players; a larger
    // AnzahlSpieler would read past its end.
    const int ziele[] = {0, 9, 17, 30, 12};
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Brett().FigurVersetzen(p, 0, ziele[p]);
        Spiel.Spieler[p].Position = static_cast<uint8_t>(ziele[p]);
    }
    for (int f : {6, 29}) {
        Spiel.Feld[f].Markiert = true;
        Brett().MarkierungZeichnen(f);
    }
    Spiel.Spieler[1].Taler = 12345;
    Spiel.Spieler[1].Limit = 4200;
    // The next calls take no player, so AmZug is set before each: 3 goes on vacation, 4 drops out,
    // and 2 is left on turn for the picture.
    Spiel.AmZug = 3;
    UrlaubAntreten(false);
    Spiel.AmZug = 4;
    Ausscheiden(Grund::Miete);
    Spiel.AmZug = 2;
    Brett().AmZugAnzeigen();
    Brett().StatusAnzeigen();
    Brett().WuerfelZeigen(3, 5);
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: kaufrado-foto DATEI.png [kasino] [zoom=Z] [farbenblind]\n");
        return 2;
    }
    // Must be resolved before the working directory changes below; a relative name would otherwise
    // land in the temporary folder and vanish with it.
    const QString datei = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    bool kasino = false, farbenblind = false;
    std::optional<double> zoom;
    // Options may come in any order, and unknown words are ignored. For zoom=1.5, mid(5) leaves
    // 1.5; the optional stays empty when no zoom is given.
    for (int i = 2; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "kasino") kasino = true;
        if (a == "farbenblind") farbenblind = true;
        if (a.startsWith("zoom=")) zoom = a.mid(5).toDouble();
    }
    // Lives until main returns and then deletes the folder with all that was written there.
    QTemporaryDir ordner;
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) return 1;
    // State and settings are put in place before the application is built and started, including
    // the palette choice.
    SpielZuruecksetzen(true);
    if (!EinstellungenSchreiben()) return 1;
    if (farbenblind) FarbenblindSpeichern(true);

    QtPlattform plattform;
    Anwendung anwendung(plattform);
    anwendung.Starten();
    // Every box the state brings is confirmed at once.
    QTimer antworten;
    // Closes one modal box per tick, so stacked boxes go one after another. The timer also fires
    // inside a box's own event loop, which keeps a blocking box from halting the run.
    QObject::connect(&antworten, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    antworten.start(50);
    // Gives the started window time to appear before zoom and game state are applied.
    Warte(300);
    if (zoom) anwendung.Fenster()->ZoomSetzen(zoom);
    SpielImGang();
    if (kasino) {
        plattform.KasinoOeffnen(AnAlle, QStringLiteral("Spiel für Anna"));
        // The window pointer can be null; the picture is then taken without cards and texts.
        if (Kasinofenster* k = OffenesKasinofenster()) {
            k->VerdeckteKartenZeigen();
            k->KarteAuflegen(1, 0, false);
            k->KarteAuflegen(2, 17, false);
            k->KarteAuflegen(12, 30, true);
            k->AugenAnzeigen(QStringLiteral("Sie haben 13 Augen"), QStringLiteral("Die Bank hat 10 Augen"));
            k->SpielKnoepfeZeigen(true, QStringLiteral("Einsatz: 2000"), QStringLiteral("Gesamt: 0"));
        }
    }
    // Lets pending painting finish, since the grab below takes what the screen shows at that
    // moment.
    Warte(500);
    const QPixmap bild = QGuiApplication::primaryScreen()->grabWindow(0);
    std::printf("%s: %dx%d, Fenster %dx%d, Zoom %.3f, Pixelverhaeltnis %.2f\n", qPrintable(datei),
                bild.width(), bild.height(), anwendung.Fenster()->width(), anwendung.Fenster()->height(),
                anwendung.Fenster()->Lage().Zoom(), anwendung.Fenster()->Lage().Pixelverhaeltnis());
    // The result is kept rather than returned at once, so the shutdown below also runs when saving
    // fails.
    const bool ok = bild.save(datei);
    if (kasino) plattform.KasinoSchliessen(AnAlle);
    anwendung.Beenden();
    AllesTrennen();
    return ok ? 0 : 1;
}
