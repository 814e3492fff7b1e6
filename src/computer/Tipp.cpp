// The advice: the strong computer's choices made for a person's seat and put into words, never acted upon.
#include "computer/Tipp.h"

#include "chronik/Chronik.h"
#include "computer/Abfragen.h"
#include "computer/Starkwahl.h"
#include "computer/Vorausschau.h"
#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "sitze/Entscheider.h"
#include "trading/Abkauf.h"
#include "trading/Tausch.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
Handelsrat Handelsratgeber = nullptr;

QString Prozent(const Aussicht& a) {
    return QStringLiteral("%1 %").arg(std::lround(100 * a.MittlererSieg()));
}

// "Rat: Gewinnchance 31 % statt 27 % ohne Kauf" where the games ahead tell the two apart beyond chance (by
// the fortune where the chances round alike); else the choice is the strong computer's default, and the line
// says that the other is not clearly better.
QString Begruendet(const QString& rat, const Aussicht& gewaehlt, const Aussicht& sonst,
                   const QString& sonstWie) {
    if (Vergleich(gewaehlt, sonst) <= 0)
        return QString::fromUtf8("%1: Gewinnchance %2, %3 nicht deutlich anders (%4)")
            .arg(rat, Prozent(gewaehlt), sonstWie, Prozent(sonst));
    if (Prozent(gewaehlt) != Prozent(sonst))
        return QStringLiteral("%1: Gewinnchance %2 statt %3 %4")
            .arg(rat, Prozent(gewaehlt), Prozent(sonst), sonstWie);
    const auto mehr = std::llround(gewaehlt.MittleresVermoegen() - sonst.MittleresVermoegen());
    return QString::fromUtf8("%1: Gewinnchance %2 wie %3, aber im Mittel %4 Taler mehr Vermögen")
        .arg(rat, Prozent(gewaehlt), sonstWie, Tausender(mehr));
}

QString Stufen(int n) {
    return n == 1 ? QStringLiteral("1 Stufe") : QStringLiteral("%1 Stufen").arg(n);
}

// A plan of the turn start: levels to buy (positive), sales from the shop under the piece (negative).
QString Plan(int schritte, bool verkaufen) {
    if (schritte > 0)
        return QStringLiteral("%1 ausbauen, zuerst bei %2")
            .arg(Stufen(schritte), FeldZitat(SchwaechstesKettenfeld()));
    if (schritte == 0)
        return verkaufen ? QStringLiteral("Nichts verkaufen") : QStringLiteral("Nicht ausbauen");
    const int f = Aktiver().Position;
    const int stufen = HoechsteStufe(f);
    if (-schritte <= stufen)
        return QStringLiteral("%1 von %2 verkaufen").arg(Stufen(-schritte), FeldZitat(f));
    if (stufen == 0) return QStringLiteral("%1 verkaufen").arg(FeldZitat(f));
    return QStringLiteral("%1 verkaufen, erst alle Stufen").arg(FeldZitat(f));
}

// How the plan compared with reads after "statt 27 %".
QString PlanVergleich(int schritte, bool verkaufen) {
    if (schritte == 0) return verkaufen ? QStringLiteral("ohne Verkauf") : QStringLiteral("ohne Ausbau");
    if (schritte > 0) return QStringLiteral("mit %1").arg(Stufen(schritte));
    return -schritte == 1 ? QStringLiteral("mit 1 Verkauf")
                          : QStringLiteral("mit %1 Verkäufen").arg(-schritte);
}

QString AusbauTipp() {
    const std::optional<Starkwahl> wahl = StarkAusbauWaehlen();
    if (!wahl) return QString::fromUtf8("Würfeln: Auf diesem Feld ist nichts zu bauen oder zu verkaufen");
    const bool verkaufen = HoechsteFremdeMiete() > Notfaktor * Kredit(Spiel.AmZug); // as the choice decides
    const int gewaehlt = wahl->Plaene[wahl->Gewaehlt];
    if (wahl->Aussichten.empty()) return Plan(gewaehlt, verkaufen);
    // Against doing nothing; doing nothing against the most promising other plan.
    std::size_t sonst = 0;
    if (gewaehlt != 0) {
        sonst = static_cast<std::size_t>(std::find(wahl->Plaene.begin(), wahl->Plaene.end(), 0) -
                                         wahl->Plaene.begin());
    } else {
        sonst = wahl->Gewaehlt == 0 ? 1 : 0;
        for (std::size_t k = 0; k < wahl->Plaene.size(); ++k)
            if (k != wahl->Gewaehlt &&
                wahl->Aussichten[k].MittlererSieg() > wahl->Aussichten[sonst].MittlererSieg())
                sonst = k;
    }
    return Begruendet(Plan(gewaehlt, verkaufen), wahl->Aussichten[wahl->Gewaehlt], wahl->Aussichten[sonst],
                      PlanVergleich(wahl->Plaene[sonst], verkaufen));
}

struct Antwortworte {
    QString Ja, Nein, MitJa, OhneJa;
};

Antwortworte Worte(const OffeneFrage& frage) {
    switch (frage.Art) {
    case Frageart::Abkauf:
    case Frageart::KaufVorschlag:
        return {QStringLiteral("Verkaufen"), QStringLiteral("Nicht verkaufen"), QStringLiteral("mit Verkauf"),
                QStringLiteral("ohne Verkauf")};
    case Frageart::Zuzahlung:
        return {QStringLiteral("Zuzahlen"), QStringLiteral("Nicht zuzahlen"), QStringLiteral("mit Zuzahlung"),
                QStringLiteral("ohne Zuzahlung")};
    default:
        return {frage.Betrag > 0 ? QStringLiteral("Tauschen und zuzahlen") : QStringLiteral("Tauschen"),
                QStringLiteral("Nicht tauschen"), QStringLiteral("mit Tausch"),
                QStringLiteral("ohne Tausch")};
    }
}

// What Yes does to the game, as the rule that asked books it; and what No leaves behind.
std::function<void()> Zusage(const OffeneFrage& q) {
    switch (q.Art) {
    case Frageart::TauschAngebot:
        return [q] { TauschVollziehen(q.W, q.O, Tauschart::Angebot); };
    case Frageart::Zuzahlung:
        return [q] {
            Buchen(TalerVon(q.Sitz), -q.Betrag);
            Buchen(TalerVon(Spiel.Feld[q.W].Besitzer), q.Betrag);
            TauschVollziehen(q.W, q.O, Tauschart::Angebot);
        };
    case Frageart::TauschVorschlag:
        return [q] {
            Buchen(TalerVon(Spiel.AmZug), q.Betrag);
            Buchen(TalerVon(q.Sitz), -q.Betrag);
            TauschVollziehen(q.W, q.O, Tauschart::Vorschlag);
        };
    default: // a sale
        return [q] {
            Spiel.Handelspreis = static_cast<int32_t>(q.Betrag);
            GeschaeftUebergeben(q.W, Spiel.AmZug, false);
        };
    }
}

QString AntwortTipp(const OffeneFrage& frage) {
    const bool vorschlag = frage.Art == Frageart::TauschVorschlag || frage.Art == Frageart::KaufVorschlag;
    const int W = frage.W;
    // A proposal refused is not made again for that shop.
    const std::vector<std::function<void()>> kandidaten = {[vorschlag, W] {
                                                               if (vorschlag)
                                                                   Spiel.Feld[W].AnfrageErlaubt = false;
                                                           },
                                                           Zusage(frage)};
    // A proposal comes at the computer's turn start; the answers to a person's offers come between throws.
    const Fortsetzung weiter = vorschlag ? Fortsetzung::NachHandel : Fortsetzung::VorWurf;
    const std::vector<Aussicht> a = Vorausschauen(frage.Sitz, kandidaten, weiter, VorausschauMass().Wuerfe);
    // As for the strong computer's own answers, saying No is the default: Yes must prove itself.
    const std::size_t wahl = BesteAussicht(a, 0);
    const Antwortworte worte = Worte(frage);
    return wahl == 1 ? Begruendet(worte.Ja, a[1], a[0], worte.OhneJa)
                     : Begruendet(worte.Nein, a[0], a[1], worte.MitJa);
}

QString KaufTipp() {
    const std::optional<Starkwahl> wahl = StarkKaufWaehlen();
    if (!wahl) return QString::fromUtf8("Nicht kaufen: Ihr Geld reicht nicht für den Preis");
    const std::vector<Aussicht>& a = wahl->Aussichten;
    return wahl->Gewaehlt == 1
               ? Begruendet(QStringLiteral("Kaufen"), a[1], a[0], QStringLiteral("ohne Kauf"))
               : Begruendet(QStringLiteral("Nicht kaufen"), a[0], a[1], QStringLiteral("mit Kauf"));
}
} // namespace

QString TippVorDemWurf() {
    if (Aktiver().Position == 0)
        return QString::fromUtf8("Würfeln: Vor dem ersten Wurf ist nichts zu entscheiden");
    QString ausbau = AusbauTipp();
    if (Handelsratgeber)
        if (const std::optional<QString> handel = Handelsratgeber())
            return *handel + QStringLiteral("; dann ") + ausbau;
    return ausbau;
}

QString TippZurFrage(const OffeneFrage& frage) {
    switch (frage.Art) {
    case Frageart::Keine:
        return TippVorDemWurf();
    case Frageart::Kauf:
        return KaufTipp();
    default:
        return AntwortTipp(frage);
    }
}

QString Tipp() {
    if (TippZurFrageMoeglich()) return TippZurFrage(GestellteFrage());
    if (Spiel.SpielEnde) return QString::fromUtf8("Das Spiel ist zu Ende: Da gibt es nichts mehr zu raten");
    return TippVorDemWurf();
}

bool TippMoeglich() {
    const int p = Spiel.AmZug;
    return !Spiel.SpielEnde && p >= 1 && p <= AnzahlSpieler && Spiel.Spieler[p].SpieltMit && !IstRechner(p);
}

bool TippZurFrageMoeglich() {
    const OffeneFrage& frage = GestellteFrage();
    return frage.Art != Frageart::Keine && !VorausschauLaeuft() && !IstRechner(frage.Sitz);
}

void HandelsratAnmelden(Handelsrat rat) {
    Handelsratgeber = rat;
}
