/*
 * Classifies a mouth text by its first character alone and wraps or unwraps gesture codes.
 */
#include "choosers/MouthValue.h"

MouthValue::Kind MouthValue::kind(const QString &value)
{
    if (value.isEmpty())
        return Kind::Empty;
    return value.startsWith(QLatin1Char('[')) ? Kind::Gesture : Kind::Picture;
}

bool MouthValue::isGesture(const QString &value)
{
    return kind(value) == Kind::Gesture;
}

QString MouthValue::fromGestureCode(const QString &code)
{
    return QLatin1Char('[') + code + QLatin1Char(']');
}

QString MouthValue::gestureCode(const QString &value)
{
    if (!isGesture(value))
        return QString();
    // The first "]" ends the code: "[J1]x" and the unclosed "[J1" both give "J1".
    const qsizetype end = value.indexOf(QLatin1Char(']'), 1);
    return end < 0 ? value.mid(1) : value.mid(1, end - 1);
}
