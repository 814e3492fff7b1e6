// Reset, board set-up, kind names and chain queries.
#include "model/Spielstand.h"

#include "model/Hilfen.h"
#include "model/Schritte.h"

Spielstand Spiel;
double Massstab = 1.0;

namespace {
constexpr std::array<const char*, 12> ArtNamen = {
    "Apotheke",   "Sportartikel",  "Krankenhaus", "Werkzeugladen",     "Tierhandlung", "Reisebüro",
    "Musikladen", "Hardware-Shop", "Autoverkauf", "Software-Schmiede", "Videoladen",   "Aktionsfeld"};
} // namespace

void SpielfeldAufbauen() {
    for (int i = 1; i <= AnzahlFelder; ++i) {
        const FeldVorlage& v = Spielbrett[static_cast<std::size_t>(i - 1)];
        Feld& f = Spiel.Feld[i];
        f.Name = QString::fromUtf8(v.Name);
        f.Art = v.Art;
        f.Preis = v.Preis;
        f.Erloes = v.Erloes;
        f.Besitzer = 0;
        f.Kette = v.Kette;
        for (int k = 1; k <= AnzahlStufen; ++k) {
            f.AusbauPreis[k] = v.AusbauPreis[static_cast<std::size_t>(k - 1)];
            f.AusbauErloes[k] = v.AusbauErloes[static_cast<std::size_t>(k - 1)];
        }
    }
}

void SpielZuruecksetzen(bool Vollstaendig) {
    // Another game: no step leads back into the one before.
    SchritteVergessen();
    if (Vollstaendig) {
        Spiel.Spielername[1] = QString::fromUtf8("Hägar");
        Spiel.Spielername[2] = QStringLiteral("Kunigunde");
        Spiel.Spielername[3] = QStringLiteral("Sam");
        Spiel.Spielername[4] = QStringLiteral("Emma");
        Spiel.GeldImUrlaub = false;
        Spiel.FragenStellen = true;
        Spiel.AutodialogeZeigen = true;
    }
    Spiel.LeereWuerfelZeigen = true;
    Spiel.FigurUnterwegs = false;
    Spiel.SpielEnde = false;
    Spiel.Jackpot = 0;
    for (Spieler& s : Spiel.Spieler) {
        s.Taler = 30000;
        s.Limit = 0;
        s.Position = 0;
        s.Zaehler = 0;
        s.ImUrlaub = false;
        if (s.Verloren) {
            s.Verloren = false;
            s.SpieltMit = true;
        }
        if (Vollstaendig) {
            s.SpieltMit = true;
            s.Automatisch = false;
        }
    }
    Spiel.AmZug = 1;
    Spiel.GewaehltesFeld = 0;
    Spiel.KasinoOffen = false;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Punkt& b = StartplatzBasis[static_cast<std::size_t>(p)];
        Spiel.Startplatz[p] = {static_cast<int16_t>(Runden(b.x * Massstab)),
                               static_cast<int16_t>(Runden(b.y * Massstab))};
    }
    for (Feld& f : Spiel.Feld) {
        for (bool& a : f.Ausbau) a = false;
        f.Markiert = false;
        f.AnfrageErlaubt = true;
        f.Besitzer = 0;
        f.Aufschlag = 0;
    }
}

QString ArtName(int i) {
    const int art = Spiel.Feld[i].Art;
    return QString::fromUtf8(ArtNamen[static_cast<std::size_t>(art <= 10 ? art : 11)]);
}

bool IstGeschaeft(int i) {
    return i >= 1 && i <= AnzahlFelder && Spiel.Feld[i].Art != Aktionsfeld;
}

bool KetteKomplett(int i, int p) {
    bool komplett = true;
    for (const Feld& f : Spiel.Feld)
        if (f.Kette == Spiel.Feld[i].Kette && f.Besitzer != p) komplett = false;
    return komplett && Spiel.Feld[i].Besitzer != 0;
}

bool KetteAusgebaut(int i) {
    for (const Feld& f : Spiel.Feld)
        if (f.Kette == Spiel.Feld[i].Kette && f.Ausbau[1]) return true;
    return false;
}

int ErstesMarkiertesFeld() {
    for (int i = 1; i <= AnzahlFelder; ++i)
        if (Spiel.Feld[i].Markiert && IstGeschaeft(i)) return i;
    return 0;
}

int HoechsteStufe(int i) {
    for (int k = AnzahlStufen; k >= 1; --k)
        if (Spiel.Feld[i].Ausbau[k]) return k;
    return 0;
}

void AusbauSetzen(int i, int h) {
    for (int k = 1; k <= AnzahlStufen; ++k) Spiel.Feld[i].Ausbau[k] = k <= h;
}

Spieler& Aktiver() {
    return Spiel.Spieler[Spiel.AmZug];
}
const QString& AktiverName() {
    return Spiel.Spielername[Spiel.AmZug];
}

QString SpielstandFehler() {
    if (Spiel.AmZug < 1 || Spiel.AmZug > AnzahlSpieler) return QStringLiteral("AmZug ausserhalb 1..4");
    for (int i = 1; i <= AnzahlFelder; ++i) {
        const Feld& f = Spiel.Feld[i];
        const QString wo = QStringLiteral("Feld %1: ").arg(i);
        bool luecke = false;
        for (int k = 1; k <= AnzahlStufen; ++k) {
            if (f.Ausbau[k] && luecke) return wo + QStringLiteral("Stufen ohne Lücke ab 1 verletzt");
            if (!f.Ausbau[k]) luecke = true;
        }
        if (f.Besitzer > AnzahlSpieler) return wo + QStringLiteral("Besitzer ausserhalb 0..4");
        if (f.Art == Aktionsfeld && (f.Besitzer != 0 || f.Ausbau[1] || f.Aufschlag != 0))
            return wo + QStringLiteral("Aktionsfeld mit Besitzer, Stufe oder Aufschlag");
        if (f.Besitzer == 0 && f.Ausbau[1]) return wo + QStringLiteral("freies Geschäft mit Stufen");
        if (f.Besitzer != 0 && Spiel.Spieler[f.Besitzer].Verloren)
            return wo + QStringLiteral("gehört einem ausgeschiedenen Spieler");
        if (f.Aufschlag % 5 != 0 || f.Aufschlag > 50)
            return wo + QStringLiteral("Aufschlag kein Vielfaches von 5 bis 50");
    }
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Spieler& s = Spiel.Spieler[p];
        if (s.Position > AnzahlFelder) return QStringLiteral("Spieler %1: Position ausserhalb 0..38").arg(p);
        if (s.Verloren && s.SpieltMit)
            return QStringLiteral("Spieler %1: ausgeschieden und spielt mit").arg(p);
    }
    if (!Spiel.Spieler[1].SpieltMit && !Spiel.Spieler[1].Verloren)
        return QStringLiteral("Spieler 1 spielt nicht mit");
    return {};
}
