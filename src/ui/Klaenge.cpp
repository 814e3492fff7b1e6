// Playing the synthesised sounds with QSoundEffect.
#include "ui/Klaenge.h"

#include "persistence/Textdatei.h"
#include "ui/Klangsynthese.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>

namespace {
// Plays a short sound for a game event and builds all of them on the first request. Klang calls
// Vorbereiten, which writes a WAV file from KlangWav into Klangordner for each event listed here
// and loads a player for it into Effekte. Zustand keeps the outcome, so later calls play at once
// or stay silent.
constexpr std::array<Klangereignis, 7> AlleEreignisse = {
    Klangereignis::Wuerfel, Klangereignis::Bezahlt,     Klangereignis::Erhalten, Klangereignis::Kauf,
    Klangereignis::Karte,   Klangereignis::Ausscheiden, Klangereignis::Spielende};
} // namespace

QString Klangordner() {
    for (const QString& basis :
         {QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
          QDir::tempPath() + QStringLiteral("/kaufrado-") + qEnvironmentVariable("USER")}) {
        // An empty base would put the folder directly under the root.
        if (basis.isEmpty()) continue;
        QString ordner = basis + QStringLiteral("/klaenge");
        // mkpath also succeeds when the folder already exists.
        if (QDir().mkpath(ordner)) return ordner;
    }
    return {};
}

// Defined here because the header only declares QSoundEffect, and unique_ptr needs the complete
// type to delete it.
Klangausgabe::Klangausgabe() = default;
Klangausgabe::~Klangausgabe() = default;

bool Klangausgabe::Vorbereiten() {
    if (Zustand != Stand::Offen) return Zustand == Stand::Bereit;
    // Set before the work, so that an early return below leaves the sounds off for good.
    Zustand = Stand::Stumm;
    const QAudioDevice ausgang = QMediaDevices::defaultAudioOutput();
    if (ausgang.isNull()) return false;
    const QString ordner = Klangordner();
    if (ordner.isEmpty()) return false;
    for (Klangereignis e : AlleEreignisse) {
        const QString pfad = ordner + QLatin1Char('/') + KlangName(e);
        const QByteArray wav = KlangWav(e);
        // Written again only when the sound has changed since, or another program spoilt it.
        if (DateiLesen(pfad, wav.size()) != wav && !DateiSchreiben(pfad, wav)) return false;
        auto effekt = std::make_unique<QSoundEffect>(ausgang);
        effekt->setSource(QUrl::fromLocalFile(pfad));
        effekt->setVolume(0.7f);
        Effekte[e] = std::move(effekt);
    }
    Zustand = Stand::Bereit;
    return true;
}

void Klangausgabe::Klang(Klangereignis e) {
    if (!An || !Vorbereiten()) return;
    // Bereit guarantees a player for each event in AlleEreignisse; for an event left out there,
    // operator[] would insert a null pointer.
    Effekte[e]->play();
}
