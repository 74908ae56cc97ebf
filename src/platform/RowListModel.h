#pragma once

#include "platform/OutOfBoundsException.h"

#include <QAbstractTableModel>
#include <QList>

// A table model over rows it keeps itself, for the lists whose rows the
// program fills and edits one by one: the views hear of every insertion,
// removal and move, and access by row number outside the rows raises
// OutOfBoundsException. A Row has a `bordered` flag: rows filled from a
// document show the list's cell borders (BorderedRole).
template<typename Row>
class RowListModel : public QAbstractTableModel
{
public:
    static constexpr int BorderedRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    // Replaces every row at once (one reset, however many rows).
    void setRows(QList<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    void appendRow(const Row &row) { insertRow(int(m_rows.size()), row); }

    void insertRow(int row, const Row &contents)
    {
        if (row < 0 || row > m_rows.size())
            throw OutOfBoundsException();
        beginInsertRows(QModelIndex(), row, row);
        m_rows.insert(row, contents);
        endInsertRows();
    }

    void removeRow(int row)
    {
        checkRow(row);
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }

    // Moves a row so that it ends at index to.
    void moveRow(int from, int to)
    {
        checkRow(from);
        checkRow(to);
        if (from == to)
            return;
        // Qt names the place before which the row goes, counted before the move.
        beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
        m_rows.move(from, to);
        endMoveRows();
    }

    bool isBordered(int row) const
    {
        checkRow(row);
        return m_rows.at(row).bordered;
    }

    void setBordered(int row, bool bordered)
    {
        checkRow(row);
        m_rows[row].bordered = bordered;
        Q_EMIT this->dataChanged(this->index(row, 0), this->index(row, columnCount() - 1), { BorderedRole });
    }

protected:
    void checkRow(int row) const
    {
        if (row < 0 || row >= m_rows.size())
            throw OutOfBoundsException();
    }

    QList<Row> m_rows;
};
