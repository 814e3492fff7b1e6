// The port's messages, dialogs, pause, chance and clock bound to Qt; the board view, the casino window and
// the main window implement their own interfaces.
#pragma once

#include "platform/Port.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class Hauptfenster;
class QDialog;
class Spieldialog;

class QtPlattform : public Dialogport, public Taktport {
public:
    // The window that owns boxes and dialogs and shows the board; until it exists, boxes have no owner.
    void FensterSetzen(Hauptfenster* fenster) { Fenster = fenster; }
    // The reports that came before the main window existed (the settings' warning at start-up), shown
    // over it once it has painted.
    void AufgeschobeneMeldungenZeigen();
    void AufgeschobeneMeldungenVerwerfen() { Aufgeschoben.clear(); }
    // The manual's window, while it is open.
    QWidget* Hilfefenster() const { return Hilfe; }

    Antwort Meldung(Adressat an, const QString& text, const QString& titel, Symbol symbol, Knoepfe knoepfe,
                    Besitzerfenster fenster) override;
    void Piepen(Adressat an, Ton ton) override;

    void Warten(int ms) override;
    void ZufallSaeen() override;
    int Zufall(int n) override;
    Zeitpunkt Jetzt() override;
    void HilfeZeigen(Adressat an) override;
    void HilfeFreigeben() override;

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
    void KasinoSchliessen(Adressat an) override;

private:
    // The owner of a new dialog: the innermost game dialog that is open, else the main window.
    QWidget* Dialogbesitzer() const;
    int Oeffnen(Spieldialog& d);

    struct WartendeMeldung {
        QString Text, Titel;
        Symbol Bildzeichen;
    };
    std::vector<WartendeMeldung> Aufgeschoben;
    Hauptfenster* Fenster = nullptr;
    std::vector<QDialog*> OffeneDialoge;
    QPointer<QWidget> Hilfe;
};
