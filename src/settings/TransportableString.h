/*
 * Holds one text, given directly or taken untrimmed from a node, and writes it back as an element.
 */
#pragma once

#include "settings/TransportableItem.h"

#include <QString>

// A text setting (kind 1, element "string").
class TransportableString : public TransportableItem
{
public:
    explicit TransportableString(const QString &value);
    explicit TransportableString(const QDomNode &node);

    qint32 Type() const override { return StringKind; }
    QDomElement AsXMLElement() const override;

    QString Value;
};
