// The card picture names in the order the deck counts them.
#include "casino/Karten.h"

// clang-format off
const std::array<const char*, AnzahlKartenbilder> KartenBildNamen = {
    "Deckblatt",
    "KaroAs", "SchippeAs", "KreuzAs", "HerzAs",
    "KaroKönig", "SchippeKönig", "KreuzKönig", "HerzKönig",
    "KaroDame", "SchippeDame", "KreuzDame", "HerzDame",
    "KaroBube", "SchippeBube", "KreuzBube", "HerzBube",
    "Karo10", "Schippe10", "Kreuz10", "Herz10",
    "Karo9", "Schippe9", "Kreuz9", "Herz9",
    "Karo8", "Schippe8", "Kreuz8", "Herz8",
    "Karo7", "Schippe7", "Kreuz7", "Herz7",
    "Karo6", "Schippe6", "Kreuz6", "Herz6",
    "Karo5", "Schippe5", "Kreuz5", "Herz5",
    "Karo4", "Schippe4", "Kreuz4", "Herz4",
    "Karo3", "Schippe3", "Kreuz3", "Herz3",
    "Karo2", "Schippe2", "Kreuz2", "Herz2",
};
// clang-format on
