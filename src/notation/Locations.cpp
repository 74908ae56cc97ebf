/*
 * Translates between comma-joined location tokens and the compact location code, in both
 * directions. One direction recognises the side by where its token stands among the first two
 * fields and reads the distance from the field that follows; the other rebuilds the tokens from
 * the two digits. Both work on their argument alone and share no state.
 */
#include "notation/Locations.h"

#include <QStringList>

namespace {

bool sameToken(const QString &field, QLatin1String token)
{
    return field.compare(token, Qt::CaseInsensitive) == 0;
}

// An unknown or missing distance counts as the middle one, 2, so "hamneutralspace" needs no test
// of its own.
int distanceDigit(const QString &field)
{
    if (sameToken(field, QLatin1String("hamclose")))
        return 1;
    if (sameToken(field, QLatin1String("hamarmextended")))
        return 3;
    return 2;
}

// The number that the leading decimal digits spell; 0 when there are none.
int leadingNumber(const QString &text)
{
    int number = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        // Codes longer than any the chooser makes match no table row either way.
        if (number > 100000)
            return number;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

} // namespace

// Position tells the sides apart: "hamlrat,hamchest,hamclose" gives "12:hamchest", while
// "hamchest,hamlrat,hamclose" gives "14:hamchest". Missing fields read as empty text, so short
// input is accepted.
QString Locations::convertToken2LOC(const QString &tokens)
{
    if (tokens.isEmpty())
        return QString();
    const QStringList fields = tokens.split(QLatin1Char(','));
    const QString first = fields.value(0);
    const QString second = fields.value(1);
    const QString third = fields.value(2);

    int lateral = 3;
    QString place = QStringLiteral("hamchest");
    QString distanceField = third;
    if (sameToken(first, QLatin1String("hamlrbeside"))) {
        lateral = 1;
        place = second;
    } else if (sameToken(first, QLatin1String("hamlrat"))) {
        lateral = 2;
        place = second;
    } else if (sameToken(second, QLatin1String("hamlrat"))) {
        lateral = 4;
        place = first;
    } else if (sameToken(second, QLatin1String("hamlrbeside"))) {
        lateral = 5;
        place = first;
    } else if (sameToken(first, QLatin1String("hamneutralspace"))) {
        place = second;
    } else {
        // The centre column without its "hamneutralspace": place, then distance.
        if (!first.isEmpty())
            place = first;
        // With no side token the distance sits one field earlier: "hamchest,hamclose" becomes
        // "13:hamchest".
        distanceField = second;
    }
    return QString::number(distanceDigit(distanceField)) + QString::number(lateral) + QLatin1Char(':') + place;
}

QString Locations::convertLOC2Token(const QString &code)
{
    if (code.isEmpty() || code == QLatin1String(":"))
        return QString();
    const QStringList fields = code.split(QLatin1Char(':'));
    const QString place = fields.value(1);
    const int number = leadingNumber(fields.value(0));

    QString tokens;
    // The last digit holds the side and the digit before it the distance, so "23:hamchest" becomes
    // "hamneutralspace,hamchest,hamneutralspace"; convertToken2LOC turns that back into the same
    // code.
    switch (number % 10) {
    case 1:
        tokens = QStringLiteral("hamlrbeside,") + place;
        break;
    case 2:
        tokens = QStringLiteral("hamlrat,") + place;
        break;
    case 3:
        tokens = QStringLiteral("hamneutralspace,") + place;
        break;
    case 4:
        tokens = place + QStringLiteral(",hamlrat");
        break;
    case 5:
        tokens = place + QStringLiteral(",hamlrbeside");
        break;
    default:
        break;
    }
    switch (number / 10) {
    case 1:
        tokens += QStringLiteral(",hamclose");
        break;
    case 2:
        tokens += QStringLiteral(",hamneutralspace");
        break;
    case 3:
        tokens += QStringLiteral(",hamarmextended");
        break;
    default:
        break;
    }
    return tokens;
}
