/*
 * Converts value trees to XML text and parsed nodes back to value trees. For writing, each value
 * builds its own element and Save() wraps the result in a root. For reading,
 * DecodeTransportableItem() picks the class by element name and its constructor reads the node; an
 * array's constructor calls back here for its children, so nesting is handled by recursion.
 */
#include "settings/TransportManager.h"

#include "platform/NilObjectException.h"
#include "platform/RuntimeException.h"
#include "settings/TransportableArray.h"
#include "settings/TransportableBoolean.h"
#include "settings/TransportableColor.h"
#include "settings/TransportableDictionary.h"
#include "settings/TransportableDouble.h"
#include "settings/TransportableFolderItem.h"
#include "settings/TransportableInteger.h"
#include "settings/TransportableString.h"

#include <QDomDocument>

namespace {
QDomDocument &factoryDocument()
{
    // Every element and text of a value tree is made here and stays unattached.
    static QDomDocument myXMLDoc;
    // Value classes can thus build nodes without being handed a document, at the price of the
    // import in Save().
    return myXMLDoc;
}

bool named(const QDomNode &node, const QString &name)
{
    return node.nodeName().compare(name, Qt::CaseInsensitive) == 0;
}

// The first child, but never the XML declaration that the parser keeps as
// the first child of a parsed document.
QDomNode firstContentChild(const QDomNode &node)
{
    QDomNode child = node.firstChild();
    // At most one node is skipped. A comment standing before the root would be returned, and
    // decodes to null.
    if (child.isProcessingInstruction() && child.nodeName().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0)
        child = child.nextSibling();
    return child;
}
} // namespace

QDomElement TransportManager::NewXMLElement(const QString &name)
{
    return factoryDocument().createElement(name);
}

QDomText TransportManager::NewXMLText(const QString &text)
{
    return factoryDocument().createTextNode(text);
}

QString TransportManager::Save(const TransportableItemPtr &item)
{
    if (!item)
        throw NilObjectException();
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(QStringLiteral("TransportableItem"));
    // The value's nodes belong to the factory document, so they are copied into this one; true
    // makes the copy deep, without which a container would lose its children.
    root.appendChild(document.importNode(item->AsXMLElement(), true));
    document.appendChild(root);
    // No indentation: whitespace between elements would read back as values.
    return document.toString(-1);
}

QString TransportManager::ElementText(const QDomNode &node)
{
    // Only the first child counts. The null string for "no child" differs from an empty text: a
    // colour keeps its default on the first and raises on the second.
    const QDomNode child = node.firstChild();
    if (child.isNull())
        return QString();
    // A present but empty text still counts as a text.
    const QString value = child.nodeValue();
    // A child element has no node value of its own and therefore also reads as an empty text.
    return value.isNull() ? QStringLiteral("") : value;
}

TransportableItemPtr TransportManager::DecodeTransportableItem(const QDomNode &given)
{
    // A null node is simply no value, while an empty document or an empty wrapper raises.
    if (given.isNull())
        return nullptr;
    QDomNode node = given;
    if (node.isDocument() || named(node, QStringLiteral("#document"))) {
        node = firstContentChild(node);
        if (node.isNull())
            throw RuntimeException(QStringLiteral("The settings document is empty."));
    }
    // The wrapper is optional, so a bare value element decodes too. Only the wrapper's first child
    // is used.
    if (named(node, QStringLiteral("TransportableItem"))) {
        node = node.firstChild();
        if (node.isNull())
            throw RuntimeException(QStringLiteral("The settings item is empty."));
    }
    // Text and comments stand for no value; inside an array they become null entries.
    if (!node.isElement())
        return nullptr;
    // These names must match what each class writes in AsXMLElement(), letter case aside. A new
    // kind needs a branch here, or its saved values read back as null.
    if (named(node, QStringLiteral("string")))
        return std::make_shared<TransportableString>(node);
    if (named(node, QStringLiteral("integer")))
        return std::make_shared<TransportableInteger>(node);
    if (named(node, QStringLiteral("double")))
        return std::make_shared<TransportableDouble>(node);
    if (named(node, QStringLiteral("boolean")))
        return std::make_shared<TransportableBoolean>(node);
    if (named(node, QStringLiteral("color")))
        return std::make_shared<TransportableColor>(node);
    if (named(node, QStringLiteral("array")))
        return std::make_shared<TransportableArray>(node);
    if (named(node, QStringLiteral("dictionary")))
        return std::make_shared<TransportableDictionary>(node);
    if (named(node, QStringLiteral("file")))
        return std::make_shared<TransportableFolderItem>(node);
    return nullptr;
}
