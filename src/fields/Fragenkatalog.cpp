// Reading the question catalogue and drawing a question from it.
#include "fields/Frage.h"

#include "model/Hilfen.h"
#include "persistence/Textdatei.h"
#include "platform/Port.h"

#include <QFile>

namespace {
constexpr int ZeilenJeFrage = 3;

int BegonneneFragen(const QStringList& zeilen) {
    return static_cast<int>((zeilen.size() + ZeilenJeFrage - 1) / ZeilenJeFrage);
}
} // namespace

std::optional<std::vector<Katalogfrage>> KatalogAuswerten(const QStringList& zeilen) {
    std::vector<Katalogfrage> fragen;
    const int n = BegonneneFragen(zeilen);
    for (int k = 0; k < n; ++k) {
        const qsizetype erste = static_cast<qsizetype>(k) * ZeilenJeFrage;
        const qsizetype vorhanden = zeilen.size() - erste;
        if (vorhanden < ZeilenJeFrage) {
            // An empty line after the last record is a record of its own; any other short record is broken.
            if (vorhanden != 1 || !zeilen[erste].isEmpty()) return std::nullopt;
            fragen.push_back(Katalogfrage{});
            continue;
        }
        const std::optional<int64_t> flagge = ZahlLesen(zeilen[erste + 1]);
        if (!flagge) return std::nullopt;
        fragen.push_back(Katalogfrage{Kuerzen(zeilen[erste], KatalogTextLaenge), Flagge(*flagge),
                                      Kuerzen(zeilen[erste + 2], KatalogTextLaenge)});
    }
    return fragen;
}

Katalogdurchgang KatalogDurchgehen(QIODevice& quelle, int gesucht) {
    Katalogdurchgang d;
    qint64 zeilen = 0;
    bool letzteLeer = true;
    Katalogfrage satz;
    auto zeile = [&](const Stromzeile& z) {
        const auto stelle = static_cast<int>(zeilen % ZeilenJeFrage);
        const bool ziel = zeilen / ZeilenJeFrage + 1 == gesucht;
        ++zeilen;
        if (stelle == 0) letzteLeer = z.Leer;
        if (stelle == 1 && !z.Zahl) d.Stimmig = false;
        if (!ziel) return true;
        if (stelle == 0) satz.FrageText = AusAnsi(z.Anfang.toByteArray());
        if (stelle == 1) satz.AntwortJa = z.Zahl && Flagge(*z.Zahl);
        if (stelle != 2) return true;
        satz.Loesung = AusAnsi(z.Anfang.toByteArray());
        d.Gesucht = satz;
        return false;
    };
    if (!ZeilenStroemen(quelle, MaxTextdateiGroesse, KatalogTextLaenge, zeile)) {
        d.Lesbar = false;
        return d;
    }
    if (d.Gesucht) return d;
    d.Begonnen = static_cast<int>((zeilen + ZeilenJeFrage - 1) / ZeilenJeFrage);
    // Only a single empty line may stand after the last whole record: it is a record of its own.
    const auto rest = static_cast<int>(zeilen % ZeilenJeFrage);
    if (rest == 2 || (rest == 1 && !letzteLeer)) d.Stimmig = false;
    if (rest == 1 && d.Stimmig && d.Begonnen == gesucht) d.Gesucht = Katalogfrage{};
    return d;
}

namespace {
std::optional<Katalogdurchgang> KatalogdateiDurchgehen(int gesucht) {
    QFile datei;
    if (!RegulaereDateiOeffnen(datei, Fragenkatalog)) return std::nullopt;
    Katalogdurchgang d = KatalogDurchgehen(datei, gesucht);
    if (!d.Lesbar) return std::nullopt;
    return d;
}
} // namespace

int FragenZaehlen() {
    const auto d = KatalogdateiDurchgehen(0);
    return d ? d->Begonnen : 0;
}

bool FrageZiehen() {
    // Once to count and check, once more to the drawn record: nothing but one record is ever kept.
    const auto gezaehlt = KatalogdateiDurchgehen(0);
    if (!gezaehlt || !gezaehlt->Stimmig || gezaehlt->Begonnen == 0) return false;
    const int k = ZufallAb(1, gezaehlt->Begonnen);
    // The file is read afresh: it may have changed since it was counted.
    const auto gelesen = KatalogdateiDurchgehen(k);
    if (!gelesen || !gelesen->Stimmig || !gelesen->Gesucht) return false;
    Frage = *gelesen->Gesucht;
    return true;
}
