// libFuzzer: the chronicle beside a saved game from any bytes after its header, so that the checksum
// matches and the reader goes deep. A refused file leaves the chronicle begun by the load; a taken one
// holds only what the game can show, follows the load, is saved and taken back unchanged, and 20 turns
// are played on with it; what they made of it is saved and taken back unchanged again.
#include "Gemeinsam.h"

#include "chronik/Chronik.h"
#include "persistence/Chronikdatei.h"
#include "persistence/Spielstanddatei.h"
#include "shell/LadenSpeichern.h"

#include <QCryptographicHash>
#include <functional>
#include <random>

namespace {
using namespace fuzz;

const QString Ksp = QStringLiteral("partie.ksp");

void Laden() {
    if (Spiel.Spieler[1].Position != 0) Skriptplattform().Antworten.push_front(true);
    Skriptplattform().Dialoge[QStringLiteral("DateiDialog")].push_back({QStringLiteral("Datei"), Ksp});
    Mitschrift().clear();
    SpielLaden();
    Pruefen(Mitschrift().last().startsWith(QStringLiteral("DIALOG DateiDialog Laden")),
            "eine Chronik verdirbt das Laden", Zeilen(Mitschrift()));
}

// The game under way after the entry that began it (the load), with its rounds and fortunes.
QStringList Chronikzeilen() {
    QStringList z;
    for (const Rundenstand& r : Chronik.Verlauf) {
        QString v = QStringLiteral("VERLAUF %1").arg(r.Runde);
        for (std::size_t p = 1; p <= AnzahlSpieler; ++p)
            v += QStringLiteral(" %1/%2").arg(r.Vermoegen[p]).arg(r.ImSpiel[p]);
        z << v;
    }
    for (std::size_t i = Chronik.Beginn + 1; i < Chronik.Eintraege.size(); ++i)
        z << ChronikZeile(Chronik.Eintraege[i]);
    z << QStringLiteral("RUNDE %1 %2").arg(Chronik.Runde).arg(Chronik.LetzterSitz);
    return z;
}

// Saved with the game and loaded again: the same story after the second load's entry.
void SpeichernUndLaden(const char* wann) {
    const QStringList vorher = Chronikzeilen();
    Skriptplattform().Dialoge[QStringLiteral("DateiDialog")].push_back({QStringLiteral("Datei"), Ksp});
    SpielSpeichern();
    Laden();
    const QStringList nachher = Chronikzeilen();
    Pruefen(nachher == vorher, wann, Zeilen(nachher) + QStringLiteral("\nvorher:\n") + Zeilen(vorher));
}

// Everything a view reads stays in its range.
void Stimmig(const char* wann) {
    Pruefen(Chronik.Runde >= 1 && Chronik.LetzterSitz >= 0 && Chronik.LetzterSitz <= AnzahlSpieler, wann,
            Zeilen(Chronikzeilen()));
    for (const Rundenstand& r : Chronik.Verlauf)
        Pruefen(r.Runde >= 0 && r.Runde <= Chronik.Runde, wann, Zeilen(Chronikzeilen()));
    for (const Chronikeintrag& e : Chronik.Eintraege)
        Pruefen(e.Runde >= 1 && e.Runde <= Chronik.Runde && e.Sitz >= 0 && e.Sitz <= AnzahlSpieler &&
                    e.Feld >= 0 && e.Feld <= AnzahlFelder,
                wann, ChronikZeile(e));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Neu();
    ChronikLeeren();
    if (!SpielstandSchreiben(Ksp)) Befund("kein Spielstand");
    const QByteArray summe = QCryptographicHash::hash(Inhalt(Ksp), QCryptographicHash::Sha256).toHex();
    Hinlegen(ChronikdateiPfad(Ksp), "Kaufrado-Chronik 1\nSpielstand " + summe + '\n' + Bytes(daten, n));
    Laden();
    Pruefen(Chronik.Beginn < Chronik.Eintraege.size() &&
                Chronik.Eintraege[Chronik.Beginn].Art == Ereignis::Laden,
            "das Spiel beginnt nicht mit dem Laden", Zeilen(Chronikzeilen()));
    Stimmig("geladen");
    if (Chronik.Eintraege.size() == Chronik.Beginn + 1) return 0; // refused: begun with the load

    SpeichernUndLaden("gespeichert und geladen, eine andere Chronik");

    std::mt19937_64 rng(
        std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(daten), n)));
    Skriptplattform().Zufallsantworten = &rng;
    for (int zug = 1; zug <= 20; ++zug) {
        Beschleuniger(Beschleunigerbefehl::Wuerfeln);
        Stimmig("im Spiel");
    }
    SpeichernUndLaden("weitergespielt, gespeichert und geladen, eine andere Chronik");
    return 0;
}
