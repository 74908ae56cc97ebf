#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QStringView>

#include <vector>

// Where end tags stand in a text, for a parser that asks for the end tag of
// every element it opens: the last place of "</X>" or of "</X..." in the
// text, letter case ignored as QStringView::compare does, for any X without
// "<". Built in one pass over the text (UTF-16, or UTF-8 compared as its
// UTF-16 form); each question then costs the length of X, however many
// elements are open and however far their end tags are.
class EndTagIndex
{
public:
    explicit EndTagIndex(QStringView text);
    explicit EndTagIndex(QByteArrayView text);

    // The 0-based place of the last occurrence of sought (which starts with
    // "</"), -1 when there is none. Sought must not contain "<" after its
    // start (see answers()).
    qsizetype lastOccurrence(QStringView sought) const;
    qsizetype lastOccurrence(QByteArrayView sought) const;
    // Whether lastOccurrence() can answer for sought.
    static bool answers(QStringView sought);
    static bool answers(QByteArrayView sought);

private:
    // A trie of the text after each "</", up to its first ">" (included) or
    // "<" (left out), in case-folded characters; every node knows the last
    // place of an end tag that passes through it.
    struct Node
    {
        qsizetype last = -1;
    };
    template<typename View>
    void build(View text);
    template<typename View>
    qsizetype lookUp(View sought) const;
    int child(int node, char32_t c) const;
    std::vector<Node> m_nodes;
    QHash<quint64, int> m_children;
};
