/*
 * Draws a gesture cell in layers: background, picture, then the dividing line. The model's answer
 * to PicturePathRole decides whether a cell is a picture cell; others are painted by the base
 * class.
 */
#include "choosers/GesturePictureDelegate.h"

#include "choosers/GestureListModel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

void GesturePictureDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant picture = index.data(GestureListModel::PicturePathRole);
    if (picture.isValid()) {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        // The model gives "*" as this cell's text, which would otherwise show behind the picture.
        background.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
        const QImage image(picture.toString());
        if (!image.isNull()) {
            painter->save();
            // The image is drawn unscaled, so without the clip a large one would run into
            // neighbouring cells.
            painter->setClipRect(option.rect);
            painter->drawImage(option.rect.topLeft(), image);
            painter->restore();
        }
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    painter->save();
    painter->setPen(QColor(0xd0, 0xd0, 0xd0));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}
