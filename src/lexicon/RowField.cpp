/*
 * Flattens a text to one line in a single replacing pass.
 */
#include "lexicon/RowField.h"

#include <QRegularExpression>

QString RowField::singleLine(const QString &text)
{
    // CR LF comes first in the pattern, so the pair becomes one blank instead of two.
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|[\\r\\n\\t]"));
    QString result = text;
    return result.replace(breaks, QStringLiteral(" "));
}
