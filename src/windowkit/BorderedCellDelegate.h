#pragma once

#include <QStyledItemDelegate>

// Draws a list's cells as the style does and gives the cells of rows marked
// bordered (BorderedRole true) a thin solid right border and a thin dotted
// bottom border, as lists filled from a document show their rows.
class BorderedCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int BorderedRole = Qt::UserRole + 1;

    explicit BorderedCellDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // The two borders of a cell, when its row is bordered.
    static void paintBorders(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index);
};
