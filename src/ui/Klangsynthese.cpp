// Clicks, chimes and glides from sines, noise and decaying envelopes.
#include "ui/Klangsynthese.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {
using Spur = std::vector<float>;

// Builds each sound as a track of float samples and turns it into a WAV file in memory. KlangWav
// asks Klangspur for the track, and the function for the event mixes tones from Ton and clicks
// from Knack with Dazu, or computes the samples itself. KlangWav then scales the track to a common
// peak, so strengths count only relative to each other within one sound. Noise comes from a
// Rauschen object made afresh for each sound, which keeps the result repeatable.
constexpr double Pi2 = 2 * std::numbers::pi;

// Cuts towards zero: 0.003 s is 66.15 samples and gives 66.
int Proben(double sekunden) {
    return static_cast<int>(sekunden * KlangAbtastrate);
}

// A fixed sequence, so that every build and run writes the same file.
class Rauschen {
public:
    // The unsigned state wraps at 32 bits. Its upper 24 bits fit a float exactly, and the result
    // lies from -1 to just below 1.
    float Naechstes() {
        Zustand = Zustand * 1664525u + 1013904223u;
        return static_cast<float>(Zustand >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    uint32_t Zustand = 0x4b61u;
};

// Adds teil to s from sample ab on: overlapping parts sum up, and s grows with silence when teil
// reaches past its end. ab must not be negative.
void Dazu(Spur& s, int ab, const Spur& teil) {
    if (s.size() < static_cast<std::size_t>(ab) + teil.size())
        s.resize(static_cast<std::size_t>(ab) + teil.size());
    for (std::size_t i = 0; i < teil.size(); ++i) s[static_cast<std::size_t>(ab) + i] += teil[i];
}

// A struck tone: the partials of a bell or a plucked string, each fading with its own time.
Spur Ton(double hz, double dauer, double abklingen,
         std::initializer_list<std::pair<double, double>> teiltoene) {
    Spur s(static_cast<std::size_t>(Proben(dauer)));
    const int anschlag = Proben(0.003); // no click at the start, nor at the end
    const int auslauf = Proben(0.01);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / KlangAbtastrate;
        double v = 0;
        int k = 0;
        // Partial k fades 1 + k times as fast as the first: with abklingen 0.12 the first has a
        // time constant of 0.12 s, the second 0.06 s.
        for (const auto& [faktor, staerke] : teiltoene)
            v += staerke * std::sin(Pi2 * hz * faktor * t) * std::exp(-t * (1 + k++) / abklingen);
        const double ein = std::min(1.0, static_cast<double>(i) / anschlag);
        // Falls over the last 220 samples to 1/220, not quite to zero.
        const double aus = std::min(1.0, static_cast<double>(s.size() - i) / auslauf);
        s[i] = static_cast<float>(v * ein * aus);
    }
    return s;
}

// The noise source is passed by reference, so that successive clicks continue its sequence and
// differ from one another.
Spur Knack(Rauschen& r, double dauer, double abklingen, double staerke) {
    Spur s(static_cast<std::size_t>(Proben(dauer)));
    float vorher = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / KlangAbtastrate;
        // The difference of two noise values: a brighter click than plain noise.
        const float n = r.Naechstes();
        // The difference of two values within -1 to 1 can reach 2, hence the 0.5.
        s[i] = static_cast<float>((n - vorher) * 0.5 * staerke * std::exp(-t / abklingen));
        vorher = n;
    }
    return s;
}

Spur Wuerfel() {
    Rauschen r;
    Spur s;
    // The dice hit the table, bounce and settle: clicks that come closer together and fade.
    const double zeiten[] = {0.0, 0.045, 0.095, 0.15, 0.2, 0.24, 0.275, 0.3};
    // Strength also sets the pitch of the tone under each click: 2000 Hz at first, and about 1763
    // Hz at the eighth, where 0.8 to the seventh power leaves 0.21.
    double staerke = 1.0;
    for (double t : zeiten) {
        Dazu(s, Proben(t), Knack(r, 0.02, 0.004, staerke));
        Dazu(s, Proben(t), Ton(1700 + 300 * staerke, 0.02, 0.006, {{1, 0.25 * staerke}}));
        staerke *= 0.8;
    }
    return s;
}

// Two falling tones; the second starts 0.03 s before the first has ended, so they overlap.
Spur Bezahlt() {
    Spur s;
    Dazu(s, 0, Ton(784, 0.14, 0.08, {{1, 0.7}, {2, 0.2}}));
    Dazu(s, Proben(0.11), Ton(523.25, 0.2, 0.1, {{1, 0.7}, {2, 0.2}}));
    return s;
}

Spur Erhalten() {
    Spur s;
    Dazu(s, 0, Ton(1318.5, 0.3, 0.12, {{1, 0.6}, {2.76, 0.15}}));
    Dazu(s, Proben(0.08), Ton(1760, 0.3, 0.12, {{1, 0.6}, {2.76, 0.15}}));
    return s;
}

// A click, then two rising tones, the second ringing longest; the sound lasts 0.42 s in all.
Spur Kauf() {
    Rauschen r;
    Spur s = Knack(r, 0.03, 0.008, 1.0);
    Dazu(s, Proben(0.02), Ton(1568, 0.12, 0.05, {{1, 0.5}}));
    Dazu(s, Proben(0.07), Ton(2093, 0.35, 0.15, {{1, 0.6}, {2.76, 0.2}, {5.4, 0.1}}));
    return s;
}

Spur Karte() {
    Rauschen r;
    Spur s(static_cast<std::size_t>(Proben(0.09)));
    float tief = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / KlangAbtastrate;
        const float n = r.Naechstes();
        // Each step moves 30 % of the way to the new noise value, which smooths out fast changes.
        tief += 0.3f * (n - tief); // a soft swish: noise without its highest part
        // Rises in a straight line for 10 ms, then decays; the condition holds the exponent at 0
        // during the rise. About 4 % is left at 0.09 s.
        const double huelle = std::min(1.0, t / 0.01) * std::exp(-(t > 0.01 ? t - 0.01 : 0) / 0.025);
        s[i] = static_cast<float>(tief * huelle);
    }
    return s;
}

Spur Ausscheiden() {
    Spur s(static_cast<std::size_t>(Proben(0.6)));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double anteil = static_cast<double>(i) / static_cast<double>(s.size());
        // The phase is summed sample by sample because the frequency changes: 440 Hz at the start,
        // 220 halfway, nearly 110 at the end. Multiplying the current frequency by the time would
        // give a wrong pitch.
        phase += Pi2 * (440 * std::pow(0.25, anteil)) / KlangAbtastrate; // two octaves down
        // A triangle: softer than a square, rougher than a sine.
        const double dreieck = 2 / std::numbers::pi * std::asin(std::sin(phase));
        // The last factor reaches 1 after a sixtieth of the sound, 10 ms, and avoids a click at
        // the start.
        s[i] = static_cast<float>(0.6 * dreieck * (1 - anteil) * std::min(1.0, anteil * 60));
    }
    return s;
}

// Four rising notes 0.14 s apart; the last is held for 0.5 s, so the sound ends after 0.92 s.
Spur Spielende() {
    Spur s;
    const double noten[] = {523.25, 659.25, 783.99, 1046.5};
    for (int k = 0; k < 4; ++k)
        Dazu(s, Proben(0.14 * k),
             Ton(noten[k], k == 3 ? 0.5 : 0.2, k == 3 ? 0.2 : 0.08, {{1, 0.6}, {2, 0.15}, {3, 0.05}}));
    return s;
}

Spur Klangspur(Klangereignis e) {
    switch (e) {
    case Klangereignis::Wuerfel:
        return Wuerfel();
    case Klangereignis::Bezahlt:
        return Bezahlt();
    case Klangereignis::Erhalten:
        return Erhalten();
    case Klangereignis::Kauf:
        return Kauf();
    case Klangereignis::Karte:
        return Karte();
    case Klangereignis::Ausscheiden:
        return Ausscheiden();
    case Klangereignis::Spielende:
        // Leads to the return below, which an event without a case of its own would also reach.
        break;
    }
    return Spielende();
}

// WAV numbers are little-endian, whatever the byte order of the machine.
void Anhaengen32(QByteArray& b, uint32_t v) {
    const uint32_t le = qToLittleEndian(v);
    b.append(reinterpret_cast<const char*>(&le), 4);
}
void Anhaengen16(QByteArray& b, uint16_t v) {
    const uint16_t le = qToLittleEndian(v);
    b.append(reinterpret_cast<const char*>(&le), 2);
}
} // namespace

QByteArray KlangWav(Klangereignis e) {
    Spur s = Klangspur(e);
    // Every sound at the same loudness, well below the limit, and quietly out at its end.
    float spitze = 0;
    for (float v : s) spitze = std::max(spitze, std::abs(v));
    // A peak of 0.8 gives the factor 0.625 and so a new peak of 0.5; a silent track must not
    // divide by zero.
    const float faktor = spitze > 0 ? 0.5f / spitze : 0;
    const int auslauf = std::min(static_cast<int>(s.size()), Proben(0.005));
    QByteArray daten;
    daten.reserve(2 * static_cast<qsizetype>(s.size()));
    for (std::size_t i = 0; i < s.size(); ++i) {
        // At least 1, so a zero auslauf never becomes a divisor.
        const std::size_t rest = s.size() - i;
        const float ende =
            rest < static_cast<std::size_t>(auslauf) ? static_cast<float>(rest) / auslauf : 1.0f;
        const auto probe =
            static_cast<int16_t>(std::lround(std::clamp(s[i] * faktor * ende, -1.0f, 1.0f) * 32767));
        // The cast keeps the bit pattern, so negative samples stay in two's complement.
        Anhaengen16(daten, static_cast<uint16_t>(probe));
    }
    QByteArray wav("RIFF");
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header, then the samples.
    Anhaengen32(wav, static_cast<uint32_t>(36 + daten.size()));
    wav += "WAVEfmt ";
    Anhaengen32(wav, 16);
    Anhaengen16(wav, 1); // PCM
    Anhaengen16(wav, 1); // mono
    Anhaengen32(wav, KlangAbtastrate);
    // Bytes a second, followed by bytes per sample and bits per sample; these three must change
    // together with the sample format.
    Anhaengen32(wav, KlangAbtastrate * 2);
    Anhaengen16(wav, 2);
    Anhaengen16(wav, 16);
    wav += "data";
    Anhaengen32(wav, static_cast<uint32_t>(daten.size()));
    return wav + daten;
}

// The names must differ, because Klangausgabe writes the files into one folder.
QString KlangName(Klangereignis e) {
    switch (e) {
    case Klangereignis::Wuerfel:
        return QStringLiteral("wuerfel.wav");
    case Klangereignis::Bezahlt:
        return QStringLiteral("bezahlt.wav");
    case Klangereignis::Erhalten:
        return QStringLiteral("erhalten.wav");
    case Klangereignis::Kauf:
        return QStringLiteral("kauf.wav");
    case Klangereignis::Karte:
        return QStringLiteral("karte.wav");
    case Klangereignis::Ausscheiden:
        return QStringLiteral("ausscheiden.wav");
    case Klangereignis::Spielende:
        break;
    }
    return QStringLiteral("spielende.wav");
}
