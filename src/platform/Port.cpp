// The attached interfaces and the calls worded as the rules are.
#include "platform/Port.h"

#include "model/Spielstand.h"

#include <cassert>

namespace {
Dialogport* AktiveDialoge = nullptr;
Taktport* AktiverTakt = nullptr;
Brettport* AktivesBrett = nullptr;
Kasinoport* AktivesKasino = nullptr;
Rahmenport* AktiverRahmen = nullptr;
Vorliebenport* AktiveVorlieben = nullptr;

Brettport OhneBrett;
Kasinoport OhneKasino;
Rahmenport OhneRahmen;
Vorliebenport OhneVorlieben;

template <class T> void Setzen(T*& ziel, T* neu) {
    ziel = neu;
}
template <class T> void Trennen(T*& ziel, const T* alt) {
    if (ziel == alt) ziel = nullptr;
}
} // namespace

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
Rahmenport& Rahmen() {
    return AktiverRahmen ? *AktiverRahmen : OhneRahmen;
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
void Loesen(const Vorliebenport* v) {
    Trennen(AktiveVorlieben, v);
}

void AllesTrennen() {
    AktiveDialoge = nullptr;
    AktiverTakt = nullptr;
    AktivesBrett = nullptr;
    AktivesKasino = nullptr;
    AktiverRahmen = nullptr;
    AktiveVorlieben = nullptr;
}

Anschluesse AktuelleAnschluesse() {
    return {AktiveDialoge, AktiverTakt, AktivesBrett, AktivesKasino, AktiverRahmen, AktiveVorlieben};
}

void AnschluesseSetzen(const Anschluesse& a) {
    AktiveDialoge = a.Dialoge;
    AktiverTakt = a.Takt;
    AktivesBrett = a.Brett;
    AktivesKasino = a.Kasino;
    AktiverRahmen = a.Rahmen;
    AktiveVorlieben = a.Vorlieben;
}

void Meldung(const QString& text, const QString& titel, Symbol symbol, Besitzerfenster fenster) {
    Dialoge().Meldung(text, titel, symbol, Knoepfe::OK, fenster);
}

bool FrageJaNein(const QString& text, const QString& titel) {
    return Dialoge().Meldung(text, titel, Symbol::Frage, Knoepfe::JaNein, Besitzerfenster::Haupt) ==
           Antwort::Ja;
}

int ZufallGesaet(int n) {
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
