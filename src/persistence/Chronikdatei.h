// The chronicle kept beside a saved game (".kvl") and the chronicle as readable text (command 106).
#pragma once

#include "model/Chronikstand.h"

#include <QString>
#include <QStringList>
#include <optional>

// The chronicle file that belongs to a saved game: its name with ".kvl" instead of ".ksp", or with ".kvl"
// added when it has another ending.
QString ChronikdateiPfad(const QString& kspPfad);
// Writes the chronicle of the game under way and its fortunes beside the saved game just written, with the
// checksum of that file; false when the saved game cannot be read or the chronicle file cannot be written.
bool ChronikdateiSchreiben(const QString& kspPfad);
// Restores the chronicle of the saved game just loaded when its file is there, whole, and made for this
// very file: its entries follow the entry of the load that was just made, and its rounds, fortunes and
// starting balances are the game's again. False leaves the chronicle as it is.
bool ChronikdateiLesen(const QString& kspPfad);
// The chronicle of a game just read (neu), its entries from the one that began it, follows the load's entry
// just made: its rounds, fortunes and starting balances are the game's again.
void ChronikFortsetzen(Chronikstand neu);

// The file's records one by one, as the autosave's store keeps them too; a reader refuses a line that is
// out of place.
QString ChronikEintragZeile(const Chronikeintrag& e);
std::optional<Chronikeintrag> ChronikEintragLesen(const QString& zeile);
QString ChronikVerlaufZeile(const Rundenstand& r);
std::optional<Rundenstand> ChronikVerlaufLesen(const QString& zeile);
QString ChronikAnfangZeile(const Geldaenderung& a);
std::optional<Geldaenderung> ChronikAnfangLesen(const QString& zeile);

// The chronicle as a person reads it: a title, the entries by rounds with their money, the fortunes.
QStringList ChronikAlsText();
// Command 106: the chronicle as text wherever the player chooses.
void SpielverlaufSpeichern();
