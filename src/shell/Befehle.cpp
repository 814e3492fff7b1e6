// Command routing, menu rules and the exit question.
#include "shell/Befehle.h"

#include "casino/Blackjack.h"
#include "chronik/Chronik.h"
#include "computer/Rechnersitze.h"
#include "computer/Staerke.h"
#include "computer/Tipp.h"
#include "fields/Aktionsfelder.h"
#include "fields/Frage.h"
#include "model/Schritte.h"
#include "model/Spielstand.h"
#include "persistence/Aufraeumen.h"
#include "persistence/Chronikdatei.h"
#include "persistence/Einstellungen.h"
#include "persistence/Rangliste.h"
#include "persistence/Spielstanddatei.h"
#include "platform/Ansicht.h"
#include "platform/Port.h"
#include "shell/Geometrie.h"
#include "shell/LadenSpeichern.h"
#include "shell/Optionen.h"
#include "shell/Rueckgaengig.h"
#include "shell/Sicherung.h"
#include "shops/Ausbau.h"
#include "shops/Editor.h"
#include "shops/Kauf.h"
#include "shops/Verkauf.h"
#include "trading/Abkauf.h"
#include "trading/Tausch.h"
#include "turn/NeuesSpiel.h"
#include "turn/Spielzug.h"
#include "turn/Tempo.h"

#include <algorithm>
#include <optional>

namespace {
// Turns menu choices, accelerators and clicks into calls of the game's rules and works out which
// menu entries are free. The entry points for input wrap their work in AlsBefehl, which adds the
// undo step, the autosave and the debug check around the outermost command. The menu functions
// build a MenueZustand from the global Spiel, starting from all free or all locked. At start-up
// ProgrammStarten comes first and HauptfensterErzeugt follows once the window exists.
constexpr int SchmalerBildschirm = 640; // pixels; a wider screen shows the board larger
constexpr double GrosserMassstab = 1.2;

// Whenever a command has run and the game waits again: the game's invariants, then the autosave. A game that
// broke one is not written over the last sound state, and the player hears of it once, not after every
// command; the game goes on as it stands.
void BefehlBeendet() {
    const QString regel = SpielstandFehler(Spiel, Pruefung::ZwischenBefehlen);
    const bool neu = !regel.isEmpty() && regel != GebrocheneRegel();
    SicherungSchreiben(regel);
    if (neu)
        Meldung(AnAlle,
                QString::fromUtf8("Hoppla, im Spielstand ist etwas durcheinandergeraten (%1).\rDer letzte "
                                  "einwandfreie Stand bleibt gesichert: Beim nächsten Start können Sie dort "
                                  "weiterspielen.")
                    .arg(regel),
                QStringLiteral("Kaufrado"), Symbol::Ausruf);
}

// Where the command stands in the menu; MenueBefehle.size() for one that is not in it.
std::size_t MenuePlatz(Befehl befehl) {
    // The place is also the index into MenueZustand::Frei, which has as many entries as the table.
    const auto* it = std::find(MenueBefehle.begin(), MenueBefehle.end(), befehl);
    return static_cast<std::size_t>(it - MenueBefehle.begin());
}

// What a person may take back: buying and selling, trading, marks, the shop editor and the money dialog.
enum class Art { Schritt, Sonstiges };

// The ranges rest on the order of the enum: a command numbered between two ends becomes a step
// that can be taken back.
bool IstSchritt(Befehl befehl) {
    return (befehl >= Befehl::GeschaeftKaufen && befehl <= Befehl::NutzungsvertragKaufen) ||
           (befehl >= Befehl::GeschaeftVerkaufen && befehl <= Befehl::NutzungsvertragVerkaufen) ||
           befehl == Befehl::Tauschen || befehl == Befehl::Abkaufen;
}

// Holds 0 or 1: an inner command returns from AlsBefehl before it would be counted.
int Befehlstiefe = 0;

// A command of the person: the game before it is kept when it is a step that changed the game and no
// random draw or computer's decision came between; afterwards the autosave. A command that starts inside
// another one (a click during a pause of a move) belongs to it.
template <class Befehl> void AlsBefehl(Art art, Befehl befehl) {
    if (Befehlstiefe > 0) {
        befehl();
        return;
    }
    struct Zaehlen {
        Zaehlen() { ++Befehlstiefe; }
        ~Zaehlen() { --Befehlstiefe; }
        Zaehlen(const Zaehlen&) = delete;
        Zaehlen& operator=(const Zaehlen&) = delete;
    };
    std::optional<Spielstand> vorher;
    if (art == Art::Schritt) vorher = Spiel;
    const uint64_t endgueltig = EndgueltigStand();
    const std::size_t eintraege = Chronik.Eintraege.size();
    KaufentscheidungVergessen();
    {
        const Zaehlen zaehlen;
        befehl();
    }
    if (vorher && EndgueltigStand() == endgueltig && !GleichesSpiel(*vorher, Spiel)) {
        const Schrittangabe was = SchrittBeschreiben(eintraege, *vorher);
        SchrittMerken(*vorher, was.Was, was.Artikel);
    } else if (!vorher) {
        // A purchase in the buy dialog after a throw, unless a draw or a computer came after it.
        KaufentscheidungAlsSchritt();
    }
    KaufentscheidungVergessen();
    BefehlBeendet();
}

// Sets the tempo and has it remembered. The reset calls TempoSetzen directly, so its default does
// not replace the remembered choice.
void TempoWaehlen(Tempo t) {
    TempoSetzen(t);
    Vorlieben().TempoMerken(t);
}

void MeldungenUmschalten() {
    MeldungenImVerlaufSetzen(!MeldungenImVerlauf());
    Rahmen().MenueHaekchen(Nummer(Befehl::MeldungenImVerlauf), MeldungenImVerlauf());
    Vorlieben().MeldungenMerken(MeldungenImVerlauf());
}

// The command by its number, as the menu table has it.
void Menuebefehl(Befehl befehl);
} // namespace

// A command that is not in the menu table counts as locked, and Setzen ignores it.
bool MenueZustand::IstFrei(Befehl befehl) const {
    const std::size_t i = MenuePlatz(befehl);
    return i < Frei.size() && Frei[i];
}

void MenueZustand::Setzen(Befehl befehl, bool frei) {
    const std::size_t i = MenuePlatz(befehl);
    if (i < Frei.size()) Frei[i] = frei;
}

// Goes through the table instead of counting numbers, so gaps in the numbering do no harm. Both
// ends belong to the range.
void MenueZustand::BereichSetzen(Befehl von, Befehl bis, bool frei) {
    for (Befehl b : MenueBefehle)
        if (b >= von && b <= bis) Setzen(b, frei);
}

// Exactly 640 pixels still give 1.0; 641 give 1.2.
double MassstabFuer(int bildschirmBreite) {
    return bildschirmBreite > SchmalerBildschirm ? GrosserMassstab : 1.0;
}

void ProgrammzustandZuruecksetzen(double massstab) {
    // The chronicle's version counts the program's starts, not the games, so that a view notices a
    // chronicle begun anew.
    const int fassung = Chronik.Fassung;
    LaufendePartie = Partie{};
    Chronik.Fassung = fassung;
    Ansicht() = Ansichtszustand{};
    Massstab = massstab;
    SpielZuruecksetzen(true);
    SpielfeldAufbauen();
    BriefeFuellen();
    ChronikLeeren();
    Rangliste = {};
    SicherungVergessen();
    TempoSetzen(Tempo::Gemaechlich);
    StaerkeSetzen(Staerke::Klassisch);
    MeldungenImVerlaufSetzen(false);
    RechnerSitzeAnmelden();
    EileBeenden();
}

// The settings are read last, since the reset would overwrite them with its defaults.
void ProgrammStarten(int bildschirmBreite) {
    VerwaisteZwischendateienEntfernen();
    ProgrammzustandZuruecksetzen(MassstabFuer(bildschirmBreite));
    EinstellungenLesen();
}

// The pending blank dice are dealt with before the offer of the autosave.
void HauptfensterErzeugt() {
    WuerfelKnopfSetzen(true);
    FensterGemalt();
    SicherungAnbieten();
}

void AllesVergessen() {
    ProgrammzustandZuruecksetzen(1.0);
}

void FensterGemalt() {
    if (Ansicht().LeereWuerfelZeigen) {
        WuerfelWerfen(true);
        Ansicht().LeereWuerfelZeigen = false;
    }
}

MenueZustand MenueSperren(bool Gesperrt) {
    MenueZustand z;
    z.Frei.fill(!Gesperrt);
    z.FragenStellen = Optionen.FragenStellen;
    z.GeldImUrlaub = Optionen.GeldImUrlaub;
    z.AutodialogeZeigen = Optionen.AutodialogeZeigen;
    z.Tempo = AktuellesTempo();
    z.Staerke = Computerstaerke();
    z.MeldungenImVerlauf = MeldungenImVerlauf();
    return z;
}

MenueZustand MenueAnpassen() {
    MenueZustand z = MenueSperren(false);
    z.Setzen(Befehl::Rueckgaengig, SchrittMoeglich());
    z.Setzen(Befehl::SpielverlaufSpeichern, !Chronik.Eintraege.empty());
    z.Setzen(Befehl::Tipp, TippMoeglich());
    const int p = Aktiver().Position;
    const int m = ErstesMarkiertesFeld();
    auto alleKaufVerkauf = [&z](bool frei) {
        z.BereichSetzen(Befehl::GeschaeftKaufen, Befehl::NutzungsvertragKaufen, frei);
        z.BereichSetzen(Befehl::GeschaeftVerkaufen, Befehl::NutzungsvertragVerkaufen, frei);
    };
    if (p == 0 || !IstGeschaeft(p) ||
        (Spiel.Feld[p].Besitzer != 0 && Spiel.Feld[p].Besitzer != Spiel.AmZug)) {
        alleKaufVerkauf(false);
        return z;
    }
    if (Spiel.Feld[p].Besitzer == 0) {
        alleKaufVerkauf(false);
        z.Setzen(Befehl::GeschaeftKaufen, true);
        return z;
    }
    // On an own shop: the marked shop decides.
    z.Setzen(Befehl::GeschaeftKaufen, false);
    const int h = m == 0 ? 0 : HoechsteStufe(m);
    const bool komplett = m != 0 && KetteKomplett(m, Spiel.AmZug);
    for (int k = 1; k <= AnzahlStufen; ++k) z.Setzen(StufeKaufen(k), m != 0 && k > h && komplett);
    z.BereichSetzen(Befehl::GeschaeftVerkaufen, Befehl::NutzungsvertragVerkaufen, false);
    if (h >= 1)
        z.Setzen(StufeVerkaufen(h), true);
    else
        z.Setzen(Befehl::GeschaeftVerkaufen,
                 m != 0 && Spiel.Feld[m].Besitzer == Spiel.AmZug && !(komplett && KetteAusgebaut(m)));
    return z;
}

MenueZustand MenueOeffnen() {
    if (!SpielBeschaeftigt()) return MenueAnpassen();
    MenueZustand z = MenueSperren(true);
    // While a purchase may still be taken back, only that and the pace are offered.
    if (Ansicht().Bedenkzeit && !Ansicht().FigurUnterwegs && !Ansicht().KasinoOffen) {
        z.Setzen(Befehl::Rueckgaengig, SchrittMoeglich());
        z.BereichSetzen(Befehl::Gemaechlich, Befehl::Sofort, true);
    }
    return z;
}

bool SpielBeschaeftigt() {
    return Ansicht().FigurUnterwegs || Ansicht().KasinoOffen || Ansicht().Bedenkzeit;
}

bool ImZugFrei(Befehl befehl) {
    return Ansicht().Bedenkzeit && MenueOeffnen().IstFrei(befehl);
}

void MenueBefehl(Befehl befehl) {
    AlsBefehl(IstSchritt(befehl) ? Art::Schritt : Art::Sonstiges, [befehl] { Menuebefehl(befehl); });
}

namespace {
void Menuebefehl(Befehl befehl) {
    switch (befehl) {
    case Befehl::SpielLaden:
        SpielLaden();
        break;
    case Befehl::SpielSpeichern:
        SpielSpeichern();
        break;
    case Befehl::NeuesSpiel:
        NeuesSpiel();
        break;
    case Befehl::Beenden:
        BeendenFragen();
        break;
    case Befehl::Rueckgaengig:
        Rueckgaengig();
        break;
    case Befehl::SpielverlaufSpeichern:
        SpielverlaufSpeichern();
        break;
    case Befehl::Tipp:
        Dialoge().TippZeigen(AnSitz(Spiel.AmZug), Tipp());
        break;
    case Befehl::GeschaeftKaufen:
        LeeresGeschaeftKaufen();
        break;
    case Befehl::EinrichtungKaufen:
    case Befehl::WarenKaufen:
    case Befehl::VerwaltungKaufen:
    case Befehl::PersonalKaufen:
    case Befehl::NutzungsvertragKaufen:
        AusbauKaufen(Nummer(befehl) - Nummer(Befehl::GeschaeftKaufen));
        break;
    case Befehl::GeschaeftVerkaufen:
        GeschaeftVerkaufen();
        break;
    case Befehl::EinrichtungVerkaufen:
    case Befehl::WarenVerkaufen:
    case Befehl::VerwaltungVerkaufen:
    case Befehl::PersonalVerkaufen:
    case Befehl::NutzungsvertragVerkaufen:
        AusbauVerkaufen(Nummer(befehl) - Nummer(Befehl::GeschaeftVerkaufen));
        break;
    case Befehl::Wuerfeln:
        SpielzugAusfuehren();
        break;
    case Befehl::Tauschen:
        GeschaeftTauschen();
        break;
    case Befehl::Abkaufen:
        GeschaeftAbkaufen();
        break;
    case Befehl::Mitspieler:
        MitspielerFestlegen();
        break;
    case Befehl::FragenStellen:
        OptionUmschalten(Optionen.FragenStellen, befehl);
        break;
    case Befehl::GeldImUrlaub:
        OptionUmschalten(Optionen.GeldImUrlaub, befehl);
        break;
    case Befehl::AutodialogeZeigen:
        OptionUmschalten(Optionen.AutodialogeZeigen, befehl);
        break;
    case Befehl::Rangliste:
        RanglisteZeigen(false);
        break;
    case Befehl::Gemaechlich:
        TempoWaehlen(Tempo::Gemaechlich);
        break;
    case Befehl::Zuegig:
        TempoWaehlen(Tempo::Zuegig);
        break;
    case Befehl::Sofort:
        TempoWaehlen(Tempo::Sofort);
        break;
    case Befehl::Klassisch:
        StaerkeWaehlen(Staerke::Klassisch);
        break;
    case Befehl::Stark:
        StaerkeWaehlen(Staerke::Stark);
        break;
    case Befehl::MeldungenImVerlauf:
        MeldungenUmschalten();
        break;
    case Befehl::Handbuch:
        Dialoge().HilfeZeigen(AnAlle);
        break;
    case Befehl::Groesser:
    case Befehl::Kleiner:
    case Befehl::Originalgroesse:
    case Befehl::AnFensterAnpassen:
    case Befehl::Vollbild:
    case Befehl::Spielverlauf:
        // The view commands change only how the window shows the board; the window handles them.
        break;
    }
}
} // namespace

void Beschleuniger(Beschleunigerbefehl befehl) {
    AlsBefehl(Art::Sonstiges, [befehl] {
        switch (befehl) {
        case Beschleunigerbefehl::Wuerfeln:
            SpielzugAusfuehren();
            break;
        case Beschleunigerbefehl::Hilfe:
            Dialoge().HilfeZeigen(AnAlle);
            break;
        }
    });
}

void WuerfelKnopfGeklickt() {
    AlsBefehl(Art::Sonstiges, SpielzugAusfuehren);
}

// The number is stored for any click, but the mark is toggled only within 1..AnzahlFelder, which
// keeps the index into Spiel.Feld valid.
void Doppelklick(int feld) {
    AlsBefehl(Art::Schritt, [feld] {
        Spiel.GewaehltesFeld = static_cast<uint8_t>(feld);
        if (feld >= 1 && feld <= AnzahlFelder) MarkierungUmschalten(feld);
    });
}

// The dialog functions take no argument, so the field is stored before they are called. The
// jackpot field is tested ahead of the ranges, so that neither can claim its number. AnzahlFelder
// + 1 is the first player's area; a number outside all of them opens nothing.
void Rechtsklick(int feld) {
    AlsBefehl(Art::Schritt, [feld] {
        Spiel.GewaehltesFeld = static_cast<uint8_t>(feld);
        if (feld == Feldnummer(Aktionsfeld::Jackpot))
            JackpotZeigen();
        else if (feld >= 1 && feld <= AnzahlFelder)
            GeschaeftStatusZeigen();
        else if (feld > AnzahlFelder && feld <= AnzahlFelder + AnzahlSpieler) // a player's area
            GeldDialogZeigen();
    });
}

// While a move or the casino runs, the request is dropped without a question and is not made up
// for later.
void Schliessanfrage() {
    AlsBefehl(Art::Sonstiges, [] {
        if (!SpielBeschaeftigt()) BeendenFragen();
    });
}

void BeendenFragen() {
    Dialoge().Piepen(AnAlle, Ton::Standard);
    if (!FrageJaNein(AnAlle, QString::fromUtf8("Möchten Sie wirklich schon\raufhören ?"),
                     QStringLiteral("Beenden")))
        return;
    // A clean end: the game under way waits in the autosave for the next start.
    SicherungBehalten();
    Spiel.SpielEnde = true;
    Rahmen().HauptfensterSchliessen();
}

// Goes through the dialog port, which must therefore still be attached at this point.
void ProgrammBeenden() {
    Dialoge().HilfeFreigeben();
}
