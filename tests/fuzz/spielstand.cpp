// libFuzzer: a saved game from any bytes. A refused file leaves the game as it was; a taken one keeps every
// rule, is saved and loaded back unchanged, and then 40 turns are played at random with the rules checked
// after each and a save and reload every ten.
#include "Gemeinsam.h"

#include "shell/Befehle.h"
#include "shell/LadenSpeichern.h"
#include "skript/Drehbuch.h"

#include <QRegularExpression>
#include <functional>
#include <random>

namespace {
using namespace fuzz;

const QString LadeFehler =
    QStringLiteral("MELDUNG «Fehler» Stop OK: Sorry, da ist was beim Laden schief gegangen.");
const QString SpeicherFehler =
    QStringLiteral("MELDUNG «Fehler» Stop OK: Sorry, da ist was beim Speichern schief gegangen.");

void Waehlen(const QString& pfad) {
    Skriptplattform().Dialoge[QStringLiteral("DateiDialog")].push_back({QStringLiteral("Datei"), pfad});
}

// True when the file was taken.
bool Laden(const QString& pfad) {
    if (Spiel.Spieler[1].Position != 0) Skriptplattform().Antworten.push_front(true);
    Waehlen(pfad);
    Mitschrift().clear();
    SpielLaden();
    return !Mitschrift().contains(LadeFehler);
}

void Speichern(const QString& pfad) {
    Waehlen(pfad);
    Mitschrift().clear();
    SpielSpeichern();
    Pruefen(!Mitschrift().contains(SpeicherFehler), "Speichern gescheitert", Zeilen(Mitschrift()));
}

// The state as a load leaves it: marks, trade requests, the chosen field and the end flag as after a reset.
QStringList WieGeladen(QStringList z) {
    static const QRegularExpression gewaehlt(QStringLiteral("GewaehltesFeld=\\d+"));
    static const QRegularExpression ende(QStringLiteral("SpielEnde=\\d"));
    for (QString& zeile : z) {
        zeile.replace(QStringLiteral("Markiert=1"), QStringLiteral("Markiert=0"));
        zeile.replace(QStringLiteral("AnfrageErlaubt=0"), QStringLiteral("AnfrageErlaubt=1"));
        zeile.replace(gewaehlt, QStringLiteral("GewaehltesFeld=0"));
        zeile.replace(ende, QStringLiteral("SpielEnde=0"));
    }
    return z;
}

// What the game saves is taken back and gives the same state and the same bytes again.
void Rundreise(const char* wann) {
    const QStringList vorher = WieGeladen(ZustandZeilen());
    Speichern(QStringLiteral("hin.ksp"));
    Pruefen(Laden(QStringLiteral("hin.ksp")), wann, QStringLiteral("ein gespeichertes Spiel wird abgelehnt"));
    Pruefen(ZustandZeilen() == vorher, wann,
            QStringLiteral("nach Speichern und Laden:\n") + Zeilen(ZustandZeilen()) +
                QStringLiteral("\nvorher:\n") + Zeilen(vorher));
    Speichern(QStringLiteral("her.ksp"));
    Pruefen(Inhalt(QStringLiteral("hin.ksp")) == Inhalt(QStringLiteral("her.ksp")), wann,
            QStringLiteral("zweimal gespeichert, verschiedene Bytes"));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Neu();
    const QByteArray eingabe = Bytes(daten, n);
    Hinlegen(QStringLiteral("eingabe.ksp"), eingabe);
    const QStringList vorher = ZustandZeilen();
    if (!Laden(QStringLiteral("eingabe.ksp"))) {
        Pruefen(ZustandZeilen() == vorher, "eine abgelehnte Datei hat das Spiel verändert");
        return 0;
    }
    Pruefen(SpielstandIstOk(Spiel, Pruefung::ZwischenBefehlen), "geladen",
            SpielstandFehler(Spiel, Pruefung::ZwischenBefehlen));
    Rundreise("gleich nach dem Laden");

    // The turns, silent and at random, the dice and every answer drawn from the input's own seed.
    std::mt19937_64 rng(std::hash<std::string_view>{}(std::string_view(eingabe.constData(), n)));
    Skriptplattform().Zufallsantworten = &rng;
    for (int zug = 1; zug <= 40; ++zug) {
        Beschleuniger(Beschleunigerbefehl::Wuerfeln);
        Pruefen(SpielstandIstOk(Spiel, Pruefung::ZwischenBefehlen), "nach einem Zug",
                SpielstandFehler(Spiel, Pruefung::ZwischenBefehlen));
        if (zug % 10 == 0) Rundreise("im Spiel");
    }
    return 0;
}
