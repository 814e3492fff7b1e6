// The strong computer: at each point where the classic rules decide, it lists what a seat may do there,
// plays the game ahead for each and does what promises most, with the classic rules' own messages.
#include "computer/Abfragen.h"
#include "computer/Computer.h"
#include "computer/Vorausschau.h"
#include "model/Geld.h"
#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shops/Kauf.h"
#include "shops/Verkauf.h"
#include "sitze/Entscheider.h"
#include "trading/Abkauf.h"
#include "trading/Tausch.h"

#include <algorithm>
#include <ctime>
#include <set>

std::function<void(double)> NachEntscheidung;

namespace {
using Kandidaten = std::vector<std::function<void()>>;

constexpr int Forderungsstufe = 100; // an extra payment asked is a multiple of this

double Prozessorzeit() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// One decision: its budget of throws, shared by the look-aheads it needs, and its time.
class Entscheidung {
public:
    Entscheidung() : Anfang(Prozessorzeit()), Rest(VorausschauMass().Wuerfe) {}
    ~Entscheidung() {
        if (Gedacht && NachEntscheidung) NachEntscheidung(Prozessorzeit() - Anfang);
    }
    Entscheidung(const Entscheidung&) = delete;
    Entscheidung& operator=(const Entscheidung&) = delete;

    // The games played ahead for k; anteil is the part of the budget left that they may use.
    std::vector<Aussicht> Schauen(int p, const Kandidaten& k, Fortsetzung weiter, double anteil) {
        Gedacht = true;
        const int wuerfe = std::max(1, static_cast<int>(static_cast<double>(Rest) * anteil));
        const int64_t vorher = GespielteVorausschauWuerfe();
        std::vector<Aussicht> a = Vorausschauen(p, k, weiter, wuerfe);
        Rest = std::max<int64_t>(0, Rest - (GespielteVorausschauWuerfe() - vorher));
        return a;
    }

    // The candidate to take of k: the default `vorgabe` unless another is clearly better.
    std::size_t Waehlen(int p, const Kandidaten& k, std::size_t vorgabe, Fortsetzung weiter, double anteil) {
        if (k.size() < 2) return vorgabe;
        return BesteAussicht(Schauen(p, k, weiter, anteil), vorgabe);
    }

private:
    double Anfang;
    int64_t Rest;
    bool Gedacht = false;
};

// ---- Developing and selling at the start of the turn ----

// The levels of the chain under the piece in the classic order (the weakest shop first, the lowest number
// on equal levels): how many the credit rule allows one after another, and how many the classic reserve
// rule would buy.
struct Stufenzahl {
    int Moeglich = 0;
    int Klassisch = 0;
};

Stufenzahl StufenZaehlen() {
    const Spieler& s = Aktiver();
    const int kette = Spiel.Feld[s.Position].Kette;
    Reihe<int, AnzahlFelder> stufe{};
    for (int i = 1; i <= AnzahlFelder; ++i) stufe[i] = HoechsteStufe(i);
    auto schwaechstes = [&] {
        int g = 0, h = AnzahlStufen;
        for (int i = 1; i <= AnzahlFelder; ++i)
            if (Spiel.Feld[i].Kette == kette && stufe[i] < h) g = i, h = stufe[i];
        return g;
    };
    Stufenzahl z;
    int64_t R = static_cast<int64_t>(s.Limit) - HoechsteFremdeMiete();
    if (s.Taler < 0) R += s.Taler;
    int64_t taler = s.Taler;
    bool klassischWeiter = true;
    for (int g = schwaechstes(); g != 0; g = schwaechstes()) {
        const int32_t preis = Spiel.Feld[g].AusbauPreis[stufe[g] + 1];
        if (taler + s.Limit < preis) break;
        if (klassischWeiter && taler + R > preis) ++z.Klassisch;
        taler -= preis;
        klassischWeiter = klassischWeiter && taler + R > preis;
        ++stufe[g];
        ++z.Moeglich;
    }
    return z;
}

// k levels in the classic order, each under the credit rule, with the classic message.
void StufenKaufen(int k) {
    bool gekauft = false;
    for (int i = 0; i < k; ++i) {
        const int g = SchwaechstesKettenfeld();
        if (g == 0 || Kredit(Spiel.AmZug) < Spiel.Feld[g].AusbauPreis[HoechsteStufe(g) + 1]) break;
        ComputerKauftStufe(g);
        gekauft = true;
    }
    if (gekauft) AusbauMelden();
}

// j sales from the shop under the piece, its levels from the top first and then the shop, as the classic
// liquidation sells; a shop of a complete chain is never sold.
void Verkaufen(int j) {
    const int f = Aktiver().Position;
    for (int i = 0; i < j && Spiel.Feld[f].Besitzer == Spiel.AmZug; ++i) {
        const int L = HoechsteStufe(f);
        if (L > 0)
            ComputerVerkauftStufe(L);
        else if (!ComputerVerkauftGeschaeft())
            break;
    }
}

// How many sales the classic liquidation makes now: until the credit covers the worst bill.
int KlassischeVerkaeufe() {
    const int f = Aktiver().Position;
    const int p = Spiel.AmZug;
    int64_t kredit = Kredit(p);
    int stufe = HoechsteStufe(f);
    int j = 0;
    for (;;) {
        if (stufe > 0) {
            kredit += StufenErloes(f, stufe);
            --stufe;
        } else {
            if (KetteKomplett(f, p)) break;
            ++j;
            break; // the shop is gone
        }
        ++j;
        // The worst bill does not change by selling own levels: only own shops are skipped.
        if (kredit >= HoechsteFremdeMiete()) break;
    }
    return j;
}

void VerkaufenOderBauen(Entscheidung& e) {
    const int p = Spiel.AmZug;
    const int f = Aktiver().Position;
    if (!IstGeschaeft(f) || Spiel.Feld[f].Besitzer != p) return;
    const bool verkaufen = HoechsteFremdeMiete() > Notfaktor * Kredit(p);
    // Each entry: levels to buy (positive) or sales (negative); the first is what the classic rules do.
    std::vector<int> plan;
    std::set<int> k;
    if (verkaufen) {
        plan.push_back(-KlassischeVerkaeufe());
        const int verkaeuflich = HoechsteStufe(f) + (KetteKomplett(f, p) ? 0 : 1);
        for (int j = 0; j <= verkaeuflich; ++j) k.insert(-j);
    } else if (KetteKomplett(f, p)) {
        const Stufenzahl z = StufenZaehlen();
        plan.push_back(z.Klassisch);
        k = {0, z.Moeglich};
        for (int i = 1; i <= 3; ++i) k.insert((z.Moeglich * i + 2) / 4);
    }
    for (int n : k)
        if (plan.empty() || n != plan.front()) plan.push_back(n);
    if (plan.empty()) return;
    Kandidaten kand;
    for (int n : plan)
        kand.emplace_back([n] {
            if (n > 0) StufenKaufen(n);
            if (n < 0) Verkaufen(-n);
        });
    const int n = plan[e.Waehlen(p, kand, 0, Fortsetzung::NachZugBeginn, 1.0)];
    if (n > 0) StufenKaufen(n);
    if (n < 0) Verkaufen(-n);
}

// ---- Trade initiatives ----

enum class Handelsart { Keiner, Tausch, Zwangskauf, Vorschlag, Kaufangebot };
struct Handel {
    Handelsart Art = Handelsart::Keiner;
    int b = 0; // the own shop given in a swap
};

// What the trade brings (a person's Yes assumed), booked as the classic rules book it.
void Durchspielen(int a, const Handel& h) {
    switch (h.Art) {
    case Handelsart::Keiner:
        break;
    case Handelsart::Tausch:
        ComputerTauschMit(a, h.b);
        break;
    case Handelsart::Zwangskauf:
        ComputerKauftAb(a, true);
        break;
    case Handelsart::Vorschlag: {
        const int64_t S = Zuzahlung(a, h.b);
        Buchen(TalerVon(Spiel.AmZug), S);
        Buchen(TalerVon(Spiel.Feld[a].Besitzer), -S);
        TauschVollziehen(a, h.b, Tauschart::Vorschlag);
        break;
    }
    case Handelsart::Kaufangebot:
        Spiel.Handelspreis = AbkaufFaktor * Spiel.Feld[a].Preis;
        GeschaeftUebergeben(a, Spiel.AmZug, false);
        break;
    }
}

// The trades the classic initiative could make for a, the classic one first.
std::vector<Handel> HandelFuer(int a) {
    const int p = Spiel.AmZug;
    const int E = Spiel.Feld[a].Besitzer;
    const bool person = !IstRechner(E);
    std::vector<Handel> h;
    for (int b = 1; b <= AnzahlFelder; ++b)
        if (Tauschkandidat(b, a, E)) h.push_back({person ? Handelsart::Vorschlag : Handelsart::Tausch, b});
    const bool kredit = Kredit(p) > int64_t{AbkaufDeckung} * AbkaufFaktor * Spiel.Feld[a].Preis;
    if (person && kredit) h.push_back({Handelsart::Kaufangebot});
    // Between computers a sale is forced only where no swap would do, as the classic rules force it.
    if (!person && h.empty() && kredit && FreieGeschaefte() < ZwangFreieGeschaefte)
        h.push_back({Handelsart::Zwangskauf});
    h.push_back({Handelsart::Keiner});
    return h;
}

void Handeln(int a, Entscheidung& e) {
    const std::vector<Handel> moeglich = HandelFuer(a);
    if (moeglich.size() < 2) return;
    Kandidaten k;
    for (const Handel& h : moeglich) k.emplace_back([a, h] { Durchspielen(a, h); });
    const std::vector<Aussicht> aus = e.Schauen(Spiel.AmZug, k, Fortsetzung::NachHandel, 0.5);
    const std::size_t beste = BesteAussicht(aus, 0);
    const int E = Spiel.Feld[a].Besitzer;
    if (IstRechner(E)) {
        Durchspielen(a, moeglich[beste]);
        return;
    }
    // A person may say No: the chosen trade is put first, then every other that is not clearly worse than
    // none, in the classic order.
    const std::size_t keiner = moeglich.size() - 1;
    std::vector<std::size_t> folge = {beste};
    for (std::size_t i = 0; i < keiner; ++i)
        if (i != beste && Vergleich(aus[i], aus[keiner]) >= 0) folge.push_back(i);
    for (std::size_t i : folge) {
        const Handel& h = moeglich[i];
        if (h.Art == Handelsart::Vorschlag) {
            if (TauschVorschlag(a, h.b)) {
                TauschVollziehen(a, h.b, Tauschart::Vorschlag);
                return;
            }
        } else if (h.Art == Handelsart::Kaufangebot) {
            ComputerKauftAb(a, false);
            if (Spiel.Feld[a].Besitzer == Spiel.AmZug) return;
        } else {
            return;
        }
    }
}

void HandelsInitiativen(Entscheidung& e) {
    const int p = Spiel.AmZug;
    for (int a = 1; a <= AnzahlFelder; ++a) {
        const Feld& fa = Spiel.Feld[a];
        if (fa.Besitzer == p || fa.Besitzer == 0 || !fa.AnfrageErlaubt || !KetteFastKomplett(a, p)) continue;
        Handeln(a, e);
    }
}
} // namespace

void StarkZugBeginn() {
    Entscheidung e;
    HandelsInitiativen(e);
    VerkaufenOderBauen(e);
}

bool StarkKauft() {
    const int f = Aktiver().Position;
    const int64_t preis = Spiel.Feld[f].Preis;
    if (Kredit(Spiel.AmZug) < preis) return false;
    Entscheidung e;
    // The default buys while the credit covers twice the price, blocked chain or not.
    const std::size_t vorgabe = Kredit(Spiel.AmZug) >= Kaufdeckung * preis ? 1 : 0;
    const Kandidaten k = {[] {}, [] { GeschaeftKaufen(); }};
    if (e.Waehlen(Spiel.AmZug, k, vorgabe, Fortsetzung::NachLandung, 1.0) != 1) return false;
    ComputerKaufMelden();
    return true;
}

bool StarkTauschAntwort(int W, int O, const QString& N) {
    const int K = Spiel.Feld[W].Besitzer;
    const int H = Spiel.Feld[O].Besitzer;
    auto tauschen = [W, O, K, H](int64_t D) {
        Buchen(TalerVon(H), -D);
        Buchen(TalerVon(K), D);
        TauschVollziehen(W, O, Tauschart::Angebot);
    };
    // Refuse (the default), swap for nothing, or ask an extra payment that the person's credit covers.
    std::vector<int64_t> forderung = {-1, 0};
    const int64_t wert = Ausbauwert(W);
    for (int64_t d : {wert / 2, wert, 2 * wert}) {
        d = d / Forderungsstufe * Forderungsstufe;
        if (d > 0 && d <= Kredit(H)) forderung.push_back(d);
    }
    Entscheidung e;
    Kandidaten k;
    for (int64_t d : forderung)
        k.emplace_back([d, tauschen] {
            if (d >= 0) tauschen(d);
        });
    const int64_t D = forderung[e.Waehlen(K, k, 0, Fortsetzung::VorWurf, 1.0)];
    if (D < 0) {
        TauschAntwortZeigen(N, false);
        return false;
    }
    if (D > 0 && !ZuzahlungVerlangen(W, O, D)) return false;
    TauschAntwortZeigen(N, true);
    return true;
}

bool StarkAbkaufAntwort() {
    const int G = Spiel.GewaehltesFeld;
    const int E = Spiel.Feld[G].Besitzer;
    const int kaeufer = Spiel.AmZug;
    // As for the classic computer, a complete chain is never broken up for money.
    if (KetteKomplett(G, E)) return AbkaufMelden(Abkaufantwort::Unverkaeuflich);
    Entscheidung e;
    // Refusing is the default: a sale must prove itself.
    const Kandidaten k = {[] {}, [G, kaeufer] { GeschaeftUebergeben(G, kaeufer, false); }};
    if (e.Waehlen(E, k, 0, Fortsetzung::VorWurf, 1.0) == 1) return AbkaufMelden(Abkaufantwort::Zusage);
    if (KetteFastKomplett(G, kaeufer)) return AbkaufMelden(Abkaufantwort::GanzeKette);
    return AbkaufMelden(Abkaufantwort::MehrBares);
}
