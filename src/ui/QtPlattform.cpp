// The Qt side of the port.
#include "ui/QtPlattform.h"

#include "model/Partie.h"

#include "platform/Steuerelemente.h"
#include "ui/Dialogbauer.h"
#include "ui/Dialogplatzierung.h"
#include "ui/Hauptfenster.h"
#include "ui/Kasinofenster.h"
#include "ui/Pause.h"
#include "ui/Tippknopf.h"
#include "ui/Titelleiste.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace {
QMessageBox::Icon Bildzeichen(Symbol s) {
    switch (s) {
    case Symbol::Information:
        return QMessageBox::Information;
    case Symbol::Frage:
        return QMessageBox::Question;
    case Symbol::Ausruf:
        return QMessageBox::Warning;
    case Symbol::Stop:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The box's icon at the size of its zoomed text; the box keeps its kind of icon (for its sound).
void BildzeichenVergroessern(QMessageBox& box, double zoom) {
    auto* bild = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!bild || zoom <= 1.0) return;
    QStyle::StandardPixmap art = QStyle::SP_MessageBoxInformation;
    switch (box.icon()) {
    case QMessageBox::Question:
        art = QStyle::SP_MessageBoxQuestion;
        break;
    case QMessageBox::Warning:
        art = QStyle::SP_MessageBoxWarning;
        break;
    case QMessageBox::Critical:
        art = QStyle::SP_MessageBoxCritical;
        break;
    case QMessageBox::NoIcon:
        return;
    case QMessageBox::Information:
        break;
    }
    const int seite = static_cast<int>(
        std::lround(box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box) * zoom));
    // The style's icons come at a few sizes only; a larger one is drawn from the largest.
    const qreal dichte = box.devicePixelRatioF();
    QPixmap p = box.style()->standardIcon(art, nullptr, &box).pixmap(QSize(seite, seite), dichte);
    if (p.width() < seite * dichte) {
        p = p.scaled(QSize(seite, seite) * dichte, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.setDevicePixelRatio(dichte);
    }
    bild->setPixmap(p);
}

// A message box that opens over the board and shows its caption uncut. Its size is final only once the
// box has laid itself out for showing, so the place is set then, before the window system maps it.
class Spielmeldung : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        if (const int breite = Titelbreite(windowTitle(), this); width() < breite) setFixedWidth(breite);
        Platzieren();
        TitelknoepfeSetzen(this);
    }
    // A large font may still wrap the text anew once the box is shown.
    void resizeEvent(QResizeEvent* e) override {
        QMessageBox::resizeEvent(e);
        if (isVisible()) Platzieren();
    }

private:
    void Platzieren() {
        if (const std::optional<QPoint> ort = OrtUeberDemBrett(parentWidget(), size())) move(*ort);
    }
};
} // namespace

// ---- Message boxes, sound, pause, chance, clock, help.

Antwort QtPlattform::Meldung(Adressat, const QString& text, const QString& titel, Symbol symbol,
                             Knoepfe knoepfe, Besitzerfenster fenster) {
    const bool frage = knoepfe == Knoepfe::JaNein;
    // While the program ends every box answers at once, and a question is answered No.
    if (ProgrammEndet()) return frage ? Antwort::Nein : Antwort::OK;
    // "\r" is the game's line break. The casino's boxes belong to its window while it is open.
    QWidget* besitzer = Fenster;
    if (fenster == Besitzerfenster::Kasino && OffenesKasinofenster()) besitzer = OffenesKasinofenster();
    // Before the main window exists, a report waits until the window has painted the board.
    if (!Fenster && !frage) {
        Aufgeschoben.push_back({text, titel, symbol});
        return Antwort::OK;
    }
    Spielmeldung box(Bildzeichen(symbol), titel, QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                     frage ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, besitzer);
    box.setTextFormat(Qt::PlainText);
    // As large as the game's dialogs beside the zoomed board, within the screen.
    box.setFont(Dialogschrift(besitzer, ZoomBisZumSchirmrand(besitzer, box.sizeHint())));
    BildzeichenVergroessern(box, box.font().pointSizeF() / QApplication::font().pointSizeF());
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(frage ? QMessageBox::Yes : QMessageBox::Ok);
    if (frage) TippknopfAnbringen(box);
    const int r = box.exec();
    if (ProgrammEndet()) return frage ? Antwort::Nein : Antwort::OK;
    if (!frage) return Antwort::OK;
    return r == QMessageBox::Yes ? Antwort::Ja : Antwort::Nein;
}

void QtPlattform::AufgeschobeneMeldungenZeigen() {
    std::vector<WartendeMeldung> meldungen;
    meldungen.swap(Aufgeschoben);
    for (const WartendeMeldung& m : meldungen)
        Meldung(AnAlle, m.Text, m.Titel, m.Bildzeichen, Knoepfe::OK, Besitzerfenster::Haupt);
}

void QtPlattform::Piepen(Adressat, Ton) {
    // Qt knows one beep; the three tones of the game all sound as the desktop's bell.
    QApplication::beep();
}

void QtPlattform::Warten(int ms) {
    WartenImEreignisloop(ms);
}
// The game's chance is part of the game, so a copy of it carries its source along.
void QtPlattform::ZufallSaeen() {
    LaufendePartie.Zufall.Saeen();
}
int QtPlattform::Zufall(int n) {
    return LaufendePartie.Zufall.Ziehen(n);
}

Zeitpunkt QtPlattform::Jetzt() {
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}

// ---- The game's dialogs built from their tables.

QWidget* QtPlattform::Dialogbesitzer() const {
    if (!OffeneDialoge.empty()) return OffeneDialoge.back();
    return Fenster;
}

int QtPlattform::Oeffnen(Spieldialog& d) {
    OffeneDialoge.push_back(&d);
    const int r = d.Ausfuehren();
    OffeneDialoge.pop_back();
    return r;
}

KaufWahl QtPlattform::KaufDialog(Adressat, const KaufDialogDaten& daten,
                                 const std::function<void()>& genaueres) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("KaufDialog")), Dialogbesitzer());
    d.TextSetzen(Id(Steuerelement::Name), daten.Name);
    d.TextSetzen(Id(Steuerelement::Art), daten.Art);
    d.TextSetzen(Id(Steuerelement::Preis), daten.Preis);
    d.TextSetzen(Id(Steuerelement::Erloes), daten.Erloes);
    d.Befehl = [&d, &genaueres](int id) {
        if (id == Id(Steuerelement::Genaueres))
            genaueres(); // the information opens on top; the offer stays open
        else if (id == Id(Steuerelement::Kaufen) || id == Id(Steuerelement::NichtKaufen))
            d.done(id);
    };
    TippknopfAnbringen(d);
    switch (Oeffnen(d)) {
    case Id(Steuerelement::Kaufen):
        return KaufWahl::Kaufen;
    case Id(Steuerelement::NichtKaufen):
        return KaufWahl::NichtKaufen;
    default:
        return KaufWahl::Abbrechen;
    }
}

void QtPlattform::MietDialog(Adressat, const MietDialogDaten& daten, const std::function<void()>& zahlen) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("MietDialog")), Dialogbesitzer());
    d.TextSetzen(Id(Steuerelement::Name), daten.Name);
    d.TextSetzen(Id(Steuerelement::Art), daten.Art);
    d.TextSetzen(Id(Steuerelement::Besitzer), daten.Besitzer);
    d.TextSetzen(Id(Steuerelement::Miete), daten.Miete);
    d.TextSetzen(Id(Steuerelement::Besucher), daten.Besucher);
    // Only the button pays; the frame shares its id but sends nothing.
    d.Befehl = [&d, &zahlen](int id) {
        if (id != Id(Steuerelement::Zahlen)) return;
        zahlen();
        d.done(id);
    };
    Oeffnen(d);
}
