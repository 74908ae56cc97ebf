/*
 * Feeds SQL text to the SqlText functions and compares what comes back with exact expected text;
 * no database is opened. The rewrites and the script splitter must change or cut only code, so
 * most inputs put the same letters once in code and once in a literal, a quoted name or a comment.
 * The scan that tells these apart is checked directly under the quoting rules of PostgreSQL, MySQL
 * and SQLite. The last suite chains two rewrites under one set of rules, so the output of the
 * first must still scan correctly for the second.
 */
#include "lexicon/SqlText.h"

#include <gtest/gtest.h>

namespace {
// One rewrite and its exact result, shared by the suites that turn text into text. Equal input and
// expected text means that the statement must come back untouched.
struct RewriteCase
{
    const char *input;
    const char *expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RewriteCase. The rows have no name generator and are numbered by position; the printed input is
// what identifies a failing one.
void PrintTo(const RewriteCase &c, std::ostream *out)
{
    *out << c.input;
}
} // namespace

// The empty fixture gives this function a suite and a row list of its own, apart from the other
// suites that also take RewriteCase.
class ServerTablePrefix : public testing::TestWithParam<RewriteCase>
{ };

TEST_P(ServerTablePrefix, PrefixesTheFirstFromOutsideLiterals)
{
    EXPECT_EQ(SqlText::serverTablePrefix(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}

// The match ignores case, but the keyword is written back as FROM, so the expected text differs in
// more than the prefix. It needs a space right after the word: "from\tsign" stays as it is. In
// "select datefrom from sign" the letters inside datefrom are passed over and the next from
// becomes "FROM orvik_".
INSTANTIATE_TEST_SUITE_P(Cases, ServerTablePrefix,
    testing::Values(
        RewriteCase { "select gloss from sign where signID=?", "select gloss FROM orvik_sign where signID=?" },
        RewriteCase { "SELECT * From phrase(3)", "SELECT * FROM orvik_phrase(3)" },
        // A second FROM keeps its own name.
        RewriteCase { "select a from sign where x in (select b from sampa)",
            "select a FROM orvik_sign where x in (select b from sampa)" },
        // The function in the order clause stands after the first FROM.
        RewriteCase { "select * from proposal(?) order by upperandunumlaut(meaning),1",
            "select * FROM orvik_proposal(?) order by upperandunumlaut(meaning),1" },
        // The same letters inside a literal or a quoted name are data.
        RewriteCase { "select 'from x', \"from y\" from sign", "select 'from x', \"from y\" FROM orvik_sign" },
        RewriteCase { "select 'it''s from here' from sign", "select 'it''s from here' FROM orvik_sign" },
        // Part of a longer name is no FROM.
        RewriteCase { "select datefrom from sign", "select datefrom FROM orvik_sign" },
        RewriteCase { "select 1", "select 1" }, RewriteCase { "select x from\tsign", "select x from\tsign" },
        // The lexicon server's own literals: dollar quotes and escape strings.
        RewriteCase { "select $$ from x $$ from sign", "select $$ from x $$ FROM orvik_sign" },
        RewriteCase {
            "select $q$ it's from $$ here $q$ from sign", "select $q$ it's from $$ here $q$ FROM orvik_sign" },
        RewriteCase { "select E'it\\'s from here' from sign", "select E'it\\'s from here' FROM orvik_sign" },
        RewriteCase { "select e'\\\\', 'from' from sign", "select e'\\\\', 'from' FROM orvik_sign" },
        // A parameter or a name with "$" in it opens no literal.
        RewriteCase { "select a$b$ from sign where x=$1", "select a$b$ FROM orvik_sign where x=$1" },
        // Block comments nest.
        RewriteCase {
            "select 1 /* a /* b */ from x */ from sign", "select 1 /* a /* b */ from x */ FROM orvik_sign" }));

class BooleansToDigits : public testing::TestWithParam<RewriteCase>
{ };

TEST_P(BooleansToDigits, RewritesLiteralsOutsideQuotes)
{
    // No quoting is passed, so the rows hold the function's default to account: text in double
    // quotes and in backquotes both counts as quoted and is left alone.
    EXPECT_EQ(SqlText::booleansToDigits(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}

// Only whole words change, in any mix of case. An underscore belongs to the word, so true_value
// stays while "a=true" becomes "a=1". The comment row keeps the true after the dashes, since a
// comment is not code either.
INSTANTIATE_TEST_SUITE_P(Cases, BooleansToDigits,
    testing::Values(RewriteCase { "update sign SET allowSRC=true,allowGOL=FALSE WHERE signID=3",
                        "update sign SET allowSRC=1,allowGOL=0 WHERE signID=3" },
        RewriteCase { "values ('TRUE','false',True,fAlSe)", "values ('TRUE','false',1,0)" },
        RewriteCase { "select istrue, true_value, untrue from t where a=true",
            "select istrue, true_value, untrue from t where a=1" },
        RewriteCase { "values ('it''s true', true) -- true\n", "values ('it''s true', 1) -- true\n" },
        RewriteCase { "values (\"true\", `false`)", "values (\"true\", `false`)" }));

TEST(SqlText, QualifiesEveryInsertOutsideLiterals)
{
    // The keywords come back in lower case whatever the input had, so the expected text starts
    // with "insert into" here.
    EXPECT_EQ(SqlText::qualifyInserts(QStringLiteral("INSERT INTO sign(signID) values (1)"), QStringLiteral("lexicon")),
        QStringLiteral("insert into lexicon.sign(signID) values (1)"));
    // The words inside the value 'insert into x' are data: qualifying them would change what gets
    // stored in the row.
    EXPECT_EQ(SqlText::qualifyInserts(QStringLiteral("insert into sampa(written,spoken) values ('insert into x','a')"),
                  QStringLiteral("lexicon")),
        QStringLiteral("insert into lexicon.sampa(written,spoken) values ('insert into x','a')"));
    // A backslash inside a MySQL literal escapes the quote after it.
    EXPECT_EQ(SqlText::qualifyInserts(
                  QStringLiteral("insert into t values ('\\' insert into y')"), QStringLiteral("lexicon")),
        QStringLiteral("insert into lexicon.t values ('\\' insert into y')"));
    // A # comment runs to the end of its line.
    EXPECT_EQ(SqlText::qualifyInserts(QStringLiteral("# insert into x\ninsert into t"), QStringLiteral("lexicon")),
        QStringLiteral("# insert into x\ninsert into lexicon.t"));
    // The letters "insert into" are there, but "re" stands directly before them, so no statement
    // starts at that point and nothing is qualified.
    EXPECT_EQ(SqlText::qualifyInserts(QStringLiteral("reinsert into t"), QStringLiteral("lexicon")),
        QStringLiteral("reinsert into t"));
    // A database name that is no plain name is quoted as a name.
    EXPECT_EQ(SqlText::qualifyInserts(QStringLiteral("insert into t values (1)"), QStringLiteral("my db`; x")),
        QStringLiteral("insert into `my db``; x`.t values (1)"));
}

TEST(SqlText, SplitsScriptsAtStatementEnds)
{
    // Seven semicolons here must not end a statement or must not yield one: those in the comments,
    // in 'x;y' and in the $$ body, and the extra one of the ";;" line, which closes nothing. The
    // comments before, between and after the statements must not turn up as statements of their
    // own.
    const QString script = QStringLiteral("-- a comment; with a semicolon\n"
                                          "CREATE TABLE a (x TEXT);\n"
                                          "INSERT INTO a VALUES ('x;y');  /* ; */\n"
                                          "CREATE FUNCTION f() RETURNS int LANGUAGE sql AS $$ SELECT 1; $$;\n"
                                          "CREATE FUNCTION g() RETURNS int LANGUAGE sql AS $body$ SELECT 2 $body$\n"
                                          ";;\n-- trailing comment\n");
    const QStringList statements = SqlText::scriptStatements(script);
    // Stops the test on a wrong count, because the at() calls below need four entries. The message
    // joins the pieces with "|" to show where the script was cut.
    ASSERT_EQ(statements.size(), 4) << statements.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(statements.at(0), QStringLiteral("CREATE TABLE a (x TEXT)"));
    // The ending semicolon and the comment after it are gone, while the semicolon inside the value
    // is kept.
    EXPECT_EQ(statements.at(1), QStringLiteral("INSERT INTO a VALUES ('x;y')"));
    EXPECT_EQ(statements.at(2), QStringLiteral("CREATE FUNCTION f() RETURNS int LANGUAGE sql AS $$ SELECT 1; $$"));
    EXPECT_EQ(
        statements.at(3), QStringLiteral("CREATE FUNCTION g() RETURNS int LANGUAGE sql AS $body$ SELECT 2 $body$"));
}

// A literal without its closing quote takes in everything up to the end of the text, so whatever
// follows the opening quote is left unchanged. In the first input the true before the quote
// becomes 1 and the one after it stays.
TEST(SqlText, UnterminatedLiteralRunsToTheEnd)
{
    EXPECT_EQ(SqlText::booleansToDigits(QStringLiteral("values (true, 'true")), QStringLiteral("values (1, 'true"));
    EXPECT_EQ(SqlText::serverTablePrefix(QStringLiteral("select 'from x")), QStringLiteral("select 'from x"));
}

namespace {
struct ScanCase
{
    const char *store;
    // This alone selects the rules of the scan; the store text above is a label for the failure
    // message.
    SqlText::Quoting quoting;
    const char *input;
    const char *marked; // literals and quoted names in «», comments in ‹›
};

void PrintTo(const ScanCase &c, std::ostream *out)
{
    *out << c.store << ": " << c.input;
}

// Makes the segment borders visible in a single string. Under MySQL rules "select 1 # a\nfrom t"
// gives "select 1 ‹# a›\nfrom t", which also shows that the line break belongs to the code after
// the comment. Two code segments in a row would not show, as code gets no marks.
std::string marked(const QString &statement, const SqlText::Quoting &quoting)
{
    QString result;
    for (const SqlText::Segment &segment : SqlText::segments(statement, quoting)) {
        if (segment.code)
            result += segment.text;
        else if (segment.comment)
            result += QStringLiteral("‹") + segment.text + QStringLiteral("›");
        else
            result += QStringLiteral("«") + segment.text + QStringLiteral("»");
    }
    return result.toStdString();
}

using Q = SqlText::Quoting;
} // namespace

class Segments : public testing::TestWithParam<ScanCase>
{ };

TEST_P(Segments, ReadLiteralsAndCommentsAsTheStoreDoes)
{
    const QString input = QString::fromUtf8(GetParam().input);
    EXPECT_EQ(marked(input, GetParam().quoting), GetParam().marked);
    // Nothing is lost or added.
    QString joined;
    // The texts of the segments, put together in order, must give the input again, or a rewrite
    // built from them would drop or double characters.
    for (const SqlText::Segment &segment : SqlText::segments(input, GetParam().quoting))
        joined += segment.text;
    EXPECT_EQ(joined.toStdString(), GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(Cases, Segments,
    testing::Values(
        // PostgreSQL with standard strings: a backslash is data in '…', an
        // escape in E'…'; dollar quotes with any tag; block comments nest.
        ScanCase { "PostgreSQL", Q::postgreSQL(), "select 'a\\' from t", "select «'a\\'» from t" },
        ScanCase { "PostgreSQL", Q::postgreSQL(), "select E'a\\' from t', x", "select «E'a\\' from t'», x" },
        ScanCase { "PostgreSQL", Q::postgreSQL(), "select e'a''b\\\\', x", "select «e'a''b\\\\'», x" },
        ScanCase { "PostgreSQL", Q::postgreSQL(), "select xe'a\\', 'b'", "select xe«'a\\'», «'b'»" },
        ScanCase { "PostgreSQL", Q::postgreSQL(), "select $$a'b$$, $x_1$ $$ $X_1$ $x_1$ from t",
            "select «$$a'b$$», «$x_1$ $$ $X_1$ $x_1$» from t" },
        ScanCase { "PostgreSQL", Q::postgreSQL(), "select $1, a$b$ from t", "select $1, a$b$ from t" },
        ScanCase { "PostgreSQL", Q::postgreSQL(), "select $$ from t", "select «$$ from t»" },
        ScanCase {
            "PostgreSQL", Q::postgreSQL(), "select 1 /* a /* b */ c */ from t", "select 1 ‹/* a /* b */ c */› from t" },
        ScanCase { "PostgreSQL", Q::postgreSQL(), "select 1 -- c\rfrom t", "select 1 ‹-- c›\rfrom t" },
        ScanCase { "PostgreSQL", Q::postgreSQL(), "select a # b, `from` from t", "select a # b, `from` from t" },
        ScanCase { "PostgreSQL", Q::postgreSQL(), "select \"a\"\"b\" from t", "select «\"a\"\"b\"» from t" },
        // With standard_conforming_strings off a backslash escapes in '…' too.
        ScanCase { "PostgreSQL, backslash escapes", Q::postgreSQL(true), "select 'a\\' from t', x",
            "select «'a\\' from t'», x" },
        // MySQL with NO_BACKSLASH_ESCAPES: a backslash is data everywhere.
        ScanCase { "MySQL", Q::mySQL(false), "values ('a\\', \"b\\\\\", `c\\`) # from x",
            "values («'a\\'», «\"b\\\\\"», «`c\\`») ‹# from x›" },
        ScanCase { "MySQL", Q::mySQL(false), "select 1 # a\nfrom t", "select 1 ‹# a›\nfrom t" },
        ScanCase { "MySQL", Q::mySQL(false), "select 5--1, 2 -- c\n, 3 --\tc\n--",
            "select 5--1, 2 ‹-- c›\n, 3 ‹--\tc›\n‹--›" },
        ScanCase { "MySQL", Q::mySQL(false), "select 1 /* a /* b */ c */", "select 1 ‹/* a /* b */› c */" },
        ScanCase { "MySQL", Q::mySQL(false), "select $$ from t, E'x'", "select $$ from t, E«'x'»" },
        // MySQL's default mode: a backslash escapes in '…' and "…", never in `…`.
        ScanCase { "MySQL, backslash escapes", Q::mySQL(true), "values ('a\\', 'b')", "values («'a\\', '»b«')»" },
        ScanCase {
            "MySQL, backslash escapes", Q::mySQL(true), "values (\"a\\\", \"b\")", "values («\"a\\\", \"»b«\")»" },
        ScanCase { "MySQL, backslash escapes", Q::mySQL(true), "values (`a\\`, 'b')", "values («`a\\`», «'b'»)" },
        // SQLite: […] names too; a backslash is data; no # comments.
        ScanCase { "SQLite", Q::sqlite(), "select [from], 'a\\', `b` from t # c",
            "select «[from]», «'a\\'», «`b`» from t # c" },
        ScanCase { "SQLite", Q::sqlite(), "select $$, E'x' -- c", "select $$, E«'x'» ‹-- c›" }));

class MySQLStatements : public testing::TestWithParam<RewriteCase>
{ };

// The statements as the gateway's MySQL connection reads them: backslash
// escapes are off in its session.
TEST_P(MySQLStatements, RewritesOnlyWhatTheSessionReadsAsCode)
{
    const QString input = QString::fromUtf8(GetParam().input);
    // The booleans are rewritten in the text that already has its inserts qualified, and both
    // calls get the same quoting. With different rules the two could disagree on where a literal
    // ends.
    EXPECT_EQ(SqlText::booleansToDigits(
                  SqlText::qualifyInserts(input, QStringLiteral("lexicon"), Q::mySQL(false)), Q::mySQL(false))
                  .toStdString(),
        GetParam().expected);
}

// In the second row the backslash is data, so 'a\' is complete and 'insert into x' is a literal of
// its own; read with escapes, that text would count as code and be qualified. In the third, 5--1
// has no blank after the dashes and stays code, so b=true still becomes b=1, while "-- , c=true"
// is a comment.
INSTANTIATE_TEST_SUITE_P(Cases, MySQLStatements,
    testing::Values(RewriteCase { "insert into t values (true) # insert into x, true\ninsert into u values (false)",
                        "insert into lexicon.t values (1) # insert into x, true\ninsert into lexicon.u values (0)" },
        RewriteCase { "insert into t values ('a\\', 'insert into x', true)",
            "insert into lexicon.t values ('a\\', 'insert into x', 1)" },
        RewriteCase { "update t set a=5--1, b=true -- , c=true", "update t set a=5--1, b=1 -- , c=true" }));
