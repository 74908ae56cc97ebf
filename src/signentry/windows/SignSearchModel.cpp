/*
 * Holds search records in memory as a table model for a view. fill() copies a row set into m_rows,
 * and data() and sort() both get their text through shown(), so rows are ordered by what the user
 * sees. The notation is converted there on first need and kept with its row, while field() hands
 * out the stored text.
 */
#include "signentry/windows/SignSearchModel.h"

#include "lexicon/RowSet.h"
#include "notation/HamNoSysTokens.h"
#include "platform/OutOfBoundsException.h"
#include "signentry/windows/DesignFonts.h"

#include <QFont>

#include <algorithm>
#include <numeric>

SignSearchModel::SignSearchModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void SignSearchModel::fill(RowSet *rows)
{
    // The reset makes views drop their selection and indexes, so a caller that wants to keep a
    // selection must note its key first.
    beginResetModel();
    m_rows.clear();
    // The count is known before the first row: one list in place of one
    // that grows and is copied as it grows.
    if (rows)
        m_rows.reserve(rows->rowCount());
    for (; rows && !rows->atEnd(); rows->moveNext()) {
        Row row;
        // A record with fewer fields leaves the rest empty, and surplus ones are ignored.
        const int fields = std::min<int>(rows->fieldCount(), SignSearch::FieldCount);
        // The row set counts fields from 1, the array from 0: field(1) goes to fields[0].
        for (int i = 0; i < fields; ++i)
            row.fields[i] = rows->field(i + 1);
        m_rows.append(std::move(row));
    }
    endResetModel();
}

void SignSearchModel::clear()
{
    fill(nullptr);
}

QString SignSearchModel::field(int row, SignSearch::Field field) const
{
    // A stale row, or the -1 that means no selection, ends in an exception rather than a read
    // outside the list.
    if (row < 0 || row >= m_rows.size() || field < 0 || field >= SignSearch::FieldCount)
        throw OutOfBoundsException();
    return m_rows.at(row).fields[field];
}

int SignSearchModel::rowOfKey(const QString &id) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).fields[SignSearch::SignID].compare(id, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

int SignSearchModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SignSearchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : VisibleColumns;
}

QString SignSearchModel::shown(const Row &row, int column) const
{
    // The column number serves directly as the field index here, so GlossColumn and POSColumn must
    // equal the positions of those fields in the record.
    if (column != HamNoSysColumn)
        return row.fields[column];
    if (!row.hamnosys)
        row.hamnosys = HamNoSysTokens::Tokens2Ham(row.fields[SignSearch::HamNoSys]);
    return *row.hamnosys;
}

QVariant SignSearchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= VisibleColumns)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return shown(m_rows.at(index.row()), index.column());
    case Qt::FontRole: {
        if (index.column() != HamNoSysColumn)
            return DesignFonts::geneva(9);
        return DesignFonts::hamNoSys(16, QStringLiteral("HamnosysUnicode"));
    }
    default:
        return QVariant();
    }
}

QVariant SignSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case GlossColumn:
        return QStringLiteral("Gloss");
    case POSColumn:
        return QStringLiteral("POS");
    case HamNoSysColumn:
        return QStringLiteral("HamNoSys");
    default:
        return QVariant();
    }
}

void SignSearchModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= VisibleColumns)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken before the rows move, as these are the old positions that changePersistentIndexList
    // needs.
    const QModelIndexList before = persistentIndexList();
    // Sort positions, so that persistent indexes (the selection) follow their rows.
    QList<int> positions(m_rows.size());
    std::iota(positions.begin(), positions.end(), 0);
    // Stable in both directions, because descending order flips the test and not the result:
    // sorting by gloss and then by part of speech keeps the glosses in order within each part.
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        const int c = shown(m_rows.at(a), column).compare(shown(m_rows.at(b), column), Qt::CaseInsensitive);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    QList<Row> sorted;
    sorted.reserve(m_rows.size());
    // The inverse of positions: with positions 2, 0, 1 the old row 2 comes first, and newRowOf is
    // 1, 2, 0.
    QList<int> newRowOf(m_rows.size());
    for (int i = 0; i < positions.size(); ++i) {
        sorted.append(m_rows.at(positions.at(i)));
        newRowOf[positions.at(i)] = i;
    }
    m_rows = std::move(sorted);
    QModelIndexList after;
    for (const QModelIndex &index : before)
        after.append(this->index(newRowOf.at(index.row()), index.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
