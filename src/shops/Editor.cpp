// The shop editor (owner and levels without payment) and the money dialog.
#include "shops/Editor.h"

#include "chronik/Chronik.h"

#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shops/Eingabe.h"
#include "shops/Geschaeftsdaten.h"
#include "shops/Kauf.h"

namespace {
// A minus sign counts as one of the characters read, so typed amounts run from -9999 to 99999.
constexpr int TalerZeichen = 5;

// Seat p's place in the dialogs' arrays, which count from 0.
std::size_t SpielerIndex(int p) {
    return static_cast<std::size_t>(p - 1);
}

// Sets the owner without touching cash; a refused choice returns silently and leaves the old
// owner. The early return for an unchanged owner matters: without it each confirm would add the
// shop's share to the credit limit again.
void BesitzerEinstellen(int f, int b) {
    Feld& feld = Spiel.Feld[f];
    // While the chain carries levels its owners stay.
    if (KetteAusgebaut(f) || b == feld.Besitzer) return;
    if (b == 0) {
        feld.Besitzer = 0; // the former owner keeps its credit share
        return;
    }
    const Spieler& s = Spiel.Spieler[b];
    // Seat 1 always plays; an eliminated seat is out for this game, seat 1 included.
    if ((b != 1 && !s.SpieltMit) || s.Verloren) return;
    feld.Besitzer = static_cast<uint8_t>(b);
    // The same share that a purchase gives: a price of 1000 raises the limit by 700.
    Buchen(LimitVon(b), LimitAnteil(f));
}

// Level 0 is accepted for every shop, a higher one only when the owner now stored in the field
// holds the whole chain. That is why BesitzerEinstellen has to run first.
void StufeEinstellen(int f, int k) {
    if (k != 0 && !KetteKomplett(f, Spiel.Feld[f].Besitzer)) return;
    AusbauSetzen(f, k);
    Brett().AusbauAnzeigen(k, f);
}
} // namespace

StatusDialogDaten GeschaeftsStatus(int f) {
    StatusDialogDaten d;
    d.Werte = GeschaeftsWerte(f);
    for (int p = 1; p <= AnzahlSpieler; ++p) d.Spielernamen[SpielerIndex(p)] = Spiel.Spielername[p];
    d.Besitzer = Spiel.Feld[f].Besitzer;
    d.Stufe = HoechsteStufe(f);
    return d;
}

void GeschaeftStatusZeigen() {
    const int f = Spiel.GewaehltesFeld;
    if (!IstGeschaeft(f)) return;
    // An empty result changes nothing and leaves no chronicle entry.
    if (const auto wahl = Dialoge().GeschaeftStatusDialog(AnAlle, GeschaeftsStatus(f)))
        GeschaeftEinstellen(*wahl);
}

void GeschaeftEinstellen(const StatusWahl& wahl) {
    const int f = Spiel.GewaehltesFeld;
    BesitzerEinstellen(f, wahl.Besitzer);
    StufeEinstellen(f, wahl.Stufe);
    // Read after both steps, since either may have refused: the chronicle tells what now holds,
    // not what was asked for.
    const Feld& feld = Spiel.Feld[f];
    ChronikEintragen(
        Ereignis::Editor, f,
        feld.Besitzer == 0
            ? QStringLiteral("%1 stellt %2 ein: frei, ohne Stufen.").arg(AktiverName(), FeldZitat(f))
            : QStringLiteral("%1 stellt %2 ein: Besitz von %3, Stufe %4.")
                  .arg(AktiverName(), FeldZitat(f), Spiel.Spielername[feld.Besitzer])
                  .arg(HoechsteStufe(f)));
    Brett().BesitzerAnzeigen(f, false);
    Brett().StatusAnzeigen();
}

void GeldDialogZeigen() {
    GeldDialogDaten d;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        d.Namen[SpielerIndex(p)] = Spiel.Spielername[p];
        d.Taler[SpielerIndex(p)] = Zahl(Spiel.Spieler[p].Taler);
    }
    if (const auto texte = Dialoge().GeldDialog(AnAlle, d)) GelderFestlegen(*texte);
}

// Each seat is judged on its own, so one refused text does not stop the others. The chronicle
// entry and the refresh follow even when no amount changed.
void GelderFestlegen(const std::array<QString, 4>& texte) {
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Spieler& s = Spiel.Spieler[p];
        const std::optional<int32_t> v = EingabeZahl(texte[SpielerIndex(p)], TalerZeichen);
        if (!v) continue;
        if (*v < 0 && !Deckt(*v, s.Limit, 0)) continue; // no cash below minus the limit
        // Books the difference rather than the amount: 2000 in cash and 1500 typed gives -500. The
        // 64-bit subtraction cannot overflow.
        Buchen(TalerVon(p), int64_t{*v} - s.Taler);
    }
    ChronikEintragen(Ereignis::Geld, 0,
                     QStringLiteral("%1 setzt die Geldbeträge neu fest.").arg(AktiverName()));
    Brett().StatusAnzeigen();
}
