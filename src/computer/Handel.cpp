// The computer's trade initiatives: for each shop that alone keeps it from a complete chain, a swap or a
// purchase.
#include "computer/Abfragen.h"
#include "computer/Computer.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "trading/Abkauf.h"

#include <algorithm>

namespace {
constexpr int NamenLaenge = 30;

QString Name30(int f) {
    return Kuerzen(Spiel.Feld[f].Name, NamenLaenge);
}
QString Spielername30(int p) {
    return Kuerzen(Spiel.Spielername[p], NamenLaenge);
}

} // namespace

bool Tauschkandidat(int b, int a, int E) {
    const Feld& fb = Spiel.Feld[b];
    // The cheap and the most selective tests first; all are pure, so the order changes nothing else.
    return fb.Besitzer == Spiel.AmZug && fb.Kette != Spiel.Feld[a].Kette && KetteFastKomplett(b, E) &&
           !KetteKomplett(b, Spiel.AmZug) && !KetteAusgebaut(b);
}

void ComputerHandel() {
    const int P = Spiel.AmZug;
    for (int a = 1; a <= AnzahlFelder; ++a) {
        const Feld& fa = Spiel.Feld[a];
        if (fa.Besitzer == P || fa.Besitzer == 0 || !fa.AnfrageErlaubt || !KetteFastKomplett(a, P)) continue;
        if (Spiel.Spieler[fa.Besitzer].Automatisch) {
            if (!ComputerTausch(a)) ComputerKauftAb(a, true);
        } else if (!TauschAnbieten(a)) {
            ComputerKauftAb(a, false);
        }
    }
}

bool ComputerTausch(int a) {
    const int E = Spiel.Feld[a].Besitzer;
    for (int b = 1; b <= AnzahlFelder; ++b) {
        if (!Tauschkandidat(b, a, E)) continue;
        ComputerTauschMit(a, b);
        return true; // a is AmZug's now, so no later b can qualify
    }
    return false;
}

void ComputerTauschMit(int a, int b) {
    const int P = Spiel.AmZug;
    const int E = Spiel.Feld[a].Besitzer;
    MarkierungUmschalten(a);
    MarkierungUmschalten(b);
    Meldung(Kuerzen(QString::fromUtf8("Da Elektonenspieler zusammenhalten müssen, tauschen ") +
                        Spielername30(E) + QString::fromUtf8(" und ") + Spielername30(P) +
                        QString::fromUtf8(" ihre Geschäfte ") + Name30(a) + QString::fromUtf8(" und ") +
                        Name30(b) + QString::fromUtf8("."),
                    150),
            QString::fromUtf8("Geschäfts-Tausch"), Symbol::Information);
    MarkierungUmschalten(a);
    MarkierungUmschalten(b);
    // Between computers the price rises stay with the shops.
    Spiel.Feld[b].Besitzer = static_cast<uint8_t>(E);
    Spiel.Feld[a].Besitzer = static_cast<uint8_t>(P);
    Brett().BesitzerAnzeigen(a, false);
    Brett().BesitzerAnzeigen(b, false);
}

bool TauschAnbieten(int a) {
    const int E = Spiel.Feld[a].Besitzer;
    for (int b = 1; b <= AnzahlFelder; ++b) {
        if (!Tauschkandidat(b, a, E) || !TauschVorschlag(a, b)) continue;
        VorschlagAusfuehren(a, b);
        return true;
    }
    return false;
}

void VorschlagAusfuehren(int a, int b) {
    const int E = Spiel.Feld[a].Besitzer;
    Spiel.Feld[b].Besitzer = static_cast<uint8_t>(E);
    Spiel.Feld[a].Besitzer = Spiel.AmZug;
    Spiel.Feld[b].Aufschlag = 0;
    Spiel.Feld[a].Aufschlag = 0;
    Brett().BesitzerAnzeigen(a, false);
    Brett().BesitzerAnzeigen(b, false);
}

bool TauschVorschlag(int a, int b) {
    const int P = Spiel.AmZug;
    const int E = Spiel.Feld[a].Besitzer;
    MarkierungUmschalten(a);
    MarkierungUmschalten(b);
    const int64_t S = Zuzahlung(a, b);

    QString text;
    if (S == 0)
        text = QString::fromUtf8("Hallo ") + Spiel.Spielername[E] +
               QString::fromUtf8(", ich möchte Ihnen einen Tausch ") +
               QString::fromUtf8("vorschlagen: Ihr Geschäft ") + Name30(a) +
               QString::fromUtf8(" gegen mein Geschäft ") + Name30(b) +
               QString::fromUtf8(". Sind Sie einverstanden ?");
    else
        text = QString::fromUtf8("Hallo ") + Spiel.Spielername[E] +
               QString::fromUtf8(", finden Sie nicht auch, daß das ") +
               QString::fromUtf8("Spiel spannender wird, wenn ich Ihnen mein Geschäft ") + Name30(b) +
               QString::fromUtf8(" gegen Ihr Geschäft ") + Name30(a) +
               QString::fromUtf8(" anbiete und Sie mir noch ") + Kuerzen(Zahl(S), 8) +
               QString::fromUtf8(" Taler abtreten ? Machen wir ") + QString::fromUtf8("den Handel ?");
    const bool ja = FrageJaNein(Kuerzen(text, 255), Spiel.Spielername[P]);
    if (ja) {
        Spiel.Spieler[P].Taler += static_cast<int32_t>(S);
        Spiel.Spieler[E].Taler -= static_cast<int32_t>(S);
    } else {
        Spiel.Feld[a].AnfrageErlaubt = false;
    }
    MarkierungUmschalten(a);
    MarkierungUmschalten(b);
    Brett().StatusAnzeigen();
    return ja;
}

int64_t Zuzahlung(int a, int b) {
    const int P = Spiel.AmZug;
    const int E = Spiel.Feld[a].Besitzer;
    const int aP = KettenAnteil(a, P);
    const int aE = KettenAnteil(b, E);
    const int32_t wa = Ausbauwert(a);
    const int32_t wb = Ausbauwert(b);
    int64_t S = 0;
    if (wa < wb && KetteFastKomplett(b, E)) S = wb;
    if (aP < aE && KetteFastKomplett(b, E)) S += wb;
    // Never more than the partner's credit, and never below zero: a negative credit would otherwise
    // turn the demand into a payment from the computer to the person.
    return std::max<int64_t>(0, std::min(S, Kredit(E)));
}

void ComputerKauftAb(int a, bool Zwang) {
    const int P = Spiel.AmZug;
    const int E = Spiel.Feld[a].Besitzer;
    Spiel.Handelspreis = 3 * Spiel.Feld[a].Preis;
    if (Kredit(P) <= 3 * static_cast<int64_t>(Spiel.Handelspreis)) return;
    if (!Zwang) {
        if (!KaufVorschlag(a)) return;
    } else {
        if (FreieGeschaefte() >= 5) return;
        MarkierungUmschalten(a);
        Meldung(Kuerzen(QString::fromUtf8("Um diesem Spiel etwas mehr \"Würze\" zu verleihen, wird ") +
                            Spiel.Spielername[E] + QString::fromUtf8(" das Geschäft ") + Name30(a) +
                            QString::fromUtf8(" an ") + Spiel.Spielername[P] +
                            QString::fromUtf8(" verkaufen."),
                        160),
                QString::fromUtf8("Geschäfts-Verkauf"), Symbol::Information);
        MarkierungUmschalten(a);
    }
    GeschaeftUebergeben(a, P, false);
}

bool KaufVorschlag(int a) {
    const int E = Spiel.Feld[a].Besitzer;
    MarkierungUmschalten(a);
    const bool ja =
        FrageJaNein(Kuerzen(QString::fromUtf8("Hallo ") + Spiel.Spielername[E] +
                                QString::fromUtf8(", ich möchte Ihnen einen Handel ") +
                                QString::fromUtf8("vorschlagen: Für Ihr Geschäft ") + Name30(a) +
                                QString::fromUtf8(" bezahle ich Ihnen ") + Zahl(Spiel.Handelspreis) +
                                QString::fromUtf8(" Taler. ") + QString::fromUtf8("Sind Sie einverstanden ?"),
                            150),
                    AktiverName());
    if (!ja) Spiel.Feld[a].AnfrageErlaubt = false;
    MarkierungUmschalten(a);
    return ja;
}
