// libFuzzer: the ranking list from any bytes. A refused list leaves the one in memory and is kept as
// Kaufrado.rng.defekt by the next write; a taken one is sorted, stays sorted when results are entered,
// and comes back the same after writing and reading.
#include "Gemeinsam.h"

#include "persistence/Rangliste.h"

#include <algorithm>
#include <limits>

namespace {
using namespace fuzz;

const QString Datei = QStringLiteral("Kaufrado.rng");

QStringList Liste() {
    QStringList l;
    for (const RangEintrag& e : Rangliste)
        l << QStringLiteral("%1|%2|%3|%4|%5").arg(e.Name, e.Datum, e.Uhrzeit).arg(e.Besitz).arg(e.Vermoegen);
    return l;
}

bool Geordnet() {
    return std::is_sorted(Rangliste.begin(), Rangliste.end(), [](const RangEintrag& a, const RangEintrag& b) {
        return a.Vermoegen > b.Vermoegen;
    });
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Neu();
    const QByteArray eingabe = Bytes(daten, n);
    QFile::remove(Datei + QStringLiteral(".defekt"));
    Hinlegen(Datei, eingabe);
    for (RangEintrag& e : Rangliste) e = {QStringLiteral("vorher"), {}, {}, 1, 1};
    const QStringList vorher = Liste();
    if (!RanglisteLesen()) {
        Pruefen(Liste() == vorher, "halb gelesene Liste");
        Pruefen(Mitschrift().size() == 2, "nicht der Hinweis", Zeilen(Mitschrift()));
        RanglisteSchreiben();
        Pruefen(Inhalt(Datei + QStringLiteral(".defekt")) == eingabe,
                "die beschädigte Liste ist nicht bewahrt");
        Pruefen(RanglisteLesen(), "die neue Liste ist nicht lesbar");
        return 0;
    }
    Pruefen(Mitschrift().isEmpty(), "eine Meldung beim Lesen", Zeilen(Mitschrift()));
    Pruefen(Geordnet(), "nicht geordnet", Zeilen(Liste()));
    for (const RangEintrag& e : Rangliste)
        Pruefen(e.Name.size() <= MaxNamenLaenge && e.Datum.size() <= 10 && e.Uhrzeit.size() <= 5,
                "Text zu lang");
    // The four players of the input's own wealth enter the list, which stays in order.
    for (int p = 1; p <= AnzahlSpieler; ++p)
        Spiel.Spieler[p].Taler = static_cast<int32_t>(
            std::clamp<int64_t>(int64_t{Rangliste[static_cast<int>(n % RangPlaetze) + 1].Vermoegen} + p - 2,
                                std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    ErgebnisseEintragen();
    Pruefen(Geordnet(), "nach dem Eintragen nicht geordnet", Zeilen(Liste()));
    const QStringList eingetragen = Liste();
    RanglisteSchreiben();
    Pruefen(!QFile::exists(Datei + QStringLiteral(".defekt")), "eine lesbare Liste als beschädigt bewahrt");
    Pruefen(RanglisteLesen(), "die geschriebene Liste ist nicht lesbar");
    Pruefen(Liste() == eingetragen, "geschrieben und gelesen nicht gleich",
            Zeilen(Liste()) + QStringLiteral("\nstatt\n") + Zeilen(eingetragen));
    return 0;
}
