// The advice's button in the decisions' dialogs.
#include "ui/Tippknopf.h"

#include "computer/Tipp.h"
#include "platform/Port.h"
#include "ui/Dialogbauer.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace {
const char* const Aufschrift = "&Tipp";

// The advice for the question open when the button is clicked, in the advice's own box over the dialog.
void TippZeigen() {
    const OffeneFrage frage = GestellteFrage();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString tipp = TippZurFrage(frage);
    QApplication::restoreOverrideCursor();
    Dialoge().TippZeigen(AnSitz(frage.Sitz), tipp);
}
} // namespace

QPushButton* TippknopfAnbringen(QDialog& dialog) {
    if (!TippZurFrageMoeglich()) return nullptr;
    const QList<QPushButton*> knoepfe =
        dialog.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (knoepfe.isEmpty()) return nullptr;
    // One row across all the buttons, as high as the lowest of them, below them; the margin stays.
    QRect zeile = knoepfe.front()->geometry();
    int hoehe = zeile.height();
    for (const QPushButton* k : knoepfe) {
        zeile = zeile.united(k->geometry());
        hoehe = std::min(hoehe, k->height());
    }
    const int rand = dialog.height() - zeile.bottom() - 1;
    const int oben = zeile.bottom() + 1 + DialogeinheitenY(dialog.font(), 4);
    auto* knopf = new QPushButton(QString::fromLatin1(Aufschrift), &dialog);
    knopf->setObjectName(QStringLiteral("Tipp"));
    knopf->setAutoDefault(false);
    knopf->setGeometry(zeile.left(), oben, zeile.width(), hoehe);
    dialog.setFixedHeight(oben + hoehe + rand);
    QObject::connect(knopf, &QPushButton::clicked, &dialog, [] { TippZeigen(); });
    return knopf;
}

QPushButton* TippknopfAnbringen(QMessageBox& box) {
    if (!TippZurFrageMoeglich()) return nullptr;
    QPushButton* knopf = box.addButton(QString::fromLatin1(Aufschrift), QMessageBox::HelpRole);
    knopf->setObjectName(QStringLiteral("Tipp"));
    knopf->setAutoDefault(false);
    // Every button of a message box closes it; this one only shows the advice.
    QObject::disconnect(knopf, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(knopf, &QPushButton::clicked, &box, [] { TippZeigen(); });
    return knopf;
}
