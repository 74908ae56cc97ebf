#pragma once

#include "choosers/windows/PictureDelegate.h"

#include <QHash>

// Draws the handshape list: in place of the text of the picture column, the
// handshape's preview picture, 30 pixels in from the cell's left edge and at
// its top.
class HandshapePictureDelegate : public PictureDelegate
{
    Q_OBJECT
public:
    HandshapePictureDelegate(QString folder, int keyColumn, QObject *parent);

    // The picture of a handshape name; a null pixmap when there is none.
    QPixmap picture(const QString &name) const;

protected:
    std::optional<QPixmap> cellPicture(const QModelIndex &index) const override;

private:
    QString m_folder;
    int m_keyColumn;
    mutable QHash<QString, QPixmap> m_pictures;
};
