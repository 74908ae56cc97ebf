#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

// The working text of the HTML renderer's tag loop, with the operations that
// the loop applies to it, each in time proportional to what it takes out or
// looks at rather than to the whole text:
// - the text in front of the first "<" is final: it moves to the result and
//   the loop never looks at it again;
// - an end tag taken out further on is only marked, and the scans step over it;
// - an image text goes into the room that the tags taken out left in front;
// - the text of each character under the leftmost-first pairing of "<" with the
//   next ">" is counted in a Fenwick tree, so the length of an element's content
//   without its tags is two look-ups; taking out an end tag or putting in an
//   image text can only join characters to a tag, and only those are recounted;
// - the places where "</" begins are kept in order, so looking for an end tag
//   visits only those.
class TagLoop
{
public:
    explicit TagLoop(const QString &text);

    // Moves the text in front of the first "<" to the result and takes the tag
    // out; its text, or nothing when the text holds no more tag (what is left
    // then stays as text).
    std::optional<QString> takeFirstTag();
    // The offset in the result of what the working text now begins with.
    int offset() const { return int(m_out.size()); }
    void insertAtFront(const QString &text);
    // Where the first "</" + name (in any letter case) begins, or -1.
    qsizetype findEndTag(const QString &name);
    // The length of the text from the front up to at, with every tag in it
    // taken out (a "<" without ">" before at stays as text).
    qsizetype strippedLengthUpTo(qsizetype at) const;
    // Takes out the end tag at at, up to the first ">" at or after it.
    void removeEndTag(qsizetype at);
    // The result: the final text and whatever the loop left.
    QString finish();

private:
    enum State : std::uint8_t { Text, Open, Inside };

    class Counts
    {
    public:
        void reset(qsizetype size);
        void set(qsizetype i, int value);
        qsizetype sum(qsizetype from, qsizetype to) const; // [from, to)

    private:
        qsizetype prefix(qsizetype to) const;
        std::vector<int> m_tree;
        std::vector<std::uint8_t> m_values;
    };

    void rebuild(const QString &front);
    qsizetype alive(qsizetype i);
    qsizetype previousAlive(qsizetype i);
    void setState(qsizetype i, State state);
    // Counts character i under the pairing, inside a tag or not before it;
    // whether it is inside one after it.
    bool count(qsizetype i, bool inside);
    // Counts characters anew from i, which follows a tag when inside; stops
    // where the count of before agrees again.
    void repair(qsizetype i, bool inside);

    std::vector<QChar> m_text;
    std::vector<int> m_skip; // > i: the marked run begins at i and ends before it
    std::vector<int> m_skipBack; // >= 0: the marked run that ends at i begins there
    std::vector<State> m_state;
    Counts m_textCount;
    Counts m_aliveCount;
    std::set<qsizetype> m_opens;
    std::set<qsizetype> m_endTagStarts;
    qsizetype m_front = 0;
    QString m_out;
};
