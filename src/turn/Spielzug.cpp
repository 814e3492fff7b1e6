// The turn command and its steps.
#include "turn/Spielzug.h"

#include "chronik/Chronik.h"
#include "platform/Ansicht.h"

#include "ende/Spielende.h"
#include "fields/Aktionsfelder.h"
#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Schritte.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shops/Kauf.h"
#include "sitze/Entscheider.h"
#include "turn/NeuesSpiel.h"
#include "turn/Tempo.h"

namespace {
constexpr int Augen = 6;           // of each die
constexpr int PaschsBisUrlaub = 3; // doubles in a row send the player on vacation

// The bank premium: for landing on the start field, for passing it, and what a debt takes from it.
constexpr int32_t PraemieGenau = 8000;
constexpr int32_t Praemie = 4000;
constexpr int SchuldAbzugProzent = 10;
constexpr int32_t PraemieRest = 2; // when the debt takes more than the premium

constexpr int UrlaubLaenge = 140;

// How long a person may think over a purchase before the computers play on, in ms: as long as a piece takes
// for five steps at the pace chosen, enough to reach for Strg+Z, short enough not to hold the game up.
constexpr int BedenkzeitGemaechlich = 2000;
constexpr int BedenkzeitZuegig = 1000;
constexpr int Bedenkscheibe = 100;

// Going on vacation: after three doubles, after the player's name; and for the vacation field, around the
// name's two mentions.
constexpr QStringView Paschurlaub = u", finden Sie nicht auch,"
                                    u"daß Sie nach sovielen Paschs reif für einen kleinen "
                                    u"Urlaub wären ? Gönnen Sie sich doch mal drei Runden.";
constexpr QStringView UrlaubAnfang = u"Wer so müde ausschaut wie ";
constexpr QStringView UrlaubMitte = u", der hat einen kleinen Urlaub dringend nötig. ";
constexpr QStringView UrlaubSchluss = u" verabschiedet sich für "
                                      u"eine kleine Runde.";
// The premium's message: to a computer player, and to a person, each around the name and the amount.
constexpr QStringView RechnerPraemie = u"Nur nebenbei: ";
constexpr QStringView RechnerPraemieMitte = u" hat soeben ";
constexpr QStringView RechnerPraemieSchluss = u" Taler Guthabenzinsen erhalten.";
constexpr QStringView PersonPraemie = u"Zinsabrechnung für ";
constexpr QStringView PersonPraemieMitte = u":"
                                           u"\r"
                                           u"Als guter Kunde der Stadtbank erhalten Sie eine Prämie "
                                           u"auf Ihr Konto in Höhe von ";
constexpr QStringView PersonPraemieSchluss = u" Talern.";

constexpr int Start = Feldnummer(Aktionsfeld::Start);

// A piece waiting at position 0 steps to field 1; from the last field the ring closes at the start
// field. No step ever leads back to 0.
int NaechstesFeld(int f) {
    return f >= AnzahlFelder ? Start : f + 1;
}

// The throw's entry comes first, before what it causes; its field is where the piece will stand.
void WurfEintragen(int a, int b) {
    if (!ChronikSchreibt()) return;
    const Spieler& s = Aktiver();
    const bool pasch = a == b;
    const bool bleibt = (s.ImUrlaub && !pasch) || (!s.ImUrlaub && pasch && s.Zaehler + 1 == PaschsBisUrlaub);
    int ziel = s.Position;
    if (!bleibt) {
        ziel = s.Position + a + b + (s.Position == 0 ? 1 : 0);
        if (ziel > AnzahlFelder) ziel -= AnzahlFelder;
    }
    // Appended piece by piece into one buffer: the most frequent entry of all.
    QString text;
    text.reserve(120);
    text += AktiverName();
    text += pasch ? u" würfelt einen Pasch (" : u" würfelt ";
    text += QString::number(a);
    text += u" und ";
    text += QString::number(b);
    if (pasch) text += u')';
    if (!bleibt)
        text += QStringLiteral(" und zieht auf ") + FeldZitat(ziel) + QLatin1Char('.');
    else if (s.ImUrlaub)
        text += QStringLiteral(" und bleibt im Urlaub.");
    else
        text += QStringLiteral(": der dritte Pasch in Folge.");
    ChronikEintragen(Ereignis::Wurf, ziel, text);
}

int Bedenkzeit() {
    switch (AktuellesTempo()) {
    case Tempo::Gemaechlich:
        return BedenkzeitGemaechlich;
    case Tempo::Zuegig:
        return BedenkzeitZuegig;
    case Tempo::Sofort:
        break;
    }
    return 0;
}

void KaufBedenken() {
    const int ms = Bedenkzeit();
    if (ms == 0 || !KaufentscheidungAlsSchritt()) return;
    Ansicht().Bedenkzeit = true;
    Rahmen().MenueAuffrischen();
    Rahmen().Statuszeile(QString::fromUtf8("Gekauft! Mit Strg+Z nehmen Sie den Kauf noch zurück."));
    // Short slices, so that taking the purchase back ends the pause at once.
    for (int gewartet = 0; gewartet < ms && SchrittMoeglich(); gewartet += Bedenkscheibe)
        Takt().Warten(Bedenkscheibe);
    Ansicht().Bedenkzeit = false;
    Rahmen().MenueAuffrischen();
}
} // namespace

void SpielzugAusfuehren() {
    do {
        ZugBeginnt();
        WurfAusfuehren();
        if (IstRechner(Spiel.AmZug) && !Spiel.SpielEnde) KaufBedenken();
    } while (IstRechner(Spiel.AmZug) && !Spiel.SpielEnde); // a person throws by the button
    EileBeenden();
    if (Spiel.SpielEnde) NeuesSpiel();
}

void WurfAusfuehren() {
    if (Aktiver().Position != 0) Sitz(Spiel.AmZug).ZugBeginnen();
    WurfNachZugBeginn();
}

void WurfNachZugBeginn() {
    Spieler& s = Aktiver();
    // Blocked for the length of the throw; NaechsterSpieler releases it again.
    WuerfelKnopfSetzen(false);
    // The throw also updates the double counter and may end a vacation, so the conditions below
    // see the state after it.
    int wurf = WuerfelWerfen(false);
    // The counter stays at 3 here and becomes the number of turns left. The block below takes one
    // off at once, leaving 2; the next turns without a double bring 1, then 0, and the one after
    // that ends the vacation. The vacation field starts at 0, so the next turn already ends it.
    if (s.Zaehler == PaschsBisUrlaub) UrlaubAntreten(true);
    if (s.ImUrlaub) {
        if (s.Zaehler > 0)
            --s.Zaehler;
        else
            UrlaubBeenden();
    } else {
        if (s.Position == 0) ++wurf; // the start place lies one step before field 1
        int ziel = s.Position + wurf;
        if (ziel > AnzahlFelder) ziel -= AnzahlFelder;
        // The move, with a premium on the way, is finished before the landing, so a bill on the
        // target field meets the account after the premium.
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
        a = ZufallAb(1, Augen);
        b = ZufallAb(1, Augen);
        Klang(Klangereignis::Wuerfel);
    }
    Spiel.Augen = {static_cast<uint8_t>(a), static_cast<uint8_t>(b)};
    Brett().WuerfelZeigen(a, b);
    if (NurAnzeigen) return 0;
    Spieler& s = Aktiver();
    WurfEintragen(a, b);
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
        text = Text({n, Paschurlaub}, UrlaubLaenge);
    } else {
        text = Text({UrlaubAnfang, n, UrlaubMitte, n, UrlaubSchluss}, UrlaubLaenge);
        s.Zaehler = 0;
    }
    Mitteilung(AnAlle, text, QStringLiteral("Urlaub"), Symbol::Information);
    s.ImUrlaub = true;
    ChronikEintragen(Ereignis::Urlaub, NachDreiPaschs ? 0 : Feldnummer(Aktionsfeld::Urlaub), [&] {
        return n + (NachDreiPaschs ? QStringLiteral(" macht nach drei Paschs Urlaub.")
                                   : QStringLiteral(" macht Urlaub."));
    });
    Brett().UrlaubsbildZeigen(Spiel.AmZug);
}

void UrlaubBeenden() {
    Brett().UrlaubsbildEntfernen(Spiel.AmZug);
    Spieler& s = Aktiver();
    s.Zaehler = 0;
    s.ImUrlaub = false;
    ChronikEintragen(Ereignis::Urlaubsende, 0,
                     [&] { return AktiverName() + QStringLiteral(" ist zurück aus dem Urlaub."); });
    Brett().StatusAnzeigen();
}

void FigurZiehen(int Von, int Nach) {
    Ansicht().FigurUnterwegs = true;
    Spieler& s = Aktiver();
    int schritt = Von;
    do {
        const int naechstes = NaechstesFeld(schritt);
        Brett().FigurVersetzen(Spiel.AmZug, schritt, naechstes);
        if (naechstes == Start && schritt != 0)
            StartPraemie(Nach == Start);
        else
            Takt().Warten(Schrittpause());
        schritt = naechstes;
        s.Position = static_cast<uint8_t>(schritt);
    } while (schritt != Nach);
    Ansicht().FigurUnterwegs = false;
}

void StartPraemie(bool GenauAufStart) {
    Spieler& s = Aktiver();
    int32_t a;
    if (GenauAufStart)
        a = PraemieGenau;
    else if (s.Taler >= 0)
        a = Praemie;
    else {
        const int64_t abzug = -static_cast<int64_t>(s.Taler) * SchuldAbzugProzent / 100;
        a = abzug > Praemie ? PraemieRest : static_cast<int32_t>(Praemie - abzug);
    }
    const int64_t bekommen = Buchen(TalerVon(Spiel.AmZug), a);
    Klang(Klangereignis::Erhalten);
    const QString& n = AktiverName();
    if (ChronikSchreibt())
        ChronikEintragen(
            Ereignis::Praemie, 0,
            bekommen == 0 ? QStringLiteral("Die Stadtbank zahlt %1 keine Prämie: %2.").arg(n).arg(KontoVoll)
                          : QStringLiteral("Die Stadtbank zahlt %1 %2 Taler Prämie%3.")
                                .arg(n, Tausender(bekommen), Kappung(a, bekommen)));
    if (IstRechner(Spiel.AmZug)) {
        if (Optionen.AutodialogeZeigen)
            Mitteilung(AnAlle, Text({RechnerPraemie, n, RechnerPraemieMitte, Zahl(a), RechnerPraemieSchluss}),
                       QStringLiteral("Stadtbank"), Symbol::Information);
    } else {
        Mitteilung(AnSitz(Spiel.AmZug),
                   Text({PersonPraemie, n, PersonPraemieMitte, Zahl(a), PersonPraemieSchluss}),
                   QStringLiteral("Stadtbank"), Symbol::Information);
    }
    Brett().StatusAnzeigen();
}

void AktionsfeldAusfuehren(int f) {
    switch (static_cast<Aktionsfeld>(f)) {
    case Aktionsfeld::Frage:
    case Aktionsfeld::ZweiteFrage:
        FrageFeld();
        break;
    case Aktionsfeld::Post:
        // A true result means the letter's bill could not be paid, and the player leaves the game.
        if (PostFeld()) Ausscheiden(Grund::Post);
        break;
    case Aktionsfeld::Wertsteigerung:
        WertsteigerungsFeld();
        break;
    case Aktionsfeld::Jackpot:
        JackpotFeld();
        break;
    case Aktionsfeld::Urlaub:
        UrlaubAntreten(false);
        break;
    case Aktionsfeld::Kasino:
        KasinoFeld();
        break;
    case Aktionsfeld::Start:
        break; // the premium was paid during the move
    }
}

namespace {
void ZumNaechstenSitz() {
    // Four steps visit every seat once, so this ends whatever the seating.
    for (int i = 0; i < AnzahlSpieler; ++i) {
        // Seats count from 1, so after the last comes the first. If no other seat takes part, the
        // last step comes back to the seat that started.
        Spiel.AmZug = Spiel.AmZug >= AnzahlSpieler ? 1 : Spiel.AmZug + 1;
        if (Spiel.Spieler[Spiel.AmZug].SpieltMit) break;
    }
}
} // namespace

void NaechsterSpieler() {
    const Spieler& s = Aktiver();
    // A counter above 0 outside a vacation means the throw was a double, and the same seat throws
    // again.
    if (s.Zaehler == 0 || s.ImUrlaub) ZumNaechstenSitz();
    Brett().AmZugAnzeigen();
    // Comes after the change of seat, because the button depends on who is due now.
    WuerfelKnopfSetzen(true);
}

void AmZugPruefen() {
    if (Aktiver().SpieltMit) return;
    // As after a throw without a double; the dice button stays as it was, so the next throw plays the
    // seat now due, computer or not.
    if (!Aktiver().ImUrlaub) Aktiver().Zaehler = 0;
    ZumNaechstenSitz();
    Brett().AmZugAnzeigen();
}

void WuerfelKnopfSetzen(bool Freigeben) {
    Rahmen().WuerfelKnopfSetzen(Freigeben && !IstRechner(Spiel.AmZug));
}
