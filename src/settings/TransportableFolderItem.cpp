/*
 * Carries a file path through XML as the Base64 form of its UTF-8 bytes. Reading leaves Value null
 * when the text is missing or does not decode to an absolute path, and writing such an item
 * raises, so a successful read does not guarantee that the item can be written.
 */
#include "settings/TransportableFolderItem.h"

#include "platform/NilObjectException.h"
#include "settings/TransportManager.h"

#include <QDir>

TransportableFolderItem::TransportableFolderItem(const QDomNode &node)
{
    const QString text = TransportManager::ElementText(node);
    if (text.isNull())
        return;
    // Line breaks and other characters outside the alphabet are skipped.
    const QString path = QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
    if (!path.isEmpty() && QDir::isAbsolutePath(path))
        Value = std::make_shared<FolderItem>(path);
}

TransportableFolderItem::TransportableFolderItem(FolderItemPtr value)
    : Value(std::move(value))
{ }

QDomElement TransportableFolderItem::AsXMLElement() const
{
    if (!Value || Value->path().isEmpty())
        throw NilObjectException();
    const QByteArray encoded = Value->path().toUtf8().toBase64();
    QByteArray lines;
    // The last line takes what is left: 100 characters give lines of 76 and 24, with no break at
    // the end.
    for (qsizetype start = 0; start < encoded.size(); start += 76) {
        if (start > 0)
            lines += '\n';
        lines += encoded.mid(start, 76);
    }
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("file"));
    element.appendChild(TransportManager::NewXMLText(QString::fromLatin1(lines)));
    return element;
}
