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
    // The manual's window, while it is open.
    QWidget* Hilfefenster() const { return Hilfe; }

    Antwort Meldung(const QString& text, const QString& titel, Symbol symbol, Knoepfe knoepfe,
                    Besitzerfenster fenster) override;
    void Piepen(Ton ton) override;

    void Warten(int ms) override;
    void ZufallSaeen() override;
    int Zufall(int n) override;
    Zeitpunkt Jetzt() override;
    void HilfeZeigen() override;
    void HilfeFreigeben() override;

    KaufWahl KaufDialog(const KaufDialogDaten& daten, const std::function<void()>& genaueres) override;
    void MietDialog(const MietDialogDaten& daten, const std::function<void()>& zahlen) override;
    void GeschaeftInfoDialog(const GeschaeftsDaten& daten) override;
    std::optional<StatusWahl> GeschaeftStatusDialog(const StatusDialogDaten& daten) override;
    std::optional<std::array<QString, 4>> GeldDialog(const GeldDialogDaten& daten) override;
    void JackpotDialog(const QString& inhalt) override;
    std::optional<QString> EinsatzDialog(const QString& vorgabe) override;
    std::optional<QString> AbkaufDialog(const QString& name, const QString& preis) override;
    std::optional<NamenDialogDaten> NamenDialog(const NamenDialogDaten& daten) override;
    void RangDialog(const RangDaten& daten) override;
    DateiWahl DateiDialog(bool laden, const QString& vorgabe, Dateiart art = Dateiart::Spielstand) override;

    void KasinoOeffnen(const QString& titel) override;
    void KasinoSchliessen() override;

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
