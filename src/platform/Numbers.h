#pragma once

#include <QString>
#include <QStringView>

#include <cmath>
#include <limits>

// The one conversion between numbers and text or whole numbers that every
// control shares, so that halfway values and odd texts come out the same
// everywhere.
namespace Numbers {

// A Double as an Integer: truncated toward zero. Out of range values give the
// nearest representable Integer and "not a number" gives 0, never undefined
// behaviour.
inline int toInteger(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// A sum or difference of Integers worked out wider, held at the nearest
// Integer instead of overflowing.
inline int saturated(long long value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The decimal number a text begins with (sign, digits, decimal point);
// 0 when it begins with none.
inline double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    qsizetype digits = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i)
        ++digits;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i)
            ++digits;
    }
    if (digits == 0)
        return 0.0;
    bool ok = false;
    const double value = text.first(i).toDouble(&ok);
    if (ok)
        return value;
    // Too many digits for a double: the sign decides which infinity.
    return text[0] == u'-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

} // namespace Numbers
