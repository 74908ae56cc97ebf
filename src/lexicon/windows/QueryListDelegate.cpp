/*
 * Paints each cell the standard way first, then draws the border lines over it where the model
 * asks for them.
 */
#include "lexicon/windows/QueryListDelegate.h"

#include "lexicon/windows/QueryListModel.h"
#include "windowkit/CellBorders.h"

QueryListDelegate::QueryListDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void QueryListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // An index from another model class gives null here and gets no borders.
    const auto *model = qobject_cast<const QueryListModel *>(index.model());
    if (!model || index.column() >= model->borderedColumns())
        return;
    CellBorders::draw(painter, option.rect, option.palette);
}
