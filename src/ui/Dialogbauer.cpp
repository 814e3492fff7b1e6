// Parsing the dialog tables and building the dialogs from them.
#include "ui/Dialogbauer.h"

#include "ui/Dialogplatzierung.h"
#include "ui/Hauptfenster.h"
#include "ui/Pause.h"
#include "ui/Ressourcen.h"
#include "ui/Titelleiste.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace {
// A captioned frame whose letter leads to the edit field it encloses.
class Rahmenkasten : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    // Set by Spieldialog::TastenVergeben. The QPointer turns null when the field is destroyed, and
    // the frame then behaves like a plain group box.
    QPointer<QWidget> Partner;

protected:
    // The letter in the caption belongs to the group box as a shortcut, so its event arrives here
    // and is passed on as focus for the field. With no partner, or a disabled one, the group box
    // handles the event itself.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Shortcut && Partner && Partner->isEnabled()) {
            Partner->setFocus(Qt::ShortcutFocusReason);
            if (auto* ed = qobject_cast<QLineEdit*>(Partner.data())) ed->selectAll();
            return true;
        }
        return QGroupBox::event(e);
    }
};

// The words a table row may start with; the lookup is exact, so upper and lower case count. A new
// kind needs an entry here and a case in the constructor's switch, and one in Bedienbar if the
// player can operate it.
const QMap<QString, Steuerelementart>& Arten() {
    static const QMap<QString, Steuerelementart> arten = {
        {QStringLiteral("Text"), Steuerelementart::Text},
        {QStringLiteral("TextRechts"), Steuerelementart::TextRechts},
        {QStringLiteral("TextMitte"), Steuerelementart::TextMitte},
        {QStringLiteral("Schlicht"), Steuerelementart::Schlicht},
        {QStringLiteral("Rahmen"), Steuerelementart::Rahmen},
        {QStringLiteral("Linie"), Steuerelementart::Linie},
        {QStringLiteral("Knopf"), Steuerelementart::Knopf},
        {QStringLiteral("OK"), Steuerelementart::OK},
        {QStringLiteral("Abbrechen"), Steuerelementart::Abbrechen},
        {QStringLiteral("Radio"), Steuerelementart::Radio},
        {QStringLiteral("Auswahl"), Steuerelementart::Auswahl},
        {QStringLiteral("Eingabe"), Steuerelementart::Eingabe},
    };
    return arten;
}

// JSON knows one kind of number, read here as a double: 3 and 3.0 pass, 3.5 and the text "3" do
// not.
bool IstGanzzahl(const QJsonValue& v) {
    return v.isDouble() && v.toDouble() == std::floor(v.toDouble());
}

// Four whole numbers from a row, starting at index ab.
bool Rechteck(const QJsonArray& a, int ab, int& x, int& y, int& b, int& h) {
    for (int i = ab; i < ab + 4; ++i)
        if (!IstGanzzahl(a[i])) return false;
    x = a[ab].toInt();
    y = a[ab + 1].toInt();
    b = a[ab + 2].toInt();
    h = a[ab + 3].toInt();
    // A position may be negative, a size may not; a size of 0 is accepted. The outputs are already
    // written when this fails, so they count for something only after true.
    return b >= 0 && h >= 0;
}

// The standard texts of the confirm and cancel buttons, in the loaded translation.
QString StandardText(QDialogButtonBox::StandardButton k) {
    // The box exists just to be asked for its button's text; the QString returned outlives it.
    QDialogButtonBox kasten(k);
    return kasten.button(k)->text();
}

// The N of an option "Laenge=N", or 0 for any other option.
int Hoechstlaenge(const QString& option) {
    static const QString vorsatz = QStringLiteral("Laenge=");
    if (!option.startsWith(vorsatz)) return 0;
    bool ok = false;
    const int n = option.mid(vorsatz.size()).toInt(&ok);
    // "Laenge=0", "Laenge=-3" and "Laenge=x" give 0 as well, so the parser rejects them as unknown
    // options.
    return ok && n > 0 ? n : 0;
}

// A missing key yields vorgabe, but a key with any other type, null included, fails and leaves
// wert untouched. A misspelt value is thus reported instead of silently becoming the default.
bool Wahrheitswert(const QJsonObject& o, const QString& schluessel, bool vorgabe, bool& wert) {
    const QJsonValue v = o.value(schluessel);
    if (!v.isUndefined() && !v.isBool()) return false;
    wert = v.toBool(vorgabe);
    return true;
}

// The client area of the owner on the screen: the main window's without menu bar, else the owner's own.
QRect Clientflaeche(const QWidget* besitzer) {
    // For a main window the central widget stands in for the owner. besitzer must not be null
    // here; Clientursprung catches that case for its callers, Platzieren checks it itself.
    if (const auto* haupt = qobject_cast<const QMainWindow*>(besitzer); haupt && haupt->centralWidget())
        besitzer = haupt->centralWidget();
    return QRect(besitzer->mapToGlobal(QPoint(0, 0)), besitzer->size());
}

QPoint Clientursprung(const QWidget* besitzer) {
    return besitzer ? Clientflaeche(besitzer).topLeft() : QPoint(0, 0);
}
} // namespace

// Stops at the first fault: the result is then empty and fehler, if given, holds the reason. A
// template comes back only when every row was accepted, so the constructor can rely on known kinds
// and sizes that are not negative.
std::optional<Dialogvorlage> DialogvorlageLesen(const QString& name, const QByteArray& json,
                                                QString* fehler) {
    auto falsch = [fehler](const QString& warum) {
        if (fehler) *fehler = warum;
        return std::nullopt;
    };
    QJsonParseError pf;
    const QJsonDocument dok = QJsonDocument::fromJson(json, &pf);
    if (dok.isNull()) return falsch(pf.errorString());
    if (!dok.isObject()) return falsch(QStringLiteral("kein Objekt"));
    const QJsonObject o = dok.object();
    Dialogvorlage v;
    v.Name = name;
    if (!o.value(QStringLiteral("Titel")).isString()) return falsch(QStringLiteral("Titel fehlt"));
    v.Titel = o.value(QStringLiteral("Titel")).toString();
    // A missing or mistyped value turns into an empty array here, which the size check below
    // rejects with the same message.
    const QJsonArray lage = o.value(QStringLiteral("Lage")).toArray();
    if (lage.size() != 4 || !Rechteck(lage, 0, v.X, v.Y, v.Breite, v.Hoehe))
        return falsch(QStringLiteral("Lage braucht vier ganze Zahlen"));
    if (!Wahrheitswert(o, QStringLiteral("Escape"), true, v.EscapeSchliesst))
        return falsch(QStringLiteral("Escape ist kein Wahrheitswert"));
    if (!Wahrheitswert(o, QStringLiteral("Mittig"), false, v.Mittig))
        return falsch(QStringLiteral("Mittig ist kein Wahrheitswert"));
    if (!Wahrheitswert(o, QStringLiteral("Systemmenue"), false, v.Systemmenue))
        return falsch(QStringLiteral("Systemmenue ist kein Wahrheitswert"));
    const QJsonValue elemente = o.value(QStringLiteral("Steuerelemente"));
    if (!elemente.isArray()) return falsch(QStringLiteral("Steuerelemente fehlen"));
    // Counts the rows from 1 for the messages, not from 0 as the array does.
    int zeile = 0;
    for (const auto& z : elemente.toArray()) {
        ++zeile;
        const QString wo = QStringLiteral("Zeile %1: ").arg(zeile);
        const QJsonArray a = z.toArray();
        if (!z.isArray() || a.size() < 7 || a.size() > 8)
            return falsch(wo + QStringLiteral("7 oder 8 Werte"));
        Steuerelementvorlage e;
        const auto art = Arten().constFind(a[0].toString());
        if (art == Arten().constEnd())
            return falsch(wo + QStringLiteral("unbekannte Art ") + a[0].toString());
        e.Art = *art;
        if (!IstGanzzahl(a[1]) || !a[2].isString()) return falsch(wo + QStringLiteral("Id oder Text"));
        e.Id = a[1].toInt();
        e.Text = a[2].toString();
        if (!Rechteck(a, 3, e.X, e.Y, e.Breite, e.Hoehe))
            return falsch(wo + QStringLiteral("Lage und Größe"));
        if (a.size() == 8) {
            if (!a[7].isString()) return falsch(wo + QStringLiteral("Optionen"));
            e.Optionen = a[7].toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // "Standard" and "Gruppe" pass on any kind of control, though just buttons and radio
            // buttons evaluate them; a length is accepted for edit fields alone.
            for (const QString& opt : e.Optionen)
                if (opt != QStringLiteral("Standard") && opt != QStringLiteral("Gruppe") &&
                    !(Hoechstlaenge(opt) > 0 && e.Art == Steuerelementart::Eingabe))
                    return falsch(wo + QStringLiteral("unbekannte Option ") + opt);
        }
        v.Elemente.push_back(e);
    }
    return v;
}

// Each table is read and parsed at its first use and then kept. The returned reference points into
// the map; entries are not removed here and later insertions do not move them, so it stays valid.
const Dialogvorlage& DialogvorlageVon(const QString& name) {
    static QMap<QString, Dialogvorlage> geladen;
    if (auto it = geladen.constFind(name); it != geladen.constEnd()) return *it;
    QString fehler;
    const std::optional<Dialogvorlage> v = DialogvorlageLesen(name, OberflaechenTabelle(name), &fehler);
    if (!v) TabellenFehler(name, fehler);
    // Reads *v without another check, so this line relies on TabellenFehler not coming back when
    // the table could not be read.
    return *geladen.insert(name, *v);
}

double Zeichenbreite(const QFont& schrift) {
    // As the window system of the game counts it: the mean advance of the 52 Latin letters. The font's own
    // average (QFontMetrics::averageCharWidth) is narrower for most fonts here and clips the tables' texts.
    static const QString buchstaben = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QFontMetricsF(schrift).horizontalAdvance(buchstaben) / 52.0;
}

int DialogeinheitenX(const QFont& schrift, int x) {
    return static_cast<int>(std::lround(x * Zeichenbreite(schrift) / 4.0));
}

// Eight vertical units are one line of the font: at a height of 16 pixels, 14 units are 28 pixels.
int DialogeinheitenY(const QFont& schrift, int y) {
    return static_cast<int>(std::lround(y * QFontMetrics(schrift).height() / 8.0));
}

// Builds in a fixed order: the font first, because every size is counted in its letters, then the
// fixed size, the controls in the order of the table, and last the widening, which needs all
// buttons in place. Letters and tab order follow in showEvent, when the captions set in the
// meantime are known.
Spieldialog::Spieldialog(const Dialogvorlage& vorlage, QWidget* besitzer)
    : QDialog(besitzer, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            (vorlage.Systemmenue ? Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                                 : Qt::WindowFlags())),
      Bauplan(vorlage) {
    setObjectName(vorlage.Name);
    setWindowTitle(vorlage.Titel);
    setModal(true);
    // Drawn larger with the board's zoom, but never larger than the screen.
    const QFont klein = QApplication::font();
    // The dialog's size at zoom 1, in the application's font; from it follows how far the zoom may
    // go before the screen's edge is reached.
    const QSize beiEins(DialogeinheitenX(klein, vorlage.Breite), DialogeinheitenY(klein, vorlage.Hoehe));
    setFont(Dialogschrift(besitzer, ZoomBisZumSchirmrand(besitzer, beiEins)));
    const QFont& f = font();
    auto px = [&f](int x, int y, int b, int h) {
        return QRect(DialogeinheitenX(f, x), DialogeinheitenY(f, y), DialogeinheitenX(f, b),
                     DialogeinheitenY(f, h));
    };
    setFixedSize(px(0, 0, vorlage.Breite, vorlage.Hoehe).size());
    QButtonGroup* gruppe = nullptr;
    // Frames and lines are collected here and lowered after the loop, since a widget created later
    // lies above its earlier siblings and would cover them.
    std::vector<QWidget*> hinten;
    for (const Steuerelementvorlage& e : vorlage.Elemente) {
        QWidget* w = nullptr;
        switch (e.Art) {
        case Steuerelementart::Text:
        case Steuerelementart::TextRechts:
        case Steuerelementart::TextMitte:
        case Steuerelementart::Schlicht: {
            auto* l = new QLabel(e.Text, this);
            // Without this the label guesses the format and could read a text with angle brackets
            // as markup.
            l->setTextFormat(Qt::PlainText);
            const Qt::Alignment waagrecht = e.Art == Steuerelementart::TextRechts  ? Qt::AlignRight
                                            : e.Art == Steuerelementart::TextMitte ? Qt::AlignHCenter
                                                                                   : Qt::AlignLeft;
            l->setAlignment(waagrecht | Qt::AlignTop);
            // A static of two lines or more breaks its text at the blanks, as the window system does.
            l->setWordWrap(e.Hoehe >= 16);
            w = l;
            break;
        }
        case Steuerelementart::Rahmen:
            // A frame without caption has no place for a letter and stays a plain QFrame.
            // TastenVergeben tells the two apart by the class Rahmenkasten.
            if (e.Text.isEmpty()) {
                auto* r = new QFrame(this);
                r->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
                w = r;
            } else {
                w = new Rahmenkasten(e.Text, this);
            }
            hinten.push_back(w);
            break;
        case Steuerelementart::Linie: {
            auto* r = new QFrame(this);
            r->setFrameStyle(QFrame::HLine | QFrame::Sunken);
            w = r;
            hinten.push_back(w);
            break;
        }
        case Steuerelementart::Knopf:
        case Steuerelementart::OK:
        case Steuerelementart::Abbrechen: {
            auto* k = new QPushButton(this);
            if (e.Art == Steuerelementart::Knopf) {
                k->setText(e.Text);
            } else {
                const bool ok = e.Art == Steuerelementart::OK;
                k->setText(StandardText(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel));
                // With an icon only where the style's button boxes show one.
                if (style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, this))
                    k->setIcon(style()->standardIcon(ok ? QStyle::SP_DialogOkButton
                                                        : QStyle::SP_DialogCancelButton));
            }
            // Only the marked button is the default; Enter elsewhere presses the focused one.
            k->setAutoDefault(false);
            if (e.Optionen.contains(QStringLiteral("Standard"))) k->setDefault(true);
            // The id is captured by value, because e ends with its pass through the loop while the
            // connection lives as long as the button.
            connect(k, &QPushButton::clicked, this, [this, id = e.Id] { Knopfgedrueckt(id); });
            w = k;
            break;
        }
        case Steuerelementart::Radio: {
            auto* r = new QRadioButton(e.Text, this);
            // The first radio button opens a group even without the option, and each "Gruppe"
            // opens the next. Within a group checking one button unchecks the others; without
            // groups all radio buttons of the dialog would exclude each other.
            if (!gruppe || e.Optionen.contains(QStringLiteral("Gruppe"))) gruppe = new QButtonGroup(this);
            gruppe->addButton(r);
            w = r;
            break;
        }
        case Steuerelementart::Auswahl:
            w = new QCheckBox(e.Text, this);
            break;
        case Steuerelementart::Eingabe: {
            auto* ed = new QLineEdit(e.Text, this);
            for (const QString& opt : e.Optionen)
                if (const int n = Hoechstlaenge(opt)) ed->setMaxLength(n);
            w = ed;
            break;
        }
        }
        w->setGeometry(px(e.X, e.Y, e.Breite, e.Hoehe));
        // Controls with id -1 get no object name, as that id names no particular control.
        if (e.Id != -1) w->setObjectName(QStringLiteral("id%1").arg(e.Id));
        // Every row is added, those with id -1 too: TastenVergeben uses one index for both
        // Bauplan.Elemente and Steuerelemente, so the two must stay in step.
        Steuerelemente.emplace_back(e.Id, w);
    }
    // Frames and lines lie behind the controls they enclose, whatever the order of the table.
    for (auto it = hinten.rbegin(); it != hinten.rend(); ++it) (*it)->lower();
    Verbreitern();
}

void Spieldialog::TextPlatzSchaffen(QLabel* l) {
    // A one-line static grows to its text, away from the side it is aligned to, inside the dialog.
    if (l->wordWrap()) return;
    QRect g = l->geometry();
    const int fehlt = l->fontMetrics().horizontalAdvance(l->text()) - g.width();
    // A label grows but does not shrink: after a shorter text it keeps the width it has reached.
    if (fehlt <= 0) return;
    // With 5 pixels missing, a right-aligned label moves its left edge by 5, a centred one takes 2
    // on the left and 3 on the right, a left-aligned one 5 on the right.
    const Qt::Alignment a = l->alignment() & Qt::AlignHorizontal_Mask;
    if (a == Qt::AlignRight)
        g.setLeft(g.left() - fehlt);
    else if (a == Qt::AlignHCenter)
        g.adjust(-fehlt / 2, 0, (fehlt + 1) / 2, 0);
    else
        g.setWidth(g.width() + fehlt);
    // What would stick out of the dialog is cut off, so a very long text can still end at the
    // edge.
    l->setGeometry(g.intersected(rect()));
}

void Spieldialog::Verbreitern() {
    // The tables were drawn for a narrower font than many desktops have: a text never gets cut off, its
    // control grows instead (a push button about its middle, a check or radio box to the right).
    std::vector<QPushButton*> knoepfe;
    for (const auto& [id, w] : Steuerelemente) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            TextPlatzSchaffen(l);
            continue;
        }
        QRect g = w->geometry();
        if (auto* k = qobject_cast<QPushButton*>(w)) {
            const int rand = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, k);
            // The '&' before a letter is not drawn as a character of its own and is left out of
            // the measure; an icon adds its width and a gap of 4 pixels.
            const int noetig =
                k->fontMetrics().horizontalAdvance(QString(k->text()).remove(QLatin1Char('&'))) +
                (k->icon().isNull() ? 0 : k->iconSize().width() + 4) + 2 * rand;
            // The odd pixel goes to the right: 85 needed and 80 there gives 2 on the left and 3 on
            // the right.
            if (noetig > g.width()) g.adjust(-(noetig - g.width()) / 2, 0, (noetig - g.width() + 1) / 2, 0);
            knoepfe.push_back(k);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            g.setWidth(std::max(g.width(), w->sizeHint().width()));
        }
        w->setGeometry(g);
    }
    // Buttons side by side keep a gap between them.
    const int luecke = DialogeinheitenX(font(), 4);
    // In order of their left edges, so that the loop below can compare each button with the next
    // one.
    std::sort(knoepfe.begin(), knoepfe.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    for (std::size_t i = 1; i < knoepfe.size(); ++i) {
        QPushButton* links = knoepfe[i - 1];
        QPushButton* rechts = knoepfe[i];
        // Buttons that share no pixel row stand above one another and need no gap.
        if (links->geometry().bottom() < rechts->y() || rechts->geometry().bottom() < links->y()) continue;
        // If the left button ends at pixel 99, the gap is 8 and the right one starts at 104, then
        // 100 + 8 - 104 = 4 pixels are missing and each button gives way by 2.
        const int fehlt = links->geometry().right() + 1 + luecke - rechts->x();
        if (fehlt <= 0) continue;
        links->move(links->x() - fehlt / 2, links->y());
        rechts->move(rechts->x() + (fehlt + 1) / 2, rechts->y());
    }
    // Brings buttons pushed over the edge back inside. The inner max keeps the upper bound from
    // falling below 0, which std::clamp forbids; a button wider than the dialog starts at 0.
    for (QPushButton* k : knoepfe) k->move(std::clamp(k->x(), 0, std::max(0, width() - k->width())), k->y());
}

QWidget* Spieldialog::Element(int id) const {
    return Element<QWidget>(id);
}

namespace {
bool Beschriftet(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLineEdit*>(w);
}
} // namespace

// An id may stand on several controls, for instance a frame without caption and a label; the first
// one that can show a text is taken. Null when there is none, and then TextSetzen does nothing and
// Text gives an empty string.
QWidget* Spieldialog::Beschriftbar(int id) const {
    for (const auto& [i, w] : Steuerelemente)
        if (i == id && Beschriftet(w)) return w;
    return nullptr;
}

void Spieldialog::TextSetzen(int id, const QString& text) {
    QWidget* w = Beschriftbar(id);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
        TextPlatzSchaffen(l);
    } else if (auto* k = qobject_cast<QAbstractButton*>(w)) {
        k->setText(text);
        // Goes over the whole dialog, since a button that grew may now come too close to its
        // neighbour.
        Verbreitern();
    } else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else if (auto* ed = qobject_cast<QLineEdit*>(w))
        ed->setText(text);
    // A new caption may want another letter.
    if (isVisible() && !qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w)) TastenVergeben();
}

// Gives back the caption without the letter that TastenVergeben put in; an '&' that the text
// brought itself is still there.
QString Spieldialog::Text(int id) const {
    QWidget* w = Beschriftbar(id);
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w)) return OhneTaste(w);
    if (auto* ed = qobject_cast<QLineEdit*>(w)) return ed->text();
    return {};
}

namespace {
QString Beschriftung(const QWidget* w) {
    if (const auto* k = qobject_cast<const QAbstractButton*>(w)) return k->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

void Beschriften(QWidget* w, const QString& text) {
    if (auto* k = qobject_cast<QAbstractButton*>(w))
        k->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
}

// Two dynamic properties each control carries once it was given a letter: the caption with the
// inserted '&' and the one before it. OhneTaste reads them, the free TastenVergeben writes them.
const char* const MitTaste = "kaufradoMitTaste";
const char* const OhneTasteText = "kaufradoOhneTaste";

bool Enthaelt(const Steuerelementvorlage& aussen, const Steuerelementvorlage& innen) {
    return QRect(aussen.X, aussen.Y, aussen.Breite, aussen.Hoehe)
        .contains(QRect(innen.X, innen.Y, innen.Breite, innen.Hoehe));
}

// These kinds take part in the tab order; all of them but the edit field carry their letter
// themselves.
bool Bedienbar(Steuerelementart a) {
    switch (a) {
    case Steuerelementart::Knopf:
    case Steuerelementart::OK:
    case Steuerelementart::Abbrechen:
    case Steuerelementart::Radio:
    case Steuerelementart::Auswahl:
    case Steuerelementart::Eingabe:
        return true;
    default:
        return false;
    }
}

// The letter a player looks for first: a digit (the seat's number), then the first letter of a word, then
// any other letter; the index of the first one not taken yet, or -1.
int Tastenstelle(const QString& text, const std::set<QString>& vergeben) {
    // Letters are compared in lower case, so "K" and "k" are one key; blanks and punctuation are
    // never free.
    const auto frei = [&](int i) {
        return text[i].isLetterOrNumber() && !vergeben.count(text.mid(i, 1).toLower());
    };
    for (int i = 0; i < text.size(); ++i)
        if (text[i].isDigit() && frei(i)) return i;
    // With "h" taken, "Haus kaufen" gets the "k" at index 5 here, before the loop below would
    // offer the "a" at index 1.
    for (int i = 0; i < text.size(); ++i)
        if ((i == 0 || !text[i - 1].isLetterOrNumber()) && frei(i)) return i;
    for (int i = 0; i < text.size(); ++i)
        if (frei(i)) return i;
    return -1;
}

// The letter a text already brings ("&Kaufen"), lower case, or nothing.
QString EigeneTaste(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text.mid(i + 1, 1).toLower();
        // "&&" stands for a drawn ampersand: both characters are skipped, so that the second is
        // not taken for the start of a letter. In "A && &B" the result is "b".
        ++i;
    }
    return {};
}
} // namespace

QString Spieldialog::OhneTaste(const QWidget* w) {
    QString gezeigt = Beschriftung(w);
    // The remembered caption counts only while the control still shows exactly what was written
    // with it. If the text was changed since, the memory is stale and the shown text is the plain
    // one. An unset property reads as an empty string, hence the second test.
    if (w->property(MitTaste).toString() == gezeigt && !gezeigt.isEmpty())
        return w->property(OhneTasteText).toString();
    return gezeigt;
}

void Spieldialog::TastenVergeben() {
    const auto& elemente = Bauplan.Elemente;
    // The outermost frame around a control makes its block; blocks and the controls in them are read top
    // to bottom, left to right.
    const auto block = [&](std::size_t i) {
        // Starts with the control itself, which is its own block when no frame surrounds it. The
        // first enclosing frame replaces it, and after that only a frame that also contains the
        // one found so far.
        const Steuerelementvorlage* b = &elemente[i];
        for (const Steuerelementvorlage& r : elemente)
            if (r.Art == Steuerelementart::Rahmen && Enthaelt(r, elemente[i]) &&
                (b->Art != Steuerelementart::Rahmen || Enthaelt(r, *b)))
                b = &r;
        return b;
    };
    std::vector<std::size_t> folge;
    for (std::size_t i = 0; i < elemente.size(); ++i)
        if (Bedienbar(elemente[i].Art)) folge.push_back(i);
    // Sorted by the block's place, then by the control's own: a radio button at Y 60 in a frame at
    // Y 5 comes before a free button at Y 40. Controls at the same place keep the table's order.
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
        const Steuerelementvorlage *ba = block(a), *bb = block(b);
        return std::tie(ba->Y, ba->X, elemente[a].Y, elemente[a].X) <
               std::tie(bb->Y, bb->X, elemente[b].Y, elemente[b].X);
    });
    // Each call puts the second widget behind the first, so the chain has to be built from front
    // to back.
    for (std::size_t k = 1; k < folge.size(); ++k)
        setTabOrder(Steuerelemente[folge[k - 1]].second, Steuerelemente[folge[k]].second);

    // Who carries a letter: the control itself, or for an edit field the outermost captioned frame
    // around it that leads to no other field.
    std::vector<QWidget*> traeger;
    for (std::size_t i : folge) {
        QWidget* w = Steuerelemente[i].second;
        if (elemente[i].Art != Steuerelementart::Eingabe) {
            traeger.push_back(w);
            continue;
        }
        std::vector<std::size_t> rahmen; // outer to inner
        for (std::size_t r = 0; r < elemente.size(); ++r)
            if (dynamic_cast<Rahmenkasten*>(Steuerelemente[r].second) && Enthaelt(elemente[r], elemente[i]))
                rahmen.push_back(r);
        // Of frames around the same field the one with the larger area is the outer one, so
        // sorting by falling area gives outer to inner.
        std::stable_sort(rahmen.begin(), rahmen.end(), [&](std::size_t a, std::size_t b) {
            return elemente[a].Breite * elemente[a].Hoehe > elemente[b].Breite * elemente[b].Hoehe;
        });
        Rahmenkasten* kasten = nullptr;
        QStringList namen; // the frames' captions name the field for a screen reader
        for (std::size_t r : rahmen) {
            auto* k = static_cast<Rahmenkasten*>(Steuerelemente[r].second);
            namen << QString(OhneTaste(k)).remove(QLatin1Char('&'));
            // A frame that already leads to this field counts as free for it. This method runs
            // again at every show and after a new caption, and without that the field would lose
            // its frame on the second run.
            if (!kasten && (!k->Partner || k->Partner == w)) kasten = k;
        }
        w->setAccessibleName(namen.join(QLatin1Char(' ')).simplified());
        // An edit field with no free captioned frame is left out of traeger and gets no letter,
        // but it keeps its place in the tab order.
        if (kasten) {
            kasten->Partner = w;
            traeger.push_back(kasten);
        }
    }
    ::TastenVergeben(traeger);
}

void TastenVergeben(const std::vector<QWidget*>& traeger) {
    // Texts that bring their own letter keep it; the others get the first free one.
    for (QWidget* w : traeger) Beschriften(w, Spieldialog::OhneTaste(w));
    std::set<QString> vergeben;
    // A pass of its own before any letter is dealt, so that a control early in the list cannot
    // take the letter a later text brings.
    for (QWidget* w : traeger)
        if (const QString t = EigeneTaste(Beschriftung(w)); !t.isEmpty()) vergeben.insert(t);
    for (QWidget* w : traeger) {
        const QString text = Beschriftung(w);
        if (!EigeneTaste(text).isEmpty()) continue;
        const int i = Tastenstelle(text, vergeben);
        // With every letter and digit taken, the caption stays as it is and the control has no
        // key.
        if (i < 0) continue;
        vergeben.insert(text.mid(i, 1).toLower());
        // "Spieler 2" becomes "Spieler &2" if the 2 is free. Both forms are stored, so that
        // OhneTaste can undo the step.
        const QString mit = QString(text).insert(i, QLatin1Char('&'));
        w->setProperty(OhneTasteText, text);
        w->setProperty(MitTaste, mit);
        Beschriften(w, mit);
    }
}

// Enter presses the button that has the focus, even if another one is the default. With the focus
// elsewhere, as in an edit field, QDialog gets the key and presses the default button.
void Spieldialog::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier)
        if (auto* k = qobject_cast<QPushButton*>(focusWidget()); k && k->isEnabled()) {
            k->click();
            return;
        }
    QDialog::keyPressEvent(e);
}

void Spieldialog::Markieren(int id, bool an) {
    if (auto* k = Element<QAbstractButton>(id)) k->setChecked(an);
}

// An id without a button reads as not marked, just as Markieren ignores it.
bool Spieldialog::IstMarkiert(int id) const {
    const auto* k = Element<QAbstractButton>(id);
    return k && k->isChecked();
}

// Once Befehl is set it receives every button, OK and Abbrechen included, and closing is then its
// task. Without it these two close the dialog with their id as the result, and other buttons do
// nothing.
void Spieldialog::Knopfgedrueckt(int id) {
    if (Befehl)
        Befehl(id);
    else if (id == Id(Steuerelement::OK) || id == Id(Steuerelement::Abbrechen))
        done(id);
}

// Qt comes here for Escape and for the title bar's close button. When the program is ending the
// dialog closes in any case; otherwise the table decides, and with "Escape" set to false the call
// has no effect.
void Spieldialog::reject() {
    if (ProgrammEndet())
        done(BeimEnde);
    else if (Bauplan.EscapeSchliesst)
        done(EscapeErgebnis);
}

void Spieldialog::Platzieren() {
    // Over the board, clear of the piece's field, when a main window owns the dialog; else at the table's
    // place.
    if (const std::optional<QPoint> ort = OrtUeberDemBrett(parentWidget(), size())) {
        move(*ort);
        return;
    }
    const QFont& f = font();
    QPoint ort = Clientursprung(parentWidget()) +
                 QPoint(DialogeinheitenX(f, Bauplan.X), DialogeinheitenY(f, Bauplan.Y));
    // Over a board that is zoomed or placed anew, the layout's places mean nothing: the middle of the window.
    const auto* haupt = qobject_cast<const Hauptfenster*>(parentWidget());
    if (Bauplan.Mittig || (haupt && !haupt->Originallage())) {
        const QRect flaeche = parentWidget() ? Clientflaeche(parentWidget())
                                             : QGuiApplication::primaryScreen()->availableGeometry();
        ort = flaeche.center() - QPoint(width() / 2, height() / 2);
    }
    // Kept on the screen, so that a dialog owned by another dialog never opens out of reach.
    if (const QScreen* s = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        const QRect frei = s->availableGeometry();
        // The right limit is applied first and the left one last, so a dialog wider than the
        // screen shows its left edge. On a screen from 0 to 1919 a dialog 400 wide starts at 1520
        // at the latest.
        ort.setX(std::max(frei.left(), std::min(ort.x(), frei.right() + 1 - width())));
        ort.setY(std::max(frei.top(), std::min(ort.y(), frei.bottom() + 1 - height())));
    }
    move(ort);
}

void Spieldialog::TitelPlatzSchaffen() {
    const int fehlt = Titelbreite(windowTitle(), this) - width();
    if (fehlt <= 0) return;
    // Direct children only: what lies deeper moves along with its parent and would otherwise be
    // shifted twice. Half the added width on the left keeps the contents in the middle.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->move(w->x() + fehlt / 2, w->y());
    setFixedWidth(width() + fehlt);
}

// TextSetzen deals letters anew only while the dialog is visible; captions set before that get
// theirs here.
void Spieldialog::showEvent(QShowEvent* e) {
    TastenVergeben();
    QDialog::showEvent(e);
    TitelknoepfeSetzen(this);
}

// The title comes before the placing, because Platzieren reckons with the final width. A program
// that is already ending gets no new dialog, and the caller sees BeimEnde at once.
int Spieldialog::Ausfuehren() {
    if (ProgrammEndet()) return BeimEnde;
    TitelPlatzSchaffen();
    Platzieren();
    const int r = exec();
    hide();
    // Every button closes with a nonzero id: 0 means the application's loops were told to end.
    if (r == BeimEnde) ProgrammEndeEinleiten();
    // The end may have begun while the dialog was open although a button gave another result; the
    // caller then gets BeimEnde and does not carry out that button's choice.
    return ProgrammEndet() ? BeimEnde : r;
}
