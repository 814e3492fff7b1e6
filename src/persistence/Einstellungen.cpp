// Reading and writing the 15 lines of the settings file.
#include "persistence/Einstellungen.h"

#include "model/Spielstand.h"
#include "persistence/Textdatei.h"
#include "platform/Port.h"

namespace {
const QString Dateiname = QStringLiteral("Kaufrado.cfg");
constexpr int AnzahlZeilen = 15;

struct Einstellungswerte {
    Reihe<QString, AnzahlSpieler> Namen;
    Reihe<bool, AnzahlSpieler> SpieltMit, Automatisch;
    bool GeldImUrlaub = false, FragenStellen = true, AutodialogeZeigen = true;
};

// Everything is parsed first, so that a damaged file leaves no half-read values behind.
std::optional<Einstellungswerte> Auswerten(const QStringList& z) {
    if (z.size() < AnzahlZeilen) return std::nullopt;
    Einstellungswerte w;
    std::array<bool, 3 * AnzahlSpieler + 3> flaggen{};
    std::size_t k = 0;
    for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
        if (zeile < 12 && zeile % 3 == 0) {
            w.Namen[zeile / 3 + 1] = z[zeile].left(MaxNamenLaenge);
            continue;
        }
        const auto v = ZahlLesen(z[zeile]);
        if (!v) return std::nullopt;
        flaggen[k++] = Flagge(*v);
    }
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        w.SpieltMit[p] = flaggen[static_cast<std::size_t>(2 * (p - 1))];
        w.Automatisch[p] = flaggen[static_cast<std::size_t>(2 * (p - 1) + 1)];
    }
    w.GeldImUrlaub = flaggen[8];
    w.FragenStellen = flaggen[9];
    w.AutodialogeZeigen = flaggen[10];
    // Seat 1 is always a person who takes part, or a game could have no seat at all.
    w.SpieltMit[1] = true;
    w.Automatisch[1] = false;
    return w;
}
} // namespace

bool EinstellungenLesen() {
    const auto zeilen = TextdateiLesen(Dateiname);
    const auto werte = zeilen ? Auswerten(*zeilen) : std::nullopt;
    if (!werte) {
        Piepen(Ton::Einfach);
        Meldung(
            QString::fromUtf8("Die Einstellungen konnten nicht geladen werden. Überprüfen Sie bitte, ob der "
                              "Datenträger in Ordnung ist."),
            QStringLiteral("Problem"), Symbol::Ausruf);
        return false;
    }
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Spiel.Spielername[p] = werte->Namen[p];
        Spiel.Spieler[p].SpieltMit = werte->SpieltMit[p];
        Spiel.Spieler[p].Automatisch = werte->Automatisch[p];
    }
    Spiel.GeldImUrlaub = werte->GeldImUrlaub;
    Spiel.FragenStellen = werte->FragenStellen;
    Spiel.AutodialogeZeigen = werte->AutodialogeZeigen;
    return true;
}

bool EinstellungenSchreiben() {
    QStringList z;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        z << Spiel.Spielername[p] << FlaggeText(Spiel.Spieler[p].SpieltMit)
          << FlaggeText(Spiel.Spieler[p].Automatisch);
    }
    z << FlaggeText(Spiel.GeldImUrlaub) << FlaggeText(Spiel.FragenStellen)
      << FlaggeText(Spiel.AutodialogeZeigen);
    if (TextdateiSchreiben(Dateiname, z)) return true;
    Meldung(
        QString::fromUtf8("Die Einstellungen konnten nicht gespeichert werden. Überprüfen Sie bitte, ob der "
                          "Datenträger beschreibbar ist."),
        QStringLiteral("Problem"), Symbol::Ausruf);
    return false;
}

void OptionUmschalten(bool& Option, int Menuepunkt) {
    Option = !Option;
    P().MenueHaekchen(Menuepunkt, Option);
    EinstellungenSchreiben();
}

void MitspielerFestlegen() {}
