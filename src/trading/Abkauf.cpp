// Buying a shop from another player: the checks of the mark, the offer dialog, the owner's answer, the
// hand-over.
#include "trading/Abkauf.h"

#include "chronik/Chronik.h"

#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shops/Eingabe.h"
#include "shops/Kauf.h"
#include "sitze/Entscheider.h"

namespace {
constexpr int AngebotZeichen = 7;
constexpr int AbsageLaenge = 160;
constexpr int UeberbotenLaenge = 180;
constexpr int AngebotLaenge = 180;
constexpr int NamenLaenge = 35; // the shop's name in the offer

// The refusals of the marks, after the player's name.
constexpr QStringView KeineMarke = u", bitte klicken Sie das Geschäft, das Sie kaufen möchten, erst "
                                   u"doppelt an.";
constexpr QStringView MehrereMarken = u", es ist mehr als nur ein Geschäft markiert. Bitte entscheiden "
                                      u"Sie sich erst für EIN Geschäft, das Sie kaufen möchten.";
constexpr QStringView EigenesGeschaeft = u",  das markierte Geschäft "
                                         u"gehört doch schon Ihnen. Also wirklich...";
constexpr QStringView FreiesGeschaeft = u", das wäre doch ein "
                                        u"langweiliges Spiel, wenn es so einfach wäre, ein "
                                        u"Geschäft zu kaufen. Warten Sie einfach, bis Sie "
                                        u"auf das Geschäft ziehen.";
constexpr QStringView AusgebauteKette = u", es dürfen nur Geschäfte "
                                        u"gekauft werden, deren Kette nicht ausgebaut ist. "
                                        u"Das ist hier aber leider nicht der Fall.";
// An offer beyond the buyer's credit, after the name.
constexpr QStringView Ueberboten = u", wenn Sie unbedingt "
                                   u"verlieren möchten, dann tun Sie dies bitte "
                                   u"auf anderem Wege, als hier mehr Geld zu bieten, "
                                   u"wie Sie tatsächlich haben.";
// The offer to a person, around the shop's name and the amount.
constexpr QStringView AngebotAnfang = u" was halten Sie davon, wenn ich Ihnen für Ihr "
                                      u" Geschäft ";
constexpr QStringView AngebotMitte = u" einen Preis von ";
constexpr QStringView AngebotSchluss = u" Talern bezahle ? Machen wir den Handel ?";

// The shared exit for every refusal of the marks. nachName is appended straight to the player's
// name, so each text brings its own comma.
void AbkaufVerweigern(QStringView nachName) {
    Dialoge().Piepen(AnSitz(Spiel.AmZug), Ton::Standard);
    Meldung(AnSitz(Spiel.AmZug), Text({AktiverName(), nachName}, AbsageLaenge),
            QString::fromUtf8("Abkauf nicht möglich"), Symbol::Stop);
}
} // namespace

// Each mark found overwrites GewaehltesFeld. Marks on 5 and 12 give a count of 2 and leave 12
// chosen, although the purchase is refused; without a mark the old choice stays.
bool AbkaufFeldPruefen() {
    int markiert = 0;
    for (int i = 1; i <= AnzahlFelder; ++i) {
        if (!Spiel.Feld[i].Markiert) continue;
        ++markiert;
        Spiel.GewaehltesFeld = static_cast<uint8_t>(i);
    }
    if (markiert == 0) {
        AbkaufVerweigern(KeineMarke);
        return false;
    }
    if (markiert > 1) {
        AbkaufVerweigern(MehrereMarken);
        return false;
    }
    // Exactly one field is marked from here on, so GewaehltesFeld is that field.
    const int G = Spiel.GewaehltesFeld;
    if (Spiel.Feld[G].Besitzer == Spiel.AmZug) {
        AbkaufVerweigern(EigenesGeschaeft);
        return false;
    }
    // Besides the refusal itself, this guarantees GeschaeftAbkaufen an owner it can ask: Sitz
    // accepts no seat 0.
    if (Spiel.Feld[G].Besitzer == 0) {
        AbkaufVerweigern(FreiesGeschaeft);
        return false;
    }
    // The whole chain counts here, so a level on a sister shop also blocks the purchase of a shop
    // that has none itself.
    if (KetteAusgebaut(G)) {
        AbkaufVerweigern(AusgebauteKette);
        return false;
    }
    return true;
}

// Handelspreis is cleared first, so every early return leaves 0, which the caller reads as no
// offer. With a credit of 5000, an offer of 5000 is stored, while 5001 gets the beep and the
// message. A typed 0 ends without a message.
void AngebotPruefen(const QString& eingabe) {
    Spiel.Handelspreis = 0;
    const std::optional<int32_t> angebot = EingabeZahl(eingabe, AngebotZeichen);
    // A negative offer would move money from the seller to the buyer: it counts as no number.
    if (!angebot || *angebot < 0) return;
    if (*angebot <= Kredit(Spiel.AmZug)) {
        Spiel.Handelspreis = *angebot;
        return;
    }
    Dialoge().Piepen(AnSitz(Spiel.AmZug), Ton::Standard);
    Meldung(AnSitz(Spiel.AmZug), Text({AktiverName(), Ueberboten}, UeberbotenLaenge),
            QStringLiteral("Das war wohl nichts"), Symbol::Stop);
}

// Handelspreis carries the result of the dialog: AngebotPruefen writes it, the owner's seat is
// asked about it, and GeschaeftUebergeben books it.
void GeschaeftAbkaufen() {
    if (!AbkaufFeldPruefen()) return;
    const int G = Spiel.GewaehltesFeld;
    const int E = Spiel.Feld[G].Besitzer;
    // A cancelled dialog never reaches AngebotPruefen. Without this reset the price of an earlier
    // trade would pass the test for 0 below.
    Spiel.Handelspreis = 0;
    if (const std::optional<QString> eingabe =
            Dialoge().AbkaufDialog(AnSitz(Spiel.AmZug), Spiel.Feld[G].Name, Zahl(Spiel.Feld[G].Preis)))
        AngebotPruefen(*eingabe);
    if (Spiel.Handelspreis == 0) return; // cancelled, refused, or nothing offered: the mark stays
    const QString angebot =
        Text({Spiel.Spielername[E], AngebotAnfang, Kuerzen(Spiel.Feld[G].Name, NamenLaenge), AngebotMitte,
              Zahl(Spiel.Handelspreis), AngebotSchluss},
             AngebotLaenge);
    // A person's seat reads GewaehltesFeld and Handelspreis from Spiel instead of getting them as
    // arguments, so both must be set by now. After a No only the chronicle entry follows, and the
    // mark stays.
    if (Sitz(E).VerkaufAnnehmen(angebot))
        GeschaeftUebergeben(G, Spiel.AmZug, true);
    else
        ChronikEintragen(Ereignis::Angebot, G, [&] {
            return QStringLiteral("%1 will %2 nicht für %3 Taler verkaufen.")
                .arg(Spiel.Spielername[E], FeldZitat(G), Tausender(Spiel.Handelspreis));
        });
}

// The price is read from Handelspreis, not passed in, so the caller sets it before the call.
void GeschaeftUebergeben(int f, int kaeufer, bool MarkeLoesen) {
    Feld& feld = Spiel.Feld[f];
    // Must be read before the owner is overwritten below; the seller's bookings and the chronicle
    // need the old owner.
    const int verkaeufer = feld.Besitzer;
    Buchen(LimitVon(verkaeufer), -LimitAnteil(f));
    // The seller may receive less than the price, but the buyer still pays it in full. If only
    // 2000 of 3000 fit, the buyer loses 3000 and Kappung gets both figures for the chronicle.
    const int64_t bekommen = Buchen(TalerVon(verkaeufer), Spiel.Handelspreis);
    feld.Besitzer = static_cast<uint8_t>(kaeufer);
    // Without the price rise, Miete falls back to the plain takings, doubled if the new owner now
    // has the complete chain.
    feld.Aufschlag = 0;
    Brett().BesitzerAnzeigen(f, false);
    // This is a toggle: passing true for an unmarked shop would mark it.
    if (MarkeLoesen) MarkierungUmschalten(f);
    // Widened before the minus, so that the negation is done in 64 bits.
    Buchen(TalerVon(kaeufer), -int64_t{Spiel.Handelspreis});
    // The same function that gave the seller's deduction gives the buyer's share.
    Buchen(LimitVon(kaeufer), LimitAnteil(f));
    ChronikEintragen(Ereignis::Abkauf, f, [&] {
        return QStringLiteral("%1 kauft %2 von %3 für %4 Taler%5.")
            .arg(Spiel.Spielername[kaeufer], FeldZitat(f), Spiel.Spielername[verkaeufer],
                 Tausender(Spiel.Handelspreis),
                 Kappung(Spiel.Handelspreis, bekommen, Spiel.Spielername[verkaeufer]));
    });
    Klang(Klangereignis::Kauf);
    Brett().StatusAnzeigen();
}
