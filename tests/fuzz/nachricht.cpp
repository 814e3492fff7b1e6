// libFuzzer: a client's message to the game server from any bytes, and a game or chronicle entry as a
// client reads them from a server. Whatever is read lies in the ranges the server relies on; a game or an
// entry taken comes back the same through writing and reading again.
#include "Gemeinsam.h"

#include "netz/Protokoll.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
using namespace fuzz;

// Sends the same bytes through two independent checks: once as a client's message, once as JSON
// holding a game or a chronicle entry. The first looks at which alternative the reader returned
// and tests its fields against fixed limits; the second writes what was read and reads it again.
// This helper serves the first check and turns down control characters such as a line break, and
// invisible format characters such as a zero width space.
bool OhneSteuerzeichen(const QString& t) {
    for (QChar c : t)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) return false;
    return true;
}

void KlientnachrichtPruefen(const QByteArray& eingabe) {
    const Klientnachricht n = KlientnachrichtLesen(eingabe);
    // The variant holds one alternative at a time, so at most one branch runs; an alternative
    // without a branch would pass unchecked.
    if (const auto* f = std::get_if<Lesefehler>(&n)) {
        Pruefen(!f->Text.isEmpty(), "ein Fehler ohne Text");
    } else if (const auto* h = std::get_if<Hallo>(&n)) {
        Pruefen(eingabe.size() <= GroessteNachricht, "zu große Nachricht gelesen");
        // Sitz and Token depend on each other: without a token the seat lies in 0 to
        // AnzahlSpieler, with one it must be exactly -1. An empty token with seat -1 is thus a
        // finding.
        Pruefen(h->Token.isEmpty() ? h->Sitz >= 0 && h->Sitz <= AnzahlSpieler
                                   : h->Sitz == -1 && h->Token.size() <= 128,
                "hallo außerhalb der Grenzen");
        Pruefen(h->Code.size() <= 64, "zu langer Code");
    } else if (const auto* a = std::get_if<Absicht>(&n)) {
        Pruefen(a->Id >= 0 && a->Id <= std::numeric_limits<int32_t>::max(), "id außerhalb");
        // For these two kinds the range runs on past the last field by the number of players, and
        // 0 is not allowed.
        if (a->Art == Absichtsart::Doppelklick || a->Art == Absichtsart::Rechtsklick)
            Pruefen(a->Wert >= 1 && a->Wert <= AnzahlFelder + AnzahlSpieler, "Feld außerhalb");
        if (a->Art == Absichtsart::Befehl) Pruefen(a->Wert >= 0 && a->Wert <= 999, "Befehl außerhalb");
        if (a->Art == Absichtsart::Taste) Pruefen(a->Wert == 0 || a->Wert == 1, "Taste außerhalb");
    } else if (const auto* w = std::get_if<Antwortnachricht>(&n)) {
        Pruefen(!w->Worte.isEmpty() && w->Worte.size() <= MeisteWorte, "zu viele Worte");
        for (const QString& wort : w->Worte)
            Pruefen(wort.size() <= LaengsterChat && OhneSteuerzeichen(wort), "ein Wort außerhalb");
    } else if (const auto* c = std::get_if<Chatnachricht>(&n)) {
        // Counts code points, not UTF-16 units: an emoji stored as a surrogate pair counts once
        // here, whereas size() on the words above counts it twice.
        Pruefen(c->Text.toUcs4().size() <= LaengsterChat && !c->Text.trimmed().isEmpty() &&
                    OhneSteuerzeichen(c->Text),
                "Chat außerhalb der Grenzen");
    } else if (const auto* g = std::get_if<Gastgeberbefehl>(&n)) {
        Pruefen(!g->Token.isEmpty() && g->Token.size() <= 128,
                "Schlüssel des Gastgebers außerhalb der Grenzen");
    }
}

void ServerseitePruefen(const QByteArray& eingabe) {
    // Bytes that are not a JSON object give an empty one, so both readers below also meet input
    // with every key absent.
    const QJsonObject j = QJsonDocument::fromJson(eingabe).object();
    Spielstand s;
    if (SpielAusJson(j, s)) {
        Spielstand wieder;
        // Compares the two values read, not the texts, because the input may differ in spacing or
        // key order and still mean the same game.
        Pruefen(SpielAusJson(SpielAlsJson(s), wieder) && wieder == s, "ein Spiel kommt anders zurück");
    }
    // Not an else: the same object is tried as an entry even if it was taken as a game.
    if (const auto e = EintragAusJson(j)) {
        const auto wieder = EintragAusJson(EintragAlsJson(*e));
        Pruefen(wieder && *wieder == *e, "ein Eintrag kommt anders zurück");
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    const QByteArray eingabe = Bytes(daten, n);
    KlientnachrichtPruefen(eingabe);
    ServerseitePruefen(eingabe);
    return 0;
}
