// Swapping two marked shops: the checks of the pair, the offer, and the swap.
#include "trading/Tausch.h"

#include "computer/Computer.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"

#include <array>
#include <cassert>

namespace {
constexpr int NamenLaenge = 30;

// By case 1..3, the pieces as adjacent literals.
constexpr std::array<const char*, 4> Fehlertexte = {
    "",
    ", Sie können nur Geschäfte mit Ihren "
    "Mitspielern tauschen. Dieses Geschäft gehört aber "
    "noch niemandem.",
    ", es können nur Geschäfte getauscht "
    "werden, die noch leer sind.",
    ", Sie können nur leere Geschäfte "
    "anbieten.",
};
} // namespace

bool TauschFelderSuchen(int& W, int& O) {
    W = 0;
    O = 0;
    for (int i = 1; i <= AnzahlFelder && (W == 0 || O == 0); ++i) {
        if (!Spiel.Feld[i].Markiert) continue;
        // A marked action field or free shop counts as a field of another owner.
        if (Spiel.Feld[i].Besitzer != Spiel.AmZug)
            W = i;
        else
            O = i;
    }
    if (W == 0 || O == 0) {
        Dialoge().Piepen(Ton::Standard);
        Meldung(Kuerzen(AktiverName() + QString::fromUtf8(", bitte klicken Sie erst zweimal auf das ") +
                            QString::fromUtf8("Geschäft, das Sie haben möchten und dasjenige, das ") +
                            QString::fromUtf8("Sie dafür anbieten."),
                        140),
                QStringLiteral("Hinweis"), Symbol::Stop);
        return false;
    }
    if (Spiel.Feld[W].Besitzer == 0) {
        TauschFehler(1);
        return false;
    }
    if (Spiel.Feld[W].Ausbau[1]) {
        TauschFehler(2);
        return false;
    }
    if (Spiel.Feld[O].Ausbau[1]) {
        TauschFehler(3);
        return false;
    }
    return true;
}

void TauschFehler(int k) {
    assert(k >= 1 && k <= 3);
    Dialoge().Piepen(Ton::Standard);
    const int g = Spiel.GewaehltesFeld;
    // After a right click beside the board no field is chosen; the caption then is the general one.
    const QString titel = g >= 1 && g <= AnzahlFelder ? Spiel.Feld[g].Name : QStringLiteral("Hinweis");
    Meldung(Kuerzen(AktiverName() + QString::fromUtf8(Fehlertexte[static_cast<std::size_t>(k)]), 120), titel,
            Symbol::Stop);
}

void GeschaeftTauschen() {
    int W = 0, O = 0;
    if (!TauschFelderSuchen(W, O)) return;
    const int P = Spiel.Feld[W].Besitzer;
    bool ja;
    if (Spiel.Spieler[P].Automatisch) {
        ja = ComputerTauschAntwort(W, O, Spiel.Spielername[P]);
    } else {
        const QString angebot =
            Spiel.Spielername[P] + QString::fromUtf8(", ich biete Ihnen mein Geschäft ") +
            Kuerzen(Spiel.Feld[O].Name, NamenLaenge) + QString::fromUtf8(" im Tausch gegen Ihr Geschäft ") +
            Kuerzen(Spiel.Feld[W].Name, NamenLaenge) + QString::fromUtf8(" an. Sagen Sie zu ?");
        ja = FrageJaNein(Kuerzen(angebot, 160), AktiverName());
    }
    if (ja) {
        Spiel.Feld[O].Besitzer = static_cast<uint8_t>(P);
        Spiel.Feld[W].Besitzer = Spiel.AmZug;
        // Price rises are lost in a swap.
        Spiel.Feld[O].Aufschlag = 0;
        Spiel.Feld[W].Aufschlag = 0;
        Brett().BesitzerAnzeigen(O, false);
        Brett().BesitzerAnzeigen(W, false);
    }
    MarkierungUmschalten(W);
    MarkierungUmschalten(O);
}
