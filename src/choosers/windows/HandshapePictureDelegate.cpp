/*
 * Finds a row's handshape name, looks up its picture file and keeps the loaded pixmap by name for
 * later paints.
 */
#include "choosers/windows/HandshapePictureDelegate.h"

#include "choosers/ClassifierLookup.h"

HandshapePictureDelegate::HandshapePictureDelegate(QString folder, int keyColumn, QObject *parent)
    : PictureDelegate(QPoint(30, 0), QColor(), parent)
    , m_folder(std::move(folder))
    , m_keyColumn(keyColumn)
{ }

QPixmap HandshapePictureDelegate::picture(const QString &name) const
{
    // A name without a picture is cached too, as a null pixmap, so the lookup runs once per name.
    const auto cached = m_pictures.constFind(name);
    if (cached != m_pictures.constEnd())
        return *cached;
    QPixmap pixmap;
    const QString path = ClassifierLookup::PicturePath(m_folder, name);
    if (!path.isEmpty())
        pixmap.load(path);
    m_pictures.insert(name, pixmap);
    return pixmap;
}

std::optional<QPixmap> HandshapePictureDelegate::cellPicture(const QModelIndex &index) const
{
    // The name comes from the key column of the painted row.
    return picture(index.sibling(index.row(), m_keyColumn).data().toString());
}
