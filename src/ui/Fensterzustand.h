// The main window's place, its maximized or full-screen state and the board's zoom, kept across runs in
// "Kaufrado.ini" (INI format) in the game's working directory.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct Fensterzustand {
    enum class Art { Normal, Maximiert, Vollbild };
    QByteArray Geometrie; // as QWidget::saveGeometry gives it; empty when unknown
    Art Zustand = Art::Normal;
    std::optional<double> Zoom; // none: the board fits the window
    bool Gemerkt = false;       // read from the file, not the first start

    bool operator==(const Fensterzustand&) const = default;
};

// The file in the working directory.
QString FensterzustandDatei();
// What the file holds; a missing or damaged file gives the first start's state, a zoom out of range the
// nearest allowed one.
Fensterzustand FensterzustandLesen();
// False when the file could not be written.
bool FensterzustandSchreiben(const Fensterzustand& z);
