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

Brettport OhneBrett;
Kasinoport OhneKasino;
Rahmenport OhneRahmen;
Chronikport OhneChronik;
Klangport OhneKlaenge;
Vorliebenport OhneVorlieben;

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

Anschluesse AktuelleAnschluesse() {
    return {AktiveDialoge, AktiverTakt,   AktivesBrett,  AktivesKasino,
            AktiverRahmen, AktiveChronik, AktiveKlaenge, AktiveVorlieben};
}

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

bool FrageJaNein(Adressat an, const QString& text, const QString& titel) {
    return Dialoge().Meldung(an, text, titel, Symbol::Frage, Knoepfe::JaNein, Besitzerfenster::Haupt) ==
           Antwort::Ja;
}

void Klang(Klangereignis e) {
    Klaenge().Klang(e);
}

int ZufallGesaet(int n) {
    EndgueltigMachen();
    Takt().ZufallSaeen();
    return Takt().Zufall(n);
}

int ZufallAb(int lo, int n) {
    int z = ZufallGesaet(n);
    while (z < lo) z = ZufallGesaet(n);
    return z;
}

void MarkierungUmschalten(int f) {
    Brett().MarkierungZeichnen(f);
    Spiel.Feld[f].Markiert = !Spiel.Feld[f].Markiert;
}
