// The rewriting of a query-bound list's statement (its order-by list and its
// headings) and the keys of lexicon rows, without a database.

#include "lexicon/QueryStatement.h"
#include "lexicon/SignID.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace QueryStatement;

namespace {
// Ends in the blank after "by", so a test appends just its order-by list.
const QString Head = QStringLiteral("select gloss,pos,signID from sign order by ");
} // namespace

// Order-by items count from 1 and the column from 0, so "3 DESC" gives column 2. A column of -1
// means the first item does not start with a number. The direction is read separately: "DESC 2"
// still counts as descending.
TEST(QueryStatement, TheFirstOrderByItemGivesTheSortColumnAndDirection)
{
    struct Case
    {
        QString statement;
        bool hasOrderBy;
        int column;
        bool descending;
    };
    const Case cases[] = {
        { Head + QStringLiteral("3 DESC"), true, 2, true },
        { Head + QStringLiteral("2,1"), true, 1, false },
        { Head + QStringLiteral(" 1 desc , 2"), true, 0, true },
        // The proposals' order names a function first: no usable column.
        { QStringLiteral("select * from proposal(?) order by upperandunumlaut(meaning),1"), true, -1, false },
        { Head + QStringLiteral("DESC 2"), true, -1, true },
        { Head + QStringLiteral("gloss"), true, -1, false },
        { QStringLiteral("SELECT gloss FROM sign WHERE gloss like ?"), false, -1, false },
        // One blank between the words, letter case ignored.
        { QStringLiteral("select gloss from sign ORDER BY 1"), true, 0, false },
        { QStringLiteral("select gloss from sign order  by 1"), false, -1, false },
    };
    for (const Case &test : cases) {
        const SortKey key = firstSortKey(test.statement);
        EXPECT_EQ(key.hasOrderBy, test.hasOrderBy) << test.statement.toStdString();
        EXPECT_EQ(key.column, test.column) << test.statement.toStdString();
        // Without an order-by list the direction means nothing, so the false in those cases is not
        // compared.
        if (test.hasOrderBy) {
            EXPECT_EQ(key.descending, test.descending) << test.statement.toStdString();
        }
    }
}

// A flip edits the text in place, and the second item keeps its place and direction.
TEST(QueryStatement, FlippingTogglesDescOnTheFirstItemOnly)
{
    QString statement = Head + QStringLiteral("2,1");
    // Each round flips the result of the one before. Taking DESC away leaves the blank in front of
    // it, hence "2 ,1", and the next flip reuses that blank, so repeated flips do not pile up
    // blanks.
    const QStringList lists { QStringLiteral("2 DESC,1"), QStringLiteral("2 ,1"), QStringLiteral("2 DESC,1") };
    for (const QString &list : lists) {
        const std::optional<QString> flipped = flipFirstDirection(statement);
        ASSERT_TRUE(flipped);
        EXPECT_EQ(*flipped, Head + list);
        statement = *flipped;
    }
    EXPECT_EQ(flipFirstDirection(Head + QStringLiteral("1")), Head + QStringLiteral("1 DESC"));
    EXPECT_EQ(flipFirstDirection(Head + QStringLiteral("1 DESC")), Head + QStringLiteral("1 "));
    EXPECT_EQ(flipFirstDirection(Head + QStringLiteral("1 ")), Head + QStringLiteral("1 DESC"));
    // With nothing to flip the result is nullopt, not the unchanged statement.
    EXPECT_EQ(flipFirstDirection(QStringLiteral("select gloss from sign")), std::nullopt);
}

// The column counts from 0, so column 1 looks for item 2, and "2 DESC" takes its direction along
// to the front. A column not yet in the list is put there as a new item without a direction:
// column 3 adds "4".
TEST(QueryStatement, ShufflingMovesTheColumnsItemToTheFront)
{
    struct Case
    {
        QString list;
        int column;
        QString shuffled;
    };
    const Case cases[] = {
        { QStringLiteral("1,2 DESC,3"), 1, QStringLiteral("2 DESC,1,3") },
        { QStringLiteral("1,2 DESC,3"), 3, QStringLiteral("4,1,2 DESC,3") },
        { QStringLiteral("2,1 DESC"), 0, QStringLiteral("1 DESC,2") },
        // Several items of the column: the last moves, the others go.
        { QStringLiteral("1,2,1 DESC"), 0, QStringLiteral("1 DESC,2") },
        { QStringLiteral("upperandunumlaut(meaning),1"), 0, QStringLiteral("1,upperandunumlaut(meaning)") },
    };
    for (const Case &test : cases)
        EXPECT_EQ(shuffleSorting(Head + test.list, test.column), Head + test.shuffled) << test.list.toStdString();
    // A statement without an order-by list comes back unchanged; none is added.
    const QString plain = QStringLiteral("SELECT gloss FROM sign WHERE gloss like ?");
    EXPECT_EQ(shuffleSorting(plain, 2), plain);
}

// The second argument is the number of fields, and the result has one entry for each. An alias in
// quotes becomes the heading without its quotes; an item with no alias is its own heading.
TEST(QueryStatement, HeadingsComeFromTheSelectList)
{
    const auto texts = [](const QList<std::optional<QString>> &headings) {
        QStringList result;
        // Shows nullopt as a marker, so that it cannot pass for an empty heading in the
        // comparisons.
        for (const std::optional<QString> &heading : headings)
            result.append(heading ? *heading : QStringLiteral("<kept>"));
        return result;
    };
    EXPECT_EQ(texts(headings(QStringLiteral("select gloss, upper(pos), signID as 'Key' from sign"), 3)),
        (QStringList { QStringLiteral("gloss"), QStringLiteral("upper(pos)"), QStringLiteral("Key") }));
    // A comma inside parentheses does not split.
    EXPECT_EQ(texts(headings(QStringLiteral("select count(*), max(a,b) as 'M' from sign"), 2)),
        (QStringList { QStringLiteral("count(*)"), QStringLiteral("M") }));
    EXPECT_EQ(texts(headings(QStringLiteral("select * from sign"), 2)), (QStringList { QString(), QString() }));
    // The unquoted alias before an upper-case FROM yields nullopt, which is different from the
    // empty headings of "select *".
    EXPECT_EQ(
        texts(headings(QStringLiteral("select gloss as G FROM sign"), 1)), QStringList { QStringLiteral("<kept>") });
    // "from" is found inside a longer word too, and more fields than items read empty.
    EXPECT_EQ(
        texts(headings(QStringLiteral("select fromage, pos from cheese"), 2)), (QStringList { QString(), QString() }));
    EXPECT_EQ(texts(headings(QStringLiteral("select gloss from sign"), 2)),
        (QStringList { QStringLiteral("gloss"), QString() }));
}

// The whole text must be digits with at most a leading minus; negative numbers and zero are
// accepted.
TEST(SignID, OnlyWholeNumbersAreKeys)
{
    EXPECT_EQ(SignID::parse(QStringLiteral("12")), 12);
    EXPECT_EQ(SignID::parse(QStringLiteral("-3")), -3);
    EXPECT_EQ(SignID::parse(QStringLiteral("0")), 0);
    // QString's own number conversion skips outer blanks, so it alone would accept " 12". The row
    // of nines is too large for 64 bits and must give nullopt, not a wrapped key.
    for (const QString &text :
        { QString(), QStringLiteral("-"), QStringLiteral("12a"), QStringLiteral(" 12"), QStringLiteral("1.0"),
            QStringLiteral("1 OR 1=1"), QStringLiteral("99999999999999999999"), QStringLiteral("+4") })
        EXPECT_EQ(SignID::parse(text), std::nullopt) << text.toStdString();
}
