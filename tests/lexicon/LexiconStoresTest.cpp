// The gateway against each kind of store it writes: a local database file, a
// MariaDB server and a PostgreSQL server, each set up from the repository's
// schema script for that store.

#include "LexiconTestSupport.h"

#include "choosers/SampaWordModel.h"
#include "lexicon/LexiconGateway.h"
#include "lexicon/LikePattern.h"
#include "lexicon/SAMPALookup.h"
#include "lexicon/windows/LexiconConnector.h"
#include "lexicon/windows/UpdateDB.h"
#include "platform/windows/RecordingPrompter.h"
#include "signentry/SignSearch.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QStringConverter>

#include <gtest/gtest.h>

#include <memory>

using namespace LexiconTestSupport;
using Kind = RecordingPrompter::Kind;

namespace {
// The signID and four texts are bound, while the three flags stand in the statement as
// false,false,true, so even a bound insert depends on the gateway putting the flags into the
// store's form.
const QString kInsertSign
    = QStringLiteral("insert into sign(signID,gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC) values "
                     "(?,?,?,?,?,false,false,true)");

// Starts with a new store but no connected gateway, so a test calls connectGateway before it uses
// m_gateway.
class LexiconStores : public StoreFixture
{ };

// Kept apart from LexiconStores because these tests need a host, a user and a password, which the
// local file has none of. The gateway is unconnected at the start, which lets a test connect
// through Connect2DB instead.
class LexiconServers : public StoreFixture
{ };

// Starts with the gateway connected and the sample signs 1 to 8 in the store, so signs added by a
// test need other signIDs.
class LexiconSearches : public SampleSignsFixture
{ };
} // namespace

TEST_P(LexiconStores, RewritesTheStatementForTheStoreAndLeavesLiteralsAlone)
{
    connectGateway();
    // The quoted texts hold what the rewrite looks for outside quotes: a flag word, the start of
    // an insert and a doubled quote. Only the table name and the last three values may change.
    m_gateway.SQLExecute(
        QStringLiteral("INSERT INTO sign(signID,gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC) "
                       "VALUES (1,'TRUE','insert into x','false','it''s',true,FALSE,true)"));
    ASSERT_FALSE(m_gateway.DatabaseError()) << m_gateway.DatabaseErrorMessage().toStdString();
    // The part that must come through the same for the three stores. It stops before the flags,
    // where the expected statements part ways.
    const QString values = QStringLiteral("(signID,gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC) "
                                          "VALUES (1,'TRUE','insert into x','false','it''s',");
    switch (GetParam()) {
    case Store::Local:
        // The local store has its flags as numbers, so true,FALSE,true becomes 1,0,1, and the rest
        // stays as written.
        EXPECT_EQ(m_gateway.lastStatement(), QStringLiteral("INSERT INTO sign") + values + QStringLiteral("1,0,1)"));
        break;
    case Store::MySQL:
        // For MySQL the start of the insert is replaced too: it comes out in lower case with the
        // database name before the table. The quoted 'insert into x' must not get the same
        // treatment.
        EXPECT_EQ(m_gateway.lastStatement(),
            QStringLiteral("insert into ") + m_settings.name + QStringLiteral(".sign") + values
                + QStringLiteral("1,0,1)"));
        break;
    case Store::PostgreSQL:
        // PostgreSQL takes the flag words as they are, so the statement passes unchanged, down to
        // the capitals of FALSE.
        EXPECT_EQ(m_gateway.lastStatement(),
            QStringLiteral("INSERT INTO sign") + values + QStringLiteral("true,FALSE,true)"));
        break;
    }

    // Flags read back in the store's own form; every form reads right.
    const QString select
        = QStringLiteral("SELECT gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC FROM sign WHERE signID=?");
    auto rows = m_gateway.SQLSelect(select, true, { 1 });
    ASSERT_NE(rows, nullptr);
    ASSERT_FALSE(rows->atEnd());
    // Fields count from 1 in the order of the select list, so field(1) is the gloss and field(5)
    // the first flag.
    EXPECT_EQ(rows->field(1), QStringLiteral("TRUE"));
    EXPECT_EQ(rows->field(2), QStringLiteral("insert into x"));
    EXPECT_EQ(rows->field(3), QStringLiteral("false"));
    // The doubled quote in the statement is one quote in the stored text.
    EXPECT_EQ(rows->field(4), QStringLiteral("it's"));
    const QStringList flags { rows->field(5), rows->field(6), rows->field(7) };
    if (GetParam() == Store::PostgreSQL)
        EXPECT_EQ(flags, (QStringList { QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("true") }));
    else
        EXPECT_EQ(flags, (QStringList { QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1") }));
    // Database2Boolean has to take both forms checked above, 1 and 0 as well as true and false, so
    // callers need not know the store.
    EXPECT_TRUE(LexiconGateway::Database2Boolean(flags.at(0)));
    EXPECT_FALSE(LexiconGateway::Database2Boolean(flags.at(1)));
    rows->close();

    // An update of the flags, the next signID computed in the insert itself,
    // and the delete that names the signID as a quoted text.
    m_gateway.SQLExecute(QStringLiteral("update sign SET allowSRC=false,allowGOL=TRUE WHERE signID=?"), { 1 });
    ASSERT_FALSE(m_gateway.DatabaseError()) << m_gateway.DatabaseErrorMessage().toStdString();
    // The flags started as 1,0,1. After the update the first two have changed places, so a
    // statement without effect would fail both checks.
    EXPECT_FALSE(LexiconGateway::Database2Boolean(
        m_gateway.SQLValue(QStringLiteral("select allowSRC from sign where signID=1"))));
    EXPECT_TRUE(LexiconGateway::Database2Boolean(
        m_gateway.SQLValue(QStringLiteral("select allowGOL from sign where signID=1"))));
    // Only sign 1 exists here, so max(signID) +1 gives 2, the signID the next check reads. The
    // bound values fill gloss, hamnosys, pos and mouthing in that order.
    m_gateway.SQLExecute(
        QStringLiteral("insert into sign(signID,gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC) "
                       "select max(signID) +1,?,?,?,?,true,false,true from sign"),
        { QStringLiteral("COPY"), QStringLiteral("hamfist"), QStringLiteral("N"), QStringLiteral("kQpi:") });
    ASSERT_FALSE(m_gateway.DatabaseError()) << m_gateway.DatabaseErrorMessage().toStdString();
    EXPECT_EQ(
        m_gateway.SQLValue(QStringLiteral("select gloss from sign where signID=?"), { 2 }), QStringLiteral("COPY"));
    m_gateway.SQLExecute(QStringLiteral("delete from sign WHERE signID = '1'"));
    ASSERT_FALSE(m_gateway.DatabaseError()) << m_gateway.DatabaseErrorMessage().toStdString();
    // Signs 1 and 2 were there, and the delete by the quoted number must take just sign 1, leaving
    // COPY.
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select count(*) from sign")), QStringLiteral("1"));
    // The prompter records what would have been shown to the user, so an empty list means that no
    // statement above raised a message.
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_P(LexiconStores, HostileTextsAreStoredAndReadBackUnchanged)
{
    connectGateway();
    const QStringList texts = hostileTexts();
    for (int i = 0; i < texts.size(); ++i) {
        const QString &text = texts.at(i);
        // The nine texts get the signIDs 10 to 18. The same text goes into four columns, so damage
        // in one of them shows up as a difference from the others.
        m_gateway.SQLExecute(kInsertSign, { i + 10, text, text, text, text });
        ASSERT_FALSE(m_gateway.DatabaseError())
            << text.toStdString() << ": " << m_gateway.DatabaseErrorMessage().toStdString();
    }
    // Reading starts only after the last insert, so a lookup by gloss has to pick its row from
    // among the other texts.
    for (const QString &text : texts) {
        EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select mouthing from sign where gloss=?"), { text }), text);
        // A like-pattern finds it among the rows that hold it.
        auto rows = m_gateway.SQLSelect(QStringLiteral("select gloss,hamnosys,pos from sign where hamnosys like ?"),
            true, { QLatin1Char('%') + text.left(4) + QLatin1Char('%') });
        ASSERT_NE(rows, nullptr);
        // The pattern uses only the first four characters and can match several rows. For the
        // second text it is %\' O%, which fits the first text's row as well, so the loop looks
        // through the rows for the exact text.
        bool found = false;
        for (; !rows->atEnd(); rows->moveNext())
            found = found || (rows->field(1) == text && rows->field(3) == text);
        EXPECT_TRUE(found) << text.toStdString();
        // The same texts as SAMPA words.
        m_gateway.SQLExecute(QStringLiteral("insert into sampa(written,spoken) values (?,?)"), { text, text });
        ASSERT_FALSE(m_gateway.DatabaseError()) << m_gateway.DatabaseErrorMessage().toStdString();
        // The lookup by written word must give the text back from the spoken column, which was
        // filled with the same text.
        EXPECT_EQ(SAMPA::sampa(text), text);
    }
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select count(*) from sign")).toInt(), texts.size());
    // The direct connection is a session of its own, so an equal count shows that the rows were
    // committed and that the DROP TABLE text remained mere data.
    EXPECT_EQ(m_direct->value(QStringLiteral("select count(*) from sign")).toInt(), texts.size());
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_P(LexiconStores, FailuresSetTheErrorAndOnlyQueriesShowIt)
{
    connectGateway();
    // A failed query gives a null pointer, not a result without rows, so callers must test the
    // pointer before they call atEnd.
    EXPECT_EQ(m_gateway.SQLSelect(QStringLiteral("select nosuchcolumn from sign"), true), nullptr);
    EXPECT_TRUE(m_gateway.DatabaseError());
    EXPECT_FALSE(m_gateway.DatabaseErrorMessage().isEmpty());
    // The message is put together from the method's name, the store's own error text and the
    // statement as the caller wrote it.
    EXPECT_EQ(m_prompter.messages(),
        QStringList { QStringLiteral("Error in SQLSelect: ") + m_gateway.DatabaseErrorMessage()
            + QStringLiteral(": select nosuchcolumn from sign") });
    // Emptied here so that the later checks see only what the following statements show.
    m_prompter.clear();

    m_gateway.SQLExecute(QStringLiteral("delete from nosuchtable"));
    EXPECT_TRUE(m_gateway.DatabaseError());
    const QString message = m_gateway.DatabaseErrorMessage();
    EXPECT_TRUE(message.contains(QStringLiteral("nosuchtable"), Qt::CaseInsensitive)) << message.toStdString();
    // A delete that finds no rows still succeeds, and a success clears both the error flag and the
    // text left by the failure before it.
    m_gateway.SQLExecute(QStringLiteral("delete from sign"));
    EXPECT_FALSE(m_gateway.DatabaseError());
    EXPECT_TRUE(m_gateway.DatabaseErrorMessage().isEmpty());

    // No row is the empty text without a message; a failing query the empty
    // text after the message.
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select gloss from sign where signID=?"), { 99 }), QString());
    // Nothing has been recorded since the clear, which covers the failed delete as well as the
    // lookup without a row: SQLExecute sets the error but shows nothing.
    EXPECT_TRUE(m_prompter.events().isEmpty());
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select gloss from nosuchtable")), QString());
    EXPECT_EQ(m_prompter.messages().size(), 1);
}

TEST_P(LexiconStores, SampaImportIsAllOrNothing)
{
    connectGateway();
    // The unique index makes the store itself refuse a repeated word, which gives the import a
    // failure in the middle of the file. The two rows stand for an earlier import that must
    // survive it.
    ASSERT_TRUE(m_direct->exec({ QStringLiteral("CREATE UNIQUE INDEX sampa_unique_written ON sampa (written)"),
        QStringLiteral("INSERT INTO sampa (written, spoken) VALUES ('old', '@Uld')"),
        QStringLiteral("INSERT INTO sampa (written, spoken) VALUES ('row', 'r@U')") }))
        << m_direct->error().toStdString();
    const QStringList oldRows = sampaRows();
    ASSERT_EQ(oldRows.size(), 2);

    // The fourth line repeats the first word, which the table refuses.
    m_folder->write(QStringLiteral("sampa.txt"),
        QByteArray("hello\th@\"l@U\ncaf\xe9\tk{feI\tthird field\nno-tab\nhello\tagain\nlast\tl{st\n"));
    SAMPA::ImportSampa();
    ASSERT_EQ(m_prompter.messages().size(), 1);
    const QString message = m_prompter.messages().first();
    // The message ends with the two fields of the refused line run together: hello and again give
    // helloagain. The size check below makes sure that some error text comes before them.
    EXPECT_TRUE(message.endsWith(QStringLiteral("helloagain"))) << message.toStdString();
    EXPECT_GT(message.size(), QStringLiteral("helloagain").size());
    // The lines before the refused one had valid words, yet none of them may remain, and the old
    // rows must be back. That holds only if deleting and inserting are undone together.
    EXPECT_EQ(sampaRows(), oldRows);
    m_prompter.clear();

    // A good file replaces every row; a blank line is a row of empty texts.
    m_folder->write(QStringLiteral("sampa.txt"),
        QByteArray("hello\th@\"l@U\r\n\r\ncaf\xe9\tk{feI\tthird field\r\nno-tab\r\ndon't\td@Unt\r\n"));
    SAMPA::ImportSampa();
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    // Five lines give five rows, and the line end after the last one adds none. A third field is
    // dropped, a line without a tab gets an empty spoken text, and the single byte E9 in the file
    // is read as é.
    QStringList expected { QStringLiteral("|"), QStringLiteral("café|k{feI"), QStringLiteral("don't|d@Unt"),
        QStringLiteral("hello|h@\"l@U"), QStringLiteral("no-tab|") };
    // sampaRows returns its rows sorted, so the expected list needs the same order before the two
    // are compared.
    expected.sort();
    EXPECT_EQ(sampaRows(), expected);
    EXPECT_EQ(SAMPA::sampa(QStringLiteral("café")), QStringLiteral("k{feI"));
    EXPECT_EQ(SAMPA::sampa(QStringLiteral("don't")), QStringLiteral("d@Unt"));
    // An unknown word gives an empty text, just as a word stored with an empty spoken text would.
    EXPECT_EQ(SAMPA::sampa(QStringLiteral("unknown")), QString());

    // Without the file nothing changes.
    const QStringList imported = sampaRows();
    QFile::remove(m_folder->filePath(QStringLiteral("sampa.txt")));
    // The missing file has to be noticed before the old rows are deleted, otherwise the comparison
    // below would find the table empty.
    SAMPA::ImportSampa();
    EXPECT_EQ(m_prompter.messages(), QStringList { QStringLiteral("SAMPA File missing") });
    EXPECT_EQ(sampaRows(), imported);
}

TEST_P(LexiconSearches, ABackslashIsAnOrdinaryCharacterAndWildcardsKeepTheirMeaning)
{
    // Between them the words hold a percent sign, a backslash, an underscore and an exclamation
    // mark. AXB differs from A_B only at the underscore, so it shows whether that still acts as a
    // wildcard.
    const QStringList words { QStringLiteral("100%"), QStringLiteral("BACK\\SLASH"), QStringLiteral("A_B"),
        QStringLiteral("AXB"), QStringLiteral("WOW!"), QStringLiteral("C:\\") };
    for (int i = 0; i < words.size(); ++i) {
        // Numbering from 20 stays clear of the sample signs. The words go into sign and sampa
        // alike, so one expected list serves the three searches.
        insertSign(20 + i, words.at(i));
        ASSERT_TRUE(m_direct->execBound(
            QStringLiteral("insert into sampa(written,spoken) values (?,?)"), { words.at(i), QStringLiteral("s") }));
    }
    struct Case
    {
        QString text;
        QStringList found;
    };
    // A lone backslash finds both words that contain one, and K\S only BACK\SLASH, so the
    // backslash must not swallow the character after it. A_B also finds AXB because the underscore
    // matches any one character.
    const Case cases[] = {
        { QStringLiteral("\\"), { QStringLiteral("BACK\\SLASH"), QStringLiteral("C:\\") } },
        { QStringLiteral("K\\S"), { QStringLiteral("BACK\\SLASH") } },
        { QStringLiteral(":\\"), { QStringLiteral("C:\\") } },
        { QStringLiteral("A_B"), { QStringLiteral("A_B"), QStringLiteral("AXB") } },
        { QStringLiteral("0%"), { QStringLiteral("100%") } },
        { QStringLiteral("W!"), { QStringLiteral("WOW!") } },
        { QStringLiteral("!"), { QStringLiteral("WOW!") } },
    };
    // Takes its list by value, so the constant test cases can be passed and stay as they are.
    // Sorting removes the order of the rows from the comparison.
    const auto sorted = [](QStringList list) {
        list.sort();
        return list;
    };
    // Reads field 1, so it works only for statements that select the gloss first. A failed query
    // gives an empty list, which fits no case here, since each expects at least one word.
    const auto glosses = [this](const QString &statement, const QVariantList &values) {
        QStringList found;
        std::unique_ptr<RowSet> rows = m_gateway.SQLSelect(statement, true, values);
        if (!rows)
            return found;
        for (; !rows->atEnd(); rows->moveNext())
            found.append(rows->field(1));
        rows->close();
        found.sort();
        return found;
    };
    for (const Case &test : cases) {
        // The Signs Database statement has one placeholder, and the caller has to build the
        // pattern for it with LikePattern::anywhere.
        EXPECT_EQ(glosses(UpdateDB::SearchStatement(), { LikePattern::anywhere(test.text) }), sorted(test.found))
            << "Signs Database: " << test.text.toStdString();
        // Here the raw text goes in, and build returns the statement together with the values for
        // its placeholders. The two must be used as a pair.
        const SignSearch::Query query = SignSearch::build(test.text, {}, QString(), true);
        EXPECT_EQ(glosses(query.statement, query.values), sorted(test.found))
            << "New Sign: " << test.text.toStdString();

        // The SAMPA word chooser.
        SampaWordModel model;
        // The model is handed neither a gateway nor a pattern, only the text as typed, so its own
        // query has to treat the special characters in the same way.
        model.FillList(test.text);
        QStringList found;
        for (int row = 0; row < model.rowCount(); ++row)
            found.append(model.written(row));
        EXPECT_EQ(sorted(found), sorted(test.found)) << "SAMPA: " << test.text.toStdString();
    }
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
}

// The store becomes the test parameter, and storeName turns it into the end of the test's name,
// such as MySQL, which can be used to filter a run.
INSTANTIATE_TEST_SUITE_P(
    Stores, LexiconSearches, testing::Values(Store::Local, Store::MySQL, Store::PostgreSQL), storeName);

INSTANTIATE_TEST_SUITE_P(
    Stores, LexiconStores, testing::Values(Store::Local, Store::MySQL, Store::PostgreSQL), storeName);

TEST_P(LexiconServers, Connect2DBFromTheConnectionFile)
{
    // No connectGateway here: Connect2DB has to find the file in the test folder and make the
    // connection from it alone.
    m_folder->write(QStringLiteral("DatabaseConnection.txt"), connectionFile(m_settings));
    ASSERT_TRUE(LexiconConnector::Connect2DB(m_gateway)) << m_gateway.connectionErrorMessage().toStdString();
    EXPECT_TRUE(m_prompter.events().isEmpty());
    EXPECT_EQ(m_gateway.DatabaseType(), m_settings.type);
    EXPECT_EQ(m_gateway.databasereference(), m_settings.host);
    EXPECT_FALSE(m_gateway.supportsHelper());
    // The password stays out of the connection object.
    EXPECT_TRUE(m_gateway.EditorData().password().isEmpty());
    // The stores differ in how a flag is written: the text yes becomes 1 for MySQL and true for
    // PostgreSQL. MySQL does not report guaranteed UTF-8, although its connection uses utf8mb4.
    if (GetParam() == Store::MySQL) {
        EXPECT_FALSE(m_gateway.GaranteesUTF8());
        EXPECT_EQ(m_gateway.Boolean2DatabaseString(QStringLiteral("0")), QStringLiteral("0"));
        EXPECT_EQ(m_gateway.Boolean2DatabaseString(QStringLiteral("yes")), QStringLiteral("1"));
        EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select @@character_set_connection")), QStringLiteral("utf8mb4"));
    } else {
        EXPECT_TRUE(m_gateway.GaranteesUTF8());
        EXPECT_EQ(m_gateway.Boolean2DatabaseString(QStringLiteral("0")), QStringLiteral("false"));
        EXPECT_EQ(m_gateway.Boolean2DatabaseString(QStringLiteral("yes")), QStringLiteral("true"));
    }
}

TEST_P(LexiconServers, WrongCredentialsBeepOnceThenTheDialogAsks)
{
    // Only the password differs, so the server is reached and the refusal comes from the login,
    // not from a bad host or database name.
    ConnectionSettings wrong = m_settings;
    wrong.password = QStringLiteral("wrong-Pa55word");
    m_folder->write(QStringLiteral("DatabaseConnection.txt"), connectionFile(wrong));
    const ConnectionSettings right = m_settings;
    // The dialog names the PostgreSQL type in its own letter case.
    ConnectionSettings typed = right;
    typed.type = GetParam() == Store::MySQL ? QStringLiteral("mySQLDatabase") : QStringLiteral("PostgreSQLDatabase");
    ConnectionSettings typedWrong = typed;
    typedWrong.password = wrong.password;
    // Queued answers are used in the order they were added: the first dialog gets the wrong
    // password, the second the right one. The lambdas hold copies of the settings.
    m_prompter.queueModal([typedWrong](QDialog *dialog) { return answerDialog(dialog, typedWrong); });
    m_prompter.queueModal([typed](QDialog *dialog) { return answerDialog(dialog, typed); });
    ASSERT_TRUE(LexiconConnector::Connect2DB(m_gateway));

    const QList<RecordingPrompter::Event> &events = m_prompter.events();
    // The file's failed login gives only a beep, then the first dialog opens, its failure gives a
    // message, and the second dialog connects. The success itself records nothing.
    ASSERT_EQ(events.size(), 4);
    EXPECT_EQ(events.at(0).kind, Kind::Beep);
    EXPECT_EQ(events.at(1).kind, Kind::Modal);
    EXPECT_EQ(events.at(2).kind, Kind::Message);
    EXPECT_EQ(events.at(3).kind, Kind::Modal);
    const QString failure = events.at(2).text;
    // The server's own error text may stand between this beginning and the ending checked below,
    // so only the two ends are compared.
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Connection to \"") + typed.name + QStringLiteral("\" failed! ")))
        << failure.toStdString();
    EXPECT_TRUE(failure.endsWith(QStringLiteral("\rTry again.")));
    // Neither password may turn up in what the user is shown, including any error text taken over
    // from the server.
    for (const RecordingPrompter::Event &event : events) {
        EXPECT_FALSE(event.text.contains(wrong.password));
        EXPECT_FALSE(event.text.contains(right.password));
    }
    EXPECT_EQ(m_gateway.DatabaseType(), typed.type);
    EXPECT_EQ(m_gateway.databasereference(), typed.host);
    EXPECT_TRUE(m_gateway.GaranteesUTF8() == (GetParam() == Store::PostgreSQL));
    // A real query shows that the session opened through the dialog works, and a new store has no
    // signs yet.
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select count(*) from sign")), QStringLiteral("0"));
}

TEST_P(LexiconServers, TheSessionReadsBackslashesAsPlainCharacters)
{
    connectGateway();
    if (GetParam() == Store::MySQL) {
        // MySQL returns the modes as one text with commas between them, so it is split to compare
        // whole names.
        const QStringList modes = m_gateway.SQLValue(QStringLiteral("select @@SESSION.sql_mode")).split(u',');
        EXPECT_TRUE(modes.contains(QStringLiteral("NO_BACKSLASH_ESCAPES"))) << modes.join(u',').toStdString();
        // The server's other modes stay in force.
        const QString serverModes = m_direct->value(QStringLiteral("select @@SESSION.sql_mode"));
        // A server without any modes returns an empty text, which would split into one empty name.
        // Skipping empty parts avoids looking for that.
        for (const QString &mode : serverModes.split(u',', Qt::SkipEmptyParts))
            EXPECT_TRUE(modes.contains(mode)) << mode.toStdString();
    } else {
        EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("show standard_conforming_strings")), QStringLiteral("on"));
    }
    // A literal ending in a backslash ends where the rewrites think it does.
    m_gateway.SQLExecute(QStringLiteral("insert into sampa(written,spoken) values ('a\\', 'insert into x')"));
    ASSERT_FALSE(m_gateway.DatabaseError()) << m_gateway.DatabaseErrorMessage().toStdString();
    // Were the backslash taken as an escape, the first literal would run on to the quote before
    // insert, and insert into x would count as statement text and be rewritten. The unchanged
    // ending shows that it was not.
    EXPECT_TRUE(m_gateway.lastStatement().endsWith(QStringLiteral(" values ('a\\', 'insert into x')")))
        << m_gateway.lastStatement().toStdString();
    EXPECT_EQ(m_direct->column(QStringLiteral("select concat(written, '|', spoken) from sampa")),
        QStringList { QStringLiteral("a\\|insert into x") });
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Servers, LexiconServers, testing::Values(Store::MySQL, Store::PostgreSQL), storeName);

// A PostgreSQL database whose sessions start without standard strings: the
// gateway's session has them all the same, and bound values keep their
// backslashes.
TEST(LexiconPostgreSQLSession, StandardStringsWhereTheDatabaseDefaultIsOff)
{
    // Two accounts are needed: the admin creates and alters the database, and the ordinary test
    // user then connects to it as the program would.
    const auto server = TestServers::postgres();
    const auto admin = lexiconServerAdmin();
    // Both values are optional, so these checks have to come before anything below dereferences
    // them.
    ORVIK_REQUIRE_SERVER(admin, "PostgreSQL");
    ORVIK_REQUIRE_SERVER(server, "PostgreSQL");
    const QString database = QStringLiteral("orvik_test_nonstandard_strings");
    {
        // The block ends the admin's session before the database is used.
        Direct direct(QStringLiteral("QPSQL"), admin->database, admin, admin->user, admin->password);
        ASSERT_TRUE(direct.isOpen()) << direct.error().toStdString();
        const QString exists = direct.value(
            QStringLiteral("select count(*) from pg_database where datname = '") + database + QStringLiteral("'"));
        // PostgreSQL has no CREATE DATABASE IF NOT EXISTS, so the catalogue is asked first. The
        // database is not dropped at the end, and a later run finds it there.
        if (exists == QStringLiteral("0")) {
            ASSERT_TRUE(direct.exec(QStringLiteral("CREATE DATABASE ") + database)) << direct.error().toStdString();
        }
        // A setting made with ALTER DATABASE applies only to sessions that start afterwards, so
        // the connections under test are opened after this.
        ASSERT_TRUE(direct.exec(
            QStringLiteral("ALTER DATABASE ") + database + QStringLiteral(" SET standard_conforming_strings = off")))
            << direct.error().toStdString();
    }
    ServerCoordinates coordinates = *server;
    coordinates.database = database;
    {
        // Makes sure that a plain session really starts with the setting off. Without this the
        // check for on below could pass with the gateway doing nothing.
        Direct plain(QStringLiteral("QPSQL"), database, coordinates);
        ASSERT_EQ(plain.value(QStringLiteral("show standard_conforming_strings")), QStringLiteral("off"));
    }

    RecordingPrompter prompter;
    LexiconGateway gateway;
    ASSERT_TRUE(gateway.attempt(serverSettings(QStringLiteral("postgreSQLDatabase"), coordinates)))
        << gateway.connectionErrorMessage().toStdString();
    EXPECT_EQ(gateway.SQLValue(QStringLiteral("show standard_conforming_strings")), QStringLiteral("on"));
    // The database has no lexicon tables, so the texts go through a bare select. The cast gives
    // the placeholder a type, which PostgreSQL could not take from a column here.
    for (const QString &text : hostileTexts())
        EXPECT_EQ(gateway.SQLValue(QStringLiteral("select cast(? as text)"), { text }), text);
    // With the setting off, the backslash would escape the closing quote and leave the literal
    // open. With it on, the result is the letter a and one backslash.
    EXPECT_EQ(gateway.SQLValue(QStringLiteral("select 'a\\'")), QStringLiteral("a\\"));
    EXPECT_TRUE(prompter.events().isEmpty()) << prompter.messages().join(QLatin1Char('\n')).toStdString();
}
