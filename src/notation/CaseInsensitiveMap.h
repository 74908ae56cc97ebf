#pragma once

#include <QHash>
#include <QString>

// A map from text to text whose keys match without regard to letter case.
// Values are kept exactly as given; a later insert under an equal key
// replaces the earlier value.
class CaseInsensitiveMap
{
public:
    void insert(const QString &key, const QString &value);
    bool contains(const QString &key) const;
    // The value stored under key, or the empty text.
    QString value(const QString &key) const;
    // Sets value to the entry of key and returns true when there is one.
    bool find(const QString &key, QString &value) const;
    qsizetype count() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }

private:
    QHash<QString, QString> m_entries;
};
