// The classic and the strong computer behind the one interface that every seat answers through.
#include "computer/Rechnersitze.h"

#include "computer/Abfragen.h"
#include "computer/Computer.h"
#include "computer/Staerke.h"
#include "computer/StarkerHandel.h"
#include "computer/Tipp.h"
#include "model/Geld.h"
#include "model/Schritte.h"
#include "model/Spielstand.h"
#include "platform/Port.h"

#include <cassert>

namespace {
class Klassisch : public Entscheider {
public:
    void ZugBeginnen() override {
        ComputerHandel();
        ComputerVerkauftOderBaut();
    }
    // A computer's purchase is final like its answers: a person's undo never takes it back.
    bool Kaufen(int f, const std::function<void()>&) override {
        EndgueltigMachen();
        if (Kredit(Spiel.AmZug) < Kaufdeckung * static_cast<int64_t>(Spiel.Feld[f].Preis)) return false;
        if (KetteBlockiert(f)) return false;
        ComputerKaufMelden();
        return true;
    }
    void MieteBezahlen(int, int32_t, const std::function<void()>& zahlen) override { zahlen(); }
    // Without a question heard: a coin toss.
    bool FrageBeantworten(const QString&, const QString&) override { return ZufallAb(1, 2) == 1; }
    std::optional<QString> KasinoEinsatz(const QString&) override {
        assert(!"a computer seat's casino visit is drawn, not staked");
        return std::nullopt;
    }
    KasinoBefehl KasinoZug() override {
        assert(!"a computer seat's casino visit is drawn, not played");
        return KasinoBefehl::Abbruch;
    }
    // A computer's answer is final: the offer cannot be taken back and asked again.
    bool TauschAnnehmen(int W, int O, const QString&) override {
        EndgueltigMachen();
        return KlassischeTauschAntwort(W, O, Spiel.Spielername[Spiel.Feld[W].Besitzer]);
    }
    bool VerkaufAnnehmen(const QString&) override {
        EndgueltigMachen();
        return KlassischeAbkaufAntwort();
    }
    // Computer seats settle among themselves without proposals; only a demand in answer to an offer that
    // someone made by command for the computer on turn reaches one, and whoever gave the command answers.
    bool VorschlagAnnehmen(const QString& vorschlag, const QString& titel) override {
        return FrageJaNein(AnAlle, vorschlag, titel);
    }
};

class Stark final : public Klassisch {
public:
    void ZugBeginnen() override { StarkZugBeginn(); }
    bool Kaufen(int, const std::function<void()>&) override {
        EndgueltigMachen();
        return StarkKauft();
    }
    bool TauschAnnehmen(int W, int O, const QString&) override {
        EndgueltigMachen();
        return StarkTauschAntwort(W, O, Spiel.Spielername[Spiel.Feld[W].Besitzer]);
    }
    bool VerkaufAnnehmen(const QString&) override {
        EndgueltigMachen();
        return StarkAbkaufAntwort();
    }
    bool RechnerhandelDulden(int a, int b) override { return StarkRechnerhandelDulden(a, b); }
};

Klassisch KlassischerRechner;
Stark StarkerRechner;
} // namespace

Entscheider& Rechnerentscheider(int p) {
    if (SpieltStark(p)) return StarkerRechner;
    return KlassischerRechner;
}

void RechnerSitzeAnmelden() {
    RechnerAnmelden(&Rechnerentscheider);
    HandelsratAnmelden(&StarkerHandelsrat);
}
