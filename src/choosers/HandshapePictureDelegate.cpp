/*
 * Paints a handshape's picture over the list's own cell background, finding the file by the name
 * in the row's key column. Pictures are loaded at their first paint and kept by name for the
 * delegate's lifetime.
 */
#include "choosers/HandshapePictureDelegate.h"

#include "choosers/ClassifierLookup.h"

#include <QApplication>
#include <QPainter>

HandshapePictureDelegate::HandshapePictureDelegate(QString folder, int keyColumn, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_folder(std::move(folder))
    , m_keyColumn(keyColumn)
{ }

QPixmap HandshapePictureDelegate::picture(const QString &name) const
{
    const auto cached = m_pictures.constFind(name);
    if (cached != m_pictures.constEnd())
        return *cached;
    QPixmap pixmap;
    const QString path = ClassifierLookup::PicturePath(m_folder, name);
    if (!path.isEmpty())
        pixmap.load(path);
    // A failed load is kept too, as a null pixmap, so a missing file is not tried again at every
    // paint; a file added later stays unseen by this delegate.
    m_pictures.insert(name, pixmap);
    return pixmap;
}

void HandshapePictureDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The background and the selection as the list draws them, without the text.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    // The name comes from the key column of the same row, so the picture may stand in a different
    // column.
    const QString name = index.sibling(index.row(), m_keyColumn).data().toString();
    const QPixmap pixmap = picture(name);
    painter->save();
    painter->setClipRect(option.rect);
    if (!pixmap.isNull())
        painter->drawPixmap(option.rect.topLeft() + QPoint(30, 0), pixmap);
    // Width 0 makes a cosmetic pen, one pixel wide at any painter scale.
    painter->setPen(QPen(option.palette.color(QPalette::Mid), 0));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}
