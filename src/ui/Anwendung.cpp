// Start-up and shut-down of the program.
#include "ui/Anwendung.h"

#include "computer/Vorausschau.h"
#include "model/Spielstand.h"
#include "persistence/Spielstanddatei.h"
#include "platform/Ansicht.h"
#include "platform/Port.h"
#include "shell/Befehle.h"
#include "shell/LadenSpeichern.h"
#include "shell/Sicherung.h"
#include "ui/Bilder.h"
#include "ui/Hauptfenster.h"
#include "ui/Netzspiel.h"
#include "ui/QtPlattform.h"
#include "ui/Willkommen.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <chrono>

namespace {
// The program's icon, set once the main window's board has painted its first frame: drawing the icon's
// sizes for the window system would hold that frame back. Any other window shown before gets it at once.
class SymbolNachDemErstenBild : public QObject {
public:
    using QObject::QObject;
    QPointer<QWidget> Brett; // the board's surface of the main window, when there is one

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o == Brett && Brett) {
            Brett = nullptr;
            QTimer::singleShot(0, this, [this] { Setzen(); });
        } else if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() &&
                   (!Brett || o != Brett->window())) {
            Setzen();
        }
        return QObject::eventFilter(o, e);
    }

private:
    void Setzen() {
        if (Gesetzt) return;
        Gesetzt = true;
        QCoreApplication::instance()->removeEventFilter(this);
        QApplication::setWindowIcon(Programmsymbol());
        deleteLater();
    }
    bool Gesetzt = false;
};
} // namespace

Anwendung::Anwendung(QtPlattform& plattform) : Plattform(plattform) {}

Anwendung::~Anwendung() {
    Beenden();
}

void Anwendung::Starten(QSize bildschirm, const QRect& fensterflaeche) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The standard buttons speak German ("Ja", "Nein", "Abbrechen") before the first box can show.
    if (Uebersetzung.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&Uebersetzung);
    // One icon for every window; the main window takes the application's.
    auto* symbol = new SymbolNachDemErstenBild(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(symbol);
    AllesAnschliessen(Plattform);
    // The strong computer's own chance, independent of the game's dice.
    VorausschauSaeen(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // A first start: no settings in the game folder yet (a name taken by anything else is not one).
    const QFileInfo einstellungen(QStringLiteral("Kaufrado.cfg"));
    const bool ersterStart = !einstellungen.exists() && !einstellungen.isSymLink();
    // Scale, reset, board, letters and settings; a box of the settings has no window to belong to yet.
    ProgrammStarten(bildschirm.width());
    Haupt = std::make_unique<Hauptfenster>(bildschirm);
    Haupt->NetzAnbieten = [this] { NetzspielAnbieten(*Haupt); };
    Haupt->NetzBeitreten = [this] { NetzspielBeitreten(*Haupt); };
    Plattform.FensterSetzen(Haupt.get());
    Haupt->Platzieren(fensterflaeche, FensterzustandLesen());
    symbol->Brett = Haupt->Flaeche();
    Haupt->Zeigen();
    Haupt->Flaeche()->repaint();
    HauptfensterErzeugt();
    Haupt->BeschleunigerLaden();
    // The welcome asks who plays before the first game; what start-up had to report was the missing
    // settings, which "Spielen" has just written.
    if (ersterStart && Spiel.Spieler[1].Position == 0 && WillkommenZeigen(*Haupt))
        Plattform.AufgeschobeneMeldungenVerwerfen();
    // What start-up had to report comes over the painted board.
    Plattform.AufgeschobeneMeldungenZeigen();
    // A network game that a crash interrupted, once the window's own game is settled.
    NetzspielZurueckAnbieten(*Haupt);
}

void Anwendung::Starten() {
    const QScreen* s = QGuiApplication::primaryScreen();
    Starten(s->geometry().size(), s->availableGeometry());
}

void Anwendung::Befehlszeile(const QStringList& argumente) {
    if (argumente.size() < 2 || !Haupt) return;
    QString pfad = argumente.at(1);
    // An invitation to a network game, from a link in a mail or chat.
    if (pfad.startsWith(QStringLiteral("kaufrado:"), Qt::CaseInsensitive))
        return NetzspielBeitreten(*Haupt, pfad);
    // A file manager may hand over a URL.
    if (pfad.startsWith(QStringLiteral("file:"))) pfad = QUrl(pfad).toLocalFile();
    SpielLadenAus(QFileInfo(pfad).absoluteFilePath());
}

int Anwendung::Ausfuehren() {
    QApplication::exec();
    Beenden();
    return 0;
}

void Anwendung::Beenden() {
    if (!Haupt) return;
    // The window's place and the zoom for the next start; a file that cannot be written only loses them.
    FensterzustandSchreiben(Haupt->Zustand());
    ProgrammBeenden();
    Haupt->Ansicht().SpielfeldFreigeben();
    Plattform.FensterSetzen(nullptr);
    Haupt.reset();
    QCoreApplication::removeTranslator(&Uebersetzung);
}

int KaufradoAusfuehren() {
    // The real program keeps the autosave; the tests that start the window do not.
    SicherungEinschalten(true);
    // The board pictures of earlier starts, so that the window paints its first frame without drawing them.
    BildspeicherSetzen(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                       QStringLiteral("/kaufrado"));
    QtPlattform plattform;
    Anwendung anwendung(plattform);
    anwendung.Starten();
    anwendung.Befehlszeile(QCoreApplication::arguments());
    const int code = anwendung.Ausfuehren();
    AllesLoesen(plattform);
    return code;
}

void DeutscheUmgebung() {
    const QByteArray de = QByteArrayLiteral("de_DE.UTF-8");
    for (const char* name : {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LANG"})
        if (!qEnvironmentVariableIsEmpty(name) && !qgetenv(name).startsWith("de")) qputenv(name, de);
    if (qEnvironmentVariableIsEmpty("LANG")) qputenv("LANG", de);
}
