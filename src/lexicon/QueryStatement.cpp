/*
 * Works on the query as plain text, without parsing SQL. splitOrderBy() cuts the statement in two,
 * and the sorting functions read or rewrite the list half and join it to the untouched head again.
 * Columns are 0-based for callers but count from 1 in the statement, hence the steps of one in
 * both directions. headings() is independent of this and reads the select list.
 */
#include "lexicon/QueryStatement.h"

#include <QStringList>

#include <algorithm>

namespace {
const QString OrderByWords = QStringLiteral("order by");
const QString Desc = QStringLiteral("DESC");

qsizetype indexOfText(const QString &text, const QString &word, qsizetype from = 0)
{
    return text.indexOf(word, from, Qt::CaseInsensitive);
}
} // namespace

// "select a,b from t order by 2 DESC,1" gives a head that ends with the blank after "by" and the
// list "2 DESC,1". When the statement ends right after "order by", std::min keeps the cut inside
// the text and the list is empty.
QueryStatement::OrderBy QueryStatement::splitOrderBy(const QString &statement)
{
    OrderBy result;
    const qsizetype at = indexOfText(statement, OrderByWords);
    if (at < 0)
        return result;
    // The character after "order by" (normally a blank) belongs to the head.
    const qsizetype listStart = std::min(statement.size(), at + OrderByWords.size() + 1);
    result.found = true;
    result.head = statement.left(listStart);
    result.list = statement.mid(listStart);
    return result;
}

int QueryStatement::itemNumber(const QString &item)
{
    qsizetype i = 0;
    while (i < item.size() && item.at(i).isSpace())
        ++i;
    int number = 0;
    for (; i < item.size() && item.at(i) >= QLatin1Char('0') && item.at(i) <= QLatin1Char('9'); ++i) {
        // Tested before the multiplication, so at most 100000000 is multiplied by ten; the result,
        // at most 1000000009, still fits an int.
        if (number > 100000000)
            break; // no list has that many columns
        number = number * 10 + (item.at(i).unicode() - '0');
    }
    return number;
}

QueryStatement::SortKey QueryStatement::firstSortKey(const QString &statement)
{
    SortKey key;
    const OrderBy orderBy = splitOrderBy(statement);
    if (!orderBy.found)
        return key;
    key.hasOrderBy = true;
    const QString item = orderBy.list.section(QLatin1Char(','), 0, 0).trimmed();
    // For "3 DESC" the word is found at 2, the text before it gives 3, and the column is 2. For
    // "DESC" or "name" the number is 0, which makes the column -1.
    const qsizetype desc = indexOfText(item, Desc);
    key.descending = desc >= 0;
    // "DESC" first, or a name in place of a number, names no column.
    key.column = std::max(-1, (desc >= 1 ? itemNumber(item.left(desc)) : itemNumber(item)) - 1);
    return key;
}

std::optional<QString> QueryStatement::flipFirstDirection(const QString &statement)
{
    const OrderBy orderBy = splitOrderBy(statement);
    if (!orderBy.found)
        return std::nullopt;
    // The rest keeps its leading comma, so the parts can be joined without adding one: "2,1"
    // becomes "2 DESC,1", and that becomes "2 ,1" when flipped back.
    const qsizetype comma = orderBy.list.indexOf(QLatin1Char(','));
    const QString first = comma < 0 ? orderBy.list : orderBy.list.left(comma);
    const QString rest = comma < 0 ? QString() : orderBy.list.mid(comma);
    QString item = first.trimmed();
    const qsizetype desc = indexOfText(item, Desc);
    if (desc < 0)
        item += QLatin1Char(' ') + Desc;
    else
        item.remove(desc, Desc.size());
    return orderBy.head + item + rest;
}

QString QueryStatement::shuffleSorting(const QString &statement, int column)
{
    const OrderBy orderBy = splitOrderBy(statement);
    if (!orderBy.found)
        return statement;
    // With the list "1,3 DESC,2", column 2 looks for the number 3: key becomes "3 DESC", rest
    // becomes ",1,2", and the new list is "3 DESC,1,2". Each item in rest brings its own comma, so
    // key can be put straight in front.
    QString key;
    QString rest;
    const QStringList items = orderBy.list.split(QLatin1Char(','));
    for (const QString &item : items) {
        // "DESC" is cut from a copy only, so the item that moves keeps its direction.
        QString number = item;
        const qsizetype desc = indexOfText(number, Desc);
        if (desc >= 0)
            number.remove(desc, Desc.size());
        if (itemNumber(number) == column + 1)
            key = item; // the last matching item is the one that moves
        else
            rest += QLatin1Char(',') + item;
    }
    // Column 3 has no item in that example, so its number 4 goes in front, sorted ascending.
    if (key.isNull())
        key = QString::number(column + 1);
    return orderBy.head + key + rest;
}

QList<std::optional<QString>> QueryStatement::headings(const QString &statement, int fieldCount)
{
    // The first six characters (the length of "select" ) are skipped whatever
    // they are; a statement without "from" keeps the whole rest.
    QString selectList = statement.mid(6);
    const qsizetype from = indexOfText(selectList, QStringLiteral("from"));
    if (from >= 0)
        selectList.truncate(from);
    if (selectList.trimmed() == QLatin1String("*"))
        selectList.clear();
    // Only commas outside parentheses become semicolons, so that the split leaves function
    // arguments together: "concat(a,b),c" turns into "concat(a,b);c", which is two items.
    int depth = 0;
    for (QChar &c : selectList) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0)
            c = QLatin1Char(';');
    }
    const QStringList items = selectList.split(QLatin1Char(';'));
    QList<std::optional<QString>> result;
    for (int i = 0; i < fieldCount; ++i) {
        // value() gives an empty text beyond the last item, so a short list, or the one cleared
        // for "*", still yields fieldCount headings.
        const QString item = items.value(i).trimmed();
        const QString as = QStringLiteral(" as ");
        const qsizetype at = indexOfText(item, as);
        if (at < 0) {
            result.append(item);
            continue;
        }
        // For "x as 'Name'" the alias is "'Name'"; the first character is skipped and the closing
        // quote chopped off. An alias that is a lone quote has nothing left to chop, hence the
        // size test.
        const QString alias = item.mid(at + as.size());
        if (alias.startsWith(QLatin1Char('\'')))
            result.append(alias.mid(1).chopped(alias.size() > 1 ? 1 : 0));
        else
            result.append(std::nullopt);
    }
    return result;
}
