// The Qt side of the shop, money, jackpot, stake, buy-out, player, ranking and file dialogs.
#include "ui/QtPlattform.h"

#include "platform/Steuerelemente.h"
#include "ui/Dialogbauer.h"
#include "ui/Pause.h"
#include "ui/Vermoegenschart.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QGuiApplication>
#include <QLineEdit>

namespace {
constexpr int OK = Id(Steuerelement::OK);

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// The name, kind and price/takings table that both shop dialogs show.
void GeschaeftstabelleFuellen(Spieldialog& d, const GeschaeftsDaten& daten) {
    d.TextSetzen(Id(Steuerelement::Name), daten.Name);
    d.TextSetzen(Id(Steuerelement::Art), daten.Art);
    d.TextSetzen(Id(Steuerelement::Preis), daten.Preise[0]);
    d.TextSetzen(Id(Steuerelement::Erloes), daten.Erloese[0]);
    for (int k = 1; k <= 5; ++k) {
        d.TextSetzen(Id(Steuerelement::StufenPreis, k - 1), daten.Preise[Index(k)]);
        d.TextSetzen(Id(Steuerelement::StufenErloes, k - 1), daten.Erloese[Index(k)]);
    }
}

// The edit field takes the focus with its text selected, so that typing replaces the preset.
void EingabeVorbereiten(Spieldialog& d, int id) {
    if (auto* ed = d.Element<QLineEdit>(id)) {
        ed->setFocus();
        ed->selectAll();
    }
}

// The checked button among ids erstes..erstes+anzahl-1, counted from 0; 0 when none is checked.
int GewaehlterKnopf(const Spieldialog& d, int erstes, int anzahl) {
    for (int k = 0; k < anzahl; ++k)
        if (d.IstMarkiert(erstes + k)) return k;
    return 0;
}

// The file list names the game's own files, whatever else the desktop knows by the same extension.
class Dateiarten : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (info.suffix().compare(QStringLiteral("ksp"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Kaufrado-Spielstand");
        return QFileIconProvider::type(info);
    }
};

// The longest path the game keeps for its saved game.
constexpr int LaengsterPfad = 255;
} // namespace

void QtPlattform::GeschaeftInfoDialog(Adressat, const GeschaeftsDaten& daten) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("GeschaeftInfoDialog")), Dialogbesitzer());
    GeschaeftstabelleFuellen(d, daten);
    Oeffnen(d);
}

std::optional<StatusWahl> QtPlattform::GeschaeftStatusDialog(Adressat, const StatusDialogDaten& daten) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("GeschaeftStatusDialog")), Dialogbesitzer());
    GeschaeftstabelleFuellen(d, daten.Werte);
    for (int p = 1; p <= 4; ++p)
        d.TextSetzen(Id(Steuerelement::KeinBesitzer, p), daten.Spielernamen[Index(p - 1)]);
    d.Markieren(Id(Steuerelement::KeinBesitzer, daten.Besitzer), true);
    d.Markieren(Id(Steuerelement::KeineStufe, daten.Stufe), true);
    if (Oeffnen(d) != OK) return std::nullopt;
    return StatusWahl{GewaehlterKnopf(d, Id(Steuerelement::KeinBesitzer), 5),
                      GewaehlterKnopf(d, Id(Steuerelement::KeineStufe), 6)};
}

std::optional<std::array<QString, 4>> QtPlattform::GeldDialog(Adressat, const GeldDialogDaten& daten) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("GeldDialog")), Dialogbesitzer());
    for (int p = 0; p < 4; ++p) {
        d.TextSetzen(Id(Steuerelement::GeldRahmen, p), daten.Namen[Index(p)]);
        d.TextSetzen(Id(Steuerelement::GeldEingabe, p), daten.Taler[Index(p)]);
    }
    EingabeVorbereiten(d, Id(Steuerelement::GeldEingabe));
    if (Oeffnen(d) != OK) return std::nullopt;
    std::array<QString, 4> texte;
    for (int p = 0; p < 4; ++p) texte[Index(p)] = d.Text(Id(Steuerelement::GeldEingabe, p));
    return texte;
}

void QtPlattform::JackpotDialog(Adressat, const QString& inhalt) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("JackpotDialog")), Dialogbesitzer());
    d.TextSetzen(Id(Steuerelement::Jackpot), inhalt);
    Oeffnen(d);
}

std::optional<QString> QtPlattform::EinsatzDialog(Adressat, const QString& vorgabe) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("EinsatzDialog")), Dialogbesitzer());
    d.TextSetzen(Id(Steuerelement::Einsatz), vorgabe);
    EingabeVorbereiten(d, Id(Steuerelement::Einsatz));
    if (Oeffnen(d) != OK) return std::nullopt;
    return d.Text(Id(Steuerelement::Einsatz));
}

std::optional<QString> QtPlattform::AbkaufDialog(Adressat, const QString& name, const QString& preis) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("AbkaufDialog")), Dialogbesitzer());
    d.TextSetzen(Id(Steuerelement::Name), name);
    d.TextSetzen(Id(Steuerelement::Preis), preis);
    EingabeVorbereiten(d, Id(Steuerelement::Angebot));
    if (Oeffnen(d) != OK) return std::nullopt;
    return d.Text(Id(Steuerelement::Angebot));
}

std::optional<NamenDialogDaten> QtPlattform::NamenDialog(Adressat, const NamenDialogDaten& daten) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("NamenDialog")), Dialogbesitzer());
    for (int p = 0; p < 4; ++p) d.TextSetzen(Id(Steuerelement::NamenEingabe, p), daten.Namen[Index(p)]);
    // Seats 2 to 4: "Spielt mit" and "Automatisch" side by side, two ids per seat.
    for (int s = 0; s < 3; ++s) {
        d.Markieren(Id(Steuerelement::SpieltMit, 2 * s), daten.SpieltMit[Index(s)]);
        d.Markieren(Id(Steuerelement::Automatisch, 2 * s), daten.Automatisch[Index(s)]);
    }
    EingabeVorbereiten(d, Id(Steuerelement::NamenEingabe));
    if (Oeffnen(d) != OK) return std::nullopt;
    NamenDialogDaten w;
    for (int p = 0; p < 4; ++p) w.Namen[Index(p)] = d.Text(Id(Steuerelement::NamenEingabe, p));
    for (int s = 0; s < 3; ++s) {
        w.SpieltMit[Index(s)] = d.IstMarkiert(Id(Steuerelement::SpieltMit, 2 * s));
        w.Automatisch[Index(s)] = d.IstMarkiert(Id(Steuerelement::Automatisch, 2 * s));
    }
    return w;
}

void QtPlattform::RangDialog(Adressat, const RangDaten& daten) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("RangDialog")), Dialogbesitzer());
    for (int k = 0; k < 10; ++k) {
        const RangZeile& z = daten[Index(k)];
        d.TextSetzen(Id(Steuerelement::RangName, k), z.Name);
        d.TextSetzen(Id(Steuerelement::RangDatum, k), z.Datum);
        d.TextSetzen(Id(Steuerelement::RangBesitz, k), z.Besitz);
        d.TextSetzen(Id(Steuerelement::RangVermoegen, k), z.Vermoegen);
        d.TextSetzen(Id(Steuerelement::RangUhrzeit, k), z.Uhrzeit);
    }
    EndstandNebenRangliste(&d);
    Oeffnen(d);
}

DateiWahl QtPlattform::DateiDialog(Adressat, bool laden, const QString& vorgabe, Dateiart art) {
    if (ProgrammEndet()) return {DateiErgebnis::Abgebrochen, {}};
    const bool text = art == Dateiart::Text;
    Dateiarten arten; // outlives the dialog that asks it
    // No title of its own: the toolkit's titles for opening and saving.
    QFileDialog d(Dialogbesitzer(), QString(), vorgabe,
                  text ? QStringLiteral("Textdateien (*.txt)") : QStringLiteral("Kaufrado-Spiele (*.ksp)"));
    d.setObjectName(QStringLiteral("DateiDialog"));
    d.setAcceptMode(laden ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Opening wants an existing file; saving asks before it replaces one (the toolkit's default).
    d.setFileMode(laden ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    d.setDefaultSuffix(text ? QStringLiteral("txt") : QStringLiteral("ksp"));
    d.setIconProvider(&arten);
    // Without a desktop there is no native dialog to drive; the toolkit's own one works everywhere.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        d.setOption(QFileDialog::DontUseNativeDialog);
    OffeneDialoge.push_back(&d);
    const int r = d.exec();
    OffeneDialoge.pop_back();
    if (ProgrammEndet() || r != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {DateiErgebnis::Abgebrochen, {}};
    const QString pfad = d.selectedFiles().constFirst();
    // A path longer than the game keeps cannot be used: the dialog has failed, as the game reports it.
    if (pfad.size() > LaengsterPfad) return {DateiErgebnis::Fehler, {}};
    return {DateiErgebnis::Gewaehlt, pfad};
}
