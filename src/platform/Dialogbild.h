// A dialog as it opens, told without a widget: its name, each control's text in the order of the ids, and
// the boxes checked. The script's transcript line and the network's message are both made from it, so that
// a dialog reads the same here and over the network.
#pragma once

#include "platform/Plattform.h"

#include <QString>
#include <utility>
#include <vector>

struct Dialogbild {
    QString Name;
    std::vector<std::pair<int, QString>> Felder;
    std::vector<int> An;

    Dialogbild& Feld(int id, const QString& text);
    Dialogbild& Angekreuzt(int id, bool an = true);
    // "DIALOG NAME id=«TEXT» ... id=an ...", a line break inside a text as the two characters \r.
    QString Zeile() const;
    bool operator==(const Dialogbild&) const = default;
};

// A line break as the transcript shows it.
QString Sichtbar(QString text);

// The other transcript lines of what the player is shown: "MELDUNG «CAPTION» ICON KNOEPFE: TEXT",
// "PIEP TON", "DIALOG Kasino «CAPTION»", and the names they use.
QString SymbolName(Symbol s);
QString TonName(Ton t);
QString MeldungZeile(const QString& titel, const QString& text, Symbol symbol, Knoepfe knoepfe);
QString KasinoZeile(const QString& titel);

Dialogbild KaufDialogbild(const KaufDialogDaten& d);
Dialogbild MietDialogbild(const MietDialogDaten& d);
Dialogbild GeschaeftsDialogbild(const QString& name, const GeschaeftsDaten& d);
Dialogbild StatusDialogbild(const StatusDialogDaten& d);
Dialogbild GeldDialogbild(const GeldDialogDaten& d);
Dialogbild JackpotDialogbild(const QString& inhalt);
Dialogbild EinsatzDialogbild(const QString& vorgabe);
Dialogbild AbkaufDialogbild(const QString& feldname, const QString& preis);
Dialogbild NamenDialogbild(const NamenDialogDaten& d);
Dialogbild RangDialogbild(const RangDaten& d);
Dialogbild DateiDialogbild(bool laden, const QString& vorgabe);
