// A world that sees nothing: the stand-in for every interface of the port while the game is played ahead
// in thought. It shows nothing, never waits, writes no file and draws chance from a generator of its own.
#pragma once

#include "model/Zufallsquelle.h"
#include "platform/Plattform.h"

#include <random>

class StillePlattform : public Dialogport,
                        public Taktport,
                        public Brettport,
                        public Kasinoport,
                        public Rahmenport,
                        public Chronikport,
                        public Klangport,
                        public Vorliebenport {
public:
    explicit StillePlattform(std::mt19937_64& quelle) : Quelle(quelle) {}

    // OK boxes are confirmed; a question is answered No, which leaves the state as it is.
    Antwort Meldung(const QString&, const QString&, Symbol, Knoepfe knoepfe, Besitzerfenster) override {
        return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::OK;
    }
    void Piepen(Ton) override {}
    void HilfeZeigen() override {}
    void HilfeFreigeben() override {}

    // Every seat of a game played ahead is a computer, so no dialog should open; one that does is
    // declined or paid, which leaves the most as it is.
    KaufWahl KaufDialog(const KaufDialogDaten&, const std::function<void()>&) override {
        return KaufWahl::NichtKaufen;
    }
    void MietDialog(const MietDialogDaten&, const std::function<void()>& zahlen) override { zahlen(); }
    void GeschaeftInfoDialog(const GeschaeftsDaten&) override {}
    std::optional<StatusWahl> GeschaeftStatusDialog(const StatusDialogDaten&) override {
        return std::nullopt;
    }
    std::optional<std::array<QString, 4>> GeldDialog(const GeldDialogDaten&) override { return std::nullopt; }
    void JackpotDialog(const QString&) override {}
    std::optional<QString> EinsatzDialog(const QString&) override { return std::nullopt; }
    std::optional<QString> AbkaufDialog(const QString&, const QString&) override { return std::nullopt; }
    std::optional<NamenDialogDaten> NamenDialog(const NamenDialogDaten&) override { return std::nullopt; }
    void RangDialog(const RangDaten&) override {}
    DateiWahl DateiDialog(bool, const QString&, Dateiart) override { return {}; }
    void KasinoOeffnen(const QString&) override {}
    void KasinoSchliessen() override {}

    void Warten(int) override {}
    void ZufallSaeen() override {}
    int Zufall(int n) override { return GleichVerteilt(Quelle, n); }
    Zeitpunkt Jetzt() override { return {}; }

private:
    std::mt19937_64& Quelle;
};
