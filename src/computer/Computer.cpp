// Buying a free shop, developing a complete chain, and the order of the computer's actions before a throw.
#include "computer/Computer.h"

#include "computer/Abfragen.h"
#include "computer/Staerke.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shops/Kauf.h"

void ComputerZugBeginn() {
    if (SpieltStark(Spiel.AmZug)) {
        StarkZugBeginn();
        return;
    }
    ComputerHandel();
    ComputerVerkauftOderBaut();
}

void ComputerVerkauftOderBaut() {
    if (HoechsteFremdeMiete() > 2 * Kredit(Spiel.AmZug))
        ComputerMachtFluessig();
    else
        ComputerBautAus();
}

void ComputerKauft() {
    const int f = Aktiver().Position;
    if (!IstGeschaeft(f)) return;
    if (SpieltStark(Spiel.AmZug)) {
        StarkKauft();
        return;
    }
    const Feld& feld = Spiel.Feld[f];
    if (Kredit(Spiel.AmZug) < 2 * static_cast<int64_t>(feld.Preis)) return;
    if (KetteBlockiert(f)) return;
    ComputerKauftGeschaeft();
}

void ComputerKauftGeschaeft() {
    const int f = Aktiver().Position;
    if (Spiel.AutodialogeZeigen)
        Meldung(Kuerzen(QString::fromUtf8("Zur Information: ") + AktiverName() +
                            QString::fromUtf8(" hat soeben dieses ") +
                            QString::fromUtf8(" sehr gewinnbringende Geschäft erworben !"),
                        90),
                Spiel.Feld[f].Name, Symbol::Information);
    // The callers made sure that the credit covers the price, so the bank's purchase cannot refuse.
    GeschaeftKaufen();
}

void ComputerBautAus() {
    const int f = Aktiver().Position;
    if (!IstGeschaeft(f) || Spiel.Feld[f].Besitzer != Spiel.AmZug || !KetteKomplett(f, Spiel.AmZug)) return;
    Spieler& s = Aktiver();
    // Computed once: the purchases below lower Taler but not the reserve.
    int64_t R = static_cast<int64_t>(s.Limit) - HoechsteFremdeMiete();
    if (s.Taler < 0) R += s.Taler;
    bool gekauft = false;
    for (;;) {
        const int g = SchwaechstesKettenfeld();
        if (g == 0) break;
        const int32_t preis = Spiel.Feld[g].AusbauPreis[HoechsteStufe(g) + 1];
        if (s.Taler + R > preis) {
            StufeKaufen(g);
            gekauft = true;
        }
        if (!(s.Taler + R > preis)) break;
    }
    if (gekauft) AusbauMelden();
}

void StufeKaufen(int g) {
    const int L = HoechsteStufe(g) + 1;
    Aktiver().Taler -= Spiel.Feld[g].AusbauPreis[L];
    AusbauSetzen(g, L);
    Brett().AusbauAnzeigen(L, g);
}

void AusbauMelden() {
    const int f = Aktiver().Position;
    Brett().StatusAnzeigen();
    if (Spiel.AutodialogeZeigen) {
        Spiel.GewaehltesFeld = static_cast<uint8_t>(f);
        Meldung(Kuerzen(QString::fromUtf8("Neuste Nachrichten: ") + AktiverName() +
                            QString::fromUtf8(" hat diese ") +
                            QString::fromUtf8("Geschäftskette etwas besser ausgebaut."),
                        120),
                ArtName(f), Symbol::Information);
    }
}
