#include "windowkit/BorderedCellDelegate.h"

#include "windowkit/CellBorders.h"

BorderedCellDelegate::BorderedCellDelegate(QObject *parent)
    : CellBorderDelegate(parent)
{ }

bool BorderedCellDelegate::hasBorders(const QModelIndex &index) const
{
    return index.data(BorderedRole).toBool();
}

void BorderedCellDelegate::paintBorders(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (hasBorders(index))
        CellBorders::draw(painter, option.rect, option.palette);
}
