/*
 * Folds each key's case before it reaches the hash, when storing and when looking up alike, so
 * spellings that differ in case alone share one entry.
 */
#include "notation/CaseInsensitiveMap.h"

void CaseInsensitiveMap::insert(const QString &key, const QString &value)
{
    m_entries.insert(key.toCaseFolded(), value);
}

bool CaseInsensitiveMap::contains(const QString &key) const
{
    return m_entries.contains(key.toCaseFolded());
}

QString CaseInsensitiveMap::value(const QString &key) const
{
    return m_entries.value(key.toCaseFolded());
}

bool CaseInsensitiveMap::find(const QString &key, QString &value) const
{
    const auto it = m_entries.constFind(key.toCaseFolded());
    // On a miss, value keeps what the caller had in it.
    if (it == m_entries.constEnd())
        return false;
    value = it.value();
    return true;
}
