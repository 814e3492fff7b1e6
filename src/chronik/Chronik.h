// The chronicle of the game: every event as one entry with its round, seat, field, money changes and text.
#pragma once

#include "model/Chronikstand.h"
#include "model/Partie.h"

#include <QString>
#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

QString EreignisName(Ereignis e);

// The chronicle of the running game.
inline constexpr Chronikstand& Chronik = LaufendePartie.Chronik;

// A new game or a loaded one begins (its first entry, without money): rounds, balances and the fortunes
// start again; the entries of the games before stay in the chronicle.
void ChronikBeginnen(Ereignis art, const QString& text);
// An empty chronicle, as at the program's start.
void ChronikLeeren();
// The entry of an event that has just happened to the player whose turn it is (or, for the editor and the
// money dialog, the person who gave the command): it carries every money change made since the last entry.
void ChronikEintragen(Ereignis art, int feld, const QString& text);
void ChronikEintragen(Ereignis art, int sitz, int feld, const QString& text);

// False while the strong computer plays the game ahead in thought: nothing is entered then, so a frequent
// caller may skip building its text.
bool ChronikSchreibt();
// Pauses (false) or resumes the chronicle; returns whether it was writing.
bool ChronikSchreiben(bool an);
// The same entry with its text built only when the chronicle writes: a game played ahead builds none.
template <class Textbau>
requires std::is_invocable_r_v<QString, Textbau>
void ChronikEintragen(Ereignis art, int feld, Textbau&& text) {
    if (ChronikSchreibt()) ChronikEintragen(art, feld, QString(text()));
}

// The closing words of an entry whose booking stopped at the end of what a balance holds (see Buchen), so
// that it says what really moved; empty while all that the rule gave moved. With wer: what wer got of it.
QString Kappung(int64_t gewollt, int64_t bewegt, const QString& wer = {});
// Why a booking moved less than the rule gave, or nothing.
inline constexpr QStringView KontoVoll = u"mehr Taler fasst kein Konto";

// A field's name in quotes, as the entries name fields.
QString FeldZitat(int f);

// What a person's step did, to name it when it is taken back: Was "Kauf von „…“", Artikel "den".
struct Schrittangabe {
    QString Was, Artikel;
};
// From the entries the step made, from entry `ab` on, or else from a mark it toggled against `vorher`; empty
// when neither says.
Schrittangabe SchrittBeschreiben(std::size_t ab, const Spielstand& vorher);

// The entry as the runner prints it: "CHRONIK R=N S=P ART [F=FELD] [WER:BETRAG ...] «TEXT»".
QString ChronikZeile(const Chronikeintrag& e);
