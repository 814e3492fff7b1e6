// Rounding, cutting and joining.
#include "model/Hilfen.h"

#include <cmath>

// The rounded value must fit into int32_t, as the cast does not check it; -2.5 becomes -3.
int32_t Runden(double v) {
    return static_cast<int32_t>(std::round(v));
}

QString Kuerzen(const QString& text, int n) {
    return text.left(n);
}

QString Text(std::initializer_list<QStringView> teile, int laenge) {
    QString text;
    for (const QStringView teil : teile) text += teil;
    return Kuerzen(text, laenge);
}
