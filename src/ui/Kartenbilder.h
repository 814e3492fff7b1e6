// The casino's card pictures, 71 × 96, drawn by code and addressed by the names of casino/Karten.h.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

constexpr int KartenBreite = 71;
constexpr int KartenHoehe = 96;

// "Deckblatt" or suit and face, e.g. "KaroAs", "SchippeKönig", "Herz2"; a null picture for other names.
// faktor draws it that many times larger, for a zoomed or high-density screen.
QImage KartenBild(const QString& name, double faktor = 1.0);

enum class Kartenfarbe { Karo, Schippe, Kreuz, Herz };
// The suit's outline filling the rectangle, drawn by hand so that no font glyph is needed.
QPainterPath FarbUmriss(Kartenfarbe farbe, const QRectF& r);
