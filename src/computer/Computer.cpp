// Buying a free shop, developing a complete chain, and the order of the computer's actions before a throw.
#include "computer/Computer.h"

#include "chronik/Chronik.h"
#include "computer/Abfragen.h"
#include "computer/Rechnersitze.h"
#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shops/Kauf.h"

namespace {
// Carries out the computer's purchases and levels for the player whose turn it is, at the field
// under that player's piece. ComputerVerkauftOderBaut compares the worst foreign bill with the
// credit and either raises money or builds. Building goes level by level through
// ComputerKauftStufe, which books, sets, enters and shows each one, and a single piece of news
// closes the series.
constexpr int KaufLaenge = 90;
constexpr int AusbauLaenge = 120;

// The news of a purchase and of levels, each after the player's name.
constexpr QStringView KaufAnfang = u"Zur Information: ";
constexpr QStringView Kauf = u" hat soeben dieses "
                             u" sehr gewinnbringende Geschäft erworben !";
constexpr QStringView AusbauAnfang = u"Neuste Nachrichten: ";
constexpr QStringView Ausbau = u" hat diese "
                               u"Geschäftskette etwas besser ausgebaut.";
} // namespace

void ComputerZugBeginn() {
    Rechnerentscheider(Spiel.AmZug).ZugBeginnen();
}

void ComputerVerkauftOderBaut() {
    // With a credit of 2000 a bill of 5000 exceeds 4000 and leads to selling; one of exactly 4000
    // still lets it build.
    if (HoechsteFremdeMiete() > Notfaktor * Kredit(Spiel.AmZug))
        ComputerMachtFluessig();
    else
        ComputerBautAus();
}

void ComputerKauft() {
    const int f = Aktiver().Position;
    if (!IstGeschaeft(f)) return;
    // The deciders buy only what the credit covers, so the bank's purchase cannot refuse.
    if (Rechnerentscheider(Spiel.AmZug).Kaufen(f, {})) GeschaeftKaufen();
}

void ComputerKaufMelden() {
    const int f = Aktiver().Position;
    if (Optionen.AutodialogeZeigen)
        Mitteilung(AnAlle, Text({KaufAnfang, AktiverName(), Kauf}, KaufLaenge), Spiel.Feld[f].Name,
                   Symbol::Information);
}

void ComputerBautAus() {
    const int f = Aktiver().Position;
    if (!IstGeschaeft(f) || Spiel.Feld[f].Besitzer != Spiel.AmZug || !KetteKomplett(f, Spiel.AmZug)) return;
    Spieler& s = Aktiver();
    // Computed once: the purchases below lower Taler but not the reserve.
    int64_t R = static_cast<int64_t>(s.Limit) - HoechsteFremdeMiete();
    // A debt lowers the reserve as well as the balance: with -200 Taler, a limit of 3000 and a
    // bill of 1000, R is 1800 and the tests below start from 1600.
    if (s.Taler < 0) R += s.Taler;
    bool gekauft = false;
    for (;;) {
        // Asked anew after each purchase, so the chain grows evenly. A field returned here has a
        // level free, which keeps the index of the next price within the five levels.
        const int g = SchwaechstesKettenfeld();
        if (g == 0) break;
        const int32_t preis = Spiel.Feld[g].AusbauPreis[HoechsteStufe(g) + 1];
        if (s.Taler + R > preis) {
            ComputerKauftStufe(g);
            gekauft = true;
        }
        // Measures what is left against the price just paid: 900 buys a level for 500, and the
        // remaining 400 ends the loop.
        if (!(s.Taler + R > preis)) break;
    }
    if (gekauft) AusbauMelden();
}

void ComputerKauftStufe(int g) {
    const int L = HoechsteStufe(g) + 1;
    const int32_t preis = Spiel.Feld[g].AusbauPreis[L];
    // Booked before the entry is made, so that the entry carries the payment.
    Buchen(TalerVon(Spiel.AmZug), -preis);
    AusbauSetzen(g, L);
    ChronikEintragen(Ereignis::Ausbau, g, [&] {
        return QStringLiteral("%1 baut %2 zur Stufe %3 (%4) aus, für %5 Taler.")
            .arg(AktiverName(), FeldZitat(g))
            .arg(L)
            .arg(QString::fromUtf8(Ausbaustufe[static_cast<std::size_t>(L)]), Tausender(preis));
    });
    Klang(Klangereignis::Kauf);
    Brett().AusbauAnzeigen(L, g);
}

void AusbauMelden() {
    const int f = Aktiver().Position;
    Brett().StatusAnzeigen();
    if (Optionen.AutodialogeZeigen) {
        // Selects the field under the piece before the news goes out, since the loop may have
        // built on other fields of the chain.
        Spiel.GewaehltesFeld = static_cast<uint8_t>(f);
        Mitteilung(AnAlle, Text({AusbauAnfang, AktiverName(), Ausbau}, AusbauLaenge), ArtName(f),
                   Symbol::Information);
    }
}
