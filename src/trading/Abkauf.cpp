// Buying a shop from another player: the checks of the mark, the offer dialog, the owner's answer, the
// hand-over.
#include "trading/Abkauf.h"

#include "computer/Abfragen.h"
#include "computer/Computer.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shops/Eingabe.h"
#include "shops/Kauf.h"

namespace {
constexpr int AngebotZeichen = 7;

void AbkaufVerweigern(const QString& stuecke) {
    Dialoge().Piepen(Ton::Standard);
    Meldung(Kuerzen(AktiverName() + stuecke, 160), QString::fromUtf8("Abkauf nicht möglich"), Symbol::Stop);
}
} // namespace

bool AbkaufFeldPruefen() {
    int markiert = 0;
    for (int i = 1; i <= AnzahlFelder; ++i) {
        if (!Spiel.Feld[i].Markiert) continue;
        ++markiert;
        Spiel.GewaehltesFeld = static_cast<uint8_t>(i);
    }
    if (markiert == 0) {
        AbkaufVerweigern(
            QString::fromUtf8(", bitte klicken Sie das Geschäft, das Sie kaufen möchten, erst ") +
            QString::fromUtf8("doppelt an."));
        return false;
    }
    if (markiert > 1) {
        AbkaufVerweigern(
            QString::fromUtf8(", es ist mehr als nur ein Geschäft markiert. Bitte entscheiden ") +
            QString::fromUtf8("Sie sich erst für EIN Geschäft, das Sie kaufen möchten."));
        return false;
    }
    const int G = Spiel.GewaehltesFeld;
    if (Spiel.Feld[G].Besitzer == Spiel.AmZug) {
        AbkaufVerweigern(QString::fromUtf8(",  das markierte Geschäft ") +
                         QString::fromUtf8("gehört doch schon Ihnen. Also wirklich..."));
        return false;
    }
    if (Spiel.Feld[G].Besitzer == 0) {
        AbkaufVerweigern(QString::fromUtf8(", das wäre doch ein ") +
                         QString::fromUtf8("langweiliges Spiel, wenn es so einfach wäre, ein ") +
                         QString::fromUtf8("Geschäft zu kaufen. Warten Sie einfach, bis Sie ") +
                         QString::fromUtf8("auf das Geschäft ziehen."));
        return false;
    }
    if (KetteAusgebaut(G)) {
        AbkaufVerweigern(QString::fromUtf8(", es dürfen nur Geschäfte ") +
                         QString::fromUtf8("gekauft werden, deren Kette nicht ausgebaut ist. ") +
                         QString::fromUtf8("Das ist hier aber leider nicht der Fall."));
        return false;
    }
    return true;
}

void AngebotPruefen(const QString& eingabe) {
    Spiel.Handelspreis = 0;
    const std::optional<int32_t> angebot = EingabeZahl(eingabe, AngebotZeichen);
    // A negative offer would move money from the seller to the buyer: it counts as no number.
    if (!angebot || *angebot < 0) return;
    if (*angebot <= Kredit(Spiel.AmZug)) {
        Spiel.Handelspreis = *angebot;
        return;
    }
    Dialoge().Piepen(Ton::Standard);
    Meldung(Kuerzen(AktiverName() + QString::fromUtf8(", wenn Sie unbedingt ") +
                        QString::fromUtf8("verlieren möchten, dann tun Sie dies bitte ") +
                        QString::fromUtf8("auf anderem Wege, als hier mehr Geld zu bieten, ") +
                        QString::fromUtf8("wie Sie tatsächlich haben."),
                    180),
            QStringLiteral("Das war wohl nichts"), Symbol::Stop);
}

void GeschaeftAbkaufen() {
    if (!AbkaufFeldPruefen()) return;
    const int G = Spiel.GewaehltesFeld;
    const int E = Spiel.Feld[G].Besitzer;
    Spiel.Handelspreis = 0;
    if (const std::optional<QString> eingabe =
            Dialoge().AbkaufDialog(Spiel.Feld[G].Name, Zahl(Spiel.Feld[G].Preis)))
        AngebotPruefen(*eingabe);
    if (Spiel.Handelspreis == 0) return; // cancelled, refused, or nothing offered: the mark stays
    bool ja;
    if (Spiel.Spieler[E].Automatisch) {
        ja = AbkaufAntwort();
    } else {
        const QString angebot = Spiel.Spielername[E] +
                                QString::fromUtf8(" was halten Sie davon, wenn ich Ihnen für Ihr ") +
                                QString::fromUtf8(" Geschäft ") + Kuerzen(Spiel.Feld[G].Name, 35) +
                                QString::fromUtf8(" einen Preis von ") + Zahl(Spiel.Handelspreis) +
                                QString::fromUtf8(" Talern bezahle ? Machen wir den Handel ?");
        ja = FrageJaNein(Kuerzen(angebot, 180), AktiverName());
    }
    if (ja) GeschaeftUebergeben(G, Spiel.AmZug, true);
}

void GeschaeftUebergeben(int f, int kaeufer, bool MarkeLoesen) {
    Feld& feld = Spiel.Feld[f];
    Spieler& verkaeufer = Spiel.Spieler[feld.Besitzer];
    verkaeufer.Limit -= LimitAnteil(f);
    verkaeufer.Taler += Spiel.Handelspreis;
    feld.Besitzer = static_cast<uint8_t>(kaeufer);
    feld.Aufschlag = 0;
    Brett().BesitzerAnzeigen(f, false);
    if (MarkeLoesen) MarkierungUmschalten(f);
    Spieler& k = Spiel.Spieler[kaeufer];
    k.Taler -= Spiel.Handelspreis;
    k.Limit += LimitAnteil(f);
    Klang(Ereignis::Kauf);
    Brett().StatusAnzeigen();
}
