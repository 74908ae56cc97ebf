#pragma once

#include <QStyledItemDelegate>

// Draws the cells of one of the program's lists with the borders of a filled
// cell (CellBorders): every cell by default; a list whose cells are not all
// bordered says which are.
class CellBorderDelegate : public QStyledItemDelegate
{
public:
    explicit CellBorderDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    virtual bool hasBorders(const QModelIndex &index) const;
};
