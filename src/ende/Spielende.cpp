// Elimination and the end of the game.
#include "ende/Spielende.h"

#include "chronik/Chronik.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "persistence/Rangliste.h"
#include "platform/Port.h"
#include "sitze/Entscheider.h"

namespace {
constexpr int AbschiedLaenge = 255;
constexpr int SiegerLaenge = 240;

// The elimination messages by reason: what follows the player's name, and for two of them what follows
// its second mention.
constexpr QStringView MieteAbschied = u" mußte leider die Runde der Spielenden verlassen..."
                                      u"\r"
                                      u"Und das nur wegen dieser blöden Rechnung,"
                                      u"\r"
                                      u"die nicht bezahlt werden konnte.";
constexpr QStringView PostAbschied = u" hatte das Pech, im falschen Moment "
                                     u"auf dem falschen Feld mit dem falschen Text zu landen "
                                     u"und die dort verlangte Gebühr nicht zahlen zu können. "
                                     u"Ein Spieler weniger...";
constexpr QStringView FrageAbschied = u" gehört scheinbar zu den Spielern, "
                                      u"die nicht mit großer Allgemeinbildung gesegnet wurden "
                                      u"und dazu noch nicht einmal in der Lage sind, 1000 Taler "
                                      u"zu bezahlen. Also dann, ";
// Follows the second mention of the name directly, hence the comma at its start where the other
// endings begin with a space.
constexpr QStringView FrageAbschiedSchluss = u", ab auf die "
                                             u"Zuschauerbank !";
constexpr QStringView SteuerAbschied = u" mußte leider die grausame Brutalität der "
                                       u"Kaufradianischen Finanzbehörde erfahren und wurde "
                                       u"einfach wegen Steuerverzuges aus dem Spiel geworfen.";
constexpr QStringView KasinoAbschied = u" ist dem Spieltrieb verfallen "
                                       u"und machte so viel Schulden, daß die "
                                       u"Gläubiger etwas unsanfte Methoden anwenden mußten, "
                                       u"um an ihr Geld zu kommen. Die Folge: Ein "
                                       u"weiteres Mitspielen von ";
constexpr QStringView KasinoAbschiedSchluss = u" ist nicht "
                                              u"möglich...";

// The end of the game: after the winner's name, without a winner, and when the computers have won.
constexpr QStringView Sieger = u" ist mal wieder am besten, schönsten, "
                               u"glücklichsten und gerissensten und damit "
                               u"GEWINNER dieses Spieles. Aber ob dieser Sieg "
                               u"auch für einen Platz in der umworbensten "
                               u"Rangliste von ganz Kaufradien reicht ? Mal "
                               u"schauen...";
constexpr QStringView OhneSieger = u"Dieses Spiel endet ohne Gewinner.";
constexpr QStringView Niederlage =
    u"Es hat sich auch diesmal wieder eindeutig bestätigt: Computer sind einfach "
    u"die besseren Kaufrado-Spieler ??"
    u"! Oder wie erklären Sie sonst Ihre peinliche "
    u"Niederlage ???";

// The quiz field is the one reason with two wordings: with questions switched on the player is
// mocked for poor knowledge, with them off the same Grund::Frage reads as unpaid tax. For Frage
// and Kasino the name n goes in twice, because their texts are split around its second mention.
QString AusscheidenText(Grund grund, const QString& n) {
    switch (grund) {
    case Grund::Miete:
        return Text({n, MieteAbschied}, AbschiedLaenge);
    case Grund::Post:
        return Text({n, PostAbschied}, AbschiedLaenge);
    case Grund::Frage:
        if (Optionen.FragenStellen) return Text({n, FrageAbschied, n, FrageAbschiedSchluss}, AbschiedLaenge);
        return Text({n, SteuerAbschied}, AbschiedLaenge);
    case Grund::Kasino:
        return Text({n, KasinoAbschied, n, KasinoAbschiedSchluss}, AbschiedLaenge);
    }
    // Reached only by a value outside the four reasons; the message is then empty, but the
    // elimination still runs its course.
    return {};
}

int Mitspielende() {
    int n = 0;
    for (const Spieler& s : Spiel.Spieler) n += s.SpieltMit ? 1 : 0;
    return n;
}
} // namespace

// Takes the player whose turn it is out of the game. No seat is passed in, so Spiel.AmZug must
// still point to the one who cannot pay. The seat is marked first, then announced, then stripped
// of its shops, and only after that is it decided whether the game goes on.
void Ausscheiden(Grund grund) {
    Spieler& s = Aktiver();
    // Cleared before Mitspielende counts below, so that the count holds only those who remain.
    s.SpieltMit = false;
    s.Verloren = true;
    s.Zaehler = 0;
    Klang(Klangereignis::Ausscheiden);
    Brett().VerliererZeigen(Spiel.AmZug);
    Meldung(AnAlle, AusscheidenText(grund, AktiverName()), QStringLiteral("Looser !!!"), Symbol::Stop);
    // Finds the shops by Spiel.AmZug, so it has to run before the turn passes to anyone else.
    GeschaefteFreigeben();
    ChronikEintragen(Ereignis::Ausscheiden, 0, [&] {
        return QStringLiteral("%1 scheidet aus; die Geschäfte gehen an die Stadtbank zurück.")
            .arg(AktiverName());
    });
    const int mit = Mitspielende();
    // With two in play and one leaving, mit is 1 and the last seat wins. When a lone seat leaves,
    // mit is 0 and the same call ends the game without a name.
    if (mit < 2) {
        SpielBeenden(true);
        return;
    }
    // With this rule on, a game among computer seats alone runs until fewer than two are left; the
    // count below would end it at the first elimination.
    if (Endregeln.JederSitzZaehlt) return;
    // A person whose seat the computer plays only while that person is away still counts as a person.
    int rechner = 0;
    for (int p = 1; p <= AnzahlSpieler; ++p)
        rechner += (Spiel.Spieler[p].SpieltMit && Spiel.Spieler[p].Automatisch) ? 1 : 0;
    // Example: one person against two computers. If the person leaves, mit and rechner are both 2
    // and the computers have won; if a computer leaves instead, rechner is 1 against 2 and play
    // goes on.
    if (rechner >= mit) SpielBeenden(false);
}

// Gives back each field that belongs to the player at turn, without any payment. Besides the
// owner, the development, the surcharge and the block on requests are reset, so that the next
// buyer inherits nothing from the loser.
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

// From Ausscheiden, true means that fewer than two seats are left, false that only computers
// remain. The winner is looked up here, so SpieltMit must be up to date before the call.
void SpielBeenden(bool MitSieger) {
    // A silent game gets the flag and nothing else: no sound, message, chronicle entry or ranking
    // list.
    if (Endregeln.Still) {
        Spiel.SpielEnde = true;
        return;
    }
    // The loop keeps the highest number still playing, which is the winner because at most one
    // seat is left when Ausscheiden passes true. It stays 0 when nobody plays, and after a defeat
    // the number found is not used.
    int sieger = 0;
    for (int p = 1; p <= AnzahlSpieler; ++p)
        if (Spiel.Spieler[p].SpieltMit) sieger = p;
    QString text;
    if (MitSieger && sieger != 0)
        text = Text({Spiel.Spielername[sieger], Sieger}, SiegerLaenge);
    else if (MitSieger)
        text = OhneSieger.toString(); // the only seat has left: nobody can be named, and no computer has won
    else
        text = Niederlage.toString();
    Klang(Klangereignis::Spielende);
    Meldung(AnAlle, text, QStringLiteral("Ende dieses Spiels"), Symbol::Information);
    // A defeat by the computers and a game that nobody survives share the second sentence here,
    // although their messages differ.
    ChronikEintragen(Ereignis::Spielende, 0, 0,
                     MitSieger && sieger != 0
                         ? QStringLiteral("Das Spiel ist aus: %1 gewinnt.").arg(Spiel.Spielername[sieger])
                         : QStringLiteral("Das Spiel ist aus, ohne Sieger."));
    RanglisteZeigen(true);
    Spiel.SpielEnde = true;
}
