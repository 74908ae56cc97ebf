#include "lexicon/SqlText.h"

#include <gtest/gtest.h>

namespace {
struct RewriteCase
{
    const char *input;
    const char *expected;
};

void PrintTo(const RewriteCase &c, std::ostream *out)
{
    *out << c.input;
}
} // namespace

class ServerTablePrefix : public testing::TestWithParam<RewriteCase>
{ };

TEST_P(ServerTablePrefix, PrefixesTheFirstFromOutsideLiterals)
{
    EXPECT_EQ(SqlText::serverTablePrefix(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}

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
        RewriteCase { "select 1", "select 1" }, RewriteCase { "select x from\tsign", "select x from\tsign" }));

class BooleansToDigits : public testing::TestWithParam<RewriteCase>
{ };

TEST_P(BooleansToDigits, RewritesLiteralsOutsideQuotes)
{
    EXPECT_EQ(SqlText::booleansToDigits(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}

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
    EXPECT_EQ(SqlText::qualifyInserts(QStringLiteral("INSERT INTO sign(signID) values (1)"), QStringLiteral("lexicon")),
        QStringLiteral("insert into lexicon.sign(signID) values (1)"));
    EXPECT_EQ(SqlText::qualifyInserts(QStringLiteral("insert into sampa(written,spoken) values ('insert into x','a')"),
                  QStringLiteral("lexicon")),
        QStringLiteral("insert into lexicon.sampa(written,spoken) values ('insert into x','a')"));
    // A backslash inside a MySQL literal escapes the quote after it.
    EXPECT_EQ(SqlText::qualifyInserts(
                  QStringLiteral("insert into t values ('\\' insert into y')"), QStringLiteral("lexicon")),
        QStringLiteral("insert into lexicon.t values ('\\' insert into y')"));
    EXPECT_EQ(SqlText::qualifyInserts(QStringLiteral("reinsert into t"), QStringLiteral("lexicon")),
        QStringLiteral("reinsert into t"));
    // A database name that is no plain name is quoted as a name.
    EXPECT_EQ(SqlText::qualifyInserts(QStringLiteral("insert into t values (1)"), QStringLiteral("my db`; x")),
        QStringLiteral("insert into `my db``; x`.t values (1)"));
}

TEST(SqlText, SplitsScriptsAtStatementEnds)
{
    const QString script = QStringLiteral("-- a comment; with a semicolon\n"
                                          "CREATE TABLE a (x TEXT);\n"
                                          "INSERT INTO a VALUES ('x;y');  /* ; */\n"
                                          "CREATE FUNCTION f() RETURNS int LANGUAGE sql AS $$ SELECT 1; $$;\n"
                                          "CREATE FUNCTION g() RETURNS int LANGUAGE sql AS $body$ SELECT 2 $body$\n"
                                          ";;\n-- trailing comment\n");
    const QStringList statements = SqlText::scriptStatements(script);
    ASSERT_EQ(statements.size(), 4) << statements.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(statements.at(0), QStringLiteral("CREATE TABLE a (x TEXT)"));
    EXPECT_EQ(statements.at(1), QStringLiteral("INSERT INTO a VALUES ('x;y')"));
    EXPECT_EQ(statements.at(2), QStringLiteral("CREATE FUNCTION f() RETURNS int LANGUAGE sql AS $$ SELECT 1; $$"));
    EXPECT_EQ(
        statements.at(3), QStringLiteral("CREATE FUNCTION g() RETURNS int LANGUAGE sql AS $body$ SELECT 2 $body$"));
}

TEST(SqlText, UnterminatedLiteralRunsToTheEnd)
{
    EXPECT_EQ(SqlText::booleansToDigits(QStringLiteral("values (true, 'true")), QStringLiteral("values (1, 'true"));
    EXPECT_EQ(SqlText::serverTablePrefix(QStringLiteral("select 'from x")), QStringLiteral("select 'from x"));
}
