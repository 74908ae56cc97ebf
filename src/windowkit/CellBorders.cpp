/*
 * Draws both lines on the last pixels inside the cell in the palette's Mid colour, then restores
 * the painter's state.
 */
#include "windowkit/CellBorders.h"

#include <QPainter>
#include <QPalette>
#include <QPen>

void CellBorders::draw(QPainter *painter, const QRect &cell, const QPalette &palette)
{
    painter->save();
    QPen pen(palette.color(QPalette::Mid));
    // Width 0 makes a cosmetic pen, one pixel wide at any painter scale.
    pen.setWidth(0);
    pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);
    painter->drawLine(cell.topRight(), cell.bottomRight());
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
}
