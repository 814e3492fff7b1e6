// Landing on the casino field: a person stakes and plays blackjack, a computer seat's result is drawn.
#include "fields/Kasinofeld.h"

#include "casino/Blackjack.h"
#include "fields/Aktionsfelder.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "turn/Spielende.h"

namespace {
constexpr int EinsatzZeichen = 4;
constexpr int32_t AbbruchVerlust = 5000;

// Leading blanks, an optional sign, then digits up to the end; anything else is no number.
std::optional<int32_t> GanzeZahl(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    const qsizetype ziffern = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i;
    if (i == ziffern || i != text.size()) return std::nullopt;
    return text.trimmed().toInt(); // at most four characters: always in range
}

// A computer seat does not play: a × 1000 won or lost, won with a chance of 5 in 9.
int32_t ComputerKasino() {
    const int32_t betrag = ZufallAb(1, 7) * 1000;
    const bool gewonnen = ZufallAb(1, 9) <= 5;
    const QString a = Zahl(betrag);
    Meldung(
        gewonnen
            ? QString::fromUtf8("Ich komme gerade aus dem Spielkasino und kann Ihnen sagen: Das war ein "
                                "Bombenspiel... Ich hätte so gerne noch weiter gespielt, wollte Sie aber "
                                "nicht so lange warten lassen und begnüge mich damit mit meinem Gewinn "
                                "von ") +
                  a + QString::fromUtf8(" Talern.")
            : QString::fromUtf8("Geht es Ihnen auch so: Dieses blöde Spielkasino zieht einen immer wieder "
                                "an, und das, obwohl man ständig nur verliert... Jetzt, wo ich ") +
                  a + QString::fromUtf8(" Taler verloren ") +
                  QString::fromUtf8("habe, könnten Sie mir ruhig finanziell ") +
                  QString::fromUtf8("etwas auf die Sprünge helfen. Aber ") +
                  QString::fromUtf8("wie ich Sie kenne..."),
        AktiverName(), Symbol::Information);
    return gewonnen ? betrag : -betrag;
}

// KasinoOffen guards the main window for exactly as long as the casino window is open.
struct OffenesKasino {
    OffenesKasino() { Spiel.KasinoOffen = true; }
    ~OffenesKasino() { Spiel.KasinoOffen = false; }
    OffenesKasino(const OffenesKasino&) = delete;
    OffenesKasino& operator=(const OffenesKasino&) = delete;
};

int32_t PersonImKasino() {
    const std::optional<int32_t> einsatz = EinsatzAbfragen();
    if (!einsatz) return -AbbruchVerlust;
    const OffenesKasino offen;
    Brett().StatusAnzeigen();
    return KasinoSpiel(AktiverName(), *einsatz);
}
} // namespace

GepruefterEinsatz EinsatzPruefen(const QString& getippt) {
    const std::optional<int32_t> zahl = GanzeZahl(getippt.left(EinsatzZeichen));
    if (!zahl) return {};
    if (*zahl < Mindesteinsatz) return {Mindesteinsatz, true};
    return {*zahl, false};
}

std::optional<int32_t> EinsatzAbfragen() {
    const std::optional<QString> getippt = Dialoge().EinsatzDialog(QStringLiteral("1500"));
    if (!getippt) return std::nullopt;
    const GepruefterEinsatz e = EinsatzPruefen(*getippt);
    if (e.ZuKlein)
        Meldung(AktiverName() + QString::fromUtf8(", Sie sehen doch ") +
                    QString::fromUtf8("gar nicht so ängstlich aus: Ihr Einsatz ") +
                    QString::fromUtf8("sollte schon 500 Taler betragen, sonst wird ") +
                    QString::fromUtf8("doch das ganze Spiel total langweilig..."),
                QStringLiteral("Angsthase"), Symbol::Stop);
    return e.Einsatz;
}

void KasinoFeld() {
    Spieler& s = Aktiver();
    const int32_t ergebnis = s.Automatisch ? ComputerKasino() : PersonImKasino();
    // Unlike every other bill, a loss that equals the whole credit is not paid.
    if (ergebnis >= 0) {
        s.Taler += ergebnis;
        if (ergebnis > 0) Klang(Ereignis::Erhalten);
    } else if (-static_cast<int64_t>(ergebnis) < static_cast<int64_t>(s.Taler) + s.Limit) {
        s.Taler += ergebnis;
        Klang(Ereignis::Bezahlt);
    } else {
        Ausscheiden(4);
    }
    Brett().StatusAnzeigen();
}
