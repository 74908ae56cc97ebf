#include "lexicon/windows/TypeAheadIndex.h"

QString TypeAheadIndex::key(const QString &text)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    for (const QChar c : text) {
        const QChar upper = c.toUpper();
        switch (upper.unicode()) {
        case 0x00C4: // Ä
            *out++ = QLatin1Char('1');
            break;
        case 0x00D6: // Ö
            *out++ = QLatin1Char('2');
            break;
        case 0x00DC: // Ü
            *out++ = QLatin1Char('3');
            break;
        default:
            *out++ = upper;
        }
    }
    return result;
}

bool TypeAheadIndex::isSkipped(const QString &text)
{
    return !text.isEmpty() && QStringLiteral("ÄÖÜäöüß").contains(text.at(0));
}

TypeAheadIndex::TypeAheadIndex(const QStringList &texts)
    : m_size(int(texts.size()))
{
    m_keys.reserve(m_size);
    for (const QString &text : texts)
        m_keys.append(isSkipped(text) ? QString() : key(text));
    m_leaves = 1;
    while (m_leaves < m_size)
        m_leaves *= 2;
    m_tree.fill(-1, 2 * m_leaves);
    for (int row = 0; row < m_size; ++row)
        m_tree[m_leaves + row] = row;
    for (int node = m_leaves - 1; node >= 1; --node)
        m_tree[node] = greater(m_tree[2 * node], m_tree[2 * node + 1]);
}

int TypeAheadIndex::greater(int a, int b) const
{
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return m_keys.at(b) > m_keys.at(a) ? b : a;
}

bool TypeAheadIndex::reaches(int node, const QString &typed) const
{
    // A skipped row's key is empty, and typed text never is: it never reaches.
    const int row = m_tree.at(node);
    return row >= 0 && !(m_keys.at(row) < typed);
}

int TypeAheadIndex::firstIn(int node, int low, int high, int start, const QString &typed) const
{
    if (high <= start || !reaches(node, typed))
        return -1;
    if (high - low == 1)
        return low;
    const int middle = (low + high) / 2;
    const int found = firstIn(2 * node, low, middle, start, typed);
    return found >= 0 ? found : firstIn(2 * node + 1, middle, high, start, typed);
}

int TypeAheadIndex::lastIn(int node, int low, int high, int start, const QString &typed) const
{
    if (low > start || !reaches(node, typed))
        return -1;
    if (high - low == 1)
        return low;
    const int middle = (low + high) / 2;
    const int found = lastIn(2 * node + 1, middle, high, start, typed);
    return found >= 0 ? found : lastIn(2 * node, low, middle, start, typed);
}

int TypeAheadIndex::firstFrom(int start, const QString &typed) const
{
    if (m_size == 0 || start >= m_size)
        return -1;
    return firstIn(1, 0, m_leaves, std::max(start, 0), typed);
}

int TypeAheadIndex::lastFrom(int start, const QString &typed) const
{
    if (m_size == 0 || start < 0)
        return -1;
    return lastIn(1, 0, m_leaves, std::min(start, m_size - 1), typed);
}
