/*
 * Holds the sign table's rows as copied cell texts, while the locks are asked of the utterance
 * itself. readAll fills the rows from the element; after that setCellText changes the table's copy
 * alone, so a caller that wants the utterance changed must do that separately. The view reads
 * through data, which answers an invalid index with an empty value, whereas cellText and
 * setCellText check the cell first and throw for a column out of range.
 */
#include "utterance/windows/SignTableModel.h"

#include "platform/OutOfBoundsException.h"
#include "utterance/SignElement.h"

SignTableModel::SignTableModel(QObject *parent)
    : RowListModel(parent)
{ }

void SignTableModel::readAll(const SignCells::NotationLookup &lexicon)
{
    QList<Row> rows;
    if (m_utterance) {
        rows.reserve(m_utterance->ElementCount());
        const int contentCount = m_utterance->ContentCount();
        for (int i = 1; i <= contentCount; ++i) {
            // Contents count from 1 and can include nodes that are no elements; skipping those
            // keeps row r on element r + 1, which isLocked relies on.
            const auto node = m_utterance->GetContent(i);
            if (node && node->isElement())
                rows.append({ SignCells::read(static_cast<const MyXMLElement &>(*node), lexicon), true });
        }
    }
    setRows(std::move(rows));
}

int SignTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : TierColumn::Count;
}

QVariant SignTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= TierColumn::Count)
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.cells.at(index.column());
    case Qt::TextAlignmentRole: {
        // Gloss, Mouth and HamNoSys keep the default; the others are centred.
        const int column = index.column();
        const bool left = column == TierColumn::Gloss || column == TierColumn::Mouth || column == TierColumn::HamNoSys;
        return int((left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    }
    case BorderedRole:
        return row.bordered;
    case LockedRole:
        return isLocked(index.row(), index.column());
    default:
        return QVariant();
    }
}

QVariant SignTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return TierColumn::heading(section);
}

Qt::ItemFlags SignTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // There is no editable flag, so the view opens no editor; the drag flag lets rows be picked
    // up.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QString SignTableModel::cellText(int row, int column) const
{
    checkCell(row, column);
    return m_rows.at(row).cells.at(column);
}

void SignTableModel::setCellText(int row, int column, const QString &text)
{
    checkCell(row, column);
    m_rows[row].cells[column] = text;
    const QModelIndex changed = index(row, column);
    // One cell and the display role are enough, since a new text touches neither the borders nor
    // the lock.
    Q_EMIT dataChanged(changed, changed, { Qt::DisplayRole });
}

bool SignTableModel::isLocked(int row, int column) const
{
    if (!TierColumn::canBeLocked(column) || !m_utterance)
        return false;
    // Looked up on each call: row 0 asks for element 1, and a row without an element counts as
    // unlocked.
    const auto sign = m_utterance->GetElement(row + 1);
    const auto tier = SignTiers::fromPosition(column);
    return sign && tier && SignElement::isLocked(*sign, *tier);
}

void SignTableModel::checkCell(int row, int column) const
{
    checkRow(row);
    if (column < 0 || column >= TierColumn::Count)
        throw OutOfBoundsException();
}
