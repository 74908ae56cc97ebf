/*
 * Reads a typed number, checks it against the limits of the sign language and builds the gloss of
 * its sign.
 */
#include "signentry/NumberSign.h"

#include "platform/Numbers.h"

int NumberSign::value(const QString &text)
{
    return Numbers::toInteger(Numbers::leadingNumber(text));
}

bool NumberSign::takesMeasure(int number, SignLanguage language)
{
    return language != SignLanguage::Dutch && number >= 1 && number <= 10;
}

bool NumberSign::inRange(int number, SignLanguage language)
{
    // 0 passes under British rules alone, and 10000 fails under every language.
    const int lowest = language == SignLanguage::British ? 0 : 1;
    return number >= lowest && number <= 9999;
}

QString NumberSign::gloss(const QString &numberText, const QString &measure)
{
    // "5" without a measure gives "$NUM:5:", as the last colon always stays.
    return QStringLiteral("$NUM:") + numberText + QLatin1Char(':') + measure;
}

QString NumberSign::rangeMessage()
{
    return QStringLiteral("Please enter a number between 0 and 9999.");
}
