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
    Antwort Meldung(Adressat, const QString&, const QString&, Symbol, Knoepfe knoepfe,
                    Besitzerfenster) override {
        return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::OK;
    }
    void Piepen(Adressat, Ton) override {}
    void HilfeZeigen(Adressat) override {}
    void HilfeFreigeben() override {}

    // Every seat of a game played ahead is a computer, so no dialog should open; one that does is
    // declined or paid, which leaves the most as it is.
    KaufWahl KaufDialog(Adressat, const KaufDialogDaten&, const std::function<void()>&) override {
        return KaufWahl::NichtKaufen;
    }
    void MietDialog(Adressat, const MietDialogDaten&, const std::function<void()>& zahlen) override {
        zahlen();
    }
    void GeschaeftInfoDialog(Adressat, const GeschaeftsDaten&) override {}
    std::optional<StatusWahl> GeschaeftStatusDialog(Adressat, const StatusDialogDaten&) override {
        return std::nullopt;
    }
    std::optional<std::array<QString, 4>> GeldDialog(Adressat, const GeldDialogDaten&) override {
        return std::nullopt;
    }
    void JackpotDialog(Adressat, const QString&) override {}
    std::optional<QString> EinsatzDialog(Adressat, const QString&) override { return std::nullopt; }
    std::optional<QString> AbkaufDialog(Adressat, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<NamenDialogDaten> NamenDialog(Adressat, const NamenDialogDaten&) override {
        return std::nullopt;
    }
    void RangDialog(Adressat, const RangDaten&) override {}
    DateiWahl DateiDialog(Adressat, bool, const QString&, Dateiart) override { return {}; }
    void KasinoOeffnen(Adressat, const QString&) override {}
    void KasinoSchliessen(Adressat) override {}

    void Warten(int) override {}
    void ZufallSaeen() override {}
    int Zufall(int n) override { return GleichVerteilt(Quelle, n); }
    Zeitpunkt Jetzt() override { return {}; }

private:
    std::mt19937_64& Quelle;
};
