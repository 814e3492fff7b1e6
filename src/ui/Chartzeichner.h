// The fortune chart's drawing behind Qt Charts, in a module of its own beside the program: a start that
// never shows the chart neither loads nor relocates Qt Charts and the OpenGL libraries under it.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <vector>

class QChart;
class QWidget;

// One line of the chart; a seat that left the game ends in a square mark.
struct Chartlinie {
    QString Name;
    QColor Farbe;
    qreal Breite = 2.5;
    std::vector<QPointF> Punkte; // round, fortune
    bool PunkteSichtbar = true;
    bool Endmarke = false;
};

// The whole picture: the lines and the axes' ranges, worked out by the game.
struct Chartbild {
    QString Titel;
    std::vector<Chartlinie> Linien;
    int LetzteRunde = 1;
    qreal RundenSchritt = 1;
    qreal Unten = 0;
    qreal Oben = 1;
};

class Chartzeichner {
public:
    virtual ~Chartzeichner() = default;
    // The view, a child of the widget the drawer was made for, which owns it.
    virtual QWidget* Ansicht() const = 0;
    virtual void Zeichnen(const Chartbild& bild) = 0;
    virtual void TitelSetzen(const QString& titel) = 0;
    virtual QChart* Chart() const = 0;
};

// The module's one entry: a drawer with its view under eltern.
using ChartzeichnerErzeugen = Chartzeichner* (*)(QWidget* eltern);
inline constexpr const char* ChartzeichnerEinstieg = "KaufradoChartzeichner";
