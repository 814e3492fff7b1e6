// Elimination, end of game and new game.
#include "turn/Spielende.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "persistence/Einstellungen.h"
#include "persistence/Rangliste.h"
#include "platform/Port.h"
#include "turn/Spielzug.h"

// Takes a player who cannot pay out of the game, decides whether the game goes on and starts the
// next one. Elimination works on the seat AmZug: it marks the player as lost, hands back the shops
// and then counts who is left. Too few players, or none but computers, lead to the end of the
// game, which sets Spiel.SpielEnde. The turn command reads that flag after the throw and calls for
// a new game. Endregeln changes this path for games without a watching person.
Spielendregeln Endregeln;

namespace {
QString AusscheidenText(int Grund, const QString& n) {
    switch (Grund) {
    case 1:
        return n + QString::fromUtf8(" mußte leider die Runde der Spielenden verlassen...") +
               QStringLiteral("\r") + QString::fromUtf8("Und das nur wegen dieser blöden Rechnung,") +
               QStringLiteral("\r") + QString::fromUtf8("die nicht bezahlt werden konnte.");
    case 2:
        return n + QString::fromUtf8(" hatte das Pech, im falschen Moment ") +
               QString::fromUtf8("auf dem falschen Feld mit dem falschen Text zu landen ") +
               QString::fromUtf8("und die dort verlangte Gebühr nicht zahlen zu können. ") +
               QString::fromUtf8("Ein Spieler weniger...");
    case 3:
        // Reason 3 covers two cases, and the option FragenStellen decides which text fits: the
        // quiz when questions are on, the tax office when they are off.
        if (Spiel.FragenStellen)
            return n + QString::fromUtf8(" gehört scheinbar zu den Spielern, ") +
                   QString::fromUtf8("die nicht mit großer Allgemeinbildung gesegnet wurden ") +
                   QString::fromUtf8("und dazu noch nicht einmal in der Lage sind, 1000 Taler ") +
                   QString::fromUtf8("zu bezahlen. Also dann, ") + n + QString::fromUtf8(", ab auf die ") +
                   QString::fromUtf8("Zuschauerbank !");
        return n + QString::fromUtf8(" mußte leider die grausame Brutalität der ") +
               QString::fromUtf8("Kaufradianischen Finanzbehörde erfahren und wurde ") +
               QString::fromUtf8("einfach wegen Steuerverzuges aus dem Spiel geworfen.");
    // Takes reason 4 and also any number without a case, so a text always comes back.
    default:
        return n + QString::fromUtf8(" ist dem Spieltrieb verfallen ") +
               QString::fromUtf8("und machte so viel Schulden, daß die ") +
               QString::fromUtf8("Gläubiger etwas unsanfte Methoden anwenden mußten, ") +
               QString::fromUtf8("um an ihr Geld zu kommen. Die Folge: Ein ") +
               QString::fromUtf8("weiteres Mitspielen von ") + n + QString::fromUtf8(" ist nicht ") +
               QString::fromUtf8("möglich...");
    }
}

int Mitspielende() {
    int n = 0;
    for (const Spieler& s : Spiel.Spieler) n += s.SpieltMit ? 1 : 0;
    return n;
}
} // namespace

// Call it while AmZug is still the losing seat, since the name, the picture and the shops are all
// found through it.
void Ausscheiden(int Grund) {
    Spieler& s = Aktiver();
    s.SpieltMit = false;
    s.Verloren = true;
    // A double in this throw has raised the counter, and NaechsterSpieler keeps the turn with a
    // seat whose counter is not 0. Zero lets the turn pass on.
    s.Zaehler = 0;
    Brett().VerliererZeigen(Spiel.AmZug);
    Meldung(Kuerzen(AusscheidenText(Grund, AktiverName()), 255), QStringLiteral("Looser !!!"), Symbol::Stop);
    GeschaefteFreigeben();
    const int mit = Mitspielende();
    // Checked before Endregeln.JederSitzZaehlt, so that variant also ends once one seat is left.
    if (mit < 2) {
        SpielBeenden(true);
        return;
    }
    if (Endregeln.JederSitzZaehlt) return;
    int rechner = 0;
    for (const Spieler& t : Spiel.Spieler) rechner += (t.SpieltMit && t.Automatisch) ? 1 : 0;
    // With one person and two computers left, 2 >= 3 fails and play goes on. When that person
    // drops out, 2 >= 2 ends the game without a winner.
    if (rechner >= mit) SpielBeenden(false);
}

// Fields of other owners stay untouched; a player without shops changes nothing.
void GeschaefteFreigeben() {
    for (int f = 1; f <= AnzahlFelder; ++f) {
        Feld& feld = Spiel.Feld[f];
        if (feld.Besitzer != Spiel.AmZug) continue;
        feld.Besitzer = 0;
        AusbauSetzen(f, 0);
        feld.Aufschlag = 0;
        feld.AnfrageErlaubt = true;
        Brett().BesitzerAnzeigen(f, true);
        Brett().AusbauAnzeigen(0, f);
    }
}

void SpielBeenden(bool MitSieger) {
    if (Endregeln.Still) {
        Spiel.SpielEnde = true;
        return;
    }
    // Stays 0 when no seat takes part any more.
    int sieger = 0;
    for (int p = 1; p <= AnzahlSpieler; ++p)
        if (Spiel.Spieler[p].SpieltMit) sieger = p;
    QString text;
    if (MitSieger && sieger != 0) {
        text =
            Kuerzen(Spiel.Spielername[sieger] + QString::fromUtf8(" ist mal wieder am besten, schönsten, ") +
                        QString::fromUtf8("glücklichsten und gerissensten und damit ") +
                        QString::fromUtf8("GEWINNER dieses Spieles. Aber ob dieser Sieg ") +
                        QString::fromUtf8("auch für einen Platz in der umworbensten ") +
                        QString::fromUtf8("Rangliste von ganz Kaufradien reicht ? Mal ") +
                        QString::fromUtf8("schauen..."),
                    240);
    } else if (MitSieger) {
        // The only seat has left: nobody can be named, and no computer has won either.
        text = QString::fromUtf8("Dieses Spiel endet ohne Gewinner.");
    } else {
        text = QString::fromUtf8("Es hat sich auch diesmal wieder eindeutig bestätigt: Computer sind einfach "
                                 "die besseren Kaufrado-Spieler ??"
                                 "! Oder wie erklären Sie sonst Ihre peinliche "
                                 "Niederlage ???");
    }
    Meldung(text, QStringLiteral("Ende dieses Spiels"), Symbol::Information);
    RanglisteZeigen(true);
    Spiel.SpielEnde = true;
}

void NeuesSpiel() {
    // Position 0 means that seat 1 has not moved yet, so nothing is asked then, nor after a
    // finished game.
    if (!Spiel.SpielEnde && Spiel.Spieler[1].Position != 0) {
        Dialoge().Piepen(Ton::Frage);
        if (!FrageJaNein(QStringLiteral("Aktuelles Spiel abbrechen ?"),
                         QStringLiteral("Neues Spiel starten")))
            return;
    }
    SpielZuruecksetzen(false);
    EinstellungenLesen();
    Spiel.LeereWuerfelZeigen = false;
    SpielfeldNeuZeichnen();
}

void SpielfeldNeuZeichnen() {
    Brett().SpielfeldNeuZeichnen();
    WuerfelKnopfSetzen(true);
    // With true nothing is thrown: marked fields are unmarked and the dice show 0 and 0, while the
    // double counters stay as they are.
    WuerfelWerfen(true);
}
