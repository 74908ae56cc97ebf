/*
 * Lets the standard painting finish before drawing borders, so that a cell's background cannot
 * cover them, and asks the overridable hasBorders() about each index first.
 */
#include "windowkit/CellBorderDelegate.h"

#include "windowkit/CellBorders.h"

CellBorderDelegate::CellBorderDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void CellBorderDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (hasBorders(index))
        CellBorders::draw(painter, option.rect, option.palette);
}

bool CellBorderDelegate::hasBorders(const QModelIndex &) const
{
    return true;
}
