// Writes the program icon as PNG files into a hicolor icon tree: kaufrado-symbol DIRECTORY ID.
#include "ui/Bilder.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: kaufrado-symbol VERZEICHNIS ID\n");
        return 2;
    }
    // A build step runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString wurzel = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (int g : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString ordner = QStringLiteral("%1/%2x%2/apps").arg(wurzel).arg(g);
        const QString datei = QStringLiteral("%1/%2.png").arg(ordner, id);
        const QImage bild = Bild(QStringLiteral("Kaufrado"), QSize(g, g));
        if (bild.size() != QSize(g, g) || !QDir().mkpath(ordner) || !bild.save(datei, "PNG")) {
            std::fprintf(stderr, "kaufrado-symbol: %s nicht geschrieben\n", qPrintable(datei));
            return 1;
        }
    }
    return 0;
}
