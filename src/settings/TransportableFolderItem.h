#pragma once

#include "platform/FolderItem.h"
#include "settings/TransportableItem.h"

// A file setting (kind 8, element "file"): the file's absolute path, in
// Base64 lines of 76 characters.
class TransportableFolderItem : public TransportableItem
{
public:
    explicit TransportableFolderItem(const QDomNode &node);
    explicit TransportableFolderItem(FolderItemPtr value);

    qint32 Type() const override { return FolderItemKind; }
    // Raises when the value holds no file.
    QDomElement AsXMLElement() const override;

    FolderItemPtr Value;
};
