#pragma once

class QPainter;
class QPalette;
class QRect;

// The borders of a filled cell in the program's lists: a thin solid line on
// its right edge and a thin dotted line along its bottom.
namespace CellBorders {
void draw(QPainter *painter, const QRect &cell, const QPalette &palette);
} // namespace CellBorders
