// kaufrado-vorgaben ORDNER: writes the settings file "Kaufrado.cfg" with the values of a first start, by the
// game's own writer, so that a test's game folder opens straight onto the board.
#include "persistence/Einstellungen.h"
#include "platform/Port.h"
#include "shell/Befehle.h"
#include "skript/SkriptPlattform.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Aufruf: kaufrado-vorgaben ORDNER\n", stderr);
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(ordner) || !QDir::setCurrent(ordner)) {
        std::fprintf(stderr, "kaufrado-vorgaben: %s ist kein Ordner\n", argv[1]);
        return 1;
    }
    SkriptPlattform plattform;
    // The writer reports a failure in a box; here it goes to the error output.
    plattform.Ausgabe = [](const QString& zeile) { std::fprintf(stderr, "%s\n", qPrintable(zeile)); };
    AllesAnschliessen(plattform);
    ProgrammzustandZuruecksetzen(MassstabFuer(800));
    EinstellungenSchreiben();
    AllesLoesen(plattform);
    return QFile::exists(QStringLiteral("Kaufrado.cfg")) ? 0 : 1;
}
