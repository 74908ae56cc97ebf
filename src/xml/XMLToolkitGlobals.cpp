/*
 * Converts text between its plain and its escaped XML form, with helpers for white space, line
 * ends and casts. Decoding jumps from ampersand to ampersand and tries each against one table of
 * references; encoding copies unchanged runs into a sink and stops only at the characters of a bit
 * mask. The two are not mirror images: decoding also knows the German letters, which encoding
 * writes as they are. The line end and indentation strings are shared state, filled on first use.
 */
#include "xml/XMLToolkitGlobals.h"

#include "platform/IllegalCastException.h"
#include "xml/MyXMLElement.h"
#include "xml/XmlSink.h"

namespace {
QString s_xmlLineDelimiter;
QString s_xmlIndentationChar;

struct Entity
{
    QStringView reference;
    QChar character;
    Qt::CaseSensitivity caseSensitivity;
};

// In the order in which they are replaced: the predefined entities in any
// letter case, the German letters in their exact case, the ampersand last so
// that an ampersand produced by decoding never starts another reference.
const Entity s_entities[] = {
    { u"&apos;", u'\'', Qt::CaseInsensitive },
    { u"&quot;", u'"', Qt::CaseInsensitive },
    { u"&lt;", u'<', Qt::CaseInsensitive },
    { u"&gt;", u'>', Qt::CaseInsensitive },
    { u"&auml;", u'\u00E4', Qt::CaseSensitive },
    { u"&ouml;", u'\u00F6', Qt::CaseSensitive },
    { u"&uuml;", u'\u00FC', Qt::CaseSensitive },
    { u"&Auml;", u'\u00C4', Qt::CaseSensitive },
    { u"&Ouml;", u'\u00D6', Qt::CaseSensitive },
    { u"&Uuml;", u'\u00DC', Qt::CaseSensitive },
    { u"&szlig;", u'\u00DF', Qt::CaseSensitive },
    { u"&amp;", u'&', Qt::CaseInsensitive },
};

// The characters that encoding replaces (all below 64), one bit each.
constexpr quint64 encodedCharacters = (quint64(1) << u'&') | (quint64(1) << u'\'') | (quint64(1) << u'"')
    | (quint64(1) << u'<') | (quint64(1) << u'>') | (quint64(1) << u'\n') | (quint64(1) << u'\r');

// The range test comes first because shifting a 64-bit value by 64 or more is undefined; the
// highest character in the mask, '>', is 62.
bool needsEncoding(char16_t c)
{
    return c < 64 && (encodedCharacters >> c) & 1;
}
} // namespace

namespace XMLToolkitGlobals {

// Positions count from 1, which leaves 0 free to mean that nothing was found; a start below 1
// counts as 1. For "a b" from 1 the result is 2.
qsizetype WhiteSpaceInStr(QStringView s, qsizetype start)
{
    for (qsizetype i = qMax<qsizetype>(start, 1) - 1; i < s.size(); ++i) {
        if (isWhiteSpace(s[i]))
            return i + 1;
    }
    return 0;
}

qsizetype NonWhiteSpaceInStr(QStringView s, qsizetype start)
{
    for (qsizetype i = qMax<qsizetype>(start, 1) - 1; i < s.size(); ++i) {
        if (!isWhiteSpace(s[i]))
            return i + 1;
    }
    return 0;
}

bool IsWhiteSpaceChar(const QString &c)
{
    return c.size() == 1 && isWhiteSpace(c[0]);
}

// Null passes through as null, while a node that is not an element throws. The result shares
// ownership with node.
std::shared_ptr<MyXMLElement> CastToMyXMLElement(const std::shared_ptr<MyXMLObject> &node)
{
    if (!node)
        return nullptr;
    if (!node->isElement())
        throw IllegalCastException();
    return std::static_pointer_cast<MyXMLElement>(node);
}

void SetXMLLineBreakMac()
{
    s_xmlLineDelimiter = QString(QChar(u'\r'));
}

// If SetXMLLineBreakMac() has not run yet, the first call here runs it, so the result is a
// carriage return either way.
const QString &XMLLineBreak()
{
    if (s_xmlLineDelimiter.isEmpty())
        SetXMLLineBreakMac();
    return s_xmlLineDelimiter;
}

const QString &XMLIndentationCharacter()
{
    if (s_xmlIndentationChar.isEmpty())
        s_xmlIndentationChar = QString(QChar(u'\t'));
    return s_xmlIndentationChar;
}

QString EncodeXMLText(const QString &s)
{
    QString out;
    XmlSink sink(out);
    appendEncodedXMLText(sink, s, QChar(), QChar());
    return out;
}

// One pass that gives the same text as replacing the entities one after the
// other: references begin with "&" and end with ";" and hold neither inside,
// so no two can overlap, and no decoded character can become part of a later
// reference.
QString DecodeXMLText(const QString &s)
{
    qsizetype ampersand = s.indexOf(u'&');
    if (ampersand < 0)
        return s;
    const QStringView text(s);
    QString out;
    // Each reference shrinks to one character, so the result never outgrows the source and this
    // room is enough.
    out.reserve(s.size());
    qsizetype from = 0;
    while (ampersand >= 0) {
        out.append(text.mid(from, ampersand - from));
        // Assumes for now that only the ampersand is consumed. A match moves from on by at least
        // four characters, which is how the test after the loop knows that nothing matched.
        from = ampersand + 1;
        const QStringView rest = text.mid(ampersand);
        for (const Entity &entity : s_entities) {
            const qsizetype length = entity.reference.size();
            if (rest.size() >= length && rest.left(length).compare(entity.reference, entity.caseSensitivity) == 0) {
                out.append(entity.character);
                from = ampersand + length;
                break;
            }
        }
        if (from == ampersand + 1)
            out.append(u'&');
        // Searching on behind the consumed reference keeps decoding to one level: "&amp;lt;" gives
        // "&lt;", not "<".
        ampersand = s.indexOf(u'&', from);
    }
    out.append(text.mid(from));
    return out;
}

// The result is a view into the caller's characters and must not outlive them.
QStringView trimWhiteSpace(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isWhiteSpace(s[begin]))
        ++begin;
    // Bounded by begin, so that a text of white space alone ends as an empty view.
    while (end > begin && isWhiteSpace(s[end - 1]))
        --end;
    return s.mid(begin, end - begin);
}

QStringView trimRightWhiteSpace(QStringView s)
{
    qsizetype end = s.size();
    while (end > 0 && isWhiteSpace(s[end - 1]))
        --end;
    return s.left(end);
}

// A null lineFeedAs or carriageReturnAs leaves that line end as it is; otherwise the given
// character is written unescaped in its place.
void appendEncodedXMLText(XmlSink &out, QStringView s, QChar lineFeedAs, QChar carriageReturnAs)
{
    const char16_t *data = s.utf16();
    const qsizetype size = s.size();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i];
        if (!needsEncoding(c))
            continue;
        // The run before the special character goes out in one piece. For "a<b", "a" is written at
        // i = 1, then "&lt;", and "b" after the loop.
        if (i > runStart)
            out.append(QStringView(data + runStart, i - runStart));
        runStart = i + 1;
        switch (c) {
        case u'&':
            out.append(u"&amp;");
            break;
        case u'\'':
            out.append(u"&apos;");
            break;
        case u'"':
            out.append(u"&quot;");
            break;
        case u'<':
            out.append(u"&lt;");
            break;
        case u'>':
            out.append(u"&gt;");
            break;
        case u'\n':
            out.append(lineFeedAs.isNull() ? QChar(u'\n') : lineFeedAs);
            break;
        default: // carriage return
            out.append(carriageReturnAs.isNull() ? QChar(u'\r') : carriageReturnAs);
            break;
        }
    }
    if (size > runStart)
        out.append(QStringView(data + runStart, size - runStart));
}

// With marker "]]>" and guarded "]]&gt;", "a]]>b" becomes "a]]&gt;b". A text without the marker
// comes back sharing its characters, not copied.
QString guardEndMarker(const QString &text, QStringView marker, QStringView guarded)
{
    if (!text.contains(marker))
        return text;
    QString stored = text;
    return stored.replace(marker.toString(), guarded.toString());
}

QString replaceIgnoringCase(const QString &s, QStringView from, QStringView to)
{
    if (!s.contains(from, Qt::CaseInsensitive))
        return s;
    QString result = s;
    result.replace(from.toString(), to.toString(), Qt::CaseInsensitive);
    return result;
}

} // namespace XMLToolkitGlobals
