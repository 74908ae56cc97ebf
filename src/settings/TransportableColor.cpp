/*
 * Writes a colour as three decimal numbers separated by commas, such as "255,0,16", and reads that
 * form back.
 */
#include "settings/TransportableColor.h"

#include "platform/RuntimeException.h"
#include "settings/TransportManager.h"
#include "settings/TransportableInteger.h"

#include <QStringList>

#include <algorithm>

namespace {
// Clamping comes before narrowing: 300 becomes 255, where a direct cast to quint8 would wrap round
// to 44.
quint8 component(const QString &text)
{
    // Components outside 0..255 are held at the nearest end.
    return quint8(std::clamp(TransportableInteger::fromText(text), 0, 255));
}
} // namespace

TransportableColor::TransportableColor(Color value)
    : Value(value)
{ }

TransportableColor::TransportableColor(const QDomNode &node)
{
    const QString text = TransportManager::ElementText(node);
    // No text at all keeps the default colour, while an empty text splits into one part and raises
    // below.
    if (text.isNull())
        return;
    const QStringList parts = text.split(QLatin1Char(','));
    // Parts after the third are ignored.
    if (parts.size() < 3)
        throw RuntimeException(QStringLiteral("A colour needs three components."));
    Value = { component(parts.at(0)), component(parts.at(1)), component(parts.at(2)) };
}

QDomElement TransportableColor::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("color"));
    element.appendChild(TransportManager::NewXMLText(
        QStringLiteral("%1,%2,%3").arg(int(Value.red)).arg(int(Value.green)).arg(int(Value.blue))));
    return element;
}
