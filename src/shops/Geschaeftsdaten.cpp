// Filling the shop dialogs' table.
#include "shops/Geschaeftsdaten.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"

// Prices stand for each level alone, while takings add up: a shop yielding 500 with levels
// yielding 100 and 200 shows 500, 600, 800.
GeschaeftsDaten GeschaeftsWerte(int f) {
    const Feld& feld = Spiel.Feld[f];
    GeschaeftsDaten d;
    d.Name = feld.Name;
    d.Art = ArtName(f);
    d.Preise[0] = Zahl(feld.Preis);
    int32_t erloes = feld.Erloes;
    d.Erloese[0] = Zahl(erloes);
    for (int k = 1; k <= AnzahlStufen; ++k) {
        erloes += feld.AusbauErloes[k];
        d.Preise[static_cast<std::size_t>(k)] = Zahl(feld.AusbauPreis[k]);
        d.Erloese[static_cast<std::size_t>(k)] = Zahl(erloes);
    }
    return d;
}

// Goes to the seat on turn and shows GewaehltesFeld, which need not be the field under the piece.
void GeschaeftsdatenZeigen() {
    Dialoge().GeschaeftInfoDialog(AnSitz(Spiel.AmZug), GeschaeftsWerte(Spiel.GewaehltesFeld));
}
