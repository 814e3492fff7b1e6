// The tooltips of the board's fields and player areas.
#include "shops/Feldauskunft.h"

#include "model/Hilfen.h"
#include "model/Spielbrett.h"
#include "model/Spielstand.h"
#include "shops/Miete.h"
#include "shops/Verkauf.h"
#include "sitze/Entscheider.h"

#include <QStringList>

namespace {
// k indexes the table unchecked; the callers here ask only for levels above 0.
QString Stufenname(int k) {
    return QString::fromUtf8(Ausbaustufe[static_cast<std::size_t>(k)]);
}

// What landing on an action field does, in a few words.
QString Aktion(int f) {
    // The field number itself is the enum's value. A number without a case, such as a shop's,
    // falls through to the empty text at the end, so callers test IstGeschaeft first.
    switch (static_cast<Aktionsfeld>(f)) {
    case Aktionsfeld::Start:
        return QStringLiteral("Wer hier vorbeikommt, bekommt die Prämie der Stadtbank.");
    case Aktionsfeld::Frage:
    case Aktionsfeld::ZweiteFrage:
        return Optionen.FragenStellen ? QStringLiteral("Hier wartet eine Quizfrage.")
                                      : QStringLiteral("Hier wird eine Steuer fällig.");
    case Aktionsfeld::Post:
        return QStringLiteral("Hier liegt ein Brief bereit.");
    case Aktionsfeld::Wertsteigerung:
        return QStringLiteral("Die Mieten der eigenen Geschäfte steigen.");
    case Aktionsfeld::Jackpot:
        return QStringLiteral("Jackpot: %1").arg(TalerMitPunkt(Spiel.Jackpot));
    case Aktionsfeld::Urlaub:
        return QStringLiteral("Hier geht es in den Urlaub.");
    case Aktionsfeld::Kasino:
        return QStringLiteral("Das Kasino: eine Runde Blackjack.");
    }
    return {};
}

// The owner on vacation who earns nothing there: a visitor pays no rent today.
bool MietfreiImUrlaub(int f) {
    // The test for 0 comes first so that a free shop never looks up a player. The rest is the
    // condition under which GeschaeftBetreten waives the rent, and the two must stay alike or the
    // tooltip would promise something else than the visit does.
    const int b = Spiel.Feld[f].Besitzer;
    return b != 0 && Spiel.Spieler[b].ImUrlaub && !Optionen.GeldImUrlaub;
}

// What a visitor pays today, or why nothing.
QString MieteHeute(int f) {
    const Feld& feld = Spiel.Feld[f];
    const int b = feld.Besitzer;
    if (MietfreiImUrlaub(f))
        return QStringLiteral("Miete heute: keine, %1 ist im Urlaub").arg(Spiel.Spielername[b]);
    // Collects what raises the rent, shown in brackets behind the amount, for example "Miete
    // heute: 600 Taler (Kette komplett, +20 %)". With neither reason the brackets are left out.
    QStringList warum;
    if (b != 0 && KetteKomplett(f, b)) warum << QStringLiteral("Kette komplett");
    if (feld.Aufschlag != 0) warum << QStringLiteral("+%1 %").arg(feld.Aufschlag);
    // A free shop has a rent but nobody to collect it, so the word "heute" is dropped.
    QString text =
        (b == 0 ? QStringLiteral("Miete: ") : QStringLiteral("Miete heute: ")) + TalerMitPunkt(Miete(f));
    if (!warum.isEmpty()) text += QStringLiteral(" (") + warum.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text;
}

// What selling brings, by the rules of the sale commands: the top level, or the shop without levels.
QString Verkaufswert(int f) {
    // The shop's own levels go first: with levels 1 and 2 built, only the sale of level 2 is
    // quoted.
    const int h = HoechsteStufe(f);
    if (h > 0)
        return QStringLiteral("Verkaufswert der Stufe %1: %2")
            .arg(Stufenname(h), TalerMitPunkt(StufenErloes(f, h)));
    // Reached only when this shop has no level itself. Levels elsewhere in the owner's complete
    // chain still block the sale, so no amount is named.
    if (KetteKomplett(f, Spiel.Feld[f].Besitzer) && KetteAusgebaut(f))
        return QStringLiteral("Verkaufen erst, wenn die Kette keine Stufen mehr hat");
    return QStringLiteral("Verkaufswert: %1").arg(TalerMitPunkt(GeschaeftsErloes(f)));
}
} // namespace

QString TalerMitPunkt(int64_t betrag) {
    return Tausender(betrag) + QStringLiteral(" Taler");
}

// Builds the text line by line, and an action field ends after its second line. A number outside
// the board gives an empty text before anything is indexed.
QString Feldauskunft(int f) {
    if (f < 1 || f > AnzahlFelder) return {};
    const Feld& feld = Spiel.Feld[f];
    QStringList zeilen{feld.Name + QStringLiteral(" – ") + ArtName(f)};
    if (!IstGeschaeft(f)) {
        zeilen << Aktion(f);
        return zeilen.join(QLatin1Char('\n'));
    }
    const int b = feld.Besitzer;
    const int h = HoechsteStufe(f);
    if (b == 0)
        zeilen << QStringLiteral("Noch zu haben");
    else
        zeilen << QStringLiteral("Besitzer: %1, %2")
                      .arg(Spiel.Spielername[b],
                           h == 0 ? QStringLiteral("ohne Stufen")
                                  : QStringLiteral("Stufe %1 (%2)").arg(h).arg(Stufenname(h)));
    zeilen << QStringLiteral("Preis: %1, %2").arg(TalerMitPunkt(feld.Preis), MieteHeute(f));
    // The sale line appears only while the owner is on turn, and never for a computer's seat.
    if (b != 0 && b == Spiel.AmZug && !IstRechner(b)) zeilen << Verkaufswert(f);
    return zeilen.join(QLatin1Char('\n'));
}

QString Spielerauskunft(int p) {
    if (p < 1 || p > AnzahlSpieler) return {};
    const Spieler& s = Spiel.Spieler[p];
    QString kopf = Spiel.Spielername[p];
    if (IstRechner(p)) kopf += QStringLiteral(" (Rechner)");
    // Tested before SpieltMit, so that an eliminated player is reported as eliminated whatever
    // that flag says.
    if (s.Verloren) return kopf + QStringLiteral("\nist ausgeschieden");
    if (!s.SpieltMit) return kopf + QStringLiteral("\nspielt nicht mit");
    if (p == Spiel.AmZug) kopf += QStringLiteral(", an der Reihe");
    if (s.ImUrlaub) kopf += QStringLiteral(", im Urlaub");
    // Counted afresh from the owners of the fields, so it follows every purchase, sale and edit
    // without a counter to keep in step.
    int geschaefte = 0;
    for (int f = 1; f <= AnzahlFelder; ++f)
        if (Spiel.Feld[f].Besitzer == p) ++geschaefte;
    // All three texts go into one arg call, which fills the places in a single pass: a player's
    // name containing "%2" is shown as it is. Chained calls would replace it.
    return QStringLiteral("%1\nTaler: %2, Limit: %3\n%4")
        .arg(kopf, TalerMitPunkt(s.Taler), TalerMitPunkt(s.Limit),
             geschaefte == 1 ? QStringLiteral("1 Geschäft") : QStringLiteral("%1 Geschäfte").arg(geschaefte));
}

QString Auskunft(int treffer) {
    // Fields and seats share one numbering: 1 to 38 are fields, 39 to 42 the seats 1 to 4. So 40
    // is seat 2, from 40 - 38.
    if (treffer >= 1 && treffer <= AnzahlFelder) return Feldauskunft(treffer);
    if (treffer > AnzahlFelder && treffer <= AnzahlFelder + AnzahlSpieler)
        return Spielerauskunft(treffer - AnzahlFelder);
    return {};
}

namespace {
// A sentence of the tooltips as a part of a spoken list: no full stop at its end.
QString OhnePunkt(QString satz) {
    if (satz.endsWith(QLatin1Char('.'))) satz.chop(1);
    return satz;
}

// The persons whose pieces stand on field f, as a screen reader should hear them.
QString Figurenauf(int f) {
    // Seats that do not play or are eliminated are passed over, whatever Position they still hold.
    QStringList namen;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = Spiel.Spieler[p];
        if (s.SpieltMit && !s.Verloren && s.Position == f) namen << Spiel.Spielername[p];
    }
    if (namen.isEmpty()) return {};
    // The last name is taken off to stand behind "und": three names become "hier stehen A, B und
    // C", a single one takes the singular. The list must not be empty here, which the return above
    // ensures.
    const QString letzter = namen.takeLast();
    if (namen.isEmpty()) return QStringLiteral("hier steht ") + letzter;
    return QStringLiteral("hier stehen %1 und %2").arg(namen.join(QStringLiteral(", ")), letzter);
}

// The spoken counterpart of Feldauskunft, with the parts joined by commas into one line. It
// indexes the field unchecked and relies on Zugangsname for the range.
QString Feldname(int f) {
    const Feld& feld = Spiel.Feld[f];
    // The quotes of a shop's name are read aloud as words, which nobody says.
    QStringList teile{QString(feld.Name).remove(QLatin1Char('"'))};
    if (!IstGeschaeft(f)) {
        teile << OhnePunkt(Aktion(f));
    } else if (feld.Besitzer == 0) {
        teile << QStringLiteral("zu haben") << QStringLiteral("Preis %1").arg(TalerMitPunkt(feld.Preis))
              << QStringLiteral("Miete %1").arg(TalerMitPunkt(Miete(f)));
    } else {
        const int b = feld.Besitzer;
        const int h = HoechsteStufe(f);
        teile << QStringLiteral("Besitzer %1").arg(Spiel.Spielername[b])
              << (h == 0 ? QStringLiteral("ohne Stufen") : QStringLiteral("Stufe %1").arg(h));
        // The same test as in MieteHeute, so the spoken text and the tooltip agree on whether rent
        // is due.
        if (MietfreiImUrlaub(f))
            teile << QStringLiteral("keine Miete, %1 ist im Urlaub").arg(Spiel.Spielername[b]);
        else
            teile << QStringLiteral("Miete %1").arg(TalerMitPunkt(Miete(f)));
    }
    // The mark is announced for shops only; on an action field it is ignored.
    if (feld.Markiert && IstGeschaeft(f)) teile << QStringLiteral("markiert");
    if (const QString figuren = Figurenauf(f); !figuren.isEmpty()) teile << figuren;
    return teile.join(QStringLiteral(", "));
}

// Like Spielerauskunft it tests Verloren before SpieltMit, and for both it stops before the money.
// Seat p must be 1 to 4, which Zugangsname ensures.
QString Bereichsname(int p) {
    const Spieler& s = Spiel.Spieler[p];
    QStringList teile{Spiel.Spielername[p]};
    if (IstRechner(p)) teile << QStringLiteral("Rechner");
    if (s.Verloren) return (teile << QStringLiteral("ausgeschieden")).join(QStringLiteral(", "));
    if (!s.SpieltMit) return (teile << QStringLiteral("spielt nicht mit")).join(QStringLiteral(", "));
    if (p == Spiel.AmZug) teile << QStringLiteral("an der Reihe");
    if (s.ImUrlaub) teile << QStringLiteral("im Urlaub");
    // "Taler" is spoken once, after the cash; the limit follows as a bare number.
    teile << TalerMitPunkt(s.Taler) << QStringLiteral("Limit %1").arg(Tausender(s.Limit));
    return teile.join(QStringLiteral(", "));
}
} // namespace

// Must split the numbers exactly as Auskunft does, or the screen reader would name another place
// than the tooltip. Anything outside 1 to 42 gives an empty text.
QString Zugangsname(int treffer) {
    if (treffer >= 1 && treffer <= AnzahlFelder) return Feldname(treffer);
    if (treffer > AnzahlFelder && treffer <= AnzahlFelder + AnzahlSpieler)
        return Bereichsname(treffer - AnzahlFelder);
    return {};
}

QString Wuerfelname(int a, int b) {
    // One face outside 1 to 6 is enough, so a blank die (0) beside a 5 still counts as not thrown.
    if (a < 1 || a > 6 || b < 1 || b > 6) return QStringLiteral("Würfel: noch nicht geworfen");
    return QStringLiteral("Würfel: %1 und %2").arg(a).arg(b);
}
