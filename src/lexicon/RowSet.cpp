/*
 * Copies a whole query result into blocks of cells and then hands it out row by row. The
 * constructor fills the blocks, moveNext() advances m_row and empties the blocks it leaves behind,
 * and the field readers all go through cell(), which checks row and field number before it
 * computes the position. close() drops what is left.
 */
#include "lexicon/RowSet.h"

#include "platform/NilObjectException.h"
#include "platform/OutOfBoundsException.h"

#include <QSqlRecord>

#include <algorithm>

namespace {
// 64 KB of cells: below the size from which the C library maps fresh pages
// for each allocation.
constexpr qsizetype kBlockCells = 2048;
} // namespace

RowSet::RowSet(QSqlQuery &&query, const std::function<void()> &rowRead)
{
    // The names are taken before the check below, so they are known even for a result without
    // rows.
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        m_fieldNames.append(record.fieldName(i));
    if (!query.isActive() || !query.isSelect())
        return;
    const int fields = fieldCount();
    // Ten fields give 204 rows a block. The inner max avoids a division by zero without fields,
    // the outer one keeps a row of more than 2048 fields in a block of its own.
    m_rowsPerBlock = std::max<qsizetype>(1, kBlockCells / std::max(1, fields));
    while (query.next()) {
        if (m_rowCount % m_rowsPerBlock == 0) {
            m_blocks.emplace_back();
            m_blocks.back().reserve(m_rowsPerBlock * fields);
        }
        QList<QVariant> &block = m_blocks.back();
        for (int i = 0; i < fields; ++i)
            block.append(query.value(i));
        ++m_rowCount;
        if (rowRead)
            rowRead();
    }
    // next() also answers false when the store failed on a row.
    if (query.lastError().isValid())
        m_readError = query.lastError();
    query.finish();
}

void RowSet::moveNext()
{
    if (atEnd())
        return;
    // Stepping to row 204 with 204 rows a block empties block 0. The block is replaced by an empty
    // list, not erased, so the indexes of the later blocks stay right.
    ++m_row;
    // Rows are read forward only: a block left behind is not read again.
    if (m_row % m_rowsPerBlock == 0)
        m_blocks[m_row / m_rowsPerBlock - 1] = QList<QVariant>();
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
    // Read in place: lists of many rows ask per cell.
    const QVariant &data = cell(number);
    return data.isNull() ? QString() : data.toString();
}

QString RowSet::field(const QString &name) const
{
    // indexOf() counts from 0 and throws for an unknown name, while field() counts from 1.
    return field(indexOf(name) + 1);
}

QVariant RowSet::value(int number) const
{
    return cell(number);
}

// The reference points into a block, so it holds only until moveNext() leaves that block or
// close() is called. With ten fields, field 3 of row 205 is cell 1 * 10 + 3 - 1 = 12 of block 1.
const QVariant &RowSet::cell(int number) const
{
    requireRow();
    if (number < 1 || number > fieldCount())
        throw OutOfBoundsException(QStringLiteral("Field %1 of %2").arg(number).arg(fieldCount()));
    return m_blocks[m_row / m_rowsPerBlock].at((m_row % m_rowsPerBlock) * fieldCount() + number - 1);
}

void RowSet::close()
{
    // The names go as well, so fieldCount() is 0 afterwards; m_readError stays readable.
    m_blocks.clear();
    m_fieldNames.clear();
    m_rowCount = 0;
    m_row = 0;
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
    if (atEnd())
        throw OutOfBoundsException(QStringLiteral("No current row"));
}
