// The preferences file "Kaufrado.ini" in the working directory, in the INI format of QSettings.
#pragma once

#include "platform/Plattform.h"

class IniVorlieben : public Vorliebenport {
public:
    std::optional<QString> VorliebeLesen(const QString& schluessel) override;
    // Written at once, so that a crash loses nothing already chosen.
    void VorliebeSchreiben(const QString& schluessel, const QString& wert) override;
};
