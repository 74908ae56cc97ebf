#pragma once

#include "windowkit/CellBorderDelegate.h"

// The borders of cells in lists filled from a document: only the rows marked
// bordered (BorderedRole true) show them.
class BorderedCellDelegate : public CellBorderDelegate
{
    Q_OBJECT
public:
    static constexpr int BorderedRole = Qt::UserRole + 1;

    explicit BorderedCellDelegate(QObject *parent = nullptr);

protected:
    bool hasBorders(const QModelIndex &index) const override;
    // The two borders of a cell, when its row is bordered.
    void paintBorders(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
};
