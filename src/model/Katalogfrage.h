// A question of the catalogue "Kaufrado.fra", as drawn for a visit of a quiz field.
#pragma once

#include <QString>

struct Katalogfrage {
    QString FrageText;
    bool AntwortJa = false;
    QString Loesung;
    bool operator==(const Katalogfrage&) const = default;
};
