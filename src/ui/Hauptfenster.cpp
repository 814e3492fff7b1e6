// The main window's message handling.
#include "ui/Hauptfenster.h"

#include "ui/Netzsitzung.h"

#include "computer/Staerke.h"
#include "platform/Port.h"

#include "model/Spielstand.h"
#include "shell/Befehle.h"
#include "shell/Geometrie.h"
#include "shops/Feldauskunft.h"
#include "turn/Tempo.h"
#include "ui/Bilder.h"
#include "ui/Kasinofenster.h"
#include "ui/Menue.h"
#include "ui/Pause.h"
#include "ui/Spielverlauf.h"
#include "ui/Statusleiste.h"
#include "ui/Vorlieben.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QListView>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {
constexpr int KnopfBreite = 130;
constexpr int KnopfHoehe = 30;
// The largest screen the fixed layout was made for; larger ones get a window that can grow.
constexpr QSize GroessterFesterSchirm(800, 600);
// A zoom that fits the window may go beyond the steps of the commands on very large screens.
constexpr double GroessterPassenderZoom = 8.0;
// The smallest type of the field names that a window which can grow shows, in device pixels.
constexpr double LesbareNamenPixel = 9.0;
// Page pixels kept between a panel held in view and the window's edge.
constexpr int Blickrand = 4;

QRect KnopfSeite() {
    return QRect(Skaliert(WuerfelknopfLage.x), Skaliert(WuerfelknopfLage.y), KnopfBreite, KnopfHoehe);
}

// Board, legend, dice panel and button with the board's margin round them.
QSize Inhaltsgroesse() {
    const QRect brett(BrettUrsprung, BrettUrsprung, Skaliert(BrettGroesse), Skaliert(BrettGroesse));
    const QRect legende(QPoint(Skaliert(LegendeLage.x), Skaliert(LegendeLage.y)),
                        QSize(LegendeBreite, LegendeHoehe));
    const QRect wuerfel(QPoint(Skaliert(WuerfelfeldLage.x), Skaliert(WuerfelfeldLage.y)),
                        QSize(WuerfelfeldGroesse, WuerfelfeldGroesse));
    const QRect alles = brett.united(legende).united(wuerfel).united(KnopfSeite());
    return QSize(alles.right() + 1 + BrettUrsprung, alles.bottom() + 1 + BrettUrsprung);
}

QPoint Gerundet(QPointF p) {
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}
} // namespace

Spielflaeche::Spielflaeche(Hauptfenster* fenster) : QWidget(fenster), Fenster(fenster) {
    // The window paints all of its area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Spielflaeche::paintEvent(QPaintEvent* e) {
    Brettansicht& a = Fenster->Ansicht();
    if (!a.Erzeugt()) return;
    {
        QPainter maler(this);
        a.Malen(maler, e->region(), Fenster->Lage());
    }
    FensterGemalt();
}

bool Spielflaeche::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    auto* hilfe = static_cast<QHelpEvent*>(e);
    const auto seite = Brettpunkt(hilfe->pos());
    const int treffer = seite && Fenster->Ansicht().Erzeugt() ? FeldAnPunkt(seite->x(), seite->y()) : 0;
    const QString text = Auskunft(treffer);
    if (text.isEmpty()) {
        QToolTip::hideText();
        e->ignore();
    } else {
        // Shown while the pointer stays on that field, so that the next field brings its own.
        QToolTip::showText(hilfe->globalPos(), text, this,
                           Fenster->Lage().Client(Brettansicht::Trefferflaeche(treffer)));
    }
    return true;
}

std::optional<QPoint> Spielflaeche::Brettpunkt(QPointF client) const {
    const QPoint seite = Gerundet(Fenster->Lage().SeitenPunkt(client));
    // The dice panel may lie over the board, kept in view: it tells nothing of what lies under it. Clicks
    // reach the field under it, which scrolling shows.
    if (Brettansicht::Wuerfelflaeche(Fenster->Lage()).contains(seite)) return std::nullopt;
    return seite;
}

void Spielflaeche::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        Fenster->Doppelklick(Gerundet(Fenster->Lage().SeitenPunkt(e->position())));
}

void Spielflaeche::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton)
        Fenster->Rechtsklick(Gerundet(Fenster->Lage().SeitenPunkt(e->position())));
}

Hauptfenster::Hauptfenster(QSize bildschirm)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      Schirm(bildschirm) {
    setWindowTitle(QStringLiteral("Kaufrado  1.02"));
    Rolle = new QScrollArea(this);
    Rolle->setFrameShape(QFrame::NoFrame);
    Rolle->setFocusPolicy(Qt::NoFocus);
    Rolle->setWidgetResizable(false);
    Rolle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The client area shows the board's green behind the scroll bars, too.
    QPalette gruen = Rolle->palette();
    gruen.setColor(QPalette::Window, QColor(Fenstergruen));
    Rolle->setPalette(gruen);
    Client = new Spielflaeche(this);
    Rolle->setWidget(Client);
    Rolle->viewport()->installEventFilter(this);
    for (QScrollBar* leiste : {Rolle->horizontalScrollBar(), Rolle->verticalScrollBar()})
        connect(leiste, &QScrollBar::valueChanged, this, [this] { WuerfelImBlick(); });
    setCentralWidget(Rolle);
    MenueAufbauen();
    MenueTakt.setInterval(100);
    connect(&MenueTakt, &QTimer::timeout, this, &Hauptfenster::MenueVorbereiten);
    Statusanzeige = new Statusleiste(this);
    setStatusBar(Statusanzeige);
    Verlaufsfenster = new Spielverlauf(BrettAnsicht, this);
    Menuepunkte.insert(Nummer(Befehl::Spielverlauf), Verlaufsfenster->MenuepunktEinfuegen(AnsichtMenue));
    BrettAnsicht.SpaeterZeichnen = [this](const QRect& r) {
        NeuMalen(r);
        Statusanzeige->Aktualisieren();
    };
    BrettAnsicht.SofortZeichnen = [this] {
        NeuMalen(QRect());
        Statusanzeige->Aktualisieren();
    };
    // A person's throw tumbles, except at the pace without pauses.
    BrettAnsicht.WuerfelRollen = [] { return AktuellesTempo() != Tempo::Sofort && !Aktiver().Automatisch; };
    const Vorliebenwerte vorlieben = VorliebenLesen();
    TempoSetzen(vorlieben.Gangart);
    StaerkeSetzen(vorlieben.Computer);
    MeldungenImVerlaufSetzen(vorlieben.MeldungenImVerlauf);
    FarbpaletteSetzen(vorlieben.Farbenblind ? Farbpalette::Farbenblind : Farbpalette::Klassisch);
    Klaenge.Einschalten(vorlieben.Klaenge);

    BrettAnsicht.SpielfeldErzeugen(bildschirm);
    Seitengroesse = Inhaltsgroesse();
    // The "&Würfeln" button of the board view's set-up, once the surfaces exist.
    Knopf = new QPushButton(Client);
    Knopf->setText(QString::fromUtf8("&Würfeln"));
    // Alt+W is the accelerator's, and Space must never press a focused button instead of throwing.
    Knopf->setShortcut(QKeySequence());
    Knopf->setFocusPolicy(Qt::NoFocus);
    Knopf->setGeometry(KnopfSeite());
    Knopfschrift = Knopf->font();
    connect(Knopf, &QPushButton::clicked, this, [this] {
        if (Netz)
            AusDerHauptschleife([this] { Netz->Wuerfeln(-1); });
        else
            AusDerHauptschleife(WuerfelKnopfGeklickt);
    });
    Hauptfenster::WuerfelKnopfSetzen(true); // this class's own, as the constructor runs
    Anschliessen(static_cast<Rahmenport*>(this));
    Anschliessen(static_cast<Vorliebenport*>(this));
    Anschliessen(&BrettAnsicht);
    Anschliessen(&Klaenge);
}

Hauptfenster::~Hauptfenster() {
    Loesen(&Klaenge);
    Loesen(&BrettAnsicht);
    Loesen(static_cast<Vorliebenport*>(this));
    Loesen(static_cast<Rahmenport*>(this));
}

void Hauptfenster::MenueAufbauen() {
    for (const Menuespalte& spalte : MenueVon(QStringLiteral("HauptMenu"))) {
        QMenu* menue = menuBar()->addMenu(spalte.Titel);
        Hauptmenues << menue;
        connect(menue, &QMenu::aboutToShow, this, &Hauptfenster::MenueVorbereiten);
        // A menu opened during a move follows the game while it stays open, so that it offers the
        // commands once the move has ended.
        connect(menue, &QMenu::aboutToShow, &MenueTakt, qOverload<>(&QTimer::start));
        connect(menue, &QMenu::aboutToHide, &MenueTakt, &QTimer::stop);
        MenuepunkteAnlegen(menue, spalte.Punkte);
        // The view menu follows the settings.
        if (std::any_of(spalte.Punkte.begin(), spalte.Punkte.end(),
                        [](const Menueeintrag& p) { return p.Befehl == Nummer(Befehl::Mitspieler); }))
            AnsichtsmenueAufbauen();
    }
    if (!AnsichtMenue) AnsichtsmenueAufbauen();
}

void Hauptfenster::MenuepunkteAnlegen(QMenu* menue, const std::vector<Menueeintrag>& punkte) {
    for (const Menueeintrag& p : punkte) {
        if (!p.Unterpunkte.empty()) {
            QMenu* unter = menue->addMenu(p.Text);
            MenuepunkteAnlegen(unter, p.Unterpunkte);
            // A submenu whose items all carry check marks is a choice of one.
            const QList<QAction*> punkte = unter->actions();
            if (std::all_of(punkte.begin(), punkte.end(),
                            [](const QAction* a) { return a->isCheckable(); })) {
                auto* wahl = new QActionGroup(unter);
                for (QAction* a : punkte) wahl->addAction(a);
            }
            continue;
        }
        if (p.Befehl == 0) {
            menue->addSeparator();
            continue;
        }
        QAction* a = menue->addAction(p.Text);
        a->setData(p.Befehl);
        a->setCheckable(p.Haken);
        // The item's key works while the item is enabled, which the window keeps up to date.
        a->setShortcut(p.Taste);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setStatusTip(p.Tipp);
        const int befehl = p.Befehl;
        connect(a, &QAction::triggered, this, [this, befehl, a] {
            if (befehl == BefehlKlaenge)
                KlaengeUmschalten();
            else if (befehl == BefehlFarbenblind)
                FarbenblindUmschalten();
            else if (befehl == BefehlNetzAnbieten || befehl == BefehlNetzBeitreten)
                AusDerHauptschleife([this, befehl] {
                    const auto& dialog = befehl == BefehlNetzAnbieten ? NetzAnbieten : NetzBeitreten;
                    if (dialog) dialog();
                });
            else if (befehl == BefehlNetzVerlassen)
                AusDerHauptschleife([this] {
                    if (Netz && Netz->VerlassenFragen()) NetzspielVerlassen();
                });
            else if (Netz)
                AusDerHauptschleife([this, befehl] { Netz->Befehl(befehl); });
            else if (BefehlLaeuft() && ImZugFrei(static_cast<Befehl>(befehl)))
                Ausfuehren([befehl] { MenueBefehl(static_cast<Befehl>(befehl)); });
            else
                AusDerHauptschleife([befehl] { MenueBefehl(static_cast<Befehl>(befehl)); });
            // The check mark follows the option, not the click.
            if (a->isCheckable()) MenueVorbereiten();
        });
        Menuepunkte.insert(befehl, a);
    }
}

void Hauptfenster::AnsichtsmenueAufbauen() {
    const std::vector<Beschleunigertaste>& tasten = BeschleunigerVon(QStringLiteral("Ansicht"));
    for (const Menuespalte& spalte : MenueVon(QStringLiteral("AnsichtMenu"))) {
        AnsichtMenue = menuBar()->addMenu(spalte.Titel);
        connect(AnsichtMenue, &QMenu::aboutToShow, this, &Hauptfenster::MenueVorbereiten);
        for (const Menueeintrag& p : spalte.Punkte) {
            if (p.Befehl == 0) {
                AnsichtMenue->addSeparator();
                continue;
            }
            QAction* a = AnsichtMenue->addAction(p.Text);
            a->setData(p.Befehl);
            a->setCheckable(p.Haken);
            QList<QKeySequence> eigene;
            for (const Beschleunigertaste& t : tasten)
                if (t.Befehl == p.Befehl) eigene << t.Taste;
            // The menu shows the keys; the window's own actions take them, also while the menu is gray.
            a->setShortcuts(eigene);
            a->setShortcutContext(Qt::WidgetShortcut);
            const int befehl = p.Befehl;
            connect(a, &QAction::triggered, this, [this, befehl] { AnsichtBefehl(befehl); });
            Menuepunkte.insert(befehl, a);
        }
    }
    for (const Beschleunigertaste& t : tasten) {
        auto* a = new QAction(this);
        a->setShortcut(t.Taste);
        a->setShortcutContext(Qt::WindowShortcut);
        const int befehl = t.Befehl;
        connect(a, &QAction::triggered, this, [this, befehl] { AnsichtBefehl(befehl); });
        addAction(a);
    }
}

void Hauptfenster::MenueVorbereiten() {
    const MenueZustand z = Netz ? MenueSperren(false) : MenueOeffnen();
    for (Befehl befehl : MenueBefehle)
        if (QAction* a = Menuepunkt(befehl))
            a->setEnabled(Netz ? Netz->Frei(Nummer(befehl)) : z.IstFrei(befehl));
    if (QAction* a = Menuepunkt(BefehlNetzAnbieten)) a->setEnabled(!Netz && z.IstFrei(Befehl::NeuesSpiel));
    if (QAction* a = Menuepunkt(BefehlNetzBeitreten)) a->setEnabled(!Netz && z.IstFrei(Befehl::NeuesSpiel));
    if (QAction* a = Menuepunkt(BefehlNetzVerlassen)) a->setEnabled(Netz != nullptr);
    if (Netz && Knopf) Knopf->setEnabled(Netz->KnopfFrei());
    MenueHaekchen(Nummer(Befehl::FragenStellen), z.FragenStellen);
    MenueHaekchen(Nummer(Befehl::GeldImUrlaub), z.GeldImUrlaub);
    MenueHaekchen(Nummer(Befehl::AutodialogeZeigen), z.AutodialogeZeigen);
    MenueHaekchen(Nummer(Befehl::Gemaechlich), z.Tempo == Tempo::Gemaechlich);
    MenueHaekchen(Nummer(Befehl::Zuegig), z.Tempo == Tempo::Zuegig);
    MenueHaekchen(Nummer(Befehl::Sofort), z.Tempo == Tempo::Sofort);
    MenueHaekchen(Nummer(Befehl::Klassisch), z.Staerke == Staerke::Klassisch);
    MenueHaekchen(Nummer(Befehl::Stark), z.Staerke == Staerke::Stark);
    MenueHaekchen(Nummer(Befehl::MeldungenImVerlauf), z.MeldungenImVerlauf);
    MenueHaekchen(BefehlKlaenge, Klaenge.Eingeschaltet());
    MenueHaekchen(BefehlFarbenblind, AktuelleFarbpalette() == Farbpalette::Farbenblind);
    MenueHaekchen(Nummer(Befehl::AnFensterAnpassen), !GewaehlterZoom.has_value());
    MenueHaekchen(Nummer(Befehl::Vollbild), isFullScreen());
}

void Hauptfenster::KlaengeUmschalten() {
    Klaenge.Einschalten(!Klaenge.Eingeschaltet());
    KlaengeSpeichern(Klaenge.Eingeschaltet());
}

void Hauptfenster::FarbenblindUmschalten() {
    const bool an = AktuelleFarbpalette() != Farbpalette::Farbenblind;
    FarbpaletteSetzen(an ? Farbpalette::Farbenblind : Farbpalette::Klassisch);
    FarbenblindSpeichern(an);
    BrettAnsicht.FarbenErneuern();
    Statusanzeige->Aktualisieren();
    Verlaufsfenster->ChronikGeaendert();
    Verlaufsfenster->Liste()->viewport()->update();
}

void Hauptfenster::TempoMerken(Tempo t) {
    TempoSpeichern(t);
}

void Hauptfenster::StaerkeMerken(Staerke s) {
    StaerkeSpeichern(s);
}

void Hauptfenster::MeldungenMerken(bool imVerlauf) {
    MeldungenSpeichern(imVerlauf);
}

void Hauptfenster::Eilen() {
    if (BefehlLaeuft()) ComputerZugEilen();
}

void Hauptfenster::BeschleunigerLaden() {
    for (const Beschleunigertaste& t : BeschleunigerVon(QStringLiteral("Kaufrado"))) {
        auto* a = new QAction(this);
        a->setShortcut(t.Taste);
        a->setShortcutContext(Qt::WindowShortcut);
        // The key's own meaning, never the menu item with the same number.
        const auto befehl = static_cast<Beschleunigerbefehl>(t.Befehl);
        const bool leertaste = t.Taste == QKeySequence(Qt::Key_Space);
        connect(a, &QAction::triggered, this, [this, befehl, leertaste] {
            if (Netz && befehl == Beschleunigerbefehl::Wuerfeln)
                return AusDerHauptschleife([this, leertaste] { Netz->Wuerfeln(leertaste ? 0 : 1); });
            if (befehl == Beschleunigerbefehl::Wuerfeln) Eilen();
            AusDerHauptschleife([befehl] { Beschleuniger(befehl); });
        });
        addAction(a);
    }
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    connect(escape, &QAction::triggered, this, &Hauptfenster::Eilen);
    addAction(escape);
    MenueVorbereiten();
}

void Hauptfenster::Ausfuehren(const std::function<void()>& befehl) {
    if (ProgrammEndet()) return;
    struct Zaehlen {
        int& t;
        explicit Zaehlen(int& t) : t(t) { ++t; }
        ~Zaehlen() { --t; }
    } zaehlen(Befehlstiefe);
    befehl();
    // The items' keys follow what the menu would offer now (Strg+Z only with a step to take back).
    if (Befehlstiefe == 1) MenueVorbereiten();
}

void Hauptfenster::AusDerHauptschleife(const std::function<void()>& befehl) {
    // Keys, button and menu reach the window also inside pauses, boxes and dialogs; only the main loop
    // may start a command, as it alone translated accelerators.
    if (BefehlLaeuft()) return;
    Ausfuehren(befehl);
}

double Hauptfenster::LesbarerZoom() const {
    // The fixed window shows the layout as it was made for its screen.
    if (Fest) return KleinsterZoom;
    const double namen = FeldnamenPixel * Massstab * Client->devicePixelRatioF();
    return std::clamp(LesbareNamenPixel / namen, KleinsterZoom, GroessterZoom);
}

double Hauptfenster::WirksamerZoom() const {
    if (GewaehlterZoom) return *GewaehlterZoom;
    // Fitting a small window may go below the legible names: it is the person's choice of window.
    const double z = PassenderZoom(Seitengroesse, Rolle->maximumViewportSize());
    return std::clamp(z, KleinsterZoom / 2, GroessterPassenderZoom);
}

void Hauptfenster::Anordnen() {
    const double zoom = WirksamerZoom();
    const QSize raum = Rolle->maximumViewportSize();
    const QSize seite = Darstellung(Seitengroesse, zoom, 1.0, raum).Clientgroesse();
    // Scroll bars only where the page does not fit; the viewport they leave follows with its own resize.
    const bool passt = seite.width() <= raum.width() && seite.height() <= raum.height();
    Client->resize(passt ? raum : seite.expandedTo(Rolle->viewport()->size()));
    Darstellen = Darstellung(Seitengroesse, zoom, Client->devicePixelRatioF(), Client->size(), !Fest);
    WuerfelImBlick();
    QFont schrift = Knopfschrift;
    if (zoom != 1.0) {
        if (Knopfschrift.pixelSize() > 0)
            schrift.setPixelSize(std::max(1, AufPixel(Knopfschrift.pixelSize(), zoom)));
        else
            schrift.setPointSizeF(Knopfschrift.pointSizeF() * zoom);
    }
    Knopf->setFont(schrift);
    if (Kasinofenster* k = OffenesKasinofenster(); k && k->parentWidget() == Client) KasinoEinpassen(k);
    Client->update();
}

void Hauptfenster::WuerfelImBlick() {
    // A page larger than the window carries the dice and their button along its visible part, over the board
    // where need be: the next throw is always at hand.
    const QRect block = Brettansicht::WuerfelflaecheImLayout().united(KnopfSeite());
    const QRect sichtbar(-Client->pos(), Rolle->viewport()->size());
    const QPoint oben = Gerundet(Darstellen.SeitenPunkt(sichtbar.topLeft()));
    const QPoint unten = Gerundet(Darstellen.SeitenPunkt(sichtbar.bottomRight() + QPoint(1, 1)));
    const auto schieben = [](int anfang, int ende, int von, int bis) {
        int d = 0;
        if (ende + Blickrand > bis) d = bis - Blickrand - ende;
        if (anfang + d - Blickrand < von) d = von + Blickrand - anfang;
        return d;
    };
    const QPoint versatz(schieben(block.left(), block.right() + 1, oben.x(), unten.x()),
                         schieben(block.top(), block.bottom() + 1, oben.y(), unten.y()));
    if (versatz != Darstellen.Wuerfelversatz()) {
        // What lay under the panel shows again, and the panel at its new place.
        const QRect vorher = Brettansicht::Wuerfelflaeche(Darstellen);
        Darstellen.WuerfelversatzSetzen(versatz);
        Client->update(Darstellen.Client(QRegion(vorher) + Brettansicht::Wuerfelflaeche(Darstellen)));
    }
    const QRect knopf = KnopfSeite().translated(versatz);
    const QPoint links = Darstellen.ClientOrt(knopf.left(), knopf.top());
    const QPoint rechts = Darstellen.ClientOrt(knopf.right() + 1, knopf.bottom() + 1);
    Knopf->setGeometry(QRect(links, rechts - QPoint(1, 1)));
}

void Hauptfenster::KasinoEinpassen(Kasinofenster* k) {
    k->Darstellen(Darstellen);
}

void Hauptfenster::NeuMalen(const QRect& r) {
    QRegion seite = BrettAnsicht.Veraendert();
    if (!r.isNull()) seite += r;
    // The dice panel's changes where the window holds it.
    if (const QPoint v = Darstellen.Wuerfelversatz(); v != QPoint())
        seite += seite.intersected(Brettansicht::WuerfelflaecheImLayout()).translated(v);
    if (!seite.isEmpty()) Client->update(Darstellen.Client(seite));
}

void Hauptfenster::ZoomSetzen(std::optional<double> zoom) {
    if (zoom) zoom = std::clamp(*zoom, LesbarerZoom(), GroessterZoom);
    GewaehlterZoom = zoom;
    MenueHaekchen(Nummer(Befehl::AnFensterAnpassen), !GewaehlterZoom.has_value());
    Anordnen();
}

void Hauptfenster::AnsichtBefehl(int nummer) {
    const auto befehl = static_cast<Befehl>(nummer);
    switch (befehl) {
    case Befehl::Groesser:
        GewaehlterZoom = NaechsterZoom(WirksamerZoom(), 1);
        break;
    case Befehl::Kleiner:
        // Not below the legible names, nor larger than it was.
        GewaehlterZoom =
            std::max(NaechsterZoom(WirksamerZoom(), -1), std::min(LesbarerZoom(), WirksamerZoom()));
        break;
    case Befehl::Originalgroesse:
        // On a large screen no smaller than the names stay legible.
        GewaehlterZoom = std::max(1.0, LesbarerZoom());
        break;
    case Befehl::AnFensterAnpassen:
        GewaehlterZoom.reset();
        break;
    case Befehl::Vollbild:
        if (isFullScreen()) {
            if (VorVollbildMaximiert)
                showMaximized();
            else
                showNormal();
            if (Fest) {
                setFixedSize(VorVollbildGroesse);
                move(Sollflaeche.topLeft());
            }
        } else {
            VorVollbildMaximiert = isMaximized();
            VorVollbildGroesse = size();
            // The fixed window of a small screen may take the whole screen while it is full screen.
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            showFullScreen();
        }
        break;
    default:
        return;
    }
    MenueHaekchen(Nummer(Befehl::AnFensterAnpassen), !GewaehlterZoom.has_value());
    MenueHaekchen(705, isFullScreen());
    Anordnen();
}

void Hauptfenster::Doppelklick(QPoint punkt) {
    if (Netz) return Netz->Doppelklick(FeldAnPunkt(punkt.x(), punkt.y()));
    Ausfuehren([punkt] { ::Doppelklick(FeldAnPunkt(punkt.x(), punkt.y())); });
}

void Hauptfenster::Rechtsklick(QPoint punkt) {
    if (Netz) return Netz->Rechtsklick(FeldAnPunkt(punkt.x(), punkt.y()));
    Ausfuehren([punkt] { ::Rechtsklick(FeldAnPunkt(punkt.x(), punkt.y())); });
}

Netzsitzung& Hauptfenster::NetzspielBeginnen(const Netzspielstand& stand) {
    NetzspielVerlassen();
    Netz = std::make_unique<Netzsitzung>(*this, stand);
    Netz->Beendet = [this] { NetzspielVerlassen(); };
    Netz->Beginnen();
    MenueVorbereiten();
    return *Netz;
}

void Hauptfenster::NetzspielVerlassen() {
    if (!Netz) return;
    // Deleted from the main loop: the session may be inside one of its own handlers.
    Netz.release()->deleteLater();
    QTimer::singleShot(0, this, [this] {
        BrettAnsicht.SpielstandZeigen();
        Chronikansicht().ChronikGeaendert();
        Statusanzeige->Ereignis(QString());
        MenueVorbereiten();
    });
}

void Hauptfenster::WuerfelKnopfSetzen(bool frei) {
    Knopf->setEnabled(frei);
    Knopf->show();
    Knopf->repaint();
}

void Hauptfenster::MenueHaekchen(int befehl, bool an) {
    if (QAction* a = Menuepunkte.value(befehl)) a->setChecked(an);
}

void Hauptfenster::FensterAuffrischen() {
    NeuMalen(QRect());
}

void Hauptfenster::HauptfensterSchliessen() {
    Schliesst = true;
    ProgrammEndeEinleiten();
    close();
}

void Hauptfenster::Statuszeile(const QString& text) {
    Statusanzeige->Ereignis(text);
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
    // The core decides: the exit question, or nothing while a piece moves or the casino is open. A Yes
    // closes the window from within this event, where a nested close() has no effect of its own.
    if (Netz && !Schliesst) {
        // The window's own game is not asked about: it waits in its autosave.
        if (!BefehlLaeuft() && Netz->VerlassenFragen()) {
            Netz.reset();
            Schliesst = true;
            ProgrammEndeEinleiten();
        }
    } else if (!Schliesst) {
        Ausfuehren(Schliessanfrage);
    }
    if (Schliesst)
        e->accept();
    else
        e->ignore();
}

void Hauptfenster::Platzieren(const QRect& flaeche, const Fensterzustand& gemerkt) {
    Sollflaeche = flaeche;
    GewaehlterZoom = gemerkt.Gemerkt ? gemerkt.Zoom : std::nullopt;
    Fest =
        Schirm.width() <= GroessterFesterSchirm.width() && Schirm.height() <= GroessterFesterSchirm.height();
    Seitengroesse = Inhaltsgroesse();
    if (Fest) {
        // The layout fills the screen it was made for: shown as it is, from the top left corner.
        if (!gemerkt.Gemerkt) GewaehlterZoom = 1.0;
        setFixedSize(flaeche.size());
        move(flaeche.topLeft());
        Anordnen();
        return;
    }
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setMinimumSize(320, 240);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Sollflaeche = QRect();
    if (gemerkt.Gemerkt && !gemerkt.Geometrie.isEmpty() && restoreGeometry(gemerkt.Geometrie)) {
        if (gemerkt.Zustand == Fensterzustand::Art::Vollbild) {
            VorVollbildMaximiert = isMaximized();
            setWindowState(Qt::WindowFullScreen);
        } else if (gemerkt.Zustand == Fensterzustand::Art::Maximiert) {
            setWindowState(Qt::WindowMaximized);
        }
    } else {
        // The first start on a large screen: the whole free area, and the board fills it.
        setGeometry(flaeche);
        setWindowState(Qt::WindowMaximized);
    }
    Anordnen();
}

void Hauptfenster::FestEinpassen() {
    if (isFullScreen()) return;
    const QSize rahmen = frameGeometry().size() - geometry().size();
    const QSize soll = Sollflaeche.size() - rahmen;
    if (size() != soll || minimumSize() != maximumSize()) {
        setFixedSize(soll);
        move(Sollflaeche.topLeft());
    }
}

void Hauptfenster::Zeigen() {
    show();
    Anordnen();
}

Fensterzustand Hauptfenster::Zustand() const {
    Fensterzustand z;
    z.Gemerkt = true;
    z.Geometrie = saveGeometry();
    z.Zustand = isFullScreen()  ? Fensterzustand::Art::Vollbild
                : isMaximized() ? Fensterzustand::Art::Maximiert
                                : Fensterzustand::Art::Normal;
    z.Zoom = GewaehlterZoom;
    return z;
}

bool Hauptfenster::eventFilter(QObject* o, QEvent* e) {
    if (o == Rolle->viewport() && e->type() == QEvent::Resize) Anordnen();
    return QMainWindow::eventFilter(o, e);
}

bool Hauptfenster::event(QEvent* e) {
    const bool r = QMainWindow::event(e);
    // The frame is known once the window manager has framed the window: then the whole window,
    // frame included, takes the free area.
    if (Fest && Sollflaeche.isValid() && !isFullScreen() &&
        (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)) {
        QTimer::singleShot(0, this, [this] { FestEinpassen(); });
    }
    // A move to a screen of another pixel ratio draws everything afresh for it.
    if (e->type() == QEvent::ScreenChangeInternal) Anordnen();
    return r;
}
