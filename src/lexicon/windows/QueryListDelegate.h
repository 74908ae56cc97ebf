#pragma once

#include "windowkit/CellBorderDelegate.h"

// Draws the cells of a query-bound list: each visible cell of a filled row
// gets a thin solid line on its right edge and a thin dotted line along its
// bottom; the cell's text in the font its column asks for.
class QueryListDelegate : public CellBorderDelegate
{
public:
    explicit QueryListDelegate(QObject *parent = nullptr);

protected:
    bool hasBorders(const QModelIndex &index) const override;
};
