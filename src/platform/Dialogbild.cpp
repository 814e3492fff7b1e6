// The dialogs' controls in id order.
#include "platform/Dialogbild.h"

#include "platform/Steuerelemente.h"

// Turns the data of each dialog into a Dialogbild and prints it as one transcript line. The
// builders below append texts through Feld and checked boxes through Angekreuzt, both of which
// return the object so that calls chain. Neither sorts, so each builder must append in ascending
// id order: Zeile only merges the two lists, and the defaulted comparison is sensitive to order as
// well.
Dialogbild& Dialogbild::Feld(int id, const QString& text) {
    Felder.emplace_back(id, text);
    return *this;
}

// A false `an` records nothing, so builders can pass a condition directly, and an unchecked box
// leaves no trace in the line.
Dialogbild& Dialogbild::Angekreuzt(int id, bool an) {
    if (an) An.push_back(id);
    return *this;
}

// Works on its own copy of the text. Only CR is replaced; an LF stays as it is.
QString Sichtbar(QString text) {
    return text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
}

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
    // Reached only by a value outside the enumeration. Without a default case, compilers can warn
    // when a new symbol has no name here.
    return {};
}

QString TonName(Ton t) {
    switch (t) {
    case Ton::Standard:
        return QStringLiteral("Standard");
    case Ton::Frage:
        return QStringLiteral("Frage");
    case Ton::Einfach:
        return QStringLiteral("Einfach");
    }
    return {};
}

QString MeldungZeile(const QString& titel, const QString& text, Symbol symbol, Knoepfe knoepfe) {
    // The four texts go in with a single arg call, so a "%1" inside a caption or message is not
    // taken for a placeholder.
    return QStringLiteral("MELDUNG «%1» %2 %3: %4")
        .arg(Sichtbar(titel), SymbolName(symbol),
             knoepfe == Knoepfe::JaNein ? QStringLiteral("JaNein") : QStringLiteral("OK"), Sichtbar(text));
}

// The window has no control ids: its line names it by its caption.
QString KasinoZeile(const QString& titel) {
    return QStringLiteral("DIALOG Kasino «%1»").arg(Sichtbar(titel));
}

QString Dialogbild::Zeile() const {
    QString z = QStringLiteral("DIALOG ") + Name;
    // Texts and checks are printed in id order, as the dialog numbers its controls.
    std::size_t f = 0, a = 0;
    while (f < Felder.size() || a < An.size()) {
        // The loop condition guarantees that one list still has an entry, so An[a] is read only
        // while it exists. On equal ids the text comes before the check: 173=«Name» 173=an.
        if (a == An.size() || (f < Felder.size() && Felder[f].first <= An[a])) {
            // The text is filled in last, so percent signs in it are not replaced by a later arg.
            z += QStringLiteral(" %1=«%2»").arg(Felder[f].first).arg(Sichtbar(Felder[f].second));
            ++f;
        } else {
            z += QStringLiteral(" %1=an").arg(An[a]);
            ++a;
        }
    }
    return z;
}

Dialogbild KaufDialogbild(const KaufDialogDaten& d) {
    // Feld returns a reference to the temporary, which the return copies while it still exists;
    // the result must therefore stay a value.
    return Dialogbild{QStringLiteral("KaufDialog"), {}, {}}
        .Feld(Id(Steuerelement::Name), d.Name)
        .Feld(Id(Steuerelement::Art), d.Art)
        .Feld(Id(Steuerelement::Preis), d.Preis)
        .Feld(Id(Steuerelement::Erloes), d.Erloes);
}

Dialogbild MietDialogbild(const MietDialogDaten& d) {
    return Dialogbild{QStringLiteral("MietDialog"), {}, {}}
        .Feld(Id(Steuerelement::Name), d.Name)
        .Feld(Id(Steuerelement::Art), d.Art)
        .Feld(Id(Steuerelement::Besitzer), d.Besitzer)
        .Feld(Id(Steuerelement::Miete), d.Miete)
        .Feld(Id(Steuerelement::Besucher), d.Besucher);
}

Dialogbild GeschaeftsDialogbild(const QString& name, const GeschaeftsDaten& d) {
    Dialogbild z{name, {}, {}};
    z.Feld(Id(Steuerelement::Name), d.Name)
        .Feld(Id(Steuerelement::Art), d.Art)
        .Feld(Id(Steuerelement::Preis), d.Preise[0])
        .Feld(Id(Steuerelement::Erloes), d.Erloese[0]);
    // Element 0 went to the main price above; levels 1 to 5 map to offsets 0 to 4, so Preise[1]
    // lands on 152. Prices and proceeds need separate loops because 152 to 156 all precede 162.
    for (int k = 1; k <= 5; ++k)
        z.Feld(Id(Steuerelement::StufenPreis, k - 1), d.Preise[static_cast<std::size_t>(k)]);
    for (int k = 1; k <= 5; ++k)
        z.Feld(Id(Steuerelement::StufenErloes, k - 1), d.Erloese[static_cast<std::size_t>(k)]);
    return z;
}

Dialogbild StatusDialogbild(const StatusDialogDaten& d) {
    Dialogbild z = GeschaeftsDialogbild(QStringLiteral("GeschaeftStatusDialog"), d.Werte);
    // Owner 0 checks the "nobody" button itself, owner p the button p ids further on. With
    // Besitzer 2 and Stufe 3, An becomes 173, 184; a value outside the ranges checks nothing.
    z.Angekreuzt(Id(Steuerelement::KeinBesitzer), d.Besitzer == 0);
    for (int p = 1; p <= 4; ++p)
        z.Feld(Id(Steuerelement::KeinBesitzer, p), d.Spielernamen[static_cast<std::size_t>(p - 1)])
            .Angekreuzt(Id(Steuerelement::KeinBesitzer, p), d.Besitzer == p);
    for (int k = 0; k <= 5; ++k) z.Angekreuzt(Id(Steuerelement::KeineStufe, k), d.Stufe == k);
    return z;
}

Dialogbild GeldDialogbild(const GeldDialogDaten& d) {
    Dialogbild z{QStringLiteral("GeldDialog"), {}, {}};
    for (int p = 0; p < 4; ++p)
        z.Feld(Id(Steuerelement::GeldRahmen, p), d.Namen[static_cast<std::size_t>(p)]);
    for (int p = 0; p < 4; ++p)
        z.Feld(Id(Steuerelement::GeldEingabe, p), d.Taler[static_cast<std::size_t>(p)]);
    return z;
}

Dialogbild JackpotDialogbild(const QString& inhalt) {
    return Dialogbild{QStringLiteral("JackpotDialog"), {}, {}}.Feld(Id(Steuerelement::Jackpot), inhalt);
}

Dialogbild EinsatzDialogbild(const QString& vorgabe) {
    return Dialogbild{QStringLiteral("EinsatzDialog"), {}, {}}.Feld(Id(Steuerelement::Einsatz), vorgabe);
}

Dialogbild AbkaufDialogbild(const QString& feldname, const QString& preis) {
    return Dialogbild{QStringLiteral("AbkaufDialog"), {}, {}}
        .Feld(Id(Steuerelement::Name), feldname)
        .Feld(Id(Steuerelement::Preis), preis);
}

Dialogbild NamenDialogbild(const NamenDialogDaten& d) {
    Dialogbild z{QStringLiteral("NamenDialog"), {}, {}};
    for (int p = 0; p < 4; ++p)
        z.Feld(Id(Steuerelement::NamenEingabe, p), d.Namen[static_cast<std::size_t>(p)]);
    // The two kinds of box alternate in their ids, hence the step of two and the shared loop: p =
    // 1 gives 234, then 235, which keeps An ascending.
    for (int p = 0; p < 3; ++p) {
        z.Angekreuzt(Id(Steuerelement::SpieltMit, 2 * p), d.SpieltMit[static_cast<std::size_t>(p)]);
        z.Angekreuzt(Id(Steuerelement::Automatisch, 2 * p), d.Automatisch[static_cast<std::size_t>(p)]);
    }
    return z;
}

Dialogbild RangDialogbild(const RangDaten& d) {
    Dialogbild z{QStringLiteral("RangDialog"), {}, {}};
    // Fills one column from top to bottom, with the member pointer choosing which text of each row
    // is taken. The calls below follow the order of the controls, so the time comes last although
    // RangZeile declares it third.
    auto spalte = [&z, &d](Steuerelement erstes, QString RangZeile::*wert) {
        for (int k = 0; k < 10; ++k) z.Feld(Id(erstes, k), d[static_cast<std::size_t>(k)].*wert);
    };
    spalte(Steuerelement::RangName, &RangZeile::Name);
    spalte(Steuerelement::RangDatum, &RangZeile::Datum);
    spalte(Steuerelement::RangBesitz, &RangZeile::Besitz);
    spalte(Steuerelement::RangVermoegen, &RangZeile::Vermoegen);
    spalte(Steuerelement::RangUhrzeit, &RangZeile::Uhrzeit);
    return z;
}

// The direction belongs to the name; the file name field (1152 in the common dialogs) only when it opens
// with a path.
Dialogbild DateiDialogbild(bool laden, const QString& vorgabe) {
    Dialogbild z{
        laden ? QStringLiteral("DateiDialog Laden") : QStringLiteral("DateiDialog Speichern"), {}, {}};
    if (!vorgabe.isEmpty()) z.Feld(Id(Steuerelement::Dateiname), vorgabe);
    return z;
}
