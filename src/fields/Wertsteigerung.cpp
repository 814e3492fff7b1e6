// The price-rise field: every shop of the lander gains 5 points of surcharge, up to 50.
#include "fields/Aktionsfelder.h"

#include "chronik/Chronik.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"

namespace {
// Around the player's name: the rise, and the refusal once every shop is at the highest surcharge.
constexpr QStringView Gestiegen = u"Die Preise in ";
constexpr QStringView GestiegenSchluss = u"'"
                                         u"s Geschäften sind mal wieder um satte 5% "
                                         u"gestiegen !";
constexpr QStringView NichtGestiegen =
    u"Die Oberfinanzdirektion von Kaufradien hat beschlossen, daß eine weitere "
    u"Preiserhöhung in ";
constexpr QStringView NichtGestiegenSchluss = u"'"
                                              u"s Geschäften "
                                              u"nicht zulässig ist.";
} // namespace

// One pass over the fields raises the surcharges and sets two flags, which choose among three
// outcomes: no shop owned, at least one raised, or all at the ceiling.
void WertsteigerungsFeld() {
    bool besitzt = false;
    bool gestiegen = false;
    for (int f = 1; f <= AnzahlFelder; ++f) {
        Feld& feld = Spiel.Feld[f];
        if (!IstGeschaeft(f) || feld.Besitzer != Spiel.AmZug) continue;
        besitzt = true;
        // Tested before adding, so the ceiling holds as long as surcharges move in whole steps: 45
        // becomes 50, and 50 stays. The sum is an int, hence the cast back.
        if (feld.Aufschlag < Hoechstaufschlag) {
            feld.Aufschlag = static_cast<uint8_t>(feld.Aufschlag + AufschlagSchritt);
            gestiegen = true;
        }
    }
    const QString& n = AktiverName();
    const int w = Feldnummer(Aktionsfeld::Wertsteigerung);
    // Neither message text fits a player without shops, so this case leaves only a chronicle
    // entry.
    if (!besitzt) {
        ChronikEintragen(Ereignis::Wertsteigerung, w, [&] {
            return QStringLiteral("%1 hat keine Geschäfte, deren Preise steigen könnten.").arg(n);
        });
        return;
    }
    // One raised shop is enough for the rise text, even if the player's others were already at the
    // ceiling.
    ChronikEintragen(Ereignis::Wertsteigerung, w, [&] {
        return gestiegen ? QStringLiteral("Die Preise in %1s Geschäften steigen um 5 %.").arg(n)
                         : QStringLiteral("Die Preise in %1s Geschäften sind schon am höchsten.").arg(n);
    });
    const QString text =
        gestiegen ? Text({Gestiegen, n, GestiegenSchluss}) : Text({NichtGestiegen, n, NichtGestiegenSchluss});
    Mitteilung(AnAlle, text, QStringLiteral("Wertsteigerunng"), Symbol::Information);
}
