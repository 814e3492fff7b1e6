// The game server's side of the port: whatever the game shows goes to the seat it is for as a message, and
// whatever it asks waits for that seat's answer over the network.
#pragma once

#include "platform/Dialogbild.h"
#include "platform/Port.h"

#include <QJsonObject>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>

// What the port needs of the server that holds the connections.
class Gastgeber {
public:
    virtual ~Gastgeber() = default;
    // To seat an.Sitz, or to every connection for AnAlle.
    virtual void Senden(Adressat an, const QJsonObject& nachricht) = 0;
    // Asks seat p and waits for words that pruefen passes (it returns why not, or nothing); std::nullopt
    // when nobody at the seat can answer: it is not played from afar, or the computer has taken it over.
    // Where schliesst is given, passed words it refuses change nothing: the question stays open as it was,
    // not asked anew, and the seat answers it again.
    virtual std::optional<QStringList> Fragen(int p, QJsonObject frage,
                                              const std::function<QString(const QStringList&)>& pruefen,
                                              const std::function<bool(const QStringList&)>& schliesst) = 0;
    // The seat whose command runs; 0 while the server plays by itself.
    virtual int Befehlsgeber() const = 0;
    // The game or its chronicle may have changed: the clients get what is new before anything else.
    virtual void Abgleichen() = 0;
    // Seat p is inside one of its decisions (sitze/Entscheider.h), so that a seat taken over while it
    // thinks can be answered by the computer instead.
    virtual bool Entscheidet(int p) const = 0;
};

// Thrown out of a decision of seat p when the computer took the seat over while it waited.
struct SitzUebernommen : std::runtime_error {
    explicit SitzUebernommen(int p) : std::runtime_error("Sitz übernommen"), Sitz(p) {}
    int Sitz;
};

QJsonObject DialogbildAlsJson(const Dialogbild& d);

class Netzplattform : public Dialogport,
                      public Taktport,
                      public Brettport,
                      public Kasinoport,
                      public Rahmenport,
                      public Chronikport {
public:
    explicit Netzplattform(Gastgeber& g) : Wirt(g) {}

    // Chance set up by a test (the server's --vorspann) is drawn first, in order.
    std::deque<int> Zufallszahlen;
    // The clock of a test; the real time otherwise.
    std::optional<Zeitpunkt> Uhr;
    // Before any client can answer (the start-up's question about an autosave).
    bool StartAntwort = false;
    bool WuerfelKnopfFrei = false;

    Antwort Meldung(Adressat an, const QString& text, const QString& titel, Symbol symbol, Knoepfe knoepfe,
                    Besitzerfenster fenster) override;
    void Piepen(Adressat an, Ton ton) override;
    void HilfeZeigen(Adressat) override {}
    void HilfeFreigeben() override {}
    KaufWahl KaufDialog(Adressat an, const KaufDialogDaten& daten,
                        const std::function<void()>& genaueres) override;
    void MietDialog(Adressat an, const MietDialogDaten& daten, const std::function<void()>& zahlen) override;
    void GeschaeftInfoDialog(Adressat an, const GeschaeftsDaten& daten) override;
    std::optional<StatusWahl> GeschaeftStatusDialog(Adressat, const StatusDialogDaten&) override {
        return {};
    }
    std::optional<std::array<QString, 4>> GeldDialog(Adressat, const GeldDialogDaten&) override { return {}; }
    void JackpotDialog(Adressat an, const QString& inhalt) override;
    std::optional<QString> EinsatzDialog(Adressat an, const QString& vorgabe) override;
    std::optional<QString> AbkaufDialog(Adressat an, const QString& name, const QString& preis) override;
    std::optional<NamenDialogDaten> NamenDialog(Adressat, const NamenDialogDaten&) override { return {}; }
    void RangDialog(Adressat an, const RangDaten& daten) override;
    DateiWahl DateiDialog(Adressat, bool, const QString&, Dateiart) override { return {}; }
    void KasinoOeffnen(Adressat an, const QString& titel) override;
    void KasinoSchliessen(Adressat an) override;

    void Warten(int) override {}
    void ZufallSaeen() override;
    int Zufall(int n) override;
    Zeitpunkt Jetzt() override;

    // The clients hear of the game whenever it shows them something, asks, or ends a command; of the
    // board's own steps only the dice and a new board.
    void WuerfelZeigen(int, int) override { Wirt.Abgleichen(); }
    void SpielfeldNeuZeichnen() override { Wirt.Abgleichen(); }

    KasinoBefehl BefehlHolen() override;
    void VerdeckteKartenZeigen() override;
    void KarteAuflegen(int platz, int karte, bool bankReihe) override;
    void AugenAnzeigen(const QString& spieler, const QString& bank) override;
    void SpielKnoepfeZeigen(bool freigegeben, const QString& einsatz, const QString& gesamt) override;
    void ErgebnisAnzeigen(const QString& runde, const QString& gesamt) override;
    void Aufraeumen() override;

    void WuerfelKnopfSetzen(bool freigegeben) override { WuerfelKnopfFrei = freigegeben; }
    void ChronikGeaendert() override { Wirt.Abgleichen(); }

private:
    Gastgeber& Wirt;
    int KasinoSitz = 0;

    // Whom a message for an is shown: for everybody, to whoever gave the command, if anyone did.
    int Empfaenger(Adressat an) const;
    void Mitteilen(Adressat an, const QJsonObject& nachricht);
    // Asks a dialog of seat an until its words close it; what closes it is turned into the answer by
    // schliesst (true when the words closed it).
    std::optional<QStringList> DialogFragen(Adressat an, const Dialogbild& bild, const QStringList& erlaubt,
                                            const std::function<bool(const QStringList&)>& schliesst = {});
    void Kasinomeldung(QJsonObject nachricht);
};
