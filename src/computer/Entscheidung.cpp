// One decision of the strong computer: the budget its look-aheads share, and the processor time it took.
#include "computer/Entscheidung.h"

#include <algorithm>
#include <ctime>

// Told the processor milliseconds of each decision that looked ahead, when its Entscheidung is
// destroyed; while empty, nothing is reported.
std::function<void(double)> NachEntscheidung;

namespace {
double Prozessorzeit() {
    timespec zeit{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &zeit);
    return static_cast<double>(zeit.tv_sec) * 1e3 + static_cast<double>(zeit.tv_nsec) * 1e-6;
}
} // namespace

Entscheidung::Entscheidung() : Anfang(Prozessorzeit()), Rest(VorausschauMass().Wuerfe) {}

Entscheidung::~Entscheidung() {
    if (Gedacht && NachEntscheidung) NachEntscheidung(Prozessorzeit() - Anfang);
}

std::vector<Aussicht> Entscheidung::Schauen(int p, const Kandidaten& kandidaten, Fortsetzung weiter,
                                            double anteil) {
    Gedacht = true;
    // At least one throw is granted even when the budget is used up; with 1000 left and anteil
    // 0.25 it is 250.
    const int wuerfe = std::max(1, static_cast<int>(static_cast<double>(Rest) * anteil));
    const int64_t vorher = GespielteVorausschauWuerfe();
    Gesehen = Vorausschauen(p, kandidaten, weiter, wuerfe);
    // The cost is the growth of the running throw count, not the throws granted, and an overrun
    // leaves 0, not a negative budget.
    Rest = std::max<int64_t>(0, Rest - (GespielteVorausschauWuerfe() - vorher));
    return Gesehen;
}

std::size_t Entscheidung::Waehlen(int p, const Kandidaten& kandidaten, std::size_t vorgabe,
                                  Fortsetzung weiter, double anteil) {
    // With no alternative nothing is played and Gesehen keeps its old content, so Zuletzt then
    // tells nothing about this choice.
    if (kandidaten.size() < 2) return vorgabe;
    return BesteAussicht(Schauen(p, kandidaten, weiter, anteil), vorgabe);
}
