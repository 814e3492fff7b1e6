// What the front end is showing right now, beside the game: the core sets it as it drives the views, the
// window reads it to hold commands back. Never saved, never part of a game, never copied by the look-ahead.
#pragma once

struct Ansichtszustand {
    bool LeereWuerfelZeigen = true; // the window's first paint shows the blank dice once
    bool FigurUnterwegs = false;    // a piece is moving: commands wait
    bool KasinoOffen = false;       // the casino window is open: the main window waits
    bool Bedenkzeit = false;        // a purchase may still be taken back before the computers play on
    bool operator==(const Ansichtszustand&) const = default;
};

Ansichtszustand& Ansicht();
