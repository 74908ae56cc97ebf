/*
 * Paints a list cell in three layers: the styled background, the picture that the subclass
 * supplies, and a line along the bottom edge.
 */
#include "choosers/windows/PictureDelegate.h"

#include <QApplication>
#include <QPainter>

PictureDelegate::PictureDelegate(QPoint offset, QColor line, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_offset(offset)
    , m_line(line)
{ }

void PictureDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Two kinds of empty differ here: no value means a text cell, while a null pixmap means a
    // picture cell left blank.
    const std::optional<QPixmap> picture = cellPicture(index);
    if (picture) {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    painter->save();
    // Without the clip a picture larger than its cell would run into its neighbours.
    painter->setClipRect(option.rect);
    if (picture && !picture->isNull())
        painter->drawPixmap(option.rect.topLeft() + m_offset, *picture);
    // Width 0 gives a cosmetic pen, one pixel wide at any scale.
    painter->setPen(QPen(m_line.isValid() ? m_line : option.palette.color(QPalette::Mid), 0));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}
