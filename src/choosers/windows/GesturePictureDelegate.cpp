/*
 * Turns the picture path that the model keeps for a cell into a pixmap, and answers nullopt where
 * the model gives none.
 */
#include "choosers/windows/GesturePictureDelegate.h"

#include "choosers/GestureListModel.h"

GesturePictureDelegate::GesturePictureDelegate(QObject *parent)
    : PictureDelegate(QPoint(0, 0), QColor(0xd0, 0xd0, 0xd0), parent)
{ }

std::optional<QPixmap> GesturePictureDelegate::cellPicture(const QModelIndex &index) const
{
    const QVariant path = index.data(GestureListModel::PicturePathRole);
    if (!path.isValid())
        return std::nullopt;
    return QPixmap(path.toString());
}
