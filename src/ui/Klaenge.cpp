// Playing the synthesised sounds through the sound module beside the program.
#include "ui/Klaenge.h"

#include "persistence/Textdatei.h"
#include "ui/Klangspieler.h"
#include "ui/Klangsynthese.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStandardPaths>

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
    Zustand = Stand::Stumm;
    // The module stays loaded to the program's end, as long as its players may live.
    QLibrary modul(QCoreApplication::applicationDirPath() + QStringLiteral("/kaufrado_klaenge"));
    const auto erzeugen = reinterpret_cast<KlangspielerErzeugen>(modul.resolve(KlangspielerEinstieg));
    if (!erzeugen) return false;
    std::unique_ptr<Klangspieler> spieler(erzeugen());
    if (!spieler) return false;
    const QString ordner = Klangordner();
    if (ordner.isEmpty()) return false;
    for (Klangereignis e : AlleEreignisse) {
        const QString pfad = ordner + QLatin1Char('/') + KlangName(e);
        const QByteArray wav = KlangWav(e);
        // Written again only when the sound has changed since, or another program spoilt it.
        if (DateiLesen(pfad, wav.size()) != wav && !DateiSchreiben(pfad, wav)) return false;
        if (!spieler->Laden(static_cast<int>(e), pfad)) return false;
    }
    Spieler = std::move(spieler);
    Zustand = Stand::Bereit;
    return true;
}

void Klangausgabe::Klang(Klangereignis e) {
    if (!An || !Vorbereiten()) return;
    Spieler->Spielen(static_cast<int>(e));
}
