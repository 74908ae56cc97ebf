/*
 * Stores a text and writes it as the content of one element.
 */
#include "settings/TransportableString.h"

#include "settings/TransportManager.h"

TransportableString::TransportableString(const QString &value)
    : Value(value)
{ }

TransportableString::TransportableString(const QDomNode &node)
    : Value(TransportManager::ElementText(node))
{
    // A node without text gives an empty string that is not null, unlike the other constructor,
    // which keeps a null.
    if (Value.isNull())
        Value = QStringLiteral("");
}

QDomElement TransportableString::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("string"));
    element.appendChild(TransportManager::NewXMLText(Value));
    return element;
}
