// Queued answers, random answers and transcript lines.
#include "skript/SkriptPlattform.h"

#include "model/Spielstand.h"
#include "model/Zufallsquelle.h"
#include "platform/Steuerelemente.h"
#include <cstdint>

namespace {
QString SymbolName(Symbol s) {
    switch (s) {
    case Symbol::Information:
        return QStringLiteral("Information");
    case Symbol::Frage:
        return QStringLiteral("Frage");
    case Symbol::Ausruf:
        return QStringLiteral("Ausruf");
    case Symbol::Stop:
        return QStringLiteral("Stop");
    }
    return {};
}

QString Sichtbar(QString text) {
    return text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
}

bool IstZahl(const QString& w, int von, int bis) {
    bool ok = false;
    const int v = w.toInt(&ok);
    return ok && v >= von && v <= bis;
}

// A typed text: "" types nothing.
QString Getippt(const QString& wort) {
    return wort == QStringLiteral("\"\"") ? QString() : wort;
}
} // namespace

DialogZeile& DialogZeile::Feld(int id, const QString& inhalt) {
    Text += QStringLiteral(" %1=«%2»").arg(id).arg(Sichtbar(inhalt));
    return *this;
}

DialogZeile& DialogZeile::An(int id, bool an) {
    if (an) Text += QStringLiteral(" %1=an").arg(id);
    return *this;
}

void SkriptPlattform::Zeile(const QString& zeile) const {
    if (Ausgabe) Ausgabe(zeile);
}

void SkriptPlattform::Angezeigt() const {
    if (NachAnzeige) NachAnzeige();
}

Antwort SkriptPlattform::Meldung(Adressat an, const QString& text, const QString& titel, Symbol symbol,
                                 Knoepfe knoepfe, Besitzerfenster) {
    const bool janein = knoepfe == Knoepfe::JaNein;
    Zeile(QStringLiteral("MELDUNG «%1» %2 %3: %4")
              .arg(Sichtbar(titel), SymbolName(symbol),
                   janein ? QStringLiteral("JaNein") : QStringLiteral("OK"), Sichtbar(text)));
    if (!janein) return Antwort::OK;
    bool ja;
    if (!Antworten.empty()) {
        ja = Antworten.front();
        Antworten.pop_front();
        Verbraucht(QStringLiteral("ANTWORT"), an.Sitz);
    } else if (Zufallsantworten) {
        ja = Wuerfeln(1) == 1;
    } else {
        throw DrehbuchFehler(QStringLiteral("keine Antwort für die Frage «%1»").arg(Sichtbar(titel)));
    }
    Zeile(ja ? QStringLiteral("-> Ja") : QStringLiteral("-> Nein"));
    return ja ? Antwort::Ja : Antwort::Nein;
}

void SkriptPlattform::Piepen(Adressat, Ton ton) {
    switch (ton) {
    case Ton::Standard:
        Zeile(QStringLiteral("PIEP Standard"));
        break;
    case Ton::Frage:
        Zeile(QStringLiteral("PIEP Frage"));
        break;
    case Ton::Einfach:
        Zeile(QStringLiteral("PIEP Einfach"));
        break;
    }
}

int SkriptPlattform::Wuerfeln(int n) {
    return GleichVerteilt(*Zufallsantworten, n);
}

int SkriptPlattform::Zufall(int n) {
    if (Zufallszahlen.empty()) {
        if (Zufallsantworten) return Wuerfeln(n);
        throw DrehbuchFehler(QStringLiteral("keine Zufallszahl (0..%1) vorgegeben").arg(n));
    }
    const int z = Zufallszahlen.front();
    Zufallszahlen.pop_front();
    if (z < 0 || z > n)
        throw DrehbuchFehler(QStringLiteral("Zufallszahl %1 liegt nicht in 0..%2").arg(z).arg(n));
    return z;
}

void SkriptPlattform::HilfeZeigen(Adressat) {
    Zeile(QStringLiteral("HILFE"));
}

void SkriptPlattform::Verbraucht(const QString& was, int sitz) const {
    if (Spur) Spur(QStringLiteral("%1 %2").arg(was).arg(sitz));
}

std::optional<QStringList> SkriptPlattform::Bedienung(const QString& dialog, Adressat an) {
    auto it = Dialoge.find(dialog);
    if (it == Dialoge.end() || it->second.empty()) return std::nullopt;
    QStringList w = it->second.front();
    it->second.pop_front();
    Verbraucht(QStringLiteral("DIALOG ") + dialog, an.Sitz);
    return w;
}

QStringList SkriptPlattform::BedienungOderFehler(const QString& dialog, Adressat an) {
    if (auto w = Bedienung(dialog, an)) return *w;
    throw DrehbuchFehler(QStringLiteral("keine Bedienung für %1 vorgegeben").arg(dialog));
}

KaufWahl SkriptPlattform::KaufDialog(Adressat an, const KaufDialogDaten& d,
                                     const std::function<void()>& genaueres) {
    Zeile(DialogZeile(QStringLiteral("KaufDialog"))
              .Feld(Id(Steuerelement::Name), d.Name)
              .Feld(Id(Steuerelement::Art), d.Art)
              .Feld(Id(Steuerelement::Preis), d.Preis)
              .Feld(Id(Steuerelement::Erloes), d.Erloes)
              .Text);
    if (Dialoge[QStringLiteral("KaufDialog")].empty() && Zufallsantworten) {
        if (Wuerfeln(3) == 0) genaueres();
        const int w = Wuerfeln(5);
        return w <= 2 ? KaufWahl::Kaufen : w <= 4 ? KaufWahl::NichtKaufen : KaufWahl::Abbrechen;
    }
    for (const QString& wort : BedienungOderFehler(QStringLiteral("KaufDialog"), an)) {
        if (wort == QStringLiteral("Genaueres"))
            genaueres();
        else if (wort == QStringLiteral("Kaufen"))
            return KaufWahl::Kaufen;
        else if (wort == QStringLiteral("NichtKaufen"))
            return KaufWahl::NichtKaufen;
        else if (wort == QStringLiteral("Abbrechen"))
            return KaufWahl::Abbrechen;
        else
            throw DrehbuchFehler(QStringLiteral("KaufDialog kennt «%1» nicht").arg(wort));
    }
    throw DrehbuchFehler(QStringLiteral("KaufDialog bleibt offen: kein Knopf vorgegeben"));
}

void SkriptPlattform::MietDialog(Adressat an, const MietDialogDaten& d, const std::function<void()>& zahlen) {
    Zeile(DialogZeile(QStringLiteral("MietDialog"))
              .Feld(Id(Steuerelement::Name), d.Name)
              .Feld(Id(Steuerelement::Art), d.Art)
              .Feld(Id(Steuerelement::Besitzer), d.Besitzer)
              .Feld(Id(Steuerelement::Miete), d.Miete)
              .Feld(Id(Steuerelement::Besucher), d.Besucher)
              .Text);
    if (Dialoge[QStringLiteral("MietDialog")].empty() && Zufallsantworten) {
        zahlen();
        return;
    }
    for (const QString& wort : BedienungOderFehler(QStringLiteral("MietDialog"), an)) {
        if (wort == QStringLiteral("Zahlen")) {
            zahlen();
            return;
        }
        // Only the button closes this dialog: the cancel key is ignored.
        if (wort != QStringLiteral("Abbrechen"))
            throw DrehbuchFehler(QStringLiteral("MietDialog kennt «%1» nicht").arg(wort));
    }
    throw DrehbuchFehler(QStringLiteral("MietDialog bleibt offen: nur «Zahlen» schließt ihn"));
}

namespace {
DialogZeile GeschaeftsZeile(const QString& name, const GeschaeftsDaten& d) {
    DialogZeile z(name);
    z.Feld(Id(Steuerelement::Name), d.Name)
        .Feld(Id(Steuerelement::Art), d.Art)
        .Feld(Id(Steuerelement::Preis), d.Preise[0])
        .Feld(Id(Steuerelement::Erloes), d.Erloese[0]);
    for (int k = 1; k <= 5; ++k)
        z.Feld(Id(Steuerelement::StufenPreis, k - 1), d.Preise[static_cast<std::size_t>(k)]);
    for (int k = 1; k <= 5; ++k)
        z.Feld(Id(Steuerelement::StufenErloes, k - 1), d.Erloese[static_cast<std::size_t>(k)]);
    return z;
}
} // namespace

void SkriptPlattform::GeschaeftInfoDialog(Adressat an, const GeschaeftsDaten& d) {
    Zeile(GeschaeftsZeile(QStringLiteral("GeschaeftInfoDialog"), d).Text);
    if (auto w = Bedienung(QStringLiteral("GeschaeftInfoDialog"), an);
        w && w->value(0) != QStringLiteral("OK"))
        throw DrehbuchFehler(QStringLiteral("GeschaeftInfoDialog kennt nur «OK»"));
}

std::optional<StatusWahl> SkriptPlattform::GeschaeftStatusDialog(Adressat an, const StatusDialogDaten& d) {
    DialogZeile z = GeschaeftsZeile(QStringLiteral("GeschaeftStatusDialog"), d.Werte);
    z.An(Id(Steuerelement::KeinBesitzer), d.Besitzer == 0);
    for (int p = 1; p <= 4; ++p)
        z.Feld(Id(Steuerelement::KeinBesitzer, p), d.Spielernamen[static_cast<std::size_t>(p - 1)])
            .An(Id(Steuerelement::KeinBesitzer, p), d.Besitzer == p);
    for (int k = 0; k <= 5; ++k) z.An(Id(Steuerelement::KeineStufe, k), d.Stufe == k);
    Zeile(z.Text);
    const QString name = QStringLiteral("GeschaeftStatusDialog");
    if (Dialoge[name].empty() && Zufallsantworten) {
        if (Wuerfeln(3) == 0) return std::nullopt;
        return StatusWahl{Wuerfeln(4), Wuerfeln(5)};
    }
    const QStringList w = BedienungOderFehler(name, an);
    if (w.value(0) == QStringLiteral("Abbrechen")) return std::nullopt;
    if (w.size() == 3 && w[0] == QStringLiteral("OK") && IstZahl(w[1], 0, 4) && IstZahl(w[2], 0, 5))
        return StatusWahl{w[1].toInt(), w[2].toInt()};
    throw DrehbuchFehler(QStringLiteral("GeschaeftStatusDialog erwartet «OK B S» oder «Abbrechen»"));
}

std::optional<std::array<QString, 4>> SkriptPlattform::GeldDialog(Adressat an, const GeldDialogDaten& d) {
    DialogZeile z(QStringLiteral("GeldDialog"));
    for (int p = 0; p < 4; ++p)
        z.Feld(Id(Steuerelement::GeldRahmen, p), d.Namen[static_cast<std::size_t>(p)]);
    for (int p = 0; p < 4; ++p)
        z.Feld(Id(Steuerelement::GeldEingabe, p), d.Taler[static_cast<std::size_t>(p)]);
    Zeile(z.Text);
    const QString name = QStringLiteral("GeldDialog");
    if (Dialoge[name].empty() && Zufallsantworten) {
        if (Wuerfeln(2) == 0) return std::nullopt;
        static const QStringList muster = {QStringLiteral(""),     QStringLiteral("abc"),
                                           QStringLiteral("-500"), QStringLiteral("123456"),
                                           QStringLiteral(" +77"), QStringLiteral("-")};
        std::array<QString, 4> t;
        for (int p = 0; p < 4; ++p) {
            const int w = Wuerfeln(static_cast<int>(muster.size()) + 1);
            t[static_cast<std::size_t>(p)] =
                w < muster.size() ? muster[w] : QString::number(Wuerfeln(99999) - 20000);
        }
        return t;
    }
    const QStringList w = BedienungOderFehler(name, an);
    if (w.value(0) == QStringLiteral("Abbrechen")) return std::nullopt;
    if (w.size() == 5 && w[0] == QStringLiteral("OK"))
        return std::array<QString, 4>{Getippt(w[1]), Getippt(w[2]), Getippt(w[3]), Getippt(w[4])};
    throw DrehbuchFehler(QStringLiteral("GeldDialog erwartet «OK T1 T2 T3 T4» oder «Abbrechen»"));
}

void SkriptPlattform::JackpotDialog(Adressat an, const QString& inhalt) {
    Zeile(DialogZeile(QStringLiteral("JackpotDialog")).Feld(Id(Steuerelement::Jackpot), inhalt).Text);
    if (auto w = Bedienung(QStringLiteral("JackpotDialog"), an); w && w->value(0) != QStringLiteral("OK"))
        throw DrehbuchFehler(QStringLiteral("JackpotDialog kennt nur «OK»"));
}

namespace {
// "OK TEXT" or "Abbrechen", for the dialogs with one edit field.
std::optional<QString> TextBedienung(const QString& name, const QStringList& w) {
    if (w.value(0) == QStringLiteral("Abbrechen")) return std::nullopt;
    if (w.value(0) == QStringLiteral("OK")) return Getippt(w.mid(1).join(QLatin1Char(' ')));
    throw DrehbuchFehler(QStringLiteral("%1 erwartet «OK TEXT» oder «Abbrechen»").arg(name));
}
} // namespace

std::optional<QString> SkriptPlattform::EinsatzDialog(Adressat an, const QString& vorgabe) {
    const QString name = QStringLiteral("EinsatzDialog");
    Zeile(DialogZeile(name).Feld(Id(Steuerelement::Einsatz), vorgabe).Text);
    if (Dialoge[name].empty() && Zufallsantworten) {
        static const QStringList muster = {QStringLiteral("1500"),  QStringLiteral("499"),
                                           QStringLiteral("abc"),   QStringLiteral(""),
                                           QStringLiteral("99999"), QStringLiteral("-3")};
        const int w = Wuerfeln(static_cast<int>(muster.size()));
        if (w == muster.size()) return std::nullopt;
        return muster[w];
    }
    return TextBedienung(name, BedienungOderFehler(name, an));
}

std::optional<QString> SkriptPlattform::AbkaufDialog(Adressat an, const QString& feldname,
                                                     const QString& preis) {
    const QString name = QStringLiteral("AbkaufDialog");
    Zeile(
        DialogZeile(name).Feld(Id(Steuerelement::Name), feldname).Feld(Id(Steuerelement::Preis), preis).Text);
    if (Dialoge[name].empty() && Zufallsantworten) {
        if (Wuerfeln(4) == 0) return std::nullopt;
        return Wuerfeln(5) == 0 ? QStringLiteral("x1") : QString::number(Wuerfeln(60000) - 1000);
    }
    return TextBedienung(name, BedienungOderFehler(name, an));
}

std::optional<NamenDialogDaten> SkriptPlattform::NamenDialog(Adressat an, const NamenDialogDaten& d) {
    const QString name = QStringLiteral("NamenDialog");
    DialogZeile z(name);
    for (int p = 0; p < 4; ++p)
        z.Feld(Id(Steuerelement::NamenEingabe, p), d.Namen[static_cast<std::size_t>(p)]);
    for (int p = 0; p < 3; ++p) {
        z.An(Id(Steuerelement::SpieltMit, 2 * p), d.SpieltMit[static_cast<std::size_t>(p)]);
        z.An(Id(Steuerelement::Automatisch, 2 * p), d.Automatisch[static_cast<std::size_t>(p)]);
    }
    Zeile(z.Text);
    if (Dialoge[name].empty() && Zufallsantworten) {
        if (Wuerfeln(3) == 0) return std::nullopt;
        NamenDialogDaten n = d;
        for (int p = 0; p < 3; ++p) {
            n.SpieltMit[static_cast<std::size_t>(p)] = Wuerfeln(3) != 0;
            n.Automatisch[static_cast<std::size_t>(p)] = Wuerfeln(1) == 1;
        }
        return n;
    }
    const QStringList w = BedienungOderFehler(name, an);
    if (w.value(0) == QStringLiteral("Abbrechen")) return std::nullopt;
    if (w.size() == 11 && w[0] == QStringLiteral("OK")) {
        NamenDialogDaten n;
        for (int p = 0; p < 4; ++p) n.Namen[static_cast<std::size_t>(p)] = Getippt(w[1 + p]);
        bool ok = true;
        for (int p = 0; p < 3; ++p) {
            ok = ok && IstZahl(w[5 + 2 * p], 0, 1) && IstZahl(w[6 + 2 * p], 0, 1);
            n.SpieltMit[static_cast<std::size_t>(p)] = w[5 + 2 * p] == QStringLiteral("1");
            n.Automatisch[static_cast<std::size_t>(p)] = w[6 + 2 * p] == QStringLiteral("1");
        }
        if (ok) return n;
    }
    throw DrehbuchFehler(
        QStringLiteral("NamenDialog erwartet «OK N1 N2 N3 N4 M2 A2 M3 A3 M4 A4» oder «Abbrechen»"));
}

void SkriptPlattform::RangDialog(Adressat an, const RangDaten& d) {
    DialogZeile z(QStringLiteral("RangDialog"));
    for (int k = 0; k < 10; ++k) z.Feld(Id(Steuerelement::RangName, k), d[static_cast<std::size_t>(k)].Name);
    for (int k = 0; k < 10; ++k)
        z.Feld(Id(Steuerelement::RangDatum, k), d[static_cast<std::size_t>(k)].Datum);
    for (int k = 0; k < 10; ++k)
        z.Feld(Id(Steuerelement::RangBesitz, k), d[static_cast<std::size_t>(k)].Besitz);
    for (int k = 0; k < 10; ++k)
        z.Feld(Id(Steuerelement::RangVermoegen, k), d[static_cast<std::size_t>(k)].Vermoegen);
    for (int k = 0; k < 10; ++k)
        z.Feld(Id(Steuerelement::RangUhrzeit, k), d[static_cast<std::size_t>(k)].Uhrzeit);
    Zeile(z.Text);
    if (auto w = Bedienung(QStringLiteral("RangDialog"), an); w && w->value(0) != QStringLiteral("OK"))
        throw DrehbuchFehler(QStringLiteral("RangDialog kennt nur «OK»"));
}

DateiWahl SkriptPlattform::DateiDialog(Adressat an, bool laden, const QString& vorgabe, Dateiart art) {
    const QString name = QStringLiteral("DateiDialog");
    // The direction, then the file name field (1152 in the common dialogs) when it opens with a path.
    DialogZeile z(name + (laden ? QStringLiteral(" Laden") : QStringLiteral(" Speichern")));
    if (!vorgabe.isEmpty()) z.Feld(Id(Steuerelement::Dateiname), vorgabe);
    Zeile(z.Text);
    if (Dialoge[name].empty() && Zufallsantworten)
        return Wuerfeln(1) == 0
                   ? DateiWahl{}
                   : DateiWahl{DateiErgebnis::Gewaehlt, art == Dateiart::Text ? QStringLiteral("zufall.txt")
                                                                              : QStringLiteral("zufall.ksp")};
    const QStringList w = BedienungOderFehler(name, an);
    if (w.value(0) == QStringLiteral("Abbrechen")) return {};
    if (w.value(0) == QStringLiteral("Fehler")) return {DateiErgebnis::Fehler, {}};
    if (w.value(0) == QStringLiteral("Datei") && w.size() >= 2)
        return {DateiErgebnis::Gewaehlt, w.mid(1).join(QLatin1Char(' '))};
    throw DrehbuchFehler(QStringLiteral("DateiDialog erwartet «Datei PATH», «Abbrechen» oder «Fehler»"));
}

// The window has no control ids: its line names it by its caption.
void SkriptPlattform::KasinoOeffnen(Adressat, const QString& titel) {
    Zeile(QStringLiteral("DIALOG Kasino «%1»").arg(Sichtbar(titel)));
}

KasinoBefehl SkriptPlattform::BefehlHolen() {
    static const std::array<QString, 5> namen = {QStringLiteral("Ziehe"), QStringLiteral("Bank"),
                                                 QStringLiteral("Noch"), QStringLiteral("Beenden"),
                                                 QStringLiteral("Abbruch")};
    auto& schlange = Dialoge[QStringLiteral("Kasino")];
    if (schlange.empty() && Zufallsantworten) return static_cast<KasinoBefehl>(Wuerfeln(4));
    if (schlange.empty() || schlange.front().isEmpty())
        throw DrehbuchFehler(QStringLiteral("kein Befehl für das Kasino vorgegeben"));
    // One queued line holds the commands in order; each call takes the next word.
    if (!Kasinozug) Verbraucht(QStringLiteral("DIALOG Kasino"), Spiel.AmZug);
    const QString wort = schlange.front().takeFirst();
    Kasinozug = !schlange.front().isEmpty();
    if (schlange.front().isEmpty()) schlange.pop_front();
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (namen[i] == wort) return static_cast<KasinoBefehl>(i);
    throw DrehbuchFehler(QStringLiteral("Kasino kennt «%1» nicht").arg(wort));
}
