// The rounds of blackjack, driven by the casino window's commands.
#include "casino/Blackjack.h"

#include "model/Hilfen.h"
#include "model/Reihe.h"
#include "platform/Port.h"

#include <cstdlib>

namespace {
constexpr std::array<uint8_t, AnzahlKartenbilder> AugenTabelle() {
    // As, König, Dame, Bube, 10 down to 2, each in four suits.
    constexpr std::array<uint8_t, 13> jeBild = {1, 2, 3, 4, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    std::array<uint8_t, AnzahlKartenbilder> augen{};
    for (int k = 1; k <= AnzahlKarten; ++k)
        augen[static_cast<std::size_t>(k)] = jeBild[static_cast<std::size_t>((k - 1) / 4)];
    return augen;
}
} // namespace

const std::array<uint8_t, AnzahlKartenbilder> KartenAugen = AugenTabelle();
Blackjacktisch Tisch;

namespace {
constexpr int Hoechstaugen = 21;
constexpr int BankHaeltAb = 17; // the bank draws while at most this and behind
constexpr int ErsterBankplatz = 12;
constexpr int BankPause = 1000;

QString ErgebnisText(int32_t betrag, const char* gewinn, const char* verlust, const char* keiner) {
    if (betrag == 0) return QString::fromUtf8(keiner);
    return QString::fromUtf8(betrag > 0 ? gewinn : verlust) + Zahl(std::abs(static_cast<int64_t>(betrag))) +
           QStringLiteral(" Taler");
}

QString GesamtText() {
    return ErgebnisText(Tisch.GesamtErgebnis, "Gesamt-Gewinn: ", "Gesamt-Verlust: ", "Kein Gesamt-Gewinn");
}

QString RundenText() {
    return ErgebnisText(Tisch.SpielErgebnis,
                        "Spiel-Gewinn: ", "Spiel-Verlust: ", "Kein Gewinn in diesem Spiel");
}

void AugenAnzeigen() {
    Kasino().AugenAnzeigen(Zahl(Tisch.SpielerAugen) + QString::fromUtf8(" Augen für ") + Tisch.Spielername,
                           Zahl(Tisch.BankAugen) + QString::fromUtf8(" Augen für die Bank"));
}

void SpielKnoepfeZeigen() {
    Kasino().SpielKnoepfeZeigen(!Tisch.BankAmZug,
                                QStringLiteral("Einsatz: ") + Zahl(Tisch.Einsatz) + QStringLiteral(" Taler"),
                                GesamtText());
    AugenAnzeigen();
}

void KasinoMeldung(const char* text, const char* titel) {
    Meldung(QString::fromUtf8(text), QString::fromUtf8(titel), Symbol::Information, Besitzerfenster::Kasino);
}

void StapelAuffuellen() {
    Tisch.Stapel.Werte.fill(true);
}

void RundeBeginnen() {
    StapelAuffuellen();
    Tisch.SpielerAugen = 0;
    Tisch.BankAugen = 0;
    Tisch.KartenPlatz = 1;
    Tisch.BankAmZug = false;
    Tisch.SpielErgebnis = 0;
    Tisch.RundeVorbei = false;
    Kasino().VerdeckteKartenZeigen();
    SpielKnoepfeZeigen();
}

int KarteZiehen() {
    int karte = ZufallGesaet(AnzahlKarten);
    while (karte == 0 || !Tisch.Stapel[karte]) karte = ZufallGesaet(AnzahlKarten);
    Tisch.Stapel[karte] = false;
    Kasino().KarteAuflegen(Tisch.KartenPlatz, karte, Tisch.BankAmZug);
    return KartenAugen[static_cast<std::size_t>(karte)];
}

void RundeBeenden(int32_t betrag, const char* text, const char* titel) {
    Tisch.SpielErgebnis = betrag;
    Tisch.GesamtErgebnis += betrag;
    KasinoMeldung(text, titel);
    Kasino().ErgebnisAnzeigen(RundenText(), GesamtText());
    Tisch.RundeVorbei = true;
}

void NeueRunde(bool Gleichstand) {
    Kasino().Aufraeumen();
    if (Gleichstand) KasinoMeldung("Neuer Versuch bringt neues Glück !?!", "Gleiche Augenzahl");
    RundeBeginnen();
}

void SpielerZieht() {
    Tisch.SpielerAugen += KarteZiehen();
    AugenAnzeigen();
    if (Tisch.SpielerAugen > Hoechstaugen)
        RundeBeenden(-3 * Tisch.Einsatz,
                     "Hey, das war voll daneben !\rMehr als 21 Augen kosten satten dreifachen Einsatz !!!",
                     "Sie haben überreizt !!!");
    else
        ++Tisch.KartenPlatz;
}

void BankSpielt() {
    // The bank draws from a full deck, the player's cards included.
    StapelAuffuellen();
    Tisch.BankAmZug = true;
    Tisch.KartenPlatz = ErsterBankplatz;
    SpielKnoepfeZeigen();
    do {
        Tisch.BankAugen += KarteZiehen();
        AugenAnzeigen();
        Takt().Warten(BankPause);
        ++Tisch.KartenPlatz;
    } while (Tisch.BankAugen <= BankHaeltAb && Tisch.BankAugen < Tisch.SpielerAugen);
    if (Tisch.BankAugen > Hoechstaugen)
        RundeBeenden(3 * Tisch.Einsatz,
                     "Nun ja, auch wenn das nicht Ihr Verdienst war:\rSie gewinnen den dreifachen Einsatz !",
                     "Die Bank hat überreizt");
    else if (Tisch.BankAugen > Tisch.SpielerAugen)
        RundeBeenden(
            -2 * Tisch.Einsatz,
            "Warum sehen Sie das nicht ein:\rDie Bank ist besser und Sie verlieren\rden doppelten Einsatz !",
            "Die Bank hat gewonnen !");
    else if (Tisch.BankAugen < Tisch.SpielerAugen)
        RundeBeenden(2 * Tisch.Einsatz, "Hoppla, das war echt gut !\rSie gewinnen den doppelten Einsatz !",
                     "Sie haben gewonnen");
    else
        NeueRunde(true);
}

void Schliessen() {
    Dialoge().KasinoSchliessen();
    Tisch.Geschlossen = true;
}

void SpielAbbrechen() {
    Dialoge().Piepen(Ton::Einfach);
    KasinoMeldung("Hoppla, ich glaube, da kneift jemand !?\rDas wird nicht billig ... !", "Abbruch");
    Tisch.GesamtErgebnis -= 2 * Tisch.Einsatz;
    Schliessen();
}

// A command acts only while its button is shown and enabled; the abort always acts.
void BefehlAusfuehren(KasinoBefehl befehl) {
    switch (befehl) {
    case KasinoBefehl::Ziehe:
        if (!Tisch.RundeVorbei) SpielerZieht();
        break;
    case KasinoBefehl::Bank:
        if (!Tisch.RundeVorbei) BankSpielt();
        break;
    case KasinoBefehl::Noch:
        if (Tisch.RundeVorbei) NeueRunde(false);
        break;
    case KasinoBefehl::Beenden:
        if (Tisch.RundeVorbei) Schliessen();
        break;
    case KasinoBefehl::Abbruch:
        SpielAbbrechen();
        break;
    }
}
} // namespace

int32_t KasinoSpiel(const QString& Spielername, int32_t Einsatz) {
    Tisch = Blackjacktisch{};
    Tisch.Spielername = Spielername;
    Tisch.Einsatz = Einsatz;
    Dialoge().KasinoOeffnen(Kuerzen(QString::fromUtf8("Spiel für ") + Spielername, 30));
    RundeBeginnen();
    while (!Tisch.Geschlossen) BefehlAusfuehren(Kasino().BefehlHolen());
    return Tisch.GesamtErgebnis;
}
