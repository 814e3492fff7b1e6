// The one takings formula, the payment and the MietDialog.
#include "shops/Miete.h"

#include "chronik/Chronik.h"

#include "ende/Spielende.h"
#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "sitze/Entscheider.h"

#include <algorithm>
#include <cassert>

namespace {
// Computes the rent of a shop and settles it between the active player, who stands on it, and the
// owner. A person confirms through MietDialogZeigen, whose callback runs MieteZahlen; a computer
// player's visit reaches MieteZahlen directly. Payment ends in one of three ways: waived during
// the owner's vacation, booked from one player to the other, or elimination of a visitor who
// cannot pay.
constexpr int KettenFaktor = 2; // a complete chain doubles the takings
constexpr int BesuchLaenge = 170;

// A computer visitor's greeting, around the owner's name, the shop's name and the amount.
constexpr QStringView BesuchAnfang = u"Hallo ";
constexpr QStringView BesuchNachBesitzer = u", es freut mich, Sie in Ihrem "
                                           u" tollen Geschäft ";
constexpr QStringView BesuchNachGeschaeft = u" besuchen zu dürfen."
                                            u"Ihre Rechnung in Höhe von ";
constexpr QStringView BesuchSchluss = u" Talern "
                                      u" bezahle ich sofort.";
} // namespace

namespace {
int32_t MieteBei(int f, bool ketteKomplett) {
    const Feld& feld = Spiel.Feld[f];
    // The five levels written out, side by side and without a branch: the computers ask this all the time.
    static_assert(AnzahlStufen == 5);
    const auto stufe = [&feld](int k) { return static_cast<int32_t>(feld.Ausbau[k]) * feld.AusbauErloes[k]; };
    int32_t s = feld.Erloes + ((stufe(1) + stufe(2)) + (stufe(3) + stufe(4))) + stufe(5);
    if (ketteKomplett) s *= KettenFaktor;
    if (feld.Aufschlag != 0) s += HundertstelRunden(static_cast<int32_t>(s * feld.Aufschlag));
    return s;
}
} // namespace

int32_t Miete(int f) {
    return MieteBei(f, KetteKomplett(f, Spiel.Feld[f].Besitzer));
}

int32_t Miete(int f, const Kettenlage& ketten) {
    const int besitzer = Spiel.Feld[f].Besitzer;
#ifdef KAUFRADO_NACHRECHNEN
    assert(ketten.Komplett(f, besitzer) == KetteKomplett(f, besitzer) &&
           "the chains read from another board");
#endif
    return MieteBei(f, ketten.Komplett(f, besitzer));
}

Reihe<int32_t, AnzahlFelder> AlleMieten(const Kettenlage& ketten) {
    Reihe<int32_t, AnzahlFelder> m;
    for (int f = 1; f <= AnzahlFelder; ++f) m[f] = Miete(f, ketten);
    return m;
}

int32_t HoechsteMieteAusser(int p) {
    // Here beside the formula, so that the loop over the board keeps it inline.
    const Kettenlage ketten = KettenErmitteln();
    int32_t m = 0;
    for (int f = 1; f <= AnzahlFelder; ++f) {
        const int besitzer = Spiel.Feld[f].Besitzer;
        if (besitzer != p) m = std::max(m, MieteBei(f, ketten.Komplett(f, besitzer)));
    }
    return m;
}

void MieteErlassen() {
    const int f = Aktiver().Position;
    ChronikEintragen(Ereignis::Miete, f, [&] {
        return QStringLiteral("%1 zahlt keine Miete für %2: %3 ist im Urlaub.")
            .arg(AktiverName(), FeldZitat(f), Spiel.Spielername[Spiel.Feld[f].Besitzer]);
    });
}

void MieteZahlen(int32_t m) {
    const int f = Aktiver().Position;
    const int o = Spiel.Feld[f].Besitzer;
    if (!KannZahlen(Spiel.AmZug, m)) {
        ChronikEintragen(Ereignis::Miete, f, [&] {
            return QStringLiteral("%1 kann %2 die %3 Taler Miete für %4 nicht zahlen.")
                .arg(AktiverName(), Spiel.Spielername[o], Tausender(m), FeldZitat(f));
        });
        Ausscheiden(Grund::Miete);
        return;
    }
    Buchen(TalerVon(Spiel.AmZug), -m);
    const int64_t bekommen = Buchen(TalerVon(o), m);
    if (ChronikSchreibt()) {
        const QString text = QStringLiteral("%1 zahlt %2 %3 Taler Miete für %4%5.")
                                 .arg(AktiverName(), Spiel.Spielername[o], Tausender(m), FeldZitat(f),
                                      Kappung(m, bekommen, Spiel.Spielername[o]));
        ChronikEintragen(Ereignis::Miete, f, text);
        // A person's rent paid without its dialog is still reported.
        if (MeldungenImVerlauf() && !IstRechner(Spiel.AmZug)) Rahmen().Statuszeile(text);
    }
    Klang(Klangereignis::Bezahlt);
    Brett().StatusAnzeigen();
    // A computer visitor greets a person owner always, another computer only among the reports for all.
    if (IstRechner(Spiel.AmZug) && (!IstRechner(o) || Optionen.AutodialogeZeigen)) {
        Mitteilung(IstRechner(o) ? AnAlle : AnSitz(o),
                   Text({BesuchAnfang, Spiel.Spielername[o], BesuchNachBesitzer, Spiel.Feld[f].Name,
                         BesuchNachGeschaeft, Zahl(m), BesuchSchluss},
                        BesuchLaenge),
                   AktiverName(), Symbol::Information);
    }
    Brett().StatusAnzeigen();
}
