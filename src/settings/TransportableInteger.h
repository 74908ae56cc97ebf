#pragma once

#include "settings/TransportableItem.h"

// A whole-number setting (kind 2, element "integer").
class TransportableInteger : public TransportableItem
{
public:
    explicit TransportableInteger(qint32 value);
    explicit TransportableInteger(const QDomNode &node);

    qint32 Type() const override { return IntegerKind; }
    QDomElement AsXMLElement() const override;

    // A decimal text as a 32-bit integer: fractions are cut off, values beyond
    // the range are held at its ends, and a text that is no number reads as 0.
    static qint32 fromText(const QString &text);

    qint32 Value = 0;
};
