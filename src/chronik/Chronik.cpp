// The chronicle's entries, its rounds and the fortune after each round.
#include "chronik/Chronik.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "model/Vermoegen.h"
#include "platform/Port.h"

#include <utility>

namespace {
// Keeps the running game's log in Chronik and derives the round count from the order of the seats
// that make entries. Money changes gather in OffeneBuchung until the next entry takes them along
// and empties it, so an event's bookings have to come before its entry. Each closed round adds the
// players' fortunes to Verlauf. While Schreibt is false, no entry is made and no round advances.
// The remaining functions turn entries, fields and capped bookings into text.
constexpr bool& Schreibt = LaufendePartie.ChronikSchreibt;

// Indexed by the value of Ereignis, so the order here must follow the enum.
constexpr std::array<const char*, 27> Namen = {
    "Wurf",        "Praemie", "Kauf",       "Miete",        "Ausbau",         "Rueckbau",  "Verkauf",
    "Frage",       "Steuer",  "Brief",      "Jackpot",      "Wertsteigerung", "Kasino",    "Urlaub",
    "Urlaubsende", "Tausch",  "Abkauf",     "Angebot",      "Ausscheiden",    "Spielende", "Editor",
    "Geld",        "Laden",   "NeuesSpiel", "Rueckgaengig", "Chat",           "Verbindung"};
// Checks the number of names only; a swapped pair would pass, so the order has to be kept by hand.
static_assert(Namen.size() == static_cast<std::size_t>(Ereignis::Verbindung) + 1);

// Only a gain needs its sign added, since a negative number brings its own minus; 0 stays bare.
QString Betrag(int64_t b) {
    return (b > 0 ? QStringLiteral("+") : QString()) + QString::number(b);
}

// The fortunes at the end of the round that has just ended.
void RundeAbschliessen() {
    Rundenstand r;
    r.Runde = Chronik.Runde;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        r.Vermoegen[static_cast<std::size_t>(p)] = Vermoegen(p);
        r.ImSpiel[static_cast<std::size_t>(p)] = Spiel.Spieler[p].SpieltMit;
    }
    Chronik.Verlauf.push_back(r);
}
} // namespace

// Without wer the text names the sum that was due; with wer it names what arrived, "nichts" for 0
// or the amount in Taler. Equal amounts give an empty string, so callers can append the result
// unconditionally.
QString Kappung(int64_t gewollt, int64_t bewegt, const QString& wer) {
    if (bewegt == gewollt) return {};
    if (wer.isEmpty()) return QStringLiteral(" (statt %1 Taler: %2)").arg(Tausender(gewollt), KontoVoll);
    return QStringLiteral(" (%1 bekommt davon %2: %3)")
        .arg(wer, bewegt == 0 ? QStringLiteral("nichts") : QStringLiteral("%1 Taler").arg(Tausender(bewegt)))
        .arg(KontoVoll);
}

QString EreignisName(Ereignis e) {
    return QString::fromLatin1(Namen[static_cast<std::size_t>(e)]);
}

namespace {
// A game begins: its rounds, balances and fortunes start afresh; the entries before it stay.
void Neubeginn() {
    Chronik.Runde = 1;
    // Seat 0 stands for no seat yet, so the first entry of the new game cannot look like a turn
    // passing to a lower seat.
    Chronik.LetzterSitz = 0;
    // The size before the new game's first entry is the index that entry will get, which separates
    // it from the older games.
    Chronik.Beginn = Chronik.Eintraege.size();
    Chronik.Verlauf.clear();
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Chronik.Anfang.Taler[static_cast<std::size_t>(p)] = Spiel.Spieler[p].Taler;
        Chronik.Anfang.Limit[static_cast<std::size_t>(p)] = Spiel.Spieler[p].Limit;
    }
    Chronik.Anfang.Jackpot = Spiel.Jackpot;
    // Drops bookings not yet entered, or the new game's first event would carry money from before
    // it.
    OffeneBuchung() = Geldaenderung{};
    RundeAbschliessen(); // the fortunes at the start, as round 0
    Chronik.Verlauf.back().Runde = 0;
}
} // namespace

void ChronikLeeren() {
    // Saved because the assignment below wipes the whole state. The number goes up with each
    // emptying, so a changed value shows that the entries were replaced and not just extended.
    const int fassung = Chronik.Fassung;
    Chronik = Chronikstand{};
    Chronik.Fassung = fassung + 1;
    Neubeginn();
    Chronikansicht().ChronikGeaendert();
}

bool ChronikSchreibt() {
    return Schreibt;
}

bool ChronikSchreiben(bool an) {
    // Handing back the old value lets a caller pause the chronicle and later restore what it
    // found, even when pauses are nested.
    return std::exchange(Schreibt, an);
}

void ChronikBeginnen(Ereignis art, const QString& text) {
    if (!Schreibt) return;
    Neubeginn();
    // Entered directly with round 1, seat 0, no field and no money, so the round logic of
    // ChronikEintragen is not touched.
    Chronik.Eintraege.push_back({1, 0, art, 0, {}, text});
    Chronikansicht().ChronikGeaendert();
}

void ChronikEintragen(Ereignis art, int feld, const QString& text) {
    ChronikEintragen(art, Spiel.AmZug, feld, text);
}

void ChronikEintragen(Ereignis art, int sitz, int feld, const QString& text) {
    // Returns before OffeneBuchung is read or emptied, so a pause leaves the pending changes as
    // they are.
    if (!Schreibt) return;
    // The turn passing on to a lower seat than before begins a new round.
    if (sitz != 0) {
        // Seats 1, 3, 3 stay in one round; a following 1 closes it, as 1 < 3. The check runs
        // before the entry is stored, so that entry already carries the new round number.
        if (Chronik.LetzterSitz != 0 && sitz < Chronik.LetzterSitz) {
            RundeAbschliessen();
            // At HoechsteRunde the counter stands still, while rounds closed after that still add
            // their fortunes under the same number.
            if (Chronik.Runde < HoechsteRunde) ++Chronik.Runde;
        }
        Chronik.LetzterSitz = sitz;
    }
    Chronik.Eintraege.push_back({Chronik.Runde, sitz, art, feld, OffeneBuchung(), text});
    if (art == Ereignis::Spielende) RundeAbschliessen(); // where everyone ended
    // Only now, after the entry has copied the changes; otherwise the next entry would report them
    // again.
    OffeneBuchung() = Geldaenderung{};
    Chronikansicht().ChronikGeaendert();
}

QString FeldZitat(int f) {
    // The casino's table entry is named "Postamt"; the board labels the field by what happens there.
    if (f == Feldnummer(Aktionsfeld::Kasino)) return QStringLiteral("„Kasino“");
    const QString& name = Spiel.Feld[f].Name;
    // A name that carries its own quotes ("Schnasies") is quoted already.
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) return name;
    return QStringLiteral("„") + name + QStringLiteral("“");
}

// The first entry with a known kind decides, and later ones are ignored. Kinds such as Miete or
// Chat are passed over. The article fits the noun in the accusative, ready for a sentence around
// it.
Schrittangabe SchrittBeschreiben(std::size_t ab, const Spielstand& vorher) {
    const auto von = [](const char* was, int f) { return QString::fromUtf8(was) + FeldZitat(f); };
    for (std::size_t i = ab; i < Chronik.Eintraege.size(); ++i) {
        const Chronikeintrag& e = Chronik.Eintraege[i];
        switch (e.Art) {
        case Ereignis::Kauf:
            return {von("Kauf von ", e.Feld), QStringLiteral("den")};
        case Ereignis::Ausbau:
            return {von("Ausbau von ", e.Feld), QStringLiteral("den")};
        case Ereignis::Rueckbau:
            return {von("Rückbau von ", e.Feld), QStringLiteral("den")};
        case Ereignis::Verkauf:
            return {von("Verkauf von ", e.Feld), QStringLiteral("den")};
        case Ereignis::Tausch:
            return {von("Tausch von ", e.Feld), QStringLiteral("den")};
        case Ereignis::Abkauf:
            return {von("Abkauf von ", e.Feld), QStringLiteral("den")};
        case Ereignis::Editor:
            return {von("Änderung an ", e.Feld), QStringLiteral("die")};
        case Ereignis::Geld:
            return {QString::fromUtf8("Änderung der Kontostände"), QStringLiteral("die")};
        default:
            break;
        }
    }
    // Toggling a mark is looked for only when no entry named the step, by comparing the fields
    // with the earlier state; the lowest differing field wins.
    for (int f = 1; f <= AnzahlFelder; ++f)
        if (Spiel.Feld[f].Markiert != vorher.Feld[f].Markiert)
            return {von("Markierung von ", f), QStringLiteral("die")};
    return {};
}

// Zero changes are left out to keep the line short. Round 3, seat 2, a purchase of field 7 for 400
// gives "CHRONIK R=3 S=2 Kauf F=7 2:-400" and then the text; credit limits get an L before the
// seat, the jackpot a J.
QString ChronikZeile(const Chronikeintrag& e) {
    QString z = QStringLiteral("CHRONIK R=%1 S=%2 %3").arg(e.Runde).arg(e.Sitz).arg(EreignisName(e.Art));
    if (e.Feld != 0) z += QStringLiteral(" F=%1").arg(e.Feld);
    for (std::size_t p = 1; p < e.Geld.Taler.size(); ++p)
        if (e.Geld.Taler[p] != 0) z += QStringLiteral(" %1:%2").arg(p).arg(Betrag(e.Geld.Taler[p]));
    for (std::size_t p = 1; p < e.Geld.Limit.size(); ++p)
        if (e.Geld.Limit[p] != 0) z += QStringLiteral(" L%1:%2").arg(p).arg(Betrag(e.Geld.Limit[p]));
    if (e.Geld.Jackpot != 0) z += QStringLiteral(" J:") + Betrag(e.Geld.Jackpot);
    return z + QStringLiteral(" «") + e.Text + QStringLiteral("»");
}
