// The status bar: the seat due, in its colour, and the game's last report.
#include "ui/Statusleiste.h"

#include "model/Spielstand.h"
#include "shell/Geometrie.h"
#include "ui/Bilder.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

Statusleiste::Statusleiste(QMainWindow* fenster)
    : QStatusBar(fenster), Fenster(fenster), Reihe(new QLabel(this)), Letztes(new QLabel(this)) {
    setObjectName(QStringLiteral("Statusleiste"));
    setSizeGripEnabled(false);
    Reihe->setObjectName(QStringLiteral("Reihe"));
    Letztes->setObjectName(QStringLiteral("Letztes"));
    Letztes->setTextFormat(Qt::PlainText);
    // A screen reader reads the report itself as the label's name and hears of every new one.
    Letztes->setAccessibleDescription(QStringLiteral("Letzte Meldung des Spiels"));
    Reihe->setAccessibleDescription(QStringLiteral("Wer an der Reihe ist"));
    Reihe->setTextFormat(Qt::RichText);
    addWidget(Reihe);
    addWidget(Letztes, 1);
    fenster->installEventFilter(this);
    Aktualisieren();
}

QString Statusleiste::Reihentext() const {
    const int p = Spiel.AmZug;
    // The range test stands first, so a turn number outside 1 to AnzahlSpieler never indexes the
    // seats.
    if (p < 1 || p > AnzahlSpieler || !Spiel.Spieler[p].SpieltMit || Spiel.Spieler[p].Verloren)
        return QString::fromUtf8("Das Spiel ist aus.");
    QString t = QStringLiteral("An der Reihe: ") + Spiel.Spielername[p];
    if (Spiel.Spieler[p].Automatisch) t += QStringLiteral(" (Rechner)");
    return t;
}

QString Statusleiste::Ereignistext() const {
    return Letztes->text();
}

void Statusleiste::Aktualisieren() {
    const int p = Spiel.AmZug;
    const bool mit = p >= 1 && p <= AnzahlSpieler && Spiel.Spieler[p].SpieltMit && !Spiel.Spieler[p].Verloren;
    // A square in the seat's colour before the name, as the frame on the board shows it.
    const QString farbe = mit ? QColor::fromRgb(Besitzerfarbe(p)).name() : QString();
    const QString html =
        (mit ? QStringLiteral("<span style=\"background:%1\">&nbsp;&nbsp;&nbsp;</span>&nbsp;").arg(farbe)
             : QString()) +
        Reihentext().toHtmlEscaped();
    if (Reihe->text() == html) return;
    Reihe->setText(html);
    // The name without the colour square's markup.
    Reihe->setAccessibleName(Reihentext());
}

void Statusleiste::Ereignis(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t = t.simplified();
    // The same report once more is news too.
    const bool gleich = t == Letztes->text();
    Letztes->setText(t);
    if (gleich) {
        QAccessibleEvent neu(Letztes, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&neu);
    }
}

void Statusleiste::changeEvent(QEvent* e) {
    QStatusBar::changeEvent(e);
    // A larger system font makes the bar taller: it may no longer fit under the board, or fit again.
    if (e->type() == QEvent::FontChange) PlatzPruefen();
}

bool Statusleiste::eventFilter(QObject* o, QEvent* e) {
    if (o == Fenster && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) PlatzPruefen();
    return QStatusBar::eventFilter(o, e);
}

void Statusleiste::PlatzPruefen() {
    const int menue = Fenster->menuBar() ? Fenster->menuBar()->sizeHint().height() : 0;
    const int brett = BrettUrsprung + Skaliert(BrettGroesse);
    // Measured with the size hint, not the current height, so the answer does not depend on
    // whether the bar is showing.
    const bool platz = Fenster->height() - menue - sizeHint().height() >= brett;
    if (platz != isVisibleTo(Fenster)) setVisible(platz);
}
