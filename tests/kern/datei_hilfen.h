// Helpers of the file tests: random game states the game could save, a snapshot of everything a file
// could change, and a platform that keeps a model of the board picture.
#pragma once

#include "Kern.h"
#include "platform/Ansicht.h"

#include "model/Spielstand.h"
#include "persistence/Spielstanddatei.h"
#include "skript/Drehbuch.h"
#include "skript/SkriptPlattform.h"

#include <QFile>
#include <algorithm>
#include <csignal>
#include <random>
#include <string>
#include <sys/resource.h>

// Lists of lines compared as one text, so that a failure shows them readably.
inline std::string Text(const QStringList& zeilen) {
    return zeilen.join(QLatin1Char('\n')).toStdString();
}

inline int ZufallsZahl(std::mt19937_64& rng, int von, int bis) {
    return std::uniform_int_distribution<int>(von, bis)(rng);
}

// A state that keeps every rule of the game: the kind of state a running game is saved in.
inline void ZufallsSpielstand(std::mt19937_64& rng) {
    static const QStringList namen = {
        QString::fromUtf8("Hägar"),   QStringLiteral("Neunzeich"), QString(),
        QString::fromUtf8("Ä Ö ü ß"), QStringLiteral(" x "),       QStringLiteral("12345"),
        QString::fromUtf8("Çedille€")};
    auto zahl = [&rng](int von, int bis) { return ZufallsZahl(rng, von, bis); };
    auto taler = [&zahl]() -> int32_t {
        switch (zahl(0, 3)) {
        case 0:
            return zahl(-100000, 100000);
        case 1:
            return std::numeric_limits<int32_t>::min() + zahl(0, 3);
        case 2:
            return std::numeric_limits<int32_t>::max() - zahl(0, 3);
        default:
            return 30000;
        }
    };
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        Spieler& s = Spiel.Spieler[p];
        Spiel.Spielername[p] = namen[zahl(0, static_cast<int>(namen.size()) - 1)];
        s.Taler = taler();
        s.Limit = taler();
        s.Position = static_cast<uint8_t>(zahl(0, AnzahlFelder));
        s.Zaehler = static_cast<uint8_t>(zahl(0, 3));
        s.Verloren = zahl(0, 3) == 0;
        s.SpieltMit = !s.Verloren && zahl(0, 3) != 0;
        s.Automatisch = p != 1 && zahl(0, 1) == 1;
        s.ImUrlaub = !s.Verloren && zahl(0, 4) == 0;
    }
    if (!Spiel.Spieler[1].Verloren) Spiel.Spieler[1].SpieltMit = true;
    // A game goes on only while a person takes part.
    if (std::none_of(Spiel.Spieler.begin(), Spiel.Spieler.end(),
                     [](const Spieler& s) { return s.SpieltMit && !s.Automatisch; })) {
        Spiel.Spieler[1].Verloren = false;
        Spiel.Spieler[1].SpieltMit = true;
    }
    // The turn is with a seat that takes part, as whenever the game waits for a command.
    do Spiel.AmZug = static_cast<uint8_t>(zahl(1, AnzahlSpieler));
    while (!Spiel.Spieler[Spiel.AmZug].SpieltMit);
    Spiel.Jackpot = taler();
    for (int i = 1; i <= AnzahlFelder; ++i) {
        Feld& f = Spiel.Feld[i];
        f.Markiert = zahl(0, 3) == 0;
        f.AnfrageErlaubt = zahl(0, 3) != 0;
        f.Besitzer = 0;
        f.Aufschlag = 0;
        AusbauSetzen(i, 0);
        if (!IstGeschaeft(i)) continue;
        const int besitzer = zahl(0, AnzahlSpieler);
        if (besitzer != 0 && !Spiel.Spieler[besitzer].Verloren) {
            f.Besitzer = static_cast<uint8_t>(besitzer);
            AusbauSetzen(i, zahl(0, AnzahlStufen));
        }
        f.Aufschlag = static_cast<uint8_t>(5 * zahl(0, 10));
    }
    Spiel.GewaehltesFeld = static_cast<uint8_t>(zahl(0, 42));
}

// Everything a saved game, the settings or a load could change: the `zeige` lines and the options.
inline QStringList Schnappschuss() {
    QStringList z = ZustandZeilen();
    z << QStringLiteral("OPTIONEN %1 %2 %3 %4")
             .arg(int(Optionen.FragenStellen))
             .arg(int(Optionen.GeldImUrlaub))
             .arg(int(Optionen.AutodialogeZeigen))
             .arg(int(Ansicht().LeereWuerfelZeigen));
    return z;
}

inline QByteArray Dateiinhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The board picture as the board view's operations leave it: spot colours, pieces, area pictures, marks.
struct Brettbild {
    enum Bereich { Leer, Urlaub, Verlierer };
    std::array<int, AnzahlFelder + 1> BesitzerFarbe{}; // 0 teal, 1..4 the owner's colour
    std::array<int, AnzahlFelder + 1> StufenFarbe{};   // 0 grey, 1..5 the level's colour
    std::array<bool, AnzahlFelder + 1> Markiert{};
    std::array<int, AnzahlSpieler + 1> Figur{};   // field, 0 the start place, -1 none
    std::array<int, AnzahlSpieler + 1> Flaeche{}; // what covers the player area
    bool operator==(const Brettbild&) const = default;

    QString Text() const {
        QString t;
        for (int f = 1; f <= AnzahlFelder; ++f)
            t += QStringLiteral("F%1:%2/%3%4 ")
                     .arg(f)
                     .arg(BesitzerFarbe[f])
                     .arg(StufenFarbe[f])
                     .arg(Markiert[f] ? "*" : "");
        for (int p = 1; p <= AnzahlSpieler; ++p)
            t += QStringLiteral("P%1:%2/%3 ").arg(p).arg(Figur[p]).arg(Flaeche[p]);
        return t;
    }
};

// The scripted platform with a model of what each board-view operation draws, and a log of the calls.
class BildPlattform : public SkriptPlattform {
public:
    Brettbild Bild;
    std::array<int, AnzahlSpieler + 1> UnterUrlaub{}; // the area saved under a vacation picture
    QStringList Aufrufe;
    std::map<int, bool> Haekchen;

    void Neu() {
        Bild = Brettbild{};
        for (int p = 1; p <= AnzahlSpieler; ++p) {
            const Spieler& s = Spiel.Spieler[p];
            if (s.Position != 0) {
                Bild.Figur[p] = s.Verloren ? -1 : s.Position;
            } else if (s.Verloren) {
                Bild.Figur[p] = -1;
                Bild.Flaeche[p] = Brettbild::Verlierer;
            }
        }
    }
    void SpielfeldNeuZeichnen() override {
        Aufrufe << QStringLiteral("SpielfeldNeuZeichnen");
        Neu();
    }
    void FigurVersetzen(int p, int, int nach) override { Bild.Figur[p] = nach; }
    void MarkierungZeichnen(int f) override { Bild.Markiert[f] = !Bild.Markiert[f]; }
    void BesitzerAnzeigen(int f, bool loeschen) override {
        Aufrufe << QStringLiteral("BesitzerAnzeigen %1 %2").arg(f).arg(int(loeschen));
        Bild.BesitzerFarbe[f] = loeschen ? 0 : Spiel.Feld[f].Besitzer;
    }
    void AusbauAnzeigen(int k, int f) override {
        Aufrufe << QStringLiteral("AusbauAnzeigen %1 %2").arg(k).arg(f);
        Bild.StufenFarbe[f] = k;
    }
    void UrlaubsbildZeigen(int p) override {
        Aufrufe << QStringLiteral("UrlaubsbildZeigen %1").arg(p);
        UnterUrlaub[p] = Bild.Flaeche[p];
        Bild.Flaeche[p] = Brettbild::Urlaub;
    }
    void UrlaubsbildEntfernen(int p) override { Bild.Flaeche[p] = UnterUrlaub[p]; }
    void VerliererZeigen(int p) override {
        Aufrufe << QStringLiteral("VerliererZeigen %1").arg(p);
        Bild.Figur[p] = -1;
        Bild.Flaeche[p] = Brettbild::Verlierer;
    }
    void WuerfelZeigen(int a, int b) override {
        Aufrufe << QStringLiteral("WuerfelZeigen %1 %2").arg(a).arg(b);
    }
    void FensterAuffrischen() override { Aufrufe << QStringLiteral("FensterAuffrischen"); }
    void WuerfelKnopfSetzen(bool frei) override {
        Aufrufe << QStringLiteral("WuerfelKnopfSetzen %1").arg(int(frei));
        SkriptPlattform::WuerfelKnopfSetzen(frei);
    }
    void MenueHaekchen(int befehl, bool an) override { Haekchen[befehl] = an; }
};

// The core-test fixture on the picture platform.
class DateiTest : public KernTestMit<BildPlattform> {
protected:
    void SetUp() override {
        KernTestMit::SetUp();
        Dateiname.clear();
        for (const char* datei : {"Kaufrado.cfg", "Kaufrado.rng", "spiel.ksp"})
            QFile::remove(QString::fromLatin1(datei));
    }

    void DateiWaehlen(const QString& pfad) {
        Plattform.Dialoge[QStringLiteral("DateiDialog")].push_back({QStringLiteral("Datei"), pfad});
    }
};

// Files may grow to at most n bytes while it lives: a write beyond fails as on a full disk.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t n) {
        getrlimit(RLIMIT_FSIZE, &Vorher);
        Signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = Vorher;
        r.rlim_cur = n;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~Dateigrenze() {
        setrlimit(RLIMIT_FSIZE, &Vorher);
        std::signal(SIGXFSZ, Signal);
    }

private:
    rlimit Vorher{};
    void (*Signal)(int) = nullptr;
};
