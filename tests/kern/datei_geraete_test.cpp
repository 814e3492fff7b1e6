// Game files that are no regular files: a FIFO or a link to /dev/zero in place of the settings, the ranking
// list, the catalogue or a saved game is refused at once with that file's message; writing never replaces
// what such a link leads to.
#include "datei_hilfen.h"
#include "kindprozess.h"

#include "fields/Aktionsfelder.h"
#include "fields/Frage.h"
#include "persistence/Einstellungen.h"
#include "persistence/Rangliste.h"
#include "shell/LadenSpeichern.h"

#include <QFileInfo>
#include <iostream>
#include <sys/stat.h>

namespace {
using namespace std::chrono_literals;

// Two ways a read can go on without end: opening a FIFO blocks until a process opens its other end
// for writing, while /dev/zero opens at once and keeps delivering bytes.
enum class Art { Fifo, NullGeraet };

// Removes the old entry first, since mkfifo and QFile::link both fail on a name that exists.
// Removing a link leaves its target alone.
bool Anlegen(const QString& name, Art art) {
    QFile::remove(name);
    if (art == Art::Fifo) return mkfifo(QFile::encodeName(name).constData(), 0600) == 0;
    return QFile::link(QStringLiteral("/dev/zero"), name);
}

// lstat looks at the entry itself, so a link that leads to a FIFO gives false, as does a missing
// name.
bool IstFifo(const QString& name) {
    struct stat st {};
    return ::lstat(QFile::encodeName(name).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// The tables below call DateiWaehlen through a GeraeteTest&, which C++ refuses for a protected
// member inside the derived test classes; the using declaration makes it public.
class GeraeteTest : public DateiTest {
public:
    using DateiTest::DateiWaehlen;

protected:
    // DateiTest::SetUp removes neither the catalogue nor `rohr`, so they are cleared here; a FIFO
    // left behind could hold up a later test that opens the name.
    void TearDown() override {
        for (const char* n : {"Kaufrado.cfg", "Kaufrado.rng", "Kaufrado.fra", "spiel.ksp", "rohr"})
            QFile::remove(QString::fromLatin1(n));
        DateiTest::TearDown();
    }
};

TEST_F(GeraeteTest, LesenLehntAbStattZuWartenOderDenSpeicherZuFuellen) {
    struct Leser {
        const char* Datei;
        std::function<void(GeraeteTest&)> Lesen;
        QString Meldung; // the last line the reader shows
    };
    const Leser leser[] = {
        {"Kaufrado.cfg", [](GeraeteTest&) { EinstellungenLesen(); },
         QString::fromUtf8("MELDUNG «Problem» Ausruf OK: Die Einstellungen konnten nicht geladen werden. "
                           "Überprüfen Sie bitte, ob der Datenträger in Ordnung ist.")},
        {"Kaufrado.rng", [](GeraeteTest&) { RanglisteLesen(); },
         QStringLiteral(
             "MELDUNG «Hinweis» Information OK: Die Rangliste konnte nicht geladen werden. Es wurde "
             "daher eine neue erstellt.")},
        {"Kaufrado.fra", [](GeraeteTest&) { FrageFeld(); },
         QStringLiteral("MELDUNG «Problem» Stop OK: Der Fragenkatalog konnte nicht gelesen werden.")},
        {"spiel.ksp",
         [](GeraeteTest& t) {
             // The path has to be queued before SpielLaden asks for it through the scripted file
             // dialog.
             t.DateiWaehlen(QStringLiteral("spiel.ksp"));
             SpielLaden();
         },
         QStringLiteral("MELDUNG «Fehler» Stop OK: Sorry, da ist was beim Laden schief gegangen.")},
    };
    for (const Leser& l : leser) {
        for (const Art art : {Art::Fifo, Art::NullGeraet}) {
            const QString name = QString::fromLatin1(l.Datei);
            const char* wie = art == Art::Fifo ? "a FIFO" : "a link to /dev/zero";
            ASSERT_TRUE(Anlegen(name, art)) << l.Datei;
            Transkript.clear();
            // The comparison runs inside the child, because lines recorded there do not reach this
            // process's Transkript; the reason for a failure goes to std::cerr.
            const Kindergebnis e = ImKindprozess(
                [&] {
                    l.Lesen(*this);
                    // With an empty transcript the index is -1, for which value() gives an empty
                    // string, so a reader that shows nothing fails the comparison instead of
                    // reading out of range.
                    if (Transkript.value(Transkript.size() - 1) == l.Meldung) return true;
                    std::cerr << l.Datei << " as " << wie << ": " << Text(Transkript) << "\n";
                    return false;
                },
                1s);
            EXPECT_TRUE(e.Rechtzeitig) << l.Datei << " as " << wie << " is still being read after a second";
            EXPECT_TRUE(e.Bestanden) << l.Datei << " as " << wie << ": not the message of an unreadable file";
        }
    }
}

TEST_F(GeraeteTest, SchreibenErsetztNichtWasHinterEinemLinkLiegt) {
    struct Schreiber {
        const char* Datei;
        std::function<void(GeraeteTest&)> Schreiben;
        QString Meldung;
    };
    const Schreiber schreiber[] = {
        {"Kaufrado.cfg", [](GeraeteTest&) { EinstellungenSchreiben(); },
         QString::fromUtf8("MELDUNG «Problem» Ausruf OK: Die Einstellungen konnten nicht gespeichert werden. "
                           "Überprüfen Sie bitte, ob der Datenträger beschreibbar ist.")},
        {"Kaufrado.rng", [](GeraeteTest&) { RanglisteSchreiben(); },
         QString::fromUtf8("MELDUNG «Problem» Information OK: Die Rangliste konnte nicht gespeichert werden. "
                           "Bitte prüfen Sie den Datenträger.")},
        {"spiel.ksp",
         [](GeraeteTest& t) {
             t.DateiWaehlen(QStringLiteral("spiel.ksp"));
             SpielSpeichern();
         },
         QStringLiteral("MELDUNG «Fehler» Stop OK: Sorry, da ist was beim Speichern schief gegangen.")},
    };
    const QString rohr = QStringLiteral("rohr");
    for (const Schreiber& s : schreiber) {
        const QString name = QString::fromLatin1(s.Datei);
        // Each writer gets a new FIFO, so one that was replaced in an earlier round cannot spoil
        // the next.
        ASSERT_TRUE(Anlegen(rohr, Art::Fifo));
        QFile::remove(name);
        ASSERT_TRUE(QFile::link(rohr, name));
        Transkript.clear();
        s.Schreiben(*this);
        EXPECT_EQ(Transkript.value(Transkript.size() - 1), s.Meldung) << s.Datei << ": " << Text(Transkript);
        // Both ends are checked: a writer that renames a finished file into place could replace
        // the target, caught here, or the link itself, caught by the next line.
        EXPECT_TRUE(IstFifo(rohr)) << s.Datei << ": the FIFO behind the link was replaced";
        EXPECT_TRUE(QFileInfo(name).isSymLink()) << s.Datei;
    }
}
} // namespace
