// The window's side of the network game.
#include "ui/Netzsitzung.h"

#include "chronik/Chronik.h"
#include "model/Spielstand.h"
#include "model/Vermoegen.h"
#include "platform/Port.h"
#include "platform/Steuerelemente.h"
#include "shell/Befehle.h"
#include "shell/Befehlsnummern.h"
#include "shell/Sicherung.h"
#include "shops/Geschaeftsdaten.h"
#include "turn/Tempo.h"
#include "ui/Bilder.h"
#include "ui/Hauptfenster.h"
#include "ui/Spielverlauf.h"
#include "ui/Vorlieben.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSettings>
#include <QSslCertificate>

namespace {
// Prefix of the keys in the settings file. QSettings reads the slash as a group separator, which
// is why NetzspielstandLoeschen can drop all of these keys by removing the group "Netzspiel"
// alone.
const QString Gruppe = QStringLiteral("Netzspiel/");

// The fields travel as an array of pairs, control number first and text second. The first pair
// with the number wins; a number that is not there gives an empty text, so a dialog can still be
// filled when a field was left out.
QString Feldtext(const QJsonObject& bild, int id) {
    for (const auto& f : bild.value(QStringLiteral("felder")).toArray())
        if (f.toArray().at(0).toInt() == id) return f.toArray().at(1).toString();
    return {};
}

// k picks one control out of a numbered row, such as the ten lines of the ranking; a control that
// stands alone uses 0.
QString Text(const QJsonObject& bild, Steuerelement e, int k = 0) {
    return Feldtext(bild, Id(e, k));
}

// Goes backwards through SymbolName, so both directions share one table of names. An unknown name
// falls back to Information and the message is still shown.
Symbol SymbolAus(const QString& name) {
    for (Symbol s : {Symbol::Information, Symbol::Frage, Symbol::Ausruf, Symbol::Stop})
        if (SymbolName(s) == name) return s;
    return Symbol::Information;
}

Ton TonAus(const QString& name) {
    for (Ton t : {Ton::Standard, Ton::Frage, Ton::Einfach})
        if (TonName(t) == name) return t;
    return Ton::Standard;
}

// Entry 0 of prices and proceeds comes from the controls of the basic shop, entries 1 to 5 from
// the row for the stages. That row counts from 0, hence k - 1: stage 3 is read from row control 2.
GeschaeftsDaten GeschaeftsdatenAus(const QJsonObject& bild) {
    GeschaeftsDaten d;
    d.Name = Text(bild, Steuerelement::Name);
    d.Art = Text(bild, Steuerelement::Art);
    d.Preise[0] = Text(bild, Steuerelement::Preis);
    d.Erloese[0] = Text(bild, Steuerelement::Erloes);
    for (int k = 1; k <= 5; ++k) {
        d.Preise[static_cast<std::size_t>(k)] = Text(bild, Steuerelement::StufenPreis, k - 1);
        d.Erloese[static_cast<std::size_t>(k)] = Text(bild, Steuerelement::StufenErloes, k - 1);
    }
    return d;
}

// "OK TEXT" as the server reads a typed answer; an empty text is the two quotes.
QStringList Getippt(const std::optional<QString>& text) {
    // No value means the dialog was cancelled. That has to stay apart from an empty text that was
    // confirmed, which is answered with OK.
    if (!text) return {QStringLiteral("Abbrechen")};
    return {QStringLiteral("OK"), text->isEmpty() ? QStringLiteral("\"\"") : *text};
}

// The sounds that the board's own steps make at one computer, from the chronicle's new entries.
std::optional<Klangereignis> KlangVon(Ereignis e) {
    switch (e) {
    case Ereignis::Wurf:
        return Klangereignis::Wuerfel;
    case Ereignis::Kauf:
    case Ereignis::Ausbau:
        return Klangereignis::Kauf;
    case Ereignis::Miete:
        return Klangereignis::Bezahlt;
    case Ereignis::Ausscheiden:
        return Klangereignis::Ausscheiden;
    case Ereignis::Spielende:
        return Klangereignis::Spielende;
    default:
        return std::nullopt;
    }
}

// Commands that are the window's own: they change nothing of the game and never go to the server.
bool Eigener(int befehl) {
    // The first test takes a whole range, so it relies on the numbers from Gemaechlich to Sofort
    // belonging to the window alone. A command for the server must not get a number in between,
    // nor one from 700 up, or Befehl would carry it out locally instead of sending it.
    return (befehl >= Nummer(Befehl::Gemaechlich) && befehl <= Nummer(Befehl::Sofort)) ||
           befehl == Nummer(Befehl::Handbuch) || befehl == BefehlKlaenge || befehl >= 700;
}
} // namespace

// Sorts the entries by their seat number, not by their order in the array: seat 3 lands in element
// 2 wherever it was sent. Seats that are not mentioned keep their default values, and of two
// entries for one seat the later one stands.
std::array<Netzplatz, 4> NetzplaetzeAusJson(const QJsonArray& sitze) {
    std::array<Netzplatz, 4> plaetze{};
    for (const auto& s : sitze) {
        const QJsonObject o = s.toObject();
        const int p = o.value(QStringLiteral("sitz")).toInt();
        // toInt gives 0 for a missing or non-numeric value, so such an entry is dropped here too,
        // before p - 1 is used as an index.
        if (p < 1 || p > 4) continue;
        Netzplatz& z = plaetze[static_cast<std::size_t>(p - 1)];
        z.Sitz = p;
        z.Art = o.value(QStringLiteral("art")).toString();
        z.Name = o.value(QStringLiteral("name")).toString();
        z.Verbunden = o.value(QStringLiteral("verbunden")).toBool();
        z.Abwesend = o.value(QStringLiteral("abwesend")).toInt();
        z.Rechner = o.value(QStringLiteral("rechner")).toBool();
        // A server that does not say it: a remote seat nobody is at.
        z.Frei = o.value(QStringLiteral("frei")).toBool(z.Art == QStringLiteral("fern") && !z.Verbunden);
    }
    return plaetze;
}

// Counterpart of NetzspielstandSchreiben. Without a settings file, or without the keys, the caller
// gets a state with no seats, which the constructor of the session turns into a spectator.
Netzspielstand NetzspielstandLesen() {
    Netzspielstand s;
    const auto d = Inidatei();
    if (!d) return s;
    s.Adresse = QUrl(d->value(Gruppe + QStringLiteral("Adresse")).toString());
    s.Code = d->value(Gruppe + QStringLiteral("Code")).toString();
    s.Gastgeber = d->value(Gruppe + QStringLiteral("Gastgeber")).toString();
    s.Ordner = d->value(Gruppe + QStringLiteral("Ordner")).toString();
    s.Port = static_cast<quint16>(d->value(Gruppe + QStringLiteral("Port")).toUInt());
    s.Pid = d->value(Gruppe + QStringLiteral("Prozess")).toLongLong();
    // The seats are stored as one text, for example "1:abc 3:def", which gives seat 1 with token
    // abc and seat 3 with token def. The blank separates the seats, so a token must not contain
    // one.
    for (const QString& teil :
         d->value(Gruppe + QStringLiteral("Sitze")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int p = teil.section(QLatin1Char(':'), 0, 0).toInt();
        // section from part 1 on takes all that follows the first colon, so a token with a colon
        // in it is read back whole. Seat 0 is let through as the spectator's.
        if (p >= 0 && p <= 4) s.Sitze.emplace_back(p, teil.section(QLatin1Char(':'), 1));
    }
    return s;
}

void NetzspielstandSchreiben(const Netzspielstand& s) {
    const auto d = Inidatei();
    if (!d) return;
    QStringList sitze;
    for (const auto& [p, token] : s.Sitze) sitze << QStringLiteral("%1:%2").arg(p).arg(token);
    d->setValue(Gruppe + QStringLiteral("Adresse"), s.Adresse.toString());
    d->setValue(Gruppe + QStringLiteral("Code"), s.Code);
    d->setValue(Gruppe + QStringLiteral("Sitze"), sitze.join(QLatin1Char(' ')));
    d->setValue(Gruppe + QStringLiteral("Gastgeber"), s.Gastgeber);
    d->setValue(Gruppe + QStringLiteral("Ordner"), s.Ordner);
    d->setValue(Gruppe + QStringLiteral("Port"), s.Port);
    d->setValue(Gruppe + QStringLiteral("Prozess"), s.Pid);
}

// QSettings removes a group together with its keys. Afterwards NetzspielstandLesen finds no seats
// and no host key, and there is no game to return to.
void NetzspielstandLoeschen() {
    if (const auto d = Inidatei()) d->remove(QStringLiteral("Netzspiel"));
}

// Builds one connection per seat played at this window, but connects nothing and leaves the
// window's own game alone; both happen in Beginnen. The lines keep the order of the saved seats,
// and the first of them is the main line: what is meant for everybody is taken from it.
Netzsitzung::Netzsitzung(Hauptfenster& fenster, Netzspielstand stand)
    : Fenster(fenster), Stand(std::move(stand)) {
    // Without a seat there is still one line, with seat 0 and no token: the spectator's. This also
    // guarantees the front element that Uebernehmen reads without asking.
    if (Stand.Sitze.empty()) Stand.Sitze.emplace_back(0, QString());
    for (const auto& [p, token] : Stand.Sitze) {
        Leitung l;
        l.Klient = std::make_unique<Netzklient>(Stand.Adresse, Stand.Code, p, token);
        // A restarted window must never be taken for its predecessor repeating a command.
        l.NaechsteId = QRandomGenerator::global()->bounded(1, 1 << 30);
        Leitungen.push_back(std::move(l));
    }
    // Measures the time since the last list of seats, so that absences go on counting between two
    // messages of the server.
    SitzeSeit.start();
    Sekunde.setInterval(1000);
    // Pause is the state of the line: -1 while connected, 0 while an attempt runs, above 0 the
    // seconds until the next one. The countdown stops at 0 and leaves the way back to -1 to the
    // server's welcome or state. The seats are redrawn each second for the running "weg seit".
    connect(&Sekunde, &QTimer::timeout, this, [this] {
        if (Pause > 0) --Pause;
        BannerZeigen();
        AnwesenheitZeigen();
    });
}

// Undoes Beginnen. Aufgehoert comes first, so that nothing still arriving while the lines are
// taken down is worked on.
Netzsitzung::~Netzsitzung() {
    Aufgehoert = true;
    // The banner is a child of the window, not of the session, and would stay on the screen if it
    // were not deleted here.
    if (Banner) delete Banner.data();
    for (Leitung& l : Leitungen) l.Klient->Trennen();
    for (int p = 1; p <= AnzahlSpieler; ++p) Fenster.Ansicht().AnwesenheitSetzen(p, {});
    // If Beginnen never ran, Eigenes holds no game that was set aside; moving it back would
    // overwrite the window's running one.
    if (!Begann) return;
    // The chat callback holds a pointer to this session and has to be taken out of the panel
    // before the session is gone.
    Fenster.Verlauf()->ChatSetzen({});
    // The own game is back in place before writing the chronicle and saving are switched to their
    // old settings. The other way round, the copy of the network game could still be written as if
    // it were the window's own.
    LaufendePartie = std::move(Eigenes);
    ChronikSchreiben(ChronikVorher);
    SicherungEinschalten(SicherungVorher);
}

void Netzsitzung::Beginnen() {
    // The window's own game waits aside; nothing of the copy is ever saved here.
    Begann = true;
    Eigenes = std::move(LaufendePartie);
    // A moved-from object has no defined content to play on, so the copy of the network game
    // starts from a fresh Partie.
    LaufendePartie = Partie{};
    ChronikVorher = ChronikSchreiben(false);
    SicherungVorher = SicherungEingeschaltet();
    SicherungEinschalten(false);
    // The callbacks are set before Verbinden, so that no early message or interruption is missed.
    // They capture the index i rather than a pointer, and Angekommen checks it again when the
    // timer fires.
    for (std::size_t i = 0; i < Leitungen.size(); ++i) {
        Netzklient& k = *Leitungen[i].Klient;
        // From the main loop, never inside the socket's delivery, which a dialog's loop would stall.
        k.Angekommen = [this, i] { QTimer::singleShot(0, this, [this, i] { Angekommen(i); }); };
        k.Unterbrochen = [this](int sekunden) {
            Pause = sekunden;
            BannerZeigen();
        };
        k.Hinweis = [](const QString&) {};
        k.Verbinden();
    }
    Sekunde.start();
    Merken();
    // Who plays here may chat; the panel with the chronicle and the chat line opens for the evening.
    if (Hier(Sitz(0))) Fenster.Verlauf()->ChatSetzen([this](const QString& t) { Chatten(t); });
    // Where the board keeps room beside it; in a small window the player opens it himself.
    if (Fenster.width() >= 1100) Fenster.Verlauf()->show();
}

// Takes address, code and host key from Stand, but seats and tokens from the clients, since those
// are what a return needs. Called at the start and again after each welcome, when a client may
// hold a new seat or token. A host without a seat of his own is saved too, because his key is what
// lets him begin or end the game.
void Netzsitzung::Merken() {
    Netzspielstand s = Stand;
    s.Sitze.clear();
    for (const Leitung& l : Leitungen)
        if (l.Klient->Sitz > 0) s.Sitze.emplace_back(l.Klient->Sitz, l.Klient->Token);
    if (s.Sitze.empty() && s.Gastgeber.isEmpty()) return; // a spectator has nothing to return to
    NetzspielstandSchreiben(s);
}

// 0 stands both for a spectator's line and for an index that does not exist; Hier answers false to
// either.
int Netzsitzung::Sitz(std::size_t leitung) const {
    return leitung < Leitungen.size() ? Leitungen[leitung].Klient->Sitz : 0;
}

// Without the test for sitz > 0 a spectator's line, whose seat is 0, would count as a player at
// this window.
bool Netzsitzung::Hier(int sitz) const {
    return sitz > 0 && std::any_of(Leitungen.begin(), Leitungen.end(),
                                   [sitz](const Leitung& l) { return l.Klient->Sitz == sitz; });
}

// Shares the search with the const version. The object is not const in this overload, so the const
// added for the call may be taken off again.
Netzsitzung::Leitung* Netzsitzung::AmZug() {
    return const_cast<Leitung*>(std::as_const(*this).AmZug());
}

// A line may act when its copy holds a "bereit" message that names its own seat. Absicht empties
// that message after sending, so between a command and the server's answer the result is nullptr,
// as it is for a spectator.
const Netzsitzung::Leitung* Netzsitzung::AmZug() const {
    for (const Leitung& l : Leitungen) {
        const QJsonObject& b = l.Kopie.Bereit;
        if (!b.isEmpty() && b.value(QStringLiteral("amZug")).toInt() == l.Klient->Sitz && l.Klient->Sitz > 0)
            return &l;
    }
    return nullptr;
}

// Quiet means that no message waits, none is being worked on and no dialog of the session is open.
bool Netzsitzung::Ruhig() const {
    return Warteschlange.empty() && !Arbeitet && Modal == 0;
}

// The window's own commands are free at any time, even with the line down. For the rest the server
// decides: its list "darf" names the numbers allowed now, and nothing is worked out here from the
// rules of the game.
bool Netzsitzung::Frei(int befehl) const {
    if (Eigener(befehl)) return true;
    const Leitung* l = AmZug();
    if (!l || Arbeitet || Ende || Pause >= 0) return false;
    const QJsonArray darf = l->Kopie.Bereit.value(QStringLiteral("darf")).toArray();
    return darf.contains(befehl);
}

bool Netzsitzung::KnopfFrei() const {
    const Leitung* l = AmZug();
    return l && !Arbeitet && !Ende && Pause < 0 && l->Kopie.Bereit.value(QStringLiteral("knopf")).toBool();
}

// The way out for each move of the player. The number raised here lets the server tell a new
// command from a repeated one; it goes up per line, from the random start set in the constructor.
void Netzsitzung::Absicht(QJsonObject n) {
    Leitung* l = AmZug();
    if (!l) return;
    n[QStringLiteral("id")] = ++l->NaechsteId;
    l->Klient->Schicken(n);
    // Until the server has answered, the seat gives no second command.
    l->Kopie.Bereit = {};
    // With the permission gone, menu and button have to be asked again, or they would look usable
    // until the answer comes.
    Fenster.MenueAuffrischen();
}

void Netzsitzung::Befehl(int nummer) {
    if (Eigener(nummer)) {
        // The method Befehl hides the type of the same name, hence the leading colons.
        MenueBefehl(static_cast<::Befehl>(nummer));
        return;
    }
    if (!Frei(nummer)) return;
    Absicht({{QStringLiteral("typ"), QStringLiteral("befehl")}, {QStringLiteral("nummer"), nummer}});
}

// taste below 0 is a click on the button, 0 the space bar, anything above it Alt+W. The server is
// told which it was.
void Netzsitzung::Wuerfeln(int taste) {
    if (!KnopfFrei()) return;
    if (taste < 0)
        Absicht({{QStringLiteral("typ"), QStringLiteral("knopf")}});
    else
        Absicht(
            {{QStringLiteral("typ"), QStringLiteral("taste")},
             {QStringLiteral("taste"), taste == 0 ? QStringLiteral("Leertaste") : QStringLiteral("AltW")}});
}

// Fields count from 1 to 42. Whether the double click does anything on that field is left to the
// server; here it is enough that a seat of this window is to move and no message is being worked
// on.
void Netzsitzung::Doppelklick(int feld) {
    if (feld < 1 || feld > 42 || !AmZug() || Arbeitet) return;
    Absicht({{QStringLiteral("typ"), QStringLiteral("doppelklick")}, {QStringLiteral("feld"), feld}});
}

void Netzsitzung::Rechtsklick(int feld) {
    // Only the jackpot: the shop editor and the money dialog would change the game for everybody.
    if (feld != 20 || !AmZug() || Arbeitet) return;
    Absicht({{QStringLiteral("typ"), QStringLiteral("rechtsklick")}, {QStringLiteral("feld"), feld}});
}

// Sent over the first line that has a seat and then left, so that a window with several seats says
// it once. A spectator's text goes nowhere, and neither does one of blanks alone.
void Netzsitzung::Chatten(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return;
    for (const Leitung& l : Leitungen)
        if (l.Klient->Sitz > 0) {
            l.Klient->Schicken(
                {{QStringLiteral("typ"), QStringLiteral("chat")}, {QStringLiteral("text"), t}});
            return;
        }
}

// Gastgeber is the key that proves the host to the server; without it the call does nothing. The
// key counts here and not the seat, so the first line will do even if it has none.
void Netzsitzung::SpielBeginnen() {
    if (Stand.Gastgeber.isEmpty() || Leitungen.empty()) return;
    Leitungen.front().Klient->Schicken({{QStringLiteral("typ"), QStringLiteral("beginnen")},
                                        {QStringLiteral("gastgeber"), Stand.Gastgeber}});
}

// True means that the window may leave the game. The host chooses between ending it for all and
// letting it run on, a player confirms, and a spectator or a finished game is not asked about.
bool Netzsitzung::VerlassenFragen() {
    if (Ende) return true;
    if (Gastgeber()) {
        QMessageBox box(
            QMessageBox::Question, QStringLiteral("Netzspiel"),
            QString::fromUtf8("Sie haben dieses Spiel angeboten. Soll es für alle enden, oder soll "
                              "es ohne Sie weiterlaufen, bis es zu Ende ist?"),
            QMessageBox::NoButton, &Fenster);
        QPushButton* alle =
            box.addButton(QString::fromUtf8("Für &alle beenden"), QMessageBox::DestructiveRole);
        QPushButton* weiter =
            box.addButton(QString::fromUtf8("Im &Hintergrund weiterlaufen lassen"), QMessageBox::AcceptRole);
        box.addButton(QString::fromUtf8("Abbrechen"), QMessageBox::RejectRole);
        // The Enter key thus lets the game run on; ending it for everybody takes a deliberate
        // click.
        box.setDefaultButton(weiter);
        ++Modal;
        box.exec();
        --Modal;
        if (box.clickedButton() == alle) {
            FuerAlleBeenden();
            return true;
        }
        // Cancel, or closing the box, leaves another button than weiter and therefore counts as
        // staying.
        return box.clickedButton() == weiter;
    }
    if (!Hier(Sitz(0))) return true; // a spectator just goes
    ++Modal;
    const auto a = QMessageBox::question(
        &Fenster, QStringLiteral("Netzspiel"),
        QString::fromUtf8(
            "Möchten Sie das Netzspiel verlassen? Ihr Platz bleibt frei: Nach zwei Minuten spielt "
            "der Computer für Sie, und beim nächsten Start können Sie zurückkehren."));
    --Modal;
    return a == QMessageBox::Yes;
}

// From here on Angekommen drops what still comes in, and Aufhoeren returns at once, so Beendet is
// not called on this path. Closing the session is left to the caller, who learns of it by the true
// from VerlassenFragen.
void Netzsitzung::FuerAlleBeenden() {
    if (Stand.Gastgeber.isEmpty() || Leitungen.empty()) return;
    Leitungen.front().Klient->Schicken(
        {{QStringLiteral("typ"), QStringLiteral("beenden")}, {QStringLiteral("gastgeber"), Stand.Gastgeber}});
    // The server's farewell to everybody is not news to the host.
    Aufgehoert = true;
    NetzspielstandLoeschen();
}

// Empties the client's inbox without waiting. Lists of seats are applied on the spot, the rest
// goes into the queue in order of arrival. This can run while a dialog of Fragen or Zeigen is
// open; Abarbeiten then returns at once and the outer loop takes the new messages later.
void Netzsitzung::Angekommen(std::size_t i) {
    if (Aufgehoert || i >= Leitungen.size()) return;
    while (auto n = Leitungen[i].Klient->Naechste(0)) {
        const QString typ = n->value(QStringLiteral("typ")).toString();
        // After a new welcome the old number says nothing any more: with 0 the next state counts
        // as newer and its seats are taken.
        if (typ == QStringLiteral("willkommen") && i == 0) SitzeSeq = 0;
        // What only tells who is there goes on while a dialog waits for its player; a state still in line is
        // older than this.
        if (typ == QStringLiteral("sitze")) {
            if (i == 0) {
                // Remembered for the states still in the queue. If seats with number 12 were
                // applied here and a state with number 10 is worked on afterwards, Verarbeiten
                // leaves out the state's seats, as 10 is not above 12.
                SitzeSeq = n->value(QStringLiteral("seq")).toInteger();
                SitzeAnwenden(n->value(QStringLiteral("sitze")).toArray());
            }
            if (n->contains(QStringLiteral("begonnen")))
                SpielBegonnen = n->value(QStringLiteral("begonnen")).toBool();
            continue;
        }
        if (typ == QStringLiteral("chat")) continue; // the chronicle brings it
        Warteschlange.emplace_back(i, *n);
    }
    Abarbeiten();
}

// Works through the queue one message at a time. Dialogs and the waiting between steps run the
// event loop, so this can be entered again; Arbeitet turns the inner call away, and a message is
// never overtaken by a later one.
void Netzsitzung::Abarbeiten() {
    if (Arbeitet) return;
    const QPointer<Netzsitzung> selbst(this);
    Arbeitet = true;
    while (!Warteschlange.empty() && !Aufgehoert) {
        // Taken out of the queue before it is handled, because new messages may be appended while
        // a dialog is open.
        auto [i, n] = std::move(Warteschlange.front());
        Warteschlange.pop_front();
        Verarbeiten(i, n);
        // The session may have been deleted during a dialog. Then not even Arbeitet may be written
        // any more.
        if (!selbst) return;
    }
    Arbeitet = false;
    // Frei and KnopfFrei say no while Arbeitet is set, so the menu can show the new permissions
    // only now.
    Fenster.MenueAuffrischen();
}

void Netzsitzung::Verarbeiten(std::size_t i, const QJsonObject& n) {
    Leitung& l = Leitungen[i];
    const bool haupt = i == 0;
    const QString typ = n.value(QStringLiteral("typ")).toString();
    // What goes to everybody reaches each of this window's seats: it is shown once.
    if (!haupt && n.value(QStringLiteral("alle")).toBool()) return;
    // The copy is brought up to date first, since the branches below read from it. Messages for
    // everybody were already dropped on the other lines, so the board and the chronicle are taken
    // from the front copy, while each line keeps its own "bereit".
    l.Kopie.Anwenden(n);
    if (typ == QStringLiteral("willkommen")) {
        Pause = -1;
        BannerZeigen();
        Merken();
        return;
    }
    if (typ == QStringLiteral("stand")) {
        Pause = -1;
        BannerZeigen();
        if (haupt) {
            // Takes the seats only if no newer list has overtaken this state, see Angekommen.
            if (n.value(QStringLiteral("seq")).toInteger() > SitzeSeq)
                SitzeAnwenden(n.value(QStringLiteral("sitze")).toArray());
            // A state that does not say whether the game has begun leaves the known value as it
            // is.
            SpielBegonnen = n.value(QStringLiteral("begonnen")).toBool(SpielBegonnen);
            Uebernehmen();
            Ende = l.Kopie.Ende;
            if (Verbunden) Verbunden();
        }
        Statuszeile(l.Kopie.Bereit);
        // A question that was open when the line broke comes along with the state and is asked
        // again, so the player can still answer it.
        const QJsonObject frage = n.value(QStringLiteral("frage")).toObject();
        if (!frage.isEmpty()) Fragen(i, frage);
        return;
    }
    if (typ == QStringLiteral("zustand") || typ == QStringLiteral("chronik")) {
        if (haupt) Uebernehmen();
        return;
    }
    if (typ == QStringLiteral("bereit")) {
        SpielBegonnen = true;
        Statuszeile(n);
        return;
    }
    if (typ == QStringLiteral("wartet")) {
        // For a seat at this window the line "Sie sind am Zug" from Statuszeile is to stay.
        if (haupt && !Hier(n.value(QStringLiteral("sitz")).toInt()))
            Fenster.Statuszeile(
                QString::fromUtf8("%1 überlegt …").arg(n.value(QStringLiteral("name")).toString()));
        return;
    }
    if (typ == QStringLiteral("frage")) return Fragen(i, n);
    if (typ == QStringLiteral("meldung") || typ == QStringLiteral("dialog") || typ == QStringLiteral("piep"))
        return Zeigen(n);
    if (typ == QStringLiteral("kasino")) return Kasino(n);
    if (typ == QStringLiteral("abgelehnt")) {
        Fenster.Statuszeile(n.value(QStringLiteral("text")).toString());
        return;
    }
    // The game is over, so there is nothing to return to at the next start. The session itself
    // stays, and the final board can still be looked at.
    if (typ == QStringLiteral("ende")) {
        if (!haupt) return;
        Ende = true;
        NetzspielstandLoeschen();
        Fenster.Statuszeile(n.value(QStringLiteral("text")).toString());
        return;
    }
    if (typ == QStringLiteral("fehler")) {
        // An error that closes the line ends the session; any other is a remark in the status line
        // and the game goes on.
        if (n.value(QStringLiteral("schliesst")).toBool())
            Aufhoeren(n.value(QStringLiteral("text")).toString());
        else
            Fenster.Statuszeile(n.value(QStringLiteral("text")).toString());
    }
}

void Netzsitzung::Statuszeile(const QJsonObject& bereit) {
    if (bereit.isEmpty()) return;
    const int p = bereit.value(QStringLiteral("amZug")).toInt();
    // Keeps a missing or foreign seat number, which toInt turns into 0, away from the array of
    // names.
    if (p < 1 || p > AnzahlSpieler) return;
    const QString name = Spiel.Spielername[p];
    if (Hier(p))
        Fenster.Statuszeile(Leitungen.size() > 1 ? QString::fromUtf8("%1, Sie sind am Zug.").arg(name)
                                                 : QString::fromUtf8("Sie sind am Zug."));
    else
        Fenster.Statuszeile(QString::fromUtf8("%1 überlegt …").arg(name));
}

// Puts the server's question to the player with the same dialogs as in a local game and turns the
// result into the words the server reads. The answer goes back over line i, the one that was
// asked, with the number of the question.
void Netzsitzung::Fragen(std::size_t i, const QJsonObject& f) {
    const QPointer<Netzsitzung> selbst(this);
    const qint64 id = f.value(QStringLiteral("id")).toInteger();
    const QString art = f.value(QStringLiteral("art")).toString();
    QStringList worte;
    ++Modal;
    if (art == QStringLiteral("janein")) {
        const Antwort a = Dialoge().Meldung(
            AnAlle, f.value(QStringLiteral("text")).toString(), f.value(QStringLiteral("titel")).toString(),
            SymbolAus(f.value(QStringLiteral("symbol")).toString()), Knoepfe::JaNein, Besitzerfenster::Haupt);
        worte << (a == Antwort::Ja ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    } else if (art == QStringLiteral("kasino")) {
        static const QStringList namen = {QStringLiteral("Ziehe"), QStringLiteral("Bank"),
                                          QStringLiteral("Noch"), QStringLiteral("Beenden"),
                                          QStringLiteral("Abbruch")};
        // The list has to keep the order of the values BefehlHolen returns, because the value is
        // used as the index. Anything outside the list counts as "Abbruch".
        worte << namen.value(static_cast<int>(::Kasino().BefehlHolen()), QStringLiteral("Abbruch"));
    } else {
        const QString name = f.value(QStringLiteral("name")).toString();
        if (name == QStringLiteral("KaufDialog")) {
            const KaufDialogDaten d{Text(f, Steuerelement::Name), Text(f, Steuerelement::Art),
                                    Text(f, Steuerelement::Preis), Text(f, Steuerelement::Erloes)};
            // The figures come from this window's copy: the question stays open meanwhile.
            const auto genaueres = [d] {
                // The question carries the shop's name but no field number, so the field is looked
                // up by name in the copy.
                for (int feld = 1; feld <= AnzahlFelder; ++feld)
                    if (Spiel.Feld[feld].Name == d.Name)
                        Dialoge().GeschaeftInfoDialog(AnAlle, GeschaeftsWerte(feld));
            };
            switch (Dialoge().KaufDialog(AnAlle, d, genaueres)) {
            case KaufWahl::Kaufen:
                worte << QStringLiteral("Kaufen");
                break;
            case KaufWahl::NichtKaufen:
                worte << QStringLiteral("NichtKaufen");
                break;
            case KaufWahl::Abbrechen:
                worte << QStringLiteral("Abbrechen");
                break;
            }
        } else if (name == QStringLiteral("MietDialog")) {
            const MietDialogDaten d{Text(f, Steuerelement::Name), Text(f, Steuerelement::Art),
                                    Text(f, Steuerelement::Besitzer), Text(f, Steuerelement::Miete),
                                    Text(f, Steuerelement::Besucher)};
            Dialoge().MietDialog(AnAlle, d, [] {});
            // Rent leaves no choice: however the dialog was closed, the answer is to pay.
            worte << QStringLiteral("Zahlen");
        } else if (name == QStringLiteral("EinsatzDialog")) {
            worte = Getippt(Dialoge().EinsatzDialog(AnAlle, Text(f, Steuerelement::Einsatz)));
        } else if (name == QStringLiteral("AbkaufDialog")) {
            worte = Getippt(
                Dialoge().AbkaufDialog(AnAlle, Text(f, Steuerelement::Name), Text(f, Steuerelement::Preis)));
        } else {
            // A dialog this window does not know is declined, so that the question still gets an
            // answer.
            worte << QStringLiteral("Abbrechen");
        }
    }
    // The dialog ran its own event loop. If the session was deleted meanwhile, Modal and the lines
    // are gone too, so this test has to come before both.
    if (!selbst) return;
    --Modal;
    if (Aufgehoert || i >= Leitungen.size()) return;
    Leitungen[i].Klient->Schicken({{QStringLiteral("typ"), QStringLiteral("antwort")},
                                   {QStringLiteral("frage"), id},
                                   {QStringLiteral("worte"), QJsonArray::fromStringList(worte)}});
}

// For what is only to be seen or heard: unlike Fragen it sends nothing back. Modal is raised
// meanwhile, so Ruhig answers no as long as something is on the screen.
void Netzsitzung::Zeigen(const QJsonObject& n) {
    const QPointer<Netzsitzung> selbst(this);
    const QString typ = n.value(QStringLiteral("typ")).toString();
    ++Modal;
    if (typ == QStringLiteral("piep")) {
        Dialoge().Piepen(AnAlle, TonAus(n.value(QStringLiteral("ton")).toString()));
    } else if (typ == QStringLiteral("meldung")) {
        Meldung(AnAlle, n.value(QStringLiteral("text")).toString(),
                n.value(QStringLiteral("titel")).toString(),
                SymbolAus(n.value(QStringLiteral("symbol")).toString()),
                n.value(QStringLiteral("fenster")).toString() == QStringLiteral("Kasino")
                    ? Besitzerfenster::Kasino
                    : Besitzerfenster::Haupt);
    } else {
        const QString name = n.value(QStringLiteral("name")).toString();
        if (name == QStringLiteral("GeschaeftInfoDialog")) {
            Dialoge().GeschaeftInfoDialog(AnAlle, GeschaeftsdatenAus(n));
        } else if (name == QStringLiteral("JackpotDialog")) {
            Dialoge().JackpotDialog(AnAlle, Text(n, Steuerelement::Jackpot));
        } else if (name == QStringLiteral("RangDialog")) {
            RangDaten r;
            // The ranking has ten lines; line k takes its five texts from the controls with index
            // k. Missing ones stay empty.
            for (int k = 0; k < 10; ++k) {
                RangZeile& z = r[static_cast<std::size_t>(k)];
                z.Name = Text(n, Steuerelement::RangName, k);
                z.Datum = Text(n, Steuerelement::RangDatum, k);
                z.Besitz = Text(n, Steuerelement::RangBesitz, k);
                z.Vermoegen = Text(n, Steuerelement::RangVermoegen, k);
                z.Uhrzeit = Text(n, Steuerelement::RangUhrzeit, k);
            }
            Dialoge().RangDialog(AnAlle, r);
        }
    }
    if (selbst) --Modal;
}

// Replays the server's casino table step by step: each message is one action at the table. What
// the player wants there comes by another way, as a question of the kind "kasino" in Fragen.
void Netzsitzung::Kasino(const QJsonObject& n) {
    const QString was = n.value(QStringLiteral("was")).toString();
    const auto s = [&n](const char* feld) { return n.value(QLatin1String(feld)).toString(); };
    if (was == QStringLiteral("oeffnen"))
        Dialoge().KasinoOeffnen(AnAlle, s("titel"));
    else if (was == QStringLiteral("schliessen"))
        Dialoge().KasinoSchliessen(AnAlle);
    else if (was == QStringLiteral("karte"))
        ::Kasino().KarteAuflegen(n.value(QStringLiteral("platz")).toInt(),
                                 n.value(QStringLiteral("karte")).toInt(),
                                 n.value(QStringLiteral("bank")).toBool());
    else if (was == QStringLiteral("verdeckt"))
        ::Kasino().VerdeckteKartenZeigen();
    else if (was == QStringLiteral("augen"))
        ::Kasino().AugenAnzeigen(s("spieler"), s("bank"));
    else if (was == QStringLiteral("knoepfe"))
        ::Kasino().SpielKnoepfeZeigen(n.value(QStringLiteral("frei")).toBool(), s("einsatz"), s("gesamt"));
    else if (was == QStringLiteral("ergebnis"))
        ::Kasino().ErgebnisAnzeigen(s("runde"), s("gesamt"));
    else if (was == QStringLiteral("aufraeumen"))
        ::Kasino().Aufraeumen();
}

// Carries the front copy over into the global Spiel and Chronik, from which the board and the
// views draw. The order matters: dice, then the walking figures, then the whole state at once, and
// last the chronicle, whose fortunes are computed from the new state.
void Netzsitzung::Uebernehmen() {
    const Spielkopie& k = Leitungen.front().Kopie;
    const Spielstand alt = Spiel;
    const QPointer<Netzsitzung> selbst(this);
    if (k.Spiel.Augen != alt.Augen && (k.Spiel.Augen[0] != 0 || k.Spiel.Augen[1] != 0))
        Brett().WuerfelZeigen(k.Spiel.Augen[0], k.Spiel.Augen[1]);
    // A throw's move walks step by step at the window's own pace, as at one computer.
    for (int p = 1; p <= AnzahlSpieler && Schrittpause() > 0; ++p) {
        const int von = alt.Spieler[p].Position;
        const int nach = k.Spiel.Spieler[p].Position;
        // Counts forward around the board. With N fields, from N - 1 to 2 makes (2 - (N - 1) + N)
        // % N = 3 steps.
        const int schritte = (nach - von + AnzahlFelder) % AnzahlFelder;
        // 12 is the most that two dice show. A longer way, which includes most moves backwards, is
        // a jump: the figure is then set directly by the new state below.
        if (von == nach || nach < 1 || schritte > 12 || k.Spiel.Spieler[p].Verloren) continue;
        for (int s = 1; s <= schritte; ++s) {
            const int vorher = Spiel.Spieler[p].Position;
            // Fields count from 1, so 1 is taken off before the modulo and put back after it. From
            // N - 1 the three steps lead to N, 1 and 2.
            const int jetzt = (von - 1 + s) % AnzahlFelder + 1;
            Spiel.Spieler[p].Position = jetzt;
            Brett().FigurVersetzen(p, vorher, jetzt);
            Takt().Warten(Schrittpause());
            // While it waits, the session can be ended or deleted; k and the lines must not be
            // touched then.
            if (!selbst || Aufgehoert) return;
        }
    }
    Spiel = Leitungen.front().Kopie.Spiel;
    // The chronicle as the server keeps it; the fortunes per round as this window sees them arrive.
    const std::size_t bekannt = Chronik.Fassung == k.Fassung ? Chronik.Eintraege.size() : 0;
    // Another Fassung means another chronicle. The fortunes collected so far do not belong to it,
    // and with bekannt at 0 its entries are gone through from the beginning.
    if (Chronik.Fassung != k.Fassung) {
        Chronik.Verlauf.clear();
        Chronik.Runde = 0;
    }
    Chronik.Fassung = k.Fassung;
    Chronik.Eintraege = k.Chronik;
    Chronik.Beginn = 0;
    for (std::size_t e = bekannt; e < Chronik.Eintraege.size(); ++e) {
        const Chronikeintrag& eintrag = Chronik.Eintraege[e];
        if (eintrag.Runde > Chronik.Runde || Chronik.Verlauf.empty()) {
            Rundenstand r;
            // A rise in the round closes the one before it: if Runde is 3 and an entry of round 4
            // arrives, the fortunes are stored under 3 and Runde becomes 4. The very first point
            // is stored under 0, as the start of the curve.
            r.Runde = Chronik.Verlauf.empty() ? 0 : Chronik.Runde;
            for (int p = 1; p <= AnzahlSpieler; ++p) {
                r.Vermoegen[static_cast<std::size_t>(p)] = Vermoegen(p);
                r.ImSpiel[static_cast<std::size_t>(p)] = Spiel.Spieler[p].SpieltMit;
            }
            Chronik.Verlauf.push_back(r);
            Chronik.Runde = std::max(Chronik.Runde, eintrag.Runde);
        }
        // Sounds belong to what happens now. On joining or after a change of chronicle nothing was
        // known before, and the whole past would ring out at once.
        if (bekannt > 0)
            if (const auto klang = KlangVon(eintrag.Art)) Klaenge().Klang(*klang);
    }
    Chronikansicht().ChronikGeaendert();
    Fenster.Ansicht().SpielstandZeigen();
    AnwesenheitZeigen();
}

void Netzsitzung::SitzeAnwenden(const QJsonArray& sitze) {
    Sitze = NetzplaetzeAusJson(sitze);
    // Abwesend is the absence at the moment of the message, so the time added to it has to start
    // anew with each list.
    SitzeSeit.restart();
    AnwesenheitZeigen();
    if (SitzeGeaendert) SitzeGeaendert();
}

// The order of the cases decides: a seat played here comes before all else, and a remote seat
// taken over by the computer says so even if its guest is connected. Where nothing applies, the
// empty value clears an older label.
void Netzsitzung::AnwesenheitZeigen() {
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        const Netzplatz& s = Sitze[static_cast<std::size_t>(p - 1)];
        Brettansicht::Anwesenheit a;
        if (s.Sitz == 0 || !Spiel.Spieler[p].SpieltMit || Spiel.Spieler[p].Verloren) {
            // nothing to say
        } else if (Hier(p)) {
            a = {QStringLiteral("hier"), qRgb(0x15, 0x65, 0xc0)};
        } else if (s.Art != QStringLiteral("fern")) {
            // a computer seat from the start: the area says so already
        } else if (s.Rechner) {
            a = {QStringLiteral("Computer spielt"), qRgb(0x6a, 0x1b, 0x9a)};
        } else if (s.Verbunden) {
            a = {QStringLiteral("verbunden"), qRgb(0x2e, 0x7d, 0x32)};
        } else if (s.Frei) {
            a = {QStringLiteral("frei"), qRgb(0x9e, 0x9e, 0x9e)};
        } else {
            // Server's seconds plus those since the message: 115 seconds and 10 more make 125,
            // shown as 2:05.
            const qint64 weg = s.Abwesend + SitzeSeit.elapsed() / 1000;
            a = {QStringLiteral("weg seit %1:%2").arg(weg / 60).arg(weg % 60, 2, 10, QLatin1Char('0')),
                 qRgb(0xef, 0x6c, 0x00)};
        }
        Fenster.Ansicht().AnwesenheitSetzen(p, a);
    }
}

// Follows Pause: below 0 the banner is hidden, otherwise shown with the matching text. It is
// called each second, so that the countdown and the width of a resized window are kept up.
void Netzsitzung::BannerZeigen() {
    // Across the whole window under the menu, however narrow the board's area is beside the panel.
    QWidget* flaeche = &Fenster;
    // Nothing to send while the line is down: the menu and the button say so.
    if ((Pause >= 0) != (Banner && Banner->isVisible())) Fenster.MenueAuffrischen();
    if (Pause < 0) {
        if (Banner) Banner->hide();
        return;
    }
    // Made at the first interruption and afterwards merely hidden and shown again.
    if (!Banner) {
        Banner = new QFrame(flaeche);
        Banner->setObjectName(QStringLiteral("Verbindungsbanner"));
        Banner->setAutoFillBackground(true);
        Banner->setStyleSheet(
            QStringLiteral("#Verbindungsbanner { background: #fff3cd; border-bottom: 1px solid "
                           "#d6b656; } QLabel { color: #4a3b00; }"));
        auto* zeile = new QHBoxLayout(Banner);
        zeile->setContentsMargins(12, 6, 12, 6);
        Bannertext = new QLabel(Banner);
        Bannertext->setWordWrap(true);
        auto* knopf = new QPushButton(QString::fromUtf8("&Jetzt versuchen"), Banner);
        knopf->setObjectName(QStringLiteral("JetztVersuchen"));
        zeile->addWidget(Bannertext, 1);
        zeile->addWidget(knopf);
        connect(knopf, &QPushButton::clicked, this, [this] {
            for (Leitung& l : Leitungen) l.Klient->JetztVersuchen();
            // Shows the running attempt at once, without waiting for the next tick of the timer.
            Pause = 0;
            BannerZeigen();
        });
    }
    Bannertext->setText(
        Pause > 0 ? QString::fromUtf8("Verbindung unterbrochen – neuer Versuch in %1 s …").arg(Pause)
                  : QString::fromUtf8("Verbindung unterbrochen – neuer Versuch läuft …"));
    // bottom() is the last row inside the menu bar: a bar 22 high at the top ends at 21, so the
    // banner begins at 22.
    const int oben = Fenster.menuBar()->isVisible() ? Fenster.menuBar()->geometry().bottom() + 1 : 0;
    const int breite = flaeche->width();
    // The text wraps, so the height depends on the width. No layout of the window holds the
    // banner; it has to be measured and placed by hand.
    const int hoehe =
        Banner->hasHeightForWidth() ? Banner->heightForWidth(breite) : Banner->sizeHint().height();
    Banner->setGeometry(0, oben, breite, hoehe);
    Banner->show();
    Banner->raise();
}

// The end that comes from the server. The first call wins. The lines are cut before the message
// appears, so that no further attempt to connect starts behind it.
void Netzsitzung::Aufhoeren(const QString& grund) {
    if (Aufgehoert) return;
    Aufgehoert = true;
    Sekunde.stop();
    for (Leitung& l : Leitungen) l.Klient->Trennen();
    NetzspielstandLoeschen();
    if (!grund.isEmpty()) Meldung(AnAlle, grund, QStringLiteral("Netzspiel"), Symbol::Ausruf);
    // Put off until the event loop is reached again, because Verarbeiten and Abarbeiten are still
    // on the stack and Beendet may delete the session. The timer hangs on the window, not on the
    // session, and so outlives it.
    if (Beendet) QTimer::singleShot(0, &Fenster, Beendet);
}
