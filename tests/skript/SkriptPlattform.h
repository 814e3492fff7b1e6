// The scripted platform: answers from queues (or at random), records everything shown as transcript lines.
#pragma once

#include "platform/Port.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>

// The script cannot go on: malformed, or the game asked for what the script did not provide.
struct DrehbuchFehler : std::runtime_error {
    explicit DrehbuchFehler(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Every interface of the port, so that one object stands for the whole world outside the core.
class SkriptPlattform : public Dialogport,
                        public Taktport,
                        public Brettport,
                        public Kasinoport,
                        public Rahmenport {
public:
    // Transcript lines go here; null discards them.
    std::function<void(const QString&)> Ausgabe;
    std::deque<int> Zufallszahlen;
    std::deque<bool> Antworten;
    std::map<QString, std::deque<QStringList>> Dialoge;
    Zeitpunkt Uhr{2026, 1, 1, 12, 0};
    bool WuerfelKnopfFrei = false;
    bool Geschlossen = false;
    // When set, whatever the queues lack is answered at random from it (the soak test).
    std::mt19937_64* Zufallsantworten = nullptr;
    // Called after every redraw of the status panel and of the turn mark.
    std::function<void()> NachAnzeige;
    // Told of every queued answer taken and whom it answered ("ANTWORT P", "DIALOG NAME P"), so that a
    // script can be split by seat for the network game.
    std::function<void(const QString&)> Spur;

    Antwort Meldung(Adressat an, const QString& text, const QString& titel, Symbol symbol, Knoepfe knoepfe,
                    Besitzerfenster fenster) override;
    void Piepen(Adressat an, Ton ton) override;
    void HilfeZeigen(Adressat an) override;
    void HilfeFreigeben() override {}
    void TippZeigen(Adressat an, const QString& text) override;

    void Warten(int) override {}
    void ZufallSaeen() override {}
    int Zufall(int n) override;
    Zeitpunkt Jetzt() override { return Uhr; }

    KaufWahl KaufDialog(Adressat an, const KaufDialogDaten& daten,
                        const std::function<void()>& genaueres) override;
    void MietDialog(Adressat an, const MietDialogDaten& daten, const std::function<void()>& zahlen) override;
    void GeschaeftInfoDialog(Adressat an, const GeschaeftsDaten& daten) override;
    std::optional<StatusWahl> GeschaeftStatusDialog(Adressat an, const StatusDialogDaten& daten) override;
    std::optional<std::array<QString, 4>> GeldDialog(Adressat an, const GeldDialogDaten& daten) override;
    void JackpotDialog(Adressat an, const QString& inhalt) override;
    std::optional<QString> EinsatzDialog(Adressat an, const QString& vorgabe) override;
    std::optional<QString> AbkaufDialog(Adressat an, const QString& name, const QString& preis) override;
    std::optional<NamenDialogDaten> NamenDialog(Adressat an, const NamenDialogDaten& daten) override;
    void RangDialog(Adressat an, const RangDaten& daten) override;
    DateiWahl DateiDialog(Adressat an, bool laden, const QString& vorgabe,
                          Dateiart art = Dateiart::Spielstand) override;

    void KasinoOeffnen(Adressat an, const QString& titel) override;
    void KasinoSchliessen(Adressat) override {}
    KasinoBefehl BefehlHolen() override;

    void StatusAnzeigen() override { Angezeigt(); }
    void AmZugAnzeigen() override { Angezeigt(); }

    void WuerfelKnopfSetzen(bool freigegeben) override { WuerfelKnopfFrei = freigegeben; }
    void HauptfensterSchliessen() override { Geschlossen = true; }

    void Zeile(const QString& zeile) const;

private:
    void Angezeigt() const;
    // The next queued operation of a dialog; std::nullopt when nothing is queued.
    std::optional<QStringList> Bedienung(const QString& dialog, Adressat an);
    QStringList BedienungOderFehler(const QString& dialog, Adressat an);
    void Verbraucht(const QString& was, int sitz) const;
    // A queued casino line is taken word by word: the seat is told once, at its first word.
    bool Kasinozug = false;
    int Wuerfeln(int n);
};
