// The attached interfaces and the calls worded as the rules are.
#include "platform/Port.h"

#include "platform/Ansicht.h"

#include "model/Schritte.h"
#include "model/Spielstand.h"

#include <cassert>

namespace {
Dialogport* AktiveDialoge = nullptr;
Taktport* AktiverTakt = nullptr;
Brettport* AktivesBrett = nullptr;
Kasinoport* AktivesKasino = nullptr;
Rahmenport* AktiverRahmen = nullptr;
Chronikport* AktiveChronik = nullptr;
Klangport* AktiveKlaenge = nullptr;
Vorliebenport* AktiveVorlieben = nullptr;

// Objects of the interface classes themselves: these six need a body for every function, and a
// pure virtual one added to them would no longer compile here.
Brettport OhneBrett;
Kasinoport OhneKasino;
Rahmenport OhneRahmen;
Chronikport OhneChronik;
Klangport OhneKlaenge;
Vorliebenport OhneVorlieben;

bool ImVerlauf = false; // the preference "Meldungen im Spielverlauf"

// Replaces without looking at what was there; null detaches whoever is attached, while Trennen
// first compares.
template <class T> void Setzen(T*& ziel, T* neu) {
    ziel = neu;
}
template <class T> void Trennen(T*& ziel, const T* alt) {
    if (ziel == alt) ziel = nullptr;
}
} // namespace

Ansichtszustand& Ansicht() {
    static Ansichtszustand ansicht;
    return ansicht;
}

Dialogport& Dialoge() {
    assert(AktiveDialoge && "no dialog port attached");
    return *AktiveDialoge;
}
Taktport& Takt() {
    assert(AktiverTakt && "no clock attached");
    return *AktiverTakt;
}
Brettport& Brett() {
    return AktivesBrett ? *AktivesBrett : OhneBrett;
}
Kasinoport& Kasino() {
    return AktivesKasino ? *AktivesKasino : OhneKasino;
}
Chronikport& Chronikansicht() {
    return AktiveChronik ? *AktiveChronik : OhneChronik;
}
Rahmenport& Rahmen() {
    return AktiverRahmen ? *AktiverRahmen : OhneRahmen;
}
Klangport& Klaenge() {
    return AktiveKlaenge ? *AktiveKlaenge : OhneKlaenge;
}
Vorliebenport& Vorlieben() {
    return AktiveVorlieben ? *AktiveVorlieben : OhneVorlieben;
}

void Anschliessen(Dialogport* d) {
    Setzen(AktiveDialoge, d);
}
void Anschliessen(Taktport* t) {
    Setzen(AktiverTakt, t);
}
void Anschliessen(Brettport* b) {
    Setzen(AktivesBrett, b);
}
void Anschliessen(Kasinoport* k) {
    Setzen(AktivesKasino, k);
}
void Anschliessen(Rahmenport* r) {
    Setzen(AktiverRahmen, r);
}
void Anschliessen(Chronikport* c) {
    Setzen(AktiveChronik, c);
}
void Loesen(const Chronikport* c) {
    Trennen(AktiveChronik, c);
}
void Anschliessen(Klangport* k) {
    Setzen(AktiveKlaenge, k);
}
void Anschliessen(Vorliebenport* v) {
    Setzen(AktiveVorlieben, v);
}
void Loesen(const Dialogport* d) {
    Trennen(AktiveDialoge, d);
}
void Loesen(const Taktport* t) {
    Trennen(AktiverTakt, t);
}
void Loesen(const Brettport* b) {
    Trennen(AktivesBrett, b);
}
void Loesen(const Kasinoport* k) {
    Trennen(AktivesKasino, k);
}
void Loesen(const Rahmenport* r) {
    Trennen(AktiverRahmen, r);
}
void Loesen(const Klangport* k) {
    Trennen(AktiveKlaenge, k);
}
void Loesen(const Vorliebenport* v) {
    Trennen(AktiveVorlieben, v);
}

void AllesTrennen() {
    AktiveDialoge = nullptr;
    AktiverTakt = nullptr;
    AktivesBrett = nullptr;
    AktivesKasino = nullptr;
    AktiverRahmen = nullptr;
    AktiveChronik = nullptr;
    AktiveKlaenge = nullptr;
    AktiveVorlieben = nullptr;
}

// The values are given by position and must follow the order of the members in Anschluesse.
Anschluesse AktuelleAnschluesse() {
    return {AktiveDialoge, AktiverTakt,   AktivesBrett,  AktivesKasino,
            AktiverRahmen, AktiveChronik, AktiveKlaenge, AktiveVorlieben};
}

// Writes all eight pointers, nulls included, so whatever was attached since the snapshot is gone
// as well.
void AnschluesseSetzen(const Anschluesse& a) {
    AktiveDialoge = a.Dialoge;
    AktiverTakt = a.Takt;
    AktivesBrett = a.Brett;
    AktivesKasino = a.Kasino;
    AktiverRahmen = a.Rahmen;
    AktiveChronik = a.Chronik;
    AktiveKlaenge = a.Klaenge;
    AktiveVorlieben = a.Vorlieben;
}

void Meldung(Adressat an, const QString& text, const QString& titel, Symbol symbol, Besitzerfenster fenster) {
    Rahmen().Statuszeile(text);
    Dialoge().Meldung(an, text, titel, symbol, Knoepfe::OK, fenster);
}

// Which reports only tell, and so may leave the box for the status bar and the chronicle:
// - told: rents paid (a computer visitor's greeting; a person's rent dialog is skipped instead), the
//   premium, a vacation begun, a letter, a quiz's result, the jackpot, a price rise, a computer's purchase,
//   level, sale, swap and forced sale, a computer's casino visit and the rounds at the casino table, a
//   computer's acceptance of an offer;
// - still boxes: every question, the credit limit, a hint why a command cannot act, a refusal with its
//   reason (swap, buy-out, stake), an elimination and the game's end, and the program's own messages about
//   files, settings, the ranking list and the autosave.
void Mitteilung(Adressat an, const QString& text, const QString& titel, Symbol symbol,
                Besitzerfenster fenster) {
    if (ImVerlauf)
        Rahmen().Statuszeile(text);
    else
        Meldung(an, text, titel, symbol, fenster);
}

bool MeldungenImVerlauf() {
    return ImVerlauf;
}

void MeldungenImVerlaufSetzen(bool an) {
    ImVerlauf = an;
}

bool FrageJaNein(Adressat an, const QString& text, const QString& titel) {
    return Dialoge().Meldung(an, text, titel, Symbol::Frage, Knoepfe::JaNein, Besitzerfenster::Haupt) ==
           Antwort::Ja;
}

void Klang(Klangereignis e) {
    Klaenge().Klang(e);
}

// Seeding precedes the draw, so the value comes from the new state. With StillePlattform seeding
// does nothing and the draws simply continue its generator.
int ZufallGesaet(int n) {
    EndgueltigMachen();
    Takt().ZufallSaeen();
    return Takt().Zufall(n);
}

// Needs lo <= n, or the loop never ends. ZufallAb(1, 6) draws 0..6 and repeats on 0, which leaves
// 1..6 equally likely.
int ZufallAb(int lo, int n) {
    int z = ZufallGesaet(n);
    while (z < lo) z = ZufallGesaet(n);
    return z;
}

// The board is called while Markiert still holds the old value; f must be a valid index into
// Spiel.Feld.
void MarkierungUmschalten(int f) {
    Brett().MarkierungZeichnen(f);
    Spiel.Feld[f].Markiert = !Spiel.Feld[f].Markiert;
}
