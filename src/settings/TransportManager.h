#pragma once

#include "settings/TransportableItem.h"

#include <QDomNode>
#include <QString>

// Makes the nodes of TransportableXML, writes a value tree as XML text and
// rebuilds a value tree from a parsed node.
namespace TransportManager {
QDomElement NewXMLElement(const QString &name);
QDomText NewXMLText(const QString &text);

// The XML text of the value tree: an XML declaration, then the root
// "TransportableItem" holding the value. Raises when item is null or a file
// value holds no file.
QString Save(const TransportableItemPtr &item);

// The value that node stands for, or null for a node of no known kind.
// Raises on the malformed cases of the format (see TransportManager.cpp).
TransportableItemPtr DecodeTransportableItem(const QDomNode &node);

// The text of a scalar element: the value of its first child, or a null
// string when it has none.
QString ElementText(const QDomNode &node);
} // namespace TransportManager
