// Buying upgrade levels for a marked shop, and the shared refusal messages.
#include "shops/Ausbau.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"

#include <cassert>

namespace {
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
        HinweisZeigen(14);
        return false;
    }
    const int p = Aktiver().Position;
    if (p == 0 || !IstGeschaeft(p)) {
        HinweisZeigen(1);
        return false;
    }
    if (Spiel.Feld[p].Besitzer != Spiel.AmZug) {
        HinweisZeigen(2);
        return false;
    }
    // The menu judges the lowest mark of any chain, this handler the one in the piece's chain: a level
    // that is already there would be paid for again and buy nothing.
    if (Spiel.Feld[t].Ausbau[k]) return false;

    const int32_t kosten = AusbauKosten(t, k);
    const QString& name = AktiverName();
    const QString frage = k < AnzahlStufen
                              ? name + QString::fromUtf8(", der Ausbau Ihres Geschäfts kostet ") +
                                    Zahl(kosten) + QString::fromUtf8(" Taler. In Ordnung ?")
                              : name + QString::fromUtf8(", mit diesem Kauf ist Ihr Geschäft ") +
                                    QString::fromUtf8("vollständig ausgebaut. Das kostet Sie allerdings ") +
                                    Zahl(kosten) + QString::fromUtf8(" Taler. Bezahlen Sie ?");
    if (!FrageJaNein(frage, Spiel.Feld[t].Name)) return false;

    Spieler& s = Aktiver();
    if (static_cast<int64_t>(s.Taler) + s.Limit < kosten) {
        Meldung(QString::fromUtf8("Hoppla ! ") + name + QString::fromUtf8(", für diesen Kauf reicht ") +
                    QString::fromUtf8("Ihr Kreditlimit leider nicht aus. Schade !!!"),
                Spiel.Feld[t].Name, Symbol::Stop);
        return false;
    }
    s.Taler -= kosten; // levels add nothing to the credit limit
    AusbauSetzen(t, k);
    Klang(Ereignis::Kauf);
    Brett().StatusAnzeigen();
    Brett().AusbauAnzeigen(k, t);
    return true;
}

void HinweisZeigen(int Fall) {
    const QString& name = AktiverName();
    QString text;
    switch (Fall) {
    case 1:
        text = QString::fromUtf8("Also ") + name +
               QString::fromUtf8(", Sie können auf diesem Feld wirklich nichts kaufen !");
        break;
    case 2:
        text = name + QString::fromUtf8(", dieses Geschäft gehört Ihnen doch gar nicht !");
        break;
    case 9:
        text = name + QString::fromUtf8(", wollen Sie etwa mogeln ? ") + QStringLiteral("\r") +
               QString::fromUtf8("Ein Geschäft verkaufen, das Ihnen gar nicht gehört ? ") +
               QString::fromUtf8("Vielleicht ein andermal ???");
        break;
    case 11:
        text = name + QString::fromUtf8(", Sie müßten eigentlich wissen, daß ") +
               QString::fromUtf8("man nur leere Geschäfte verkaufen kann. Also verkaufen ") +
               QString::fromUtf8("Sie bitte erst die Ausstattung.");
        break;
    case 12:
        text = name + QString::fromUtf8(", wollen Sie Ihr eigenes Heim verkaufen ? ") +
               QString::fromUtf8(" Also das können Sie doch nicht machen !!!");
        break;
    case 13:
        text = QString::fromUtf8("Auch wenn Sie ") + name + QString::fromUtf8(" heißen, können Sie ") +
               QString::fromUtf8("dennoch nichts verkaufen, das Sie gar nicht besitzen.");
        break;
    case 14:
        text = name + QString::fromUtf8(", bitte markieren Sie erst ein Geschäft !");
        break;
    default:
        assert(false && "no such refusal");
        return;
    }
    const int p = Aktiver().Position;
    Dialoge().Piepen(Ton::Standard);
    Meldung(Kuerzen(text, 200), p == 0 ? QStringLiteral("Hinweis") : Spiel.Feld[p].Name, Symbol::Stop);
}
