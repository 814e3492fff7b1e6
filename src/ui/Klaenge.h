// The sounds of the game's events through Qt Multimedia: made and loaded at the first sound, so that the
// start-up does not wait for them (nor load Qt Multimedia), and silent where there is no audio output.
#pragma once

#include "platform/Plattform.h"

#include <QString>
#include <memory>

class Klangspieler;

class Klangausgabe : public Klangport {
public:
    Klangausgabe();
    ~Klangausgabe() override;
    Klangausgabe(const Klangausgabe&) = delete;
    Klangausgabe& operator=(const Klangausgabe&) = delete;

    void Klang(Klangereignis e) override;
    void Einschalten(bool an) { An = an; }
    bool Eingeschaltet() const { return An; }

private:
    // The files and the players, at the first sound; false (and for good) without an audio output.
    bool Vorbereiten();

    bool An = true;
    enum class Stand { Offen, Stumm, Bereit } Zustand = Stand::Offen;
    std::unique_ptr<Klangspieler> Spieler;
};

// Where the sound files are written: the user's cache, else the temporary directory; empty when neither
// can be written.
QString Klangordner();
