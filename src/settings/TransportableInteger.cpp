/*
 * Reads and writes a 32-bit integer as decimal text, with fromText turning any input into a value
 * in range.
 */
#include "settings/TransportableInteger.h"

#include "settings/TransportManager.h"

#include <cmath>
#include <limits>

TransportableInteger::TransportableInteger(qint32 value)
    : Value(value)
{ }

TransportableInteger::TransportableInteger(const QDomNode &node)
{
    const QString text = TransportManager::ElementText(node);
    if (!text.isNull())
        Value = fromText(text);
}

qint32 TransportableInteger::fromText(const QString &text)
{
    bool ok = false;
    const qlonglong whole = text.trimmed().toLongLong(&ok);
    // Text such as "2.9" or "1e3" fails as a whole number and is tried as a double.
    double number = ok ? double(whole) : text.trimmed().toDouble(&ok);
    if (!ok || std::isnan(number))
        return 0;
    number = std::trunc(number);
    // The limits are tested before the cast, because converting an out-of-range double is
    // undefined: "3000000000" gives 2147483647.
    if (number >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (number <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(number);
}

QDomElement TransportableInteger::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("integer"));
    element.appendChild(TransportManager::NewXMLText(QString::number(Value)));
    return element;
}
