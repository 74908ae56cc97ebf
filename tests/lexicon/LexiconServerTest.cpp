// The gateway against the stand-in of the lexicon server: a PostgreSQL
// database whose tables and functions carry the orvik_ prefix, reached with a
// role that may only read.

#include "LexiconTestSupport.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/SAMPALookup.h"
#include "lexicon/windows/LexiconConnector.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/TestFolder.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace LexiconTestSupport;

namespace {
// Adds nothing to StandInFixture except a suite name. The tests rely on the fixture's gateway
// being connected before their bodies start, and on its settings, its recorded prompts and its
// folder for input files.
class LexiconServer : public StandInFixture
{ };
} // namespace

TEST_F(LexiconServer, ConnectsFromTheFileAsTheServerType)
{
    // No prompt may have appeared while the fixture connected.
    EXPECT_TRUE(m_prompter.events().isEmpty());
    EXPECT_EQ(m_gateway.DatabaseType(), QStringLiteral("Quenda"));
    EXPECT_EQ(m_gateway.databasereference(), m_settings.host);
    EXPECT_TRUE(m_gateway.supportsHelper());
    EXPECT_TRUE(m_gateway.GaranteesUTF8());
    EXPECT_EQ(m_gateway.Boolean2DatabaseString(QStringLiteral("1")), QStringLiteral("true"));
}

TEST_F(LexiconServer, TheSessionHasStandardStrings)
{
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("show standard_conforming_strings")), QStringLiteral("on"));
    // With standard strings a backslash is an ordinary character, so the quote after it ends the
    // literal. Otherwise it would escape that quote and leave the literal open. The text also
    // contains "from sign", which must not be prefixed inside quotes, as the unchanged last
    // statement shows.
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select 'from sign\\'")), QStringLiteral("from sign\\"));
    EXPECT_EQ(m_gateway.lastStatement(), QStringLiteral("select 'from sign\\'"));
}

TEST_F(LexiconServer, QueriesReachThePrefixedTablesAndFunctions)
{
    EXPECT_EQ(
        m_gateway.SQLValue(QStringLiteral("select gloss from sign where signID=?"), { 3 }), QStringLiteral("GOOD"));
    // The rewriting replaces the word before the table too, hence the capital FROM. The
    // placeholder is still there because the value is bound, not written into the text.
    EXPECT_EQ(m_gateway.lastStatement(), QStringLiteral("select gloss FROM orvik_sign where signID=?"));
    // Flags come back as the words true and false, whatever the driver's own form.
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select allowLOC from sign where signID=3")), QStringLiteral("true"));
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select allowSRC from sign where signID=3")), QStringLiteral("false"));

    auto phrase = m_gateway.SQLSelect(QStringLiteral("select * from phrase(?)"), true, { 1 });
    ASSERT_NE(phrase, nullptr);
    EXPECT_EQ(m_gateway.lastStatement(), QStringLiteral("select * FROM orvik_phrase(?)"));
    QStringList ids;
    // The result already stands on its first row, so the loop reads before it moves. Fields count
    // from 1.
    for (; !phrase->atEnd(); phrase->moveNext())
        ids.append(phrase->field(1));
    EXPECT_EQ(ids, (QStringList { QStringLiteral("3"), QStringLiteral("4") }));

    // The proposal query: the sort function after the first FROM stays plain.
    auto proposals
        = m_gateway.SQLSelect(QStringLiteral("select * from proposal(?) order by upperandunumlaut(meaning),1"), true,
            { QStringLiteral("Good morning my friend") });
    ASSERT_NE(proposals, nullptr) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_gateway.lastStatement(),
        QStringLiteral("select * FROM orvik_proposal(?) order by upperandunumlaut(meaning),1"));
    ASSERT_EQ(proposals->fieldCount(), 4);
    EXPECT_EQ(proposals->columnName(2), QStringLiteral("meaning"));
    QStringList rows;
    for (; !proposals->atEnd(); proposals->moveNext())
        rows.append(proposals->field(1) + QLatin1Char('|') + proposals->field(2) + QLatin1Char('|')
            + proposals->field(3) + QLatin1Char('|') + proposals->field(4));
    // The phrase GOOD MORNING is proposed beside its single words, and "my" matches nothing. The
    // rows follow the meaning: friend, good, good morning, morning.
    EXPECT_EQ(rows,
        (QStringList { QStringLiteral("FRIEND|friend|types|7"), QStringLiteral("GOOD|good|types|3"),
            QStringLiteral("GOOD MORNING|good morning|tags|1"), QStringLiteral("MORNING|morning|types|4") }));

    // Without prefixing, the statement goes out as written.
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select count(*) from classifier")), QStringLiteral("3"));
    auto plain = m_gateway.SQLSelect(QStringLiteral("select count(*) from orvik_sampa"), false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(m_gateway.lastStatement(), QStringLiteral("select count(*) from orvik_sampa"));
    EXPECT_EQ(SAMPA::sampa(QStringLiteral("don't")), QStringLiteral("d@Unt"));
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(LexiconServer, StatementsAreNeverSent)
{
    const QString count = QStringLiteral("select count(*) from sign");
    EXPECT_EQ(m_gateway.SQLValue(count), QStringLiteral("8"));
    m_gateway.SQLExecute(QStringLiteral("delete from sign"));
    // An empty last statement shows that the delete was dropped before sending; the count below
    // confirms that no row went.
    EXPECT_TRUE(m_gateway.lastStatement().isEmpty());
    EXPECT_FALSE(m_gateway.DatabaseError()); // what the last query left
    EXPECT_EQ(m_gateway.SQLValue(count), QStringLiteral("8"));

    // A failing query sets the error flag first, so that the next delete can be seen not to clear
    // it.
    EXPECT_EQ(m_gateway.SQLSelect(QStringLiteral("select nosuchcolumn from sign"), true), nullptr);
    m_gateway.SQLExecute(QStringLiteral("delete from sign"));
    EXPECT_TRUE(m_gateway.DatabaseError());

    // The import sends nothing either.
    m_folder->write(QStringLiteral("sampa.txt"), "new\tnju:\n");
    // Its result is dropped; it is there so that the last query before the import is one that
    // succeeds.
    m_gateway.SQLValue(count);
    SAMPA::ImportSampa();
    // The file offers one new pair, so an import that got through would make this 6.
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select count(*) from sampa")), QStringLiteral("5"));
}

TEST_F(LexiconServer, TheRoleMayOnlyRead)
{
    // Should any write slip past the gateway, the server refuses it.
    QSqlQuery query(m_gateway.EditorData());
    // Runs on the gateway's connection but not through its methods, so nothing adds the prefix and
    // the table names are written in full. The refusal comes from the server itself.
    EXPECT_FALSE(query.exec(QStringLiteral("delete from orvik_sign")));
    EXPECT_FALSE(query.exec(QStringLiteral("insert into orvik_sampa (written, spoken) values ('x', 'y')")));
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select count(*) from sign")), QStringLiteral("8"));
}

TEST_F(LexiconServer, HostileTextsReadBackUnchanged)
{
    const auto admin = lexiconServerAdmin();
    // A second connection with the admin's login does the inserting, as the gateway's role may not
    // write.
    Direct direct(QStringLiteral("QPSQL"), admin->database, admin, admin->user, admin->password);
    const QStringList texts = hostileTexts();
    // All texts are stored before the first lookup, so that one matching too widely could hit a
    // wrong row. Each text is both key and value, and must therefore return itself.
    for (const QString &text : texts)
        ASSERT_TRUE(
            direct.execBound(QStringLiteral("INSERT INTO orvik_sampa (written, spoken) VALUES (?, ?)"), { text, text }))
            << direct.error().toStdString();
    for (const QString &text : texts) {
        EXPECT_EQ(SAMPA::sampa(text), text);
        // No sign carries such a gloss, so the answer is 0. A text taken as SQL instead of a value
        // would cause an error or another count.
        EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select count(*) from sign where gloss=?"), { text }),
            QStringLiteral("0"));
    }
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select count(*) from sign")), QStringLiteral("8"));
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
}

TEST(LexiconServerPassword, AConnectionFileWithoutPasswordUsesThePasswordFile)
{
    const auto reader = TestServers::lexiconServer();
    ORVIK_REQUIRE_SERVER(reader, "The lexicon-server stand-in");
    QTemporaryDir dir;
    const QString passFile = dir.filePath(QStringLiteral("pgpass"));
    {
        // The block closes the file, which writes it out before the connection attempt reads it.
        QFile file(passFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One line in libpq's password file format: the first four parts must match the connection
        // for the fifth to be used as its password.
        file.write(QStringLiteral("%1:%2:%3:%4:%5\n")
                       .arg(reader->host)
                       .arg(reader->port)
                       .arg(reader->database, reader->user, reader->password)
                       .toUtf8());
        // On Unix, libpq ignores a password file that the group or others can access.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // libpq looks this variable up while connecting, so it must be set before Connect2DB.
    qputenv("PGPASSFILE", passFile.toLocal8Bit());
    TestFolder folder;
    ConnectionSettings settings = serverSettings(QStringLiteral("Quenda"), *reader);
    settings.password.clear();
    QByteArray text = connectionFile(settings);
    // Removes the whole line, so that the file has no password key at all instead of one with an
    // empty value. The match depends on the exact spelling and line end that connectionFile
    // writes.
    text.replace("database password=\n", "");
    folder.write(QStringLiteral("DatabaseConnection.txt"), text);
    RecordingPrompter prompter;
    LexiconGateway gateway;
    // The answer is kept so that the variable can be unset before anything is checked; left set,
    // it would reach later tests in the same process.
    const bool connected = LexiconConnector::Connect2DB(gateway);
    qunsetenv("PGPASSFILE");
    EXPECT_TRUE(connected) << gateway.connectionErrorMessage().toStdString();
    EXPECT_TRUE(prompter.events().isEmpty());
}
