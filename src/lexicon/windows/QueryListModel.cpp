/*
 * Keeps the rows in memory and serves them to Qt views, with column conversions put off until a
 * cell is read. transformColumn() only stores the function and sets a bit in each row; settled()
 * later converts the cell and clears the bit, so code that reads cell texts must go through it or
 * call settleColumn() first. Edits, marks and checks change a row in place and signal the views,
 * while moving and sorting both compute an order and hand it to applyOrder(). m_changedRows counts
 * the rows marked as changed and must follow each change of a mark.
 */
#include "lexicon/windows/QueryListModel.h"

#include "platform/OutOfBoundsException.h"

#include <algorithm>

QueryListModel::QueryListModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

int QueryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int QueryListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_visibleColumns;
}

QVariant QueryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Rows may have fewer cells than there are visible columns; the rest read as empty text.
        return column < row.cells.size() ? settled(index.row(), column) : QString();
    case Qt::CheckStateRole:
        if (m_checkBoxColumn && column == 0)
            return row.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::FontRole: {
        const auto font = m_fonts.constFind(column);
        return font == m_fonts.constEnd() ? QVariant() : QVariant(*font);
    }
    case ChangedRole:
        return row.changed;
    default:
        return {};
    }
}

bool QueryListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Checked here so that a view gets false for a bad row, where setCell() and the others would
    // throw.
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    switch (role) {
    case Qt::EditRole:
        setCell(index.row(), index.column(), value.toString());
        return true;
    case Qt::CheckStateRole:
        if (!m_checkBoxColumn || index.column() != 0)
            return false;
        // A partially checked value counts as unchecked.
        setChecked(index.row(), value.toInt() == Qt::Checked);
        return true;
    case ChangedRole:
        setChanged(index.row(), value.toBool());
        return true;
    default:
        return false;
    }
}

QVariant QueryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headings.value(section);
}

Qt::ItemFlags QueryListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No cell is flagged editable, so views open no editor of their own, though setData() still
    // accepts new text.
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (m_dragEnabled)
        result |= Qt::ItemIsDragEnabled;
    if (m_checkBoxColumn && index.column() == 0)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

void QueryListModel::setVisibleColumns(int count)
{
    count = std::max(0, count);
    if (count == m_visibleColumns)
        return;
    beginResetModel();
    m_visibleColumns = count;
    // Shrinking drops the headings beyond the new count: going from 5 columns to 3 and back leaves
    // headings 3 and 4 empty. The cells themselves stay.
    m_headings.resize(count);
    m_borderedColumns = std::min(m_borderedColumns, count);
    endResetModel();
}

void QueryListModel::setHeading(int column, const QString &text)
{
    // The visible columns must be set before their headings.
    if (column < 0 || column >= m_visibleColumns)
        throw OutOfBoundsException(QStringLiteral("No column %1").arg(column));
    m_headings[column] = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void QueryListModel::setColumnFont(int column, const QFont &font)
{
    // Kept even for a column that is not visible yet, and across setRows().
    m_fonts.insert(column, font);
    if (!m_rows.isEmpty() && column < m_visibleColumns)
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column), { Qt::FontRole });
}

void QueryListModel::setRows(QList<Row> rows, int borderedColumns)
{
    beginResetModel();
    m_rows = std::move(rows);
    // The stored functions belonged to the old rows. New rows must come with pending at 0, since a
    // set bit would find no function.
    m_transforms.clear();
    m_changedRows = int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row &row) { return row.changed; }));
    // Limited by the current column count, so the visible columns are set before the fill.
    m_borderedColumns = std::min(borderedColumns, m_visibleColumns);
    endResetModel();
}

void QueryListModel::checkRow(int row) const
{
    if (row < 0 || row >= m_rows.size())
        throw OutOfBoundsException(QStringLiteral("Row %1 of %2").arg(row).arg(m_rows.size()));
}

const QueryListModel::Row &QueryListModel::row(int row) const
{
    checkRow(row);
    const Row &found = m_rows.at(row);
    // The caller reads the cells directly, so all of them are converted first; the loop ends once
    // no bit is left.
    for (int column = 0; found.pending != 0 && column < found.cells.size(); ++column)
        settled(row, column);
    return found;
}

QString QueryListModel::cell(int row, int column) const
{
    checkRow(row);
    return column >= 0 && column < m_rows.at(row).cells.size() ? settled(row, column) : QString();
}

const QString &QueryListModel::settled(int row, int column) const
{
    // Converting on read changes no text a caller could have seen before.
    Row &found = const_cast<QueryListModel *>(this)->m_rows[row];
    QString &text = found.cells[column];
    // Column 3 gives the mask 8; from column 64 on the mask is 0 and nothing is ever pending.
    const quint64 bit = column < 64 ? quint64(1) << column : 0;
    if (found.pending & bit) {
        found.pending &= ~bit;
        text = m_transforms.value(column)(text);
    }
    return text;
}

void QueryListModel::settleColumn(int column) const
{
    if (column < 0 || !m_transforms.contains(column))
        return;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (column < m_rows.at(row).cells.size())
            settled(row, column);
    }
}

void QueryListModel::setCell(int row, int column, const QString &text)
{
    checkRow(row);
    if (column < 0)
        throw OutOfBoundsException(QStringLiteral("No column %1").arg(column));
    QStringList &cells = m_rows[row].cells;
    // Writing column 5 of a row with 2 cells first appends 4 empty ones.
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
    // The new text is final; with the bit left set, the next read would convert it.
    if (column < 64)
        m_rows[row].pending &= ~(quint64(1) << column);
    if (column < m_visibleColumns)
        Q_EMIT dataChanged(index(row, column), index(row, column), { Qt::DisplayRole, Qt::EditRole });
}

void QueryListModel::transformColumn(int column, const std::function<QString(const QString &)> &function)
{
    if (m_rows.isEmpty() || column < 0)
        return;
    if (column >= 64) { // beyond the pending marks: at once
        for (Row &row : m_rows) {
            while (row.cells.size() <= column)
                row.cells.append(QString());
            row.cells[column] = function(row.cells.at(column));
        }
    } else {
        // A second transformation applies to the result of the first.
        settleColumn(column);
        // The function runs at later reads, so whatever it captures must stay valid until then.
        m_transforms.insert(column, function);
        for (Row &row : m_rows) {
            // Missing cells are added so that the function also applies to them, as empty text.
            while (row.cells.size() <= column)
                row.cells.append(QString());
            row.pending |= quint64(1) << column;
        }
    }
    if (column < m_visibleColumns)
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column), { Qt::DisplayRole, Qt::EditRole });
}

QStringList QueryListModel::columnTexts(int column) const
{
    settleColumn(column);
    QStringList texts;
    texts.reserve(m_rows.size());
    for (const Row &row : m_rows)
        texts.append(row.cells.value(column));
    return texts;
}

bool QueryListModel::isChanged(int row) const
{
    checkRow(row);
    return m_rows.at(row).changed;
}

void QueryListModel::setChanged(int row, bool changed)
{
    checkRow(row);
    // An unchanged mark must not reach the counter below.
    if (m_rows.at(row).changed == changed)
        return;
    m_rows[row].changed = changed;
    m_changedRows += changed ? 1 : -1;
    Q_EMIT dataChanged(index(row, 0), index(row, std::max(0, m_visibleColumns - 1)), { ChangedRole });
}

void QueryListModel::setChanged(const QList<int> &rows, bool changed)
{
    int first = rowCount();
    int last = -1;
    for (int row : rows) {
        checkRow(row);
        // This also keeps a row listed twice from being counted twice.
        if (m_rows.at(row).changed == changed)
            continue;
        m_rows[row].changed = changed;
        m_changedRows += changed ? 1 : -1;
        first = std::min(first, row);
        last = std::max(last, row);
    }
    // One range covers all changes: rows 7, 2 and 5 signal 2 to 7, including rows between that did
    // not change.
    if (last >= 0)
        Q_EMIT dataChanged(index(first, 0), index(last, std::max(0, m_visibleColumns - 1)), { ChangedRole });
}

void QueryListModel::clearChanged()
{
    // Also covers a model without rows, where the range below would end at row -1.
    if (m_changedRows == 0)
        return;
    for (Row &row : m_rows)
        row.changed = false;
    m_changedRows = 0;
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, std::max(0, m_visibleColumns - 1)), { ChangedRole });
}

void QueryListModel::setCheckBoxColumn(bool checkBoxes)
{
    beginResetModel();
    m_checkBoxColumn = checkBoxes;
    endResetModel();
}

bool QueryListModel::isChecked(int row) const
{
    checkRow(row);
    return m_rows.at(row).checked;
}

void QueryListModel::setChecked(int row, bool checked)
{
    checkRow(row);
    m_rows[row].checked = checked;
    Q_EMIT dataChanged(index(row, 0), index(row, 0), { Qt::CheckStateRole });
}

int QueryListModel::moveRowsTo(QList<int> rows, int destination)
{
    std::sort(rows.begin(), rows.end());
    // A duplicate would be inserted twice, and the order would no longer name each row once.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows)
        checkRow(row);
    destination = std::clamp(destination, 0, int(m_rows.size()));
    QList<int> order;
    order.reserve(m_rows.size());
    QList<bool> moving(m_rows.size(), false);
    for (int row : rows)
        moving[row] = true;
    int start = 0;
    for (int row = 0; row < m_rows.size(); ++row) {
        // The start is counted among the rows that stay. With 5 rows, moving 1 and 3 to
        // destination 4 finds 0 and 2 already placed, so start is 2 and the order becomes 0, 2, 1,
        // 3, 4.
        if (row == destination)
            start = int(order.size());
        if (!moving.at(row))
            order.append(row);
    }
    // The loop never reaches this destination, so the end is handled here.
    if (destination == m_rows.size())
        start = int(order.size());
    for (int i = 0; i < rows.size(); ++i)
        order.insert(start + i, rows.at(i));
    applyOrder(order);
    return start;
}

void QueryListModel::sortRows(int column, Qt::SortOrder sortOrder)
{
    // The comparison reads the stored cells directly, so they must be converted before it.
    settleColumn(column);
    QList<int> order(m_rows.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int compared = QString::compare(m_rows.at(a).cells.value(column), m_rows.at(b).cells.value(column));
        // Descending order swaps the comparison instead of reversing the result, which keeps equal
        // rows in their order. Texts compare by character code, so "10" comes before "9".
        return sortOrder == Qt::AscendingOrder ? compared < 0 : compared > 0;
    });
    applyOrder(order);
}

void QueryListModel::applyOrder(const QList<int> &order)
{
    // Views may save their selection as persistent indexes on this signal, so it must come before
    // the list of them is taken.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<Row> reordered;
    reordered.reserve(m_rows.size());
    QList<int> newPlace(m_rows.size());
    for (int i = 0; i < order.size(); ++i) {
        reordered.append(m_rows.at(order.at(i)));
        // The inverse of order: for 2, 0, 1 the old row 2 lands at 0, row 0 at 1 and row 1 at 2.
        newPlace[order.at(i)] = i;
    }
    m_rows = std::move(reordered);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(this->index(newPlace.at(index.row()), index.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
