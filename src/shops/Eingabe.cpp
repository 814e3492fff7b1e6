// Reading a typed whole number.
#include "shops/Eingabe.h"

// Parses the cut text by hand in one pass, with a 64-bit accumulator so that the range is tested
// before narrowing.
std::optional<int32_t> EingabeZahl(const QString& text, int zeichen) {
    const QString t = text.left(zeichen);
    qsizetype i = 0;
    while (i < t.size() && t[i] == u' ') ++i;
    bool negativ = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negativ = t[i++] == u'-';
    if (i == t.size()) return std::nullopt;
    int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
        v = v * 10 + (t[i].unicode() - u'0');
        // One above INT32_MAX passes here because -2147483648 is valid; a positive 2147483648
        // fails at the later check.
        if (v > int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    if (negativ) v = -v;
    if (v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}
