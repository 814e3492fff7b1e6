// clang-format off
// kaufrado-fensterprobe: the real game window, driven line by line from standard input, for the tests that
// play one network game in several windows at once (each window a process of its own, as on several
// computers). It answers what a person would click and prints what the window shows.
//
//   kaufrado-fensterprobe [ARGUMENT]      ARGUMENT as the game's command line (a kaufrado:// invitation)
//   kaufrado-fensterprobe --netz ws://HOST:PORT CODE SITZ[,SITZ]   plays these seats of that game at once
//
// Commands, one per line; each prints "OK ..." or "FEHLER ..." when done:
//   sitze N,N | zuschauen   in the open join dialog: take these seats, or watch
//   knopf                   the dice button, once the server lets this window throw
//   zug                     a throw whose dialogs are declined, paid or acknowledged, until all is quiet
//   menue N                 the menu command N, once it is enabled
//   doppelklick F           a double click on field F
//   antwort WORT [TEXT]     the next dialog or box of the game: Ja, Nein, OK, Kaufen, NichtKaufen, Abbrechen,
//                           Zahlen, Ziehe, Bank, Noch, Beenden; OK TEXT types TEXT first; prints its text
//   abbild                  once nothing waits: the board's contents, "BRETT ..." lines, then "ENDE"
//   foto DATEI              the window (and an open dialog) as a PNG
//   chat TEXT               typed into the panel's chat line and sent
//   jetzt                   "Jetzt versuchen" on the banner of a dropped line
//   anbieten A,A,A,A PORT   in the offer dialog: the seats (hier, fern, klassisch, stark, leer), offered
//   warteraum [TEXT]        the waiting room's invitation and seats, once they contain TEXT
//   beginnen                "Spiel beginnen", once it is enabled
//   heimnetz [PORT]         in the join dialog: the first game of the home network (on PORT), connected to
//   druecke TEXT            the button with this text of the box on top
//   ende                    closes the window
// clang-format on
#include "chronik/Chronik.h"
#include "model/Spielstand.h"
#include "netz/Protokoll.h"
#include "shell/Sicherung.h"
#include "ui/Anwendung.h"
#include "ui/Bilder.h"
#include "ui/Dialogbauer.h"
#include "ui/Hauptfenster.h"
#include "ui/Kasinofenster.h"
#include "ui/Netzdialoge.h"
#include "ui/Netzsitzung.h"
#include "ui/QtPlattform.h"
#include "ui/Spielverlauf.h"
#include "ui/Statusleiste.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <optional>
#include <unistd.h>

namespace {
constexpr int Geduld = 60000;

void Ausgeben(const QString& zeile) {
    std::printf("%s\n", zeile.toUtf8().constData());
    std::fflush(stdout);
}

QString Farbe(QRgb c) {
    return c == 0 ? QStringLiteral("-") : QStringLiteral("%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

class Probe : public QObject {
public:
    explicit Probe(Anwendung& a) : App(a), Leser(STDIN_FILENO, QSocketNotifier::Read) {
        connect(&Leser, &QSocketNotifier::activated, this, [this] { Lesen(); });
        connect(&Takt, &QTimer::timeout, this, [this] { Weiter(); });
        Takt.start(20);
    }

private:
    Anwendung& App;
    QSocketNotifier Leser;
    QTimer Takt;
    QByteArray Puffer;
    std::deque<QString> Befehle;
    QElapsedTimer Seit; // since the first command in line was read
    QElapsedTimer Ruhe; // since the window is quiet
    bool Geworfen = false;
    QPointer<QWidget> Beantwortet;

    Hauptfenster& F() { return *App.Fenster(); }

    void Lesen() {
        char teil[4096];
        const ssize_t n = ::read(STDIN_FILENO, teil, sizeof teil);
        if (n <= 0) {
            Leser.setEnabled(false);
            return;
        }
        Puffer.append(teil, n);
        qsizetype z;
        while ((z = Puffer.indexOf('\n')) >= 0) {
            Befehle.push_back(QString::fromUtf8(Puffer.left(z)).trimmed());
            Puffer.remove(0, z + 1);
        }
    }

    // One command at a time, polled: each waits until the window is ready for it, then acts from a fresh
    // event. Nothing here waits in a loop of its own, since a dialog's loop may open on top of it.
    void Weiter() {
        if (Befehle.empty()) return;
        const QString zeile = Befehle.front();
        if (!Seit.isValid()) Seit.start();
        const std::optional<bool> erledigt = Versuchen(zeile);
        if (!erledigt) {
            if (Seit.elapsed() < Geduld) return;
            Ausgeben(QStringLiteral("FEHLER ") + zeile + QStringLiteral(" | Zeit abgelaufen"));
        }
        Befehle.pop_front();
        Seit.invalidate();
        Ruhe.invalidate();
    }

    QWidget* Dialog() const {
        if (QWidget* w = QApplication::activeModalWidget()) return w;
        // The casino table waits in a loop of its own, not modal.
        if (Kasinofenster* k = OffenesKasinofenster(); k && k->isVisible() && k->Wartet()) return k;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal()) return w;
        return nullptr;
    }

    bool Ruhig() {
        Netzsitzung* n = F().Netzspiel();
        return !Dialog() && !F().BefehlLaeuft() && (!n || n->Ruhig());
    }

    void Fertig(const QString& zeile, bool ok, const QString& text = {}) {
        Ausgeben((ok ? QStringLiteral("OK ") : QStringLiteral("FEHLER ")) + zeile +
                 (text.isEmpty() ? QString() : QStringLiteral(" | ") + text));
    }

    // Nothing while the command is not yet possible; else whether it was done.
    std::optional<bool> Versuchen(const QString& zeile) {
        const QStringList w = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString befehl = w.value(0);
        if (befehl == QStringLiteral("knopf")) {
            if (!F().WuerfelKnopf()->isEnabled() || !Ruhig()) return std::nullopt;
            Fertig(zeile, true);
            QTimer::singleShot(0, this, [this] { F().WuerfelKnopf()->click(); });
            return true;
        }
        if (befehl == QStringLiteral("zug")) {
            // A throw of chance: whatever it brings is declined, paid or acknowledged, until all is quiet.
            if (!Geworfen) {
                if (!F().WuerfelKnopf()->isEnabled() || !Ruhig()) return std::nullopt;
                Geworfen = true;
                QTimer::singleShot(0, this, [this] { F().WuerfelKnopf()->click(); });
                return std::nullopt;
            }
            if (QWidget* d = Dialog()) {
                Ruhe.invalidate();
                if (d != Beantwortet) {
                    Beantwortet = d;
                    if (QAbstractButton* k = Ablehnen(d)) QTimer::singleShot(0, k, &QAbstractButton::click);
                }
                return std::nullopt;
            }
            if (!Ruhig()) {
                Ruhe.invalidate();
                return std::nullopt;
            }
            if (!Ruhe.isValid()) Ruhe.start();
            if (Ruhe.elapsed() < 1000) return std::nullopt;
            Geworfen = false;
            Fertig(zeile, true);
            return true;
        }
        if (befehl == QStringLiteral("menue")) {
            const int n = w.value(1).toInt();
            QAction* a = F().Menuepunkt(n);
            if (!a || !a->isEnabled() || !Ruhig()) return std::nullopt;
            Fertig(zeile, true);
            QTimer::singleShot(0, this, [a] { a->trigger(); });
            return true;
        }
        if (befehl == QStringLiteral("doppelklick")) {
            if (!F().Netzspiel() || !Ruhig()) return std::nullopt;
            Fertig(zeile, true);
            F().Netzspiel()->Doppelklick(w.value(1).toInt());
            return true;
        }
        if (befehl == QStringLiteral("antwort")) {
            QWidget* d = Dialog();
            if (!d) return std::nullopt;
            bool ok = true;
            const auto [text, druecken] = Antworten(d, w.mid(1), ok);
            Fertig(zeile, ok, text);
            if (druecken) QTimer::singleShot(0, druecken, &QAbstractButton::click);
            return ok;
        }
        if (befehl == QStringLiteral("sitze") || befehl == QStringLiteral("zuschauen")) {
            QWidget* d = Dialog();
            if (!d || !d->findChild<QCheckBox*>()) return std::nullopt;
            bool ok = true;
            QAbstractButton* k = Beitreten(
                d, befehl == QStringLiteral("zuschauen") ? QStringList() : w.value(1).split(u','), ok);
            Fertig(zeile, ok);
            if (k) QTimer::singleShot(0, k, &QAbstractButton::click);
            return ok;
        }
        if (befehl == QStringLiteral("abbild")) {
            // Quiet for a moment: the last message of a step may still be on its way.
            if (!Ruhig()) {
                Ruhe.invalidate();
                return std::nullopt;
            }
            if (!Ruhe.isValid()) Ruhe.start();
            if (Ruhe.elapsed() < 400) return std::nullopt;
            Abbild();
            Fertig(zeile, true);
            return true;
        }
        if (befehl == QStringLiteral("foto")) {
            Fertig(zeile, Foto(w.value(1)));
            return true;
        }
        if (befehl == QStringLiteral("chat")) {
            // Typed into the panel's line and sent with Return, as a player does.
            QLineEdit* chat = F().Verlauf()->Chat();
            if (chat->isHidden()) return std::nullopt;
            // The panel opened as a player opens it in a small window.
            F().Verlauf()->show();
            chat->setText(zeile.section(QLatin1Char(' '), 1));
            Fertig(zeile, true);
            QTimer::singleShot(0, chat, &QLineEdit::returnPressed);
            return true;
        }
        if (befehl == QStringLiteral("anbieten")) {
            // The offer dialog's seats by their kinds' words (hier, fern, klassisch, stark, leer) and the
            // port.
            auto* d = F().findChild<Angebotsdialog*>();
            if (!d || !d->isVisible()) return std::nullopt;
            static const std::map<QString, Platzwahl> arten = {
                {QStringLiteral("hier"), Platzwahl::Hier},
                {QStringLiteral("fern"), Platzwahl::Fern},
                {QStringLiteral("klassisch"), Platzwahl::Klassisch},
                {QStringLiteral("stark"), Platzwahl::Stark},
                {QStringLiteral("leer"), Platzwahl::Leer}};
            const QStringList wahl = w.value(1).split(u',');
            const QList<QComboBox*> felder = d->findChildren<QComboBox*>();
            bool ok = felder.size() == 4 && wahl.size() == 4;
            for (qsizetype i = 0; ok && i < 4; ++i) {
                const auto a = arten.find(wahl[i]);
                const int stelle = a == arten.end() ? -1 : felder[i]->findData(static_cast<int>(a->second));
                ok = stelle >= 0;
                if (ok) felder[i]->setCurrentIndex(stelle);
            }
            if (auto* port = d->findChild<QSpinBox*>(); ok && port) port->setValue(w.value(2).toInt());
            QPushButton* knopf = Knopf(d, QStringLiteral("Anbieten"));
            ok = ok && knopf && knopf->isEnabled();
            Fertig(zeile, ok);
            if (ok) QTimer::singleShot(0, knopf, &QPushButton::click);
            return ok;
        }
        if (befehl == QStringLiteral("beginnen")) {
            auto* d = F().findChild<Angebotsdialog*>();
            QPushButton* knopf = d ? Knopf(d, QStringLiteral("Spiel beginnen")) : nullptr;
            if (!knopf || !knopf->isVisible() || !knopf->isEnabled()) return std::nullopt;
            Fertig(zeile, true);
            QTimer::singleShot(0, knopf, &QPushButton::click);
            return true;
        }
        if (befehl == QStringLiteral("warteraum")) {
            // The waiting room's table as it stands, once it shows the seats of wahl (a word per seat's
            // state).
            auto* d = F().findChild<Angebotsdialog*>();
            auto* tabelle = d ? d->findChild<QTableWidget*>() : nullptr;
            if (!tabelle || !tabelle->isVisible()) return std::nullopt;
            QStringList zeilen;
            for (int r = 0; r < tabelle->rowCount(); ++r) {
                QStringList zellen;
                for (int c = 0; c < tabelle->columnCount(); ++c)
                    zellen << (tabelle->item(r, c) ? tabelle->item(r, c)->text() : QString());
                zeilen << zellen.join(QStringLiteral(" / "));
            }
            if (w.size() > 1 && zeilen.join(u';').count(w.mid(1).join(u' ')) == 0) return std::nullopt;
            auto* einladung = d->findChild<QLineEdit*>(QStringLiteral("Einladung"));
            Fertig(zeile, true,
                   (einladung ? einladung->text() + QStringLiteral(" ; ") : QString()) + zeilen.join(u';'));
            return true;
        }
        if (befehl == QStringLiteral("heimnetz")) {
            // The first game heard of in the home network, picked and connected to.
            auto* d = F().findChild<Beitrittsdialog*>();
            auto* liste = d ? d->findChild<QListWidget*>() : nullptr;
            if (!liste || !d->isVisible()) return std::nullopt;
            for (int r = 0; r < liste->count(); ++r) {
                QListWidgetItem* e = liste->item(r);
                const QString einladung = e->data(Qt::UserRole).toString();
                if (einladung.isEmpty() || (w.size() > 1 && !einladung.contains(u':' + w[1] + u'/')))
                    continue;
                liste->setCurrentItem(e);
                QPushButton* knopf = Knopf(d, QStringLiteral("Verbinden"));
                if (!knopf || !knopf->isEnabled()) return std::nullopt;
                Fertig(zeile, true, e->text());
                QTimer::singleShot(0, knopf, &QPushButton::click);
                return true;
            }
            return std::nullopt;
        }
        if (befehl == QStringLiteral("jetzt")) {
            auto* knopf = F().findChild<QPushButton*>(QStringLiteral("JetztVersuchen"));
            if (!knopf || !knopf->isVisible()) return std::nullopt;
            Fertig(zeile, true);
            QTimer::singleShot(0, knopf, &QPushButton::click);
            return true;
        }
        if (befehl == QStringLiteral("ende")) {
            Fertig(zeile, true);
            QTimer::singleShot(0, &F(), [this] { F().close(); });
            return true;
        }
        if (befehl == QStringLiteral("druecke")) {
            // A button of the box on top by its text (the host's question when the window closes).
            auto* box = qobject_cast<QMessageBox*>(Dialog());
            QPushButton* knopf = box ? Knopf(box, zeile.section(QLatin1Char(' '), 1)) : nullptr;
            if (!knopf) return std::nullopt;
            Fertig(zeile, true, box->text());
            QTimer::singleShot(0, knopf, &QPushButton::click);
            return true;
        }
        Fertig(zeile, false, QStringLiteral("unbekannt"));
        return false;
    }

    // The answer that changes least: No, not buying, paying, cancelling, leaving the casino table.
    static QAbstractButton* Ablehnen(QWidget* d) {
        if (auto* box = qobject_cast<QMessageBox*>(d)) {
            for (auto k : {QMessageBox::No, QMessageBox::Ok})
                if (QAbstractButton* b = box->button(k)) return b;
            return box->buttons().value(0);
        }
        if (auto* s = qobject_cast<Spieldialog*>(d)) {
            for (int id : {111, 112, 2, 1})
                if (QPushButton* b = s->Element<QPushButton>(id); b && b->isEnabled()) return b;
            return nullptr;
        }
        if (auto* k = qobject_cast<Kasinofenster*>(d))
            for (KasinoBefehl b : {KasinoBefehl::Beenden, KasinoBefehl::Bank})
                if (QPushButton* p = k->Knopf(b); p && p->isEnabled()) return p;
        return nullptr;
    }

    static QPushButton* Knopf(QWidget* d, const QString& text) {
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text().remove(u'&') == text && b->isVisible()) return b;
        return nullptr;
    }

    std::pair<QString, QAbstractButton*> Antworten(QWidget* d, const QStringList& worte, bool& ok) {
        const QString wort = worte.value(0);
        if (auto* box = qobject_cast<QMessageBox*>(d)) {
            const QString text = box->windowTitle() + QStringLiteral(": ") + box->text();
            const QMessageBox::StandardButton k = wort == QStringLiteral("Ja")     ? QMessageBox::Yes
                                                  : wort == QStringLiteral("Nein") ? QMessageBox::No
                                                                                   : QMessageBox::Ok;
            QAbstractButton* b = box->button(k);
            if (!b && !box->buttons().isEmpty())
                b = box->buttons().value(wort == QStringLiteral("Nein") ? 1 : 0);
            ok = b != nullptr;
            return {text, b};
        }
        if (auto* s = qobject_cast<Spieldialog*>(d)) {
            static const std::map<QString, int> knoepfe = {
                {QStringLiteral("OK"), 1},       {QStringLiteral("Abbrechen"), 2},
                {QStringLiteral("Kaufen"), 110}, {QStringLiteral("NichtKaufen"), 111},
                {QStringLiteral("Zahlen"), 112}, {QStringLiteral("Genaueres"), 113}};
            QStringList texte;
            for (QLabel* l : s->findChildren<QLabel*>())
                if (!l->text().isEmpty()) texte << l->text();
            if (worte.size() > 1)
                if (auto* ed = s->findChild<QLineEdit*>()) ed->setText(worte.mid(1).join(QLatin1Char(' ')));
            const auto k = knoepfe.find(wort);
            QPushButton* b = k == knoepfe.end() ? nullptr : s->Element<QPushButton>(k->second);
            ok = b != nullptr;
            return {s->objectName() + QStringLiteral(": ") + texte.join(QStringLiteral(" / ")), b};
        }
        if (auto* k = qobject_cast<Kasinofenster*>(d)) {
            static const std::map<QString, KasinoBefehl> befehle = {
                {QStringLiteral("Ziehe"), KasinoBefehl::Ziehe},
                {QStringLiteral("Bank"), KasinoBefehl::Bank},
                {QStringLiteral("Noch"), KasinoBefehl::Noch},
                {QStringLiteral("Beenden"), KasinoBefehl::Beenden}};
            const auto b = befehle.find(wort);
            QPushButton* p = b == befehle.end() ? nullptr : k->Knopf(b->second);
            ok = p && p->isVisible() && p->isEnabled();
            return {QStringLiteral("Kasino: ") + k->windowTitle(), ok ? p : nullptr};
        }
        ok = false;
        return {d->windowTitle(), nullptr};
    }

    // The join dialog's seats: the boxes that carry the seat's number.
    QAbstractButton* Beitreten(QWidget* d, const QStringList& sitze, bool& ok) {
        for (QCheckBox* c : d->findChildren<QCheckBox*>()) {
            const int sitz = c->property("sitz").toInt();
            if (c->isEnabled()) c->setChecked(sitze.contains(QString::number(sitz)));
        }
        const QString knopf = sitze.isEmpty() ? QStringLiteral("Zuschauen") : QStringLiteral("Mitspielen");
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text().remove(u'&') == knopf && b->isEnabled()) return b;
        ok = false;
        return nullptr;
    }

    void Abbild() {
        const Brettinhalt& b = F().Ansicht().Inhalt();
        for (int f = 1; f <= AnzahlFelder; ++f) {
            const auto i = static_cast<std::size_t>(f);
            Ausgeben(QStringLiteral("BRETT FELD %1 %2 %3 %4")
                         .arg(f)
                         .arg(Farbe(b.Besitzer[i]), Farbe(b.Ausbau[i]))
                         .arg(b.Markiert[i] ? 1 : 0));
        }
        QStringList texte;
        for (const Brettinhalt::Text& t : b.Texte)
            texte << QStringLiteral("BRETT TEXT %1,%2 %3")
                         .arg(t.Ort.x())
                         .arg(t.Ort.y())
                         .arg(t.Inhalt.trimmed());
        texte.sort();
        texte.removeDuplicates();
        for (const QString& t : texte) Ausgeben(t);
        for (int p = 1; p <= AnzahlSpieler; ++p) {
            const auto& o = b.Figur[p];
            Ausgeben(QStringLiteral("BRETT FIGUR %1 %2 %3 %4")
                         .arg(p)
                         .arg(o ? QStringLiteral("%1,%2").arg(o->x()).arg(o->y()) : QStringLiteral("-"))
                         .arg(b.Urlaub[p] ? 1 : 0)
                         .arg(b.Verlierer[p] ? 1 : 0));
        }
        Ausgeben(QStringLiteral("BRETT AUGEN %1 %2").arg(b.Augen[0]).arg(b.Augen[1]));
        for (const QString& z : ZustandZeilenVon(Spiel)) Ausgeben(QStringLiteral("SPIEL ") + z);
        for (int p = 1; p <= AnzahlSpieler; ++p)
            Ausgeben(QStringLiteral("ANWESEND %1 %2").arg(p).arg(F().Ansicht().AnwesenheitVon(p).Text));
        Ausgeben(QStringLiteral("STATUS ") + F().Leiste()->Ereignistext());
        for (const Chronikeintrag& e : Chronik.Eintraege)
            Ausgeben(QStringLiteral("CHRONIK %1 %2 %3 %4")
                         .arg(e.Runde)
                         .arg(e.Sitz)
                         .arg(EreignisName(e.Art), e.Text));
        if (auto* banner = F().findChild<QFrame*>(QStringLiteral("Verbindungsbanner"));
            banner && banner->isVisible())
            Ausgeben(QStringLiteral("BANNER ") + banner->findChild<QLabel*>()->text());
        Ausgeben(QStringLiteral("CHATZEILE %1").arg(F().Verlauf()->Chat()->isHidden() ? 0 : 1));
        Ausgeben(QStringLiteral("ENDE"));
    }

    // The window, and beside it as NAME-dialog.png what it shows on top: a dialog, or the offer and join
    // dialogs, which leave the window free.
    bool Foto(const QString& datei) {
        if (datei.isEmpty() || !F().grab().toImage().save(datei)) return false;
        QWidget* d = Dialog();
        if (!d) d = F().findChild<Angebotsdialog*>();
        if (!d || !d->isVisible()) d = F().findChild<Beitrittsdialog*>();
        if (!d || !d->isVisible()) return true;
        QString name = datei;
        name.replace(QStringLiteral(".png"), QStringLiteral("-dialog.png"));
        return d->grab().toImage().save(name);
    }
};
} // namespace

int main(int argc, char** argv) {
    DeutscheUmgebung();
    QApplication app(argc, argv);
    QtPlattform plattform;
    int code = 0;
    {
        Anwendung anwendung(plattform);
        Probe probe(anwendung);
        anwendung.Starten(QSize(1920, 1080), QRect(0, 0, 1920, 1050));
        const QStringList a = QCoreApplication::arguments();
        if (a.value(1) == QStringLiteral("--netz")) {
            Netzspielstand stand;
            stand.Adresse = QUrl(a.value(2));
            stand.Code = a.value(3);
            for (const QString& s : a.value(4).split(u',', Qt::SkipEmptyParts))
                stand.Sitze.emplace_back(s.toInt(), QString());
            anwendung.Fenster()->NetzspielBeginnen(stand);
        } else {
            anwendung.Befehlszeile(a);
        }
        code = anwendung.Ausfuehren();
    }
    AllesLoesen(plattform);
    return code;
}
