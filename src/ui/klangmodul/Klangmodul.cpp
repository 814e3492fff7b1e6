// The module that plays the game's sounds with QSoundEffect; opened by the game at its first sound.
#include "ui/Klangspieler.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

namespace {
// Keeps one QSoundEffect per number, all bound to the output device found when the player was
// made. Laden fills the map, Spielen looks the number up and stays silent if nothing was loaded
// under it.
class Effektspieler : public Klangspieler {
public:
    explicit Effektspieler(QAudioDevice ausgang) : Ausgang(std::move(ausgang)) {}

    bool Laden(int nummer, const QString& pfad) override {
        auto effekt = std::make_unique<QSoundEffect>(Ausgang);
        effekt->setSource(QUrl::fromLocalFile(pfad));
        effekt->setVolume(0.7f);
        // Loading a number again destroys its earlier effect.
        Effekte[nummer] = std::move(effekt);
        return true;
    }

    void Spielen(int nummer) override {
        if (auto it = Effekte.find(nummer); it != Effekte.end()) it->second->play();
    }

private:
    QAudioDevice Ausgang;
    std::map<int, std::unique_ptr<QSoundEffect>> Effekte;
};
} // namespace

extern "C" Q_DECL_EXPORT Klangspieler* KaufradoKlangspieler() {
    const QAudioDevice ausgang = QMediaDevices::defaultAudioOutput();
    // Without an output device there is no player: callers must expect nullptr.
    if (ausgang.isNull()) return nullptr;
    return new Effektspieler(ausgang);
}
