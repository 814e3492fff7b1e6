// Landing on the post field: a letter drawn at random, shown and settled.
#include "fields/Aktionsfelder.h"
#include "fields/Briefe.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"

#include <cassert>
#include <cstdlib>

bool PostFeld() {
    const Brief& brief = Briefe[ZufallAb(1, AnzahlBriefe)];
    assert(brief.Betrag != 0 && "BriefeFuellen belongs to the start-up");
    const QString titel = QString::fromUtf8("Post für ") + AktiverName();
    Spieler& s = Aktiver();
    const int32_t betrag = brief.Betrag;
    const QString absolut = Zahl(std::abs(betrag));
    if (!s.Automatisch)
        Meldung(brief.Text, titel, Symbol::Information);
    else if (Spiel.AutodialogeZeigen)
        Meldung(betrag > 0 ? QString::fromUtf8("In meiner Post war ein Scheck über ") + absolut +
                                 QString::fromUtf8(" Taler, die ich mir wirklich verdient habe...")
                           : QString::fromUtf8("Nichts als Rechnungen in diesem verdammten Briefkasten. Das "
                                               "kostet mich mal wieder ") +
                                 absolut + QString::fromUtf8(" Taler."),
                titel, Symbol::Frage);
    if (betrag > 0) {
        s.Taler += betrag;
        Klang(Ereignis::Erhalten);
    } else {
        if (-static_cast<int64_t>(betrag) > static_cast<int64_t>(s.Taler) + s.Limit) return true;
        s.Taler += betrag;
        Klang(Ereignis::Bezahlt);
    }
    Brett().StatusAnzeigen();
    return false;
}
