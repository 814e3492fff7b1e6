// libFuzzer: a file of the picture cache from any bytes, asked for as a picture of 7 × 5 and as one of the
// size its header claims. The reader takes a file exactly when the writer, given that size and the file's
// pixels, writes the same bytes; whatever it takes, all of its pixels can be read.
#include "Gemeinsam.h"

#include "ui/Bilderspeicher.h"

#include <cstring>

namespace {
using namespace fuzz;

const QString Datei = QStringLiteral("bild.bild");
const QString Zurueck = QStringLiteral("zurueck.bild");

quint32 Wort(const QByteArray& b, qsizetype stelle) {
    quint32 w = 0;
    if (b.size() >= stelle + 4) std::memcpy(&w, b.constData() + stelle, sizeof w);
    return w;
}

void Gegenprobe(const QByteArray& inhalt, QSize groesse) {
    const QString was =
        QStringLiteral("%1 x %2, %3 Bytes").arg(groesse.width()).arg(groesse.height()).arg(inhalt.size());
    const std::unique_ptr<Bildabbild> abbild = BilddateiOeffnen(Datei, groesse);
    const qint64 laenge = Bilddateilaenge(groesse);
    if (laenge != inhalt.size()) {
        Pruefen(!abbild, "eine Datei der falschen Länge genommen", was);
        return;
    }
    // Of the right length: the writer's file from these pixels decides.
    const uchar* pixel =
        abbild ? abbild->Pixel() : reinterpret_cast<const uchar*>(inhalt.constData()) + Bildkopfgroesse;
    Pruefen(BilddateiSchreiben(Zurueck, groesse, pixel), "nicht geschrieben", was);
    const bool gleich = Inhalt(Zurueck) == inhalt;
    Pruefen(gleich == bool(abbild),
            abbild ? "genommen, aber anders geschrieben" : "abgelehnt, wie geschrieben", was);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    const QByteArray inhalt = Bytes(daten, n);
    Hinlegen(Datei, inhalt);
    Gegenprobe(inhalt, {7, 5});
    const QSize behauptet(static_cast<int>(Wort(inhalt, 4)), static_cast<int>(Wort(inhalt, 8)));
    if (behauptet != QSize(7, 5)) Gegenprobe(inhalt, behauptet);
    return 0;
}
