// Who is asked: each decision goes to the decider of the seat that decides, and every box and dialog names
// the seat it is for (or everybody).
#include "computer_plattform.h"

#include "computer/Computer.h"
#include "computer/Rechnersitze.h"
#include "computer/Staerke.h"
#include "ende/Spielende.h"
#include "shops/Kauf.h"
#include "sitze/Entscheider.h"
#include "trading/Abkauf.h"
#include "trading/Tausch.h"

#include <functional>

namespace {
// Keeps the addressee of every box and dialog with its caption or its name; the transcript stays as it is.
class Adressatenplattform : public AnzeigePlattform {
public:
    // "SEAT WHAT" per box or dialog, seat 0 for everybody.
    QStringList Angesprochen;

    // The caption is kept, not the text, so an offer from Hägar to seat 2 becomes "2 Hägar". The
    // base class's answer goes back unchanged, so listening in does not alter the course of the
    // game.
    Antwort Meldung(Adressat an, const QString& text, const QString& titel, Symbol symbol, Knoepfe knoepfe,
                    Besitzerfenster fenster) override {
        Angesprochen << QStringLiteral("%1 %2").arg(an.Sitz).arg(titel);
        return SkriptPlattform::Meldung(an, text, titel, symbol, knoepfe, fenster);
    }
    // A beep has no caption, so a fixed word stands in for it. The tone itself is not kept.
    void Piepen(Adressat an, Ton ton) override {
        Angesprochen << QStringLiteral("%1 PIEP").arg(an.Sitz);
        SkriptPlattform::Piepen(an, ton);
    }
    // Noted before it is passed on, so the dialog stands ahead of any box its callback might raise
    // while it is open.
    KaufWahl KaufDialog(Adressat an, const KaufDialogDaten& d, const std::function<void()>& g) override {
        Angesprochen << QStringLiteral("%1 KaufDialog").arg(an.Sitz);
        return SkriptPlattform::KaufDialog(an, d, g);
    }
    void MietDialog(Adressat an, const MietDialogDaten& d, const std::function<void()>& zahlen) override {
        Angesprochen << QStringLiteral("%1 MietDialog").arg(an.Sitz);
        SkriptPlattform::MietDialog(an, d, zahlen);
    }
    std::optional<QString> AbkaufDialog(Adressat an, const QString& name, const QString& preis) override {
        Angesprochen << QStringLiteral("%1 AbkaufDialog").arg(an.Sitz);
        return SkriptPlattform::AbkaufDialog(an, name, preis);
    }
};

class Sitze : public KernTestMit<Adressatenplattform> {
protected:
    // Writes the owner straight into the board: no Taler move and no box appears, so the list of
    // addressees holds only what the tested command itself raises.
    void Besitzer(std::initializer_list<int> felder, int p) {
        for (int f : felder) Spiel.Feld[f].Besitzer = static_cast<uint8_t>(p);
    }
};

// Table test: every case sets up the board, runs one or two game commands and lists the complete
// sequence of addressees it expects. A box too many, one missing or one in the wrong order fails
// the case.
TEST_F(Sitze, JedeFrageGehtAnDenSitzDerEntscheidet) {
    struct Fall {
        const char* Was;
        // Cases that use the fixture's Besitzer() capture this; the others manage with the global
        // game state.
        std::function<void(Adressatenplattform&)> Spielen;
        QStringList Erwartet;
    };
    // Hägar (1) is on turn and a person unless a case says otherwise; Kunigunde (2) and Sam (3) too.
    const Fall faelle[] = {
        {"a swap offer goes to the partner, with the offering player's name as caption",
         [this](Adressatenplattform& p) {
             Besitzer({9}, 1);
             Besitzer({7}, 2);
             Spiel.Feld[7].Markiert = Spiel.Feld[9].Markiert = true;
             // One scripted "no" for Kunigunde. The offer is the only box expected, so declining
             // must not raise another one.
             p.Antworten = {false};
             GeschaeftTauschen();
         },
         {QString::fromUtf8("2 Hägar")}},
        {"the refusal of marks that make no pair goes to the player who gave the command",
         [](Adressatenplattform&) { GeschaeftTauschen(); },
         {QStringLiteral("1 PIEP"), QStringLiteral("1 Hinweis")}},
        {"a computer partner's refusal goes back to the offering player",
         [this](Adressatenplattform&) {
             Besitzer({27, 17}, 2);
             Besitzer({19}, 1);
             Besitzer({18}, 3); // the offered shop would not complete the computer's chain
             // As a computer seat, Kunigunde decides without being shown a box. What remains is
             // her refusal, addressed to seat 1 and captioned with her name.
             Spiel.Spieler[2].Automatisch = true;
             Spiel.Feld[27].Markiert = Spiel.Feld[19].Markiert = true;
             GeschaeftTauschen();
         },
         {QStringLiteral("1 Kunigunde")}},
        {"a computer partner's demand for more is a question to the offering player",
         [this](Adressatenplattform& p) {
             // 27 completes the computer's chain but is worth much less than 19, of the person's chain.
             Besitzer({19, 26}, 2);
             Besitzer({27, 17}, 1);
             Spiel.Spieler[2].Automatisch = true;
             Spiel.Spieler[1].Taler = 33840;
             Spiel.Feld[19].Markiert = Spiel.Feld[27].Markiert = true;
             // Unlike the plain refusal in the case before, the demand waits for an answer, so the
             // script must supply one; false turns it down.
             p.Antworten = {false};
             GeschaeftTauschen();
         },
         {QStringLiteral("1 Kunigunde")}},
        {"a buy-out's offer dialog is the buyer's, its question the owner's",
         [this](Adressatenplattform& p) {
             Besitzer({7}, 3);
             Spiel.Feld[7].Markiert = true;
             // Scripted dialogs are queued under the dialog's name: the button first, then the
             // price typed in. This one belongs to the buyer, seat 1, who is on turn.
             p.Dialoge[QStringLiteral("AbkaufDialog")].push_back(
                 {QStringLiteral("OK"), QStringLiteral("4300")});
             // This answer is used up by the owner, seat 3, who is asked in a box captioned with
             // the buyer's name.
             p.Antworten = {false};
             GeschaeftAbkaufen();
         },
         {QStringLiteral("1 AbkaufDialog"), QString::fromUtf8("3 Hägar")}},
        {"a computer owner's answer to a buy-out goes to the buyer",
         [this](Adressatenplattform& p) {
             Besitzer({7}, 3);
             Spiel.Spieler[3].Automatisch = true;
             Spiel.Feld[7].Markiert = true;
             // The 4300 offered stays below the 4500 the owner will ask, so the buyer gets the box
             // captioned "Absage".
             p.Dialoge[QStringLiteral("AbkaufDialog")].push_back(
                 {QStringLiteral("OK"), QStringLiteral("4300")});
             p.Zufallszahlen = {3}; // asks three times the price: 4500
             GeschaeftAbkaufen();
         },
         {QStringLiteral("1 AbkaufDialog"), QStringLiteral("1 Absage")}},
        {"a computer's purchase proposal goes to the owner it wants the shop of",
         [this](Adressatenplattform& p) {
             // Shop 19 is the one the computer lacks beside 17 and 18, which makes its owner, seat
             // 3, the one to be asked.
             Besitzer({17, 18}, 2);
             Besitzer({19}, 3);
             Spiel.Spieler[2].Automatisch = true;
             Spiel.Spieler[2].Taler = 90001;
             // ComputerHandel() takes no seat, so the proposing player is set through AmZug.
             Spiel.AmZug = 2;
             p.Antworten = {false};
             ComputerHandel();
         },
         {QStringLiteral("3 Kunigunde")}},
        {"the purchase and takings dialogs go to the player whose piece stopped",
         [this](Adressatenplattform& p) {
             // Seat 3 is on turn instead of the usual seat 1, so a dialog that went to a fixed
             // first seat would show up.
             Spiel.AmZug = 3;
             Spiel.Spieler[3].Position = 2;
             // Declining leaves field 2 without an owner. It can then be given to seat 4, and the
             // second stop on the same field brings the takings dialog, still for the visitor and
             // not for the owner.
             p.Dialoge[QStringLiteral("KaufDialog")].push_back({QStringLiteral("NichtKaufen")});
             GeschaeftBetreten(2);
             Besitzer({2}, 4);
             p.Dialoge[QStringLiteral("MietDialog")].push_back({QStringLiteral("Zahlen")});
             GeschaeftBetreten(2);
         },
         {QStringLiteral("3 KaufDialog"), QStringLiteral("3 MietDialog")}},
        {"a computer visitor's greeting goes to the person who owns the shop, among computers to everybody",
         [this](Adressatenplattform&) {
             Spiel.AmZug = 2;
             Spiel.Spieler[2].Automatisch = true;
             Spiel.Spieler[2].Position = 2;
             // Two stops in one case: while Sam is a person the greeting is his ("3 Kunigunde");
             // once he is a computer too, the same greeting goes to seat 0.
             Besitzer({2}, 3);
             GeschaeftBetreten(2);
             Spiel.Spieler[3].Automatisch = true;
             Optionen.AutodialogeZeigen = true;
             GeschaeftBetreten(2);
         },
         {QStringLiteral("3 Kunigunde"), QStringLiteral("0 Kunigunde")}},
        {"a computer's report of its purchase is for everybody",
         [](Adressatenplattform&) {
             // Field 2 has no owner here, so the computer buys it by itself: no KaufDialog is
             // noted, just the report to seat 0.
             Spiel.AmZug = 2;
             Spiel.Spieler[2].Automatisch = true;
             Spiel.Spieler[2].Position = 2;
             Spiel.Spieler[2].Taler = 90000;
             Optionen.AutodialogeZeigen = true;
             GeschaeftBetreten(2);
         },
         {QStringLiteral("0 Adler-Apotheke")}},
    };
    for (const Fall& f : faelle) {
        // The cases change the global game, so each starts from a fresh one. The list is emptied
        // after the reset, so nothing noted earlier counts.
        ProgrammzustandZuruecksetzen(1.2);
        Plattform.Angesprochen.clear();
        f.Spielen(Plattform);
        EXPECT_EQ(Plattform.Angesprochen.join(QStringLiteral(" | ")).toStdString(),
                  f.Erwartet.join(QStringLiteral(" | ")).toStdString())
            << f.Was;
        // A scripted answer or random number left over means a question was not asked or a draw
        // did not happen, even if the addressees agree.
        EXPECT_TRUE(Plattform.Antworten.empty() && Plattform.Zufallszahlen.empty()) << f.Was;
    }
}

// Sitz() must look up the decider at every call, since a seat can change its kind in mid-game.
// Comparing addresses shows which decider object is returned.
TEST_F(Sitze, DerEntscheiderFolgtDerArtDesSitzesImAugenblickDerFrage) {
    Entscheider& person = Sitz(2);
    Spiel.Spieler[2].Automatisch = true;
    EXPECT_EQ(&Sitz(2), &Rechnerentscheider(2));
    EXPECT_NE(&Sitz(2), &person);
    Entscheider& klassisch = Sitz(2);
    // A change of strength alone must also exchange the decider, while the seat stays a computer.
    SitzstaerkeSetzen(2, Staerke::Stark);
    EXPECT_NE(&Sitz(2), &klassisch);
    // Each person seat answers for itself.
    EXPECT_NE(&Sitz(1), &Sitz(3));
    // The strength is still Stark at this point, yet the person's decider returns, the very same
    // object as at the start: strength counts only for a computer seat.
    Spiel.Spieler[2].Automatisch = false;
    EXPECT_EQ(&Sitz(2), &person);
}

// The computer stands in for an absent person (a dropped line): the seat answers as a computer, but for the
// end of the game it stays a person, who may come back. Hägar is out, Sam leaves; Emma is the computer.
TEST_F(Sitze, EinVertretenerSitzBleibtFuerDasSpielendeEinePerson) {
    struct Fall {
        bool Automatisch, Vertreten, Ende;
    };
    // With Sam gone, seats 2 and 4 are left. If Kunigunde is a person or merely stood in for, the
    // game goes on; if she is a real computer, no person remains and it ends.
    for (const Fall f : {Fall{false, false, false}, Fall{false, true, false}, Fall{true, false, true}}) {
        ProgrammzustandZuruecksetzen(1.2);
        Spiel.Spieler[4].Automatisch = true;
        Spiel.Spieler[1].SpieltMit = false;
        Spiel.Spieler[2].Automatisch = f.Automatisch;
        LaufendePartie.Vertreten[2] = f.Vertreten;
        EXPECT_EQ(IstRechner(2), f.Automatisch || f.Vertreten);
        // Ausscheiden() removes the player on turn, so Sam has to be on turn first.
        Spiel.AmZug = 3;
        Ausscheiden(Grund::Miete);
        EXPECT_FALSE(Spiel.Spieler[3].SpieltMit);
        EXPECT_EQ(Spiel.SpielEnde, f.Ende)
            << "Automatisch " << f.Automatisch << ", vertreten " << f.Vertreten;
    }
    LaufendePartie.Vertreten = {};
}

// Asking for a computer seat's decider with none registered must stop the program with a message
// that names the missing call.
TEST_F(Sitze, OhneAngemeldeteRechnerFaelltEinRechnersitzAuf) {
    Spiel.Spieler[2].Automatisch = true;
    RechnerAnmelden(nullptr);
    EXPECT_DEATH(Sitz(2), "RechnerAnmelden");
    // EXPECT_DEATH runs its statement in a child process, so this process lives on with the
    // registration still empty. It must be restored here, or later tests that ask a computer seat
    // would die as well.
    RechnerSitzeAnmelden();
}
} // namespace
