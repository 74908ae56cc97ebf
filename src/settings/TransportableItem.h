#pragma once

#include <QDomElement>

#include <memory>

// A typed settings value that writes itself as an XML element of
// TransportableXML and is read back by TransportManager::DecodeTransportableItem.
// Every class implementing it also has a constructor from an XML node.
class TransportableItem
{
public:
    // Kind codes of the eight value classes.
    enum Kind : qint32 {
        StringKind = 1,
        IntegerKind = 2,
        DoubleKind = 3,
        BooleanKind = 4,
        ArrayKind = 5,
        DictionaryKind = 6,
        ColorKind = 7,
        FolderItemKind = 8,
    };

    virtual ~TransportableItem() = default;

    virtual qint32 Type() const = 0;
    // A new element, made in the factory document and attached nowhere.
    virtual QDomElement AsXMLElement() const = 0;
};

using TransportableItemPtr = std::shared_ptr<TransportableItem>;
