// The Qt side of the shop, money, jackpot, stake, buy-out, player, ranking and file dialogs.
#include "ui/QtPlattform.h"

// ---- Dialogs whose windows come with later work: they answer as if the user cancelled.

std::optional<StatusWahl> QtPlattform::GeschaeftStatusDialog(const StatusDialogDaten&) {
    return std::nullopt;
}
std::optional<std::array<QString, 4>> QtPlattform::GeldDialog(const GeldDialogDaten&) {
    return std::nullopt;
}
void QtPlattform::JackpotDialog(const QString&) {}
std::optional<QString> QtPlattform::EinsatzDialog(const QString&) {
    return std::nullopt;
}
std::optional<QString> QtPlattform::AbkaufDialog(const QString&, const QString&) {
    return std::nullopt;
}
std::optional<NamenDialogDaten> QtPlattform::NamenDialog(const NamenDialogDaten&) {
    return std::nullopt;
}
void QtPlattform::RangDialog(const RangDaten&) {}
DateiWahl QtPlattform::DateiDialog(bool, const QString&) {
    return {DateiErgebnis::Abgebrochen, {}};
}
