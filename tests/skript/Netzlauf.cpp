// The scripted network player: the script's actions are sent when the seat may act, its queued answers
// answer what the server asks of the seat, and `zeige` and `chronik` print the client's copy.
#include "skript/Netzlauf.h"

#include "chronik/Chronik.h"
#include "netz/Netzklient.h"
#include "netz/Protokoll.h"
#include "platform/Dialogbild.h"
#include "shell/Befehlsnummern.h"
#include "skript/SkriptPlattform.h"

#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSettings>
#include <QSslCertificate>
#include <chrono>
#include <map>

namespace {
// How long the runner waits for the server before it gives up on a line.
constexpr int Geduld = 120000;

class Netzspieler {
public:
    Netzspieler(const QString& adresse, const QString& code, int sitz,
                const std::function<void(const QString&)>& ausgabe)
        : Ausgabe(ausgabe), Sitz(sitz), Ini(QStringLiteral("Kaufrado.ini"), QSettings::IniFormat),
          Schluessel(QStringLiteral("Netz/") +
                     QString::fromLatin1(QUrl::toPercentEncoding(adresse + u' ' + code)) +
                     QStringLiteral("/Sitz%1").arg(sitz)),
          Klient(QUrl(adresse), code, sitz, Ini.value(Schluessel).toString()) {
        Klient.Hinweis = [](const QString& t) { std::fprintf(stderr, "%s\n", t.toUtf8().constData()); };
        // A server with a certificate of its own making (wss in the tests) is trusted when named here.
        const QString zertifikat = qEnvironmentVariable("KAUFRADO_NETZ_ZERTIFIKAT");
        if (!zertifikat.isEmpty()) Klient.Vertraut = QSslCertificate::fromPath(zertifikat);
        const QString zeiten = qEnvironmentVariable("KAUFRADO_NETZ_ZEITEN");
        if (!zeiten.isEmpty()) {
            Zeiten.setFileName(zeiten);
            Zeiten.open(QIODevice::WriteOnly | QIODevice::Append);
            // The first message of each intent, whoever sent it: from there to here is what a player waits
            // to see a move.
            Klient.Eingetroffen = [this](const QJsonObject& n) {
                const QJsonArray anlass = n.value(QStringLiteral("anlass")).toArray();
                if (anlass.size() != 2 || anlass == LetzterAnlass) return;
                LetzterAnlass = anlass;
                Zeit("ereignis", anlass.at(0).toInt(), anlass.at(1).toInteger(), Jetzt());
            };
        }
    }

    void Abspielen(const QStringList& zeilen) {
        Klient.Verbinden();
        // Welcome first: a wrong code or seat ends the run here.
        while (!Willkommen) Verarbeiten(Warten());
        for (const QString& zeile : zeilen) {
            const QString t = zeile.trimmed();
            if (t.isEmpty() || t.startsWith(QLatin1Char('#'))) continue;
            if (DateiBlock) {
                if (t == QStringLiteral("ende")) DateiBlock = false;
                continue;
            }
            Zeile(t.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        }
        // Answers queued for later questions are still owed: stay until they are taken, as long as the game
        // can go on without this seat.
        while (!NichtsMehrVorgegeben() && !Kopie.Ende && !Aus() &&
               !(Kopie.Bereit.value(QStringLiteral("amZug")).toInt() == Sitz && !Kopie.Bereit.isEmpty())) {
            const auto n = Klient.Naechste(Geduld);
            if (!n) break;
            Verarbeiten(*n);
        }
        Klient.Trennen();
    }

private:
    std::function<void(const QString&)> Ausgabe;
    int Sitz;
    QSettings Ini;
    QString Schluessel;
    Netzklient Klient;
    // KAUFRADO_NETZ_ZEITEN: "absicht SITZ ID T", "ereignis SITZ ID T" (T in µs of the monotonic clock, which
    // every process on the machine shares) and "fertig SITZ ID DAUER" (µs from sending to "fertig").
    QFile Zeiten;
    QJsonArray LetzterAnlass;
    static qint64 Jetzt() {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void Zeit(const char* art, int sitz, qint64 id, qint64 wert) {
        Zeiten.write(
            QStringLiteral("%1 %2 %3 %4\n").arg(QLatin1String(art)).arg(sitz).arg(id).arg(wert).toUtf8());
    }
    Spielkopie Kopie;
    bool Willkommen = false;
    bool DateiBlock = false;
    bool RuheGesehen = false; // the game has waited for a command (or ended) at least once
    // Numbers from a random start: a client started again is never taken for a repeat of the one before.
    qint64 Absichten = QRandomGenerator::global()->bounded(1, 1 << 30);
    std::optional<QJsonObject> Unterwegs; // the command sent, not yet done
    std::optional<QString> Ergebnis;      // "fertig" or why not
    qint64 Beantwortet = -1;
    QJsonArray LetzteWorte;
    std::size_t GezeigteEintraege = 0;
    int GezeigteFassung = -1;
    std::deque<bool> JaNein;
    std::map<QString, std::deque<QStringList>> Bedienungen;
    bool NichtsMehrVorgegeben() const {
        if (!JaNein.empty()) return false;
        for (const auto& [name, q] : Bedienungen)
            if (!q.empty()) return false;
        return true;
    }
    // A spectator, or a seat out of the game: it never acts again.
    bool Aus() const {
        return Sitz == 0 || Kopie.Spiel.Spieler[Sitz].Verloren || !Kopie.Spiel.Spieler[Sitz].SpieltMit;
    }

    void Zeile(const QStringList& w) {
        const QString& b = w[0];
        static const QStringList gesperrt = {
            QStringLiteral("setze"),      QStringLiteral("zufall"),   QStringLiteral("wuerfel"),
            QStringLiteral("uhr"),        QStringLiteral("datei"),    QStringLiteral("datei-roh"),
            QStringLiteral("bildschirm"), QStringLiteral("neustart"), QStringLiteral("schliessen")};
        if (gesperrt.contains(b))
            throw DrehbuchFehler(
                QString::fromUtf8("«%1» geht über das Netz nicht: ein Client setzt weder Zufall "
                                  "noch Zustand, nur der Server spielt")
                    .arg(b));
        if (b == QStringLiteral("antwort")) {
            if (w.size() != 2 || (w[1] != QStringLiteral("Ja") && w[1] != QStringLiteral("Nein")))
                throw DrehbuchFehler(QStringLiteral("antwort erwartet Ja oder Nein"));
            JaNein.push_back(w[1] == QStringLiteral("Ja"));
        } else if (b == QStringLiteral("dialog")) {
            if (w.size() < 2) throw DrehbuchFehler(QStringLiteral("dialog ohne Namen"));
            Bedienungen[w[1]].push_back(w.mid(2));
        } else if (b == QStringLiteral("zeige")) {
            Beruhigen();
            for (const QString& z : ZustandZeilenVon(Kopie.Spiel)) Ausgabe(z);
        } else if (b == QStringLiteral("chronik")) {
            Beruhigen();
            if (Kopie.Fassung != GezeigteFassung) {
                GezeigteFassung = Kopie.Fassung;
                GezeigteEintraege = 0;
            }
            for (; GezeigteEintraege < Kopie.Chronik.size(); ++GezeigteEintraege)
                Ausgabe(ChronikZeile(Kopie.Chronik[GezeigteEintraege]));
        } else if (b == QStringLiteral("menuezustand")) {
            Beruhigen();
            const QJsonArray darf = Kopie.Bereit.value(QStringLiteral("darf")).toArray();
            QString z = QStringLiteral("MENUE");
            for (Befehl m : MenueBefehle)
                z += QStringLiteral(" %1%2").arg(Nummer(m)).arg(darf.contains(Nummer(m)) ? u'+' : u'-');
            Ausgabe(z);
        } else if (b == QStringLiteral("menue") || b == QStringLiteral("befehl")) {
            const int n = w.value(1).toInt();
            if (n == Nummer(Befehl::Handbuch)) return Ausgabe(QStringLiteral("HILFE"));
            if ((n >= 511 && n <= 513) || n >= 700) return; // the window's own
            if (!Dran()) return Ausgabe(QStringLiteral("GESPERRT %1").arg(n));
            if (b == QStringLiteral("menue") &&
                !Kopie.Bereit.value(QStringLiteral("darf")).toArray().contains(n))
                return Ausgabe(QStringLiteral("GESPERRT %1").arg(n));
            Handeln({{QStringLiteral("typ"), QStringLiteral("befehl")}, {QStringLiteral("nummer"), n}},
                    QString::number(n));
        } else if (b == QStringLiteral("knopf")) {
            if (!Dran() || !Kopie.Bereit.value(QStringLiteral("knopf")).toBool())
                return Ausgabe(QStringLiteral("GESPERRT knopf"));
            Handeln({{QStringLiteral("typ"), QStringLiteral("knopf")}}, QStringLiteral("knopf"));
        } else if (b == QStringLiteral("taste")) {
            if (w.value(1) == QStringLiteral("F1")) return Ausgabe(QStringLiteral("HILFE"));
            if (w.value(1) != QStringLiteral("Leertaste") && w.value(1) != QStringLiteral("AltW"))
                throw DrehbuchFehler(QStringLiteral("unbekannte Taste «%1»").arg(w.value(1)));
            if (!Dran()) return;
            Handeln({{QStringLiteral("typ"), QStringLiteral("taste")}, {QStringLiteral("taste"), w[1]}},
                    w[1]);
        } else if (b == QStringLiteral("doppelklick") || b == QStringLiteral("rechtsklick")) {
            if (!Dran()) return Ausgabe(QStringLiteral("GESPERRT %1 %2").arg(b, w.value(1)));
            Handeln({{QStringLiteral("typ"), b}, {QStringLiteral("feld"), w.value(1).toInt()}},
                    b + u' ' + w.value(1));
        } else {
            throw DrehbuchFehler(QStringLiteral("unbekannter Befehl «%1»").arg(b));
        }
    }

    QJsonObject Warten() {
        const auto n = Klient.Naechste(Geduld);
        if (!n) {
            if (!Klient.Abgewiesen.isEmpty())
                throw DrehbuchFehler(QStringLiteral("Server: ") + Klient.Abgewiesen);
            if (!Klient.Misstraut.isEmpty()) throw DrehbuchFehler(Klient.Misstraut);
            throw DrehbuchFehler(QString::fromUtf8("der Server antwortet nicht"));
        }
        return *n;
    }

    // Before the first look at the game: the server has played up to the first wait for a command.
    void Beruhigen() {
        while (!RuheGesehen) Verarbeiten(Warten());
    }

    // Until the seat may act, or never will again.
    bool Dran() {
        for (;;) {
            if (Kopie.Ende || Aus()) return false;
            if (!Kopie.Bereit.isEmpty() && Kopie.Bereit.value(QStringLiteral("amZug")).toInt() == Sitz &&
                !Kopie.Spiel.Spieler[Sitz].Automatisch)
                return true;
            Verarbeiten(Warten());
        }
    }

    void Handeln(QJsonObject absicht, const QString& was) {
        absicht[QStringLiteral("id")] = ++Absichten;
        Unterwegs = absicht;
        Ergebnis.reset();
        const qint64 los = Jetzt();
        if (Zeiten.isOpen()) Zeit("absicht", Sitz, Absichten, los);
        Klient.Schicken(absicht);
        while (!Ergebnis) Verarbeiten(Warten());
        if (Zeiten.isOpen()) Zeit("fertig", Sitz, Absichten, Jetzt() - los);
        Unterwegs.reset();
        if (*Ergebnis != QStringLiteral("fertig")) {
            std::fprintf(stderr, "%s\n", Ergebnis->toUtf8().constData());
            Ausgabe(QStringLiteral("GESPERRT ") + was);
        }
    }

    void Verarbeiten(const QJsonObject& n) {
        const QString typ = n.value(QStringLiteral("typ")).toString();
        if (Kopie.Anwenden(n) &&
            (typ == QStringLiteral("bereit") || typ == QStringLiteral("ende") ||
             (typ == QStringLiteral("stand") && (!Kopie.Bereit.isEmpty() || Kopie.Ende))))
            RuheGesehen = true;
        if (typ == QStringLiteral("willkommen")) {
            Willkommen = true;
            Ini.setValue(Schluessel, Klient.Token);
            Ini.sync();
        } else if (typ == QStringLiteral("stand")) {
            // Back after a dropped line: the command sent is sent again unless it had run.
            if (Unterwegs) {
                if (Kopie.LetzteAbsicht == Unterwegs->value(QStringLiteral("id")).toInteger())
                    Ergebnis = QStringLiteral("fertig");
                else
                    Klient.Schicken(*Unterwegs);
            }
            const QJsonObject frage = n.value(QStringLiteral("frage")).toObject();
            if (!frage.isEmpty()) Fragen(frage);
        } else if (typ == QStringLiteral("fertig") || typ == QStringLiteral("abgelehnt")) {
            if (Unterwegs && n.value(QStringLiteral("id")).toInteger() ==
                                 Unterwegs->value(QStringLiteral("id")).toInteger())
                Ergebnis = typ == QStringLiteral("fertig") ? typ : n.value(QStringLiteral("text")).toString();
        } else if (typ == QStringLiteral("frage")) {
            Fragen(n);
        } else if (typ == QStringLiteral("meldung")) {
            Ausgabe(MeldungZeile(n.value(QStringLiteral("titel")).toString(),
                                 n.value(QStringLiteral("text")).toString(), SymbolVon(n), Knoepfe::OK));
        } else if (typ == QStringLiteral("dialog")) {
            const Dialogbild d = DialogbildAusJson(n);
            Ausgabe(d.Zeile());
            // An OK that the script queued for it is taken, as at home.
            auto& q = Bedienungen[d.Name];
            if (!q.empty()) q.pop_front();
        } else if (typ == QStringLiteral("kasino")) {
            if (n.value(QStringLiteral("was")).toString() == QStringLiteral("oeffnen"))
                Ausgabe(KasinoZeile(n.value(QStringLiteral("titel")).toString()));
        } else if (typ == QStringLiteral("piep")) {
            Ausgabe(QStringLiteral("PIEP ") + n.value(QStringLiteral("ton")).toString());
        } else if (typ == QStringLiteral("fehler")) {
            std::fprintf(stderr, "Server: %s\n",
                         n.value(QStringLiteral("text")).toString().toUtf8().constData());
            if (n.value(QStringLiteral("schliesst")).toBool())
                throw DrehbuchFehler(QStringLiteral("Server: ") + n.value(QStringLiteral("text")).toString());
        }
    }

    static Symbol SymbolVon(const QJsonObject& n) {
        const QString s = n.value(QStringLiteral("symbol")).toString();
        for (Symbol x : {Symbol::Information, Symbol::Frage, Symbol::Ausruf, Symbol::Stop})
            if (SymbolName(x) == s) return x;
        return Symbol::Information;
    }

    void Antworten(qint64 id, const QJsonArray& worte) {
        Beantwortet = id;
        LetzteWorte = worte;
        Klient.Schicken({{QStringLiteral("typ"), QStringLiteral("antwort")},
                         {QStringLiteral("frage"), id},
                         {QStringLiteral("worte"), worte}});
    }

    void Fragen(const QJsonObject& f) {
        const qint64 id = f.value(QStringLiteral("id")).toInteger();
        // Asked again after a dropped line: the same answer, not the next one.
        if (id == Beantwortet) return Antworten(id, LetzteWorte);
        const QString art = f.value(QStringLiteral("art")).toString();
        if (art == QStringLiteral("janein")) {
            const QString titel = f.value(QStringLiteral("titel")).toString();
            Ausgabe(MeldungZeile(titel, f.value(QStringLiteral("text")).toString(), SymbolVon(f),
                                 Knoepfe::JaNein));
            if (JaNein.empty())
                throw DrehbuchFehler(QStringLiteral("keine Antwort für die Frage «%1»").arg(Sichtbar(titel)));
            const bool ja = JaNein.front();
            JaNein.pop_front();
            Ausgabe(ja ? QStringLiteral("-> Ja") : QStringLiteral("-> Nein"));
            return Antworten(id, {ja ? QStringLiteral("Ja") : QStringLiteral("Nein")});
        }
        if (art == QStringLiteral("kasino")) {
            auto& q = Bedienungen[QStringLiteral("Kasino")];
            if (q.empty() || q.front().isEmpty())
                throw DrehbuchFehler(QStringLiteral("kein Befehl für das Kasino vorgegeben"));
            const QString wort = q.front().takeFirst();
            if (q.front().isEmpty()) q.pop_front();
            return Antworten(id, {wort});
        }
        const Dialogbild d = DialogbildAusJson(f);
        Ausgabe(d.Zeile());
        auto& q = Bedienungen[d.Name];
        if (q.empty()) throw DrehbuchFehler(QStringLiteral("keine Bedienung für %1 vorgegeben").arg(d.Name));
        const QStringList worte = q.front();
        q.pop_front();
        Antworten(id, QJsonArray::fromStringList(worte));
        // As at home: the server keeps this dialog open until its button, and no later line would answer.
        if (d.Name == QStringLiteral("MietDialog") && !worte.contains(QStringLiteral("Zahlen")))
            throw DrehbuchFehler(QStringLiteral("MietDialog bleibt offen: nur «Zahlen» schließt ihn"));
    }
};
} // namespace

int NetzAbspielen(const QStringList& zeilen, const QString& adresse, const QString& code, int sitz,
                  const std::function<void(const QString&)>& ausgabe) {
    try {
        Netzspieler(adresse, code, sitz, ausgabe).Abspielen(zeilen);
    } catch (const DrehbuchFehler& f) {
        ausgabe(QStringLiteral("FEHLER ") + QString::fromStdString(f.what()));
        return 2;
    }
    return 0;
}
