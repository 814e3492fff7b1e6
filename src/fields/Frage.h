// The quiz fields: the question catalogue "Kaufrado.fra", the drawn question and the settlement of a visit.
#pragma once

#include "model/Katalogfrage.h"
#include "model/Partie.h"

#include <QString>
#include <QStringList>

class QIODevice;
#include <optional>
#include <vector>

// The question drawn for the current visit.
inline constexpr Katalogfrage& Frage = LaufendePartie.Frage;

constexpr int FragePreis = 3000;
constexpr int KatalogTextLaenge = 255;
inline const QString Fragenkatalog = QStringLiteral("Kaufrado.fra");

// The records of a catalogue's lines; nothing when a flag line holds no number or the last record lacks
// lines. A single empty line at the end is one more record, with an empty question.
std::optional<std::vector<Katalogfrage>> KatalogAuswerten(const QStringList& zeilen);

// What one pass over a catalogue learned. Lesbar false: a read failed or the file is too large.
struct Katalogdurchgang {
    bool Lesbar = true;
    bool Stimmig = true; // every record read so far is whole with a number in its flag line
    int Begonnen = 0;    // the records begun, when the pass went to the end
    std::optional<Katalogfrage> Gesucht;
};
// Streams a catalogue once, holding no more than one record; stops at record `gesucht` (1..), reads to the
// end for 0. Gives what KatalogAuswerten gives for the same bytes, record for record.
Katalogdurchgang KatalogDurchgehen(QIODevice& quelle, int gesucht);

// The records begun in the catalogue file; 0 when it cannot be opened or is empty.
int FragenZaehlen();
// Draws a question into Frage; false when the catalogue cannot be read, is malformed or holds none.
bool FrageZiehen();

void FrageRichtig();
// A wrong answer or the tax; eliminates the player who cannot pay.
void FrageFalsch();
// The computer seat's visit; true when it cannot pay.
bool ComputerFrageFeld();
