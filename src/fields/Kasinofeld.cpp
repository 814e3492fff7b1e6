// Landing on the casino field: a person stakes and plays blackjack, a computer seat's result is drawn.
#include "fields/Kasinofeld.h"

#include "chronik/Chronik.h"
#include "platform/Ansicht.h"

#include "casino/Blackjack.h"
#include "ende/Spielende.h"
#include "fields/Aktionsfelder.h"
#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "sitze/Entscheider.h"

namespace {
constexpr int EinsatzZeichen = 4;
constexpr int32_t AbbruchVerlust = 5000;
const QString EinsatzVorgabe = QStringLiteral("1500");
// A computer seat's visit: up to this many thousands, won in this many of nine draws.
constexpr int RechnerTausender = 7;
constexpr int RechnerGewinnt = 5;
constexpr int RechnerZiehungen = 9;

// A computer seat's report, won or lost, around the amount.
constexpr QStringView Gewonnen = u"Ich komme gerade aus dem Spielkasino und kann Ihnen sagen: Das war ein "
                                 u"Bombenspiel... Ich hätte so gerne noch weiter gespielt, wollte Sie aber "
                                 u"nicht so lange warten lassen und begnüge mich damit mit meinem Gewinn "
                                 u"von ";
constexpr QStringView GewonnenSchluss = u" Talern.";
constexpr QStringView Verloren = u"Geht es Ihnen auch so: Dieses blöde Spielkasino zieht einen immer wieder "
                                 u"an, und das, obwohl man ständig nur verliert... Jetzt, wo ich ";
constexpr QStringView VerlorenSchluss = u" Taler verloren "
                                        u"habe, könnten Sie mir ruhig finanziell "
                                        u"etwas auf die Sprünge helfen. Aber "
                                        u"wie ich Sie kenne...";
// A stake below the minimum, after the player's name.
constexpr QStringView Angsthase = u", Sie sehen doch "
                                  u"gar nicht so ängstlich aus: Ihr Einsatz "
                                  u"sollte schon 500 Taler betragen, sonst wird "
                                  u"doch das ganze Spiel total langweilig...";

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
    const int32_t betrag = ZufallAb(1, RechnerTausender) * 1000;
    const bool gewonnen = ZufallAb(1, RechnerZiehungen) <= RechnerGewinnt;
    const QString a = Zahl(betrag);
    Mitteilung(AnAlle, gewonnen ? Text({Gewonnen, a, GewonnenSchluss}) : Text({Verloren, a, VerlorenSchluss}),
               AktiverName(), Symbol::Information);
    return gewonnen ? betrag : -betrag;
}

// KasinoOffen guards the main window for exactly as long as the casino window is open.
struct OffenesKasino {
    OffenesKasino() { Ansicht().KasinoOffen = true; }
    ~OffenesKasino() { Ansicht().KasinoOffen = false; }
    OffenesKasino(const OffenesKasino&) = delete;
    OffenesKasino& operator=(const OffenesKasino&) = delete;
};

// The visit's sum, and for the chronicle what was played.
struct Kasinobesuch {
    int32_t Ergebnis = 0;
    int32_t Einsatz = 0; // 0: no game at the table
    int Runden = 0;
};

Kasinobesuch PersonImKasino() {
    const std::optional<int32_t> einsatz = EinsatzAbfragen();
    if (!einsatz) return {-AbbruchVerlust};
    const OffenesKasino offen;
    Brett().StatusAnzeigen();
    const int32_t ergebnis = KasinoSpiel(AnSitz(Spiel.AmZug), AktiverName(), *einsatz);
    return {ergebnis, *einsatz, KasinoRunden()};
}

// Bekommen: what the win really brought.
QString KasinoText(const Kasinobesuch& b, bool bezahlt, int64_t bekommen) {
    QString t = AktiverName();
    if (b.Einsatz != 0)
        t += QStringLiteral(" spielt im Kasino %1 %2 um %3 Taler")
                 .arg(b.Runden)
                 .arg(b.Runden == 1 ? QStringLiteral("Runde") : QStringLiteral("Runden"),
                      Tausender(b.Einsatz));
    else
        t += QStringLiteral(" war im Kasino");
    if (b.Ergebnis > 0)
        return t + QStringLiteral(" und gewinnt %1 Taler%2.")
                       .arg(Tausender(b.Ergebnis), Kappung(b.Ergebnis, bekommen, AktiverName()));
    if (b.Ergebnis == 0) return t + QStringLiteral(", ohne Gewinn und ohne Verlust.");
    if (!bezahlt)
        return t + QStringLiteral(" und kann den Verlust von %1 Talern nicht bezahlen.")
                       .arg(Tausender(-int64_t{b.Ergebnis}));
    return t + QStringLiteral(" und verliert %1 Taler.").arg(Tausender(-int64_t{b.Ergebnis}));
}
} // namespace

GepruefterEinsatz EinsatzPruefen(const QString& getippt) {
    const std::optional<int32_t> zahl = GanzeZahl(getippt.left(EinsatzZeichen));
    if (!zahl) return {};
    if (*zahl < Mindesteinsatz) return {Mindesteinsatz, true};
    return {*zahl, false};
}

std::optional<int32_t> EinsatzAbfragen() {
    const std::optional<QString> getippt = Sitz(Spiel.AmZug).KasinoEinsatz(EinsatzVorgabe);
    if (!getippt) return std::nullopt;
    const GepruefterEinsatz e = EinsatzPruefen(*getippt);
    if (e.ZuKlein)
        Meldung(AnSitz(Spiel.AmZug), Text({AktiverName(), Angsthase}), QStringLiteral("Angsthase"),
                Symbol::Stop);
    return e.Einsatz;
}

void KasinoFeld() {
    // A person stakes and plays at the table; a computer seat's visit is drawn.
    const Kasinobesuch besuch = IstRechner(Spiel.AmZug) ? Kasinobesuch{ComputerKasino()} : PersonImKasino();
    const int32_t ergebnis = besuch.Ergebnis;
    const int f = Feldnummer(Aktionsfeld::Kasino);
    // Unlike every other bill, a loss that equals the whole credit is not paid.
    if (ergebnis >= 0 || -static_cast<int64_t>(ergebnis) < Kredit(Spiel.AmZug)) {
        const int64_t bekommen = Buchen(TalerVon(Spiel.AmZug), ergebnis);
        if (ergebnis != 0) Klang(ergebnis > 0 ? Klangereignis::Erhalten : Klangereignis::Bezahlt);
        ChronikEintragen(Ereignis::Kasino, f, [&] { return KasinoText(besuch, true, bekommen); });
    } else {
        ChronikEintragen(Ereignis::Kasino, f, [&] { return KasinoText(besuch, false, 0); });
        Ausscheiden(Grund::Kasino);
    }
    Brett().StatusAnzeigen();
}
