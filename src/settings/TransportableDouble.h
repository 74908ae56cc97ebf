/*
 * Holds one double, given directly or parsed from a node's text, and writes it back as an element.
 */
#pragma once

#include "settings/TransportableItem.h"

// A real-number setting (kind 3, element "double").
class TransportableDouble : public TransportableItem
{
public:
    explicit TransportableDouble(double value);
    explicit TransportableDouble(const QDomNode &node);

    qint32 Type() const override { return DoubleKind; }
    QDomElement AsXMLElement() const override;

    double Value = 0;
};
