/*
 * Reads marked-up text tag by tag: text before a tag goes to the output, the tag is handed out,
 * and new text can be put at the front to be read next. Characters keep their place in m_text;
 * m_front marks where the unread part begins, and removed end tags are jumped over. Indexes kept
 * beside the text tell where end tags start and how long the text is without its tags, which saves
 * scanning it anew. A position from findEndTag no longer holds once insertAtFront has rebuilt the
 * text.
 */
#include "controls/TagLoop.h"

#include <algorithm>

void TagLoop::Counts::reset(qsizetype size)
{
    m_tree.assign(size_t(size) + 1, 0);
    m_values.assign(size_t(size), 0);
}

void TagLoop::Counts::set(qsizetype i, int value)
{
    const int delta = value - m_values[size_t(i)];
    if (delta == 0)
        return;
    m_values[size_t(i)] = std::uint8_t(value);
    const qsizetype size = qsizetype(m_values.size());
    // A Fenwick tree: k & -k is the lowest set bit, so with size 8 a change at i = 2 updates
    // entries 3, 4 and 8.
    for (qsizetype k = i + 1; k <= size; k += k & -k)
        m_tree[size_t(k)] += delta;
}

// Sums the values before index to; for 7 it adds entries 7, 6 and 4.
qsizetype TagLoop::Counts::prefix(qsizetype to) const
{
    qsizetype sum = 0;
    for (qsizetype k = to; k > 0; k -= k & -k)
        sum += m_tree[size_t(k)];
    return sum;
}

qsizetype TagLoop::Counts::sum(qsizetype from, qsizetype to) const
{
    return to <= from ? 0 : prefix(to) - prefix(from);
}

TagLoop::TagLoop(const QString &text)
    : m_text(text.cbegin(), text.cend())
{
    m_out.reserve(text.size());
    rebuild(QString());
}

// Puts front before the characters left and counts everything anew, with room
// in front for the image texts to come.
void TagLoop::rebuild(const QString &front)
{
    std::vector<QChar> rest;
    const qsizetype oldSize = qsizetype(m_text.size());
    if (!m_skip.empty()) {
        for (qsizetype i = alive(m_front); i < oldSize; i = alive(i + 1))
            rest.push_back(m_text[size_t(i)]);
    } else {
        rest.assign(m_text.begin() + m_front, m_text.end());
    }
    // Leaves as much room as there is text, so that rebuilding, which goes through all of it, is
    // seldom needed: 10 characters before 90 get 100 free places.
    const qsizetype room = front.isEmpty() ? 0 : front.size() + qsizetype(rest.size());
    m_text.assign(size_t(room), QChar());
    m_text.insert(m_text.end(), front.cbegin(), front.cend());
    m_text.insert(m_text.end(), rest.begin(), rest.end());
    m_front = room;

    const qsizetype n = qsizetype(m_text.size());
    m_skip.assign(size_t(n), 0);
    m_skipBack.assign(size_t(n), -1);
    m_state.assign(size_t(n), Text);
    m_textCount.reset(n);
    m_aliveCount.reset(n);
    m_opens.clear();
    m_endTagStarts.clear();
    bool inside = false;
    for (qsizetype i = m_front; i < n; ++i) {
        const QChar c = m_text[size_t(i)];
        m_aliveCount.set(i, 1);
        inside = count(i, inside);
        if (c == u'<' && i + 1 < n && m_text[size_t(i) + 1] == u'/')
            m_endTagStarts.insert(m_endTagStarts.end(), i);
    }
}

// i must be m_front, a character left or the place right after one, as only the first place of a
// removed run is marked. With 4 to 6 and 7 to 9 removed, alive(4) goes by way of 7 to 10, and
// m_skip[4] becomes 10.
qsizetype TagLoop::alive(qsizetype i)
{
    const qsizetype n = qsizetype(m_text.size());
    qsizetype j = i;
    while (j < n && m_skip[size_t(j)] > j)
        j = m_skip[size_t(j)];
    // Later look-ups jump straight there.
    while (i < n && m_skip[size_t(i)] > i && m_skip[size_t(i)] != j) {
        const qsizetype next = m_skip[size_t(i)];
        m_skip[size_t(i)] = int(j);
        i = next;
    }
    return j;
}

// Returns m_front - 1 when no character is left up to i.
qsizetype TagLoop::previousAlive(qsizetype i)
{
    // Only the end of a marked run can lie right before a character left.
    qsizetype j = i;
    while (j >= m_front && m_skipBack[size_t(j)] >= 0)
        j = m_skipBack[size_t(j)] - 1;
    // Later look-ups jump straight there.
    while (i > j && m_skipBack[size_t(i)] >= 0) {
        const qsizetype next = m_skipBack[size_t(i)] - 1;
        m_skipBack[size_t(i)] = int(std::max(j + 1, m_front)); // never past the front, where image texts go
        i = next;
    }
    return j;
}

void TagLoop::setState(qsizetype i, State state)
{
    if (m_state[size_t(i)] == Open)
        m_opens.erase(i);
    if (state == Open)
        m_opens.insert(i);
    m_state[size_t(i)] = state;
    m_textCount.set(i, state == Text ? 1 : 0);
}

// Returns whether the next character lies in a tag. "a<b>c" gives Text, Open, Inside, Inside,
// Text; a "<" within a tag is Inside, and a ">" outside one is Text.
bool TagLoop::count(qsizetype i, bool inside)
{
    const QChar c = m_text[size_t(i)];
    if (inside) {
        setState(i, Inside);
        return c != u'>';
    }
    setState(i, c == u'<' ? Open : Text);
    return c == u'<';
}

void TagLoop::repair(qsizetype i, bool inside)
{
    const qsizetype n = qsizetype(m_text.size());
    for (i = alive(i); i < n; i = alive(i + 1)) {
        if ((m_state[size_t(i)] == Inside) == inside)
            return; // from here on the pairing is the one counted before
        inside = count(i, inside);
    }
}

std::optional<QString> TagLoop::takeFirstTag()
{
    const qsizetype n = qsizetype(m_text.size());
    qsizetype i = alive(m_front);
    while (i < n && m_text[size_t(i)] != u'<') {
        m_out.append(m_text[size_t(i)]);
        i = alive(i + 1);
    }
    if (i >= n) {
        m_front = n;
        return std::nullopt;
    }
    QString tag;
    qsizetype j = alive(i + 1);
    while (j < n && m_text[size_t(j)] != u'>') {
        tag.append(m_text[size_t(j)]);
        j = alive(j + 1);
    }
    if (j >= n) {
        // An unclosed "<" stays unread with all that follows, and finish() puts it out as text.
        m_front = i;
        return std::nullopt;
    }
    m_front = j + 1;
    return tag;
}

void TagLoop::insertAtFront(const QString &text)
{
    const qsizetype length = text.size();
    if (length == 0)
        return;
    if (m_front < length) {
        rebuild(text);
        return;
    }
    const qsizetype at = m_front - length;
    // The new text goes over places already read, so what was noted about them must be dropped
    // first.
    m_opens.erase(m_opens.lower_bound(at), m_opens.lower_bound(m_front));
    m_endTagStarts.erase(m_endTagStarts.lower_bound(at), m_endTagStarts.lower_bound(m_front));
    bool inside = false;
    for (qsizetype k = 0; k < length; ++k) {
        const qsizetype i = at + k;
        const QChar c = text.at(k);
        m_text[size_t(i)] = c;
        m_skip[size_t(i)] = 0;
        m_skipBack[size_t(i)] = -1;
        m_aliveCount.set(i, 1);
        m_state[size_t(i)] = Text; // not an opening: count must not look it up
        inside = count(i, inside);
        if (c == u'<' && k + 1 < length && text.at(k + 1) == u'/')
            m_endTagStarts.insert(i);
    }
    const qsizetype oldFront = m_front;
    m_front = at;
    const qsizetype next = alive(oldFront);
    // The loop sees only the new text, so an end tag formed by its last "<" and a "/" after it is
    // noted here.
    if (text.back() == u'<' && next < qsizetype(m_text.size()) && m_text[size_t(next)] == u'/')
        m_endTagStarts.insert(m_front + length - 1);
    // An unclosed "<" in the new text draws what follows into its tag: "<b" put before "c>d" turns
    // "c>" from Text to Inside.
    repair(next, inside);
}

// Tries the noted starts in order from m_front, comparing as many characters as name has and
// passing over removed ones. Returns the index of the "<", or -1.
qsizetype TagLoop::findEndTag(const QString &name)
{
    const qsizetype n = qsizetype(m_text.size());
    QString candidate;
    for (auto it = m_endTagStarts.lower_bound(m_front); it != m_endTagStarts.end(); ++it) {
        candidate.clear();
        // The name begins after the "/" that follows the "<".
        for (qsizetype j = alive(alive(*it + 1) + 1); j < n && candidate.size() < name.size(); j = alive(j + 1))
            candidate.append(m_text[size_t(j)]);
        if (QStringView(candidate).compare(name, Qt::CaseInsensitive) == 0)
            return *it;
    }
    return -1;
}

qsizetype TagLoop::strippedLengthUpTo(qsizetype at) const
{
    qsizetype length = m_textCount.sum(m_front, at);
    // A "<" whose ">" lies at or after at stays as text, with what follows it.
    if (at < qsizetype(m_text.size()) && m_state[size_t(at)] == Inside) {
        // In "ab<c</i>" the second "<", at 4, is Inside: 2 characters of text and the 2 of "<c"
        // give 4.
        auto open = m_opens.lower_bound(at);
        if (open != m_opens.begin() && *--open >= m_front)
            length += m_aliveCount.sum(*open, at);
    }
    return length;
}

void TagLoop::removeEndTag(qsizetype at)
{
    const qsizetype n = qsizetype(m_text.size());
    qsizetype close = at;
    while (close < n && m_text[size_t(close)] != u'>')
        close = alive(close + 1);
    if (close >= n)
        return;
    const bool insideBefore = m_state[size_t(at)] == Inside;
    for (qsizetype i = at;; i = alive(i + 1)) {
        if (m_state[size_t(i)] == Open)
            m_opens.erase(i);
        m_textCount.set(i, 0);
        m_aliveCount.set(i, 0);
        if (i == close)
            break;
    }
    m_endTagStarts.erase(m_endTagStarts.lower_bound(at), m_endTagStarts.upper_bound(close));
    // Marking the two ends is enough, since look-ups reach a run only from a character left beside
    // it or from m_front.
    m_skip[size_t(at)] = int(close + 1);
    m_skipBack[size_t(close)] = int(at);
    // Taking it out can bring a "<" and a "/" together.
    const qsizetype next = alive(close + 1);
    const qsizetype before = previousAlive(at - 1);
    // Taking "</b>" out of "<</b>/i>" leaves "</i>", whose "<" was not noted as a start before.
    if (before >= m_front && m_text[size_t(before)] == u'<' && next < n && m_text[size_t(next)] == u'/')
        m_endTagStarts.insert(before);
    // What follows now takes on the pairing from before the tag: without "</b>", the "y>" of
    // "<x</b>y>" belongs to the tag opened by the first "<".
    repair(next, insideBefore);
}

QString TagLoop::finish()
{
    const qsizetype n = qsizetype(m_text.size());
    for (qsizetype i = alive(m_front); i < n; i = alive(i + 1))
        m_out.append(m_text[size_t(i)]);
    m_front = n;
    return m_out;
}
