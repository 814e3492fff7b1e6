// libFuzzer: the settings file from any bytes. A refused file leaves every value and is kept as
// Kaufrado.cfg.defekt by the next write; a taken one keeps seat 1 a person in the game and comes back the
// same after writing and reading.
#include "Gemeinsam.h"

#include "persistence/Einstellungen.h"

namespace {
using namespace fuzz;

// Lays the input down as the settings file, reads it and follows one of two paths, depending on
// whether the reader takes it. Werte turns the seats and options into text lines, so that states
// before and after a step can be compared and printed. The relative name works because Einrichten
// has already moved into the harness's own directory.
const QString Datei = QStringLiteral("Kaufrado.cfg");

QStringList Werte() {
    QStringList z;
    for (int p = 1; p <= AnzahlSpieler; ++p)
        z << QStringLiteral("%1 %2 %3 ")
                     .arg(p)
                     .arg(int(Spiel.Spieler[p].SpieltMit))
                     .arg(int(Spiel.Spieler[p].Automatisch)) +
                 Spiel.Spielername[p];
    z << QStringLiteral("%1 %2 %3")
             .arg(int(Optionen.GeldImUrlaub))
             .arg(int(Optionen.FragenStellen))
             .arg(int(Optionen.AutodialogeZeigen));
    return z;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Neu();
    const QByteArray eingabe = Bytes(daten, n);
    // The directory outlives each input, so a copy kept for an earlier one would spoil the check
    // below that a readable file leaves none.
    QFile::remove(Datei + QStringLiteral(".defekt"));
    Hinlegen(Datei, eingabe);
    const QStringList vorher = Werte();
    if (!EinstellungenLesen()) {
        // Compared with the snapshot taken just before reading, this catches a reader that stores
        // some values and then gives up.
        Pruefen(Werte() == vorher, "halb gelesene Werte", Zeilen(Werte()));
        // The size is tested first, so index 1 exists when it is read.
        Pruefen(Mitschrift().size() == 2 && Mitschrift()[1].contains(QStringLiteral("nicht geladen")),
                "nicht die Lesewarnung", Zeilen(Mitschrift()));
        // Must run while the damaged file is still in place, since this write is what has to set
        // it aside.
        Pruefen(EinstellungenSchreiben(), "Schreiben gescheitert", Zeilen(Mitschrift()));
        Pruefen(Inhalt(Datei + QStringLiteral(".defekt")) == eingabe,
                "die beschädigte Datei ist nicht bewahrt");
        // Drops the expected warning, so that a failure of the next read prints only its own
        // messages.
        Mitschrift().clear();
        Pruefen(EinstellungenLesen(), "die neue Datei ist nicht lesbar", Zeilen(Mitschrift()));
        return 0;
    }
    Pruefen(Mitschrift().isEmpty(), "eine Meldung beim Lesen", Zeilen(Mitschrift()));
    Pruefen(Spiel.Spieler[1].SpieltMit && !Spiel.Spieler[1].Automatisch, "Sitz 1 ist keine Person im Spiel");
    for (int p = 1; p <= AnzahlSpieler; ++p)
        Pruefen(Spiel.Spielername[p].size() <= MaxNamenLaenge, "Name zu lang", Spiel.Spielername[p]);
    const QStringList gelesen = Werte();
    Pruefen(EinstellungenSchreiben(), "Schreiben gescheitert", Zeilen(Mitschrift()));
    Pruefen(!QFile::exists(Datei + QStringLiteral(".defekt")), "eine lesbare Datei als beschädigt bewahrt");
    // Puts the start-up values back, so that the comparison can succeed only with what the file
    // supplies, not with what was still in memory.
    SpielZuruecksetzen(true);
    Pruefen(EinstellungenLesen(), "die geschriebene Datei ist nicht lesbar");
    Pruefen(Werte() == gelesen, "geschrieben und gelesen nicht gleich",
            Zeilen(Werte()) + QStringLiteral("\nstatt\n") + Zeilen(gelesen));
    return 0;
}
