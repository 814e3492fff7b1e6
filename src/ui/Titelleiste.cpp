// Caption width and the window manager's hints for the dialogs' title bars.
#include "ui/Titelleiste.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {
// Motif window manager hints, as the window managers read them.
constexpr uint32_t HinweisFunktionen = 1u << 0;
constexpr uint32_t HinweisVerzierungen = 1u << 1;
constexpr uint32_t FunktionVerschieben = 1u << 2;
constexpr uint32_t FunktionSchliessen = 1u << 5;
constexpr uint32_t VerzierungRand = 1u << 1;
constexpr uint32_t VerzierungTitel = 1u << 3;
constexpr uint32_t VerzierungMenue = 1u << 4;
} // namespace

int Titelbreite(const QString& titel, const QWidget* fenster) {
    QFont schrift = fenster->font();
    schrift.setBold(true);
    const QFontMetrics fm(schrift);
    // Icon, buttons and the frame's edges take about six text heights beside the caption: enough also for
    // window managers that show minimise and maximise buttons whatever a dialog asks for.
    return fm.horizontalAdvance(titel) + 6 * fm.height();
}

Fensterhinweise HinweiseFuer(const QWidget* fenster) {
    const Qt::WindowFlags f = fenster->windowFlags();
    Fensterhinweise h;
    h.Funktionen = FunktionVerschieben | (f & Qt::WindowCloseButtonHint ? FunktionSchliessen : 0u);
    h.Verzierungen = VerzierungRand | VerzierungTitel | (f & Qt::WindowSystemMenuHint ? VerzierungMenue : 0u);
    return h;
}

void TitelknoepfeSetzen(QWidget* fenster) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    static const QByteArray name = QByteArrayLiteral("_MOTIF_WM_HINTS");
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
    if (!atom) return;
    const Fensterhinweise h = HinweiseFuer(fenster);
    const uint32_t werte[5] = {HinweisFunktionen | HinweisVerzierungen, h.Funktionen, h.Verzierungen, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(fenster->winId()), atom->atom,
                        atom->atom, 32, 5, werte);
    xcb_flush(c);
    std::free(atom);
}
