// The pause after a person's purchase when a computer is next: only the undo (and the pace) is offered,
// Strg+Z inside it takes the purchase back at once and the computer plays from the game restored; at the
// pace "Sofort" there is no pause. The status bar says what happened, after an undo and after a load.
#include "Kern.h"

#include "chronik/Chronik.h"
#include "model/Schritte.h"
#include "platform/Ansicht.h"
#include "shell/Befehle.h"
#include "turn/Tempo.h"

#include <QFile>
#include <algorithm>

namespace {
// Records the status bar and the pauses; during a pause it can give a command as the window would.
class Bedenkplattform : public SkriptPlattform {
public:
    QStringList Status;
    std::vector<int> Pausen;
    std::vector<MenueZustand> MenueInDerPause;
    bool ZurueckInDerPause = false;
    void Statuszeile(const QString& text) override { Status << text; }
    void Warten(int ms) override {
        if (!Ansicht().Bedenkzeit) return;
        Pausen.push_back(ms);
        MenueInDerPause.push_back(MenueOeffnen());
        if (ZurueckInDerPause && ImZugFrei(Befehl::Rueckgaengig)) MenueBefehl(Befehl::Rueckgaengig);
    }
};

class BedenkzeitTest : public KernTestMit<Bedenkplattform> {
protected:
    // Seat 1 a person, seat 2 a computer; seat 1 throws 1 and 2 and buys Gaier-Apotheke, then seat 2
    // throws 2 and 3 onto Kreiskrankenhaus.
    void Kaufen(Tempo t) {
        TempoSetzen(t);
        Spiel.Spieler[2].Automatisch = true;
        Spiel.Spieler[3].SpieltMit = false;
        Spiel.Spieler[4].SpieltMit = false;
        Plattform.Zufallszahlen = {1, 2, 2, 3};
        Plattform.Dialoge[QStringLiteral("KaufDialog")].push_back({QStringLiteral("Kaufen")});
        Beschleuniger(Beschleunigerbefehl::Wuerfeln);
    }
};

TEST_F(BedenkzeitTest, ZurueckInDerPauseDannSpieltDerRechner) {
    Plattform.ZurueckInDerPause = true;
    Kaufen(Tempo::Gemaechlich);
    // One pause slice: the undo ended it at once.
    ASSERT_EQ(Plattform.Pausen.size(), 1u);
    const MenueZustand& z = Plattform.MenueInDerPause.front();
    EXPECT_TRUE(z.IstFrei(Befehl::Rueckgaengig));
    EXPECT_TRUE(z.IstFrei(Befehl::Sofort));
    for (Befehl b : {Befehl::GeschaeftKaufen, Befehl::EinrichtungKaufen, Befehl::GeschaeftVerkaufen,
                     Befehl::Tauschen, Befehl::Abkaufen, Befehl::Wuerfeln, Befehl::NeuesSpiel,
                     Befehl::SpielLaden, Befehl::Klassisch, Befehl::Stark})
        EXPECT_FALSE(z.IstFrei(b)) << Nummer(b);
    EXPECT_FALSE(ImZugFrei(Befehl::Rueckgaengig)) << "the pause is over";
    // The shop is free and paid back; the computer played from there on: its throw, its purchase.
    EXPECT_EQ(Spiel.Feld[4].Besitzer, 0);
    EXPECT_EQ(Spiel.Spieler[1].Taler, 30000);
    EXPECT_EQ(Spiel.Spieler[1].Limit, 0);
    EXPECT_EQ(Spiel.Spieler[1].Position, 4);
    EXPECT_EQ(Spiel.Spieler[2].Position, 6);
    EXPECT_EQ(Spiel.Feld[6].Besitzer, 2);
    EXPECT_EQ(Spiel.AmZug, 1);
    EXPECT_FALSE(SchrittMoeglich());
    EXPECT_TRUE(Plattform.Status.contains(QString::fromUtf8("Rückgängig: Kauf von „Gaier-Apotheke“")))
        << Plattform.Status.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(std::any_of(Chronik.Eintraege.begin(), Chronik.Eintraege.end(), [](const Chronikeintrag& e) {
        return e.Art == Ereignis::Rueckgaengig && e.Sitz == 1 &&
               e.Text == QString::fromUtf8("Hägar nimmt den Kauf von „Gaier-Apotheke“ zurück.");
    }));
}

// Without an undo the pause runs out in full and the purchase stays; "Sofort" and a purchase not made have
// no pause at all.
TEST_F(BedenkzeitTest, DauerJeTempo) {
    struct Fall {
        Tempo T;
        int Gesamt; // ms waited in the pause
    };
    for (const Fall& f :
         {Fall{Tempo::Gemaechlich, 2000}, Fall{Tempo::Zuegig, 1000}, Fall{Tempo::Sofort, 0}}) {
        ProgrammzustandZuruecksetzen(1.2);
        Plattform.Pausen.clear();
        Kaufen(f.T);
        int gesamt = 0;
        for (int ms : Plattform.Pausen) gesamt += ms;
        EXPECT_EQ(gesamt, f.Gesamt) << static_cast<int>(f.T);
        EXPECT_EQ(Spiel.Feld[4].Besitzer, 1);
        EXPECT_EQ(Spiel.Feld[6].Besitzer, 2);
        EXPECT_FALSE(Ansicht().Bedenkzeit);
        EXPECT_FALSE(MenueAnpassen().IstFrei(Befehl::Rueckgaengig));
    }
    ProgrammzustandZuruecksetzen(1.2);
    Plattform.Pausen.clear();
    Spiel.Spieler[2].Automatisch = true;
    Plattform.Zufallszahlen = {1, 2, 2, 3};
    Plattform.Dialoge[QStringLiteral("KaufDialog")].push_back({QStringLiteral("NichtKaufen")});
    Beschleuniger(Beschleunigerbefehl::Wuerfeln);
    EXPECT_TRUE(Plattform.Pausen.empty());
}

// Each kind of step is named in the status bar when it is taken back, and a load says what it loaded.
TEST_F(BedenkzeitTest, StatuszeileNachRueckgaengigUndLaden) {
    Spiel.Spieler[3].SpieltMit = false;
    Spiel.Spieler[4].SpieltMit = false;
    Spiel.Spieler[1].Position = 4;
    Plattform.Dialoge[QStringLiteral("KaufDialog")].push_back({QStringLiteral("Kaufen")});
    MenueBefehl(Befehl::GeschaeftKaufen);
    Doppelklick(12);
    Plattform.Dialoge[QStringLiteral("GeldDialog")].push_back({QStringLiteral("OK"), QStringLiteral("1"),
                                                               QStringLiteral("2"), QStringLiteral("3"),
                                                               QStringLiteral("4")});
    Rechtsklick(40);
    for (int i = 0; i < 3; ++i) MenueBefehl(Befehl::Rueckgaengig);
    const QStringList erwartet = {QString::fromUtf8("Rückgängig: Änderung der Kontostände"),
                                  QString::fromUtf8("Rückgängig: Markierung von ") + FeldZitat(12),
                                  QString::fromUtf8("Rückgängig: Kauf von „Gaier-Apotheke“")};
    EXPECT_EQ(Plattform.Status.filter(QString::fromUtf8("Rückgängig")), erwartet)
        << Plattform.Status.join(QLatin1Char('|')).toStdString();

    const QString datei = QStringLiteral("bedenkzeit.ksp");
    Plattform.Dialoge[QStringLiteral("DateiDialog")].push_back({QStringLiteral("Datei"), datei});
    MenueBefehl(Befehl::SpielSpeichern);
    Plattform.Status.clear();
    Plattform.Dialoge[QStringLiteral("DateiDialog")].push_back({QStringLiteral("Datei"), datei});
    Plattform.Antworten = {true};
    MenueBefehl(Befehl::SpielLaden);
    ASSERT_FALSE(Plattform.Status.isEmpty());
    EXPECT_EQ(Plattform.Status.last(), QString::fromUtf8("Spiel „bedenkzeit.ksp“ geladen."));
    QFile::remove(datei);
    QFile::remove(QStringLiteral("bedenkzeit.kvl"));
}
} // namespace
