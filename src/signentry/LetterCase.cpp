#include "signentry/LetterCase.h"

#include <QList>
#include <QStringView>

QString LetterCase::upper(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // Code points, so that letters beyond the first plane are upper-cased too.
    for (const uint c : QStringView(text).toUcs4())
        result.append(QChar::fromUcs4(QChar::toUpper(c)));
    return result;
}
