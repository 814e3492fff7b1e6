// The port: everything the game core needs of the world outside it, as a few narrow interfaces by concern.
#pragma once

#include "model/Adressat.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

enum class Symbol { Information, Frage, Ausruf, Stop };
enum class Knoepfe { OK, JaNein };
enum class Antwort { OK, Ja, Nein };
enum class Ton { Standard, Frage, Einfach };
// The pace of the pieces and the computer seats: 400 ms a step, 100 ms a step, no pauses.
enum class Tempo { Gemaechlich, Zuegig, Sofort };
// How the computer seats play: the classic rules, or by playing the game ahead.
enum class Staerke { Klassisch, Stark };
// What the game sounds for; the three beeps keep their own.
enum class Klangereignis { Wuerfel, Bezahlt, Erhalten, Kauf, Karte, Ausscheiden, Spielende };
// The window that owns a message box.
enum class Besitzerfenster { Haupt, Kasino };

struct Zeitpunkt {
    int Jahr = 2000, Monat = 1, Tag = 1, Stunde = 0, Minute = 0;
};

// Texts of the dialogs, by control id; each dialog's logic stays in the core.
struct KaufDialogDaten {
    QString Name, Art, Preis, Erloes; // 121, 122, 123, 124
};
enum class KaufWahl { Kaufen, NichtKaufen, Abbrechen };

struct MietDialogDaten {
    QString Name, Art, Besitzer, Miete, Besucher; // 121, 122, 125, 126, 127
};

struct GeschaeftsDaten {
    QString Name, Art;              // 121, 122
    std::array<QString, 6> Preise;  // 123, 152..156
    std::array<QString, 6> Erloese; // 124, 162..166
};
struct StatusDialogDaten {
    GeschaeftsDaten Werte;
    std::array<QString, 4> Spielernamen; // 172..175
    int Besitzer = 0;                    // checked: 171 + Besitzer
    int Stufe = 0;                       // checked: 181 + Stufe
};
struct StatusWahl {
    int Besitzer = 0; // 0 "Keiner", 1..4
    int Stufe = 0;    // 0 "Keine", 1..5
};

struct GeldDialogDaten {
    std::array<QString, 4> Namen; // frames 201..204
    std::array<QString, 4> Taler; // edits 210..213
};

struct NamenDialogDaten {
    std::array<QString, 4> Namen;      // edits 220..223
    std::array<bool, 3> SpieltMit{};   // 232, 234, 236 (players 2..4)
    std::array<bool, 3> Automatisch{}; // 233, 235, 237
};

struct RangZeile {
    QString Name, Datum, Uhrzeit, Besitz, Vermoegen;
};
using RangDaten = std::array<RangZeile, 10>;

enum class DateiErgebnis { Gewaehlt, Abgebrochen, Fehler };
// What the file dialog is for: a saved game, or readable text such as the chronicle.
enum class Dateiart { Spielstand, Text };
struct DateiWahl {
    DateiErgebnis Ergebnis = DateiErgebnis::Abgebrochen;
    QString Pfad;
};

enum class KasinoBefehl { Ziehe, Bank, Noch, Beenden, Abbruch };

// Messages, beeps, the manual and every modal dialog: whatever asks a person or tells one something. Each
// call names whom it is for; a front end that serves one seat shows it only there.
class Dialogport {
public:
    virtual ~Dialogport() = default;

    virtual Antwort Meldung(Adressat an, const QString& text, const QString& titel, Symbol symbol,
                            Knoepfe knoepfe, Besitzerfenster fenster) = 0;
    virtual void Piepen(Adressat an, Ton ton) = 0;
    virtual void HilfeZeigen(Adressat an) = 0;
    virtual void HilfeFreigeben() = 0;
    // The strong computer's advice asked for by command: a plain box unless the front end shows it its way.
    virtual void TippZeigen(Adressat an, const QString& text) {
        Meldung(an, text, QStringLiteral("Tipp"), Symbol::Information, Knoepfe::OK, Besitzerfenster::Haupt);
    }

    // Buttons that act while the dialog stays open come in as callbacks.
    virtual KaufWahl KaufDialog(Adressat an, const KaufDialogDaten& daten,
                                const std::function<void()>& genaueres) = 0;
    virtual void MietDialog(Adressat an, const MietDialogDaten& daten,
                            const std::function<void()>& zahlen) = 0;
    virtual void GeschaeftInfoDialog(Adressat an, const GeschaeftsDaten& daten) = 0;
    virtual std::optional<StatusWahl> GeschaeftStatusDialog(Adressat an, const StatusDialogDaten& daten) = 0;
    virtual std::optional<std::array<QString, 4>> GeldDialog(Adressat an, const GeldDialogDaten& daten) = 0;
    virtual void JackpotDialog(Adressat an, const QString& inhalt) = 0;
    virtual std::optional<QString> EinsatzDialog(Adressat an, const QString& vorgabe) = 0;
    virtual std::optional<QString> AbkaufDialog(Adressat an, const QString& name, const QString& preis) = 0;
    virtual std::optional<NamenDialogDaten> NamenDialog(Adressat an, const NamenDialogDaten& daten) = 0;
    virtual void RangDialog(Adressat an, const RangDaten& daten) = 0;
    virtual DateiWahl DateiDialog(Adressat an, bool laden, const QString& vorgabe,
                                  Dateiart art = Dateiart::Spielstand) = 0;

    // The casino window comes and goes like a dialog; while it is open, Kasino() reaches it.
    virtual void KasinoOeffnen(Adressat an, const QString& titel) = 0;
    virtual void KasinoSchliessen(Adressat an) = 0;
};

// A pause that keeps the windows alive, chance and the clock.
class Taktport {
public:
    virtual ~Taktport() = default;

    virtual void Warten(int ms) = 0;
    virtual void ZufallSaeen() = 0;
    virtual int Zufall(int n) = 0; // uniform 0..n
    virtual Zeitpunkt Jetzt() = 0;
};

// The board view; it reads the game state itself. Every operation only shows, so a missing view, or a test
// that watches none of them, may leave any of them out.
class Brettport {
public:
    virtual ~Brettport() = default;

    virtual void FigurVersetzen(int /*p*/, int /*von*/, int /*nach*/) {}
    virtual void StartfigurenZeigen() {}
    virtual void MarkierungZeichnen(int /*f*/) {} // inverts the mark rectangle
    virtual void BesitzerAnzeigen(int /*f*/, bool /*loeschen*/) {}
    virtual void AusbauAnzeigen(int /*k*/, int /*f*/) {}
    virtual void StatusAnzeigen() {}
    virtual void NamenAnzeigen() {}
    virtual void AmZugAnzeigen() {}
    virtual void WuerfelZeigen(int /*a*/, int /*b*/) {}
    virtual void UrlaubsbildZeigen(int /*p*/) {}
    virtual void UrlaubsbildEntfernen(int /*p*/) {}
    virtual void VerliererZeigen(int /*p*/) {}
    virtual void SpielfeldNeuZeichnen() {} // the clean board, pieces, names, money, turn mark
};

// The open casino window: its table, texts and buttons, and its loop that waits for the player.
class Kasinoport {
public:
    virtual ~Kasinoport() = default;

    // Runs the window's loop until the player acts; without a window, the visit is aborted.
    virtual KasinoBefehl BefehlHolen() { return KasinoBefehl::Abbruch; }
    virtual void VerdeckteKartenZeigen() {}
    virtual void KarteAuflegen(int /*platz*/, int /*karte*/, bool /*bankReihe*/) {}
    virtual void AugenAnzeigen(const QString& /*spieler*/, const QString& /*bank*/) {}
    virtual void SpielKnoepfeZeigen(bool /*freigegeben*/, const QString& /*einsatz*/,
                                    const QString& /*gesamt*/) {}
    virtual void ErgebnisAnzeigen(const QString& /*runde*/, const QString& /*gesamt*/) {}
    virtual void Aufraeumen() {}
};

// The views of the game's chronicle; they read it themselves.
class Chronikport {
public:
    virtual ~Chronikport() = default;

    // Entries were added, or the chronicle began anew.
    virtual void ChronikGeaendert() {}
};

// The main window's own controls beside the board.
class Rahmenport {
public:
    virtual ~Rahmenport() = default;

    virtual void WuerfelKnopfSetzen(bool /*freigegeben*/) {}
    virtual void MenueHaekchen(int /*befehl*/, bool /*an*/) {}
    virtual void FensterAuffrischen() {} // the whole window painted at once
    virtual void HauptfensterSchliessen() {}
    // What the menu offers changed while a command runs (a pause that offers "Rückgängig").
    virtual void MenueAuffrischen() {}
    // The last thing that happened, for a line beside the board: each report of the game as it is shown.
    virtual void Statuszeile(const QString& /*text*/) {}
};

// Short sounds of the game's events; silent where there is no sound, and in every script.
class Klangport {
public:
    virtual ~Klangport() = default;

    virtual void Klang(Klangereignis /*e*/) {}
};

// The player's preferences beyond the settings file, which the program keeps and scripts never do.
class Vorliebenport {
public:
    virtual ~Vorliebenport() = default;

    virtual void TempoMerken(Tempo /*t*/) {}
    virtual void StaerkeMerken(Staerke /*s*/) {}
    virtual void MeldungenMerken(bool /*imVerlauf*/) {}
};
