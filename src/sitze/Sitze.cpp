// The person at a seat, who answers through that seat's dialogs, and the registry of the seats' deciders.
#include "sitze/Entscheider.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "sitze/OffeneFrage.h"

#include <array>
#include <cassert>

namespace {
// A person at this program: every question becomes that seat's dialog or box, exactly as the game shows it.
class Person final : public Entscheider {
public:
    explicit Person(int p) : Platz(p) {}

    void ZugBeginnen() override {}

    bool Kaufen(int f, const std::function<void()>& genaueres) override {
        Spiel.GewaehltesFeld = static_cast<uint8_t>(f);
        const FrageOffen offen({Frageart::Kauf, Platz, f, 0, Spiel.Feld[f].Preis});
        const Feld& feld = Spiel.Feld[f];
        const KaufDialogDaten daten{feld.Name, ArtName(f), Zahl(feld.Preis) + QStringLiteral(" Taler"),
                                    Zahl(feld.Erloes) + QStringLiteral(" Taler")};
        return Dialoge().KaufDialog(AnSitz(Platz), daten, genaueres) == KaufWahl::Kaufen;
    }

    void MieteBezahlen(int f, int32_t miete, const std::function<void()>& zahlen) override {
        Spiel.GewaehltesFeld = static_cast<uint8_t>(f);
        // The dialog's one button only confirms: with the reports in the chronicle the rent is paid at once.
        if (MeldungenImVerlauf()) {
            zahlen();
            return;
        }
        const Feld& feld = Spiel.Feld[f];
        const MietDialogDaten daten{feld.Name, ArtName(f), Spiel.Spielername[feld.Besitzer],
                                    Zahl(miete) + QStringLiteral(" Taler"), Spiel.Spielername[Platz]};
        Dialoge().MietDialog(AnSitz(Platz), daten, zahlen);
    }

    bool FrageBeantworten(const QString& frage, const QString& titel) override {
        return FrageJaNein(AnSitz(Platz), frage, titel);
    }

    std::optional<QString> KasinoEinsatz(const QString& vorgabe) override {
        return Dialoge().EinsatzDialog(AnSitz(Platz), vorgabe);
    }
    KasinoBefehl KasinoZug() override { return Kasino().BefehlHolen(); }

    // The offers of another player carry that player's name as their caption.
    bool TauschAnnehmen(int W, int O, const QString& angebot) override {
        const FrageOffen offen({Frageart::TauschAngebot, Platz, W, O, 0});
        return FrageJaNein(AnSitz(Platz), angebot, AktiverName());
    }
    bool VerkaufAnnehmen(const QString& angebot) override {
        const FrageOffen offen({Frageart::Abkauf, Platz, Spiel.GewaehltesFeld, 0, Spiel.Handelspreis});
        return FrageJaNein(AnSitz(Platz), angebot, AktiverName());
    }
    bool VorschlagAnnehmen(const QString& vorschlag, const QString& titel) override {
        return FrageJaNein(AnSitz(Platz), vorschlag, titel);
    }

private:
    int Platz;
};

std::array<Person, AnzahlSpieler> Personen = {Person(1), Person(2), Person(3), Person(4)};
Rechnerwahl Rechner = nullptr;
Personenwahl Fernpersonen = nullptr;
} // namespace

Entscheider& PersonHier(int p) {
    assert(p >= 1 && p <= AnzahlSpieler);
    return Personen[static_cast<std::size_t>(p - 1)];
}

Entscheider& Sitz(int p) {
    assert(p >= 1 && p <= AnzahlSpieler);
    if (!IstRechner(p)) return Fernpersonen ? Fernpersonen(p) : PersonHier(p);
    // A start-up that forgot the computer players would otherwise hand their seats to nobody.
    assert(Rechner && "RechnerAnmelden belongs to the start-up");
    return Rechner(p);
}

void RechnerAnmelden(Rechnerwahl wahl) {
    Rechner = wahl;
}

void PersonenAnmelden(Personenwahl wahl) {
    Fernpersonen = wahl;
}
