/*
 * Builds and reads TAB-separated range records, with fields counted from 1.
 */
#include "controls/StyleRange.h"

#include "platform/Numbers.h"

#include <QStringList>

namespace StyleRange {

QString make(int start, int end)
{
    return QString::number(start) + u'\t' + QString::number(end);
}

QString make(int start, int end, const QString &value)
{
    return make(start, end) + u'\t' + value;
}

QString field(const QString &record, int n)
{
    // section() counts a negative index from the end, so field 0 would return the last field.
    return n < 1 ? QString() : record.section(u'\t', n - 1, n - 1);
}

double number(const QString &record, int n)
{
    return Numbers::leadingNumber(field(record, n));
}

} // namespace StyleRange
