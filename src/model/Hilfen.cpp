// Rounding, cutting and joining.
#include "model/Hilfen.h"

#include <cmath>

int32_t Runden(double v) {
    return static_cast<int32_t>(std::round(v));
}

QString Kuerzen(const QString& text, int n) {
    return text.left(n);
}

QString Tausender(int64_t v) {
    QString ziffern = QString::number(v < 0 ? -static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
    for (qsizetype i = ziffern.size() - 3; i > 0; i -= 3) ziffern.insert(i, u'.');
    return v < 0 ? QLatin1Char('-') + ziffern : ziffern;
}

QString Text(std::initializer_list<QStringView> teile, int laenge) {
    QString text;
    for (const QStringView teil : teile) text += teil;
    return Kuerzen(text, laenge);
}
