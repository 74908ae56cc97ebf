/*
 * Holds a copy of each utterance's sentence and glosses for the view and keeps it in step with the
 * document. Document signals insert, remove, move or re-read rows. In the other direction, an
 * in-place edit changes only the copy and emits cellTextEdited; writing it to the tree is left to
 * whoever listens. Setting a document connects the signals but leaves the list empty until readAll
 * is called.
 */
#include "document/UtteranceListModel.h"

#include "document/SignedText.h"
#include "document/SignedTextDocument.h"
#include "platform/OutOfBoundsException.h"
#include "xml/MyXMLElement.h"

UtteranceListModel::UtteranceListModel(QObject *parent)
    : RowListModel(parent)
{ }

void UtteranceListModel::setDocument(SignedTextDocument *document)
{
    // Drops every connection from the old document, the lambdas included; otherwise setting the
    // same document twice would handle each signal twice.
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    clear();
    if (!m_document)
        return;
    connect(m_document, &SignedTextDocument::reset, this, &UtteranceListModel::clear);
    connect(
        m_document, &SignedTextDocument::utteranceInserted, this, [this](int row) { insertRow(row, readRow(row)); });
    connect(m_document, &SignedTextDocument::utteranceRemoved, this, &UtteranceListModel::removeRow);
    connect(m_document, &SignedTextDocument::utteranceMoved, this, &UtteranceListModel::moveRow);
    connect(m_document, &SignedTextDocument::utteranceReplaced, this, &UtteranceListModel::refreshRow);
    connect(m_document, &SignedTextDocument::utteranceChanged, this, &UtteranceListModel::refreshRow);
    // The document is not owned and may go first. When destroyed is emitted its derived part is
    // already gone, so the handler only forgets the pointer and empties the rows.
    connect(m_document, &QObject::destroyed, this, [this] {
        m_document = nullptr;
        clear();
    });
}

// Builds a fresh row from the tree with its border flag set; without a document the row is empty
// and has no borders.
UtteranceListModel::Row UtteranceListModel::readRow(int row) const
{
    if (!m_document)
        return {};
    MyXMLElement &utterance = *m_document->utterance(row);
    return { SignedText::SpokenText(utterance), SignedText::GlossesText(utterance), true };
}

void UtteranceListModel::readAll()
{
    QList<Row> rows;
    if (m_document) {
        const auto root = m_document->root();
        rows.reserve(root->ElementCount());
        SignedText::ForEachChildElement(*root, [&rows](MyXMLElement &utterance) {
            rows.append({ SignedText::SpokenText(utterance), SignedText::GlossesText(utterance), true });
        });
    }
    // The rows are collected first and handed over in one call; without a document this empties
    // the list.
    setRows(std::move(rows));
}

void UtteranceListModel::refreshRow(int row)
{
    checkRow(row);
    const Row fresh = readRow(row);
    Row &shown = m_rows[row];
    // An unchanged row stays silent, so a document signal that merely confirms what the list
    // already shows causes no repaint. The border flag is not compared or copied: a row keeps the
    // look it was added with.
    if (shown.spoken == fresh.spoken && shown.glosses == fresh.glosses)
        return;
    shown.spoken = fresh.spoken;
    shown.glosses = fresh.glosses;
    Q_EMIT dataChanged(index(row, SpokenColumn), index(row, GlossesColumn), { Qt::DisplayRole, Qt::EditRole });
}

int UtteranceListModel::columnCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells in this flat list have no children.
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
    // The editable flag is tested here as well, so the glosses column refuses edits even when
    // setData is called directly.
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rows.size()
        || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    // Equal text counts as accepted but emits nothing, so leaving an editor without changes does
    // not look like an edit.
    if (cellText(index.row(), index.column()) == text)
        return true;
    // The cell is stored before the signal goes out, so a listener that calls cellText gets the
    // new text.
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
    // Rows are dragged to reorder them (the view reports, the document moves).
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
    if (index.column() == SpokenColumn)
        result |= Qt::ItemIsEditable;
    return result;
}

void UtteranceListModel::clear()
{
    setRows({});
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

// Changes the shown cell and tells the views, but does not emit cellTextEdited or touch the
// document. A later refreshRow therefore replaces the text with what the tree holds.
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
