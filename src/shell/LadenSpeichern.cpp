// Commands 101 and 102 and a game named on the command line: the file dialogs, loading with its checks and
// the redraw after it, saving with the chronicle beside the game.
#include "shell/LadenSpeichern.h"

#include "chronik/Chronik.h"
#include "model/Spielstand.h"
#include "persistence/Chronikdatei.h"
#include "persistence/Spielstanddatei.h"
#include "platform/Port.h"
#include "shell/Sicherung.h"
#include "turn/NeuesSpiel.h"

#include <QFileInfo>

namespace {
void DateiFehler(bool Laden) {
    Dialoge().Piepen(AnAlle, Ton::Einfach);
    Meldung(AnAlle,
            Laden ? QStringLiteral("Sorry, da ist was beim Laden schief gegangen.")
                  : QStringLiteral("Sorry, da ist was beim Speichern schief gegangen."),
            QStringLiteral("Fehler"), Symbol::Stop);
}

// The game itself is saved and counts as saved; only its story beside it is missing, or an older one stays
// there that no longer belongs to it. The player should know before the next load shows less.
void ChronikFehlt(const QString& pfad) {
    Meldung(
        AnAlle,
        QString::fromUtf8("Das Spiel ist gespeichert, nur der Spielverlauf dazu nicht: „%1“ ließ sich nicht "
                          "schreiben. Beim nächsten Laden fehlt er daher.")
            .arg(QFileInfo(ChronikdateiPfad(pfad)).fileName()),
        QStringLiteral("Hinweis"), Symbol::Ausruf);
}

// Loads Dateiname by the rules of a loaded game.
void GewaehlteDateiLaden() {
    if (!SpielstandEinlesen(Dateiname)) {
        DateiFehler(true);
        return;
    }
    GeladenesSpielBeginnen(Dateiname);
    // The status bar tells of the load, not of the last report of the game before.
    Rahmen().Statuszeile(QString::fromUtf8("Spiel „%1“ geladen.").arg(QFileInfo(Dateiname).fileName()));
}

// The question before a game under way gives way to a loaded one; true when the player lets it go.
bool AktuellesSpielAbbrechen() {
    Dialoge().Piepen(AnAlle, Ton::Frage);
    return FrageJaNein(AnAlle, QStringLiteral("Aktuelles Spiel abbrechen ?"), QStringLiteral("Spiel laden"));
}
} // namespace

void SpielstandAufsBrett() {
    for (int i = 1; i <= AnzahlFelder; ++i) {
        if (Spiel.Feld[i].Besitzer != 0) Brett().BesitzerAnzeigen(i, false);
        if (Spiel.Feld[i].Ausbau[1]) Brett().AusbauAnzeigen(HoechsteStufe(i), i);
    }
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        if (Spiel.Spieler[p].ImUrlaub) Brett().UrlaubsbildZeigen(p);
        if (Spiel.Spieler[p].Verloren) Brett().VerliererZeigen(p);
    }
}

void GeladenesSpielZeichnen() {
    SpielfeldNeuZeichnen();
    SpielstandAufsBrett();
    Rahmen().FensterAuffrischen();
}

namespace {
void LadenEintragen(const QString& pfad) {
    ChronikBeginnen(Ereignis::Laden,
                    QStringLiteral("Das Spiel %1 ist geladen.")
                        .arg(QStringLiteral("„") + QFileInfo(pfad).fileName() + QStringLiteral("“")));
}
} // namespace

void GeladenesSpielBeginnen(const QString& pfad) {
    LadenEintragen(pfad);
    ChronikdateiLesen(pfad);
    GeladenesSpielZeichnen();
}

void GeladenesSpielBeginnen(const QString& pfad, Chronikstand chronik) {
    LadenEintragen(pfad);
    ChronikFortsetzen(std::move(chronik));
    GeladenesSpielZeichnen();
}

bool DateiDialog(bool Laden) {
    const DateiWahl wahl = Dialoge().DateiDialog(AnAlle, Laden, Dateiname);
    if (wahl.Ergebnis == DateiErgebnis::Abgebrochen) return false;
    if (wahl.Ergebnis == DateiErgebnis::Gewaehlt && !wahl.Pfad.isEmpty()) {
        Dateiname = wahl.Pfad;
        return true;
    }
    DateiFehler(Laden);
    return false;
}

void SpielSpeichern() {
    if (!DateiDialog(false)) return;
    if (!SpielstandSchreiben(Dateiname))
        DateiFehler(false);
    else if (!ChronikdateiSchreiben(Dateiname))
        ChronikFehlt(Dateiname);
}

void SpielLaden() {
    if (Spiel.Spieler[1].Position != 0 && !AktuellesSpielAbbrechen()) return;
    if (!DateiDialog(true)) return;
    GewaehlteDateiLaden();
}

void SpielLadenAus(const QString& pfad) {
    // A game continued after a crash is saved nowhere else: the player who just chose to continue it is
    // asked before the named file replaces it, as the menu asks.
    if (SicherungFortgesetzt() && !AktuellesSpielAbbrechen()) return;
    // The path is then offered by the next file dialog, as if it had been chosen there.
    Dateiname = pfad;
    GewaehlteDateiLaden();
}
