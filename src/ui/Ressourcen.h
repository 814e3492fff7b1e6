// The program's own tables (menu, accelerators, dialogs), compiled in as Qt resources.
#pragma once

#include <QByteArray>
#include <QString>

// The bytes of ":/oberflaeche/NAME.json"; a missing table ends the program.
QByteArray OberflaechenTabelle(const QString& name);
// A damaged table is a fault of the build, not of the user: report it and end.
[[noreturn]] void TabellenFehler(const QString& name, const QString& warum);
