// The one way from the core to the world outside: an accessor for each interface of the port, and the few
// calls that the rules word more plainly than the interfaces do.
#pragma once

#include "platform/Plattform.h"

#include <type_traits>

Dialogport& Dialoge();
Taktport& Takt();
// The board view, the open casino window, the main window's controls, the sounds and the preferences;
// while none is attached these answer with a silent stand-in.
Brettport& Brett();
Kasinoport& Kasino();
Rahmenport& Rahmen();
Chronikport& Chronikansicht();
Klangport& Klaenge();
Vorliebenport& Vorlieben();

// Attaching by main, by the window that implements an interface, or by a test fixture. Loesen detaches
// only what is still attached, so a window that goes leaves its successor alone.
void Anschliessen(Dialogport* d);
void Anschliessen(Taktport* t);
void Anschliessen(Brettport* b);
void Anschliessen(Kasinoport* k);
void Anschliessen(Rahmenport* r);
void Anschliessen(Chronikport* c);
void Anschliessen(Klangport* k);
void Anschliessen(Vorliebenport* v);
void Loesen(const Dialogport* d);
void Loesen(const Taktport* t);
void Loesen(const Brettport* b);
void Loesen(const Kasinoport* k);
void Loesen(const Rahmenport* r);
void Loesen(const Chronikport* c);
void Loesen(const Klangport* k);
void Loesen(const Vorliebenport* v);

// Nothing attached, as before start-up.
void AllesTrennen();

// What is attached at a moment, so that a stand-in can take over for a while and the world come back
// exactly as it was (null where nothing was attached).
struct Anschluesse {
    Dialogport* Dialoge = nullptr;
    Taktport* Takt = nullptr;
    Brettport* Brett = nullptr;
    Kasinoport* Kasino = nullptr;
    Rahmenport* Rahmen = nullptr;
    Chronikport* Chronik = nullptr;
    Klangport* Klaenge = nullptr;
    Vorliebenport* Vorlieben = nullptr;
    bool operator==(const Anschluesse&) const = default;
};
Anschluesse AktuelleAnschluesse();
void AnschluesseSetzen(const Anschluesse& a);

// Every interface that x implements.
template <class T> void AllesAnschliessen(T& x) {
    if constexpr (std::is_base_of_v<Dialogport, T>) Anschliessen(static_cast<Dialogport*>(&x));
    if constexpr (std::is_base_of_v<Taktport, T>) Anschliessen(static_cast<Taktport*>(&x));
    if constexpr (std::is_base_of_v<Brettport, T>) Anschliessen(static_cast<Brettport*>(&x));
    if constexpr (std::is_base_of_v<Kasinoport, T>) Anschliessen(static_cast<Kasinoport*>(&x));
    if constexpr (std::is_base_of_v<Rahmenport, T>) Anschliessen(static_cast<Rahmenport*>(&x));
    if constexpr (std::is_base_of_v<Chronikport, T>) Anschliessen(static_cast<Chronikport*>(&x));
    if constexpr (std::is_base_of_v<Klangport, T>) Anschliessen(static_cast<Klangport*>(&x));
    if constexpr (std::is_base_of_v<Vorliebenport, T>) Anschliessen(static_cast<Vorliebenport*>(&x));
}
template <class T> void AllesLoesen(const T& x) {
    if constexpr (std::is_base_of_v<Dialogport, T>) Loesen(static_cast<const Dialogport*>(&x));
    if constexpr (std::is_base_of_v<Taktport, T>) Loesen(static_cast<const Taktport*>(&x));
    if constexpr (std::is_base_of_v<Brettport, T>) Loesen(static_cast<const Brettport*>(&x));
    if constexpr (std::is_base_of_v<Kasinoport, T>) Loesen(static_cast<const Kasinoport*>(&x));
    if constexpr (std::is_base_of_v<Rahmenport, T>) Loesen(static_cast<const Rahmenport*>(&x));
    if constexpr (std::is_base_of_v<Chronikport, T>) Loesen(static_cast<const Chronikport*>(&x));
    if constexpr (std::is_base_of_v<Klangport, T>) Loesen(static_cast<const Klangport*>(&x));
    if constexpr (std::is_base_of_v<Vorliebenport, T>) Loesen(static_cast<const Vorliebenport*>(&x));
}

// An OK box owned by the main window (or the casino window), for `an`.
void Meldung(Adressat an, const QString& text, const QString& titel, Symbol symbol,
             Besitzerfenster fenster = Besitzerfenster::Haupt);
// A report that only tells (a rent paid, a premium, a computer's action, a letter, the casino's result): an
// OK box like Meldung; with the preference "Meldungen im Spielverlauf" on, only the status bar shows it, and
// the chronicle's entry of the same event keeps it. Decisions, errors and refusals stay Meldung.
void Mitteilung(Adressat an, const QString& text, const QString& titel, Symbol symbol,
                Besitzerfenster fenster = Besitzerfenster::Haupt);
// The preference "Meldungen im Spielverlauf" (command 541), off at every start until the window reads it.
bool MeldungenImVerlauf();
void MeldungenImVerlaufSetzen(bool an);
// A Yes/No box with the question icon, asked of seat `an`; true on Yes.
bool FrageJaNein(Adressat an, const QString& text, const QString& titel);

// The sound of an event.
void Klang(Klangereignis e);

// A uniform draw 0..n, reseeded first, as every draw of the game is; nothing before it can be taken back.
int ZufallGesaet(int n);
// A uniform draw from lo..n: drawn from 0..n and drawn again while below lo.
int ZufallAb(int lo, int n);

// Toggles the field's mark and its inversion on the board.
void MarkierungUmschalten(int f);
