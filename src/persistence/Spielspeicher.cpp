// The autosave's store in SQLite: a row for the game, a row for every chronicle entry and fortune.
#include "persistence/Spielspeicher.h"

#include "model/Spielbrett.h"
#include "persistence/Chronikdatei.h"

#include <QByteArray>
#include <QFileInfo>
#include <algorithm>
#include <sqlite3.h>
#include <string>

namespace {
// "Kfrd": tells our database from any other SQLite file under the name.
constexpr int Kennung = 0x4b667264;
// The database's user version holds the mark of a clean end; 0 (as every store began) is a crash.
constexpr int SauberBeendet = 1;

const char* const Schema = "CREATE TABLE IF NOT EXISTS stand(nr INTEGER PRIMARY KEY CHECK (nr = 1), "
                           "zeilen TEXT NOT NULL, runde INTEGER NOT NULL, letzter_sitz INTEGER NOT NULL, "
                           "anfang TEXT NOT NULL, eintraege INTEGER NOT NULL, verlaeufe INTEGER NOT NULL);"
                           "CREATE TABLE IF NOT EXISTS eintrag(nr INTEGER PRIMARY KEY, zeile TEXT NOT NULL);"
                           "CREATE TABLE IF NOT EXISTS verlauf(nr INTEGER PRIMARY KEY, zeile TEXT NOT NULL);";

bool Ausfuehren(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A prepared statement that finalizes itself, or one kept by the store (reset after each step).
class Anweisung {
public:
    Anweisung(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &S, nullptr); }
    // Prepares the kept statement the first time.
    Anweisung(sqlite3* db, sqlite3_stmt*& behalten, const char* sql) : Eigen(false) {
        if (!behalten) sqlite3_prepare_v2(db, sql, -1, &behalten, nullptr);
        S = behalten;
    }
    ~Anweisung() {
        if (Eigen) sqlite3_finalize(S);
    }
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;
    bool Gut() const { return S != nullptr; }
    void Zahl(int i, int64_t v) { sqlite3_bind_int64(S, i, v); }
    void Text(int i, const QString& t) {
        const QByteArray u = t.toUtf8();
        sqlite3_bind_text(S, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
    }
    // One step that ends the statement, then ready for the next binding.
    bool Fertig() {
        const bool ok = S && sqlite3_step(S) == SQLITE_DONE;
        sqlite3_reset(S);
        return ok;
    }
    bool Zeile() { return S && sqlite3_step(S) == SQLITE_ROW; }
    int64_t SpalteZahl(int i) const { return sqlite3_column_int64(S, i); }
    QString SpalteText(int i) const {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(S, i));
        return t ? QString::fromUtf8(t, sqlite3_column_bytes(S, i)) : QString();
    }

private:
    sqlite3_stmt* S = nullptr;
    bool Eigen = true;
};

bool Anfuegen(Anweisung&& a, std::size_t ab, const QStringList& zeilen) {
    if (!a.Gut()) return false;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        a.Zahl(1, static_cast<int64_t>(ab) + i);
        a.Text(2, zeilen[i]);
        if (!a.Fertig()) return false;
    }
    return true;
}

// The rows of a table in order, or nothing when their numbers leave a gap or their count is not `anzahl`.
std::optional<QStringList> Zeilen(sqlite3* db, const char* sql, int64_t anzahl) {
    Anweisung a(db, sql);
    QStringList z;
    while (a.Zeile()) {
        if (a.SpalteZahl(0) != z.size()) return std::nullopt;
        z << a.SpalteText(1);
    }
    if (!a.Gut() || z.size() != anzahl) return std::nullopt;
    return z;
}
} // namespace

Spielspeicher::~Spielspeicher() {
    Schliessen();
}

void Spielspeicher::Schliessen() {
    for (sqlite3_stmt** s : {&StandAnweisung, &EintragAnweisung, &VerlaufAnweisung}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    sqlite3_close(Db);
    Db = nullptr;
    Gespeichert.reset();
}

bool Spielspeicher::Oeffnen(const QString& pfad) {
    if (Db && pfad == Pfad) return true;
    Schliessen();
    // A link under the name is never written through.
    if (sqlite3_open_v2(pfad.toUtf8().constData(), &Db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
        Schliessen();
        return false;
    }
    sqlite3_busy_timeout(Db, 200);
    // The write-ahead log with a sync at every commit: a commit is one append and one fsync, and a kill or a
    // power cut keeps the last commit whole.
    if (!Ausfuehren(Db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;")) {
        Schliessen();
        return false;
    }
    Pfad = pfad;
    return true;
}

bool Spielspeicher::HaeltChronik(const Chronikstand& c) const {
    if (!Gespeichert) return false;
    const Inhalt& g = *Gespeichert;
    const std::size_t beginn = std::min(c.Beginn, c.Eintraege.size());
    return g.Fassung == c.Fassung && g.Beginn == c.Beginn && g.Eintraege == c.Eintraege.size() - beginn &&
           g.Verlaeufe == c.Verlauf.size() && g.Runde == c.Runde && g.LetzterSitz == c.LetzterSitz &&
           g.Anfang == c.Anfang;
}

bool Spielspeicher::Schreiben(const QString& pfad, const QStringList& zeilen, const Chronikstand& c) {
    Angefuegt = 0;
    if (!Oeffnen(pfad)) return false;
    const std::size_t beginn = std::min(c.Beginn, c.Eintraege.size());
    const std::size_t eintraege = c.Eintraege.size() - beginn;
    // Only a chronicle that grew from what the store holds is appended to; one begun anew is written whole.
    const Inhalt* g = Gespeichert ? &*Gespeichert : nullptr;
    const bool weiter = g && g->Fassung == c.Fassung && g->Beginn == c.Beginn && eintraege >= g->Eintraege &&
                        c.Verlauf.size() >= g->Verlaeufe &&
                        (g->Eintraege == 0 || c.Eintraege[beginn + g->Eintraege - 1] == g->LetzterEintrag) &&
                        (g->Verlaeufe == 0 || c.Verlauf[g->Verlaeufe - 1] == g->LetzterVerlauf);
    const std::size_t vonEintrag = weiter ? g->Eintraege : 0;
    const std::size_t vonVerlauf = weiter ? g->Verlaeufe : 0;
    QStringList neueEintraege, neueVerlaeufe;
    for (std::size_t i = vonEintrag; i < eintraege; ++i)
        neueEintraege << ChronikEintragZeile(c.Eintraege[beginn + i]);
    for (std::size_t i = vonVerlauf; i < c.Verlauf.size(); ++i)
        neueVerlaeufe << ChronikVerlaufZeile(c.Verlauf[i]);

    if (!Ausfuehren(Db, "BEGIN IMMEDIATE")) return false;
    // The tables and the mark come with the first game, in its transaction: a kill before leaves a
    // database without tables, which holds nothing (SpielspeicherLeer), never one of ours without a game.
    bool ok = Gespeichert || (Ausfuehren(Db, Schema) &&
                              Ausfuehren(Db, ("PRAGMA application_id=" + std::to_string(Kennung)).c_str()));
    {
        Anweisung stand(Db, StandAnweisung, "INSERT OR REPLACE INTO stand VALUES (1, ?, ?, ?, ?, ?, ?)");
        stand.Text(1, zeilen.join(QLatin1Char('\n')));
        stand.Zahl(2, c.Runde);
        stand.Zahl(3, c.LetzterSitz);
        stand.Text(4, ChronikAnfangZeile(c.Anfang));
        stand.Zahl(5, static_cast<int64_t>(eintraege));
        stand.Zahl(6, static_cast<int64_t>(c.Verlauf.size()));
        ok = ok && stand.Fertig();
    }
    if (ok && ZwischenStandUndChronik) ZwischenStandUndChronik();
    if (ok && !weiter) ok = Ausfuehren(Db, "DELETE FROM eintrag; DELETE FROM verlauf;");
    ok = ok &&
         Anfuegen(Anweisung(Db, EintragAnweisung, "INSERT INTO eintrag VALUES (?, ?)"), vonEintrag,
                  neueEintraege) &&
         Anfuegen(Anweisung(Db, VerlaufAnweisung, "INSERT INTO verlauf VALUES (?, ?)"), vonVerlauf,
                  neueVerlaeufe) &&
         Ausfuehren(Db, "COMMIT");
    if (!ok) {
        Ausfuehren(Db, "ROLLBACK");
        // What the store holds is known no more for sure: the next write writes the chronicle whole.
        Gespeichert.reset();
        return false;
    }
    ++Festgeschrieben;
    Inhalt neu;
    neu.Fassung = c.Fassung;
    neu.Beginn = c.Beginn;
    neu.Eintraege = eintraege;
    neu.Verlaeufe = c.Verlauf.size();
    if (eintraege > 0) neu.LetzterEintrag = c.Eintraege.back();
    if (!c.Verlauf.empty()) neu.LetzterVerlauf = c.Verlauf.back();
    neu.Anfang = c.Anfang;
    neu.Runde = c.Runde;
    neu.LetzterSitz = c.LetzterSitz;
    Gespeichert = neu;
    Angefuegt = static_cast<std::size_t>(neueEintraege.size() + neueVerlaeufe.size());
    return true;
}

std::optional<GesichertesSpiel> SpielspeicherLesen(const QString& pfad) {
    sqlite3* db = nullptr;
    // Read-write without creating: a log left by a kill is rolled into the database first.
    if (sqlite3_open_v2(pfad.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_busy_timeout(db, 200);
    const auto lesen = [db]() -> std::optional<GesichertesSpiel> {
        {
            Anweisung kennung(db, "PRAGMA application_id");
            if (!kennung.Zeile() || kennung.SpalteZahl(0) != Kennung) return std::nullopt;
        }
        Anweisung stand(db, "SELECT zeilen, runde, letzter_sitz, anfang, eintraege, verlaeufe FROM stand");
        if (!stand.Zeile()) return std::nullopt;
        GesichertesSpiel g;
        {
            Anweisung marke(db, "PRAGMA user_version");
            g.SauberBeendet = marke.Zeile() && marke.SpalteZahl(0) == SauberBeendet;
        }
        g.Zeilen = stand.SpalteText(0).split(QLatin1Char('\n'));
        const int64_t runde = stand.SpalteZahl(1);
        const int64_t letzter = stand.SpalteZahl(2);
        const auto anfang = ChronikAnfangLesen(stand.SpalteText(3));
        if (runde < 1 || runde > HoechsteRunde || letzter < 0 || letzter > AnzahlSpieler || !anfang)
            return std::nullopt;
        Chronikstand& c = g.Chronik;
        c.Runde = static_cast<int>(runde);
        c.LetzterSitz = static_cast<int>(letzter);
        c.Anfang = *anfang;
        const auto eintraege = Zeilen(db, "SELECT nr, zeile FROM eintrag ORDER BY nr", stand.SpalteZahl(4));
        const auto verlaeufe = Zeilen(db, "SELECT nr, zeile FROM verlauf ORDER BY nr", stand.SpalteZahl(5));
        if (!eintraege || !verlaeufe) return std::nullopt;
        for (const QString& z : *verlaeufe) {
            const auto r = ChronikVerlaufLesen(z);
            if (!r || r->Runde > c.Runde) return std::nullopt;
            c.Verlauf.push_back(*r);
        }
        for (const QString& z : *eintraege) {
            const auto e = ChronikEintragLesen(z);
            if (!e || e->Runde > c.Runde) return std::nullopt;
            c.Eintraege.push_back(*e);
        }
        return g;
    };
    auto g = lesen();
    sqlite3_close(db);
    return g;
}

bool SpielspeicherSauberMarkieren(const QString& pfad, bool sauber) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(pfad.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                              nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_busy_timeout(db, 200);
        Anweisung kennung(db, "PRAGMA application_id");
        ok = kennung.Zeile() && kennung.SpalteZahl(0) == Kennung;
    }
    ok = ok && Ausfuehren(db, ("PRAGMA user_version=" + std::to_string(sauber ? SauberBeendet : 0)).c_str());
    sqlite3_close(db);
    return ok;
}

bool SpielspeicherLeer(const QString& pfad) {
    const QFileInfo datei(pfad);
    if (!datei.isFile()) return false;
    if (datei.size() == 0) return true;
    sqlite3* db = nullptr;
    bool leer = false;
    if (sqlite3_open_v2(pfad.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) == SQLITE_OK) {
        Anweisung tabellen(db, "SELECT count(*) FROM sqlite_master");
        leer = tabellen.Zeile() && tabellen.SpalteZahl(0) == 0;
    }
    sqlite3_close(db);
    return leer;
}

QStringList SpielspeicherNebendateien(const QString& pfad) {
    return {pfad + QStringLiteral("-wal"), pfad + QStringLiteral("-shm"), pfad + QStringLiteral("-journal")};
}
