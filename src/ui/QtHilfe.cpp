// The Qt side of the manual: its window.
#include "ui/QtPlattform.h"

#include "ui/Pause.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

void QtPlattform::HilfeZeigen() {
    if (ProgrammEndet()) return;
    if (!Hilfe) {
        // A stand-in for the help viewer until the manual exists.
        auto* w = new QWidget(nullptr, Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setAttribute(Qt::WA_QuitOnClose, false);
        w->setObjectName(QStringLiteral("Hilfe"));
        w->setWindowTitle(QStringLiteral("Kaufrado - Hilfe"));
        auto* l = new QVBoxLayout(w);
        auto* text = new QLabel(QString::fromUtf8("Inhalt der Hilfedatei \"Kaufrado.hlp\"\n\n"
                                                  "Das Handbuch ist in dieser Fassung noch nicht enthalten."),
                                w);
        text->setTextFormat(Qt::PlainText);
        l->addWidget(text);
        w->resize(360, 140);
        Hilfe = w;
    }
    Hilfe->show();
    Hilfe->raise();
    Hilfe->activateWindow();
}

void QtPlattform::HilfeFreigeben() {
    if (Hilfe) Hilfe->close();
}
