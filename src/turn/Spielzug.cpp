// The turn command and its steps.
#include "turn/Spielzug.h"

#include "computer/Computer.h"
#include "fields/Aktionsfelder.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shops/Kauf.h"
#include "turn/Spielende.h"

namespace {
constexpr int SchrittPause = 400;

int NaechstesFeld(int f) {
    return f >= AnzahlFelder ? 1 : f + 1;
}
} // namespace

void SpielzugAusfuehren() {
    do {
        WurfAusfuehren();
    } while (Aktiver().Automatisch && !Spiel.SpielEnde);
    if (Spiel.SpielEnde) NeuesSpiel();
}

void WurfAusfuehren() {
    const Spieler& s = Aktiver();
    if (s.Automatisch && s.Position != 0) ComputerZugBeginn();
    WurfNachZugBeginn();
}

void WurfNachZugBeginn() {
    Spieler& s = Aktiver();
    WuerfelKnopfSetzen(false);
    int wurf = WuerfelWerfen(false);
    if (s.Zaehler == 3) UrlaubAntreten(true); // the third double in a row
    if (s.ImUrlaub) {
        if (s.Zaehler > 0)
            --s.Zaehler;
        else
            UrlaubBeenden();
    } else {
        if (s.Position == 0) ++wurf; // the start place lies one step before field 1
        int ziel = s.Position + wurf;
        if (ziel > AnzahlFelder) ziel -= AnzahlFelder;
        FigurZiehen(s.Position, ziel);
        if (IstGeschaeft(ziel))
            GeschaeftBetreten(ziel);
        else
            AktionsfeldAusfuehren(ziel);
    }
    if (!Spiel.SpielEnde) NaechsterSpieler();
}

int WuerfelWerfen(bool NurAnzeigen) {
    for (int f = 1; f <= AnzahlFelder; ++f)
        if (Spiel.Feld[f].Markiert) MarkierungUmschalten(f);
    int a = 0, b = 0;
    if (!NurAnzeigen) {
        a = ZufallAb(1, 6);
        b = ZufallAb(1, 6);
    }
    Brett().WuerfelZeigen(a, b);
    if (NurAnzeigen) return 0;
    Spieler& s = Aktiver();
    if (a == b) {
        if (s.ImUrlaub)
            UrlaubBeenden();
        else
            ++s.Zaehler;
    } else if (!s.ImUrlaub) {
        s.Zaehler = 0;
    }
    return a + b;
}

void UrlaubAntreten(bool NachDreiPaschs) {
    Spieler& s = Aktiver();
    const QString& n = AktiverName();
    QString text;
    if (NachDreiPaschs) {
        text = n + QString::fromUtf8(", finden Sie nicht auch,") +
               QString::fromUtf8("daß Sie nach sovielen Paschs reif für einen kleinen ") +
               QString::fromUtf8("Urlaub wären ? Gönnen Sie sich doch mal drei Runden.");
    } else {
        text = QString::fromUtf8("Wer so müde ausschaut wie ") + n +
               QString::fromUtf8(", der hat einen kleinen Urlaub dringend nötig. ") + n +
               QString::fromUtf8(" verabschiedet sich für ") + QString::fromUtf8("eine kleine Runde.");
        s.Zaehler = 0;
    }
    Meldung(Kuerzen(text, 140), QStringLiteral("Urlaub"), Symbol::Information);
    s.ImUrlaub = true;
    Brett().UrlaubsbildZeigen(Spiel.AmZug);
}

void UrlaubBeenden() {
    Brett().UrlaubsbildEntfernen(Spiel.AmZug);
    Spieler& s = Aktiver();
    s.Zaehler = 0;
    s.ImUrlaub = false;
    Brett().StatusAnzeigen();
}

void FigurZiehen(int Von, int Nach) {
    Spiel.FigurUnterwegs = true;
    Spieler& s = Aktiver();
    int schritt = Von;
    do {
        const int naechstes = NaechstesFeld(schritt);
        Brett().FigurVersetzen(Spiel.AmZug, schritt, naechstes);
        if (naechstes == 1 && schritt != 0)
            StartPraemie(Nach == 1);
        else
            Takt().Warten(SchrittPause);
        schritt = naechstes;
        s.Position = static_cast<uint8_t>(schritt);
    } while (schritt != Nach);
    Spiel.FigurUnterwegs = false;
}

void StartPraemie(bool GenauAufStart) {
    Spieler& s = Aktiver();
    int32_t a;
    if (GenauAufStart)
        a = 8000;
    else if (s.Taler >= 0)
        a = 4000;
    else {
        const int64_t zehntel = -static_cast<int64_t>(s.Taler) * 10 / 100;
        a = zehntel > 4000 ? 2 : static_cast<int32_t>(4000 - zehntel);
    }
    s.Taler += a;
    const QString& n = AktiverName();
    if (s.Automatisch) {
        if (Spiel.AutodialogeZeigen)
            Meldung(QString::fromUtf8("Nur nebenbei: ") + n + QString::fromUtf8(" hat soeben ") + Zahl(a) +
                        QString::fromUtf8(" Taler Guthabenzinsen erhalten."),
                    QStringLiteral("Stadtbank"), Symbol::Information);
    } else {
        Meldung(QString::fromUtf8("Zinsabrechnung für ") + n + QString::fromUtf8(":") + QStringLiteral("\r") +
                    QString::fromUtf8("Als guter Kunde der Stadtbank erhalten Sie eine Prämie ") +
                    QString::fromUtf8("auf Ihr Konto in Höhe von ") + Zahl(a) + QString::fromUtf8(" Talern."),
                QStringLiteral("Stadtbank"), Symbol::Information);
    }
    Brett().StatusAnzeigen();
}

void AktionsfeldAusfuehren(int f) {
    switch (f) {
    case 3:
    case 22:
        FrageFeld();
        break;
    case 8:
        if (PostFeld()) Ausscheiden(2);
        break;
    case 11:
        WertsteigerungsFeld();
        break;
    case 20:
        JackpotFeld();
        break;
    case 30:
        UrlaubAntreten(false);
        break;
    case 35:
        KasinoFeld();
        break;
    default:
        break; // field 1: the premium was paid during the move
    }
}

void NaechsterSpieler() {
    const Spieler& s = Aktiver();
    if (s.Zaehler == 0 || s.ImUrlaub) {
        // Four steps visit every seat once, so this ends whatever the seating.
        for (int i = 0; i < AnzahlSpieler; ++i) {
            Spiel.AmZug = Spiel.AmZug >= AnzahlSpieler ? 1 : Spiel.AmZug + 1;
            if (Spiel.Spieler[Spiel.AmZug].SpieltMit) break;
        }
    }
    Brett().AmZugAnzeigen();
    WuerfelKnopfSetzen(true);
}

void WuerfelKnopfSetzen(bool Freigeben) {
    Rahmen().WuerfelKnopfSetzen(Freigeben && !Aktiver().Automatisch);
}
