#include "xml/EndTagIndex.h"

namespace {
char32_t folded(char32_t c)
{
    return QChar::toCaseFolded(c);
}

// The case-folded characters of a text, one per UTF-16 unit, as
// QStringView::compare sees them: a low surrogate after a high one stands
// for the folded pair. i is advanced past what was read.
char32_t nextFolded(QStringView s, qsizetype &i)
{
    const QChar c = s[i];
    const bool pair = c.isLowSurrogate() && i > 0 && s[i - 1].isHighSurrogate();
    ++i;
    if (pair)
        return folded(QChar::surrogateToUcs4(s[i - 2], c));
    return folded(char32_t(c.unicode()));
}

// The same sequence from valid UTF-8: a character beyond the BMP gives its
// high surrogate, then the folded character. pendingLow carries the second
// step over to the next call.
char32_t nextFolded(QByteArrayView s, qsizetype &i, char32_t &pendingLow)
{
    if (pendingLow) {
        const char32_t c = pendingLow;
        pendingLow = 0;
        return c;
    }
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
        ++i;
        return folded(lead);
    }
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t code = lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < s.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += length;
    if (code < 0x10000)
        return folded(code);
    pendingLow = folded(code);
    return QChar::highSurrogate(code);
}

char32_t nextFolded(QStringView s, qsizetype &i, char32_t &)
{
    return nextFolded(s, i);
}

quint64 edge(int node, char32_t c)
{
    return (quint64(quint32(node)) << 32) | c;
}

qsizetype indexOf(QStringView text, qsizetype from)
{
    return text.indexOf(u"</", from);
}

qsizetype indexOf(QByteArrayView text, qsizetype from)
{
    return text.indexOf("</", from);
}
} // namespace

EndTagIndex::EndTagIndex(QStringView text)
{
    build(text);
}

EndTagIndex::EndTagIndex(QByteArrayView text)
{
    build(text);
}

template<typename View>
void EndTagIndex::build(View text)
{
    m_nodes.push_back(Node {});
    const qsizetype length = text.size();
    for (qsizetype at = indexOf(text, 0); at >= 0; at = indexOf(text, at + 2)) {
        int node = 0;
        m_nodes[0].last = at;
        char32_t pendingLow = 0;
        for (qsizetype i = at + 2; pendingLow || (i < length && text[i] != u'<');) {
            const bool closing = !pendingLow && text[i] == u'>';
            const char32_t c = nextFolded(text, i, pendingLow);
            int next = child(node, c);
            if (next < 0) {
                next = static_cast<int>(m_nodes.size());
                m_nodes.push_back(Node {});
                m_children.insert(edge(node, c), next);
            }
            node = next;
            // Later places overwrite earlier ones: each node keeps the last.
            m_nodes[node].last = at;
            if (closing)
                break;
        }
    }
}

int EndTagIndex::child(int node, char32_t c) const
{
    return m_children.value(edge(node, c), -1);
}

bool EndTagIndex::answers(QStringView sought)
{
    return sought.startsWith(u"</") && sought.indexOf(u'<', 1) < 0;
}

bool EndTagIndex::answers(QByteArrayView sought)
{
    return sought.startsWith("</") && sought.indexOf('<', 1) < 0;
}

template<typename View>
qsizetype EndTagIndex::lookUp(View sought) const
{
    int node = 0;
    char32_t pendingLow = 0;
    for (qsizetype i = 2; pendingLow || i < sought.size();) {
        node = child(node, nextFolded(sought, i, pendingLow));
        if (node < 0)
            return -1;
    }
    return m_nodes[node].last;
}

qsizetype EndTagIndex::lastOccurrence(QStringView sought) const
{
    return lookUp(sought);
}

qsizetype EndTagIndex::lastOccurrence(QByteArrayView sought) const
{
    return lookUp(sought);
}
