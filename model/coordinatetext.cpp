#include "model/coordinatetext.h"

#include "model/val.h"

#include <QRegularExpression>
#include <limits>

namespace Module1 {

namespace {

// The fractions a keyboard or a character map offers as one sign.
double vulgarFraction(QChar c) {
    static const QString signs = QStringLiteral("½⅓⅔¼¾⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞");
    static const double values[] = {1.0 / 2, 1.0 / 3, 2.0 / 3, 1.0 / 4, 3.0 / 4,
                                    1.0 / 5, 2.0 / 5, 3.0 / 5, 4.0 / 5, 1.0 / 6,
                                    5.0 / 6, 1.0 / 8, 3.0 / 8, 5.0 / 8, 7.0 / 8};
    const qsizetype at = signs.indexOf(c);
    return at < 0 ? 0 : values[at];
}

double signOf(const QString& sign) {
    return sign == QLatin1String("-") || sign == QStringLiteral("\u2212") ? -1 : 1;
}

} // namespace

double coordinateValue(const QString& text) {
    static const QRegularExpression slashed(
        QStringLiteral(R"(^\s*([+\-−]?)\s*(\d+)\s*/\s*(\d+)\s*$)"));
    static const QRegularExpression vulgar(
        QStringLiteral(R"(^\s*([+\-−]?)\s*(\d*)\s*([½⅓⅔¼¾⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞])\s*$)"));
    if (const auto m = slashed.match(text); m.hasMatch()) {
        const double denominator = m.captured(3).toDouble();
        if (denominator == 0) return std::numeric_limits<double>::quiet_NaN();
        return signOf(m.captured(1)) * m.captured(2).toDouble() / denominator;
    }
    if (const auto m = vulgar.match(text); m.hasMatch()) {
        const double whole = m.captured(2).isEmpty() ? 0 : m.captured(2).toDouble();
        return signOf(m.captured(1)) * (whole + vulgarFraction(m.captured(3).front()));
    }
    return Val(text);
}

} // namespace Module1
