/*
 * Paints a cell the standard way and then lays the border lines over it, but just where the
 * index's BorderedRole data reads true; missing data converts to false and leaves the cell plain.
 */
#include "windowkit/BorderedCellDelegate.h"

#include "windowkit/CellBorders.h"

BorderedCellDelegate::BorderedCellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void BorderedCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    paintBorders(painter, option, index);
}

void BorderedCellDelegate::paintBorders(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!index.data(BorderedRole).toBool())
        return;
    CellBorders::draw(painter, option.rect, option.palette);
}
