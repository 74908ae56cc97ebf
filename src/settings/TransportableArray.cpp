/*
 * Keeps shared items in order and converts them to and from child elements, with nested containers
 * handled by recursion through TransportManager and AsXMLElement(). Indexed access is checked
 * before the list is touched, so a bad index changes nothing.
 */
#include "settings/TransportableArray.h"

#include "platform/OutOfBoundsException.h"
#include "settings/TransportManager.h"
#include "settings/TransportableString.h"

TransportableArray::TransportableArray(const QDomNode &node)
{
    // A child of unknown kind still takes a place, so the items after it keep their positions.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        Values.append(TransportManager::DecodeTransportableItem(child));
}

QDomElement TransportableArray::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("array"));
    for (const TransportableItemPtr &item : Values) {
        // Positions close up on writing: of a, null, b only two elements are written, and b reads
        // back at index 1 instead of 2.
        if (item)
            element.appendChild(item->AsXMLElement());
    }
    return element;
}

void TransportableArray::checkIndex(int index) const
{
    // Three items allow 0 to 2; an empty array refuses every index.
    if (index < 0 || index >= Values.size())
        throw OutOfBoundsException();
}

TransportableItemPtr TransportableArray::Item(int index) const
{
    checkIndex(index);
    return Values.at(index);
}

void TransportableArray::SetItem(int index, TransportableItemPtr item)
{
    checkIndex(index);
    Values[index] = std::move(item);
}

void TransportableArray::Append(TransportableItemPtr item)
{
    Values.append(std::move(item));
}

void TransportableArray::Remove(int index)
{
    checkIndex(index);
    Values.removeAt(index);
}

bool TransportableArray::HasString(const QString &text) const
{
    for (const TransportableItemPtr &item : Values) {
        if (item && item->Type() == StringKind
            && static_cast<const TransportableString &>(*item).Value.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
