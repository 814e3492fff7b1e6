// The players of the sound files behind Qt Multimedia, in a module of their own beside the program: a start
// that plays no sound never loads Qt Multimedia and the audio libraries under it.
#pragma once

#include <QString>

class Klangspieler {
public:
    virtual ~Klangspieler() = default;
    // A player for the file at pfad under the number; false when it cannot be made.
    virtual bool Laden(int nummer, const QString& pfad) = 0;
    virtual void Spielen(int nummer) = 0;
};

// The module's one entry: the players for the default audio output, null when there is none.
using KlangspielerErzeugen = Klangspieler* (*)();
inline constexpr const char* KlangspielerEinstieg = "KaufradoKlangspieler";
