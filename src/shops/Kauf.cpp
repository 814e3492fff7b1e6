// Landing on a shop, the KaufDialog and the purchase under the credit rule.
#include "shops/Kauf.h"

#include "chronik/Chronik.h"

#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Schritte.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shops/Geschaeftsdaten.h"
#include "shops/Miete.h"
#include "sitze/Entscheider.h"

#include <cassert>
#include <optional>

namespace {
// Decides what landing on a shop leads to: a purchase if it is free, rent if another player owns
// it, nothing if it is the player's own. Computer players act at once, people go through a dialog.
// GeschaeftKaufen works on the shop under the active player's piece and reports a lack of credit
// by false, which KaufDialogZeigen turns into a message.
constexpr double Kreditquote = 0.7; // of a shop's price, its share of the credit limit

constexpr QStringView OhneKredit = u", tut mir leid, aber für diesen Kauf reicht Ihr Kreditlimit nicht aus !";
} // namespace

int32_t LimitAnteil(int f) {
    // A price of 4000 gives a share of 2800.
    return Runden(Spiel.Feld[f].Preis * Kreditquote);
}

void GeschaeftBetreten(int f) {
    const Feld& feld = Spiel.Feld[f];
    Entscheider& sitz = Sitz(Spiel.AmZug);
    if (feld.Besitzer == 0) {
        // The game before the decision, so that a person's purchase after a throw can be taken back; a
        // computer's decision is final, and while playing ahead nothing is taken back.
        std::optional<Spielstand> vorher;
        if (KaufentscheidungenAufzeichnen() && !IstRechner(Spiel.AmZug)) vorher = Spiel;
        const uint64_t endgueltig = EndgueltigStand();
        const std::size_t eintraege = Chronik.Eintraege.size();
        if (sitz.Kaufen(f, [] { GeschaeftsdatenZeigen(); })) {
            if (GeschaeftKaufen()) {
                if (vorher) {
                    const Schrittangabe was = SchrittBeschreiben(eintraege, *vorher);
                    KaufentscheidungMerken(*vorher, endgueltig, was.Was, was.Artikel);
                } else {
                    // Nothing of it could be taken back: a computer's decision was final.
                    assert(!KaufentscheidungenAufzeichnen() || EndgueltigStand() != endgueltig);
                    KaufentscheidungVergessen();
                }
            } else {
                KreditlimitMeldung();
            }
        }
    } else if (feld.Besitzer != Spiel.AmZug) {
        if (Spiel.Spieler[feld.Besitzer].ImUrlaub && !Optionen.GeldImUrlaub) {
            MieteErlassen();
        } else {
            const int32_t m = Miete(f);
            sitz.MieteBezahlen(f, m, [m] { MieteZahlen(m); });
        }
    }
    Rahmen().FensterAuffrischen();
}

bool GeschaeftKaufen() {
    Spieler& s = Aktiver();
    const int f = s.Position;
    Feld& feld = Spiel.Feld[f];
    if (!KannZahlen(Spiel.AmZug, feld.Preis)) return false;
    feld.Besitzer = Spiel.AmZug;
    Buchen(TalerVon(Spiel.AmZug), -feld.Preis);
    Buchen(LimitVon(Spiel.AmZug), LimitAnteil(f));
    ChronikEintragen(Ereignis::Kauf, f, [&] {
        return QStringLiteral("%1 kauft %2 für %3 Taler.")
            .arg(AktiverName(), FeldZitat(f), Tausender(feld.Preis));
    });
    Klang(Klangereignis::Kauf);
    Brett().BesitzerAnzeigen(f, false);
    Brett().StatusAnzeigen();
    return true;
}

void KreditlimitMeldung() {
    Meldung(AnSitz(Spiel.AmZug), Text({AktiverName(), OhneKredit}), Spiel.Feld[Aktiver().Position].Name,
            Symbol::Stop);
}

void LeeresGeschaeftKaufen() {
    const int f = Aktiver().Position;
    if (IstGeschaeft(f) && Spiel.Feld[f].Besitzer == 0) GeschaeftBetreten(f);
}
