// The Qt side of the manual: a window that shows the compiled-in manual and follows only its own links.
#include "ui/QtPlattform.h"

#include "ui/Dialogplatzierung.h"
#include "ui/Hauptfenster.h"
#include "ui/Pause.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

// Outside any namespace, as Qt requires; the manual lives in a static library.
static void HandbuchAnmelden() {
    Q_INIT_RESOURCE(handbuch);
}

namespace {

const QUrl Inhaltsseite(QStringLiteral("qrc:/handbuch/inhalt.html"));

// A browser that stays inside the manual: links that lead elsewhere are not followed. Its style sheet gives
// sizes in points, which grow with the zoom here.
class Handbuchbrowser : public QTextBrowser {
public:
    Handbuchbrowser(QWidget* eltern, double zoom) : QTextBrowser(eltern), Zoom(zoom) {}
    double Zoom;

    QVariant loadResource(int typ, const QUrl& name) override {
        QVariant r = QTextBrowser::loadResource(typ, name);
        if (typ != QTextDocument::StyleSheetResource || Zoom == 1.0) return r;
        QString text = QString::fromUtf8(r.toByteArray());
        static const QRegularExpression punkte(QStringLiteral("(\\d+(?:\\.\\d+)?)pt"));
        QString groesser;
        qsizetype bis = 0;
        for (auto it = punkte.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            groesser += text.mid(bis, m.capturedStart() - bis);
            groesser += QString::number(m.captured(1).toDouble() * Zoom, 'f', 1) + QStringLiteral("pt");
            bis = m.capturedEnd();
        }
        return groesser + text.mid(bis);
    }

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

    auto* text = new Handbuchbrowser(w, 1.0);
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

    // Beside the board, so that the player reads and plays at once: as large as the zoomed board's dialogs,
    // but no wider than the room beside the board where that room is at least as wide as the manual at
    // zoom 1, and never larger than the screen.
    const QSize beiEins(620, 560);
    double zoom = Dialogzoom(haupt);
    const QScreen* schirm = haupt ? haupt->screen() : QGuiApplication::primaryScreen();
    const std::optional<QRect> brett = BrettAufDemSchirm(haupt);
    QSize groesse = beiEins * zoom;
    if (schirm) {
        const QRect frei = schirm->availableGeometry();
        groesse = groesse.boundedTo(frei.size() * 9 / 10);
        if (brett) {
            const int rahmen = Rahmenzuschlag(haupt).width() + 2 * AbstandZumBrett;
            const int daneben = std::max(frei.right() - brett->right(), brett->left() - frei.left()) - rahmen;
            if (daneben >= beiEins.width() && groesse.width() > daneben) groesse.setWidth(daneben);
        }
        zoom = std::clamp(groesse.width() / static_cast<double>(beiEins.width()), 1.0, zoom);
    }
    w->setFont(Dialogschrift(haupt, zoom));
    text->Zoom = zoom;
    w->resize(groesse);
    if (brett && schirm)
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
