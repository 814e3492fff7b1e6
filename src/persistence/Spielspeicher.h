// The autosave's store: one SQLite database holding the running game's 304 lines and its chronicle,
// written in one transaction per command, so that a kill at any moment leaves the last command's game and
// its story together. The chronicle's entries and fortunes are appended, never written again, so that a
// command costs the same in round 5 and in round 500.
#pragma once

#include "model/Chronikstand.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// What the store holds: the game's lines and the chronicle of the game under way (from the entry that
// began it: Beginn is 0).
struct GesichertesSpiel {
    QStringList Zeilen;
    Chronikstand Chronik;
    bool SauberBeendet = false; // the program ended by its exit question, the game still under way
};

class Spielspeicher {
public:
    Spielspeicher() = default;
    ~Spielspeicher();
    Spielspeicher(const Spielspeicher&) = delete;
    Spielspeicher& operator=(const Spielspeicher&) = delete;

    // Replaces the lines and adds what the chronicle has gained since the last write, in one transaction;
    // a chronicle begun anew (a new game, a load) replaces the stored one. False leaves the store as the
    // last write left it.
    bool Schreiben(const QString& pfad, const QStringList& zeilen, const Chronikstand& chronik);
    // True when the store holds this chronicle as it is.
    bool HaeltChronik(const Chronikstand& chronik) const;
    // Closes the database; the next write opens it again and writes the chronicle whole.
    void Schliessen();
    // Chronicle records (entries and fortunes) the last write added.
    std::size_t ZuletztAngefuegt() const { return Angefuegt; }
    // Transactions committed since the program began: the measure of a write proves by it that it wrote.
    std::size_t Commits() const { return Festgeschrieben; }

    // For the crash tests: runs inside the transaction, after the lines and before the chronicle.
    std::function<void()> ZwischenStandUndChronik;

private:
    bool Oeffnen(const QString& pfad);

    sqlite3* Db = nullptr;
    QString Pfad;
    // Prepared once for the open database: the game's row and the two appends of the chronicle.
    sqlite3_stmt* StandAnweisung = nullptr;
    sqlite3_stmt* EintragAnweisung = nullptr;
    sqlite3_stmt* VerlaufAnweisung = nullptr;
    // What the store holds of the chronicle, to tell a chronicle that grew from one begun anew.
    struct Inhalt {
        int Fassung = 0;
        std::size_t Beginn = 0;
        std::size_t Eintraege = 0;
        std::size_t Verlaeufe = 0;
        Chronikeintrag LetzterEintrag;
        Rundenstand LetzterVerlauf;
        Geldaenderung Anfang;
        int Runde = 1;
        int LetzterSitz = 0;
    };
    std::optional<Inhalt> Gespeichert;
    std::size_t Angefuegt = 0;
    std::size_t Festgeschrieben = 0;
};

// The store at pfad, or nothing when it is not one of ours or any record is out of place.
std::optional<GesichertesSpiel> SpielspeicherLesen(const QString& pfad);
// Marks the store at pfad as left by a clean end (or no longer so); false when it is not one of ours or
// cannot be written. A store without the mark, an earlier version's too, was left by a crash.
bool SpielspeicherSauberMarkieren(const QString& pfad, bool sauber);
// A database without tables, or an empty file: what a kill before the store's first commit leaves. It holds
// no game and is no damage either.
bool SpielspeicherLeer(const QString& pfad);
// The store's own files beside the database (its write-ahead log and index), which go with it.
QStringList SpielspeicherNebendateien(const QString& pfad);
