// The price-rise field: every shop of the lander gains 5 points of surcharge, up to 50.
#include "fields/Aktionsfelder.h"

#include "model/Spielstand.h"
#include "platform/Port.h"

namespace {
constexpr int Schritt = 5;
constexpr int Hoechstaufschlag = 50;
} // namespace

void WertsteigerungsFeld() {
    bool besitzt = false;
    bool gestiegen = false;
    for (int f = 1; f <= AnzahlFelder; ++f) {
        Feld& feld = Spiel.Feld[f];
        if (!IstGeschaeft(f) || feld.Besitzer != Spiel.AmZug) continue;
        besitzt = true;
        if (feld.Aufschlag < Hoechstaufschlag) {
            feld.Aufschlag = static_cast<uint8_t>(feld.Aufschlag + Schritt);
            gestiegen = true;
        }
    }
    if (!besitzt) return;
    const QString& n = AktiverName();
    const QString text =
        gestiegen
            ? QString::fromUtf8("Die Preise in ") + n + QStringLiteral("'") +
                  QString::fromUtf8("s Geschäften sind mal wieder um satte 5% ") +
                  QStringLiteral("gestiegen !")
            : QString::fromUtf8("Die Oberfinanzdirektion von Kaufradien hat beschlossen, daß eine weitere "
                                "Preiserhöhung in ") +
                  n + QStringLiteral("'") + QString::fromUtf8("s Geschäften ") +
                  QString::fromUtf8("nicht zulässig ist.");
    Meldung(text, QStringLiteral("Wertsteigerunng"), Symbol::Information);
}
