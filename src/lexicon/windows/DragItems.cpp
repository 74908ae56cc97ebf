/*
 * Writes dragged texts into MIME data and reads them back on a drop, both directions relying on
 * the same format name and QDataStream list encoding.
 */
#include "lexicon/windows/DragItems.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

QString DragItems::mimeType()
{
    return QStringLiteral("application/x-orvik-drag-items");
}

QMimeData *DragItems::create(const QStringList &items, const QString &plainText)
{
    QByteArray encoded;
    QDataStream stream(&encoded, QIODevice::WriteOnly);
    stream << items;
    auto *data = new QMimeData;
    data->setData(mimeType(), encoded);
    data->setText(plainText);
    return data;
}

QStringList DragItems::texts(const QMimeData *data)
{
    if (!data)
        return {};
    if (data->hasFormat(mimeType())) {
        QDataStream stream(data->data(mimeType()));
        QStringList items;
        stream >> items;
        // A damaged list leaves the stream in an error status, and the plain text then stands in.
        if (stream.status() == QDataStream::Ok)
            return items;
    }
    return data->hasText() ? QStringList { data->text() } : QStringList();
}
