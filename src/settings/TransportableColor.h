#pragma once

#include "settings/TransportableItem.h"

// A colour setting (kind 7, element "color", "red,green,blue").
class TransportableColor : public TransportableItem
{
public:
    struct Color
    {
        quint8 red = 0;
        quint8 green = 0;
        quint8 blue = 0;
        bool operator==(const Color &) const = default;
    };

    explicit TransportableColor(Color value);
    // Raises when the text has fewer than three parts.
    explicit TransportableColor(const QDomNode &node);

    qint32 Type() const override { return ColorKind; }
    QDomElement AsXMLElement() const override;

    Color Value;
};
