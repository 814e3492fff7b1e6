// Reading the question catalogue and drawing a question from it.
#include "fields/Frage.h"

#include "model/Hilfen.h"
#include "persistence/Textdatei.h"
#include "platform/Port.h"

Katalogfrage Frage;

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

int FragenZaehlen() {
    const std::optional<QStringList> zeilen = TextdateiLesen(Fragenkatalog);
    return zeilen ? BegonneneFragen(*zeilen) : 0;
}

bool FrageZiehen() {
    const int n = FragenZaehlen();
    if (n == 0) return false;
    // The file is read afresh: it may have changed since it was counted.
    const std::optional<QStringList> zeilen = TextdateiLesen(Fragenkatalog);
    if (!zeilen) return false;
    const std::optional<std::vector<Katalogfrage>> fragen = KatalogAuswerten(*zeilen);
    if (!fragen) return false;
    const int k = ZufallAb(1, n);
    if (k > static_cast<int>(fragen->size())) return false;
    Frage = (*fragen)[static_cast<std::size_t>(k - 1)];
    return true;
}
