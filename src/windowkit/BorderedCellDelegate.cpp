#include "windowkit/BorderedCellDelegate.h"

#include <QPainter>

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
    painter->save();
    const QRect cell = option.rect;
    QPen pen(option.palette.color(QPalette::Mid));
    pen.setWidth(0);
    pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);
    painter->drawLine(cell.topRight(), cell.bottomRight());
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
}
