// The rounds of blackjack, driven by the casino window's commands.
#include "casino/Blackjack.h"

#include "model/Hilfen.h"
#include "model/Reihe.h"
#include "platform/Port.h"
#include "sitze/Entscheider.h"

#include <cstdlib>

namespace {
// Runs a casino visit as a loop over one shared table, Tisch, from which the displays, rules and
// results are read. KasinoSpiel clears the table, opens the window and feeds the guest's commands
// to BefehlAusfuehren until Schliessen marks the table closed. Within a round SpielerZieht and
// BankSpielt add up the values of drawn cards. RundeBeenden then books the signed result and sets
// RundeVorbei, which decides the commands that count next. A tie skips that booking and goes
// straight into another round.
constexpr std::array<uint8_t, AnzahlKartenbilder> AugenTabelle() {
    // As, König, Dame, Bube, 10 down to 2, each in four suits.
    constexpr std::array<uint8_t, 13> jeBild = {1, 2, 3, 4, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    constexpr int Farben = 4;
    std::array<uint8_t, AnzahlKartenbilder> augen{};
    // Cards count from 1, so k - 1 puts four neighbours into one group: card 17 gives 16 / 4 = 4
    // and the value 10, card 52 gives 51 / 4 = 12 and the value 2. Index 0, the back, keeps the 0
    // of the empty array.
    for (int k = 1; k <= AnzahlKarten; ++k)
        augen[static_cast<std::size_t>(k)] = jeBild[static_cast<std::size_t>((k - 1) / Farben)];
    return augen;
}
} // namespace

// Stands outside the unnamed namespace because the header declares it extern. The constexpr
// function fills it at compile time, so it is ready before any code runs.
const std::array<uint8_t, AnzahlKartenbilder> KartenAugen = AugenTabelle();

namespace {
constexpr int Hoechstaugen = 21;
constexpr int BankHaeltAb = 17; // the bank draws while at most this and behind
constexpr int ErsterBankplatz = 12;
constexpr int BankPause = 1000;
constexpr int TitelLaenge = 30;
// What a round's end moves, in stakes: a bust and a result beyond it, a plain win or loss, the abort.
constexpr int UeberreiztFaktor = 3;
constexpr int SiegFaktor = 2;
constexpr int AbbruchFaktor = 2;

struct Ergebnistext {
    QStringView Gewinn, Verlust, Keiner; // the first two before the amount
};
constexpr Ergebnistext GesamtTexte = {u"Gesamt-Gewinn: ", u"Gesamt-Verlust: ", u"Kein Gesamt-Gewinn"};
constexpr Ergebnistext RundenTexte = {u"Spiel-Gewinn: ", u"Spiel-Verlust: ", u"Kein Gewinn in diesem Spiel"};

// The sign only picks the wording and the amount is shown without it: -200 becomes a loss of 200.
// Widening to 64 bits before std::abs matters for the lowest int32_t, whose positive counterpart
// does not fit into 32 bits.
QString ErgebnisText(int32_t betrag, const Ergebnistext& t) {
    if (betrag == 0) return t.Keiner.toString();
    return Text({betrag > 0 ? t.Gewinn : t.Verlust, Zahl(std::abs(static_cast<int64_t>(betrag))), u" Taler"});
}

QString GesamtText() {
    return ErgebnisText(Tisch.GesamtErgebnis, GesamtTexte);
}

QString RundenText() {
    return ErgebnisText(Tisch.SpielErgebnis, RundenTexte);
}

void AugenAnzeigen() {
    Kasino().AugenAnzeigen(Text({Zahl(Tisch.SpielerAugen), u" Augen für ", Tisch.Spielername}),
                           Text({Zahl(Tisch.BankAugen), u" Augen für die Bank"}));
}

void SpielKnoepfeZeigen() {
    Kasino().SpielKnoepfeZeigen(!Tisch.BankAmZug, Text({u"Einsatz: ", Zahl(Tisch.Einsatz), u" Taler"}),
                                GesamtText());
    AugenAnzeigen();
}

void KasinoMeldung(const char* text, const char* titel) {
    Mitteilung(Tisch.Gast, QString::fromUtf8(text), QString::fromUtf8(titel), Symbol::Information,
               Besitzerfenster::Kasino);
}

// True means that the card is still in the deck. The fill covers the whole array, and KarteZiehen
// turns down index 0 itself.
void StapelAuffuellen() {
    Tisch.Stapel.Werte.fill(true);
}

// The table is reset before the window is drawn, because SpielKnoepfeZeigen reads its texts from
// Tisch. GesamtErgebnis is left alone, as it runs on through the visit. A round that replays a tie
// counts in Runden as well.
void RundeBeginnen() {
    ++Tisch.Runden;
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

// Draws again until the number is a real card that is still in the deck, so no card comes twice
// between two refills. The loop needs at least one card left to end. The card goes to the current
// KartenPlatz, and moving that on is up to the caller.
int KarteZiehen() {
    int karte = ZufallGesaet(AnzahlKarten);
    while (karte == 0 || !Tisch.Stapel[karte]) karte = ZufallGesaet(AnzahlKarten);
    Tisch.Stapel[karte] = false;
    Klang(Klangereignis::Karte);
    Kasino().KarteAuflegen(Tisch.KartenPlatz, karte, Tisch.BankAmZug);
    return KartenAugen[static_cast<std::size_t>(karte)];
}

// The amount is signed from the player's side. It must be in Tisch before ErgebnisAnzeigen, since
// both texts are built from there. RundeVorbei is set last and from then on blocks drawing and the
// bank's turn until a new round begins.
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

// Reaching exactly 21 does not end the round; the player may still draw or hand over to the bank.
// From 22 on the round is lost at once without the bank playing: a stake of 100 books -300.
void SpielerZieht() {
    Tisch.SpielerAugen += KarteZiehen();
    AugenAnzeigen();
    if (Tisch.SpielerAugen > Hoechstaugen)
        RundeBeenden(-UeberreiztFaktor * Tisch.Einsatz,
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
    // The bank takes at least one card, even against a player with 0 points, and then stops as
    // soon as it is level or ahead. Against 15 it stops at 15 with a tie or at 16 with a win.
    // Against 20 it still draws at 17 but stops at 18 and loses.
    do {
        Tisch.BankAugen += KarteZiehen();
        AugenAnzeigen();
        Takt().Warten(BankPause);
        ++Tisch.KartenPlatz;
    } while (Tisch.BankAugen <= BankHaeltAb && Tisch.BankAugen < Tisch.SpielerAugen);
    // The bust has to be tested first: a bank with 23 against 20 also has more points than the
    // player and would otherwise count as the winner. Equal points fall through to the last
    // branch, where nothing is booked and RundeVorbei stays false.
    if (Tisch.BankAugen > Hoechstaugen)
        RundeBeenden(UeberreiztFaktor * Tisch.Einsatz,
                     "Nun ja, auch wenn das nicht Ihr Verdienst war:\rSie gewinnen den dreifachen Einsatz !",
                     "Die Bank hat überreizt");
    else if (Tisch.BankAugen > Tisch.SpielerAugen)
        RundeBeenden(
            -SiegFaktor * Tisch.Einsatz,
            "Warum sehen Sie das nicht ein:\rDie Bank ist besser und Sie verlieren\rden doppelten Einsatz !",
            "Die Bank hat gewonnen !");
    else if (Tisch.BankAugen < Tisch.SpielerAugen)
        RundeBeenden(SiegFaktor * Tisch.Einsatz,
                     "Hoppla, das war echt gut !\rSie gewinnen den doppelten Einsatz !",
                     "Sie haben gewonnen");
    else
        NeueRunde(true);
}

void Schliessen() {
    Dialoge().KasinoSchliessen(Tisch.Gast);
    Tisch.Geschlossen = true;
}

// Takes the charge straight from the visit's sum, so SpielErgebnis and RundeVorbei stay as they
// are. With a stake of 100, a sum of +200 drops to 0.
void SpielAbbrechen() {
    Dialoge().Piepen(Tisch.Gast, Ton::Einfach);
    KasinoMeldung("Hoppla, ich glaube, da kneift jemand !?\rDas wird nicht billig ... !", "Abbruch");
    Tisch.GesamtErgebnis -= AbbruchFaktor * Tisch.Einsatz;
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

int KasinoRunden() {
    return Tisch.Runden;
}

void KasinotischZuruecksetzen() {
    Tisch = Blackjacktisch{};
}

int32_t KasinoSpiel(Adressat an, const QString& Spielername, int32_t Einsatz) {
    // The reset comes before the fields are set, as it would wipe them. It also clears Geschlossen
    // from the previous visit, without which the loop below would end before the first command.
    Tisch = Blackjacktisch{};
    Tisch.Spielername = Spielername;
    Tisch.Gast = an;
    Tisch.Einsatz = Einsatz;
    Dialoge().KasinoOeffnen(Tisch.Gast, Text({u"Spiel für ", Spielername}, TitelLaenge));
    RundeBeginnen();
    // The guest decides every move at the table.
    while (!Tisch.Geschlossen) BefehlAusfuehren(Sitz(Tisch.Gast.Sitz).KasinoZug());
    return Tisch.GesamtErgebnis;
}
