/*
 * Converts between an XML element of key and value entries and a keyed collection of items.
 * Reading hands each entry's value to TransportManager::DecodeTransportableItem and stores the
 * result through SetValue; writing walks the key list and lets each value produce its own element.
 * The list holds the order and the hash the values, so both must contain the same keys, which
 * SetValue ensures.
 */
#include "settings/TransportableDictionary.h"

#include "platform/OutOfBoundsException.h"
#include "platform/RuntimeException.h"
#include "settings/TransportManager.h"

TransportableDictionary::TransportableDictionary(const QDomNode &node)
{
    // Every child is an entry, whatever its name.
    for (QDomNode entry = node.firstChild(); !entry.isNull(); entry = entry.nextSibling()) {
        // Both start null for each entry, so nothing carries over from the one before. If a part
        // occurs twice, the last one counts.
        QDomNode keyNode;
        QDomNode valueNode;
        for (QDomNode part = entry.firstChild(); !part.isNull(); part = part.nextSibling()) {
            if (part.nodeName().compare(QLatin1String("key"), Qt::CaseInsensitive) == 0)
                keyNode = part;
            else
                valueNode = part;
        }
        if (keyNode.isNull())
            throw RuntimeException(QStringLiteral("A settings entry has no key."));
        const QString key = TransportManager::ElementText(keyNode);
        if (key.isEmpty())
            throw RuntimeException(QStringLiteral("A settings entry has an empty key."));
        // A repeated key replaces the earlier value but keeps its place: a, b, a reads as a, b
        // with the last value for a.
        SetValue(key, TransportManager::DecodeTransportableItem(valueNode));
    }
}

QDomElement TransportableDictionary::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("dictionary"));
    for (const QString &key : m_keys) {
        const TransportableItemPtr value = pDict.value(key);
        if (!value)
            continue;
        QDomElement item = TransportManager::NewXMLElement(QStringLiteral("item"));
        QDomElement keyElement = TransportManager::NewXMLElement(QStringLiteral("key"));
        keyElement.appendChild(TransportManager::NewXMLText(key));
        item.appendChild(keyElement);
        item.appendChild(value->AsXMLElement());
        element.appendChild(item);
    }
    return element;
}

QString TransportableDictionary::Key(int index) const
{
    if (index < 0 || index >= m_keys.size())
        throw OutOfBoundsException();
    return m_keys.at(index);
}

TransportableItemPtr TransportableDictionary::Value(const QString &key) const
{
    return pDict.value(key);
}

void TransportableDictionary::SetValue(const QString &key, TransportableItemPtr item)
{
    // Must run before the insert, or a new key would never reach the list.
    if (!pDict.contains(key))
        m_keys.append(key);
    pDict.insert(key, std::move(item));
}

bool TransportableDictionary::HasKey(const QString &key) const
{
    return pDict.contains(key);
}
