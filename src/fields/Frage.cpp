// Landing on a quiz field: the question to a person, the tax, and the computer seat's coin toss.
#include "fields/Frage.h"

#include "chronik/Chronik.h"

#include "ende/Spielende.h"
#include "fields/Aktionsfelder.h"
#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "sitze/Entscheider.h"

namespace {
constexpr int MeldungLaenge = 255;
constexpr int ZitatLaenge = 90; // of the question in its chronicle entry

// The question's caption, before the player's name; the praise of a right No, before the solution.
constexpr QStringView Preisfrage = u"Preisfrage für 3000 Taler an ";
constexpr QStringView GeratenNein = u"Verdammt gute Antwort ! Aber mal ehrlich: Das haben Sie doch geraten, "
                                    u"oder ? Für alle Fälle hier die Lösung: ";

// The chronicle's words for what the player did with the question (empty: no question was asked).
QString Beantwortet(bool richtig) {
    // Works the given answer back out of the result: a right answer equals AntwortJa, a wrong one
    // is its opposite. Wrong with AntwortJa false gives false == false, so the player had said Ja.
    const bool ja = richtig == Frage.AntwortJa;
    QString frage = Frage.FrageText;
    // Done on a copy, so that Frage keeps its line breaks while the chronicle gets a single line.
    frage.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // The three values go into one arg call, which replaces them in a single pass; chained calls
    // would also replace a %2 that happened to stand in the question.
    return QStringLiteral(" beantwortet „%1“ %2 mit %3")
        .arg(Kuerzen(frage, ZitatLaenge), richtig ? QStringLiteral("richtig") : QStringLiteral("falsch"),
             ja ? QStringLiteral("Ja") : QStringLiteral("Nein"));
}

// The prize is new money and does not come out of the jackpot. The text in was continues the
// sentence after the name and so has to begin with a space.
void Gewinnen(const QString& was) {
    // Buchen reports what really reached the account, which can be less than the prize; the entry
    // below names that figure, and 0 gets a sentence of its own.
    const int64_t bekommen = Buchen(TalerVon(Spiel.AmZug), FragePreis);
    Klang(Klangereignis::Erhalten);
    ChronikEintragen(Ereignis::Frage, Aktiver().Position, [&] {
        return AktiverName() + was +
               (bekommen == 0 ? QStringLiteral(", bekommt aber nichts: %1.").arg(KontoVoll)
                              : QStringLiteral(" und bekommt %1 Taler%2.")
                                    .arg(Tausender(bekommen), Kappung(FragePreis, bekommen)));
    });
    Brett().StatusAnzeigen();
}

// The charge goes into the jackpot; false when the player cannot pay it. Without a question it is a tax.
bool Bezahlen(const QString& was) {
    const Ereignis art = was.isEmpty() ? Ereignis::Steuer : Ereignis::Frage;
    const QString anfang = AktiverName() + (was.isEmpty() ? QStringLiteral(" muss Steuern zahlen") : was);
    // Tested before anything is booked, so a refusal leaves account and jackpot untouched.
    // Elimination is left to the callers, which act on the false.
    if (!KannZahlen(Spiel.AmZug, FragePreis)) {
        ChronikEintragen(art, Aktiver().Position, [&] {
            return anfang +
                   QStringLiteral(" und kann die %1 Taler nicht aufbringen.").arg(Tausender(FragePreis));
        });
        return false;
    }
    Buchen(TalerVon(Spiel.AmZug), -FragePreis);
    // The player is charged the full amount even if the jackpot takes less; the difference is only
    // mentioned in the chronicle.
    const int64_t eingezahlt = Buchen(Jackpotkonto, FragePreis);
    Klang(Klangereignis::Bezahlt);
    ChronikEintragen(art, Aktiver().Position, [&] {
        return anfang + QStringLiteral(" und zahlt %1 Taler in den Jackpot%2.")
                            .arg(Tausender(FragePreis),
                                 Kappung(FragePreis, eingezahlt, QStringLiteral("der Jackpot")));
    });
    Brett().StatusAnzeigen();
    return true;
}
} // namespace

// Leads to one of three courses: the computer's guess, the plain tax, or a question to a person.
// Elimination happens here for a computer seat, but inside FrageFalsch for a person, so it must
// not be added after that call.
void FrageFeld() {
    // A computer seat hears no question: it guesses, and reports in its own words.
    if (IstRechner(Spiel.AmZug)) {
        if (ComputerFrageFeld()) Ausscheiden(Grund::Frage);
        return;
    }
    if (!Optionen.FragenStellen) {
        // Works without a drawn question, because FrageFalsch does not touch Frage while questions
        // are switched off.
        FrageFalsch();
        return;
    }
    // Has to come before the seat is asked, as everything after it reads Frage. If it fails, the
    // landing costs and brings nothing.
    if (!FrageZiehen()) {
        Meldung(AnSitz(Spiel.AmZug), QStringLiteral("Der Fragenkatalog konnte nicht gelesen werden."),
                QStringLiteral("Problem"), Symbol::Stop);
        ChronikEintragen(Ereignis::Frage, Aktiver().Position, [&] {
            return QStringLiteral("Die Frage an %1 fällt aus: Der Fragenkatalog fehlt.").arg(AktiverName());
        });
        return;
    }
    const bool ja = Sitz(Spiel.AmZug).FrageBeantworten(Frage.FrageText, Text({Preisfrage, AktiverName()}));
    // Right means matching the solution, not saying yes: a No to a question with AntwortJa false
    // wins as well.
    if (ja == Frage.AntwortJa)
        FrageRichtig();
    else
        FrageFalsch();
}

// Expects Frage to hold the question just answered. The solution is shown only where No was right,
// since a right Yes has already confirmed the statement.
void FrageRichtig() {
    if (Frage.AntwortJa)
        Mitteilung(
            AnSitz(Spiel.AmZug),
            QString::fromUtf8("Oha, entweder haben Sie verdammt gut geraten oder Sie können sich was auf Ihr "
                              "Wissen einbilden. 3000 Taler sind Ihnen sicher."),
            AktiverName(), Symbol::Ausruf);
    else
        Mitteilung(AnSitz(Spiel.AmZug), Text({GeratenNein, Frage.Loesung}, MeldungLaenge),
                   QStringLiteral("Das wissen Sie ja ?!"), Symbol::Information);
    Gewinnen(Beantwortet(true));
}

// Serves both the wrong answer and the tax. The messages name 3000 Taler in their wording while
// the booking uses FragePreis, so a new price has to be entered in both places.
void FrageFalsch() {
    const QString& n = AktiverName();
    if (!Optionen.FragenStellen) {
        Mitteilung(AnSitz(Spiel.AmZug),
                   QString::fromUtf8(
                       "Was müssen Sie denn unbedingt auf dieses Feld ziehen, wo es doch noch so viele "
                       "andere gibt ?! Aber, Sie wollten es ja so: 3000 Taler sind dem Finanzamt "
                       "abzutreten. Schlagartig, sofort und blitzschnell..."),
                   n, Symbol::Ausruf);
    } else if (Frage.AntwortJa) {
        Mitteilung(
            AnSitz(Spiel.AmZug),
            QString::fromUtf8("Nun denn, hier hätten Sie \"JA\" sagen müssen. Am besten zahlen Sie schnell "
                              "3000 Taler und merken sich die richtige Antwort für das nächste mal..."),
            n, Symbol::Ausruf);
    } else {
        Mitteilung(
            AnSitz(Spiel.AmZug),
            QString::fromUtf8("Also Ihnen kann man wohl jeden Bären aufbinden ? Am besten zahlen Sie schnell "
                              "3000 Taler und schauen sich die richtige Antwort gründlich an. "),
            n, Symbol::Ausruf);
        Mitteilung(AnSitz(Spiel.AmZug), Frage.Loesung, QString::fromUtf8("Etwas für die Bildung"),
                   Symbol::Information);
    }
    // The empty text makes Bezahlen record a tax instead of a question. The demand has been shown
    // by now, so a player who cannot pay reads it before the elimination.
    if (!Bezahlen(Optionen.FragenStellen ? Beantwortet(false) : QString())) Ausscheiden(Grund::Frage);
}

// Returns true when the seat cannot pay, and leaves the elimination to FrageFeld. No question is
// drawn, so neither the message nor the chronicle may quote Frage.
bool ComputerFrageFeld() {
    QString text;
    bool gewonnen = false;
    if (!Optionen.FragenStellen) {
        text =
            QString::fromUtf8("Eigentlich nicht einzusehen, daß wir Elektronenköpfe Steuern zahlen müssen, "
                              "aber damit Sie nicht meckern und Kaufrado wegwerfen zahlen eben auch wir 3000 "
                              "Taler.");
    } else if (Sitz(Spiel.AmZug).FrageBeantworten({}, {})) {
        // The seat got empty texts, so its true counts directly as a win and is not compared with
        // AntwortJa.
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
    // The option hides only the message; the booking and the chronicle entry below follow in
    // either case.
    if (Optionen.AutodialogeZeigen) Mitteilung(AnAlle, text, AktiverName(), Symbol::Information);
    if (gewonnen) {
        Gewinnen(QStringLiteral(" rät bei der Frage richtig"));
        return false;
    }
    // Turned round on purpose: Bezahlen says true for paid, this method true for unable to pay.
    return !Bezahlen(Optionen.FragenStellen ? QStringLiteral(" rät bei der Frage falsch") : QString());
}
