// The game's sounds, made by code: short mono WAV files, the same bytes at every call.
#pragma once

#include "platform/Plattform.h"

#include <QByteArray>
#include <QString>

constexpr int KlangAbtastrate = 22050;

// 16-bit PCM, mono, KlangAbtastrate samples a second.
QByteArray KlangWav(Klangereignis e);
// A file name for the sound ("wuerfel.wav").
QString KlangName(Klangereignis e);
