#include "lexicon/RowSet.h"

#include "platform/NilObjectException.h"
#include "platform/OutOfBoundsException.h"

#include <QSqlRecord>

RowSet::RowSet(QSqlQuery &&query)
    : m_query(std::move(query))
{
    const QSqlRecord record = m_query.record();
    for (int i = 0; i < record.count(); ++i)
        m_fieldNames.append(record.fieldName(i));
    m_onRow = m_query.isActive() && m_query.isSelect() && m_query.next();
}

void RowSet::moveNext()
{
    if (m_onRow)
        m_onRow = m_query.next();
}

int RowSet::fieldCount() const
{
    return int(m_fieldNames.size());
}

QString RowSet::columnName(int number) const
{
    if (number < 1 || number > fieldCount())
        throw OutOfBoundsException(QStringLiteral("Field %1 of %2").arg(number).arg(fieldCount()));
    return m_fieldNames.at(number - 1);
}

QString RowSet::field(int number) const
{
    const QVariant data = value(number);
    return data.isNull() ? QString() : data.toString();
}

QString RowSet::field(const QString &name) const
{
    return field(indexOf(name) + 1);
}

QVariant RowSet::value(int number) const
{
    requireRow();
    if (number < 1 || number > fieldCount())
        throw OutOfBoundsException(QStringLiteral("Field %1 of %2").arg(number).arg(fieldCount()));
    return m_query.value(number - 1);
}

void RowSet::close()
{
    m_query.finish();
    m_query.clear();
    m_fieldNames.clear();
    m_onRow = false;
}

int RowSet::indexOf(const QString &name) const
{
    for (int i = 0; i < fieldCount(); ++i) {
        if (m_fieldNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw NilObjectException(QStringLiteral("No field named ") + name);
}

void RowSet::requireRow() const
{
    if (!m_onRow)
        throw OutOfBoundsException(QStringLiteral("No current row"));
}
