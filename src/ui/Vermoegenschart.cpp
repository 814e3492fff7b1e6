// The fortune chart, drawn by its module from the chronicle's fortunes, and the window at a game's end.
#include "ui/Vermoegenschart.h"

#include "chronik/Chronik.h"
#include "model/Spielstand.h"
#include "model/Vermoegen.h"
#include "ui/Bilder.h"
#include "ui/Chartzeichner.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLibrary>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// Turns the chronicle's round fortunes and money events into ranked lines and sums, and shows them
// as a chart with a ranking table above it. The data functions only read the globals Chronik and
// Spiel, so the widgets hold no copy that could go stale, but must be told to redraw. The drawing
// itself lies in a module loaded on first need: Sicht loads it and calls Aktualisieren, which
// gathers the lines, writes the table and hands a finished picture to the drawer. Without the
// module the table still works and a note takes the chart's place. At a game's end a separate
// window with chart and money sources is placed beside the ranking list.
const QColor Grund(0x26, 0x28, 0x30);
const QColor Schrift(0xe8, 0xe8, 0xe8);

// German digit grouping whatever the system's locale: 12500 becomes "12.500".
QString Taler(qint64 v) {
    return QLocale(QLocale::German).toString(v);
}

// The kinds of money as a player names them.
QString Herkunftsname(Ereignis art) {
    // HerkunftVon groups by the text returned here, so kinds sharing a word also share one sum:
    // Verkauf and Rueckbau add up under one name, Tausch and Abkauf under another. Changing a text
    // can therefore merge or split sums, not just rename them.
    switch (art) {
    case Ereignis::Praemie:
        return QString::fromUtf8("Prämien");
    case Ereignis::Miete:
        return QStringLiteral("Mieten");
    case Ereignis::Steuer:
        return QStringLiteral("Steuern");
    case Ereignis::Frage:
        return QStringLiteral("Fragen");
    case Ereignis::Brief:
        return QStringLiteral("Briefe");
    case Ereignis::Verkauf:
    case Ereignis::Rueckbau:
        return QString::fromUtf8("Verkäufe");
    case Ereignis::Tausch:
    case Ereignis::Abkauf:
        return QStringLiteral("Handel");
    case Ereignis::Geld:
    case Ereignis::Editor:
        return QStringLiteral("Eingriffe");
    default:
        return EreignisName(art);
    }
}
} // namespace

std::vector<Herkunft> HerkunftVon(int sitz) {
    std::vector<Herkunft> h;
    // The game under way only.
    for (std::size_t i = Chronik.Beginn; i < Chronik.Eintraege.size(); ++i) {
        const Chronikeintrag& e = Chronik.Eintraege[i];
        // The seat number, counted from 1, is itself the index and is not checked here.
        const int64_t v = e.Geld.Taler[static_cast<std::size_t>(sitz)];
        // Buying a shop or a level turns Taler into what it is worth: the fortune stays.
        if (v == 0 || e.Art == Ereignis::Kauf || e.Art == Ereignis::Ausbau) continue;
        // Looked up by name, not by kind: a Verkauf of +500 and a later Rueckbau of +300 give one
        // entry of 800. A name's first event creates the entry.
        const QString name = Herkunftsname(e.Art);
        auto it = std::find_if(h.begin(), h.end(), [&name](const Herkunft& x) { return x.Name == name; });
        if (it == h.end())
            h.push_back({name, v});
        else
            it->Summe += v;
    }
    // Gains and losses under one name can cancel out, such as +200 and -200. Endstand relies on no
    // zero being left, since it treats whatever is not positive as a loss.
    std::erase_if(h, [](const Herkunft& x) { return x.Summe == 0; });
    // Ordered by size without the sign, so -900 comes before +700. Equal amounts stay in the order
    // in which they first occurred.
    std::stable_sort(h.begin(), h.end(), [](const Herkunft& a, const Herkunft& b) {
        return std::abs(a.Summe) > std::abs(b.Summe);
    });
    return h;
}

std::vector<Vermoegenslinie> Vermoegenslinien() {
    std::vector<Vermoegenslinie> linien;
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const auto s = static_cast<std::size_t>(p);
        Vermoegenslinie l;
        l.Sitz = p;
        // Whether the seat was in the game at the round looked at before. It tells a seat that has
        // just left from one that has not joined yet.
        bool dabei = false;
        for (const Rundenstand& r : Chronik.Verlauf) {
            // The round in which a seat is first missing still gets its point: in, in, out gives
            // three points, the last being the fortune recorded on leaving. Rounds before a seat
            // joins give none.
            if (r.ImSpiel[s] || dabei) l.Punkte.emplace_back(r.Runde, r.Vermoegen[s]);
            if (!r.ImSpiel[s] && dabei) {
                l.Ausgeschieden = true;
                break;
            }
            dabei = r.ImSpiel[s];
        }
        // The running round: where the seat stands now, or where it left during it; at the end the fortunes
        // were taken where everyone ended.
        const bool laufend = Chronik.Verlauf.empty() || Chronik.Verlauf.back().Runde < Chronik.Runde;
        // A seat that was in at the last record but no longer plays also gets this point, and its
        // line then ends as eliminated. Without any chronicle entry there is no running game to
        // show.
        if (laufend && !l.Ausgeschieden && (Spiel.Spieler[p].SpieltMit || dabei) &&
            !Chronik.Eintraege.empty()) {
            l.Punkte.emplace_back(Chronik.Runde, Vermoegen(p));
            l.Ausgeschieden = !Spiel.Spieler[p].SpieltMit;
        }
        // Lines without points are dropped here, so the sort below and the callers may use
        // Punkte.back() without a check.
        if (!l.Punkte.empty()) linien.push_back(std::move(l));
    }
    // Compares the last point of each line, after those still playing have been put first. Ties
    // keep the order of the seats.
    std::stable_sort(linien.begin(), linien.end(), [](const Vermoegenslinie& a, const Vermoegenslinie& b) {
        if (a.Ausgeschieden != b.Ausgeschieden) return !a.Ausgeschieden;
        return a.Punkte.back().second > b.Punkte.back().second;
    });
    return linien;
}

// The name carries no prefix or suffix, because QLibrary tries the platform's own, such as "lib"
// and ".so".
QString Chartmodul() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kaufrado_verlauf");
}

// Builds only the ranking label. The chart or the note is added below it by the first call of
// Sicht, so constructing the widget does not load the module.
Vermoegenschart::Vermoegenschart(QWidget* eltern, QString modul) : QWidget(eltern), Modul(std::move(modul)) {
    setMinimumSize(200, 200);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    Legende = new QLabel(this);
    Legende->setTextFormat(Qt::RichText);
    // Without this the label would let its parent's background show through and the dark window
    // colour set below would not appear.
    Legende->setAutoFillBackground(true);
    Legende->setContentsMargins(8, 6, 8, 2);
    QPalette dunkel = Legende->palette();
    dunkel.setColor(QPalette::Window, Grund);
    dunkel.setColor(QPalette::WindowText, Schrift);
    Legende->setPalette(dunkel);
    spalte->addWidget(Legende);
    Spalte = spalte;
}

// The drawer goes before its view, which the widget's children take with them.
Vermoegenschart::~Vermoegenschart() = default;

Chartzeichner* Vermoegenschart::Sicht() const {
    // Made when first shown or asked for: a chart view costs the window's start-up a tenth of its time, and
    // Qt Charts more than that.
    if (!Versucht) {
        // Set before anything else, for two reasons: a failed attempt is not repeated, and the
        // call of Aktualisieren below goes on to draw instead of coming back here without end.
        Versucht = true;
        auto* selbst = const_cast<Vermoegenschart*>(this);
        // The module stays loaded to the program's end, as long as its views may live.
        QLibrary bibliothek(Modul);
        // resolve loads the library if needed and gives null both when it cannot be loaded and
        // when it lacks the entry point, so one test covers both. The cast is unchecked: the
        // module's function must have exactly this signature.
        const auto erzeugen =
            reinterpret_cast<ChartzeichnerErzeugen>(bibliothek.resolve(ChartzeichnerEinstieg));
        if (erzeugen) Zeichner.reset(erzeugen(selbst));
        // Also false when the module's function itself returned null; the note then appears just
        // the same.
        if (Zeichner) {
            Spalte->addWidget(Zeichner->Ansicht(), 1);
        } else {
            auto* hinweis = new QLabel(
                QString::fromUtf8("Der Vermögensverlauf kann hier leider nicht gezeichnet werden."), selbst);
            hinweis->setObjectName(QStringLiteral("OhneSchaubild"));
            hinweis->setAlignment(Qt::AlignCenter);
            hinweis->setWordWrap(true);
            Spalte->addWidget(hinweis, 1);
        }
        // Called with or without a drawer, since the ranking table has to be filled in either
        // case.
        selbst->Aktualisieren();
    }
    return Zeichner.get();
}

// Not a plain getter: the first call loads the module and draws.
QChart* Vermoegenschart::chart() const {
    Chartzeichner* z = Sicht();
    return z ? z->Chart() : nullptr;
}

// Only the first showing draws, as Sicht returns at once afterwards. Fresh data on a later showing
// needs a call of Aktualisieren.
void Vermoegenschart::showEvent(QShowEvent* e) {
    Sicht();
    QWidget::showEvent(e);
}

void Vermoegenschart::Aktualisieren() {
    // Sicht calls this method again once its attempt is made, so returning here avoids drawing
    // twice.
    if (!Versucht) {
        Sicht();
        return;
    }
    const std::vector<Vermoegenslinie> linien = Vermoegenslinien();
    Chartbild bild;
    bild.Titel = Titel;
    qint64 tief = 0, hoch = 0;
    bool erster = true;
    QString legende = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    int platz = 0;
    for (const Vermoegenslinie& l : linien) {
        Chartlinie linie;
        for (auto [runde, v] : l.Punkte) {
            linie.Punkte.emplace_back(runde, static_cast<qreal>(v));
            bild.LetzteRunde = std::max(bild.LetzteRunde, runde);
            // The first point sets both limits. Starting from 0 instead would pull the lower edge
            // to 0 even when all fortunes lie between 8000 and 12000.
            tief = erster ? v : std::min(tief, v);
            hoch = erster ? v : std::max(hoch, v);
            erster = false;
        }
        const QString name = Spiel.Spielername[l.Sitz].isEmpty() ? QStringLiteral("Spieler %1").arg(l.Sitz)
                                                                 : Spiel.Spielername[l.Sitz];
        linie.Name = l.Ausgeschieden ? name + QStringLiteral(" (ausgeschieden)")
                                     : name + QStringLiteral(": ") + Taler(l.Punkte.back().second);
        linie.Farbe = QColor::fromRgb(Besitzerfarbe(l.Sitz));
        // The leader's line is the boldest; every line shows its rounds while they are few.
        linie.Breite = &l == &linien.front() ? 4.0 : 2.5;
        linie.PunkteSichtbar = l.Punkte.size() <= 30;
        linie.Endmarke = l.Ausgeschieden;
        // All four texts go in with a single arg call, so a "%1" typed into a player's name is not
        // taken for a place marker. The place number only advances for seats still playing, which
        // come first in the list.
        legende +=
            QStringLiteral("<tr><td style=\"color:%1\">&#9632;&nbsp;</td><td>%2&nbsp;</td>"
                           "<td><b>%3</b>&nbsp;&nbsp;</td><td align=\"right\">%4</td></tr>")
                .arg(linie.Farbe.name(), l.Ausgeschieden ? QString() : QStringLiteral("%1.").arg(++platz),
                     name.toHtmlEscaped(),
                     l.Ausgeschieden ? QStringLiteral("ausgeschieden") : Taler(l.Punkte.back().second));
        bild.Linien.push_back(std::move(linie));
    }
    Legende->setText(legende + QStringLiteral("</table>"));
    // At most about eight steps along the axis, in whole rounds: 20 rounds give 20 / 8 = 2.5,
    // rounded up to 3. Up to 8 rounds the step is 1.
    bild.RundenSchritt = std::max(1.0, std::ceil(bild.LetzteRunde / 8.0));
    // A margin of 8 percent of the spread, but at least 500, so that a flat line or an empty chart
    // still gets a range. With 8000 to 12000, 8 percent is 320, so 500 applies and the axis runs
    // from 7500 to 12500.
    const qreal rand = std::max<qreal>(500, static_cast<qreal>(hoch - tief) * 0.08);
    // No room below zero unless someone is in debt.
    bild.Unten =
        tief >= 0 ? std::max<qreal>(0, static_cast<qreal>(tief) - rand) : static_cast<qreal>(tief) - rand;
    bild.Oben = static_cast<qreal>(hoch) + rand;
    if (Zeichner) Zeichner->Zeichnen(bild);
}

// Does not load the module: before the first drawing the title is just kept, and Aktualisieren
// passes it on with the picture.
void Vermoegenschart::TitelSetzen(const QString& titel) {
    Titel = titel;
    if (Zeichner) Zeichner->TitelSetzen(titel);
}

Endstand::Endstand(QWidget* eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Endstand"));
    setWindowTitle(QString::fromUtf8("Vermögensverlauf"));
    auto* spalte = new QVBoxLayout(this);
    Chart = new Vermoegenschart(this);
    Chart->TitelSetzen(QString::fromUtf8("Vermögen nach jeder Runde"));
    Chart->setMinimumHeight(260);
    spalte->addWidget(Chart, 1);
    Bewegungen = new QLabel(this);
    Bewegungen->setWordWrap(true);
    Bewegungen->setTextFormat(Qt::RichText);
    spalte->addWidget(Bewegungen);

    // Why: for every seat, in the order of the chart, where most of its money came from or went to.
    QString html = QString::fromUtf8("<b>Woher Gewinne und Verluste kamen</b><table cellspacing=\"2\">");
    for (const Vermoegenslinie& l : Vermoegenslinien()) {
        std::vector<Herkunft> h = HerkunftVon(l.Sitz);
        // Only ever shortens: resizing a shorter list to 3 would add empty entries. The list is
        // sorted by size, so the three largest remain.
        if (h.size() > 3) h.resize(3);
        QStringList teile;
        for (const Herkunft& x : h)
            teile << QStringLiteral("%1 <span style=\"color:%2\">%3</span>")
                         .arg(x.Name.toHtmlEscaped(),
                              x.Summe > 0 ? QStringLiteral("#1b7f2a") : QStringLiteral("#c62828"),
                              (x.Summe > 0 ? QStringLiteral("+") : QString()) + Taler(x.Summe));
        html +=
            QStringLiteral("<tr><td style=\"color:%1\">&#9632;</td><td><b>%2</b>&nbsp;</td><td>%3</td></tr>")
                .arg(QColor::fromRgb(Besitzerfarbe(l.Sitz)).darker(130).name(),
                     Spiel.Spielername[l.Sitz].toHtmlEscaped(),
                     teile.isEmpty() ? QStringLiteral("–") : teile.join(QString::fromUtf8(" · ")));
    }
    Bewegungen->setText(html + QStringLiteral("</table>"));
    resize(560, 540);
}

void EndstandNebenRangliste(QWidget* rangdialog) {
    // The test for an empty chronicle must come first, as back() needs an entry.
    if (Chronik.Eintraege.empty() || Chronik.Eintraege.back().Art != Ereignis::Spielende) return;
    // A child of the list, so it is destroyed with it. As it is also the timer's context, the call
    // below is dropped if the list goes before the timer fires, and neither captured pointer is
    // used. The list itself must not be null.
    auto* fenster = new Endstand(rangdialog);
    // Placed once the ranking list stands where the window system put it: to its right, else to its left.
    QTimer::singleShot(0, fenster, [fenster, rangdialog] {
        const QRect d = rangdialog->frameGeometry();
        const QScreen* schirm =
            rangdialog->screen() ? rangdialog->screen() : QGuiApplication::primaryScreen();
        const QRect frei = schirm->availableGeometry();
        constexpr int Abstand = 10;
        int x = d.right() + Abstand;
        // On a screen from 0 to 1919, a list 700 wide at 800 puts x at 1509; with a width of 560
        // that passes the edge, so the window goes left to 800 - 10 - 560 = 230.
        if (x + fenster->width() > frei.right()) x = d.left() - Abstand - fenster->width();
        if (x < frei.left()) {
            // No room on either side: the list moves to the screen's left edge, the chart takes the rest.
            const int breite = frei.width() - d.width() - Abstand;
            if (breite >= 240) {
                rangdialog->move(frei.left(), rangdialog->y());
                fenster->resize(breite, fenster->height());
                x = frei.left() + d.width() + Abstand;
            } else {
                // Less than 240 would remain beside the list, so the window keeps its size and
                // overlaps it.
                x = frei.left();
            }
        }
        // The inner max keeps the upper limit from falling below the lower one when the window is
        // taller than the screen, which std::clamp does not allow. The window's top then stays
        // visible.
        const int y =
            std::clamp(d.top(), frei.top(), std::max(frei.top(), frei.bottom() - fenster->height()));
        fenster->move(x, y);
        fenster->show();
    });
}
