/*
 * Rounds and parses numbers for the pickers, cutting parsed text toward zero.
 */
#include "choosers/PickerArithmetic.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

int PickerArithmetic::rounded(double value)
{
    return int(std::lround(value));
}

int PickerArithmetic::leadingInteger(const QString &text)
{
    // Anchored at the start, but text after the number is ignored: "12.7 cm" gives 12, "-3.9"
    // gives -3 and "1e2" gives 100.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(0).trimmed().toDouble();
    // Out-of-range numbers stay at the ends of the range instead of wrapping.
    if (!(std::abs(value) < double(std::numeric_limits<int>::max())))
        return value < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return int(std::trunc(value));
}
