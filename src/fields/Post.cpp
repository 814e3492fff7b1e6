// Landing on the post field: a letter drawn at random, shown and settled.
#include "fields/Aktionsfelder.h"

#include "chronik/Chronik.h"
#include "fields/Briefe.h"

#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "sitze/Entscheider.h"

#include <cassert>
#include <cstdlib>

namespace {
constexpr QStringView PostFuer = u"Post für "; // the caption, before the name
// A computer seat's report, a cheque or a bill, around the amount.
constexpr QStringView Scheck = u"In meiner Post war ein Scheck über ";
constexpr QStringView ScheckSchluss = u" Taler, die ich mir wirklich verdient habe...";
constexpr QStringView Rechnung = u"Nichts als Rechnungen in diesem verdammten Briefkasten. Das "
                                 u"kostet mich mal wieder ";
constexpr QStringView RechnungSchluss = u" Taler.";
} // namespace

bool PostFeld() {
    const Brief& brief = Briefe[ZufallAb(1, AnzahlBriefe)];
    assert(brief.Betrag != 0 && "BriefeFuellen belongs to the start-up");
    const QString titel = Text({PostFuer, AktiverName()});
    const int32_t betrag = brief.Betrag;
    const QString absolut = Zahl(std::abs(betrag));
    // A person reads the letter; a computer seat's mail is told in its own words, among the reports.
    if (!IstRechner(Spiel.AmZug))
        Mitteilung(AnSitz(Spiel.AmZug), brief.Text, titel, Symbol::Information);
    else if (Optionen.AutodialogeZeigen)
        Mitteilung(AnAlle,
                   betrag > 0 ? Text({Scheck, absolut, ScheckSchluss})
                              : Text({Rechnung, absolut, RechnungSchluss}),
                   titel, Symbol::Frage);
    const int f = Feldnummer(Aktionsfeld::Post);
    if (betrag <= 0 && !KannZahlen(Spiel.AmZug, -static_cast<int64_t>(betrag))) {
        ChronikEintragen(Ereignis::Brief, f, [&] {
            return QStringLiteral("%1 bekommt eine Rechnung über %2 Taler und kann sie nicht bezahlen.")
                .arg(AktiverName(), Tausender(std::abs(betrag)));
        });
        return true;
    }
    const int64_t bewegt = Buchen(TalerVon(Spiel.AmZug), betrag);
    Klang(betrag > 0 ? Klangereignis::Erhalten : Klangereignis::Bezahlt);
    ChronikEintragen(Ereignis::Brief, f, [&] {
        return (betrag > 0 ? QStringLiteral("%1 bekommt einen Brief mit %2 Talern%3.")
                           : QStringLiteral("%1 bekommt eine Rechnung über %2 Taler%3."))
            .arg(AktiverName(), Tausender(std::abs(betrag)),
                 betrag > 0 ? Kappung(betrag, bewegt, AktiverName()) : QString());
    });
    Brett().StatusAnzeigen();
    return false;
}
