#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

// Draws the handshape list: in place of the text of the picture column, the
// handshape's preview picture at its own size, 30 pixels in from the cell's
// left edge and at its top; a thin line under every row. A missing or
// unreadable picture leaves the cell blank.
class HandshapePictureDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    HandshapePictureDelegate(QString folder, int keyColumn, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The picture of a handshape name; a null pixmap when there is none.
    QPixmap picture(const QString &name) const;

private:
    QString m_folder;
    int m_keyColumn;
    mutable QHash<QString, QPixmap> m_pictures;
};
