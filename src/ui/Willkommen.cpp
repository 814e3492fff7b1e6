// The welcome dialog of the first start and what its "Spielen" stores.
#include "ui/Willkommen.h"

#include "ui/Dialogbauer.h"

#include "computer/Staerke.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "shell/Optionen.h"
#include "turn/Tempo.h"
#include "ui/Dialogplatzierung.h"
#include "ui/Hauptfenster.h"
#include "ui/Pause.h"
#include "ui/Titelleiste.h"
#include "ui/Vorlieben.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Asks for seating, strength, pace and reports before the first game and stores the answers.
// WillkommenZeigen fills the dialog from the preset, runs it modally, and only after acceptance
// reads the choices back and passes them to the settings and the seating. The widgets hold the
// state in between, and Wahl turns their indexes and button ids back into values, so the order in
// which choices are added is part of the meaning. The dialog sizes itself once in its constructor
// and is positioned when shown.
constexpr int Mensch = 0;
constexpr int Computer = 1;

// Seats count from 1, the arrays from 0. A seat of 0 would wrap round to a huge index, so callers
// must pass 1 to 4.
std::size_t Platz(int p) {
    return static_cast<std::size_t>(p - 1);
}
} // namespace

Willkommenswahl Willkommensvorgabe() {
    Willkommenswahl w;
    // The names of a first start, as the reset gives them.
    for (int p = 1; p <= AnzahlSpieler; ++p) w.Sitze.Namen[Platz(p)] = Spiel.Spielername[p];
    // These two lists have no entry for seat 1, who is always a playing person. They start at seat
    // 2, hence the index Platz(p) - 1 elsewhere: seat 2 is entry 0, seat 4 is entry 2.
    w.Sitze.SpieltMit.fill(true);
    w.Sitze.Automatisch.fill(true);
    return w;
}

Willkommensdialog::Willkommensdialog(const Willkommenswahl& vorgabe, QWidget* besitzer)
    : QDialog(besitzer, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Willkommen"));
    setWindowTitle(QStringLiteral("Willkommen bei Kaufrado"));
    setModal(true);
    setFont(Dialogschrift(besitzer));
    auto* spalte = new QVBoxLayout(this);

    auto* gruss =
        new QLabel(QString::fromUtf8("Schön, dass Sie da sind! Wer spielt mit? Sie sitzen auf Platz 1, "
                                     "an den anderen Plätzen können Menschen oder der Computer "
                                     "spielen."),
                   this);
    gruss->setWordWrap(true);
    spalte->addWidget(gruss);

    auto* sitze = new QGroupBox(QStringLiteral("Mitspieler"), this);
    auto* raster = new QGridLayout(sitze);
    raster->addWidget(new QLabel(QStringLiteral("Name"), sitze), 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Wer spielt"), sitze), 0, 2);
    // One key per seat; this list and the dialog's member arrays hold four entries, so
    // AnzahlSpieler must not exceed 4.
    static constexpr std::array<const char*, 4> Kuerzel = {"&1", "&2", "&3", "&4"};
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        auto* name = new QLineEdit(vorgabe.Sitze.Namen[Platz(p)], sitze);
        // Also cuts a preset name that is longer than the limit.
        name->setMaxLength(MaxNamenLaenge);
        name->setObjectName(QStringLiteral("Name%1").arg(p));
        auto* platz = new QLabel(QStringLiteral("Platz %1:").arg(QLatin1String(Kuerzel[Platz(p)])), sitze);
        // Makes the digit in the label work: Alt with the seat's number moves the focus to its
        // name field.
        platz->setBuddy(name);
        raster->addWidget(platz, p, 0);
        raster->addWidget(name, p, 1);
        Namen[Platz(p)] = name;
        // Seat 1 gets only a name, so its entries in Arten and Mitspielen stay null. Art(1) and
        // SpieltMit(1) return null, and Wahl starts these fields at seat 2.
        if (p == 1) {
            raster->addWidget(new QLabel(QStringLiteral("Mensch (Sie)"), sitze), p, 2);
            continue;
        }
        auto* art = new QComboBox(sitze);
        // The order must match the constants Mensch and Computer, which are used as indexes of
        // this box when presetting and in Wahl.
        art->addItem(QStringLiteral("Mensch"));
        art->addItem(QStringLiteral("Computer"));
        art->setCurrentIndex(vorgabe.Sitze.Automatisch[Platz(p) - 1] ? Computer : Mensch);
        art->setObjectName(QStringLiteral("Art%1").arg(p));
        art->setAccessibleName(QStringLiteral("Wer spielt auf Platz %1").arg(p));
        auto* mit = new QCheckBox(QStringLiteral("spielt mit"), sitze);
        mit->setChecked(vorgabe.Sitze.SpieltMit[Platz(p) - 1]);
        mit->setObjectName(QStringLiteral("SpieltMit%1").arg(p));
        raster->addWidget(art, p, 2);
        raster->addWidget(mit, p, 3);
        Arten[Platz(p)] = art;
        Mitspielen[Platz(p)] = mit;
    }
    spalte->addWidget(sitze);

    // Strength and pace side by side, each a row of choices with its own key.
    auto* wahlen = new QHBoxLayout;
    // Builds a titled box of radio buttons in which each button's id is its position in the list.
    // The returned group belongs to the box and so lives as long as the dialog. A preset outside
    // the list leaves no button checked.
    auto gruppe = [this, wahlen](const QString& titel, const std::vector<QString>& texte, int gewaehlt) {
        auto* kasten = new QGroupBox(titel, this);
        auto* reihe = new QVBoxLayout(kasten);
        auto* knoepfe = new QButtonGroup(kasten);
        for (int i = 0; i < static_cast<int>(texte.size()); ++i) {
            auto* r = new QRadioButton(texte[static_cast<std::size_t>(i)], kasten);
            r->setChecked(i == gewaehlt);
            knoepfe->addButton(r, i);
            reihe->addWidget(r);
        }
        wahlen->addWidget(kasten);
        return knoepfe;
    };
    Staerken = gruppe(QString::fromUtf8("Computer spielen"),
                      {QStringLiteral("&Klassisch"), QStringLiteral("S&tark – denkt voraus")},
                      vorgabe.Computer == Staerke::Stark ? 1 : 0);
    // Here the ids stand for the numeric values of Tempo: Wahl casts the checked id straight back,
    // so these texts must follow the order of that enum.
    Tempi = gruppe(QStringLiteral("Tempo"),
                   {QString::fromUtf8("&Gemächlich"), QString::fromUtf8("&Zügig"), QStringLiteral("S&ofort")},
                   static_cast<int>(vorgabe.Gangart));
    spalte->addLayout(wahlen);

    Meldungen = new QCheckBox(QStringLiteral("&Meldungen im Spielverlauf"), this);
    Meldungen->setChecked(vorgabe.MeldungenImVerlauf);
    spalte->addWidget(Meldungen);
    auto* erklaerung = new QLabel(
        QString::fromUtf8(
            "Berichte des Spiels erscheinen im Spielverlauf neben dem Brett statt in einem Fenster, "
            "das Sie wegklicken müssen."),
        this);
    erklaerung->setWordWrap(true);
    erklaerung->setIndent(20);
    spalte->addWidget(erklaerung);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    SpielenKnopf = knoepfe->addButton(QStringLiteral("&Spielen"), QDialogButtonBox::AcceptRole);
    SpielenKnopf->setDefault(true);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);

    // Wide enough for its caption; on a small screen the font gives way until it fits.
    // Not adjustSize, which keeps a window within two thirds of the screen and squeezes the rows.
    auto einpassen = [this, gruss, sitze, spalte] {
        setMinimumWidth(Titelbreite(windowTitle(), this));
        // A wrapping label would settle for a narrow width and grow tall, so it is made at least
        // as wide as the seat table.
        gruss->setMinimumWidth(sitze->sizeHint().width());
        // Makes the layout take in the new font and minimum widths before the sizes below are
        // read.
        spalte->activate();
        // The height depends on the width because of the wrapping texts, so the width is settled
        // first and the matching height asked for afterwards.
        const int breite = std::max(minimumWidth(), sizeHint().width());
        resize(breite,
               spalte->hasHeightForWidth() ? spalte->totalHeightForWidth(breite) : sizeHint().height());
    };
    // Every choice by a key of its own: the ones without a letter take the first free one.
    std::vector<QWidget*> waehlbar;
    // The focus chain is a ring through all the child widgets and ends back at the dialog. This
    // has to run after the last button is added, or that button would be left out.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (qobject_cast<QAbstractButton*>(w)) waehlbar.push_back(w);
    TastenVergeben(waehlbar);
    einpassen();
    const double zoom = Dialogzoom(besitzer);
    // The size is divided by the zoom to get it at zoom 1: 900 by 600 at 1.5 becomes 600 by 400.
    // If the limit returned is below the current zoom, the font is set smaller and the dialog
    // measured again, since its widths came from the larger font.
    const double grenze = ZoomBisZumSchirmrand(besitzer, size() / zoom);
    if (grenze < zoom) {
        setFont(Dialogschrift(besitzer, grenze));
        einpassen();
    }
}

void Willkommensdialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Without a place over the board the position is left to the window system.
    if (const std::optional<QPoint> ort = OrtUeberDemBrett(parentWidget(), size())) move(*ort);
    TitelknoepfeSetzen(this);
}

QLineEdit* Willkommensdialog::Name(int p) const {
    return Namen[Platz(p)];
}
QComboBox* Willkommensdialog::Art(int p) const {
    return Arten[Platz(p)];
}
QCheckBox* Willkommensdialog::SpieltMit(int p) const {
    return Mitspielen[Platz(p)];
}

Willkommenswahl Willkommensdialog::Wahl() const {
    Willkommenswahl w;
    for (int p = 1; p <= AnzahlSpieler; ++p) w.Sitze.Namen[Platz(p)] = Namen[Platz(p)]->text();
    for (int p = 2; p <= AnzahlSpieler; ++p) {
        w.Sitze.SpieltMit[Platz(p) - 1] = Mitspielen[Platz(p)]->isChecked();
        w.Sitze.Automatisch[Platz(p) - 1] = Arten[Platz(p)]->currentIndex() == Computer;
    }
    // Id 1 is the second text of the strength group; anything else, even no checked button, means
    // Klassisch.
    w.Computer = Staerken->checkedId() == 1 ? Staerke::Stark : Staerke::Klassisch;
    // checkedId is -1 when nothing is checked; the max turns that into the first pace instead of
    // an invalid Tempo.
    w.Gangart = static_cast<Tempo>(std::max(0, Tempi->checkedId()));
    w.MeldungenImVerlauf = Meldungen->isChecked();
    return w;
}

bool WillkommenZeigen(Hauptfenster& fenster) {
    if (ProgrammEndet()) return false;
    Willkommensdialog d(Willkommensvorgabe(), &fenster);
    // exec runs its own event loop, in which the program may be told to end, so the question is
    // asked again even after an acceptance. Nothing has been stored up to here, so leaving keeps
    // everything as it was.
    if (d.exec() != QDialog::Accepted || ProgrammEndet()) return false;
    const Willkommenswahl w = d.Wahl();
    // Pace and strength as the menu keeps them, the reports beside them.
    TempoSetzen(w.Gangart);
    Vorlieben().TempoMerken(w.Gangart);
    StaerkeWaehlen(w.Computer);
    MeldungenImVerlaufSetzen(w.MeldungenImVerlauf);
    // Writes the choice to the INI file for later starts, while the call before it is given the
    // same value for the running program.
    MeldungenSpeichern(w.MeldungenImVerlauf);
    ErsteMitspielerFestlegen(w.Sitze);
    return true;
}
