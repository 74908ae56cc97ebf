/*
 * Checks how ClassifierLookup groups the rows of a lexicon's classifier table by handshape, lists
 * the classifiers of one handshape, and builds search patterns and picture paths. The fixture
 * writes a small SQLite file into a test folder, closes it, and opens the same file again through
 * a LexiconGateway, which then serves both the inserts and the lookups of a test. Two tests at the
 * end do without the fixture: one reads SignData.rsd, the other builds paths without a database.
 * The RecordingPrompter catches what the lookups show, so an empty event list proves that a lookup
 * stayed quiet.
 */
#include "choosers/ClassifierLookup.h"
#include "lexicon/LexiconGateway.h"
#include "notation/HamNoSysTokens.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {
using Classifier = ClassifierLookup::Classifier;

// Rows are stored as token names, but ClassifiersOf returns them translated, so expected notations
// pass through here. SetUp has run InitHamNosysTokens before a test body calls this.
QString ham(const QString &tokens)
{
    return HamNoSysTokens::Tokens2Ham(tokens);
}

// A lexicon file of the test's own whose classifier table holds the rows given.
class ClassifierTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
        {
            // A lexicon file of its own with an empty classifier table.
            QSqlDatabase setup = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
            setup.setDatabaseName(folder.filePath(QStringLiteral("classifiers.rsd")));
            ASSERT_TRUE(setup.open());
            QSqlQuery(setup).exec(QStringLiteral("CREATE TABLE sign (signID INTEGER)"));
            // The hamnosys column holds comma-separated token names, not HamNoSys characters.
            QSqlQuery(setup).exec(QStringLiteral("CREATE TABLE classifier (name TEXT, hamnosys TEXT)"));
            setup.close();
        }
        // The handle setup went out of scope with the block above. Qt wants no QSqlDatabase or
        // QSqlQuery of a connection alive when it is removed, so this call must stay outside the
        // block.
        QSqlDatabase::removeDatabase(QStringLiteral("setup"));
        ConnectionSettings settings;
        settings.type = QStringLiteral("REALSqlDatabase");
        // The bare file name matches the file just written into the test folder.
        settings.name = QStringLiteral("classifiers.rsd");
        ASSERT_TRUE(gateway.attempt(settings)) << gateway.connectionErrorMessage().toStdString();
    }

    // Adds a row through the gateway with bound values, so quotes and wildcards arrive as plain
    // text. The ASSERT leaves this helper only: after a failed insert the calling test still runs
    // on, with the failure recorded.
    void insert(const QString &name, const QString &tokens)
    {
        gateway.SQLExecute(QStringLiteral("INSERT INTO classifier (name, hamnosys) VALUES (?, ?)"), { name, tokens });
        ASSERT_FALSE(gateway.DatabaseError()) << gateway.DatabaseErrorMessage().toStdString();
    }

    // Members are destroyed in reverse order, so the gateway goes first and the folder that holds
    // its file goes last.
    TestFolder folder { TestFolder::Contents::ProgramData };
    RecordingPrompter prompter;
    LexiconGateway gateway;
};

TEST_F(ClassifierTable, OneRowPerHandshapeAndAllItsClassifiers)
{
    insert(QStringLiteral("FLAT-1"), QStringLiteral("hamflathand,hamextfingero,hampalmd"));
    insert(QStringLiteral("INDEX"), QStringLiteral("hamfinger2,hamextfingeru,hampalml"));
    insert(QStringLiteral("FLAT-2"), QStringLiteral("hamflathand,hamextfingeru,hampalml"));
    insert(QStringLiteral("FLAT-THUMB"), QStringLiteral("hamflathand,hamthumbacrossmod,hamextfingero,hampalmd"));

    // The rows arrive as b, c, b, bn. The expected list is sorted and names b once, although two
    // rows have it.
    EXPECT_EQ(ClassifierLookup::Handshapes(gateway), (QStringList { "b", "bn", "c" }));
    EXPECT_EQ(ClassifierLookup::ClassifiersOf(gateway, QStringLiteral("b")),
        (QList<Classifier> { { "FLAT-1", ham("hamflathand,hamextfingero,hampalmd") },
            { "FLAT-2", ham("hamflathand,hamextfingeru,hampalml") } }));
    // FLAT-THUMB starts with hamflathand too, but the thumb token after it makes it bn, so it must
    // be missing from the list of b above.
    EXPECT_EQ(ClassifierLookup::ClassifiersOf(gateway, QStringLiteral("bn")),
        (QList<Classifier> { { "FLAT-THUMB", ham("hamflathand,hamthumbacrossmod,hamextfingero,hampalmd") } }));
    EXPECT_TRUE(ClassifierLookup::ClassifiersOf(gateway, QStringLiteral("a")).isEmpty());
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(ClassifierTable, NamesDifferingInLetterCaseShareOneRow)
{
    EXPECT_TRUE(ClassifierLookup::HasHandshape(QStringLiteral("hamfist,hampalmd"), QStringLiteral("A")));
    insert(QStringLiteral("ONE"), QStringLiteral("hamfist,hampalmd"));
    insert(QStringLiteral("TWO"), QStringLiteral("HAMFIST,hampalmu"));
    EXPECT_EQ(ClassifierLookup::Handshapes(gateway), QStringList { "a" });
    // Letter case counts neither in the stored tokens nor in the name asked for: "A" finds both
    // the hamfist and the HAMFIST row.
    EXPECT_EQ(ClassifierLookup::ClassifiersOf(gateway, QStringLiteral("A")).size(), 2);
}

TEST_F(ClassifierTable, NotationsWithoutAKnownHandshapeShareTheEmptyName)
{
    insert(QStringLiteral("EMPTY"), QStringLiteral(""));
    insert(QStringLiteral("NULL"), QString()); // a null text binds as NULL
    insert(QStringLiteral("NOHAND"), QStringLiteral("hamextfingero,hampalmd"));
    insert(QStringLiteral("FIST"), QStringLiteral("hamfist,hampalmd"));
    // Three rows without a handshape collapse into one empty name, which sorts before "a". In the
    // list below, the NULL row can be compared with "" because QString treats null and empty as
    // equal.
    EXPECT_EQ(ClassifierLookup::Handshapes(gateway), (QStringList { "", "a" }));
    // The empty name's patterns admit every row; the handshape test picks.
    EXPECT_EQ(ClassifierLookup::ClassifiersOf(gateway, QString()),
        (QList<Classifier> { { "EMPTY", "" }, { "NULL", "" }, { "NOHAND", ham("hamextfingero,hampalmd") } }));
}

TEST_F(ClassifierTable, ANotationEndingWithItsHandshapeIsListedUnderIt)
{
    insert(QStringLiteral("BARE"), QStringLiteral("hamfist"));
    insert(QStringLiteral("BARE-THUMB"), QStringLiteral("hamfist,hamthumboutmod"));
    EXPECT_EQ(ClassifierLookup::Handshapes(gateway), (QStringList { "a", "am" }));
    // BARE-THUMB also begins with hamfist, yet it belongs to "am" and must not be listed here.
    EXPECT_EQ(ClassifierLookup::ClassifiersOf(gateway, QStringLiteral("a")),
        (QList<Classifier> { { "BARE", ham("hamfist") } }));
    EXPECT_EQ(ClassifierLookup::ClassifiersOf(gateway, QStringLiteral("am")),
        (QList<Classifier> { { "BARE-THUMB", ham("hamfist,hamthumboutmod") } }));
    // Two patterns are needed: the first ends in a comma and finds the handshape with more tokens
    // after it, the second finds it at the end of the notation. BARE-THUMB has no comma after
    // hamthumboutmod, so the first alone would miss it.
    EXPECT_EQ(ClassifierLookup::SearchPatterns(QStringLiteral("am")),
        (QStringList { "%hamfist,hamthumboutmod,%", "%hamfist,hamthumboutmod" }));
}

TEST_F(ClassifierTable, HostileNamesAndNotationsAreOnlyValues)
{
    const QString name = QStringLiteral("O'Br\\' OR 1=1 -- é ß \\");
    insert(name, QStringLiteral("hamfist,hamextfingero"));
    insert(QStringLiteral("x'); DROP TABLE classifier; --"), QStringLiteral("hamfist,'%_"));
    const QList<Classifier> found = ClassifierLookup::ClassifiersOf(gateway, QStringLiteral("a"));
    // An ASSERT, since first() below needs a list that is not empty.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.first().name, name);
    EXPECT_EQ(ClassifierLookup::Handshapes(gateway), QStringList { "a" });
}

TEST_F(ClassifierTable, EmptyTableGivesEmptyLists)
{
    EXPECT_TRUE(ClassifierLookup::Handshapes(gateway).isEmpty());
    // The empty name would match rows of any kind, so this shows that no entry is made up when
    // there are none.
    EXPECT_TRUE(ClassifierLookup::ClassifiersOf(gateway, QString()).isEmpty());
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(ClassifierTable, AFailingQueryShowsTheGatewayMessageAndListsNothing)
{
    gateway.SQLExecute(QStringLiteral("DROP TABLE classifier"));
    EXPECT_TRUE(ClassifierLookup::Handshapes(gateway).isEmpty());
    EXPECT_TRUE(ClassifierLookup::ClassifiersOf(gateway, QStringLiteral("a")).isEmpty());
    // One message for each of the two failed lookups. The ASSERT also guards the at(0) calls
    // below.
    ASSERT_EQ(prompter.messages().size(), 2);
    EXPECT_TRUE(prompter.messages().at(0).startsWith(QStringLiteral("Error in SQLSelect: ")));
    // The message ends with the statement itself, including its trailing blank.
    EXPECT_TRUE(prompter.messages().at(0).endsWith(QStringLiteral("SELECT hamnosys FROM classifier ")));
}

TEST(ClassifierLookup, ShippedLexiconLookUps)
{
    TestFolder folder { TestFolder::Contents::ProgramData };
    ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
    RecordingPrompter prompter;
    LexiconGateway gateway;
    ConnectionSettings settings;
    settings.type = QStringLiteral("REALSqlDatabase");
    settings.name = QStringLiteral("SignData.rsd");
    ASSERT_TRUE(gateway.attempt(settings));
    const QStringList handshapes = ClassifierLookup::Handshapes(gateway);
    EXPECT_EQ(handshapes, (QStringList { "a", "am", "b", "bn", "c", "cn", "e", "eq", "fnq", "fr", "g", "i", "k" }));
    QStringList flat;
    for (const Classifier &c : ClassifierLookup::ClassifiersOf(gateway, QStringLiteral("b")))
        flat.append(c.name);
    // VEHICLE, WALL, PAPER is not alphabetical: unlike the handshapes, the classifiers are not
    // sorted by name.
    EXPECT_EQ(flat, (QStringList { "CL-FLAT-VEHICLE", "CL-FLAT-WALL", "CL-FLAT-PAPER" }));
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST(ClassifierLookup, PicturesStayInsideTheirFolder)
{
    const QString folder = QDir::cleanPath(QDir::temp().filePath(QStringLiteral("CL")));
    EXPECT_EQ(ClassifierLookup::PicturePath(folder, QStringLiteral("bn")), folder + QStringLiteral("/bn.gif"));
    EXPECT_EQ(ClassifierLookup::PicturePath(folder, QString()), folder + QStringLiteral("/.gif"));
    // A key with a slash or a backslash gives an empty path instead of one that leads out of the
    // folder.
    for (const QString &key :
        { QStringLiteral("../x"), QStringLiteral("/etc/passwd"), QStringLiteral("a/b"), QStringLiteral("..\\x") })
        EXPECT_TRUE(ClassifierLookup::PicturePath(folder, key).isEmpty()) << key.toStdString();
    // Without a folder there is no path at all, not a relative "a.gif".
    EXPECT_TRUE(ClassifierLookup::PicturePath(QString(), QStringLiteral("a")).isEmpty());
    // ".." alone is a file name here: "...gif".
    EXPECT_EQ(ClassifierLookup::PicturePath(folder, QStringLiteral("..")), folder + QStringLiteral("/...gif"));
}
} // namespace
