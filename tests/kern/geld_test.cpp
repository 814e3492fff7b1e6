// Money at the ends of 32 bits: every sum on cash, credit limit and jackpot stops there instead of wrapping,
// played through the game's own commands.
#include "Kern.h"

#include "model/Geld.h"

#include <limits>

namespace {
constexpr int32_t Oben = std::numeric_limits<int32_t>::max();
constexpr int32_t Unten = std::numeric_limits<int32_t>::min();

// The value of one account in the last `zeige` of a transcript: "Taler 2", "Limit 1" or "Jackpot".
QString Wert(const QStringList& mitschrift, const QString& konto) {
    // A name with a number selects that player's line, a single word the general state line.
    // "Taler 2" looks for "Taler=" in a line starting with "SPIELER 2 ", where the closing blank
    // keeps longer numbers from matching.
    const QStringList w = konto.split(QLatin1Char(' '));
    const QString zeile =
        w.size() == 2 ? QStringLiteral("SPIELER %1 ").arg(w[1]) : QStringLiteral("ZUSTAND ");
    // Searching from the end finds the latest state when the transcript shows several.
    for (qsizetype i = mitschrift.size() - 1; i >= 0; --i) {
        if (!mitschrift[i].startsWith(zeile)) continue;
        for (const QString& teil : mitschrift[i].split(QLatin1Char(' ')))
            if (teil.startsWith(w[0] + QLatin1Char('='))) return teil.mid(w[0].size() + 1);
    }
    // This text can never equal an expected number, so a missing account fails the comparison and
    // says why.
    return QStringLiteral("(nicht gezeigt)");
}

// Only 647 Taler fit between the starting cash and the upper end. The message still names the full
// premium of 4000, and only the account stops at 2147483647.
TEST(Geld, PraemieBleibtAmOberenEnde) {
    const QStringList m = Abspielen(QStringLiteral("setze Taler 1 2147483000\n"
                                                   "setze Position 1 37\n"
                                                   "wuerfel 1 2\n"
                                                   "dialog KaufDialog NichtKaufen\n"
                                                   "taste Leertaste\n"
                                                   "zeige"));
    EXPECT_TRUE(m.contains(QString::fromUtf8(
        "MELDUNG «Stadtbank» Information OK: Zinsabrechnung für Hägar:\\rAls guter Kunde der Stadtbank "
        "erhalten Sie eine Prämie auf Ihr Konto in Höhe von 4000 Talern.")))
        << m.join(u'\n').toStdString();
    EXPECT_EQ(Wert(m, QStringLiteral("Taler 1")).toStdString(), "2147483647");
}

TEST(Geld, JedeBuchungBleibtInDenGrenzen) {
    struct Fall {
        const char* Wozu;
        // Each script is a list of commands separated by line ends; the loop appends the `zeige`
        // that Wert needs.
        const char* Skript;
        const char* Konto;
        // 64 bits wide, but compared as text with the value the transcript shows.
        int64_t Erwartet;
    };
    // Most cases overshoot an end: 2147480000 plus a jackpot of 9000 would be 2147489000 and must
    // stop at the maximum. The last one lands on it exactly, as 2147480000 + 3647 = 2147483647,
    // which shows that the limit does not take anything from a sum that fits.
    const Fall faelle[] = {
        {"the jackpot paid out",
         "setze Taler 1 2147480000\nsetze Jackpot 9000\nsetze Position 1 17\nwuerfel 1 2\ntaste Leertaste",
         "Taler 1", Oben},
        {"the jackpot growing by a tax",
         "setze FragenStellen 0\nsetze Jackpot 2147482000\nsetze Position 1 1\nwuerfel 1 1\ntaste Leertaste",
         "Jackpot", Oben},
        {"the takings an owner receives",
         "setze Besitzer 7 2\nsetze Taler 2 2147483500\nsetze Position 1 4\nwuerfel 1 2\n"
         "dialog MietDialog Zahlen\ntaste Leertaste",
         "Taler 2", Oben},
        {"the credit limit after a purchase",
         "setze Limit 1 2147483000\nsetze Position 1 4\nwuerfel 1 2\ndialog KaufDialog Kaufen\ntaste "
         "Leertaste",
         "Limit 1", Oben},
        {"the proceeds of a buy-out",
         "setze Besitzer 7 2\nsetze Taler 2 2147483000\ndoppelklick 7\ndialog AbkaufDialog OK 5000\n"
         "antwort Ja\nmenue 402",
         "Taler 2", Oben},
        {"the credit limit the shop editor raises",
         "setze Limit 2 2147483000\ndialog GeschaeftStatusDialog OK 2 0\nrechtsklick 7", "Limit 2", Oben},
        {"a sale lowering a credit limit at the bottom",
         "setze Besitzer 7 1\nsetze Limit 1 -2147483648\nsetze Position 1 7\ndoppelklick 7\nantwort "
         "Ja\nmenue 301",
         "Limit 1", Unten},
        {"short of the ends the sum is exact",
         "setze Taler 1 2147480000\nsetze Jackpot 3647\nsetze Position 1 17\nwuerfel 1 2\ntaste Leertaste",
         "Taler 1", Oben},
    };
    for (const Fall& f : faelle) {
        // Starting at -1 means that a status which is never set fails the check for 0.
        int status = -1;
        const QStringList m = Abspielen(QString::fromLatin1(f.Skript) + QStringLiteral("\nzeige"), &status);
        EXPECT_EQ(status, 0) << f.Wozu << ":\n" << m.join(u'\n').toStdString();
        EXPECT_EQ(Wert(m, QString::fromLatin1(f.Konto)).toStdString(), std::to_string(f.Erwartet))
            << f.Wozu << ":\n"
            << m.join(u'\n').toStdString();
    }
}

using BuchenTest = KernTest;

// Calls the booking directly, without the game's commands, and can therefore use amounts far
// beyond 32 bits.
TEST_F(BuchenTest, JedesKontoUndBeideRichtungen) {
    struct Fall {
        Konto K;
        int32_t Vorher;
        // The amount is 64 bits wide while the balances have 32, so a single booking can span the
        // whole range of an account.
        int64_t Betrag;
        int32_t Nachher;
    };
    // The pair at Oben - 1 separates the sum that just fits from the first one that is cut: adding
    // 1 and adding 2 both end at Oben. The last case converts Unten to 64 bits before negating it,
    // because its positive counterpart does not exist in 32 bits; the sum is then exactly 0.
    const Fall faelle[] = {
        {TalerVon(1), 100, -250, -150},
        {TalerVon(4), Oben - 1, 1, Oben},
        {TalerVon(4), Oben - 1, 2, Oben},
        {LimitVon(2), Unten + 5, -6, Unten},
        {LimitVon(3), 0, std::numeric_limits<int64_t>::max(), Oben},
        {Jackpotkonto, Oben, std::numeric_limits<int64_t>::min(), Unten},
        {Jackpotkonto, Unten, -int64_t{Unten}, 0},
    };
    for (const Fall& f : faelle) {
        SpielZuruecksetzen(false);
        // Points to the balance that the account stands for, so the start value is set and the
        // result read without going through Buchen. The jackpot is tested first, as it belongs to
        // no player and must not use the player index.
        int32_t* stand = f.K.Art == Kontoart::Jackpot ? &Spiel.Jackpot
                         : f.K.Art == Kontoart::Taler ? &Spiel.Spieler[f.K.Spieler].Taler
                                                      : &Spiel.Spieler[f.K.Spieler].Limit;
        *stand = f.Vorher;
        Buchen(f.K, f.Betrag);
        EXPECT_EQ(*stand, f.Nachher) << f.Vorher << " + " << f.Betrag;
    }
}
} // namespace
