// The Qt side of the shop, money, jackpot, stake, buy-out, player, ranking and file dialogs.
#include "ui/QtPlattform.h"

#include "ui/Dialogbauer.h"
#include "ui/Pause.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QGuiApplication>
#include <QLineEdit>

namespace {
constexpr int OK = 1;

std::size_t Stelle(int k) {
    return static_cast<std::size_t>(k);
}

// The name, kind and price/takings table that both shop dialogs show.
void GeschaeftstabelleFuellen(Spieldialog& d, const GeschaeftsDaten& daten) {
    d.TextSetzen(121, daten.Name);
    d.TextSetzen(122, daten.Art);
    for (int k = 0; k <= 5; ++k) {
        d.TextSetzen(k == 0 ? 123 : 151 + k, daten.Preise[Stelle(k)]);
        d.TextSetzen(k == 0 ? 124 : 161 + k, daten.Erloese[Stelle(k)]);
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

void QtPlattform::GeschaeftInfoDialog(const GeschaeftsDaten& daten) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("GeschaeftInfoDialog")), Dialogbesitzer());
    GeschaeftstabelleFuellen(d, daten);
    Oeffnen(d);
}

std::optional<StatusWahl> QtPlattform::GeschaeftStatusDialog(const StatusDialogDaten& daten) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("GeschaeftStatusDialog")), Dialogbesitzer());
    GeschaeftstabelleFuellen(d, daten.Werte);
    for (int p = 1; p <= 4; ++p) d.TextSetzen(171 + p, daten.Spielernamen[Stelle(p - 1)]);
    d.Markieren(171 + daten.Besitzer, true);
    d.Markieren(181 + daten.Stufe, true);
    if (Oeffnen(d) != OK) return std::nullopt;
    return StatusWahl{GewaehlterKnopf(d, 171, 5), GewaehlterKnopf(d, 181, 6)};
}

std::optional<std::array<QString, 4>> QtPlattform::GeldDialog(const GeldDialogDaten& daten) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("GeldDialog")), Dialogbesitzer());
    for (int p = 0; p < 4; ++p) {
        d.TextSetzen(201 + p, daten.Namen[Stelle(p)]);
        d.TextSetzen(210 + p, daten.Taler[Stelle(p)]);
    }
    EingabeVorbereiten(d, 210);
    if (Oeffnen(d) != OK) return std::nullopt;
    std::array<QString, 4> texte;
    for (int p = 0; p < 4; ++p) texte[Stelle(p)] = d.Text(210 + p);
    return texte;
}

void QtPlattform::JackpotDialog(const QString& inhalt) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("JackpotDialog")), Dialogbesitzer());
    d.TextSetzen(240, inhalt);
    Oeffnen(d);
}

std::optional<QString> QtPlattform::EinsatzDialog(const QString& vorgabe) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("EinsatzDialog")), Dialogbesitzer());
    d.TextSetzen(290, vorgabe);
    EingabeVorbereiten(d, 290);
    if (Oeffnen(d) != OK) return std::nullopt;
    return d.Text(290);
}

std::optional<QString> QtPlattform::AbkaufDialog(const QString& name, const QString& preis) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("AbkaufDialog")), Dialogbesitzer());
    d.TextSetzen(121, name);
    d.TextSetzen(123, preis);
    EingabeVorbereiten(d, 241);
    if (Oeffnen(d) != OK) return std::nullopt;
    return d.Text(241);
}

std::optional<NamenDialogDaten> QtPlattform::NamenDialog(const NamenDialogDaten& daten) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("NamenDialog")), Dialogbesitzer());
    for (int p = 0; p < 4; ++p) d.TextSetzen(220 + p, daten.Namen[Stelle(p)]);
    // Seats 2 to 4: "Spielt mit" at 232, 234, 236 and "Automatisch" right after each.
    for (int s = 0; s < 3; ++s) {
        d.Markieren(232 + 2 * s, daten.SpieltMit[Stelle(s)]);
        d.Markieren(233 + 2 * s, daten.Automatisch[Stelle(s)]);
    }
    EingabeVorbereiten(d, 220);
    if (Oeffnen(d) != OK) return std::nullopt;
    NamenDialogDaten w;
    for (int p = 0; p < 4; ++p) w.Namen[Stelle(p)] = d.Text(220 + p);
    for (int s = 0; s < 3; ++s) {
        w.SpieltMit[Stelle(s)] = d.IstMarkiert(232 + 2 * s);
        w.Automatisch[Stelle(s)] = d.IstMarkiert(233 + 2 * s);
    }
    return w;
}

void QtPlattform::RangDialog(const RangDaten& daten) {
    Spieldialog d(DialogvorlageVon(QStringLiteral("RangDialog")), Dialogbesitzer());
    for (int k = 0; k < 10; ++k) {
        const RangZeile& z = daten[Stelle(k)];
        d.TextSetzen(300 + k, z.Name);
        d.TextSetzen(310 + k, z.Datum);
        d.TextSetzen(320 + k, z.Besitz);
        d.TextSetzen(330 + k, z.Vermoegen);
        d.TextSetzen(340 + k, z.Uhrzeit);
    }
    Oeffnen(d);
}

DateiWahl QtPlattform::DateiDialog(bool laden, const QString& vorgabe) {
    if (ProgrammEndet()) return {DateiErgebnis::Abgebrochen, {}};
    Dateiarten arten; // outlives the dialog that asks it
    // No title of its own: the toolkit's titles for opening and saving.
    QFileDialog d(Dialogbesitzer(), QString(), vorgabe, QStringLiteral("Kaufrado-Spiele (*.ksp)"));
    d.setObjectName(QStringLiteral("DateiDialog"));
    d.setAcceptMode(laden ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Opening wants an existing file; saving asks before it replaces one (the toolkit's default).
    d.setFileMode(laden ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    d.setDefaultSuffix(QStringLiteral("ksp"));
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
