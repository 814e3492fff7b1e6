// The module that draws the fortune chart with Qt Charts; opened by the game when the chart is first shown.
#include "ui/Chartzeichner.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

namespace {
// Builds a complete new QChart for each Chartbild and swaps it into one lasting view. Zeichnen
// sets up look and axes first, adds the lines and their end marks to them, fixes the ranges and
// only then replaces the chart on show. TitelSetzen changes just the current chart, so the next
// Zeichnen overrides it with the title of its Chartbild. The exported function at the end hands
// out the drawing object.
const QColor Grund(0x26, 0x28, 0x30);

class Chartansicht : public Chartzeichner {
public:
    explicit Chartansicht(QWidget* eltern) : Sicht(new QChartView(eltern)) {
        Sicht->setRenderHint(QPainter::Antialiasing);
        Sicht->setFrameShape(QFrame::NoFrame);
    }
    // The view belongs to the widget it was made for.
    Chartansicht(const Chartansicht&) = delete;
    Chartansicht& operator=(const Chartansicht&) = delete;

    QWidget* Ansicht() const override { return Sicht; }
    QChart* Chart() const override { return Sicht->chart(); }
    void TitelSetzen(const QString& titel) override { Sicht->chart()->setTitle(titel); }

    void Zeichnen(const Chartbild& bild) override {
        auto* neu = new QChart;
        // The seats' bright colours, as on the board, stand out best on a dark ground.
        neu->setTheme(QChart::ChartThemeDark);
        // Set after the theme, because setTheme brings a background of its own and would replace
        // this one.
        neu->setBackgroundBrush(Grund);
        neu->setBackgroundRoundness(0);
        neu->setMargins(QMargins(2, 2, 8, 2));
        neu->legend()->hide();
        neu->setTitle(bild.Titel);
        // Qt Charts 6.4 draws no labels for "%d" with localized numbers; "%.0f" gives "30.000".
        neu->setLocalizeNumbers(true);
        neu->setLocale(QLocale(QLocale::German));

        auto* x = new QValueAxis;
        auto* y = new QValueAxis;
        x->setTitleText(QStringLiteral("Runde"));
        y->setTitleText(QStringLiteral("Taler"));
        x->setLabelFormat(QStringLiteral("%.0f"));
        y->setLabelFormat(QStringLiteral("%.0f"));
        neu->addAxis(x, Qt::AlignBottom);
        neu->addAxis(y, Qt::AlignLeft);

        for (const Chartlinie& l : bild.Linien) {
            auto* linie = new QLineSeries;
            for (const QPointF& p : l.Punkte) linie->append(p);
            linie->setName(l.Name);
            // A series can attach only to axes of the chart it belongs to, so addAxis and
            // addSeries both come before attachAxis.
            neu->addSeries(linie);
            linie->attachAxis(x);
            linie->attachAxis(y);
            QPen stift(l.Farbe, l.Breite);
            stift.setCapStyle(Qt::RoundCap);
            linie->setPen(stift);
            linie->setPointsVisible(l.PunkteSichtbar);
            // An empty line has no last point, and back() on it would be undefined.
            if (l.Endmarke && !l.Punkte.empty()) {
                auto* ende = new QScatterSeries;
                ende->append(l.Punkte.back());
                ende->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
                ende->setMarkerSize(11);
                ende->setColor(l.Farbe);
                ende->setBorderColor(Qt::white);
                neu->addSeries(ende);
                ende->attachAxis(x);
                ende->attachAxis(y);
            }
        }
        x->setRange(0, bild.LetzteRunde);
        // Ticks count from the anchor 0 in steps of RundenSchritt: with a last round of 23 and a
        // step of 5 they stand at 0, 5, 10, 15 and 20, while the axis still ends at 23.
        x->setTickType(QValueAxis::TicksDynamic);
        x->setTickAnchor(0);
        x->setTickInterval(bild.RundenSchritt);
        y->setRange(bild.Unten, bild.Oben);
        // Rounds the range just set outwards and adapts the tick count, so it must follow
        // setRange: 0 to 27300 becomes 0 to 30000.
        y->applyNiceNumbers();

        // setChart takes over the new chart but leaves the old one to the caller, hence the
        // delete, and only once the view has let go of it. A pointer got from Chart() is therefore
        // dead after the next Zeichnen.
        QChart* alt = Sicht->chart();
        Sicht->setChart(neu);
        delete alt;
    }

private:
    QChartView* Sicht;
};
} // namespace

// C linkage keeps the symbol's name unmangled, so that it can be looked up by name in the loaded
// library.
extern "C" Q_DECL_EXPORT Chartzeichner* KaufradoChartzeichner(QWidget* eltern) {
    return new Chartansicht(eltern);
}
