#pragma once

#include <QList>
#include <QString>

#include <optional>

// Reading and rewriting the parts of a lexicon query that a query-bound list
// works with: the "order by" list, by which the list sorts its rows (a heading
// click rewrites it and runs the query again), and the select list, from
// which a list without a layout of its own takes its headings.
//
// The order-by list is what follows the first "order by" (letter case
// ignored, one blank between the words) and the one character after it; the
// head is the statement up to and including that character. Its items are
// separated by ",": a column number counted from 1, optionally with "DESC".
namespace QueryStatement {

struct OrderBy
{
    bool found = false;
    QString head;
    QString list;
};
OrderBy splitOrderBy(const QString &statement);

// The number an item's text begins with (leading white space skipped); 0
// when it begins with no digit.
int itemNumber(const QString &item);

// The sort column (0-based) and direction that the first order-by item gives.
struct SortKey
{
    bool hasOrderBy = false;
    // -1 when the first item names no column (no number, or "DESC" first).
    int column = -1;
    bool descending = false;
};
SortKey firstSortKey(const QString &statement);

// "DESC" toggled on the first order-by item: added after the trimmed item, or
// its first occurrence removed (the blank before it stays). None when the
// statement has no "order by".
std::optional<QString> flipFirstDirection(const QString &statement);

// The item of the column (0-based) moved to the front of the order-by list,
// with the other items after it in their order; a column without an item gets
// a new one, its number. Unchanged without "order by".
QString shuffleSorting(const QString &statement, int column);

// Headings for the first fieldCount fields from the select list (the text
// from the seventh character up to the first "from", split at the commas
// outside parentheses): an item "x as 'Name'" gives Name, an item with an
// alias not in quotes gives none (the heading stays as it was), any other
// item the expression as written; "*" gives empty headings.
QList<std::optional<QString>> headings(const QString &statement, int fieldCount);

} // namespace QueryStatement
