#pragma once

#include <QStyledItemDelegate>

// Paints the gesture list: the picture column shows the gesture's picture at
// its own size from the cell's top-left corner (what does not fit is cut
// off; a picture that cannot be read leaves the cell empty), every cell ends
// in a thin line.
class GesturePictureDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
