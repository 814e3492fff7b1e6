// The title bars of the game's dialogs and boxes: wide enough for the caption, and with exactly the
// buttons the window asks for.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

// The width a window needs so that the window system shows its caption uncut: the caption in a bold
// title font, and room for the window icon, the title bar's buttons and the frame.
int Titelbreite(const QString& titel, const QWidget* fenster);

// The Motif hints a window manager reads for the buttons and functions of a title bar.
struct Fensterhinweise {
    uint32_t Funktionen = 0;
    uint32_t Verzierungen = 0;
};
// What a fixed-size dialog with these window flags may do: move, and close only with a close button; never
// minimise, maximise or resize.
Fensterhinweise HinweiseFuer(const QWidget* fenster);
// Hands those hints to the X11 window manager before the window is mapped. Qt itself asks for every
// function when a window has neither a close nor a minimise or maximise button.
void TitelknoepfeSetzen(QWidget* fenster);
