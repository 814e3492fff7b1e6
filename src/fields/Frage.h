// The quiz fields: the question catalogue "Kaufrado.fra", the drawn question and the settlement of a visit.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct Katalogfrage {
    QString FrageText;
    bool AntwortJa = false;
    QString Loesung;
};

// The question drawn for the current visit.
extern Katalogfrage Frage;

constexpr int FragePreis = 3000;
constexpr int KatalogTextLaenge = 255;
inline const QString Fragenkatalog = QStringLiteral("Kaufrado.fra");

// The records of a catalogue's lines; nothing when a flag line holds no number or the last record lacks
// lines. A single empty line at the end is one more record, with an empty question.
std::optional<std::vector<Katalogfrage>> KatalogAuswerten(const QStringList& zeilen);

// The records begun in the catalogue file; 0 when it cannot be opened or is empty.
int FragenZaehlen();
// Draws a question into Frage; false when the catalogue cannot be read, is malformed or holds none.
bool FrageZiehen();

void FrageRichtig();
// A wrong answer or the tax; eliminates the player who cannot pay.
void FrageFalsch();
// The computer seat's visit; true when it cannot pay.
bool ComputerFrageFeld();
