#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The type-ahead search of a query-bound list over its sort column, answered
// in logarithmic time whatever the order in which the store delivered the
// rows: a tree of the greatest key below each node finds the first row at or
// after a start row (or the last at or before it) whose key is not less than
// the typed text, exactly as a scan from the start row would.
class TypeAheadIndex
{
public:
    // What a text is compared as: upper case, letter by letter (so "ß" stays
    // one letter), with Ä, Ö and Ü written 1, 2 and 3.
    static QString key(const QString &text);
    // A text beginning with one of ÄÖÜäöüß is never found.
    static bool isSkipped(const QString &text);

    // Built row by row: append() each row's text in row order, then finish().
    TypeAheadIndex() = default;
    explicit TypeAheadIndex(const QStringList &texts);
    void append(const QString &text);
    // Room for that many rows of glosses' length.
    void reserve(int rows);
    void finish();

    int size() const { return m_size; }
    // The first row from start on (going down) whose key is not less than
    // typed; -1 when there is none.
    int firstFrom(int start, const QString &typed) const;
    // The first row from start back to row 0 (going up) whose key is not
    // less than typed; -1 when there is none.
    int lastFrom(int start, const QString &typed) const;

private:
    // The row of the greatest key in a node's range, or -1.
    int greater(int a, int b) const;
    bool reaches(int node, const QString &typed) const;
    int firstIn(int node, int low, int high, int start, const QString &typed) const;
    int lastIn(int node, int low, int high, int start, const QString &typed) const;

    QStringView keyAt(int row) const;

    int m_size = 0;
    int m_leaves = 0;
    // Every row's key, one after the other; rows that are never found have
    // an empty one.
    std::vector<char16_t> m_keys;
    std::vector<qsizetype> m_starts;
    QList<int> m_tree;
};
