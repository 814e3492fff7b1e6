// The computer's answers to a person's swap offers and purchase offers.
#include "computer/Abfragen.h"
#include "computer/Computer.h"
#include "computer/Rechnersitze.h"
#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "sitze/OffeneFrage.h"

#include <cassert>

namespace {
// Decides and words the computer's replies to swaps and purchase offers. ComputerTauschAntwort and
// AbkaufAntwort pass the question to the decider of the seat that owns the wanted shop, while the
// functions with Klassische in their names hold the fixed rules. In a swap W is the computer's
// shop and O the one offered for it; a demand from KlassischeTauschforderung leads to a refusal or
// to a request for extra money. Owners are read from the board, so all this must run before the
// shops change hands.
constexpr int MeldungLaenge = 255;
constexpr int BetragLaenge = 8;

// The answers to a swap that is worth less to the computer: after the person's name, too little credit;
// and the demand around the person's name and the amount.
constexpr QStringView Ungleich = u", das wäre ein ungleicher Tausch, weil mein "
                                 u"Geschäft wesentlich mehr Wert ist als das Ihre. "
                                 u"Ich schlage darum vor, daß Sie nochmal nachfragen, "
                                 u"wenn Sie ein wenig flüssiger sind und noch was "
                                 u"drauflegen können.";
constexpr QStringView AufpreisAnfang = u"Nun denn, ";
constexpr QStringView AufpreisMitte = u", ich bin prinzipiell an diesem Tausch interessiert. "
                                      u"Doch bringt Ihnen dieser Tausch mehr als mir. "
                                      u"Daher schlage ich vor, daß Sie außer Ihrem Geschäft "
                                      u"noch ";
constexpr QStringView AufpreisSchluss = u" Taler anbieten. Einverstanden ?";
constexpr QStringView TauschZusage = u"Nun ja, ich bin einverstanden ! Lassen Sie uns tauschen.";
constexpr QStringView TauschAbsage = u"Von einem solchen Tausch halte ich nicht das Geringste. "
                                     u"Vielleicht ein andermal...";

// The answers to a purchase offer, in the order the rule tries them.
constexpr QStringView Unverkaeuflich =
    u"Sie können bieten, was Sie wollen, dieses Geschäft ist unverkäuflich.";
constexpr QStringView ZuWenig =
    u"Also grundsätzlich hätte ich gegen diesen Tausch nichts einzuwenden, aber ein "
    u"klein wenig mehr Bares wäre dieses Supergeschäft schon wert.";
constexpr QStringView FastGenug =
    u"Also das Angebot ist grundsätzlich in Ordnung, aber bedenken Sie, was Ihnen "
    u"dieses Geschäft für Unsummen einbringen wird. Da müßte doch noch ein wenig mehr "
    u"für mich drin sein...";
constexpr QStringView KetteKostet =
    u"Glauben Sie etwa, daß ich nicht wüßte, daß Ihnen dieser Handel zu einer ganzen "
    u"Geschäftskette verhilft ? Da müssen Sie schon noch drauflegen, um mich zum "
    u"Verkauf zu bewegen.";
constexpr QStringView Fair = u"Ihr Angebot ist fair, also lassen Sie uns den Handel abschließen.";
} // namespace

bool ComputerTauschAntwort(int W, int O) {
    return Rechnerentscheider(Spiel.Feld[W].Besitzer).TauschAnnehmen(W, O, {});
}

bool KlassischeTauschAntwort(int W, int O, const QString& N) {
    const int K = Spiel.Feld[W].Besitzer;
    // Only an offer that gives the computer the last missing shop of a chain is considered.
    for (int i = 1; i <= AnzahlFelder; ++i) {
        // O itself is skipped because it still belongs to the person. A single other field of its
        // chain outside the computer's hands is enough to refuse.
        if (i != O && Spiel.Feld[i].Kette == Spiel.Feld[O].Kette && Spiel.Feld[i].Besitzer != K) {
            TauschAntwortZeigen(N, false);
            return false;
        }
    }
    // No further message is needed on a no: either UngleicherTausch has told the person, or the
    // person has just turned the demand down. On a yes any extra payment is already booked.
    if (!TauschBewerten(W, O)) return false;
    TauschAntwortZeigen(N, true);
    return true;
}

// Returns what the person must add to the swap, with 0 meaning that it is fair as it stands. The
// shops are measured by the takings of all their levels, the chains by how many fields each side
// already holds in the chain it would extend.
int64_t KlassischeTauschforderung(int W, int O) {
    const int K = Spiel.Feld[W].Besitzer;
    const int H = Spiel.Feld[O].Besitzer;
    const int aH = KettenAnteil(W, H);
    const int aK = KettenAnteil(O, K);
    const int32_t wW = Ausbauwert(W);
    const int32_t wO = Ausbauwert(O);
    // An offered shop with higher takings is accepted without extra money; equal takings still go
    // on to the comparison of the chains.
    if (wO > wW) return 0;
    // The person holds fewer fields in the chain of W than the computer in the chain of O, so the
    // swap helps the computer more.
    if (aH < aK) return 0;
    assert(wO > 0); // every shop's levels bring takings, so a demand is never 0
    // The whole-number quotient plus 2 is the multiple of the offered shop's takings: 1000 against
    // 400 gives 2 + 2 = 4 and a demand of 1600. If the person also holds more of the chain,
    // another 800 makes it 2400. The casts keep the products in 64 bits.
    int64_t D = (wW / wO + 2) * static_cast<int64_t>(wO);
    if (aH > aK) D += 2 * static_cast<int64_t>(wO);
    return D;
}

bool TauschBewerten(int W, int O) {
    const int H = Spiel.Feld[O].Besitzer;
    const QString& N = Spiel.Spielername[Spiel.Feld[W].Besitzer];
    const int64_t D = KlassischeTauschforderung(W, O);
    if (D == 0) return true;
    // Checked before the question is put, so nobody is asked for a sum beyond their credit. A
    // credit of exactly D is enough.
    if (Kredit(H) < D) {
        UngleicherTausch(H, N);
        return false;
    }
    return ZuzahlungVerlangen(W, O, D);
}

void UngleicherTausch(int H, const QString& N) {
    Meldung(AnSitz(H), Text({Spiel.Spielername[H], Ungleich}, MeldungLaenge), N, Symbol::Information);
}

bool ZuzahlungVerlangen(int W, int O, int64_t D) {
    const int K = Spiel.Feld[W].Besitzer;
    const int H = Spiel.Feld[O].Besitzer;
    const QString& N = Spiel.Spielername[K];
    const QString frage = Text({AufpreisAnfang, Spiel.Spielername[H], AufpreisMitte,
                                Kuerzen(Zahl(D), BetragLaenge), AufpreisSchluss},
                               MeldungLaenge);
    // Lives until the function returns, so the question's kind, the person asked, both shops and
    // the amount are on record while the seat makes up its mind.
    const FrageOffen offen({Frageart::Zuzahlung, H, W, O, D});
    if (!Sitz(H).VorschlagAnnehmen(frage, N)) return false;
    // The same sum leaves one account and enters the other, and only after the person has agreed.
    // The shops themselves are not exchanged here; the true result tells the caller that the
    // payment is settled.
    Buchen(TalerVon(H), -D);
    Buchen(TalerVon(K), D);
    Brett().StatusAnzeigen();
    return true;
}

void TauschAntwortZeigen(const QString& N, bool Zusage) {
    // A yes only tells (the swap's entry follows); a no stays in its box.
    if (Zusage)
        Mitteilung(AnSitz(Spiel.AmZug), TauschZusage.toString(), N, Symbol::Information);
    else
        Meldung(AnSitz(Spiel.AmZug), TauschAbsage.toString(), N, Symbol::Information);
}

// Takes no arguments: the shop comes from Spiel.GewaehltesFeld, so that must be set before the
// call.
bool AbkaufAntwort() {
    return Rechnerentscheider(Spiel.Feld[Spiel.GewaehltesFeld].Besitzer).VerkaufAnnehmen({});
}

// The checks run from the hardest refusal to the mildest, and the first that applies is the
// answer. With a price of 1000, a factor of 4 and takings of 200, an offer of 3900 is too low,
// 4100 is nearly enough and 4200 is accepted. If the purchase completes the buyer's chain, it
// takes 4000 + 5 * 200 = 5000.
bool KlassischeAbkaufAntwort() {
    const int G = Spiel.GewaehltesFeld;
    const Feld& feld = Spiel.Feld[G];
    const int E = feld.Besitzer;
    const int64_t A = Spiel.Handelspreis;
    // Drawn before the first check, so each call uses up one draw, even for a shop that is not for
    // sale. The same offer can therefore succeed on a later try.
    const int64_t m = ZufallAb(KleinsterPreisfaktor, GroessterPreisfaktor);
    const int64_t preis = m * feld.Preis;
    if (KetteKomplett(G, E)) return AbkaufMelden(Abkaufantwort::Unverkaeuflich);
    if (preis > A) return AbkaufMelden(Abkaufantwort::MehrBares);
    if (preis + feld.Erloes > A) return AbkaufMelden(Abkaufantwort::FastZusage);
    // A purchase that completes the buyer's chain must pay for the chain as well.
    if (KetteFastKomplett(G, Spiel.AmZug) && preis + KettenErloese * static_cast<int64_t>(feld.Erloes) > A)
        return AbkaufMelden(Abkaufantwort::GanzeKette);
    return AbkaufMelden(Abkaufantwort::Zusage);
}

// Ties the message to the result: each refusal returns from its own case, and only Zusage leaves
// the switch and reaches the true at the end. The "Fast Zusage" is a refusal too, despite its
// title.
bool AbkaufMelden(Abkaufantwort a) {
    const QString absage = QStringLiteral("Absage");
    switch (a) {
    case Abkaufantwort::Unverkaeuflich:
        Meldung(AnSitz(Spiel.AmZug), Unverkaeuflich.toString(), absage, Symbol::Ausruf);
        return false;
    case Abkaufantwort::MehrBares:
        Meldung(AnSitz(Spiel.AmZug), ZuWenig.toString(), absage, Symbol::Information);
        return false;
    case Abkaufantwort::FastZusage:
        Meldung(AnSitz(Spiel.AmZug), FastGenug.toString(), QStringLiteral("\"Fast Zusage\""),
                Symbol::Information);
        return false;
    case Abkaufantwort::GanzeKette:
        Meldung(AnSitz(Spiel.AmZug), KetteKostet.toString(), absage, Symbol::Ausruf);
        return false;
    case Abkaufantwort::Zusage:
        break;
    }
    Mitteilung(AnSitz(Spiel.AmZug), Fair.toString(), QStringLiteral("Zusage"), Symbol::Information);
    return true;
}
