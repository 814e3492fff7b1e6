// libFuzzer: the question catalogue from any bytes. The streaming reader gives what the reader of the whole
// file gives, record for record; drawing from the file takes the drawn record and draws only from a sound
// catalogue.
#include "Gemeinsam.h"

#include "fields/Frage.h"
#include "persistence/Textdatei.h"

#include <QBuffer>

namespace {
using namespace fuzz;

Katalogdurchgang Durchgehen(QByteArray bytes, int gesucht) {
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::ReadOnly);
    return KatalogDurchgehen(puffer, gesucht);
}

bool Gleich(const Katalogfrage& a, const Katalogfrage& b) {
    return a.FrageText == b.FrageText && a.AntwortJa == b.AntwortJa && a.Loesung == b.Loesung;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Neu();
    const QByteArray eingabe = Bytes(daten, n);
    const QStringList zeilen = ZeilenLesen(eingabe);
    const auto ganz = KatalogAuswerten(zeilen);
    const Katalogdurchgang strom = Durchgehen(eingabe, 0);
    Pruefen(strom.Lesbar, "unlesbar");
    Pruefen(strom.Begonnen == (zeilen.size() + 2) / 3, "falsch gezählt", QString::number(strom.Begonnen));
    Pruefen(strom.Stimmig == ganz.has_value(), "anders geprüft als beim Lesen des Ganzen");
    const int anzahl = strom.Begonnen;
    if (ganz) {
        // The first, the last and a few between; each is a pass of its own.
        for (int k = 1; k <= anzahl; k = k < 4 || k + 4 > anzahl ? k + 1 : k + anzahl / 8 + 1) {
            const Katalogdurchgang d = Durchgehen(eingabe, k);
            Pruefen(d.Gesucht && Gleich(*d.Gesucht, (*ganz)[static_cast<std::size_t>(k - 1)]),
                    "ein anderer Datensatz", QString::number(k));
        }
    }

    // Through the file and the draw: a draw only from a sound catalogue, and then the record drawn.
    Hinlegen(Fragenkatalog, eingabe);
    const int k =
        anzahl == 0
            ? 1
            : static_cast<int>(std::hash<std::string_view>{}(std::string_view(eingabe.constData(), n)) %
                               static_cast<size_t>(anzahl)) +
                  1;
    Skriptplattform().Zufallszahlen = {k};
    Frage = Katalogfrage{};
    const bool gezogen = FrageZiehen();
    Pruefen(gezogen == (ganz && anzahl > 0), "gezogen oder nicht, anders als erwartet");
    Pruefen(Skriptplattform().Zufallszahlen.empty() == gezogen,
            "gezogen aus einem Katalog, der nicht stimmt");
    if (gezogen) Pruefen(Gleich(Frage, (*ganz)[static_cast<std::size_t>(k - 1)]), "nicht die gezogene Frage");
    Pruefen(FragenZaehlen() == anzahl, "die Datei anders gezählt");
    return 0;
}
