// Swapping two marked shops: the checks of the pair, the offer, and the swap.
#include "trading/Tausch.h"

#include "chronik/Chronik.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "sitze/Entscheider.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {
constexpr int NamenLaenge = 30; // each shop's name in the offer
constexpr int AngebotLaenge = 160;
constexpr int FehlerLaenge = 120;
constexpr int HinweisLaenge = 140;

// After the player's name: why the marks make no pair, and each refusal of a pair.
constexpr QStringView KeinPaar = u", bitte klicken Sie erst zweimal auf das "
                                 u"Geschäft, das Sie haben möchten und dasjenige, das "
                                 u"Sie dafür anbieten.";
// TauschFehler finds an entry by Fall, so the order of the table does not matter, but each
// Tauschfehler passed to it needs an entry here.
struct Fehlertext {
    Tauschfehler Fall;
    QStringView NachName;
};
constexpr std::array<Fehlertext, 3> Fehlertexte = {{
    {Tauschfehler::OhneBesitzer, u", Sie können nur Geschäfte mit Ihren "
                                 u"Mitspielern tauschen. Dieses Geschäft gehört aber "
                                 u"noch niemandem."},
    {Tauschfehler::GewuenschtesAusgebaut, u", es können nur Geschäfte getauscht "
                                          u"werden, die noch leer sind."},
    {Tauschfehler::AngebotenesAusgebaut, u", Sie können nur leere Geschäfte "
                                         u"anbieten."},
}};

// The offer to a person, around the offered and the wanted shop.
constexpr QStringView AngebotAnfang = u", ich biete Ihnen mein Geschäft ";
constexpr QStringView AngebotMitte = u" im Tausch gegen Ihr Geschäft ";
constexpr QStringView AngebotSchluss = u" an. Sagen Sie zu ?";
} // namespace

// W becomes the wanted shop, O the offered one. The scan stops once both are found; until then a
// later mark on the same side replaces the earlier one. With own shops 4 and 9 and another's 12
// marked, O ends as 9 and W as 12. With 4, 12 and 15 marked, where 15 is also another's, field 15
// is never looked at.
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
        Dialoge().Piepen(AnSitz(Spiel.AmZug), Ton::Standard);
        Meldung(AnSitz(Spiel.AmZug), Text({AktiverName(), KeinPaar}, HinweisLaenge),
                QStringLiteral("Hinweis"), Symbol::Stop);
        return false;
    }
    // O needs no such test, since it was chosen for belonging to the player on turn.
    if (Spiel.Feld[W].Besitzer == 0) {
        TauschFehler(Tauschfehler::OhneBesitzer);
        return false;
    }
    // Levels run from 1 upwards without gaps, so level 1 stands for all of them. Only the two
    // shops themselves are tested, not their chains as in AbkaufFeldPruefen.
    if (Spiel.Feld[W].Ausbau[1]) {
        TauschFehler(Tauschfehler::GewuenschtesAusgebaut);
        return false;
    }
    if (Spiel.Feld[O].Ausbau[1]) {
        TauschFehler(Tauschfehler::AngebotenesAusgebaut);
        return false;
    }
    return true;
}

void TauschFehler(Tauschfehler fehler) {
    const auto* t = std::find_if(Fehlertexte.begin(), Fehlertexte.end(),
                                 [fehler](const Fehlertext& f) { return f.Fall == fehler; });
    assert(t != Fehlertexte.end() && "no such refusal");
    // The assert disappears in a build with NDEBUG; this return then keeps t from being
    // dereferenced past the table.
    if (t == Fehlertexte.end()) return;
    Dialoge().Piepen(AnSitz(Spiel.AmZug), Ton::Standard);
    // The caption comes from the chosen field, since neither W nor O is passed in.
    const int g = Spiel.GewaehltesFeld;
    // After a right click beside the board no field is chosen; the caption then is the general one.
    const QString titel = g >= 1 && g <= AnzahlFelder ? Spiel.Feld[g].Name : QStringLiteral("Hinweis");
    Meldung(AnSitz(Spiel.AmZug), Text({AktiverName(), t->NachName}, FehlerLaenge), titel, Symbol::Stop);
}

// The partner's seat decides, whether person or computer, and the swap happens only after a Yes.
void GeschaeftTauschen() {
    int W = 0, O = 0;
    if (!TauschFelderSuchen(W, O)) return;
    // TauschFelderSuchen has ruled out owner 0 and the player on turn, so p is another player's
    // seat.
    const int p = Spiel.Feld[W].Besitzer; // the partner
    const QString angebot =
        Text({Spiel.Spielername[p], AngebotAnfang, Kuerzen(Spiel.Feld[O].Name, NamenLaenge), AngebotMitte,
              Kuerzen(Spiel.Feld[W].Name, NamenLaenge), AngebotSchluss},
             AngebotLaenge);
    if (Sitz(p).TauschAnnehmen(W, O, angebot)) {
        TauschVollziehen(W, O, Tauschart::Angebot);
    } else {
        ChronikEintragen(Ereignis::Angebot, O, [&] {
            return QStringLiteral("%1 will %2 nicht gegen %3 tauschen.")
                .arg(Spiel.Spielername[p], FeldZitat(W), FeldZitat(O));
        });
    }
    // Reached after a Yes and after a No alike, so an answered offer always toggles both marks.
    // Marks that were refused as a pair stay for the player to correct.
    MarkierungUmschalten(W);
    MarkierungUmschalten(O);
}

// No Taler and no credit limit are booked here, only the owners and the price rises change. If
// player 1 offers 9 for player 2's 12, then 9 goes to 2 and 12 to 1.
void TauschVollziehen(int W, int O, Tauschart art) {
    // Both owners are read before either is written; otherwise the second assignment would copy
    // the new owner back and one player would hold both shops.
    const int partner = Spiel.Feld[W].Besitzer;
    const int anbieter = Spiel.Feld[O].Besitzer;
    Spiel.Feld[O].Besitzer = static_cast<uint8_t>(partner);
    Spiel.Feld[W].Besitzer = static_cast<uint8_t>(anbieter);
    // Between computers both shops keep their price rise.
    if (art != Tauschart::UnterRechnern) {
        Spiel.Feld[O].Aufschlag = 0;
        Spiel.Feld[W].Aufschlag = 0;
    }
    // The art decides only the order of the repaints: O first for Angebot, W first otherwise.
    const bool gewuenschtesZuerst = art != Tauschart::Angebot;
    Brett().BesitzerAnzeigen(gewuenschtesZuerst ? W : O, false);
    Brett().BesitzerAnzeigen(gewuenschtesZuerst ? O : W, false);
    // The text is built here as an argument rather than in a lambda, so the test spares that work
    // when nothing is written. It names the saved owners because the fields already hold the new
    // ones.
    if (ChronikSchreibt())
        ChronikEintragen(
            Ereignis::Tausch, O,
            QStringLiteral("%1 tauscht %2 gegen %3 von %4.")
                .arg(Spiel.Spielername[anbieter], FeldZitat(O), FeldZitat(W), Spiel.Spielername[partner]));
}
