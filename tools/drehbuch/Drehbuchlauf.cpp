// kaufrado-drehbuch: plays a script against the game and prints the transcript.
#include "shell/Sicherung.h"
#include "skript/Drehbuch.h"
#include "skript/Netzlauf.h"

#include <QCoreApplication>

#include <QFile>
#include <cstdio>
#include <exception>

namespace {
// kaufrado-drehbuch --netz ws://HOST:PORT --code CODE --sitz N SKRIPT
int AlsNetzspieler(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    QString adresse, code, skript;
    int sitz = -1;
    for (qsizetype i = 1; i < a.size(); ++i) {
        if (a[i] == QStringLiteral("--netz") && i + 1 < a.size())
            adresse = a[++i];
        else if (a[i] == QStringLiteral("--code") && i + 1 < a.size())
            code = a[++i];
        else if (a[i] == QStringLiteral("--sitz") && i + 1 < a.size())
            sitz = a[++i].toInt();
        else
            skript = a[i];
    }
    QFile datei;
    const bool offen = skript == QStringLiteral("-")
                           ? datei.open(stdin, QIODevice::ReadOnly)
                           : (datei.setFileName(skript), datei.open(QIODevice::ReadOnly));
    if (adresse.isEmpty() || code.isEmpty() || sitz < 0 || sitz > 4 || !offen) {
        std::fputs("Aufruf: kaufrado-drehbuch --netz ws://HOST:PORT --code CODE --sitz N SKRIPT\n", stderr);
        return 2;
    }
    QString text = QString::fromUtf8(datei.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int status =
        NetzAbspielen(text.split(QLatin1Char('\n')), adresse, code, sitz, [](const QString& zeile) {
            const QByteArray utf8 = zeile.toUtf8();
            std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        });
    std::fflush(stdout);
    return status;
}
} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--netz") return AlsNetzspieler(argc, argv);
    if (argc != 2) {
        std::fputs("Aufruf: kaufrado-drehbuch SKRIPT | -\n"
                   "       kaufrado-drehbuch --netz ws://HOST:PORT --code CODE --sitz N SKRIPT\n",
                   stderr);
        return 2;
    }
    QFile datei;
    const bool eingabe = QByteArray(argv[1]) == "-";
    const bool offen =
        eingabe ? datei.open(stdin, QIODevice::ReadOnly)
                : (datei.setFileName(QString::fromLocal8Bit(argv[1])), datei.open(QIODevice::ReadOnly));
    if (!offen) {
        std::fprintf(stdout, "FEHLER Skript %s lässt sich nicht lesen\n", argv[1]);
        return 2;
    }
    QString text = QString::fromUtf8(datei.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    // The runner keeps the autosave as the game does; the end of the script ends the run cleanly, so that
    // the next run in the same directory starts without the question. A run that stopped with FEHLER ended
    // as a crash does: the file stays, to be continued.
    SicherungEinschalten(true);
    // KAUFRADO_DREHBUCH_SPUR=FILE records who was on turn at each line and whom each answer answered: the
    // network test splits a script by seat from it.
    QFile spurdatei(qEnvironmentVariable("KAUFRADO_DREHBUCH_SPUR"));
    std::function<void(const QString&)> spur;
    if (!spurdatei.fileName().isEmpty() && spurdatei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        spur = [&spurdatei](const QString& zeile) { spurdatei.write((zeile + QLatin1Char('\n')).toUtf8()); };
    try {
        const int status = DrehbuchAbspielen(
            zeilen,
            [](const QString& zeile) {
                const QByteArray utf8 = zeile.toUtf8();
                std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
                std::fputc('\n', stdout);
            },
            spur);
        if (status == 0) SicherungEntfernen();
        std::fflush(stdout);
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "interner Fehler: %s\n", e.what());
        return 1;
    }
}
