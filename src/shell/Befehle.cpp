// Command routing, menu rules and the exit question.
#include "shell/Befehle.h"

#include "computer/Staerke.h"
#include "fields/Aktionsfelder.h"
#include "model/Spielstand.h"
#include "persistence/Einstellungen.h"
#include "persistence/Rangliste.h"
#include "persistence/Spielstanddatei.h"
#include "platform/Port.h"
#include "shops/Ausbau.h"
#include "shops/Editor.h"
#include "shops/Kauf.h"
#include "shops/Verkauf.h"
#include "trading/Abkauf.h"
#include "trading/Tausch.h"
#include "turn/Spielende.h"
#include "turn/Spielzug.h"

#include <algorithm>

namespace {
std::size_t Stelle(int befehl) {
    const auto* it = std::find(MenueBefehle.begin(), MenueBefehle.end(), befehl);
    return static_cast<std::size_t>(it - MenueBefehle.begin());
}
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
    StaerkeLesen();
}

void HauptfensterErzeugt() {
    WuerfelKnopfSetzen(true);
    FensterGemalt();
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
    z.Stark = Computerstaerke() == Staerke::Stark;
    return z;
}

MenueZustand MenueAnpassen() {
    MenueZustand z = MenueSperren(false);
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
    case BefehlKlassisch:
        StaerkeWaehlen(Staerke::Klassisch);
        break;
    case BefehlStark:
        StaerkeWaehlen(Staerke::Stark);
        break;
    case 601:
        Dialoge().HilfeZeigen();
        break;
    default:
        break;
    }
}

void Beschleuniger(int befehl) {
    if (befehl == BefehlWuerfeln)
        SpielzugAusfuehren();
    else if (befehl == BefehlHilfe)
        Dialoge().HilfeZeigen();
}

void WuerfelKnopfGeklickt() {
    SpielzugAusfuehren();
}

void Doppelklick(int feld) {
    Spiel.GewaehltesFeld = static_cast<uint8_t>(feld);
    if (feld >= 1 && feld <= AnzahlFelder) MarkierungUmschalten(feld);
}

void Rechtsklick(int feld) {
    Spiel.GewaehltesFeld = static_cast<uint8_t>(feld);
    if (feld == 20)
        JackpotZeigen();
    else if (feld >= 1 && feld <= AnzahlFelder)
        GeschaeftStatusZeigen();
    else if (feld >= 39 && feld <= 42)
        GeldDialogZeigen();
}

void Schliessanfrage() {
    if (!SpielBeschaeftigt()) BeendenFragen();
}

void BeendenFragen() {
    Dialoge().Piepen(Ton::Standard);
    if (!FrageJaNein(QString::fromUtf8("Möchten Sie wirklich schon\raufhören ?"), QStringLiteral("Beenden")))
        return;
    Spiel.SpielEnde = true;
    Rahmen().HauptfensterSchliessen();
}

void ProgrammBeenden() {
    Dialoge().HilfeFreigeben();
}
