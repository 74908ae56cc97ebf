#pragma once

#include "xml/NodeArena.h"

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <vector>

// A small cache that lets the nodes of one parse share the text of names,
// attribute values and short texts that repeat (tier names, whitespace
// between elements, flag values): one implicitly shared QString per distinct
// text instead of one allocation per node.
class StringPool
{
public:
    StringPool();

    // The value for raw: convert(raw) the first time, the same QString after.
    template<typename Convert>
    QString get(QStringView raw, Convert convert)
    {
        if (raw.size() > maxPooledLength)
            return convert(raw);
        Entry &entry = m_entries[qHash(raw) & (m_entries.size() - 1)];
        if (entry.used && (entry.converted ? entry.raw == raw : entry.value == raw))
            return entry.value;
        entry.value = convert(raw);
        // Most texts come out as they went in; only the others keep their raw form.
        entry.converted = entry.value != raw;
        entry.raw = entry.converted ? raw.toString() : QString();
        entry.used = true;
        return entry.value;
    }

private:
    static constexpr qsizetype maxPooledLength = 64;

    struct Entry
    {
        QString raw;
        QString value;
        bool used = false;
        bool converted = false;
    };
    std::vector<Entry> m_entries;
};

// The pools of one parse: element and attribute names, attribute values
// (decoded), short text runs (in their stored form), and the memory of the
// nodes.
struct ParsePools
{
    NodeArena nodes;
    StringPool names;
    StringPool values;
    StringPool texts;
};
