#pragma once

#include "xml/ElementName.h"
#include "xml/NodeArena.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtMath>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

class MyXMLAttribute;
class MyXMLTextSection;

// A small cache from short raw texts of a parse (UTF-16 or UTF-8) to what
// the parser made of them: names, attribute values, nodes. Repeated texts
// (tier names, whitespace between elements, flag values) then cost one
// value, however often they occur; a text that meets another in its slot
// simply replaces it. An entry points at its raw text where it stands in
// the parsed text, which outlives the cache (no copy is made of it).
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
        const char *bytes = reinterpret_cast<const char *>(raw.data());
        if (raw.size() > maxLength)
            return make(raw);
        const std::size_t length = std::size_t(raw.size()) * sizeof(*raw.data());
        Entry &entry = m_entries[hash(bytes, length) & (m_entries.size() - 1)];
        if (entry.length == length && entry.bytes && equal(entry.bytes, bytes, length))
            return entry.value;
        entry.value = make(raw);
        entry.bytes = bytes;
        entry.length = length;
        return entry.value;
    }

private:
    static constexpr qsizetype maxLength = 64;

    static std::uint64_t load8(const char *p)
    {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        return word;
    }
    static std::uint32_t load4(const char *p)
    {
        std::uint32_t word;
        std::memcpy(&word, p, 4);
        return word;
    }

    // Eight bytes at a time (the last, partial word read overlapping the one
    // before), each mixed in by a multiplication whose upper half is folded
    // down: a few instructions per word.
    static std::size_t hash(const char *p, std::size_t length)
    {
        constexpr std::uint64_t k = 0x9E3779B97F4A7C15ull;
        std::uint64_t h = length;
        const auto mix = [&h](std::uint64_t word) {
            h = (h ^ word) * k;
            h ^= h >> 32;
        };
        if (length >= 8) {
            const char *const last = p + length - 8;
            for (; p < last; p += 8)
                mix(load8(p));
            mix(load8(last));
        } else if (length >= 4) {
            mix((std::uint64_t(load4(p)) << 32) | load4(p + length - 4));
        } else if (length > 0) {
            const auto byte = [p](std::size_t i) { return std::uint64_t(static_cast<unsigned char>(p[i])); };
            mix(byte(0) << 16 | byte(length / 2) << 8 | byte(length - 1));
        }
        h *= k;
        return std::size_t(h ^ (h >> 29));
    }

    // Texts of the same length compared a word at a time.
    static bool equal(const char *a, const char *b, std::size_t length)
    {
        if (length >= 8) {
            for (std::size_t i = 0; i + 8 < length; i += 8) {
                if (load8(a + i) != load8(b + i))
                    return false;
            }
            return load8(a + length - 8) == load8(b + length - 8);
        }
        if (length >= 4)
            return load4(a) == load4(b) && load4(a + length - 4) == load4(b + length - 4);
        for (std::size_t i = 0; i < length; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    struct Entry
    {
        const char *bytes = nullptr;
        std::size_t length = 0;
        Value value {};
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
