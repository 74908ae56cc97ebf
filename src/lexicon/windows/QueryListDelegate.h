#pragma once

#include <QStyledItemDelegate>

// Draws the cells of a query-bound list: each visible cell of a filled row
// gets a thin solid line on its right edge and a thin dotted line along its
// bottom; the cell's text in the font its column asks for.
class QueryListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit QueryListDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
