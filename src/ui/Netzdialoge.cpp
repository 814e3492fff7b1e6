// The dialogs of the network game, built in code: each a stack of two pages with its own buttons.
#include "ui/Netzdialoge.h"

#include "model/Spielstand.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>

namespace {
// Builds the two dialogs of the network game, one for the host and one for a guest, each a stack
// whose first page takes the input and whose second shows the seats. They hold no connection
// themselves: the host's choice leaves through the callbacks Anbieten, Beginnen and Absagen, the
// guest's invitation through Verbinden. The caller answers with AdressenZeigen and SitzeZeigen, or
// with PlaetzeZeigen and FehlerZeigen, which also switch the guest's page. The helpers up here
// build widgets and word the seat states alike for both dialogs.
const QString Beispiel = QStringLiteral("kaufrado://192.168.1.20:47400/K7M4PX2Q");

QLabel* Ueberschrift(const QString& text, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    l->setFont(f);
    return l;
}

// Plain text, so that markup in a message handed in from outside is shown as typed and not
// rendered.
QLabel* Erklaerung(const QString& text, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Errors in red, hidden while there is none.
QLabel* Fehlerzeile(QWidget* eltern) {
    auto* l = Erklaerung(QString(), eltern);
    l->setObjectName(QStringLiteral("Fehler"));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0xb0, 0x10, 0x10));
    l->setPalette(p);
    // Hidden from the start, so that the layout keeps no room for it; Zeigen brings it back.
    l->hide();
    return l;
}

// The text alone decides the visibility: an empty string clears the label and hides it, so a
// caller passes its reason or nothing and needs no branch.
void Zeigen(QLabel* l, const QString& text) {
    l->setText(text);
    l->setVisible(!text.isEmpty());
}

// The role only tells the button box where to place the button. The box's own accepted and
// rejected signals stay unconnected; each button's click is wired by itself, which is why an
// AcceptRole button such as "Anbieten" does not close the dialog.
QPushButton* Knopf(QDialogButtonBox* leiste, const QString& text, QDialogButtonBox::ButtonRole rolle,
                   const char* name) {
    auto* k = leiste->addButton(text, rolle);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

// A page of the stack, laid out top to bottom, under its heading when it has one.
QVBoxLayout* NeueSeite(QStackedWidget* seiten, const char* name, const QString& ueberschrift) {
    auto* seite = new QWidget(seiten);
    seite->setObjectName(QString::fromLatin1(name));
    auto* v = new QVBoxLayout(seite);
    v->setContentsMargins(0, 0, 0, 0);
    if (!ueberschrift.isEmpty()) v->addWidget(Ueberschrift(ueberschrift, seite));
    // The order of the calls gives the page its index: the first page built is 0, the second 1,
    // and both dialogs switch and test by these numbers.
    seiten->addWidget(seite);
    // Only the layout is returned; callers get the page itself through parentWidget(), to make it
    // the parent of their widgets.
    return v;
}

// The page's buttons, at its foot.
QDialogButtonBox* Knopfleiste(QVBoxLayout* seite) {
    // The stretch takes the spare height and pushes the buttons down, so this has to be called
    // after the rest of the page has been added.
    seite->addStretch(1);
    auto* leiste = new QDialogButtonBox(seite->parentWidget());
    seite->addWidget(leiste);
    return leiste;
}

// reject is virtual, so in the offering dialog the click lands in its override and calls off the
// game as well.
QPushButton* Abbrechenknopf(QDialogButtonBox* leiste, QDialog* dialog, const char* name) {
    auto* k = Knopf(leiste, QStringLiteral("Abbre&chen"), QDialogButtonBox::RejectRole, name);
    QObject::connect(k, &QPushButton::clicked, dialog, &QDialog::reject);
    return k;
}

// Qt 6.4 takes the tab order pair by pair.
void Tabfolge(std::initializer_list<QWidget*> folge) {
    // {A, B, C} sets the pairs (A, B) and (B, C). The list needs at least one widget, because the
    // loop steps past the first before it compares.
    for (auto w = folge.begin(); w + 1 != folge.end(); ++w) QWidget::setTabOrder(*w, *(w + 1));
}

// A name read as text of a button or a check box, where "&" would make a mnemonic.
QString OhneKuerzel(QString text) {
    // "Tom & Eva" becomes "Tom && Eva", which a button shows with a single "&". The text comes by
    // value because replace changes it in place.
    return text.replace(u'&', QStringLiteral("&&"));
}

// The waiting room's word for a seat. A guest's seat is "besetzt" once taken, "verbunden" while the guest
// is connected too.
QString Standtext(const Platzstand& s) {
    switch (s.Art) {
    case Platzwahl::Hier:
        return QStringLiteral("hier");
    case Platzwahl::Fern:
        // Besetzt is asked first: the connection only counts for a seat that is taken.
        if (!s.Besetzt) return QStringLiteral("wartet auf Mitspieler …");
        return s.Verbunden ? QStringLiteral("verbunden") : QStringLiteral("besetzt");
    case Platzwahl::Klassisch:
    case Platzwahl::Stark:
        return QStringLiteral("Computer");
    case Platzwahl::Leer:
        // Leaves the switch for the return below it, which so also answers for a value outside the
        // enumeration.
        break;
    }
    return QStringLiteral("leer");
}

// The one test for a seat that still waits for a guest. Besetzt alone would not do: seats of the
// host and of the computer start with it false too, in AnbietenGedrueckt. It decides when the host
// may begin and which boxes a guest may tick.
bool IstFrei(const Platzstand& s) {
    return s.Art == Platzwahl::Fern && !s.Besetzt;
}

QString Freitext(int frei) {
    if (frei <= 0) return QStringLiteral("kein Platz frei");
    if (frei == 1) return QStringLiteral("1 Platz frei");
    return QStringLiteral("%1 Plätze frei").arg(frei);
}
} // namespace

// Serves the choice boxes, the waiting room's table and the computer seats in the guest's list, so
// a new wording shows in all three.
QString PlatzwahlText(Platzwahl art) {
    switch (art) {
    case Platzwahl::Hier:
        return QStringLiteral("Person an diesem Rechner");
    case Platzwahl::Fern:
        return QStringLiteral("Person an einem anderen Rechner");
    case Platzwahl::Klassisch:
        return QStringLiteral("Computer (klassisch)");
    case Platzwahl::Stark:
        return QStringLiteral("Computer (stark)");
    case Platzwahl::Leer:
        break;
    }
    return QStringLiteral("Leer");
}

// Builds both pages at once and shows the first. The widgets that the slots work on are members;
// the rest belong to their page and go with it.
Angebotsdialog::Angebotsdialog(const std::array<QString, 4>& namen, const std::array<Platzwahl, 4>& arten,
                               QWidget* eltern)
    : QDialog(eltern), Seiten(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("Angebotsdialog"));
    setWindowTitle(QStringLiteral("Netzspiel anbieten"));
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(Seiten);

    // Page 1: who plays where.
    auto* v = NeueSeite(Seiten, "Plaetze", QStringLiteral("Plätze"));
    QWidget* plaetze = v->parentWidget();
    v->addWidget(Erklaerung(QStringLiteral("Laden Sie Freunde ein: Für die Plätze „an einem anderen Rechner“ "
                                           "bekommen Sie gleich eine Einladung zum Verschicken."),
                            plaetze));
    auto* raster = new QGridLayout;
    raster->addWidget(new QLabel(QStringLiteral("Name"), plaetze), 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Wer spielt?"), plaetze), 0, 2);
    for (int i = 0; i < 4; ++i) {
        // setMaxLength limits the field, and a name handed in is cut to the same length
        // beforehand.
        auto* name = new QLineEdit(namen[i].left(MaxNamenLaenge), plaetze);
        name->setObjectName(QStringLiteral("Name%1").arg(i + 1));
        name->setMaxLength(MaxNamenLaenge);
        auto* platz = new QLabel(QStringLiteral("Platz &%1").arg(i + 1), plaetze);
        platz->setBuddy(name);
        auto* art = new QComboBox(plaetze);
        art->setObjectName(QStringLiteral("Art%1").arg(i + 1));
        art->setAccessibleName(QStringLiteral("Wer spielt auf Platz %1").arg(i + 1));
        for (Platzwahl w :
             {Platzwahl::Hier, Platzwahl::Fern, Platzwahl::Klassisch, Platzwahl::Stark, Platzwahl::Leer}) {
            // Seat 1 always plays, so never every seat is empty.
            if (i == 0 && w == Platzwahl::Leer) continue;
            // The enumeration value travels as the item's data, so that reading the choice back
            // does not depend on the order of the entries.
            art->addItem(PlatzwahlText(w), static_cast<int>(w));
        }
        // findData gives -1 for a value the box does not offer, such as Leer for seat 1; the
        // maximum turns that into entry 0, a person at this computer.
        art->setCurrentIndex(std::max(0, art->findData(static_cast<int>(arten[i]))));
        raster->addWidget(platz, i + 1, 0);
        raster->addWidget(name, i + 1, 1);
        raster->addWidget(art, i + 1, 2);
        Namensfelder[i] = name;
        Artwahl[i] = art;
        // Connected only after the name and the choice are set: Pruefen reads all four rows and
        // writes to Hinweis and AnbietenKnopf, which do not exist yet at this point.
        connect(name, &QLineEdit::textChanged, this, &Angebotsdialog::Pruefen);
        connect(art, &QComboBox::currentIndexChanged, this, &Angebotsdialog::Pruefen);
    }
    raster->setColumnStretch(2, 1);
    v->addLayout(raster);

    Erweitert = new QToolButton(plaetze);
    Erweitert->setObjectName(QStringLiteral("Erweitert"));
    Erweitert->setText(QStringLiteral("&Erweitert"));
    Erweitert->setCheckable(true);
    Erweitert->setAutoRaise(true);
    Erweitert->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Erweitert->setArrowType(Qt::RightArrow);
    v->addWidget(Erweitert, 0, Qt::AlignLeft);
    Erweiterungen = new QWidget(plaetze);
    auto* e = new QGridLayout(Erweiterungen);
    e->setContentsMargins(0, 0, 0, 0);
    Portwahl = new QSpinBox(Erweiterungen);
    Portwahl->setObjectName(QStringLiteral("Port"));
    // The upper end is the highest port number there is, so the value fits the quint16 in Wahl
    // without loss.
    Portwahl->setRange(1024, 65535);
    Portwahl->setValue(Vorgabeport);
    auto* portname = new QLabel(QStringLiteral("&Port:"), Erweiterungen);
    portname->setBuddy(Portwahl);
    e->addWidget(portname, 0, 0);
    e->addWidget(Portwahl, 0, 1, Qt::AlignLeft);
    e->addWidget(Erklaerung(QStringLiteral("Der Port muss in der Firewall offen sein, wenn jemand aus dem "
                                           "Internet mitspielt."),
                            Erweiterungen),
                 1, 0, 1, 2);
    e->setColumnStretch(1, 1);
    // Folded away at first. Wahl reads the port all the same, so the preset value holds when
    // nobody opens this part.
    Erweiterungen->hide();
    v->addWidget(Erweiterungen);
    connect(Erweitert, &QToolButton::toggled, this, [this](bool offen) {
        Erweitert->setArrowType(offen ? Qt::DownArrow : Qt::RightArrow);
        Erweiterungen->setVisible(offen);
        // The window does not follow by itself when the part is hidden again; this fits it to the
        // new content both ways.
        adjustSize();
    });

    Hinweis = Erklaerung(QString(), plaetze);
    Hinweis->setObjectName(QStringLiteral("Hinweis"));
    v->addWidget(Hinweis);
    Fehler = Fehlerzeile(plaetze);
    v->addWidget(Fehler);
    auto* leiste1 = Knopfleiste(v);
    AnbietenKnopf = Knopf(leiste1, QStringLiteral("&Anbieten"), QDialogButtonBox::AcceptRole, "Anbieten");
    AnbietenKnopf->setDefault(true);
    auto* abbrechen1 = Abbrechenknopf(leiste1, this, "Abbrechen");
    // Not connected to accept: the dialog has to stay open, for its second page is the waiting
    // room.
    connect(AnbietenKnopf, &QPushButton::clicked, this, &Angebotsdialog::AnbietenGedrueckt);

    // Page 2: the waiting room.
    auto* w = NeueSeite(Seiten, "Warteraum", QStringLiteral("Warteraum"));
    QWidget* warteraum = w->parentWidget();
    Einladungszeile = new QLineEdit(warteraum);
    Einladungszeile->setObjectName(QStringLiteral("Einladung"));
    Einladungszeile->setReadOnly(true);
    // Room for the sample line and a quarter more: a sample 300 pixels wide gives 300 * 5 / 4 =
    // 375.
    Einladungszeile->setMinimumWidth(Einladungszeile->fontMetrics().horizontalAdvance(Beispiel) * 5 / 4);
    auto* einladungsname =
        Erklaerung(QStringLiteral("&Schicken Sie diese Einladung an Ihre Mitspieler:"), warteraum);
    einladungsname->setTextFormat(Qt::AutoText);
    einladungsname->setBuddy(Einladungszeile);
    w->addWidget(einladungsname);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(Einladungszeile, 1);
    KopierenKnopf = new QPushButton(QStringLiteral("&Kopieren"), warteraum);
    KopierenKnopf->setObjectName(QStringLiteral("Kopieren"));
    // A push button in a dialog otherwise becomes the default while it has the focus, and Enter
    // would copy instead of pressing the page's own default button.
    KopierenKnopf->setAutoDefault(false);
    zeile->addWidget(KopierenKnopf);
    Kopiert = new QLabel(QStringLiteral("Kopiert."), warteraum);
    Kopiert->setObjectName(QStringLiteral("Kopiert"));
    Kopiert->hide();
    zeile->addWidget(Kopiert);
    w->addLayout(zeile);
    connect(KopierenKnopf, &QPushButton::clicked, this, &Angebotsdialog::Kopieren);
    Heimnetz = Erklaerung(QString(), warteraum);
    Heimnetz->setObjectName(QStringLiteral("Heimnetz"));
    // The button copies the first invitation only; the others can be marked here with the mouse.
    Heimnetz->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Heimnetz->hide();
    w->addWidget(Heimnetz);

    Sitztabelle = new QTableWidget(4, 3, warteraum);
    Sitztabelle->setObjectName(QStringLiteral("Sitze"));
    Sitztabelle->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Wer spielt"), QStringLiteral("Stand")});
    Sitztabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Sitztabelle->setSelectionMode(QAbstractItemView::NoSelection);
    // The table only displays, so it takes no focus and stays out of the tab order set below.
    Sitztabelle->setFocusPolicy(Qt::NoFocus);
    Sitztabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Sitztabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Sitztabelle->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    Sitztabelle->setWordWrap(false);
    // The state column as wide as its longest word, so that the table keeps its size while guests come.
    auto* kopf = Sitztabelle->horizontalHeader();
    kopf->setStretchLastSection(true);
    kopf->resizeSection(
        2, Sitztabelle->fontMetrics().horizontalAdvance(Standtext({QString(), Platzwahl::Fern})) +
               Sitztabelle->fontMetrics().averageCharWidth() * 4);
    kopf->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    w->addWidget(Sitztabelle);
    Wartehinweis =
        Erklaerung(QStringLiteral("Sobald alle Plätze an anderen Rechnern besetzt sind, können Sie "
                                  "das Spiel beginnen."),
                   warteraum);
    Wartehinweis->setObjectName(QStringLiteral("Wartehinweis"));
    w->addWidget(Wartehinweis);
    auto* leiste2 = Knopfleiste(w);
    BeginnenKnopf =
        Knopf(leiste2, QStringLiteral("Spiel &beginnen"), QDialogButtonBox::AcceptRole, "Beginnen");
    auto* abbrechen2 = Abbrechenknopf(leiste2, this, "Absagen");
    // The callback runs before accept, so it still finds the dialog open. accept does not pass
    // through reject, so Absagen is not called on this way out.
    connect(BeginnenKnopf, &QPushButton::clicked, this, [this] {
        if (Beginnen) Beginnen();
        accept();
    });

    Tabfolge({Namensfelder[0], Artwahl[0], Namensfelder[1], Artwahl[1], Namensfelder[2], Artwahl[2],
              Namensfelder[3], Artwahl[3], Erweitert, Portwahl, AnbietenKnopf, abbrechen1});
    Tabfolge({Einladungszeile, KopierenKnopf, BeginnenKnopf, abbrechen2});
    // Nothing has called the check so far; this sets the button and the hint for the names and
    // choices handed in.
    Pruefen();
}

// Reads the fields as they stand, on either page. Names are trimmed, so one made of blanks counts
// as missing in Pruefen.
Angebotswahl Angebotsdialog::Wahl() const {
    Angebotswahl w;
    for (std::size_t i = 0; i < 4; ++i) {
        w.Namen[i] = Namensfelder[i]->text().trimmed();
        w.Arten[i] = static_cast<Platzwahl>(Artwahl[i]->currentData().toInt());
    }
    w.Port = static_cast<quint16>(Portwahl->value());
    return w;
}

// "Anbieten" stays grey, with the reason, until some person plays and every seat that plays has a name.
void Angebotsdialog::Pruefen() {
    const Angebotswahl w = Wahl();
    QString grund;
    bool person = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const bool spielt = w.Arten[i] != Platzwahl::Leer;
        // An empty seat's name is greyed but not erased, so it is there again when the seat is
        // given to somebody.
        Namensfelder[i]->setEnabled(spielt);
        person = person || w.Arten[i] == Platzwahl::Hier || w.Arten[i] == Platzwahl::Fern;
        // Only the first gap is named: with seats 2 and 3 unnamed the hint speaks of seat 2, and
        // of seat 3 once that is filled.
        if (spielt && w.Namen[i].isEmpty() && grund.isEmpty())
            grund = QStringLiteral("Platz %1 braucht einen Namen.").arg(i + 1);
    }
    // Replaces a missing name as the reason: with computers on all seats, names would not help
    // yet.
    if (!person)
        grund = QStringLiteral(
            "Mindestens ein Platz braucht eine Person, an diesem oder an einem anderen Rechner.");
    Zeigen(Hinweis, grund);
    AnbietenKnopf->setEnabled(grund.isEmpty());
}

void Angebotsdialog::AnbietenGedrueckt() {
    if (!AnbietenKnopf->isEnabled()) return;
    const Angebotswahl w = Wahl();
    // The waiting room starts from the choice; the caller may report the server's seats at once.
    std::array<Platzstand, 4> sitze;
    for (std::size_t i = 0; i < 4; ++i) sitze[i] = {w.Namen[i], w.Arten[i], false, false};
    SitzeZeigen(sitze);
    const QString fehler = Anbieten ? Anbieten(w) : QString();
    Zeigen(Fehler, fehler);
    // On an error the first page stays, with the message, and the choice can be changed and
    // offered again. Without a callback the text is empty, which counts as success.
    if (!fehler.isEmpty()) return;
    Seiten->setCurrentIndex(1);
    // A dialog has one default button; each page sets its own.
    BeginnenKnopf->setDefault(true);
    // Focused and marked, so that the usual copy key takes the invitation at once.
    Einladungszeile->setFocus();
    Einladungszeile->selectAll();
    adjustSize();
}

// The first invitation goes into the line to be sent, the rest into the list below it. An empty
// list empties the line and hides the other label, since value(0) then gives an empty string.
void Angebotsdialog::AdressenZeigen(const QStringList& einladungen) {
    Einladungszeile->setText(einladungen.value(0));
    Einladungszeile->selectAll();
    // The clipboard may still hold the earlier invitation, so the confirmation must not stand
    // beside a new one.
    Kopiert->hide();
    const QStringList weitere = einladungen.mid(1);
    Zeigen(Heimnetz,
           weitere.isEmpty() ? QString() : QStringLiteral("Im Heimnetz auch unter:\n") + weitere.join(u'\n'));
}

// Fills the whole table anew at each call, so it may be called as often as the seats change. It
// also decides whether the game can begin: with no seat for a guest alleDa stays true and the
// button is free at once.
void Angebotsdialog::SitzeZeigen(const std::array<Platzstand, 4>& sitze) {
    bool alleDa = true;
    for (int i = 0; i < 4; ++i) {
        const Platzstand& s = sitze[static_cast<std::size_t>(i)];
        // The seat may still carry the name left in its greyed field, which would look like a
        // player here.
        const QString name = s.Art == Platzwahl::Leer ? QString() : s.Name;
        const QString texte[] = {name, PlatzwahlText(s.Art), Standtext(s)};
        for (int spalte = 0; spalte < 3; ++spalte)
            Sitztabelle->setItem(i, spalte, new QTableWidgetItem(texte[spalte]));
        alleDa = alleDa && !IstFrei(s);
    }
    // All of the table in sight, without scroll bars.
    Sitztabelle->resizeRowsToContents();
    Sitztabelle->resizeColumnToContents(0);
    Sitztabelle->resizeColumnToContents(1);
    // The frame counts on both sides. With a frame of 1, a header of 24 and four rows of 30 the
    // height is 2 + 24 + 120 = 146.
    const int rand = 2 * Sitztabelle->frameWidth();
    int hoehe = rand + Sitztabelle->horizontalHeader()->sizeHint().height();
    for (int i = 0; i < 4; ++i) hoehe += Sitztabelle->rowHeight(i);
    int breite = rand + Sitztabelle->verticalHeader()->sizeHint().width();
    for (int i = 0; i < 3; ++i) breite += Sitztabelle->columnWidth(i);
    Sitztabelle->setFixedHeight(hoehe);
    Sitztabelle->setMinimumWidth(breite);
    BeginnenKnopf->setEnabled(alleDa);
    Wartehinweis->setVisible(!alleDa);
}

void Angebotsdialog::Kopieren() {
    QGuiApplication::clipboard()->setText(Einladungszeile->text());
    Kopiert->show();
}

// Cancel button, Escape and closing the window all end here. Only the second page means that a
// game is on offer; on the first, also after a failed attempt, there is nothing to call off.
void Angebotsdialog::reject() {
    if (Seiten->currentIndex() == 1 && Absagen) Absagen();
    QDialog::reject();
}

Beitrittsdialog::Beitrittsdialog(QWidget* eltern) : QDialog(eltern), Seiten(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("Beitrittsdialog"));
    setWindowTitle(QStringLiteral("Netzspiel beitreten"));
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(Seiten);

    // Page 1: which game.
    auto* v = NeueSeite(Seiten, "Suche", QString());
    QWidget* suche = v->parentWidget();
    v->addWidget(
        Erklaerung(QStringLiteral("Fügen Sie die Einladung ein, die Sie bekommen haben, oder wählen Sie "
                                  "ein Spiel im Heimnetz."),
                   suche));
    Zeile = new QLineEdit(suche);
    Zeile->setObjectName(QStringLiteral("Einladung"));
    Zeile->setPlaceholderText(QStringLiteral("kaufrado://…"));
    Zeile->setClearButtonEnabled(true);
    Zeile->setMinimumWidth(Zeile->fontMetrics().horizontalAdvance(Beispiel) * 3 / 2);
    auto* zeilenname = new QLabel(QStringLiteral("&Einladung:"), suche);
    zeilenname->setBuddy(Zeile);
    v->addWidget(zeilenname);
    v->addWidget(Zeile);
    Hinweis = Erklaerung(QString(), suche);
    Hinweis->setObjectName(QStringLiteral("Hinweis"));
    Hinweis->hide();
    v->addWidget(Hinweis);
    connect(Zeile, &QLineEdit::textChanged, this, &Beitrittsdialog::EinladungGeaendert);
    // textEdited comes only from the person's typing, unlike textChanged, so a line set by the
    // program leaves the error alone. Fehler is made further down, but it is read only when the
    // signal comes.
    connect(Zeile, &QLineEdit::textEdited, this, [this] { Fehler->hide(); });

    Angebote = new QListWidget(suche);
    Angebote->setObjectName(QStringLiteral("Angebote"));
    Angebote->setAccessibleName(QStringLiteral("Spiele im Heimnetz"));
    Angebote->setMaximumHeight(Angebote->fontMetrics().height() * 7);
    auto* listenname = new QLabel(QStringLiteral("Spiele im &Heimnetz:"), suche);
    listenname->setBuddy(Angebote);
    v->addSpacing(listenname->fontMetrics().height() / 2);
    v->addWidget(listenname);
    v->addWidget(Angebote);
    connect(Angebote, &QListWidget::currentItemChanged, this, &Beitrittsdialog::AngebotGewaehlt);
    // Choosing a row merely fills the line through AngebotGewaehlt; activating it, by double click
    // or Enter, connects with that line at once.
    connect(Angebote, &QListWidget::itemActivated, this, &Beitrittsdialog::VerbindenGedrueckt);
    Fehler = Fehlerzeile(suche);
    v->addWidget(Fehler);
    auto* leiste1 = Knopfleiste(v);
    VerbindenKnopf = Knopf(leiste1, QStringLiteral("&Verbinden"), QDialogButtonBox::AcceptRole, "Verbinden");
    VerbindenKnopf->setDefault(true);
    auto* abbrechen = Abbrechenknopf(leiste1, this, "Abbrechen");
    connect(VerbindenKnopf, &QPushButton::clicked, this, &Beitrittsdialog::VerbindenGedrueckt);

    // Page 2: which seats.
    auto* w = NeueSeite(Seiten, "Plaetze", QStringLiteral("Plätze"));
    QWidget* plaetze = w->parentWidget();
    Sitzhinweis = Erklaerung(QString(), plaetze);
    Sitzhinweis->setObjectName(QStringLiteral("Sitzhinweis"));
    w->addWidget(Sitzhinweis);
    for (std::size_t i = 0; i < 4; ++i) {
        Sitzwahl[i] = new QCheckBox(plaetze);
        Sitzwahl[i]->setObjectName(QStringLiteral("Sitz%1").arg(i + 1));
        Sitzwahl[i]->setProperty("sitz", static_cast<int>(i) + 1);
        connect(Sitzwahl[i], &QCheckBox::toggled, this, &Beitrittsdialog::WahlGeaendert);
        w->addWidget(Sitzwahl[i]);
    }
    auto* leiste2 = Knopfleiste(w);
    MitspielenKnopf =
        Knopf(leiste2, QStringLiteral("&Mitspielen"), QDialogButtonBox::AcceptRole, "Mitspielen");
    ZuschauenKnopf = Knopf(leiste2, QStringLiteral("&Zuschauen"), QDialogButtonBox::AcceptRole, "Zuschauen");
    connect(MitspielenKnopf, &QPushButton::clicked, this, [this] {
        // Started afresh, and a box counts only when it is both free and ticked. The seats are
        // numbered from 1, in rising order.
        Gewaehlt.clear();
        for (std::size_t i = 0; i < 4; ++i)
            if (Sitzwahl[i]->isEnabled() && Sitzwahl[i]->isChecked())
                Gewaehlt.push_back(static_cast<int>(i) + 1);
        accept();
    });
    connect(ZuschauenKnopf, &QPushButton::clicked, this, [this] {
        // Watching is accepted like playing; the empty list is what tells the two apart.
        Gewaehlt.clear();
        accept();
    });

    Tabfolge({Zeile, Angebote, VerbindenKnopf, abbrechen});
    Tabfolge({Sitzwahl[0], Sitzwahl[1], Sitzwahl[2], Sitzwahl[3], MitspielenKnopf, ZuschauenKnopf});
    // These two calls set the opening state: the line saying that the search goes on, and a grey
    // "Verbinden" while there is no invitation.
    AngeboteZeigen({});
    EinladungGeaendert();
}

// Picks one hint by rank: a running attempt, then text that holds no invitation, then an
// invitation that reads differently from the text. An empty line gives no hint, but keeps the
// button grey as well.
void Beitrittsdialog::EinladungGeaendert() {
    const QString text = Zeile->text().trimmed();
    const auto e = EinladungLesen(text);
    QString hinweis;
    if (Verbindet)
        hinweis = QStringLiteral("Verbindung wird aufgebaut …");
    else if (!text.isEmpty() && !e)
        hinweis = QStringLiteral("Das ist keine Einladung. Sie sieht so aus:\n") + Beispiel;
    else if (e && EinladungSchreiben(*e) != text)
        // A pasted sentence: say which line was found in it.
        hinweis = QStringLiteral("Gefunden: ") + EinladungSchreiben(*e);
    Zeigen(Hinweis, hinweis);
    VerbindenKnopf->setEnabled(e && !Verbindet);
}

void Beitrittsdialog::AngeboteZeigen(const std::vector<Angebotszeile>& angebote) {
    const QListWidgetItem* vorher = Angebote->currentItem();
    // Copied out before clear, which deletes the item that vorher points to.
    const QString gewaehlt = vorher ? vorher->data(Qt::UserRole).toString() : QString();
    // A refreshed list neither fills the line nor loses the row the person picked.
    const QSignalBlocker stumm(Angebote);
    Angebote->clear();
    if (angebote.empty()) {
        auto* leer = new QListWidgetItem(
            QStringLiteral("Noch kein Spiel im Heimnetz gefunden … Es wird weiter gesucht."));
        // Without flags the row can be neither chosen nor activated, and it carries no invitation.
        leer->setFlags(Qt::NoItemFlags);
        Angebote->addItem(leer);
        return;
    }
    for (const Angebotszeile& a : angebote) {
        // A game under way with two free seats reads "läuft schon, 2 Plätze frei", with none just
        // "läuft schon"; one not begun yet says "kein Platz frei" instead.
        const QString stand = a.Begonnen
                                  ? QStringLiteral("läuft schon") +
                                        (a.Frei > 0 ? QStringLiteral(", ") + Freitext(a.Frei) : QString())
                                  : Freitext(a.Frei);
        auto* zeile = new QListWidgetItem(QStringLiteral("Spiel von %1 – %2").arg(a.Gastgeber, stand));
        zeile->setData(Qt::UserRole, a.Einladung);
        Angebote->addItem(zeile);
        // The row is found again by its invitation, since its position may have changed. If that
        // offer is gone, none is chosen for it.
        if (!gewaehlt.isEmpty() && a.Einladung == gewaehlt) Angebote->setCurrentItem(zeile);
    }
}

void Beitrittsdialog::AngebotGewaehlt() {
    const QListWidgetItem* zeile = Angebote->currentItem();
    // No current row, or one without an invitation, leaves the line as it is.
    if (!zeile || zeile->data(Qt::UserRole).toString().isEmpty()) return;
    // Hidden by hand, because setText does not raise textEdited; the hint and the button follow
    // through textChanged.
    Fehler->hide();
    Zeile->setText(zeile->data(Qt::UserRole).toString());
}

// Fills in the invitation and connects without a click. Text that holds none stays in the line
// with its hint, because VerbindenGedrueckt then returns early.
void Beitrittsdialog::EinladungVorgeben(const QString& text) {
    Zeile->setText(text);
    VerbindenGedrueckt();
}

void Beitrittsdialog::VerbindenGedrueckt() {
    const auto e = EinladungLesen(Zeile->text());
    if (!e || Verbindet) return;
    // Set before the callback, which may answer at once through FehlerZeigen or PlaetzeZeigen;
    // those clear it again, and setting it later would undo that. Until then a second press or
    // activation does nothing.
    Verbindet = true;
    Fehler->hide();
    EinladungGeaendert();
    if (Verbinden) Verbinden(*e);
}

// Ends an attempt, or a visit to the seat page, and leads back to the invitation, which is kept
// for another try. Verbindet has to be cleared before EinladungGeaendert, or the button would stay
// grey.
void Beitrittsdialog::FehlerZeigen(const QString& text) {
    Verbindet = false;
    Seiten->setCurrentIndex(0);
    VerbindenKnopf->setDefault(true);
    EinladungGeaendert();
    Zeigen(Fehler, text);
    Zeile->setFocus();
}

// Called with the first answer and again whenever the seats change. A repeated call refreshes
// texts and boxes, but leaves the ticks on free seats and the focus where the person put them.
void Beitrittsdialog::PlaetzeZeigen(const std::array<Platzstand, 4>& sitze) {
    // Has to be read before the page is switched below, for the page shown is the only sign of a
    // first call.
    const bool neu = Seiten->currentIndex() == 0;
    Verbindet = false;
    EinladungGeaendert();
    int frei = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Platzstand& s = sitze[i];
        QString stand;
        if (IstFrei(s))
            stand = QStringLiteral("frei");
        else if (s.Art == Platzwahl::Fern)
            stand = QStringLiteral("besetzt");
        else if (s.Art == Platzwahl::Hier)
            stand = QStringLiteral("spielt beim Gastgeber");
        else if (s.Art == Platzwahl::Leer)
            stand = QStringLiteral("leer");
        else
            stand = PlatzwahlText(s.Art);
        // With the name "Tom & Eva" on a taken seat 2 the box gets "Platz &2: Tom && Eva –
        // besetzt", where the first "&" makes the 2 its key.
        const QString name = s.Art == Platzwahl::Leer || s.Name.isEmpty()
                                 ? QString()
                                 : OhneKuerzel(s.Name) + QStringLiteral(" – ");
        Sitzwahl[i]->setText(QStringLiteral("Platz &%1: ").arg(i + 1) + name + stand);
        Sitzwahl[i]->setEnabled(IstFrei(s));
        // A seat that somebody else has taken meanwhile loses its tick, so that it does not look
        // chosen.
        if (!IstFrei(s)) Sitzwahl[i]->setChecked(false);
        frei += IstFrei(s) ? 1 : 0;
    }
    // One free seat is surely the one wanted; with several the person picks.
    if (neu && frei == 1)
        for (QCheckBox* k : Sitzwahl)
            if (k->isEnabled()) k->setChecked(true);
    Sitzhinweis->setText(frei == 0
                             ? QStringLiteral("Alle Plätze sind besetzt. Sie können zuschauen.")
                             : QStringLiteral("Wählen Sie Ihren Platz. Mehrere Plätze spielen Sie an diesem "
                                              "Rechner abwechselnd."));
    // Called directly, since toggled comes only when a tick changes, not when a box is merely
    // greyed or freed.
    WahlGeaendert();
    Seiten->setCurrentIndex(1);
    MitspielenKnopf->setDefault(true);
    if (neu) {
        // The focus goes to the first free seat, or to "Zuschauen" when there is none.
        QWidget* erster = ZuschauenKnopf;
        for (QCheckBox* k : Sitzwahl)
            if (k->isEnabled()) {
                erster = k;
                break;
            }
        erster->setFocus();
    }
    adjustSize();
}

// "Mitspielen" needs at least one ticked free seat; without one only watching is left.
void Beitrittsdialog::WahlGeaendert() {
    bool eine = false;
    for (QCheckBox* k : Sitzwahl) eine = eine || (k->isEnabled() && k->isChecked());
    MitspielenKnopf->setEnabled(eine);
}

// Filled by the two closing buttons only. It is also empty when the dialog was cancelled, so the
// dialog's result has to be looked at before an empty list is taken for watching.
std::vector<int> Beitrittsdialog::GewaehlteSitze() const {
    return Gewaehlt;
}
