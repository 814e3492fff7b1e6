// The chronicle's entries, its rounds and the fortune after each round.
#include "chronik/Chronik.h"

#include "model/Spielstand.h"
#include "persistence/Rangliste.h"
#include "platform/Port.h"

Chronikstand Chronik;

namespace {
Geldaenderung Offen;

constexpr std::array<const char*, 25> Namen = {
    "Wurf",        "Praemie", "Kauf",       "Miete",       "Ausbau",         "Rueckbau",  "Verkauf",
    "Frage",       "Steuer",  "Brief",      "Jackpot",     "Wertsteigerung", "Kasino",    "Urlaub",
    "Urlaubsende", "Tausch",  "Abkauf",     "Angebot",     "Ausscheiden",    "Spielende", "Editor",
    "Geld",        "Laden",   "NeuesSpiel", "Rueckgaengig"};
static_assert(Namen.size() == static_cast<std::size_t>(Ereignis::Rueckgaengig) + 1);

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

QString EreignisName(Ereignis e) {
    return QString::fromLatin1(Namen[static_cast<std::size_t>(e)]);
}

bool Geldaenderung::Leer() const {
    for (int p = 1; p <= AnzahlSpieler; ++p)
        if (Taler[static_cast<std::size_t>(p)] != 0 || Limit[static_cast<std::size_t>(p)] != 0) return false;
    return Jackpot == 0;
}

Geldaenderung& Geldaenderung::operator+=(const Geldaenderung& g) {
    for (std::size_t p = 1; p < Taler.size(); ++p) {
        Taler[p] += g.Taler[p];
        Limit[p] += g.Limit[p];
    }
    Jackpot += g.Jackpot;
    return *this;
}

Geldaenderung& OffeneBuchung() {
    return Offen;
}

void ChronikBeginnen(Ereignis art, const QString& text) {
    Chronik = Chronikstand{};
    Offen = Geldaenderung{};
    RundeAbschliessen(); // the fortunes at the start, as round 0
    Chronik.Verlauf.back().Runde = 0;
    Chronik.Eintraege.push_back({1, 0, art, 0, {}, text});
    Chronikansicht().ChronikGeaendert();
}

void ChronikEintragen(Ereignis art, int feld, const QString& text) {
    ChronikEintragen(art, Spiel.AmZug, feld, text);
}

void ChronikEintragen(Ereignis art, int sitz, int feld, const QString& text) {
    // The turn passing on to a lower seat than before begins a new round.
    if (sitz != 0) {
        if (Chronik.LetzterSitz != 0 && sitz < Chronik.LetzterSitz) {
            RundeAbschliessen();
            ++Chronik.Runde;
        }
        Chronik.LetzterSitz = sitz;
    }
    Chronik.Eintraege.push_back({Chronik.Runde, sitz, art, feld, Offen, text});
    Offen = Geldaenderung{};
    Chronikansicht().ChronikGeaendert();
}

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
