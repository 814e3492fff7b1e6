// Taking back a step: the game restored, the board drawn for it.
#include "shell/Rueckgaengig.h"

#include "model/Schritte.h"
#include "model/Spielstand.h"
#include "persistence/Spielstanddatei.h"
#include "platform/Port.h"
#include "turn/Spielzug.h"

void Rueckgaengig() {
    std::optional<Spielstand> vorher = SchrittZuruecknehmen();
    if (!vorher) return;
    // The options, the display flags and the start places belong to the program, not to the step.
    vorher->FragenStellen = Spiel.FragenStellen;
    vorher->GeldImUrlaub = Spiel.GeldImUrlaub;
    vorher->AutodialogeZeigen = Spiel.AutodialogeZeigen;
    vorher->LeereWuerfelZeigen = Spiel.LeereWuerfelZeigen;
    vorher->FigurUnterwegs = Spiel.FigurUnterwegs;
    vorher->KasinoOffen = Spiel.KasinoOffen;
    vorher->Startplatz = Spiel.Startplatz;
    Spiel = std::move(*vorher);
    // As after loading, but the dice keep their faces and the marks stay: a throw would clear them.
    Brett().SpielfeldNeuZeichnen();
    SpielstandAufsBrett();
    for (int f = 1; f <= AnzahlFelder; ++f)
        if (Spiel.Feld[f].Markiert) Brett().MarkierungZeichnen(f);
    WuerfelKnopfSetzen(true);
    Rahmen().FensterAuffrischen();
}
