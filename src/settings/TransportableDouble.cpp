#include "settings/TransportableDouble.h"

#include "settings/TransportManager.h"

#include <QLocale>

TransportableDouble::TransportableDouble(double value)
    : Value(value)
{ }

TransportableDouble::TransportableDouble(const QDomNode &node)
{
    const QString text = TransportManager::ElementText(node);
    if (!text.isNull())
        Value = text.trimmed().toDouble(); // not a number: 0
}

QDomElement TransportableDouble::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("double"));
    // Shortest text that reads back as the same number, "." as the point.
    element.appendChild(TransportManager::NewXMLText(QString::number(Value, 'g', QLocale::FloatingPointShortest)));
    return element;
}
