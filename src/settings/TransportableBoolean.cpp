/*
 * Stores a flag as the text "1" or "0"; on reading only exactly "1" is true, so "0", "true" and an
 * element without text all give false.
 */
#include "settings/TransportableBoolean.h"

#include "settings/TransportManager.h"

TransportableBoolean::TransportableBoolean(bool value)
    : Value(value)
{ }

TransportableBoolean::TransportableBoolean(const QDomNode &node)
    : Value(TransportManager::ElementText(node) == QLatin1String("1"))
{ }

QDomElement TransportableBoolean::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("boolean"));
    element.appendChild(TransportManager::NewXMLText(Value ? QStringLiteral("1") : QStringLiteral("0")));
    return element;
}
