// Taking back a step: the game restored, the board drawn for it.
#include "shell/Rueckgaengig.h"

#include "chronik/Chronik.h"
#include "model/Geld.h"
#include "model/Schritte.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shell/LadenSpeichern.h"
#include "turn/Spielzug.h"

void Rueckgaengig() {
    std::optional<Schritt> schritt = SchrittZuruecknehmen();
    if (!schritt) return;
    Spielstand* vorher = &schritt->Vorher;
    // The chronicle keeps what happened and books the way back as one entry.
    Geldaenderung& zurueck = OffeneBuchung();
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const auto i = static_cast<std::size_t>(p);
        zurueck.Taler[i] += static_cast<int64_t>(vorher->Spieler[p].Taler) - Spiel.Spieler[p].Taler;
        zurueck.Limit[i] += static_cast<int64_t>(vorher->Spieler[p].Limit) - Spiel.Spieler[p].Limit;
    }
    zurueck.Jackpot += static_cast<int64_t>(vorher->Jackpot) - Spiel.Jackpot;
    Spiel = std::move(*vorher);
    const bool benannt = !schritt->Was.isEmpty();
    // Named after the seat that took the step: after a purchase the turn may have passed on.
    const int wer = schritt->Wer >= 1 && schritt->Wer <= AnzahlSpieler ? schritt->Wer : Spiel.AmZug;
    ChronikEintragen(Ereignis::Rueckgaengig, wer, 0,
                     QString::fromUtf8("%1 nimmt %2 zurück.")
                         .arg(Spiel.Spielername[wer], benannt
                                                          ? schritt->Artikel + QLatin1Char(' ') + schritt->Was
                                                          : QStringLiteral("den letzten Schritt")));
    Rahmen().Statuszeile(QString::fromUtf8("Rückgängig: %1")
                             .arg(benannt ? schritt->Was : QStringLiteral("der letzte Schritt")));
    // As after loading, but the dice keep their faces and the marks stay: a throw would clear them.
    Brett().SpielfeldNeuZeichnen();
    SpielstandAufsBrett();
    for (int f = 1; f <= AnzahlFelder; ++f)
        if (Spiel.Feld[f].Markiert) Brett().MarkierungZeichnen(f);
    WuerfelKnopfSetzen(true);
    Rahmen().FensterAuffrischen();
}
