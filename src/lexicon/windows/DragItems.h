#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

// The texts of a drag out of a query-bound list: one text per dragged row
// (a KeyDragText such as "signID=12", or a row's Tab-separated cells), kept
// as a list under a MIME type of the program's own, plus the whole as plain
// text for other programs. A drop target reads the list back with texts().
namespace DragItems {

QString mimeType();

// The drag data: the items as a list, and plainText as text/plain.
QMimeData *create(const QStringList &items, const QString &plainText);

// The items of dropped data: the program's own list when it has one,
// otherwise its plain text as one item; empty for data without text.
QStringList texts(const QMimeData *data);

} // namespace DragItems
