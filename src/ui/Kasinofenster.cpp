// The casino window: table picture, card places, texts, buttons, its accelerators and its command loop.
#include "ui/Kasinofenster.h"
#include "ui/Darstellung.h"

#include "casino/Karten.h"
#include "platform/Port.h"
#include "ui/Kartenbilder.h"
#include "ui/Pause.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {
// Shows the card table as a window with its own caption and hands its caller one player command at
// a time. The caller lays cards and sets texts, then waits in BefehlHolen, whose nested event loop
// ends when a button, a key or a close request reaches Befehl. Cards are painted into Bild at
// normal size and also noted in Aufgelegt, from which Feintisch rebuilds a sharp picture whenever
// zoom and screen density do not multiply to 1. Changes to the table must therefore update both
// and set FeinAlt. Aufraeumen merely marks the face-down cards as due; the next paint or the next
// card lays them.
const QColor Tischgrau(192, 192, 192);
const QColor Titelfarbe(0, 0, 128);
// Places 1 to 11 form the upper row and 12 to 22 the bank's row; the loops that lay the backs
// choose the row by this limit.
constexpr int ErsterBankplatz = 12;
constexpr int LetzterPlatz = 22;
constexpr int Streifen = 25; // the visible strip of an overlapped card
constexpr int SpielerReiheY = 10;
constexpr int BankReiheY = 110;
} // namespace

Kasinotisch::Kasinotisch(Kasinofenster* fenster) : QWidget(fenster), Fenster(fenster) {
    // Qt no longer clears the background before painting, so paintEvent must cover the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Kasinotisch::paintEvent(QPaintEvent* e) {
    // A new round starts on a table of face-down cards.
    if (Fenster->VerdecktFaellig) Fenster->VerdeckteKartenLegen();
    QPainter maler(this);
    const double dpr = devicePixelRatioF();
    // At exactly 1 one image pixel is one device pixel, and the exposed part of Bild can be copied
    // directly.
    if (Fenster->Zoom * dpr == 1.0) {
        maler.drawImage(e->rect(), Fenster->Bild, e->rect());
        return;
    }
    // In device pixels, copied whole, never stretched.
    const QImage& fein = Fenster->Feintisch();
    // Cancels the density scaling Qt applies to the painter, so that coordinates count device
    // pixels and the rectangles serve as both source and target.
    maler.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    for (const QRect& r : Darstellung::GeraetVonClient(e->region(), dpr))
        maler.drawImage(r.topLeft(), fein, r);
}

// Two things are cached: the card pictures for the current factor, and the finished table. A new
// factor discards both, while a changed table (FeinAlt) is put together again from the card
// pictures already drawn.
const QImage& Kasinofenster::Feintisch() {
    const double f = Zoom * Flaeche->devicePixelRatioF();
    if (f != FeinFaktor) {
        FeinFaktor = f;
        FeineKarten.clear();
        FeinAlt = true;
    }
    if (!FeinAlt) return Fein;
    FeinAlt = false;
    // Draws a card only when it is first needed at this factor. The number is used as an index
    // without a check, because KarteAuflegen admits only valid ones to Aufgelegt.
    const auto karte = [this, f](int nummer) -> const QImage& {
        QImage& k = FeineKarten[nummer];
        if (k.isNull())
            k = KartenBild(QString::fromUtf8(KartenBildNamen[static_cast<std::size_t>(nummer)]), f);
        return k;
    };
    // Only the position is converted; the card already has its final size and is not scaled again.
    const auto ort = [f](QPoint p) { return QPoint(AufPixel(p.x(), f), AufPixel(p.y(), f)); };
    Fein = QImage(AufPixel(TischBreite, f), AufPixel(TischHoehe, f), QImage::Format_RGB32);
    Fein.fill(Tischgrau);
    QPainter maler(&Fein);
    // Ascending order matters: each back covers the one before it except for a strip of 25 units.
    for (int k = 1; k <= LetzterPlatz; ++k)
        maler.drawImage(ort(KartenLage(k, k >= ErsterBankplatz)), karte(0));
    // Cards are replayed in the order they were laid, so later ones cover earlier ones just as in
    // Bild.
    for (const Auflage& a : Aufgelegt) maler.drawImage(ort(KartenLage(a.Platz, a.BankReihe)), karte(a.Karte));
    return Fein;
}

Kasinofenster::Kasinofenster(QWidget* besitzer, const QString& titel)
    : QWidget(besitzer), Titel(titel), Bild(TischBreite, TischHoehe, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("KasinoFenster"));
    setWindowTitle(titel);
    // A child window draws its own caption: a screen reader learns it from the name.
    setAccessibleName(titel);
    Bild.fill(Tischgrau);
    setFixedSize(TischBreite + 2 * Rand, TischHoehe + Titelhoehe + 2 * Rand);
    Flaeche = new Kasinotisch(this);
    Flaeche->setGeometry(Rand, Rand + Titelhoehe, TischBreite, TischHoehe);

    // Kasinotext serves as the index into Texte, so every value needs its label here before Text
    // is called with it.
    Texte[static_cast<int>(Kasinotext::SpielerAugen)] = NeuerText(10, 240, 190, 20);
    Texte[static_cast<int>(Kasinotext::BankAugen)] = NeuerText(10, 270, 190, 20);
    Texte[static_cast<int>(Kasinotext::Einsatz)] = NeuerText(210, 240, 140, 20);
    Texte[static_cast<int>(Kasinotext::Gesamt)] = NeuerText(85, 215, 190, 20);
    Texte[static_cast<int>(Kasinotext::Runde)] = NeuerText(10, 310, 190, 20);
    // Ziehe shares its place with Beenden and Noch, and Bank shares its place with the round's
    // result. ErgebnisAnzeigen hides the first group, but SpielKnoepfeZeigen hides nothing, so
    // Aufraeumen has to run between two rounds.
    Ziehe = NeuerKnopf("&Ziehe Karte", KasinoBefehl::Ziehe, 210, 270, 140, 65);
    Bank = NeuerKnopf("&Ich übergebe an die Bank.", KasinoBefehl::Bank, 10, 300, 190, 35);
    Beenden = NeuerKnopf("&Beenden", KasinoBefehl::Beenden, 210, 270, 140, 30);
    Noch = NeuerKnopf("&Noch ein Spiel", KasinoBefehl::Noch, 210, 310, 140, 30);
    // Kept unzoomed so that Darstellen scales from it each time and repeated zooming does not add
    // up.
    Grundschrift = font();

    if (besitzer) move(Lage);
    show();
    raise();
    // Comes last, when the labels and buttons that the port's methods use exist.
    Anschliessen(static_cast<Kasinoport*>(this));
}

Kasinofenster::~Kasinofenster() {
    Loesen(static_cast<Kasinoport*>(this));
    qApp->removeEventFilter(this);
    // A window destroyed while BefehlHolen waits must end that loop, or the call would never
    // return.
    if (Schleife) Schleife->quit();
}

QLabel* Kasinofenster::NeuerText(int x, int y, int b, int h) {
    auto* t = new QLabel(Flaeche);
    t->setFrameStyle(QFrame::Box | QFrame::Plain);
    t->setLineWidth(1);
    t->setAlignment(Qt::AlignCenter);
    // Texts are shown literally, even if they contain characters that look like markup.
    t->setTextFormat(Qt::PlainText);
    t->setAutoFillBackground(true);
    QPalette p = t->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    t->setPalette(p);
    t->setGeometry(x, y, b, h);
    t->hide();
    // The unzoomed rectangle is kept because Darstellen computes the geometry from it at each
    // zoom.
    Teile.push_back({t, QRect(x, y, b, h)});
    return t;
}

QPushButton* Kasinofenster::NeuerKnopf(const char* text, KasinoBefehl befehl, int x, int y, int b, int h) {
    auto* k = new QPushButton(QString::fromUtf8(text), Flaeche);
    // The keys belong to the window's accelerator table, which acts only while a command is awaited.
    k->setShortcut(QKeySequence());
    // Without focus a button cannot be triggered by the space bar, and a click does not take the
    // focus from another widget.
    k->setFocusPolicy(Qt::NoFocus);
    k->setGeometry(x, y, b, h);
    k->hide();
    Teile.push_back({k, QRect(x, y, b, h)});
    connect(k, &QPushButton::clicked, this, [this, befehl] { Befehl(befehl); });
    return k;
}

int Kasinofenster::Gezoomt(int v) const {
    return AufPixel(v, Zoom);
}

QRect Kasinofenster::Gezoomt(int x, int y, int b, int h) const {
    return AufPixel(QRect(x, y, b, h), Zoom);
}

void Kasinofenster::Darstellen(const Darstellung& d) {
    Brettlage = d;
    // With an unchanged zoom only the position and the picture are renewed.
    if (d.Zoom() != Zoom) {
        Zoom = d.Zoom();
        setFixedSize(Gezoomt(0, 0, TischBreite + 2 * Rand, TischHoehe + Titelhoehe + 2 * Rand).size());
        Flaeche->setGeometry(Gezoomt(Rand, Rand + Titelhoehe, TischBreite, TischHoehe));
        QFont schrift = Grundschrift;
        if (Zoom != 1.0) {
            // A font carries either a pixel size or a point size; pixelSize() is -1 when it was
            // set in points.
            if (schrift.pixelSize() > 0)
                schrift.setPixelSize(std::max(1, Gezoomt(schrift.pixelSize())));
            else
                schrift.setPointSizeF(schrift.pointSizeF() * Zoom);
        }
        setFont(schrift);
        for (const Teil& t : Teile) {
            t.Element->setGeometry(Gezoomt(t.Grund.x(), t.Grund.y(), t.Grund.width(), t.Grund.height()));
            t.Element->setFont(schrift);
        }
    }
    if (parentWidget()) {
        QPoint ort = d.ClientOrt(Seitenort.x(), Seitenort.y());
        const QSize raum = parentWidget()->size() - size();
        // If the owner is smaller than the window, the room is negative. The inner max then pins
        // the window to 0, as std::clamp requires a lower bound not above the upper one.
        ort.setX(std::clamp(ort.x(), 0, std::max(0, raum.width())));
        ort.setY(std::clamp(ort.y(), 0, std::max(0, raum.height())));
        move(ort);
    }
    FeinAlt = true;
    update();
}

QPoint Kasinofenster::KartenLage(int platz, bool bankReihe) {
    // Bank places are counted from 1 again: place 12 becomes 1 and lies at x = 10, just like place
    // 1 in the upper row. The flag decides the row, not the number, so place 12 of the upper row
    // lies at x = 285.
    const int k = bankReihe ? platz - (ErsterBankplatz - 1) : platz;
    return {Streifen * k - 15, bankReihe ? BankReiheY : SpielerReiheY};
}

QPushButton* Kasinofenster::Knopf(KasinoBefehl befehl) const {
    switch (befehl) {
    case KasinoBefehl::Ziehe:
        return Ziehe;
    case KasinoBefehl::Bank:
        return Bank;
    case KasinoBefehl::Noch:
        return Noch;
    case KasinoBefehl::Beenden:
        return Beenden;
    case KasinoBefehl::Abbruch:
        // The abort has no button; Verfuegbar answers for it before it would use the null pointer.
        break;
    }
    return nullptr;
}

QLabel* Kasinofenster::Text(Kasinotext t) const {
    return Texte[static_cast<int>(t)];
}

// Only changes the pictures and requests no repaint, because paintEvent calls it too.
// VerdeckteKartenZeigen adds the request.
void Kasinofenster::VerdeckteKartenLegen() {
    VerdecktFaellig = false;
    Aufgelegt.clear();
    FeinAlt = true;
    // The cards of the last round go, the twelfth place of the upper row included.
    Bild.fill(Tischgrau);
    const QImage ruecken = KartenBild(QString::fromUtf8(KartenBildNamen[0]));
    QPainter maler(&Bild);
    for (int k = 1; k <= LetzterPlatz; ++k) maler.drawImage(KartenLage(k, k >= ErsterBankplatz), ruecken);
}

void Kasinofenster::VerdeckteKartenZeigen() {
    VerdeckteKartenLegen();
    Flaeche->update();
}

void Kasinofenster::KarteAuflegen(int platz, int karte, bool bankReihe) {
    if (karte < 0 || karte >= AnzahlKartenbilder) return;
    // Backs still due must be laid first; otherwise the next paint would lay them and wipe out
    // this card.
    if (VerdecktFaellig) VerdeckteKartenLegen();
    const QPoint lage = KartenLage(platz, bankReihe);
    {
        // The block ends this painter before the repaint below reads Bild.
        QPainter maler(&Bild);
        maler.drawImage(lage,
                        KartenBild(QString::fromUtf8(KartenBildNamen[static_cast<std::size_t>(karte)])));
    }
    Aufgelegt.push_back({platz, karte, bankReihe});
    FeinAlt = true;
    // repaint draws at once, so the card appears even if the caller does not return to the event
    // loop. The extra pixel on each side absorbs rounding when zoomed.
    Flaeche->repaint(Gezoomt(lage.x(), lage.y(), KartenBreite, KartenHoehe).adjusted(-1, -1, 1, 1));
}

void Kasinofenster::AugenAnzeigen(const QString& spieler, const QString& bank) {
    Text(Kasinotext::SpielerAugen)->setText(spieler);
    Text(Kasinotext::BankAugen)->setText(bank);
    Text(Kasinotext::SpielerAugen)->show();
    Text(Kasinotext::BankAugen)->show();
}

void Kasinofenster::SpielKnoepfeZeigen(bool freigegeben, const QString& einsatz, const QString& gesamt) {
    for (QPushButton* k : {Ziehe, Bank}) {
        // A locked button stays visible, and its key is blocked as well, because Verfuegbar asks
        // for the enabled state.
        k->setEnabled(freigegeben);
        k->show();
    }
    Text(Kasinotext::Einsatz)->setText(einsatz);
    Text(Kasinotext::Gesamt)->setText(gesamt);
    Text(Kasinotext::Einsatz)->show();
    Text(Kasinotext::Gesamt)->show();
}

void Kasinofenster::ErgebnisAnzeigen(const QString& runde, const QString& gesamt) {
    Text(Kasinotext::Runde)->setText(runde);
    Text(Kasinotext::Gesamt)->setText(gesamt);
    Text(Kasinotext::Runde)->show();
    Text(Kasinotext::Gesamt)->show();
    Beenden->show();
    Noch->show();
    Ziehe->hide();
    Bank->hide();
}

void Kasinofenster::Aufraeumen() {
    for (QPushButton* k : {Ziehe, Bank, Noch, Beenden}) k->hide();
    for (QLabel* t : Texte) t->hide();
    // The last round's cards stay in both pictures until the next paint or KarteAuflegen acts on
    // this flag.
    VerdecktFaellig = true;
    Flaeche->update();
}

KasinoBefehl Kasinofenster::BefehlHolen() {
    // A close request that came while nobody was waiting is delivered now, and only once.
    if (AbbruchAnstehend) {
        AbbruchAnstehend = false;
        return KasinoBefehl::Abbruch;
    }
    if (ProgrammEndet()) return KasinoBefehl::Abbruch;
    QEventLoop schleife;
    // The pointer also marks that a command is awaited: Befehl, eventFilter and closeEvent all
    // test it. It refers to a local object and must be cleared before this method returns.
    Schleife = &schleife;
    Geholt.reset();
    // The window can be destroyed inside exec(). Afterwards no member may be touched until this
    // pointer has been checked.
    const QPointer<Kasinofenster> selbst(this);
    // Only this loop offers the keys to the window's accelerator table; the pause and boxes do not.
    qApp->installEventFilter(this);
    schleife.exec();
    // The window went with its owner, or the program is ending: the visit is aborted.
    if (!selbst) return KasinoBefehl::Abbruch;
    qApp->removeEventFilter(this);
    Schleife = nullptr;
    return Geholt.value_or(KasinoBefehl::Abbruch);
}

void Kasinofenster::Befehl(KasinoBefehl befehl) {
    // Only an awaited command counts; the rules meanwhile run on their own.
    if (!Schleife || Geholt) return;
    // From here on further commands are ignored, so a second click before the loop ends cannot
    // replace the first.
    Geholt = befehl;
    Schleife->quit();
}

bool Kasinofenster::Verfuegbar(KasinoBefehl befehl) const {
    if (befehl == KasinoBefehl::Abbruch) return true;
    const QPushButton* k = Knopf(befehl);
    // isHidden looks at the button's own state, whereas isVisible would also be false when only a
    // parent is hidden.
    return !k->isHidden() && k->isEnabled();
}

std::optional<KasinoBefehl> Kasinofenster::Tastenbefehl(const QEvent* e) {
    const auto* t = static_cast<const QKeyEvent*>(e);
    // Alt must be the only modifier apart from the keypad flag, so Alt+Shift+Z is not taken.
    // Callers must pass a key event, since the cast is unchecked.
    if ((t->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return std::nullopt;
    switch (t->key()) {
    case Qt::Key_Z:
        return KasinoBefehl::Ziehe;
    case Qt::Key_I:
        return KasinoBefehl::Bank;
    case Qt::Key_N:
        return KasinoBefehl::Noch;
    case Qt::Key_B:
        return KasinoBefehl::Beenden;
    case Qt::Key_A:
        return KasinoBefehl::Abbruch;
    default:
        return std::nullopt;
    }
}

bool Kasinofenster::eventFilter(QObject* o, QEvent* e) {
    if (!Schleife || (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress))
        return QWidget::eventFilter(o, e);
    // A dialog or menu opened meanwhile keeps its keys.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    const std::optional<KasinoBefehl> befehl = Tastenbefehl(e);
    if (!befehl) return false;
    // The table's keys are taken whether or not their button is there, so no menu mnemonic sees them.
    e->accept();
    // Qt sends ShortcutOverride before the key press, and accepting it keeps the key from becoming
    // a shortcut. The command is issued only at KeyPress, so one keystroke does not count twice.
    if (e->type() == QEvent::KeyPress && Verfuegbar(*befehl)) Befehl(*befehl);
    return true;
}

void Kasinofenster::closeEvent(QCloseEvent* e) {
    // The window goes only when the rules close it; a request is the abort.
    e->ignore();
    // While a command is awaited the abort ends the wait directly; otherwise it is kept for the
    // next BefehlHolen.
    if (Schleife)
        Befehl(KasinoBefehl::Abbruch);
    else
        AbbruchAnstehend = true;
}

void Kasinofenster::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const int t = std::max(1, Gezoomt(1));
    // The black stays visible as the border and as the line under the caption, which is at least
    // one pixel thick at small zooms.
    maler.fillRect(rect(), Qt::black);
    const QRect titel = Gezoomt(Rand, Rand, TischBreite, Titelhoehe);
    maler.fillRect(titel.adjusted(0, 0, 0, -t), Titelfarbe);
    QFont f = font();
    f.setBold(true);
    maler.setFont(f);
    maler.setPen(Qt::white);
    maler.drawText(titel.adjusted(4, 0, -4, -1), Qt::AlignCenter, Titel);
}

void Kasinofenster::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // A drag starts only in a window with an owner, which lets mouseMoveEvent use parentWidget()
    // without a check.
    if (e->button() == Qt::LeftButton && p.y() < Gezoomt(Rand + Titelhoehe) && parentWidget()) Ziehpunkt = p;
}

// Shifts the window by the distance between the pointer and the point grabbed. Grabbed at (30, 5)
// with the pointer now at (50, 9), a window at (100, 100) goes to (120, 104) before the limits
// apply.
void Kasinofenster::mouseMoveEvent(QMouseEvent* e) {
    if (!Ziehpunkt) return;
    // The window moves by its caption, within the owner's client area.
    QPoint neu = mapToParent(e->position().toPoint() - *Ziehpunkt);
    const QSize raum = parentWidget()->size() - size();
    neu.setX(std::clamp(neu.x(), 0, std::max(0, raum.width())));
    neu.setY(std::clamp(neu.y(), 0, std::max(0, raum.height())));
    move(neu);
    // The place is kept on the board's page, so that the window stays there when the board is zoomed.
    if (Brettlage) {
        const QPointF seite = Brettlage->SeitenPunkt(neu);
        Seitenort =
            QPoint(static_cast<int>(std::lround(seite.x())), static_cast<int>(std::lround(seite.y())));
    } else {
        // Until Darstellen has supplied a view, the position in the owner is taken as the place on
        // the page.
        Seitenort = neu;
    }
}

void Kasinofenster::mouseReleaseEvent(QMouseEvent*) {
    Ziehpunkt.reset();
}
