#pragma once

#include "xml/ElementName.h"
#include "xml/NodeArena.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

class MyXMLAttribute;
class MyXMLTextSection;

// A small cache from short raw texts of a parse (UTF-16 or UTF-8) to what
// the parser made of them: names, attribute values, nodes. Repeated texts
// (tier names, whitespace between elements, flag values) then cost one
// value, however often they occur; a text that meets another in its slot
// simply replaces it.
template<typename Value>
class ParseCache
{
public:
    // textSize: the size of the text parsed; a small text needs few entries
    // (a large cache would cost more to set up than the parse).
    explicit ParseCache(qsizetype textSize)
        : m_entries(std::size_t(std::clamp<qsizetype>(qNextPowerOfTwo(quint64(textSize / 64)), 16, 4096)))
    { }

    template<typename View, typename Make>
    Value get(View raw, Make make)
    {
        if (raw.size() > maxLength)
            return make(raw);
        Entry &entry = m_entries[hash(raw) & (m_entries.size() - 1)];
        if (entry.used && entry.matches(raw))
            return entry.value;
        entry.value = make(raw);
        entry.keep(raw);
        entry.used = true;
        return entry.value;
    }

private:
    static constexpr qsizetype maxLength = 64;

    // FNV-1a: short texts are hashed in a few instructions per character.
    static std::size_t hash(QStringView raw)
    {
        std::size_t h = 14695981039346656037ull;
        for (const QChar c : raw)
            h = (h ^ c.unicode()) * 1099511628211ull;
        return h ^ (h >> 32);
    }
    static std::size_t hash(QByteArrayView raw)
    {
        std::size_t h = 14695981039346656037ull;
        for (const char c : raw)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return h ^ (h >> 32);
    }

    struct Entry
    {
        QString utf16;
        QByteArray utf8;
        Value value {};
        bool used = false;
        bool matches(QStringView raw) const
        {
            return utf16.size() == raw.size()
                && std::memcmp(utf16.constData(), raw.data(), std::size_t(raw.size()) * sizeof(QChar)) == 0;
        }
        bool matches(QByteArrayView raw) const
        {
            return utf8.size() == raw.size() && std::memcmp(utf8.constData(), raw.data(), std::size_t(raw.size())) == 0;
        }
        void keep(QStringView raw) { utf16 = raw.toString(); }
        void keep(QByteArrayView raw) { utf8 = raw.toByteArray(); }
    };
    std::vector<Entry> m_entries;
};

// The pools of one parse: element and attribute names, attributes, short
// text runs as nodes, and the memory of the nodes. Attributes and text
// sections from these pools are shared by every place in the tree where the
// same raw text stood; the element model hands out private copies of them
// (see MyXMLObject::isPooled()).
struct ParsePools
{
    // textBytes: the size of the text to parse.
    explicit ParsePools(qsizetype textBytes)
        : nodes(textBytes >= largeText)
        , names(textBytes)
        , attributes(textBytes)
        , texts(textBytes)
    { }
    static constexpr qsizetype largeText = 1024 * 1024;

    NodeArena nodes;
    ParseCache<ElementName> names;
    ParseCache<std::shared_ptr<MyXMLAttribute>> attributes;
    ParseCache<std::shared_ptr<MyXMLTextSection>> texts;
};
