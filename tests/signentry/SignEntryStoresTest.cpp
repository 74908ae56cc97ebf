// The lexicon search and the insert of a new sign against every kind of
// store: a local database file, a MariaDB and a PostgreSQL server, and the
// read-only lexicon-server stand-in.

#include "SignLexicon.h"

#include "notation/HamNoSysTokens.h"
#include "platform/windows/RecordingPrompter.h"
#include "signentry/SignInsertion.h"
#include "signentry/SignSearch.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using Store = SignLexicon::Store;

namespace {
// An entry with only a gloss, as the refusals below need no more.
SignInsertion::Entry glossOnly(const QString &gloss)
{
    SignInsertion::Entry entry;
    entry.gloss = gloss;
    return entry;
}

class SignEntryStores : public testing::TestWithParam<Store>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
        // Comes before the lexicon is made, since making it connects to the server. A local file
        // always has coordinates, so just the two server kinds can stop here.
        ORVIK_REQUIRE_SERVER(SignLexicon::server(GetParam()), "The database server");
        lexicon = std::make_unique<SignLexicon>(GetParam());
        ASSERT_TRUE(lexicon->error().isEmpty()) << lexicon->error().toStdString();
    }

    // The glosses the search finds, sorted.
    QStringList search(const QString &gloss, const QStringList &hamNoSys = {}, const QString &pos = QString())
    {
        const SignSearch::Query query = SignSearch::build(gloss, hamNoSys, pos, pos.isEmpty());
        const auto rows = lexicon->gateway().SQLSelect(query.statement, true, query.values);
        // An empty list is a proper answer, so a failed statement needs one of its own. Otherwise
        // the hostile searches below, which expect no rows, would pass on an error.
        if (!rows)
            return { QStringLiteral("<failed>") };
        QStringList glosses;
        for (; !rows->atEnd(); rows->moveNext()) {
            EXPECT_EQ(rows->fieldCount(), SignSearch::FieldCount);
            // field() counts the columns from 1 and the SignSearch constants count from 0, hence
            // the + 1. The lexicon-server test reads the same column as field(1).
            glosses.append(rows->field(SignSearch::Gloss + 1));
        }
        // The stores may return the rows in different orders, so sorting here lets one expected
        // list serve them all.
        glosses.sort();
        return glosses;
    }

    static QString ham(const char *tokens) { return HamNoSysTokens::Tokens2Ham(QString::fromLatin1(tokens)); }

    RecordingPrompter prompter;
    std::unique_ptr<SignLexicon> lexicon;
};
} // namespace

TEST_P(SignEntryStores, SearchMatchesEveryFilledFieldAnywhereWithBoundValues)
{
    lexicon->add(1, QStringLiteral("HOUSE"), QStringLiteral("N"), QStringLiteral("hamflathand,hamextfingeru,hampalmd"),
        QStringLiteral("haus"), false, true, true);
    lexicon->add(
        2, QStringLiteral("GREENHOUSE"), QStringLiteral("N"), QStringLiteral("hamfinger23,hamextfingero"), QString());
    lexicon->add(3, QStringLiteral("HOUSING"), QStringLiteral("V"), QStringLiteral("hamfist,hamextfingeru"), QString());
    lexicon->add(4, QStringLiteral("O'NEIL"), QStringLiteral("N"), QStringLiteral("hamfist"), QString());

    EXPECT_EQ(search(QStringLiteral("HOUS")), QStringList({ "GREENHOUSE", "HOUSE", "HOUSING" }));
    // The rows hold N while the search is given the label N (Noun), so the label has to be reduced
    // to its code. HOUSING is a V and drops out.
    EXPECT_EQ(search(QStringLiteral("HOUS"), {}, QStringLiteral("N (Noun)")), QStringList({ "GREENHOUSE", "HOUSE" }));
    // A token matches inside a longer token name; two fields must both hold.
    EXPECT_EQ(search(QString(), { ham("hamfinger2") }), QStringList({ "GREENHOUSE" }));
    // The empty field between the two sets no condition. Rows 1 and 3 hold hamextfingeru, rows 3
    // and 4 hold hamfist, so row 3 alone meets both.
    EXPECT_EQ(search(QString(), { ham("hamextfingeru"), QString(), ham("hamfist") }), QStringList({ "HOUSING" }));
    EXPECT_EQ(search(QString(), { ham("hamflathand,hamextfingeru") }), QStringList({ "HOUSE" }));
    // A quote is a character of the value; percent and underscore are wildcards.
    EXPECT_EQ(search(QStringLiteral("O'NEIL")), QStringList({ "O'NEIL" }));
    // The underscore stands for the O and the percent for IN, which gives HOUSING. HOUSE and
    // GREENHOUSE have no G after the US.
    EXPECT_EQ(search(QStringLiteral("H_US%G")), QStringList({ "HOUSING" }));
    for (const QString &hostile : LexiconTestSupport::hostileTexts())
        EXPECT_EQ(search(hostile), QStringList()) << hostile.toStdString();
    EXPECT_TRUE(prompter.events().isEmpty()) << prompter.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_P(SignEntryStores, InsertNumbersFromOneAndStoresTheValuesAsTyped)
{
    // Entry takes the part of speech before the tokens, while rows() prints the tokens first.
    SignInsertion::Entry entry { QStringLiteral("FIRST"), QStringLiteral("N"), QStringLiteral("hamfist,hamextfingeru"),
        QStringLiteral("f3:st"), false, false, false };
    EXPECT_EQ(SignInsertion::insert(&lexicon->gateway(), entry).message, QString());
    // Texts that look like a flag or a statement must stay plain text next to the real flags. The
    // null tokens come back as nothing between two bars.
    entry = { QStringLiteral("IT'S \"TRUE\""), QStringLiteral("false"), QString(), QStringLiteral("insert into x"),
        true, false, true };
    EXPECT_EQ(SignInsertion::insert(&lexicon->gateway(), entry).message, QString());
    EXPECT_EQ(lexicon->rows(),
        QStringList({ "1|FIRST|hamfist,hamextfingeru|N|f3:st|false|false|false",
            "2|IT'S \"TRUE\"||false|insert into x|true|false|true" }));

    // Every hostile text arrives whole, and the keys go on from the largest.
    lexicon->add(10, QStringLiteral("TEN"), QString(), QString(), QString());
    for (const QString &hostile : LexiconTestSupport::hostileTexts()) {
        EXPECT_EQ(SignInsertion::insert(&lexicon->gateway(), { hostile, hostile, hostile, hostile, true, true, true })
                      .message,
            QString())
            << hostile.toStdString();
    }
    const QStringList rows = lexicon->rows();
    // The 3 are FIRST, the IT'S row and TEN. A fatal check, because the loop below indexes into
    // the list.
    ASSERT_EQ(rows.size(), 3 + LexiconTestSupport::hostileTexts().size());
    int id = 11;
    for (const QString &hostile : LexiconTestSupport::hostileTexts()) {
        // Keys 1, 2 and 10 fill the places 0 to 2, so key 11 is at place 11 - 8 = 3 and each later
        // key one further. Both values go into one arg() call, which replaces in a single pass: a
        // %1 inside a hostile text is left as it is.
        EXPECT_EQ(rows.at(id - 8), QStringLiteral("%1|%2|%2|%2|%2|true|true|true").arg(QString::number(id), hostile));
        ++id;
    }
}

TEST_P(SignEntryStores, AFailedInsertShowsTheStoresMessageWithTheGloss)
{
    // The table is dropped over the direct connection, so the gateway learns of it only when its
    // own insert fails.
    ASSERT_TRUE(lexicon->direct().exec(QStringLiteral("DROP TABLE sign")));
    const QString failure = SignInsertion::insert(&lexicon->gateway(), glossOnly(QStringLiteral("GONE"))).message;
    EXPECT_TRUE(failure.endsWith(QLatin1String(" (insert GONE)"))) << failure.toStdString();
    // The ending alone would satisfy the check above. A longer text shows that the store's own
    // message stands in front of it.
    EXPECT_GT(failure.size(), QStringLiteral(" (insert GONE)").size());
    EXPECT_TRUE(lexicon->gateway().DatabaseError());
}

// The lexicon server is not among the values, since these tests write to the sign table. It has a
// test of its own below.
INSTANTIATE_TEST_SUITE_P(Stores, SignEntryStores, testing::Values(Store::Local, Store::MySQL, Store::PostgreSQL),
    LexiconTestSupport::storeName);

TEST(SignEntryServer, SearchesTheServersTablesAndRefusesToInsert)
{
    const auto admin = LexiconTestSupport::lexiconServerAdmin();
    const auto reader = TestServers::lexiconServer();
    ORVIK_REQUIRE_SERVER(admin, "The lexicon-server stand-in");
    ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
    {
        LexiconTestSupport::Direct direct(
            QStringLiteral("QPSQL"), admin->database, admin, admin->user, admin->password);
        ASSERT_TRUE(direct.runScript(QStringLiteral(ORVIK_LEXICON_SCHEMA_DIR "/lexicon-server-standin.sql")))
            << direct.error().toStdString();
        // Has to follow the script: this GRANT covers just the tables that exist when it runs, and
        // the reader could select from none made later.
        ASSERT_TRUE(direct.exec(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO ") + reader->user))
            << direct.error().toStdString();
    }
    RecordingPrompter prompter;
    LexiconGateway gateway;
    ASSERT_TRUE(gateway.attempt(LexiconTestSupport::serverSettings(QStringLiteral("Quenda"), *reader)))
        << gateway.connectionErrorMessage().toStdString();

    // Gloss, token and part of speech must all hold. The three glosses expected below each contain
    // an O.
    const SignSearch::Query query = SignSearch::build(QStringLiteral("O"),
        { HamNoSysTokens::Tokens2Ham(QStringLiteral("hamflathand")) }, QStringLiteral("N (Noun)"), false);
    const auto rows = gateway.SQLSelect(query.statement, true, query.values);
    ASSERT_NE(rows, nullptr) << prompter.messages().join(QLatin1Char('\n')).toStdString();
    // build() takes no argument for the kind of store, so the table name is checked in the
    // gateway's last statement and not in query.statement.
    EXPECT_TRUE(gateway.lastStatement().contains(QLatin1String("FROM orvik_sign WHERE")));
    QStringList glosses;
    for (; !rows->atEnd(); rows->moveNext())
        glosses.append(rows->field(1));
    glosses.sort();
    EXPECT_EQ(glosses, QStringList({ "BOOK", "HOUSE", "MORNING" }));

    // The server is never written: the insert is refused before any statement.
    EXPECT_EQ(SignInsertion::insert(&gateway, glossOnly(QStringLiteral("NEW"))).message,
        QStringLiteral("The lexicon server cannot be written to (insert NEW)"));
    // The count is read back over the same gateway, which shows that it still answers after the
    // refusal and that no row was added.
    EXPECT_EQ(gateway.SQLValue(QStringLiteral("select count(*) from sign")), QStringLiteral("8"));
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST(SignEntryServer, InsertWithoutAConnectionIsRefused)
{
    RecordingPrompter prompter;
    LexiconGateway unconnected;
    EXPECT_EQ(SignInsertion::insert(&unconnected, glossOnly(QStringLiteral("NEW"))).message,
        QStringLiteral("Not connected to the Database (insert NEW)"));
    // A null gateway counts as not connected and gets the same message, so a caller need not tell
    // the two cases apart.
    EXPECT_EQ(SignInsertion::insert(nullptr, glossOnly(QStringLiteral("NEW"))).message,
        QStringLiteral("Not connected to the Database (insert NEW)"));
}
