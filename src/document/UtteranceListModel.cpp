#include "document/UtteranceListModel.h"

#include "platform/OutOfBoundsException.h"

UtteranceListModel::UtteranceListModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

int UtteranceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int UtteranceListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant UtteranceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return index.column() == SpokenColumn ? row.spoken : row.glosses;
    case Qt::TextAlignmentRole:
        // The sentence is drawn from the top of its cell, wrapped.
        return index.column() == SpokenColumn ? QVariant(int(Qt::AlignLeft | Qt::AlignTop))
                                              : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    case BorderedRole:
        return row.bordered;
    default:
        return QVariant();
    }
}

bool UtteranceListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rows.size()
        || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    if (cellText(index.row(), index.column()) == text)
        return true;
    setCellText(index.row(), index.column(), text);
    Q_EMIT cellTextEdited(index.row(), index.column());
    return true;
}

QVariant UtteranceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == SpokenColumn)
        return QStringLiteral("Spoken Language Text");
    if (section == GlossesColumn)
        return QStringLiteral("Sign Language");
    return QVariant();
}

Qt::ItemFlags UtteranceListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == SpokenColumn)
        result |= Qt::ItemIsEditable;
    return result;
}

void UtteranceListModel::setRows(QList<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void UtteranceListModel::clear()
{
    setRows({});
}

void UtteranceListModel::appendRow(const Row &row)
{
    insertRow(int(m_rows.size()), row);
}

void UtteranceListModel::insertRow(int row, const Row &contents)
{
    if (row < 0 || row > m_rows.size())
        throw OutOfBoundsException();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, contents);
    endInsertRows();
}

void UtteranceListModel::removeRow(int row)
{
    checkRow(row);
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

QString UtteranceListModel::cellText(int row, int column) const
{
    checkRow(row);
    if (column == SpokenColumn)
        return m_rows.at(row).spoken;
    if (column == GlossesColumn)
        return m_rows.at(row).glosses;
    throw OutOfBoundsException();
}

void UtteranceListModel::setCellText(int row, int column, const QString &text)
{
    checkRow(row);
    if (column == SpokenColumn)
        m_rows[row].spoken = text;
    else if (column == GlossesColumn)
        m_rows[row].glosses = text;
    else
        throw OutOfBoundsException();
    const QModelIndex changed = index(row, column);
    Q_EMIT dataChanged(changed, changed, { Qt::DisplayRole, Qt::EditRole });
}

bool UtteranceListModel::isBordered(int row) const
{
    checkRow(row);
    return m_rows.at(row).bordered;
}

void UtteranceListModel::setBordered(int row, bool bordered)
{
    checkRow(row);
    m_rows[row].bordered = bordered;
    Q_EMIT dataChanged(index(row, 0), index(row, 1), { BorderedRole });
}

void UtteranceListModel::checkRow(int row) const
{
    if (row < 0 || row >= m_rows.size())
        throw OutOfBoundsException();
}
