// Landing on a quiz field: the question to a person, the tax, and the computer seat's coin toss.
#include "fields/Frage.h"

#include "fields/Aktionsfelder.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "turn/Spielende.h"

namespace {
void Gewinnen() {
    Aktiver().Taler += FragePreis;
    Klang(Ereignis::Erhalten);
    Brett().StatusAnzeigen();
}

// The charge goes into the jackpot; false when the player cannot pay it.
bool Bezahlen() {
    Spieler& s = Aktiver();
    if (static_cast<int64_t>(s.Taler) + s.Limit < FragePreis) return false;
    s.Taler -= FragePreis;
    Spiel.Jackpot += FragePreis;
    Klang(Ereignis::Bezahlt);
    Brett().StatusAnzeigen();
    return true;
}
} // namespace

void FrageFeld() {
    if (Aktiver().Automatisch) {
        if (ComputerFrageFeld()) Ausscheiden(3);
        return;
    }
    if (!Spiel.FragenStellen) {
        FrageFalsch();
        return;
    }
    if (!FrageZiehen()) {
        Meldung(QStringLiteral("Der Fragenkatalog konnte nicht gelesen werden."), QStringLiteral("Problem"),
                Symbol::Stop);
        return;
    }
    const bool ja =
        FrageJaNein(Frage.FrageText, QString::fromUtf8("Preisfrage für 3000 Taler an ") + AktiverName());
    if (ja == Frage.AntwortJa)
        FrageRichtig();
    else
        FrageFalsch();
}

void FrageRichtig() {
    if (Frage.AntwortJa)
        Meldung(
            QString::fromUtf8("Oha, entweder haben Sie verdammt gut geraten oder Sie können sich was auf Ihr "
                              "Wissen einbilden. 3000 Taler sind Ihnen sicher."),
            AktiverName(), Symbol::Ausruf);
    else
        Meldung(
            Kuerzen(QString::fromUtf8("Verdammt gute Antwort ! Aber mal ehrlich: Das haben Sie doch geraten, "
                                      "oder ? Für alle Fälle hier die Lösung: ") +
                        Frage.Loesung,
                    KatalogTextLaenge),
            QStringLiteral("Das wissen Sie ja ?!"), Symbol::Information);
    Gewinnen();
}

void FrageFalsch() {
    const QString& n = AktiverName();
    if (!Spiel.FragenStellen) {
        Meldung(QString::fromUtf8(
                    "Was müssen Sie denn unbedingt auf dieses Feld ziehen, wo es doch noch so viele "
                    "andere gibt ?! Aber, Sie wollten es ja so: 3000 Taler sind dem Finanzamt "
                    "abzutreten. Schlagartig, sofort und blitzschnell..."),
                n, Symbol::Ausruf);
    } else if (Frage.AntwortJa) {
        Meldung(
            QString::fromUtf8("Nun denn, hier hätten Sie \"JA\" sagen müssen. Am besten zahlen Sie schnell "
                              "3000 Taler und merken sich die richtige Antwort für das nächste mal..."),
            n, Symbol::Ausruf);
    } else {
        Meldung(
            QString::fromUtf8("Also Ihnen kann man wohl jeden Bären aufbinden ? Am besten zahlen Sie schnell "
                              "3000 Taler und schauen sich die richtige Antwort gründlich an. "),
            n, Symbol::Ausruf);
        Meldung(Frage.Loesung, QString::fromUtf8("Etwas für die Bildung"), Symbol::Information);
    }
    if (!Bezahlen()) Ausscheiden(3);
}

bool ComputerFrageFeld() {
    QString text;
    bool gewonnen = false;
    if (!Spiel.FragenStellen) {
        text =
            QString::fromUtf8("Eigentlich nicht einzusehen, daß wir Elektronenköpfe Steuern zahlen müssen, "
                              "aber damit Sie nicht meckern und Kaufrado wegwerfen zahlen eben auch wir 3000 "
                              "Taler.");
    } else if (ZufallAb(1, 2) == 1) {
        gewonnen = true;
        text = QString::fromUtf8(
            "Sie könnten jetzt vermuten, daß ich mogele und schon alle Antworten für die "
            "Fragen auf diesem Feld kenne, aber beweisen Sie das mal...  Und die 3000 Taler "
            "kassiere ich doch !");
    } else {
        text =
            QString::fromUtf8("Ein Feld zum Testen der Allgemeinbildung ? Haben Sie schon mal einen Computer "
                              "mit Allgemeinbildung gesehen ? Ich bezahle also mal wieder 3000 Taler ...");
    }
    if (Spiel.AutodialogeZeigen) Meldung(text, AktiverName(), Symbol::Information);
    if (gewonnen) {
        Gewinnen();
        return false;
    }
    return !Bezahlen();
}
