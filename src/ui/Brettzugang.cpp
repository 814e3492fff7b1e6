// The board's keyboard places and its accessible tree.
#include "ui/Brettzugang.h"

#include "model/Spielstand.h"
#include "shops/Feldauskunft.h"
#include "ui/Brettansicht.h"
#include "ui/Hauptfenster.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <limits>
#include <memory>

namespace {
enum class Richtung { Links, Rechts, Oben, Unten };

// The nearest place in direction r, by the centres of the hit test's areas: first those that lie beside
// ziel across its whole side (the next field of a row, the area above a field), then any in that
// direction, the closer across the direction the better.
int Nachbar(int ziel, Richtung r) {
    const QRect von = Brettansicht::Trefferflaeche(ziel);
    int bestes = ziel;
    long bester = std::numeric_limits<long>::max();
    for (int t = 1; t <= LetztesZiel; ++t) {
        if (t == ziel) continue;
        const QRect z = Brettansicht::Trefferflaeche(t);
        const QPoint d = z.center() - von.center();
        const bool waagrecht = r == Richtung::Links || r == Richtung::Rechts;
        const int entlang =
            waagrecht ? (r == Richtung::Rechts ? d.x() : -d.x()) : (r == Richtung::Unten ? d.y() : -d.y());
        const int quer = waagrecht ? d.y() : d.x();
        if (entlang <= 0) continue;
        const bool daneben = waagrecht ? z.top() <= von.bottom() && z.bottom() >= von.top()
                                       : z.left() <= von.right() && z.right() >= von.left();
        const long wert = (daneben ? 0L : 1'000'000L) + entlang + 2L * std::abs(quer);
        if (wert < bester) {
            bester = wert;
            bestes = t;
        }
    }
    return bestes;
}

int Folge(int ziel, int schritt) {
    if (ziel > AnzahlFelder)
        return AnzahlFelder + 1 + (ziel - AnzahlFelder - 1 + schritt + AnzahlSpieler) % AnzahlSpieler;
    return 1 + (ziel - 1 + schritt + AnzahlFelder) % AnzahlFelder;
}
} // namespace

int Tastenziel(int ziel, Qt::Key taste) {
    if (ziel < 1 || ziel > LetztesZiel) ziel = 1;
    const int p = Spiel.AmZug;
    switch (taste) {
    case Qt::Key_Left:
        return Nachbar(ziel, Richtung::Links);
    case Qt::Key_Right:
        return Nachbar(ziel, Richtung::Rechts);
    case Qt::Key_Up:
        return Nachbar(ziel, Richtung::Oben);
    case Qt::Key_Down:
        return Nachbar(ziel, Richtung::Unten);
    case Qt::Key_PageDown:
        return Folge(ziel, 1);
    case Qt::Key_PageUp:
        return Folge(ziel, -1);
    case Qt::Key_Home:
        // A piece on its start place stands before field 1.
        return p >= 1 && p <= AnzahlSpieler && Spiel.Spieler[p].Position >= 1 ? Spiel.Spieler[p].Position : 1;
    case Qt::Key_End:
        return p >= 1 && p <= AnzahlSpieler ? AnzahlFelder + p : ziel;
    default:
        return 0;
    }
}

namespace {
std::function<void(const QAccessibleEvent&)>& Mithoerer() {
    static std::function<void(const QAccessibleEvent&)> hoerer;
    return hoerer;
}

void Melden(QAccessibleEvent& e) {
    if (Mithoerer()) Mithoerer()(e);
    QAccessible::updateAccessibility(&e);
}

class Brettzugang;

// One field, player area or the dice, as a screen reader sees it: its name from the same facts as the
// tooltip, and its place on the screen.
class Brettteil : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    Brettteil(Brettzugang* brett, int ziel) : Brett(brett), Ziel(ziel) {}

    void* interface_cast(QAccessible::InterfaceType art) override {
        return art == QAccessible::ActionInterface && Ziel != Wuerfelziel
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }
    // A reader's "press" is the double click, its "menu" the right click.
    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    QString localizedActionName(const QString& aktion) const override {
        if (aktion == pressAction()) return QStringLiteral("Markieren");
        if (aktion == showMenuAction()) return QStringLiteral("Bearbeiten");
        return {};
    }
    QStringList keyBindingsForAction(const QString& aktion) const override {
        if (aktion == pressAction()) return {QStringLiteral("Return")};
        if (aktion == showMenuAction()) return {QStringLiteral("Shift+F10")};
        return {};
    }
    void doAction(const QString& aktion) override;

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override {
        return Ziel == Wuerfelziel ? QAccessible::StaticText : QAccessible::ListItem;
    }
    QAccessible::State state() const override;

private:
    Brettzugang* Brett;
    int Ziel;
};

// The board's client area: a list of the places, whose names follow the game.
class Brettzugang : public QAccessibleWidget {
public:
    explicit Brettzugang(Spielflaeche* flaeche) : QAccessibleWidget(flaeche, QAccessible::List) {
        for (int z = 1; z <= Wuerfelziel; ++z) {
            auto* teil = new Brettteil(this, z);
            Kinder[static_cast<std::size_t>(z - 1)] = QAccessible::registerAccessibleInterface(teil);
        }
        // The names are compared after the board was painted: every change of the state repaints it. A
        // short wait lets the tumbling dice and a moving piece settle before the reader hears of them.
        Nachsehen.setSingleShot(true);
        Nachsehen.setInterval(120);
        QObject::connect(&Nachsehen, &QTimer::timeout, [this] { Abgleichen(); });
        Beobachter = std::make_unique<Malbeobachter>(this);
        flaeche->installEventFilter(Beobachter.get());
        Namen = AlleNamen();
    }
    ~Brettzugang() override {
        for (QAccessible::Id id : Kinder) QAccessible::deleteAccessibleInterface(id);
    }

    Spielflaeche* Flaeche() const { return static_cast<Spielflaeche*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("Spielbrett");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return Wuerfelziel; }
    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= Wuerfelziel) return nullptr;
        return QAccessible::accessibleInterface(Kinder[static_cast<std::size_t>(i)]);
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        for (int i = 0; i < Wuerfelziel; ++i)
            if (child(i) == kind) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int z = Flaeche()->ZielAn(Flaeche()->mapFromGlobal(QPoint(x, y)));
        return z >= 1 ? child(z - 1) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int z = Flaeche()->Fokusziel();
        return Flaeche()->hasFocus() && z >= 1 ? child(z - 1) : nullptr;
    }

    QString Name(int ziel) const {
        if (ziel == Wuerfelziel) {
            const auto& augen = Flaeche()->Ansicht().Inhalt().Augen;
            return Wuerfelname(augen[0], augen[1]);
        }
        return Zugangsname(ziel);
    }

private:
    class Malbeobachter : public QObject {
    public:
        explicit Malbeobachter(Brettzugang* b) : Brett(b) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) Brett->Nachsehen.start();
            return QObject::eventFilter(o, e);
        }

    private:
        Brettzugang* Brett;
    };

    std::array<QString, Wuerfelziel> AlleNamen() const {
        std::array<QString, Wuerfelziel> namen;
        for (int z = 1; z <= Wuerfelziel; ++z) namen[static_cast<std::size_t>(z - 1)] = Name(z);
        return namen;
    }
    // Tells the reader of the places whose names changed since it last heard of them.
    void Abgleichen() {
        const std::array<QString, Wuerfelziel> neu = AlleNamen();
        for (int i = 0; i < Wuerfelziel; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (neu[k] == Namen[k]) continue;
            QAccessibleEvent e(Flaeche(), QAccessible::NameChanged);
            e.setChild(i);
            Melden(e);
        }
        Namen = neu;
    }

    std::array<QAccessible::Id, Wuerfelziel> Kinder{};
    std::array<QString, Wuerfelziel> Namen;
    QTimer Nachsehen;
    std::unique_ptr<Malbeobachter> Beobachter;
};

bool Brettteil::isValid() const {
    return Brett->isValid();
}

QWindow* Brettteil::window() const {
    return Brett->window();
}

QAccessibleInterface* Brettteil::parent() const {
    return Brett;
}

QString Brettteil::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return Brett->Name(Ziel);
    case QAccessible::Description:
        // The tooltip, for a reader that asks for more.
        return Ziel == Wuerfelziel ? QString() : Auskunft(Ziel);
    default:
        return {};
    }
}

QRect Brettteil::rect() const {
    const Spielflaeche* f = Brett->Flaeche();
    const QRect r = f->Zielflaeche(Ziel);
    return QRect(f->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State Brettteil::state() const {
    QAccessible::State s;
    if (Ziel == Wuerfelziel) {
        s.readOnly = true;
        return s;
    }
    const Spielflaeche* f = Brett->Flaeche();
    // Scrolled out of the window on a zoomed page.
    s.offscreen = !f->visibleRegion().intersects(f->Zielflaeche(Ziel));
    s.focusable = true;
    s.focused = f->hasFocus() && f->Fokusziel() == Ziel;
    // A marked shop is what the buy, sell and level commands act on: the list's selection.
    s.selectable = Ziel <= AnzahlFelder && IstGeschaeft(Ziel);
    s.selected = s.selectable && Spiel.Feld[Ziel].Markiert;
    return s;
}

void Brettteil::doAction(const QString& aktion) {
    // From the main loop: a dialog that the click opens must not hold the reader's call.
    QPointer<Spielflaeche> f = Brett->Flaeche();
    const int ziel = Ziel;
    if (aktion == pressAction())
        QTimer::singleShot(0, f, [f, ziel] { f->Doppelklicken(ziel); });
    else if (aktion == showMenuAction())
        QTimer::singleShot(0, f, [f, ziel] { f->Rechtsklicken(ziel); });
}

QAccessibleInterface* BrettFabrik(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("Spielflaeche"))
        if (auto* f = qobject_cast<Spielflaeche*>(objekt)) return new Brettzugang(f);
    return nullptr;
}
} // namespace

void BrettzugangEinrichten() {
    static bool eingerichtet = false;
    if (eingerichtet) return;
    eingerichtet = true;
    QAccessible::installFactory(BrettFabrik);
}

void BrettfokusMelden(QWidget* brett, int ziel) {
    if (ziel < 1 || ziel > LetztesZiel) return;
    QAccessibleEvent e(brett, QAccessible::Focus);
    e.setChild(ziel - 1);
    Melden(e);
}

void BrettzugangMithoeren(std::function<void(const QAccessibleEvent&)> hoerer) {
    Mithoerer() = std::move(hoerer);
}
