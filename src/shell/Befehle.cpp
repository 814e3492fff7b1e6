// Command routing, menu rules and the exit question.
#include "shell/Befehle.h"

#include "fields/Aktionsfelder.h"
#include "model/Schritte.h"
#include "model/Spielstand.h"
#include "persistence/Einstellungen.h"
#include "persistence/Rangliste.h"
#include "persistence/Sicherung.h"
#include "persistence/Spielstanddatei.h"
#include "platform/Port.h"
#include "shell/Rueckgaengig.h"
#include "shops/Ausbau.h"
#include "shops/Editor.h"
#include "shops/Kauf.h"
#include "shops/Verkauf.h"
#include "trading/Abkauf.h"
#include "trading/Tausch.h"
#include "turn/Spielende.h"
#include "turn/Spielzug.h"
#include "turn/Tempo.h"

#include <algorithm>
#include <optional>

namespace {
std::size_t Stelle(int befehl) {
    const auto* it = std::find(MenueBefehle.begin(), MenueBefehle.end(), befehl);
    return static_cast<std::size_t>(it - MenueBefehle.begin());
}

// What a person may take back: buying and selling, trading, marks, the shop editor and the money dialog.
enum class Art { Schritt, Sonstiges };

bool IstSchritt(int befehl) {
    return (befehl >= 201 && befehl <= 206) || (befehl >= 301 && befehl <= 306) || befehl == 401 ||
           befehl == 402;
}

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
    {
        const Zaehlen zaehlen;
        befehl();
    }
    if (vorher && EndgueltigStand() == endgueltig && !GleichesSpiel(*vorher, Spiel)) SchrittMerken(*vorher);
    SicherungSchreiben();
}

void TempoWaehlen(Tempo t) {
    TempoSetzen(t);
    Vorlieben().TempoMerken(t);
}

// The command by its number, as the menu table has it.
void Menuebefehl(int befehl);
} // namespace

bool MenueZustand::IstFrei(int befehl) const {
    const std::size_t i = Stelle(befehl);
    return i < Frei.size() && Frei[i];
}

void MenueZustand::Setzen(int befehl, bool frei) {
    const std::size_t i = Stelle(befehl);
    if (i < Frei.size()) Frei[i] = frei;
}

void MenueZustand::BereichSetzen(int von, int bis, bool frei) {
    for (int b = von; b <= bis; ++b) Setzen(b, frei);
}

double MassstabFuer(int bildschirmBreite) {
    return bildschirmBreite > 640 ? 1.2 : 1.0;
}

void ProgrammStarten(int bildschirmBreite) {
    Massstab = MassstabFuer(bildschirmBreite);
    SpielZuruecksetzen(true);
    SpielfeldAufbauen();
    BriefeFuellen();
    EinstellungenLesen();
}

void HauptfensterErzeugt() {
    WuerfelKnopfSetzen(true);
    FensterGemalt();
    SicherungAnbieten();
}

void AllesVergessen() {
    Spiel = Spielstand{};
    Massstab = 1.0;
    Dateiname.clear();
    Rangliste = {};
    SchritteVergessen();
    SicherungVergessen();
    TempoSetzen(Tempo::Gemaechlich);
    EileBeenden();
}

void FensterGemalt() {
    if (Spiel.LeereWuerfelZeigen) {
        WuerfelWerfen(true);
        Spiel.LeereWuerfelZeigen = false;
    }
}

MenueZustand MenueSperren(bool Gesperrt) {
    MenueZustand z;
    z.Frei.fill(!Gesperrt);
    z.FragenStellen = Spiel.FragenStellen;
    z.GeldImUrlaub = Spiel.GeldImUrlaub;
    z.AutodialogeZeigen = Spiel.AutodialogeZeigen;
    z.Tempo = AktuellesTempo();
    return z;
}

MenueZustand MenueAnpassen() {
    MenueZustand z = MenueSperren(false);
    z.Setzen(BefehlRueckgaengig, SchrittMoeglich());
    const int p = Aktiver().Position;
    const int m = ErstesMarkiertesFeld();
    auto alleKaufVerkauf = [&z](bool frei) {
        z.BereichSetzen(201, 206, frei);
        z.BereichSetzen(301, 306, frei);
    };
    if (p == 0 || !IstGeschaeft(p) ||
        (Spiel.Feld[p].Besitzer != 0 && Spiel.Feld[p].Besitzer != Spiel.AmZug)) {
        alleKaufVerkauf(false);
        return z;
    }
    if (Spiel.Feld[p].Besitzer == 0) {
        alleKaufVerkauf(false);
        z.Setzen(201, true);
        return z;
    }
    // On an own shop: the marked shop decides.
    z.Setzen(201, false);
    const int h = m == 0 ? 0 : HoechsteStufe(m);
    const bool komplett = m != 0 && KetteKomplett(m, Spiel.AmZug);
    for (int k = 1; k <= AnzahlStufen; ++k) z.Setzen(201 + k, m != 0 && k > h && komplett);
    z.BereichSetzen(301, 306, false);
    if (h >= 1)
        z.Setzen(301 + h, true);
    else
        z.Setzen(301, m != 0 && Spiel.Feld[m].Besitzer == Spiel.AmZug && !(komplett && KetteAusgebaut(m)));
    return z;
}

MenueZustand MenueOeffnen() {
    return SpielBeschaeftigt() ? MenueSperren(true) : MenueAnpassen();
}

bool SpielBeschaeftigt() {
    return Spiel.FigurUnterwegs || Spiel.KasinoOffen;
}

void MenueBefehl(int befehl) {
    AlsBefehl(IstSchritt(befehl) ? Art::Schritt : Art::Sonstiges, [befehl] { Menuebefehl(befehl); });
}

namespace {
void Menuebefehl(int befehl) {
    switch (befehl) {
    case 101:
        SpielLaden();
        break;
    case 102:
        SpielSpeichern();
        break;
    case 103:
        NeuesSpiel();
        break;
    case 104:
        BeendenFragen();
        break;
    case BefehlRueckgaengig:
        Rueckgaengig();
        break;
    case 201:
        LeeresGeschaeftKaufen();
        break;
    case 202:
    case 203:
    case 204:
    case 205:
    case 206:
        AusbauKaufen(befehl - 201);
        break;
    case 301:
        GeschaeftVerkaufen();
        break;
    case 302:
    case 303:
    case 304:
    case 305:
    case 306:
        AusbauVerkaufen(befehl - 301);
        break;
    case 400:
        SpielzugAusfuehren();
        break;
    case 401:
        GeschaeftTauschen();
        break;
    case 402:
        GeschaeftAbkaufen();
        break;
    case 501:
        MitspielerFestlegen();
        break;
    case 502:
        OptionUmschalten(Spiel.FragenStellen, befehl);
        break;
    case 503:
        OptionUmschalten(Spiel.GeldImUrlaub, befehl);
        break;
    case 504:
        OptionUmschalten(Spiel.AutodialogeZeigen, befehl);
        break;
    case 505:
        RanglisteZeigen(false);
        break;
    case 511:
        TempoWaehlen(Tempo::Gemaechlich);
        break;
    case 512:
        TempoWaehlen(Tempo::Zuegig);
        break;
    case 513:
        TempoWaehlen(Tempo::Sofort);
        break;
    case 601:
        Dialoge().HilfeZeigen();
        break;
    default:
        break;
    }
}
} // namespace

void Beschleuniger(int befehl) {
    AlsBefehl(Art::Sonstiges, [befehl] {
        if (befehl == BefehlWuerfeln)
            SpielzugAusfuehren();
        else if (befehl == BefehlHilfe)
            Dialoge().HilfeZeigen();
    });
}

void WuerfelKnopfGeklickt() {
    AlsBefehl(Art::Sonstiges, SpielzugAusfuehren);
}

void Doppelklick(int feld) {
    AlsBefehl(Art::Schritt, [feld] {
        Spiel.GewaehltesFeld = static_cast<uint8_t>(feld);
        if (feld >= 1 && feld <= AnzahlFelder) MarkierungUmschalten(feld);
    });
}

void Rechtsklick(int feld) {
    AlsBefehl(Art::Schritt, [feld] {
        Spiel.GewaehltesFeld = static_cast<uint8_t>(feld);
        if (feld == 20)
            JackpotZeigen();
        else if (feld >= 1 && feld <= AnzahlFelder)
            GeschaeftStatusZeigen();
        else if (feld >= 39 && feld <= 42)
            GeldDialogZeigen();
    });
}

void Schliessanfrage() {
    AlsBefehl(Art::Sonstiges, [] {
        if (!SpielBeschaeftigt()) BeendenFragen();
    });
}

void BeendenFragen() {
    Dialoge().Piepen(Ton::Standard);
    if (!FrageJaNein(QString::fromUtf8("Möchten Sie wirklich schon\raufhören ?"), QStringLiteral("Beenden")))
        return;
    Spiel.SpielEnde = true;
    // A clean end: nothing is left to continue.
    SicherungEntfernen();
    Rahmen().HauptfensterSchliessen();
}

void ProgrammBeenden() {
    Dialoge().HilfeFreigeben();
}
