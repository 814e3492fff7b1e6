// The computer's answers to a person's swap offers and purchase offers.
#include "computer/Abfragen.h"
#include "computer/Computer.h"
#include "computer/Staerke.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"

#include <cassert>

bool ComputerTauschAntwort(int W, int O, const QString& N) {
    const int K = Spiel.Feld[W].Besitzer;
    if (SpieltStark(K)) return StarkTauschAntwort(W, O, N);
    // Only an offer that gives the computer the last missing shop of a chain is considered.
    for (int i = 1; i <= AnzahlFelder; ++i) {
        if (i != O && Spiel.Feld[i].Kette == Spiel.Feld[O].Kette && Spiel.Feld[i].Besitzer != K) {
            TauschAntwortZeigen(N, false);
            return false;
        }
    }
    if (!TauschBewerten(W, O)) return false;
    TauschAntwortZeigen(N, true);
    return true;
}

bool TauschBewerten(int W, int O) {
    const int K = Spiel.Feld[W].Besitzer;
    const int H = Spiel.Feld[O].Besitzer;
    const QString& N = Spiel.Spielername[K];
    const int aH = KettenAnteil(W, H);
    const int aK = KettenAnteil(O, K);
    const int32_t wW = Ausbauwert(W);
    const int32_t wO = Ausbauwert(O);
    if (wO > wW) return true;
    if (aH < aK) return true;
    assert(wO > 0); // every shop's levels bring takings
    int64_t D = (wW / wO + 2) * static_cast<int64_t>(wO);
    if (aH > aK) D += 2 * static_cast<int64_t>(wO);
    if (Kredit(H) < D) {
        UngleicherTausch(H, N);
        return false;
    }
    return ZuzahlungVerlangen(W, O, D);
}

void UngleicherTausch(int H, const QString& N) {
    Meldung(Kuerzen(Spiel.Spielername[H] + QString::fromUtf8(", das wäre ein ungleicher Tausch, weil mein ") +
                        QString::fromUtf8("Geschäft wesentlich mehr Wert ist als das Ihre. ") +
                        QString::fromUtf8("Ich schlage darum vor, daß Sie nochmal nachfragen, ") +
                        QString::fromUtf8("wenn Sie ein wenig flüssiger sind und noch was ") +
                        QString::fromUtf8("drauflegen können."),
                    255),
            N, Symbol::Information);
}

bool ZuzahlungVerlangen(int W, int O, int64_t D) {
    const int K = Spiel.Feld[W].Besitzer;
    const int H = Spiel.Feld[O].Besitzer;
    const QString& N = Spiel.Spielername[K];
    const QString frage = QString::fromUtf8("Nun denn, ") + Spiel.Spielername[H] +
                          QString::fromUtf8(", ich bin prinzipiell an diesem Tausch interessiert. ") +
                          QString::fromUtf8("Doch bringt Ihnen dieser Tausch mehr als mir. ") +
                          QString::fromUtf8("Daher schlage ich vor, daß Sie außer Ihrem Geschäft ") +
                          QString::fromUtf8("noch ") + Kuerzen(Zahl(D), 8) +
                          QString::fromUtf8(" Taler anbieten. Einverstanden ?");
    if (!FrageJaNein(Kuerzen(frage, 255), N)) return false;
    Spiel.Spieler[H].Taler -= static_cast<int32_t>(D);
    Spiel.Spieler[K].Taler += static_cast<int32_t>(D);
    Brett().StatusAnzeigen();
    return true;
}

void TauschAntwortZeigen(const QString& N, bool Zusage) {
    Meldung(Zusage ? QString::fromUtf8("Nun ja, ich bin einverstanden ! Lassen Sie uns tauschen.")
                   : QString::fromUtf8("Von einem solchen Tausch halte ich nicht das Geringste. "
                                       "Vielleicht ein andermal..."),
            N, Symbol::Information);
}

bool AbkaufAntwort() {
    const int G = Spiel.GewaehltesFeld;
    const Feld& feld = Spiel.Feld[G];
    const int E = feld.Besitzer;
    if (SpieltStark(E)) return StarkAbkaufAntwort();
    const int64_t A = Spiel.Handelspreis;
    const int64_t m = ZufallAb(3, 6);
    const int64_t preis = m * feld.Preis;
    if (KetteKomplett(G, E)) return AbkaufMelden(Abkaufantwort::Unverkaeuflich);
    if (preis > A) return AbkaufMelden(Abkaufantwort::MehrBares);
    if (preis + feld.Erloes > A) return AbkaufMelden(Abkaufantwort::FastZusage);
    // A purchase that completes the buyer's chain must pay for the chain as well.
    if (KetteFastKomplett(G, Spiel.AmZug) && preis + 5 * static_cast<int64_t>(feld.Erloes) > A)
        return AbkaufMelden(Abkaufantwort::GanzeKette);
    return AbkaufMelden(Abkaufantwort::Zusage);
}

bool AbkaufMelden(Abkaufantwort a) {
    const QString absage = QStringLiteral("Absage");
    switch (a) {
    case Abkaufantwort::Unverkaeuflich:
        Meldung(QString::fromUtf8("Sie können bieten, was Sie wollen, dieses Geschäft ist unverkäuflich."),
                absage, Symbol::Ausruf);
        return false;
    case Abkaufantwort::MehrBares:
        Meldung(
            QString::fromUtf8("Also grundsätzlich hätte ich gegen diesen Tausch nichts einzuwenden, aber ein "
                              "klein wenig mehr Bares wäre dieses Supergeschäft schon wert."),
            absage, Symbol::Information);
        return false;
    case Abkaufantwort::FastZusage:
        Meldung(QString::fromUtf8(
                    "Also das Angebot ist grundsätzlich in Ordnung, aber bedenken Sie, was Ihnen "
                    "dieses Geschäft für Unsummen einbringen wird. Da müßte doch noch ein wenig mehr "
                    "für mich drin sein..."),
                QStringLiteral("\"Fast Zusage\""), Symbol::Information);
        return false;
    case Abkaufantwort::GanzeKette:
        Meldung(QString::fromUtf8(
                    "Glauben Sie etwa, daß ich nicht wüßte, daß Ihnen dieser Handel zu einer ganzen "
                    "Geschäftskette verhilft ? Da müssen Sie schon noch drauflegen, um mich zum "
                    "Verkauf zu bewegen."),
                absage, Symbol::Ausruf);
        return false;
    case Abkaufantwort::Zusage:
        break;
    }
    Meldung(QString::fromUtf8("Ihr Angebot ist fair, also lassen Sie uns den Handel abschließen."),
            QStringLiteral("Zusage"), Symbol::Information);
    return true;
}
