// Flood fill of a picture region, as the board's owner and level spots need it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

// Fills the 4-connected region of the seed pixel's colour with farbe and returns the number of pixels
// changed. Black (0, 0, 0) always bounds the region: a black seed fills nothing. A picture that is not
// 32 bits per pixel is converted to RGB32 first.
int Fuellen(QImage& bild, QPoint saat, QRgb farbe);
