// The chronicle's bookkeeping, as the soak test checks it: every money change is in an entry, each entry
// moves only what its kind may move, and the entries add up to the change of every balance.
#pragma once

#include "chronik/Chronik.h"
#include "model/Spielstand.h"
#include "platform/Plattform.h"

#include <QString>

// Watches the chronicle as its view would: every entry is checked as it comes.
class Chronikpruefung : public Chronikport {
public:
    void ChronikGeaendert() override {
        if (Fehler.isEmpty()) Fehler = Pruefen();
    }
    QString Fehler;

    // Checks the entries added since the last call; empty when all holds, else what is wrong.
    QString Pruefen() {
        if (Chronik.Fassung != Fassung) {
            Fassung = Chronik.Fassung;
            Gelesen = 0;
            Summe = Geldaenderung{};
        }
        if (!OffeneBuchung().Leer()) return QStringLiteral("Geld bewegt, aber in keinem Eintrag der Chronik");
        for (; Gelesen < Chronik.Eintraege.size(); ++Gelesen) {
            const Chronikeintrag& e = Chronik.Eintraege[Gelesen];
            if (Gelesen == Chronik.Beginn) Summe = Geldaenderung{}; // the sums start again with each game
            const QString fehler = ArtPruefen(e);
            if (!fehler.isEmpty()) return fehler + QStringLiteral(": ") + ChronikZeile(e);
            Summe += e.Geld;
            if (e.Art == Ereignis::Wurf) ++Wuerfe;
        }
        for (int p = 1; p <= AnzahlSpieler; ++p) {
            const auto i = static_cast<std::size_t>(p);
            if (Chronik.Anfang.Taler[i] + Summe.Taler[i] != Spiel.Spieler[p].Taler ||
                Chronik.Anfang.Limit[i] + Summe.Limit[i] != Spiel.Spieler[p].Limit)
                return QStringLiteral("Die Chronik erklärt Taler oder Limit von Spieler %1 nicht").arg(p);
        }
        if (Chronik.Anfang.Jackpot + Summe.Jackpot != Spiel.Jackpot)
            return QStringLiteral("Die Chronik erklärt den Jackpot nicht");
        return {};
    }

    // Throw entries read so far, across beginnings.
    int Wuerfe = 0;

private:
    int Fassung = -1;
    std::size_t Gelesen = 0;
    Geldaenderung Summe;

    // Which seats' cash, which limits and whether the jackpot moved.
    struct Muster {
        int Taler = 0, Limit = 0;
        bool Jackpot = false;
    };
    static Muster Bewegt(const Geldaenderung& g) {
        Muster m;
        for (int p = 1; p <= AnzahlSpieler; ++p) {
            if (g.Taler[static_cast<std::size_t>(p)] != 0) m.Taler |= 1 << p;
            if (g.Limit[static_cast<std::size_t>(p)] != 0) m.Limit |= 1 << p;
        }
        m.Jackpot = g.Jackpot != 0;
        return m;
    }

    // What each kind may move: a rent paid that got no entry of its own shows up as money in the next.
    static QString ArtPruefen(const Chronikeintrag& e) {
        const Geldaenderung& g = e.Geld;
        const Muster m = Bewegt(g);
        const int s = 1 << e.Sitz;
        const auto eigen = [&](int taler, int limit, bool jackpot) {
            return (m.Taler & ~taler) == 0 && (m.Limit & ~limit) == 0 && (!m.Jackpot || jackpot);
        };
        const auto t = [&](int p) { return g.Taler[static_cast<std::size_t>(p)]; };
        const auto zwei = [&] { // one seat pays another
            int64_t summe = 0;
            int anzahl = 0;
            for (int p = 1; p <= AnzahlSpieler; ++p) {
                summe += t(p);
                anzahl += t(p) != 0 ? 1 : 0;
            }
            return summe == 0 && anzahl <= 2 && m.Limit == 0 && !m.Jackpot;
        };
        bool ok = true;
        switch (e.Art) {
        case Ereignis::Wurf:
        case Ereignis::Urlaub:
        case Ereignis::Urlaubsende:
        case Ereignis::Wertsteigerung:
        case Ereignis::Angebot:
        case Ereignis::Ausscheiden:
        case Ereignis::Spielende:
        case Ereignis::Laden:
        case Ereignis::NeuesSpiel:
        case Ereignis::Chat:
        case Ereignis::Verbindung:
            ok = g.Leer();
            break;
        case Ereignis::Praemie:
            ok = eigen(s, 0, false) && t(e.Sitz) >= 0;
            break;
        case Ereignis::Kauf:
            ok = eigen(s, s, false) && t(e.Sitz) <= 0 && g.Limit[static_cast<std::size_t>(e.Sitz)] >= 0;
            break;
        case Ereignis::Miete:
            ok = zwei() && t(e.Sitz) <= 0;
            break;
        case Ereignis::Ausbau:
            ok = eigen(s, 0, false) && t(e.Sitz) <= 0;
            break;
        case Ereignis::Rueckbau:
            ok = eigen(s, 0, false) && t(e.Sitz) >= 0;
            break;
        case Ereignis::Verkauf:
            ok = eigen(s, s, false) && t(e.Sitz) >= 0;
            break;
        case Ereignis::Frage:
        case Ereignis::Steuer:
        case Ereignis::Brief:
        case Ereignis::Kasino:
            ok = eigen(s, 0, e.Art == Ereignis::Frage || e.Art == Ereignis::Steuer);
            if (e.Art == Ereignis::Steuer || (e.Art == Ereignis::Frage && t(e.Sitz) < 0))
                ok = ok && t(e.Sitz) == -g.Jackpot;
            if (e.Art == Ereignis::Frage && t(e.Sitz) > 0) ok = ok && !m.Jackpot;
            break;
        case Ereignis::Jackpot:
            ok = eigen(s, 0, true) && t(e.Sitz) == -g.Jackpot;
            break;
        case Ereignis::Tausch:
            ok = zwei();
            break;
        case Ereignis::Abkauf:
            ok = (m.Limit & ~(m.Taler | s)) == 0 && !m.Jackpot;
            break;
        case Ereignis::Editor:
            ok = m.Taler == 0 && !m.Jackpot;
            break;
        case Ereignis::Geld:
            ok = m.Limit == 0 && !m.Jackpot;
            break;
        case Ereignis::Rueckgaengig:
            break;
        }
        return ok ? QString() : QStringLiteral("Eintrag bewegt, was seine Art nicht bewegen kann");
    }
};
