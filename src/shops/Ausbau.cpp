// Buying upgrade levels for a marked shop, and the shared refusal messages.
#include "shops/Ausbau.h"

#include "chronik/Chronik.h"

#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {
constexpr int HinweisLaenge = 200;

// The refusals: the pieces before and after the player's name.
struct Hinweistext {
    Hinweis Fall;
    QStringView VorName, NachName;
};
constexpr std::array<Hinweistext, 7> Hinweistexte = {{
    {Hinweis::KaufOhneGeschaeft, u"Also ", u", Sie können auf diesem Feld wirklich nichts kaufen !"},
    {Hinweis::KaufFremd, u"", u", dieses Geschäft gehört Ihnen doch gar nicht !"},
    {Hinweis::VerkaufFremd, u"",
     u", wollen Sie etwa mogeln ? "
     u"\r"
     u"Ein Geschäft verkaufen, das Ihnen gar nicht gehört ? "
     u"Vielleicht ein andermal ???"},
    {Hinweis::VerkaufMitStufen, u"",
     u", Sie müßten eigentlich wissen, daß "
     u"man nur leere Geschäfte verkaufen kann. Also verkaufen "
     u"Sie bitte erst die Ausstattung."},
    {Hinweis::VerkaufVorDemStart, u"",
     u", wollen Sie Ihr eigenes Heim verkaufen ? "
     u" Also das können Sie doch nicht machen !!!"},
    {Hinweis::StufeNichtBesessen, u"Auch wenn Sie ",
     u" heißen, können Sie "
     u"dennoch nichts verkaufen, das Sie gar nicht besitzen."},
    {Hinweis::KeinGeschaeft, u"", u", bitte markieren Sie erst ein Geschäft !"},
}};

// The question before a level is bought: levels 1 to 4, and the last one.
constexpr QStringView AusbauFrage = u", der Ausbau Ihres Geschäfts kostet ";
constexpr QStringView AusbauFrageSchluss = u" Taler. In Ordnung ?";
constexpr QStringView VollausbauFrage = u", mit diesem Kauf ist Ihr Geschäft "
                                        u"vollständig ausgebaut. Das kostet Sie allerdings ";
constexpr QStringView VollausbauFrageSchluss = u" Taler. Bezahlen Sie ?";
constexpr QStringView OhneKreditAnfang = u"Hoppla ! ";
constexpr QStringView OhneKredit = u", für diesen Kauf reicht "
                                   u"Ihr Kreditlimit leider nicht aus. Schade !!!";

// The lowest marked shop of the player in the chain under its piece; 0 when there is none.
int AusbauZiel() {
    const int p = Aktiver().Position;
    if (p == 0) return 0; // no field under the piece, so no chain
    for (int i = 1; i <= AnzahlFelder; ++i) {
        const Feld& f = Spiel.Feld[i];
        if (f.Markiert && f.Besitzer == Spiel.AmZug && f.Kette == Spiel.Feld[p].Kette) return i;
    }
    return 0;
}
} // namespace

int32_t AusbauKosten(int t, int k) {
    const Feld& f = Spiel.Feld[t];
    int32_t kosten = f.AusbauPreis[k];
    for (int j = 1; j < k; ++j)
        if (!f.Ausbau[j]) kosten += f.AusbauPreis[j];
    return kosten;
}

bool AusbauKaufen(int k) {
    assert(k >= 1 && k <= AnzahlStufen);
    const int t = AusbauZiel();
    if (t == 0) {
        HinweisZeigen(Hinweis::KeinGeschaeft);
        return false;
    }
    const int p = Aktiver().Position;
    if (p == 0 || !IstGeschaeft(p)) {
        HinweisZeigen(Hinweis::KaufOhneGeschaeft);
        return false;
    }
    if (Spiel.Feld[p].Besitzer != Spiel.AmZug) {
        HinweisZeigen(Hinweis::KaufFremd);
        return false;
    }
    // The menu judges the lowest mark of any chain, this handler the one in the piece's chain: a level
    // that is already there would be paid for again and buy nothing.
    if (Spiel.Feld[t].Ausbau[k]) return false;

    const int32_t kosten = AusbauKosten(t, k);
    const QString& name = AktiverName();
    const QString frage = k < AnzahlStufen
                              ? Text({name, AusbauFrage, Zahl(kosten), AusbauFrageSchluss})
                              : Text({name, VollausbauFrage, Zahl(kosten), VollausbauFrageSchluss});
    if (!FrageJaNein(AnSitz(Spiel.AmZug), frage, Spiel.Feld[t].Name)) return false;

    if (!KannZahlen(Spiel.AmZug, kosten)) {
        Meldung(AnSitz(Spiel.AmZug), Text({OhneKreditAnfang, name, OhneKredit}), Spiel.Feld[t].Name,
                Symbol::Stop);
        return false;
    }
    Buchen(TalerVon(Spiel.AmZug), -kosten); // levels add nothing to the credit limit
    AusbauSetzen(t, k);
    ChronikEintragen(
        Ereignis::Ausbau, t,
        QStringLiteral("%1 baut %2 bis zur Stufe %3 (%4) aus, für %5 Taler.")
            .arg(name, FeldZitat(t))
            .arg(k)
            .arg(QString::fromUtf8(Ausbaustufe[static_cast<std::size_t>(k)]), Tausender(kosten)));
    Klang(Klangereignis::Kauf);
    Brett().StatusAnzeigen();
    Brett().AusbauAnzeigen(k, t);
    return true;
}

void HinweisZeigen(Hinweis fall) {
    const auto* t = std::find_if(Hinweistexte.begin(), Hinweistexte.end(),
                                 [fall](const Hinweistext& h) { return h.Fall == fall; });
    assert(t != Hinweistexte.end() && "no such refusal");
    if (t == Hinweistexte.end()) return;
    const int p = Aktiver().Position;
    Dialoge().Piepen(AnSitz(Spiel.AmZug), Ton::Standard);
    Meldung(AnSitz(Spiel.AmZug), Text({t->VorName, AktiverName(), t->NachName}, HinweisLaenge),
            p == 0 ? QStringLiteral("Hinweis") : Spiel.Feld[p].Name, Symbol::Stop);
}
