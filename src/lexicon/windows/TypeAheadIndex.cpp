/*
 * Finds the nearest row, downwards or upwards from a start, whose key is not less than the typed
 * text. append folds the rows' texts into one buffer, and finish builds a binary tree over them in
 * which each node names the row with the greatest key of its range. The searches skip ranges whose
 * greatest key falls short. finish has to run once, after the last append and before a search.
 */
#include "lexicon/windows/TypeAheadIndex.h"

#include <algorithm>

namespace {
// Serves rows and typed text alike: "a" and "A" give "A", "ä" and "Ä" give "1".
QChar keyOf(QChar c)
{
    // Most glosses are plain ASCII: no look-up in the Unicode tables for them.
    if (c.unicode() < 0x80)
        return c.unicode() >= 'a' && c.unicode() <= 'z' ? QChar(c.unicode() - ('a' - 'A')) : c;
    const QChar upper = c.toUpper();
    switch (upper.unicode()) {
    case 0x00C4: // Ä
        return QLatin1Char('1');
    case 0x00D6: // Ö
        return QLatin1Char('2');
    case 0x00DC: // Ü
        return QLatin1Char('3');
    default:
        return upper;
    }
}
} // namespace

QString TypeAheadIndex::key(const QString &text)
{
    QString result(text.size(), Qt::Uninitialized);
    std::transform(text.cbegin(), text.cend(), result.begin(), keyOf);
    return result;
}

// Only the first character counts: "Öl" is skipped, "Köln" becomes "K2LN".
bool TypeAheadIndex::isSkipped(const QString &text)
{
    if (text.isEmpty())
        return false;
    switch (text.at(0).unicode()) {
    case 0x00C4: // Ä
    case 0x00D6: // Ö
    case 0x00DC: // Ü
    case 0x00E4: // ä
    case 0x00F6: // ö
    case 0x00FC: // ü
    case 0x00DF: // ß
        return true;
    default:
        return false;
    }
}

TypeAheadIndex::TypeAheadIndex(const QStringList &texts)
{
    for (const QString &text : texts)
        append(text);
    finish();
}

void TypeAheadIndex::append(const QString &text)
{
    // The keys one after the other in one text: comparing them touches
    // neighbouring memory, not a hundred thousand separate strings.
    m_starts.push_back(qsizetype(m_keys.size()));
    ++m_size;
    // A skipped row still has its start and its number, so index rows match list rows.
    if (isSkipped(text))
        return;
    for (const QChar c : text)
        m_keys.push_back(keyOf(c).unicode());
}

void TypeAheadIndex::reserve(int rows)
{
    m_starts.reserve(rows + 1);
    m_keys.reserve(std::size_t(rows) * 16);
}

void TypeAheadIndex::finish()
{
    // The closing start gives the last key its length: "AB" and "C" have the starts 0, 2, 3.
    m_starts.push_back(qsizetype(m_keys.size()));
    m_leaves = 1;
    // Five rows get 8 leaves; row 0 sits at node 8, and the unused leaves stay -1.
    while (m_leaves < m_size)
        m_leaves *= 2;
    m_tree.fill(-1, 2 * m_leaves);
    for (int row = 0; row < m_size; ++row)
        m_tree[m_leaves + row] = row;
    // Runs from the bottom up, so both children are ready.
    for (int node = m_leaves - 1; node >= 1; --node)
        m_tree[node] = greater(m_tree[2 * node], m_tree[2 * node + 1]);
}

int TypeAheadIndex::greater(int a, int b) const
{
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return keyAt(b) > keyAt(a) ? b : a;
}

QStringView TypeAheadIndex::keyAt(int row) const
{
    return QStringView(m_keys.data() + m_starts[row], m_starts[row + 1] - m_starts[row]);
}

bool TypeAheadIndex::reaches(int node, const QString &typed) const
{
    // A skipped row's key is empty, and typed text never is: it never reaches.
    const int row = m_tree.at(node);
    return row >= 0 && !(keyAt(row) < typed);
}

// The node covers the rows from low up to, not including, high. The left half goes first, which
// yields the lowest row.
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

// Mirrors firstIn: the right half goes first.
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
    // A start past the end counts as the last row.
    return lastIn(1, 0, m_leaves, std::min(start, m_size - 1), typed);
}
