// Rounding, cutting and joining.
#include "model/Hilfen.h"

#include <algorithm>
#include <cmath>

// The rounded value must fit into int32_t, as the cast does not check it; -2.5 becomes -3.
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
    // Sized once and cut while joining, instead of growing piece by piece and cutting a copy: the
    // computers' messages are built on every turn.
    qsizetype summe = 0;
    for (const QStringView teil : teile) summe += teil.size();
    const qsizetype n = laenge < 0 ? summe : std::min<qsizetype>(summe, laenge);
    QString text;
    text.reserve(n);
    for (const QStringView teil : teile) {
        if (text.size() == n) break;
        text += teil.left(n - text.size());
    }
    return text;
}
