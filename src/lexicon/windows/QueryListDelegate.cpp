#include "lexicon/windows/QueryListDelegate.h"

#include "lexicon/windows/QueryListModel.h"

QueryListDelegate::QueryListDelegate(QObject *parent)
    : CellBorderDelegate(parent)
{ }

bool QueryListDelegate::hasBorders(const QModelIndex &index) const
{
    const auto *model = qobject_cast<const QueryListModel *>(index.model());
    return model && index.column() < model->borderedColumns();
}
