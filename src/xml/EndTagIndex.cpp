#include "xml/EndTagIndex.h"

namespace {
// The case-folded character at i as QStringView::compare sees it: a low
// surrogate after a high one stands for the folded pair.
char32_t foldedAt(QStringView s, qsizetype i)
{
    const QChar c = s[i];
    if (c.isLowSurrogate() && i > 0 && s[i - 1].isHighSurrogate())
        return QChar::toCaseFolded(QChar::surrogateToUcs4(s[i - 1], c));
    return QChar::toCaseFolded(char32_t(c.unicode()));
}

quint64 edge(int node, char32_t c)
{
    return (quint64(quint32(node)) << 32) | c;
}
} // namespace

EndTagIndex::EndTagIndex(QStringView text)
{
    m_nodes.push_back(Node {});
    const qsizetype length = text.size();
    for (qsizetype at = text.indexOf(u"</"); at >= 0; at = text.indexOf(u"</", at + 2)) {
        int node = 0;
        m_nodes[0].last = at;
        for (qsizetype i = at + 2; i < length && text[i] != u'<'; ++i) {
            const char32_t c = foldedAt(text, i);
            int next = child(node, c);
            if (next < 0) {
                next = static_cast<int>(m_nodes.size());
                m_nodes.push_back(Node {});
                m_children.insert(edge(node, c), next);
            }
            node = next;
            // Later places overwrite earlier ones: each node keeps the last.
            m_nodes[node].last = at;
            if (text[i] == u'>')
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

qsizetype EndTagIndex::lastOccurrence(QStringView sought) const
{
    int node = 0;
    for (qsizetype i = 2; i < sought.size(); ++i) {
        node = child(node, foldedAt(sought, i));
        if (node < 0)
            return -1;
    }
    return m_nodes[node].last;
}
