#pragma once

#include "settings/TransportableItem.h"

#include <QList>
#include <QString>

// An ordered list of settings (kind 5, element "array"), indexed from 0.
// Items are shared, never copied. A null item appears only after reading an
// element of no known kind; the writer passes over it.
class TransportableArray : public TransportableItem
{
public:
    TransportableArray() = default;
    explicit TransportableArray(const QDomNode &node);

    qint32 Type() const override { return ArrayKind; }
    QDomElement AsXMLElement() const override;

    // Indexes outside 0..Count()-1 raise OutOfBoundsException.
    TransportableItemPtr Item(int index) const;
    void SetItem(int index, TransportableItemPtr item);
    void Append(TransportableItemPtr item);
    int Count() const { return int(Values.size()); }
    void Remove(int index);
    // True when a text item equals text, ignoring letter case.
    bool HasString(const QString &text) const;

private:
    void checkIndex(int index) const;

    QList<TransportableItemPtr> Values;
};
