// The Qt side of the manual: a window that shows the compiled-in manual and follows only its own links.
#include "ui/QtPlattform.h"

#include "ui/Dialogplatzierung.h"
#include "ui/Hauptfenster.h"
#include "ui/Pause.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

// Outside any namespace, as Qt requires; the manual lives in a static library.
static void HandbuchAnmelden() {
    Q_INIT_RESOURCE(handbuch);
}

namespace {

const QUrl Inhaltsseite(QStringLiteral("qrc:/handbuch/inhalt.html"));

// A browser that stays inside the manual: links that lead elsewhere are not followed.
class Handbuchbrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType typ) override {
        const QUrl ziel = source().resolved(name);
        if (ziel.scheme() != QLatin1String("qrc") || !ziel.path().startsWith(QLatin1String("/handbuch/")))
            return;
        QTextBrowser::doSetSource(ziel, typ);
    }
};

QWidget* HandbuchfensterBauen(const QWidget* haupt) {
    auto* w = new QWidget(nullptr, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setAttribute(Qt::WA_QuitOnClose, false);
    w->setObjectName(QStringLiteral("Hilfe"));
    w->setWindowTitle(QString::fromUtf8("Kaufrado – Handbuch"));

    auto* text = new Handbuchbrowser(w);
    text->setObjectName(QStringLiteral("Handbuchtext"));
    text->setOpenExternalLinks(false);
    text->setOpenLinks(true);

    auto* inhalt = new QPushButton(QStringLiteral("&Inhalt"), w);
    auto* zurueck = new QPushButton(QString::fromUtf8("&Zurück"), w);
    auto* vor = new QPushButton(QStringLiteral("&Vor"), w);
    auto* schliessen = new QPushButton(QString::fromUtf8("&Schließen"), w);
    inhalt->setObjectName(QStringLiteral("Inhalt"));
    zurueck->setObjectName(QStringLiteral("Zurueck"));
    vor->setObjectName(QStringLiteral("Vor"));
    zurueck->setEnabled(false);
    vor->setEnabled(false);
    QObject::connect(inhalt, &QPushButton::clicked, text, [text] { text->setSource(Inhaltsseite); });
    QObject::connect(zurueck, &QPushButton::clicked, text, &QTextBrowser::backward);
    QObject::connect(vor, &QPushButton::clicked, text, &QTextBrowser::forward);
    QObject::connect(text, &QTextBrowser::backwardAvailable, zurueck, &QPushButton::setEnabled);
    QObject::connect(text, &QTextBrowser::forwardAvailable, vor, &QPushButton::setEnabled);
    QObject::connect(schliessen, &QPushButton::clicked, w, &QWidget::close);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(inhalt);
    leiste->addWidget(zurueck);
    leiste->addWidget(vor);
    leiste->addStretch(1);
    leiste->addWidget(schliessen);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(6, 6, 6, 6);
    l->addLayout(leiste);
    l->addWidget(text, 1);

    // Wide enough for the tables and as large as the zoomed board's dialogs, never larger than the screen.
    const double zoom = Dialogzoom(haupt);
    w->setFont(Dialogschrift(haupt));
    QSize groesse = QSize(620, 560) * zoom;
    const QScreen* schirm = haupt ? haupt->screen() : QGuiApplication::primaryScreen();
    if (schirm) groesse = groesse.boundedTo(schirm->availableSize() * 9 / 10);
    w->resize(groesse);
    // Beside the board, so that the player reads and plays at once.
    if (const std::optional<QRect> brett = BrettAufDemSchirm(haupt); brett && schirm)
        w->move(OrtNebenDemBrett(*brett, groesse + Rahmenzuschlag(haupt), schirm->availableGeometry()));
    return w;
}

} // namespace

void QtPlattform::HilfeZeigen(Adressat) {
    if (ProgrammEndet()) return;
    static const bool angemeldet = (HandbuchAnmelden(), true);
    (void)angemeldet;
    if (!Hilfe) Hilfe = HandbuchfensterBauen(Fenster);
    // Every call opens the manual at its index, as the command promises.
    if (auto* text = Hilfe->findChild<QTextBrowser*>(QStringLiteral("Handbuchtext")))
        text->setSource(Inhaltsseite);
    Hilfe->show();
    Hilfe->raise();
    Hilfe->activateWindow();
}

void QtPlattform::HilfeFreigeben() {
    if (Hilfe) Hilfe->close();
}
