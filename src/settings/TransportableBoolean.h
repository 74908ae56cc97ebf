/*
 * Lets a bool stand in a tree of settings like any other item, with its value read and changed
 * directly.
 */
#pragma once

#include "settings/TransportableItem.h"

// A yes/no setting (kind 4, element "boolean", "1" or "0").
class TransportableBoolean : public TransportableItem
{
public:
    explicit TransportableBoolean(bool value);
    explicit TransportableBoolean(const QDomNode &node);

    qint32 Type() const override { return BooleanKind; }
    QDomElement AsXMLElement() const override;

    bool Value = false;
};
