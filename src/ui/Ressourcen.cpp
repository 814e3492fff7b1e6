// Reading the compiled-in tables.
#include "ui/Ressourcen.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

// Outside any namespace, as Qt requires; the resources live in a static library.
static void RessourcenAnmelden() {
    Q_INIT_RESOURCE(oberflaeche);
}

QByteArray OberflaechenTabelle(const QString& name) {
    static const bool angemeldet = (RessourcenAnmelden(), true);
    (void)angemeldet;
    QFile datei(QStringLiteral(":/oberflaeche/") + name + QStringLiteral(".json"));
    if (!datei.open(QIODevice::ReadOnly)) TabellenFehler(name, QStringLiteral("nicht vorhanden"));
    return datei.readAll();
}

void TabellenFehler(const QString& name, const QString& warum) {
    std::fprintf(stderr, "Kaufrado: Tabelle %s: %s\n", qPrintable(name), qPrintable(warum));
    std::abort();
}
