/*
 * Supplies both sides of a LIKE test, so the condition's ESCAPE clause and the bound pattern
 * always agree on the escape character.
 */
#include "lexicon/LikePattern.h"

namespace {
constexpr QChar Escape = u'!';
} // namespace

QString LikePattern::condition(const QString &column)
{
    return column + QStringLiteral(" like ? ESCAPE '") + Escape + QLatin1Char('\'');
}

QString LikePattern::exactly(const QString &text)
{
    QString pattern = text;
    // "Hi!" becomes "Hi!!", which matches one literal "!".
    return pattern.replace(Escape, QString(2, Escape));
}

QString LikePattern::anywhere(const QString &text)
{
    return QLatin1Char('%') + exactly(text) + QLatin1Char('%');
}
