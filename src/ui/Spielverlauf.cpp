// The panel "Spielverlauf": the list of entries, the chart tab, the board's light and the kept placement.
#include "ui/Spielverlauf.h"

#include "chronik/Chronik.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "ui/Bilder.h"
#include "ui/Brettansicht.h"
#include "ui/Vermoegenschart.h"
#include "ui/Vorlieben.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {
constexpr int Rand = 4;          // above and below a row's contents
constexpr int Figurplatz = 30;   // the stripe and the piece before the text
constexpr int Figurgroesse = 16; // the acting seat's piece
constexpr int Kleinfigur = 12;   // the seat's piece before its amount
// The panel's width when the ini file keeps none; the constructor clamps kept and default widths
// alike to 220 to 1200.
constexpr int Standardbreite = 340;

const QColor Holz(0x4a, 0x2f, 0x22);
const QColor Papier(0xff, 0xfb, 0xf1);
const QColor Papier2(0xf6, 0xf0, 0xe2);
const QColor Gewinn(0x1b, 0x7f, 0x2a);
const QColor Verlust(0xc6, 0x28, 0x28);
const QColor Leise(0x5d, 0x6b, 0x7a);

// Puts a key into the panel's own group of the ini file: "Breite" becomes "Spielverlauf/Breite".
// Renaming a key loses the value the player has kept under it.
QString Schluessel(const char* name) {
    return QStringLiteral("Spielverlauf/") + QLatin1String(name);
}

// Draws each piece once per palette, seat and size, then hands out a reference to the kept
// picture. There are just two size slots: a groesse other than Figurgroesse lands in klein, so a
// third size would get whatever picture was drawn there first.
const QImage& FigurBild(int p, int groesse) {
    // By palette, which the player may switch while the panel is open.
    static std::array<std::array<QImage, AnzahlSpieler + 1>, 2> gross, klein;
    // The comparison gives the array index: 1 for the colour-blind palette, 0 otherwise.
    const auto palette = static_cast<std::size_t>(AktuelleFarbpalette() == Farbpalette::Farbenblind);
    QImage& b = groesse == Figurgroesse ? gross[palette][static_cast<std::size_t>(p)]
                                        : klein[palette][static_cast<std::size_t>(p)];
    if (b.isNull()) b = Bild(QStringLiteral("Figur%1").arg(p), QSize(groesse, groesse));
    return b;
}

// The sign is set by hand before the absolute value, so that the minus is the typographic one:
// -1500 becomes "−1.500". Zero would get a minus too; Betraege leaves zero amounts out before it
// calls this.
QString Betrag(qint64 b) {
    const QString z = QLocale(QLocale::German).toString(std::abs(b));
    return (b > 0 ? QStringLiteral("+") : QString::fromUtf8("−")) + z;
}

QString Name(int p) {
    return Spiel.Spielername[p].isEmpty() ? QStringLiteral("Spieler %1").arg(p) : Spiel.Spielername[p];
}

// Works on a copy, so the entry in the chronicle keeps its carriage returns.
QString Anzeigetext(const Chronikeintrag& e) {
    return QString(e.Text).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

} // namespace

// The list is flat: Qt also asks for the children of a row, and the answer to a valid parent must
// be 0.
int Verlaufsmodell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(Zeilen.size());
}

// Tests the entry against the chronicle as well as the row against Zeilen, because the rows lag
// behind until the next Abgleichen. The painter and the click handler use the result as an index
// into the chronicle once they have ruled out -1.
int Verlaufsmodell::Eintrag(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= static_cast<int>(Zeilen.size())) return -1;
    const int e = Zeilen[static_cast<std::size_t>(index.row())].Eintrag;
    return e >= 0 && e < static_cast<int>(Chronik.Eintraege.size()) ? e : -1;
}

QVariant Verlaufsmodell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() >= static_cast<int>(Zeilen.size())) return {};
    const Zeile& z = Zeilen[static_cast<std::size_t>(index.row())];
    if (rolle == RundeRolle) return z.Runde;
    if (rolle == EintragRolle) return Eintrag(index);
    const int e = Eintrag(index);
    // Tests the row's own number, not e: a heading and a row whose entry is gone both give e = -1,
    // but just the heading has a text to show.
    if (z.Eintrag < 0)
        return rolle == Qt::DisplayRole ? QVariant(QStringLiteral("Runde %1").arg(z.Runde)) : QVariant();
    if (e < 0) return {};
    const Chronikeintrag& c = Chronik.Eintraege[static_cast<std::size_t>(e)];
    if (rolle == Qt::DisplayRole) return Anzeigetext(c);
    if (rolle == Qt::ToolTipRole) {
        QString t = QStringLiteral("Runde %1").arg(c.Runde);
        // Sitz 0 means that no seat belongs to the entry and Feld 0 that no field does; the hint
        // about clicking appears under the same condition on which a click lights up a field.
        if (c.Sitz != 0) t += QStringLiteral(" · ") + Name(c.Sitz);
        if (c.Feld != 0)
            t += QStringLiteral(" · ") + Spiel.Feld[c.Feld].Name +
                 QString::fromUtf8("\nEin Klick zeigt das Feld.");
        return t;
    }
    return {};
}

// Turns the entries from Gesehen on into rows. Gesehen counts entries, not rows, since headings
// take rows of their own. Rows are appended at the end or all dropped, never changed in place; the
// painter's heights, kept by row number, rely on that.
void Verlaufsmodell::Abgleichen() {
    const auto& e = Chronik.Eintraege;
    const int n = static_cast<int>(e.size());
    // A chronicle begun anew replaces every row; one that grew gets rows for its new entries.
    if (Chronik.Fassung != Fassung || n < Gesehen) {
        // The reset leaves the model empty, and the code below then inserts all entries as new.
        // Listeners to modelReset run inside endResetModel: the painter forgets its heights and
        // the list follows the newest entry again.
        beginResetModel();
        Zeilen.clear();
        Gesehen = 0;
        Fassung = Chronik.Fassung;
        endResetModel();
    }
    // Without new entries there must be no beginInsertRows, whose last row would lie before its
    // first.
    if (n == Gesehen) return;
    std::vector<Zeile> neu;
    // Starts from the round of the last row, so that entries added later to the same round get no
    // second heading. Into an empty list, entries of rounds 1, 1, 2 give five rows: heading 1,
    // entry 0, entry 1, heading 2, entry 2.
    int runde = Zeilen.empty() ? 0 : Zeilen.back().Runde;
    for (int i = Gesehen; i < n; ++i) {
        const Chronikeintrag& c = e[static_cast<std::size_t>(i)];
        const int r = c.Runde;
        // A new game or a load begins its rounds again.
        if (r != runde || c.Art == Ereignis::NeuesSpiel || c.Art == Ereignis::Laden) neu.push_back({r, -1});
        runde = r;
        neu.push_back({r, i});
    }
    const int erste = static_cast<int>(Zeilen.size());
    // Qt wants the last row inclusive: two new rows after five existing ones are 5 to 6. The
    // vector may change only between the begin and end calls, or the view's row count goes wrong.
    beginInsertRows(QModelIndex(), erste, erste + static_cast<int>(neu.size()) - 1);
    Zeilen.insert(Zeilen.end(), neu.begin(), neu.end());
    endInsertRows();
    Gesehen = n;
}

Eintragsmaler::Eintragsmaler(QListView* liste) : QStyledItemDelegate(liste), Liste(liste) {}

// Lists the amounts in the order they are drawn: money by seat, then limits by seat, then the
// jackpot; what did not change is left out. Limits and jackpot carry Sitz 0 and name their subject
// in the text instead of showing a piece. The entry must exist in the chronicle; just a negative
// number is caught here.
std::vector<Eintragsmaler::Betragszeile> Eintragsmaler::Betraege(int eintrag) {
    std::vector<Betragszeile> b;
    if (eintrag < 0) return b;
    const Geldaenderung& g = Chronik.Eintraege[static_cast<std::size_t>(eintrag)].Geld;
    for (int p = 1; p <= AnzahlSpieler; ++p)
        if (const qint64 v = g.Taler[static_cast<std::size_t>(p)]; v != 0) b.push_back({p, Betrag(v), v > 0});
    for (int p = 1; p <= AnzahlSpieler; ++p)
        if (const qint64 v = g.Limit[static_cast<std::size_t>(p)]; v != 0)
            b.push_back({0, QStringLiteral("Limit %1 ").arg(Name(p)) + Betrag(v), v > 0});
    if (g.Jackpot != 0) b.push_back({0, QStringLiteral("Jackpot ") + Betrag(g.Jackpot), g.Jackpot > 0});
    return b;
}

// The width of the widest amount, with room for the piece and a gap of 3 where a seat is shown,
// plus 8 as margin: a text of 40 pixels with a piece needs 40 + 15 + 8 = 63. Without amounts it is
// 0, and the text gets the space. fm must be that of the bold font the amounts are drawn in.
int Eintragsmaler::Betragsbreite(const std::vector<Betragszeile>& b, const QFontMetrics& fm) const {
    int w = 0;
    for (const Betragszeile& z : b)
        w = std::max(w, fm.horizontalAdvance(z.Text) + (z.Sitz != 0 ? Kleinfigur + 3 : 0));
    return w == 0 ? 0 : w + 8;
}

// Needed after a model reset, when the same row number stands for another entry. It can be const
// because the heights are a mutable cache.
void Eintragsmaler::Vergessen() const {
    Hoehen.clear();
}

// Answers from the heights kept by row number and measures a row just once per width. A changed
// viewport width discards them all, since the texts then wrap differently.
QSize Eintragsmaler::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int breite = std::max(120, Liste->viewport()->width());
    if (breite != GemesseneBreite) {
        Hoehen.clear();
        GemesseneBreite = breite;
    }
    const auto zeile = static_cast<std::size_t>(index.row());
    if (zeile < Hoehen.size() && Hoehen[zeile] > 0) return {breite, Hoehen[zeile]};
    const QSize g = Messen(option, index, breite);
    // Rows skipped by the resize get height 0, which the test above takes as not yet measured.
    if (zeile >= Hoehen.size()) Hoehen.resize(zeile + 1, 0);
    Hoehen[zeile] = g.height();
    return g;
}

// Must reckon with the same fonts, widths and margins as paint, or texts are cut off or leave
// gaps. With a width of 340 and amounts of 63, the text gets 340 - 30 - 63 - 6 = 241 pixels in
// both.
QSize Eintragsmaler::Messen(const QStyleOptionViewItem& option, const QModelIndex& index, int breite) const {
    const QFontMetrics fm(option.font);
    const int eintrag = index.data(Verlaufsmodell::EintragRolle).toInt();
    // The 2 extra pixels are the gap that paint leaves free above a heading's band.
    if (eintrag < 0) return {breite, fm.height() + 2 * Rand + 2};
    QFont fett = option.font;
    fett.setBold(true);
    const std::vector<Betragszeile> b = Betraege(eintrag);
    const int textbreite = std::max(40, breite - Figurplatz - Betragsbreite(b, QFontMetrics(fett)) - 6);
    const QRect text = fm.boundingRect(QRect(0, 0, textbreite, 100000), Qt::TextWordWrap,
                                       index.data(Qt::DisplayRole).toString());
    // The tallest of text, amounts and piece decides: with a line height of 15, three amounts (45)
    // beside two lines of text (30) give 45 + 8 = 53.
    const int hoehe = std::max({text.height(), static_cast<int>(b.size()) * fm.height(), Figurgroesse});
    return {breite, hoehe + 2 * Rand};
}

void Eintragsmaler::paint(QPainter* maler, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    const int eintrag = index.data(Verlaufsmodell::EintragRolle).toInt();
    const QRect r = option.rect;
    maler->save();
    maler->setFont(option.font);
    if (eintrag < 0) {
        // The heading of a round, in the colours of the board's frame.
        maler->fillRect(r.adjusted(0, 2, 0, 0), Holz);
        QFont fett = option.font;
        fett.setBold(true);
        maler->setFont(fett);
        maler->setPen(Papier);
        maler->drawText(r.adjusted(8, 2, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        index.data(Qt::DisplayRole).toString());
        maler->restore();
        return;
    }
    // The index holds here: the role gives -1 for an entry the chronicle no longer has, and such a
    // row has already left through the heading's branch.
    const Chronikeintrag& e = Chronik.Eintraege[static_cast<std::size_t>(eintrag)];
    const bool gewaehlt = option.state & QStyle::State_Selected;
    maler->fillRect(r, gewaehlt ? QColor(0xff, 0xe0, 0x8a) : (index.row() % 2 == 0 ? Papier : Papier2));
    maler->fillRect(QRect(r.left(), r.top(), 5, r.height()),
                    e.Sitz != 0 ? QColor::fromRgb(Besitzerfarbe(e.Sitz)) : QColor(Hellgrau));
    if (e.Sitz != 0) maler->drawImage(QPoint(r.left() + 9, r.top() + Rand), FigurBild(e.Sitz, Figurgroesse));

    QFont fett = option.font;
    fett.setBold(true);
    const QFontMetrics fm(option.font);
    const std::vector<Betragszeile> b = Betraege(eintrag);
    const int betragsbreite = Betragsbreite(b, QFontMetrics(fett));
    maler->setFont(fett);
    int y = r.top() + Rand;
    for (const Betragszeile& z : b) {
        const QRect zeile(r.right() - betragsbreite, y, betragsbreite - 6, fm.height());
        maler->setPen(z.Sitz == 0 ? Leise : (z.Plus ? Gewinn : Verlust));
        maler->drawText(zeile, Qt::AlignRight | Qt::AlignVCenter, z.Text);
        if (z.Sitz != 0) {
            // The text is right-aligned, so the piece's place is reckoned back from the right edge
            // by the text's bold width, the gap of 3 and the piece itself. With the edge at 334
            // and a text of 40 it starts at 279.
            const int x = zeile.right() - QFontMetrics(fett).horizontalAdvance(z.Text) - 3 - Kleinfigur;
            maler->drawImage(QPoint(x, y + (fm.height() - Kleinfigur) / 2), FigurBild(z.Sitz, Kleinfigur));
        }
        y += fm.height();
    }
    maler->setFont(option.font);
    maler->setPen(QColor(0x24, 0x1c, 0x17));
    const QRect text(r.left() + Figurplatz, r.top() + Rand, r.width() - Figurplatz - betragsbreite - 6,
                     r.height() - 2 * Rand);
    maler->drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                    index.data(Qt::DisplayRole).toString());
    maler->restore();
}

Spielverlauf::Spielverlauf(Brettansicht& brett, QMainWindow* fenster)
    : QDockWidget(QStringLiteral("Spielverlauf"), fenster), Brett(brett), Fenster(fenster) {
    setObjectName(QStringLiteral("Spielverlauf"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);

    Seiten = new QTabWidget(this);
    auto* ereignisse = new QWidget(Seiten);
    auto* spalte = new QVBoxLayout(ereignisse);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(2);
    Eintraege = new QListView(ereignisse);
    Eintraege->setObjectName(QStringLiteral("Eintraege"));
    Daten = new Verlaufsmodell;
    // setModel does not take ownership; as the list's child the model is deleted with it. The
    // delegate gets the same parent through its constructor.
    Daten->setParent(Eintraege);
    Eintraege->setModel(Daten);
    auto* maler = new Eintragsmaler(Eintraege);
    Eintraege->setItemDelegate(maler);
    connect(Daten, &QAbstractItemModel::modelReset, this, [maler] { maler->Vergessen(); });
    Eintraege->setUniformItemSizes(false);
    Eintraege->setWordWrap(true);
    // Rows wrap to the panel's width: a new width lays them out afresh.
    Eintraege->setResizeMode(QListView::Adjust);
    Eintraege->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    Eintraege->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Eintraege->setSelectionMode(QAbstractItemView::SingleSelection);
    Eintraege->setFocusPolicy(Qt::NoFocus);
    // The newest entry stays in view as rows come and are laid out, as in a chat, until the player scrolls
    // up to read; scrolled back down, or with a chronicle begun anew (a load, a resume), it follows again.
    QScrollBar* leiste = Eintraege->verticalScrollBar();
    // When rows make the range longer, the value stays put and valueChanged is not sent, so Folgen
    // still tells whether the list stood at its end before the growth.
    connect(leiste, &QScrollBar::rangeChanged, this, [this, leiste](int, int hoechster) {
        if (Folgen) leiste->setValue(hoechster);
    });
    connect(leiste, &QScrollBar::valueChanged, this,
            [this, leiste](int wert) { Folgen = wert >= leiste->maximum(); });
    connect(Daten, &QAbstractItemModel::modelReset, this, [this] { Folgen = true; });
    spalte->addWidget(Eintraege, 1);
    // The network game's chat: plain text to everybody, which comes back as an entry of the chronicle.
    Chatzeile = new QLineEdit(ereignisse);
    Chatzeile->setObjectName(QStringLiteral("Chatzeile"));
    Chatzeile->setPlaceholderText(QString::fromUtf8("Nachricht an alle – Eingabetaste schickt sie ab"));
    Chatzeile->setMaxLength(200);
    Chatzeile->hide();
    spalte->addWidget(Chatzeile);
    connect(Chatzeile, &QLineEdit::returnPressed, this, [this] {
        const QString text = Chatzeile->text().trimmed();
        // An empty std::function would throw when called. A message that cannot be sent stays in
        // the line, as it is cleared only after sending.
        if (text.isEmpty() || !Chatten) return;
        Chatten(text);
        Chatzeile->clear();
    });
    Seiten->addTab(ereignisse, QStringLiteral("Ereignisse"));
    Chart = new Vermoegenschart(Seiten);
    Seiten->addTab(Chart, QString::fromUtf8("Vermögensverlauf"));
    Seiten->setFocusPolicy(Qt::NoFocus);
    setWidget(Seiten);
    setMinimumWidth(220);

    connect(Eintraege, &QListView::clicked, this, [this](const QModelIndex& i) {
        const int e = Daten->Eintrag(i);
        if (e >= 0 && Chronik.Eintraege[static_cast<std::size_t>(e)].Feld != 0)
            Brett.FeldAufleuchten(Chronik.Eintraege[static_cast<std::size_t>(e)].Feld);
    });
    connect(Seiten, &QTabWidget::currentChanged, this, [this] {
        // A hidden panel draws its chart when it is shown.
        if (Seiten->currentWidget() == Chart && SchaubildVeraltet && isVisible()) SchaubildAuffrischen();
        Merken();
    });
    connect(this, &QDockWidget::dockLocationChanged, this, [this] { Merken(); });
    connect(this, &QDockWidget::topLevelChanged, this, [this] { Merken(); });
    // Each resize starts the timer again, so the width is written once, 400 ms after the last
    // change, and not at every step of a drag.
    Breitenuhr.setSingleShot(true);
    Breitenuhr.setInterval(400);
    connect(&Breitenuhr, &QTimer::timeout, this, [this] {
        // Asked again here, since the panel may have been hidden or set floating while the timer
        // ran; a floating width must not replace the docked one.
        if (isFloating() || !isVisible() || width() == GemerkteBreite) return;
        GemerkteBreite = width();
        if (const auto ini = Inidatei()) ini->setValue(Schluessel("Breite"), GemerkteBreite);
    });
    connect(this, &QDockWidget::visibilityChanged, this, [this] { HakenSetzen(); });

    const auto ini = Inidatei();
    // Without an ini file every setting falls back to its default.
    auto wert = [&ini](const char* name, const QVariant& vorgabe = {}) {
        return ini ? ini->value(Schluessel(name), vorgabe) : vorgabe;
    };
    // Hidden until the player asks for it: the board keeps the whole window, as it always had.
    const bool sichtbar = wert("Sichtbar", false).toBool();
    // Anything but "links", a missing value included, docks the panel on the right.
    const bool links = wert("Seite").toString() == QStringLiteral("links");
    fenster->addDockWidget(links ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, this);
    // A kept value that is no number reads as 0 and so becomes 220, the panel's minimum width.
    GemerkteBreite = std::clamp(wert("Breite", Standardbreite).toInt(), 220, 1200);
    fenster->resizeDocks({this}, {GemerkteBreite}, Qt::Horizontal);
    // Set floating only after it was docked above, so that the panel has a place in the window to
    // return to.
    if (wert("Schwebend", false).toBool()) {
        setFloating(true);
        restoreGeometry(wert("Geometrie").toByteArray());
    }
    Seiten->setCurrentIndex(wert("Reiter", 0).toInt() == 1 ? 1 : 0);
    if (!sichtbar) hide();
    Daten->Abgleichen();
    // Attached last, when the list, the chart and the first rows exist, because ChronikGeaendert
    // uses them all.
    Anschliessen(static_cast<Chronikport*>(this));
    // Until here Merken returns at once: the signals sent while the kept placement is restored
    // would otherwise write half-restored values over it.
    Merkbar = true;
}

Spielverlauf::~Spielverlauf() {
    Loesen(static_cast<Chronikport*>(this));
}

void Spielverlauf::resizeEvent(QResizeEvent* e) {
    QDockWidget::resizeEvent(e);
    // The width the player drags the panel to, kept once the dragging has stopped.
    if (Merkbar && !isFloating() && isVisible()) Breitenuhr.start();
}

void Spielverlauf::ChronikGeaendert() {
    const int vorher = Daten->rowCount();
    Daten->Abgleichen();
    // Scrolls only if rows were added and the player has not scrolled up to read.
    if (Daten->rowCount() != vorher && Folgen) Eintraege->scrollToBottom();
    SchaubildVeraltet = true;
    // Many entries come in one command: the chart is drawn once they are all there, and only when seen.
    if (!SchaubildGeplant && Seiten->currentWidget() == Chart && isVisible()) {
        SchaubildGeplant = true;
        QTimer::singleShot(0, this, [this] {
            SchaubildGeplant = false;
            // A change of tab may have drawn the chart in the meantime.
            if (SchaubildVeraltet) SchaubildAuffrischen();
        });
    }
}

void Spielverlauf::SchaubildAuffrischen() {
    Chart->Aktualisieren();
    SchaubildVeraltet = false;
}

// An empty function ends the chat: the line is hidden again.
void Spielverlauf::ChatSetzen(std::function<void(const QString&)> senden) {
    Chatten = std::move(senden);
    // Its clear button with the line: the icon's lookup in the theme costs the start-up a twentieth.
    if (Chatten) Chatzeile->setClearButtonEnabled(true);
    Chatzeile->setVisible(static_cast<bool>(Chatten));
}

QAction* Spielverlauf::MenuepunktEinfuegen(QMenu* ansicht) {
    ansicht->addSeparator();
    const QKeySequence taste(Qt::CTRL | Qt::Key_L);
    Menuepunkt = ansicht->addAction(QStringLiteral("&Spielverlauf"));
    Menuepunkt->setData(706);
    Menuepunkt->setCheckable(true);
    Menuepunkt->setShortcut(taste);
    // The menu shows the key; the window's own action takes it, also while the menu is grayed.
    Menuepunkt->setShortcutContext(Qt::WidgetShortcut);
    connect(Menuepunkt, &QAction::triggered, this, &Spielverlauf::Umschalten);
    for (QWidget* w : {static_cast<QWidget*>(Fenster), static_cast<QWidget*>(this)}) {
        auto* a = new QAction(w);
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, &Spielverlauf::Umschalten);
        w->addAction(a);
    }
    // The constructor has settled the visibility before there was a menu item to tick.
    HakenSetzen();
    return Menuepunkt;
}

void Spielverlauf::Umschalten() {
    // isHidden asks whether the panel itself was hidden; isVisible would also be false while just
    // the main window is not shown, and the toggle would then go the wrong way.
    setVisible(isHidden());
    if (isVisible()) {
        Folgen = true;
        Eintraege->scrollToBottom();
        if (Seiten->currentWidget() == Chart && SchaubildVeraltet) SchaubildAuffrischen();
    }
    HakenSetzen();
    Merken(!isHidden());
}

void Spielverlauf::HakenSetzen() {
    if (Menuepunkt) Menuepunkt->setChecked(!isHidden());
}

void Spielverlauf::closeEvent(QCloseEvent* e) {
    QDockWidget::closeEvent(e);
    // The panel goes once the event is over; the player's choice is known now.
    if (e->isAccepted()) {
        // HakenSetzen would not do here: the panel does not count as hidden yet, and the tick
        // would stay.
        if (Menuepunkt) Menuepunkt->setChecked(false);
        Merken(false);
    }
}

// Without an argument the kept visibility stays untouched, so moving the panel or changing the tab
// does not alter it. The docked width is not written here but by Breitenuhr.
void Spielverlauf::Merken(std::optional<bool> sichtbar) {
    const auto ini = Merkbar ? Inidatei() : nullptr;
    if (!ini) return;
    if (sichtbar) ini->setValue(Schluessel("Sichtbar"), *sichtbar);
    ini->setValue(Schluessel("Seite"), Fenster->dockWidgetArea(this) == Qt::LeftDockWidgetArea
                                           ? QStringLiteral("links")
                                           : QStringLiteral("rechts"));
    ini->setValue(Schluessel("Schwebend"), isFloating());
    // Written only while floating, so the last floating place outlives a time in the dock.
    if (isFloating()) ini->setValue(Schluessel("Geometrie"), saveGeometry());
    ini->setValue(Schluessel("Reiter"), Seiten->currentIndex());
}
