#pragma once

#include "xml/XMLToolkitGlobals.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

// The two forms of text that the parser reads: a QString (UTF-16, text and
// pieces handed over as text) and the bytes of a file that are valid UTF-8,
// read without first making a UTF-16 copy of the whole file. The parser sees
// both through the same few operations; every delimiter it looks for is
// ASCII, which UTF-8 never uses inside a multi-byte character, so both forms
// find the same places. Where letter case is ignored beyond ASCII, and for
// the positions shown in messages, the bytes are compared and counted as
// their UTF-16 form would be.
namespace ParseText {

// n units of text from pos on, as QStringView::mid cuts them (QByteArrayView
// has no mid).
template<typename View>
Q_ALWAYS_INLINE View mid(View text, qsizetype pos, qsizetype n = -1)
{
    pos = std::clamp<qsizetype>(pos, 0, text.size());
    const qsizetype rest = text.size() - pos;
    return text.sliced(pos, n < 0 || n > rest ? rest : n);
}

inline char16_t unitAt(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

inline char16_t unitAt(QByteArrayView text, qsizetype i)
{
    return static_cast<unsigned char>(text[i]);
}

inline qsizetype find(QStringView text, char16_t c, qsizetype from)
{
    return text.indexOf(QChar(c), from);
}

// The delimiters sought mostly lie a few bytes ahead: eight bytes are
// looked at at a time, without the cost of a call.
inline qsizetype find(QByteArrayView text, char16_t c, qsizetype from)
{
    const char *const data = text.data();
    const qsizetype size = text.size();
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    const std::uint64_t pattern = ones * static_cast<unsigned char>(c);
    qsizetype i = std::max<qsizetype>(from, 0);
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        word ^= pattern;
        // A byte of word is zero where c stands; the lowest such byte sets
        // the lowest high bit (bytes above it may be marked wrongly).
        const std::uint64_t zeros = (word - ones) & ~word & highs;
        if (zeros)
            return i + qsizetype(std::countr_zero(zeros) / 8);
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) == c)
            return i;
    }
    return -1;
}

// The last c before before; -1 when there is none.
inline qsizetype findLast(QStringView text, char16_t c, qsizetype before)
{
    for (qsizetype i = before - 1; i >= 0; --i) {
        if (text[i].unicode() == c)
            return i;
    }
    return -1;
}

inline qsizetype findLast(QByteArrayView text, char16_t c, qsizetype before)
{
    for (qsizetype i = before - 1; i >= 0; --i) {
        if (static_cast<unsigned char>(text[i]) == c)
            return i;
    }
    return -1;
}

// marker is short and ASCII.
inline qsizetype find(QStringView text, QStringView marker, qsizetype from)
{
    return text.indexOf(marker, from);
}

inline qsizetype find(QByteArrayView text, QStringView marker, qsizetype from)
{
    char bytes[16];
    const qsizetype length = std::min<qsizetype>(marker.size(), sizeof bytes);
    for (qsizetype i = 0; i < length; ++i)
        bytes[i] = char(marker[i].unicode());
    return text.indexOf(QByteArrayView(bytes, length), from);
}

inline QString toString(QStringView text)
{
    return text.toString();
}

// A byte order mark at the start of a piece is a character of the text
// (QString::fromUtf8 would drop it).
inline QString toString(QByteArrayView text)
{
    if (!text.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(text);
    QString out;
    while (text.startsWith("\xEF\xBB\xBF")) {
        out += QChar(0xFEFF);
        text = text.sliced(3);
    }
    return out + QString::fromUtf8(text);
}

// text with its entity references decoded, as DecodeXMLText does.
inline QString decodedText(QStringView text)
{
    return XMLToolkitGlobals::DecodeXMLText(text.toString());
}

inline QString decodedText(QByteArrayView text)
{
    char any = 0;
    for (const char c : text) {
        if (c == '&')
            return XMLToolkitGlobals::DecodeXMLText(toString(text));
        any |= c;
    }
    // ASCII: every byte is its own character.
    if (static_cast<unsigned char>(any) < 0x80)
        return QString::fromLatin1(text.data(), text.size());
    return toString(text);
}

// Whether text at from starts with the ASCII marker, letter case ignored.
template<typename View>
bool startsWithIgnoringCase(View text, qsizetype from, QLatin1StringView marker)
{
    if (from + marker.size() > text.size())
        return false;
    for (qsizetype i = 0; i < marker.size(); ++i) {
        char16_t c = unitAt(text, from + i);
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        char16_t m = char16_t(marker[i].unicode());
        if (m >= u'A' && m <= u'Z')
            m += u'a' - u'A';
        if (c != m)
            return false;
    }
    return true;
}

inline bool isAscii(QByteArrayView text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// ASCII texts, letter case ignored.
inline bool asciiEqualIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Names compare as in the element model: letter case ignored.
inline bool equalIgnoringCase(QStringView a, QStringView b)
{
    return XMLToolkitGlobals::equalIgnoringCase(a, b);
}

inline bool equalIgnoringCase(QByteArrayView a, QStringView b)
{
    if (!isAscii(a))
        return XMLToolkitGlobals::equalIgnoringCase(toString(a), b);
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = static_cast<unsigned char>(a[i]);
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (y >= 0x80)
            return XMLToolkitGlobals::equalIgnoringCase(toString(a), b);
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}

// The number of UTF-16 units that the first n units of text make.
inline qsizetype utf16Length(QStringView, qsizetype n)
{
    return n;
}

inline qsizetype utf16Length(QByteArrayView text, qsizetype n)
{
    qsizetype units = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Lead and single bytes start a character; a four-byte one is two units.
        if ((c & 0xC0) != 0x80)
            ++units;
        if (c >= 0xF0)
            ++units;
    }
    return units;
}

// At most units UTF-16 units of text from from on, for messages and for the
// comparisons that ASCII alone cannot decide.
inline QString leadingUnits(QStringView text, qsizetype from, qsizetype units)
{
    return text.mid(from, units).toString();
}

inline QString leadingUnits(QByteArrayView text, qsizetype from, qsizetype units)
{
    // Four bytes give at least one whole unit, however the characters run.
    const QByteArrayView window = mid(text, from, 4 * units);
    return toString(window).left(units);
}

} // namespace ParseText
