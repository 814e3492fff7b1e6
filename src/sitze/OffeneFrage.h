// The decision a seat is being asked right now, told by the rule that asks it, so that the strong computer
// can advise a person on both answers while the question is open.
#pragma once

#include <cstdint>

enum class Frageart {
    Keine,
    Kauf,            // the free shop W under the piece of the seat on turn
    TauschAngebot,   // the seat on turn offers its shop O for W of the seat asked
    Abkauf,          // the seat on turn offers Betrag for W of the seat asked
    TauschVorschlag, // the computer on turn proposes its O for W of the seat asked, with Betrag asked besides
    KaufVorschlag,   // the computer on turn offers Betrag for W of the seat asked
    Zuzahlung,       // the owner of W asks Betrag besides O of the seat asked, which offered the swap
};

struct OffeneFrage {
    Frageart Art = Frageart::Keine;
    int Sitz = 0; // who decides
    int W = 0;
    int O = 0;
    int64_t Betrag = 0;
    bool operator==(const OffeneFrage&) const = default;
};

// The question open now; Art Keine between questions.
const OffeneFrage& GestellteFrage();

// Holds the question open while it lives; a question asked within another one gives the outer one back.
class FrageOffen {
public:
    explicit FrageOffen(const OffeneFrage& frage);
    ~FrageOffen();
    FrageOffen(const FrageOffen&) = delete;
    FrageOffen& operator=(const FrageOffen&) = delete;

private:
    OffeneFrage Vorher;
};
