/*
 * Serves lexicon words as a flat two-column table. FillList runs the query and appends its matches
 * to m_rows, from which the remaining methods answer the view.
 */
#include "choosers/SampaWordModel.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/LikePattern.h"
#include "platform/NilObjectException.h"

void SampaWordModel::FillList(const QString &text)
{
    LexiconGateway *gateway = LexiconGateway::current();
    if (!gateway)
        throw NilObjectException(QStringLiteral("No lexicon gateway"));
    const std::unique_ptr<RowSet> rows = gateway->SQLSelect(
        QStringLiteral("select written,spoken from sampa where ") + LikePattern::condition(QStringLiteral("written")),
        true, { LikePattern::anywhere(text) });
    if (!rows)
        return;
    QList<Word> found;
    // Fields are counted from 1, and a row without a second field gets an empty spoken form.
    for (; !rows->atEnd(); rows->moveNext())
        found.append({ rows->field(1), rows->fieldCount() >= 2 ? rows->field(2) : QString() });
    rows->close();
    // An empty insertion would announce a last row before the first, which Qt's models do not
    // allow.
    if (found.isEmpty())
        return;
    // Earlier matches stay: with 3 rows present and 2 found, rows 3 to 4 are announced.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + found.size() - 1));
    m_rows.append(found);
    endInsertRows();
}

int SampaWordModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SampaWordModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant SampaWordModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    const Word &word = m_rows.at(index.row());
    return index.column() == 0 ? word.written : word.spoken;
}

QVariant SampaWordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return QStringLiteral("Written");
    if (section == 1)
        return QStringLiteral("Spoken");
    return {};
}
