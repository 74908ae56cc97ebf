#pragma once

#include "settings/TransportableItem.h"

#include <QHash>
#include <QList>
#include <QString>

// Settings by key (kind 6, element "dictionary"). Keys keep the order in
// which they were first stored; letter case counts. A key may hold a null
// value, which the writer leaves out.
class TransportableDictionary : public TransportableItem
{
public:
    TransportableDictionary() = default;
    // Raises when an entry has no "key" child or its key has no text.
    explicit TransportableDictionary(const QDomNode &node);

    qint32 Type() const override { return DictionaryKind; }
    QDomElement AsXMLElement() const override;

    int Count() const { return int(m_keys.size()); }
    // The key at index 0..Count()-1; others raise OutOfBoundsException.
    QString Key(int index) const;
    // The item stored under key, or null.
    TransportableItemPtr Value(const QString &key) const;
    void SetValue(const QString &key, TransportableItemPtr item);
    bool HasKey(const QString &key) const;

private:
    QList<QString> m_keys;
    QHash<QString, TransportableItemPtr> pDict;
};
