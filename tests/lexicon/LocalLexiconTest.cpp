/*
 * Exercises the local file kind of lexicon from both ends: a gateway asked directly, and
 * LexiconConnector choosing between the connection file, the shipped lexicon and the dialog.
 * Settings name a file relative to the test folder, so a TestFolder has to be alive before an
 * attempt is made. RecordingPrompter stands between the code and the user: it answers dialogs from
 * queued functions and keeps beeps, dialogs and messages in order, which is how the tests tell one
 * connection path from another. The SAMPA calls take no gateway argument and work on the current
 * one, set by CurrentGatewayScope.
 */
#include "LexiconTestSupport.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/SAMPALookup.h"
#include "lexicon/windows/DBConnect.h"
#include "lexicon/windows/LexiconConnector.h"
#include "platform/NilObjectException.h"
#include "platform/OutOfBoundsException.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/TestFolder.h"
#include "support/WindowSeams.h"

#include <QFile>
#include <QLineEdit>
#include <QSet>

#include <gtest/gtest.h>

using namespace LexiconTestSupport;
using Kind = RecordingPrompter::Kind;

namespace {
// Sets the type and name alone and leaves the rest of the settings at their defaults, since a
// local lexicon is reached by its file name. The name is passed on unchecked, so tests can also
// ask for files that are missing or are no database.
ConnectionSettings localSettings(const QString &name)
{
    ConnectionSettings settings;
    settings.type = QStringLiteral("REALSqlDatabase");
    settings.name = name;
    return settings;
}

// The token names of the shipped HamNoSys symbol list, in its second field;
// empty when the file cannot be read.
QSet<QString> hamnosysTokenNames()
{
    QSet<QString> names;
    // Read from the data directory fixed at build time, not from the test folder, so the list is
    // there whatever the test put in its folder.
    QFile file(QStringLiteral(ORVIK_DATA_DIR) + QStringLiteral("/HamSymbols.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // value(1) gives an empty array for a line with fewer than two fields, so short lines and
        // the empty piece after the last line end drop out below. trimmed() also removes a CR left
        // by the split at LF.
        const QString name = QString::fromUtf8(line.split('\t').value(1)).trimmed();
        if (!name.isEmpty())
            names.insert(name);
    }
    return names;
}
} // namespace

// With no attempt made there is not even a connection object. The calls must still return
// something harmless (a null row set, an empty text, false) and leave the reason in the error
// state.
TEST(LocalLexicon, BeforeAnyAttemptEveryCallFailsSoftly)
{
    RecordingPrompter prompter;
    LexiconGateway gateway;
    EXPECT_FALSE(gateway.EditorData().isValid());
    EXPECT_EQ(gateway.SQLSelect(QStringLiteral("select 1"), true), nullptr);
    EXPECT_EQ(prompter.messages(),
        QStringList { QStringLiteral("Error in SQLSelect: Not connected to the Database: select 1") });
    EXPECT_TRUE(gateway.DatabaseError());
    gateway.SQLExecute(QStringLiteral("delete from sign"));
    // SQLExecute returns nothing to test, so its caller learns of the failure from DatabaseError()
    // and DatabaseErrorMessage().
    EXPECT_TRUE(gateway.DatabaseError());
    EXPECT_EQ(gateway.DatabaseErrorMessage(), QStringLiteral("Not connected to the Database"));
    EXPECT_EQ(gateway.SQLValue(QStringLiteral("select 1")), QString());
    // The first message was SQLSelect's, so SQLExecute and SQLValue together added just one.
    EXPECT_EQ(prompter.messages().size(), 2);
    EXPECT_FALSE(gateway.supportsHelper());
    EXPECT_FALSE(gateway.GaranteesUTF8());
    EXPECT_EQ(gateway.Boolean2DatabaseString(QStringLiteral("0")), QStringLiteral("false"));
    EXPECT_FALSE(gateway.beginTransaction());
}

TEST(LocalLexicon, BooleanForms)
{
    // Empty text, "0" and "false" in the listed letter cases are false; the rest is true. Nothing
    // is trimmed or interpreted: " 0" is true because of its blank, and "f" and "no" are true as
    // well.
    const std::pair<const char *, bool> cases[]
        = { { "false", false }, { "False", false }, { "FALSE", false }, { "0", false }, { "", false }, { "true", true },
              { "1", true }, { "yes", true }, { "f", true }, { " 0", true }, { "no", true } };
    LexiconGateway gateway;
    for (const auto &[text, value] : cases) {
        const QString t = QString::fromLatin1(text);
        EXPECT_EQ(LexiconGateway::Database2Boolean(t), value) << text;
        EXPECT_EQ(LexiconGateway::BooleanString(t), value ? QStringLiteral("true") : QStringLiteral("false"));
        // While not connected the form is that of every type but MySQL.
        EXPECT_EQ(gateway.Boolean2DatabaseString(t), value ? QStringLiteral("true") : QStringLiteral("false"));
    }
}

TEST(LocalLexicon, Connect2DBOpensTheShippedLexiconWhenThereIsNoConnectionFile)
{
    TestFolder folder(TestFolder::Contents::ProgramData);
    // Checked first, so that a missing data file is not mistaken for a fault in the connector.
    ASSERT_TRUE(QFile::exists(folder.filePath(QStringLiteral("SignData.rsd"))));
    RecordingPrompter prompter;
    LexiconGateway gateway;
    // Needed for the SAMPA lookups at the end, which find their database through the current
    // gateway.
    CurrentGatewayScope current(&gateway);
    ASSERT_TRUE(LexiconConnector::Connect2DB(gateway));
    EXPECT_TRUE(prompter.events().isEmpty());
    EXPECT_EQ(gateway.DatabaseType(), QStringLiteral("REALSqlDatabase"));
    EXPECT_EQ(gateway.databasereference(), QStringLiteral("SignData.rsd"));
    EXPECT_FALSE(gateway.GaranteesUTF8());

    // The sample lexicon: signs with valid notations, their flags stored as
    // the local file stores them (the other spellings are the fixtures').
    EXPECT_GE(gateway.SQLValue(QStringLiteral("select count(*) from sign")).toInt(), 60);
    // Lower bounds let the shipped file grow without a change here. A failed query gives an empty
    // text, which toInt() turns into 0, so it fails these checks too.
    EXPECT_GE(gateway.SQLValue(QStringLiteral("select count(*) from sampa")).toInt(), 50);
    EXPECT_GE(gateway.SQLValue(QStringLiteral("select count(*) from classifier")).toInt(), 15);
    const QSet<QString> tokens = hamnosysTokenNames();
    ASSERT_GT(tokens.size(), 100) << "the shipped HamSymbols.txt is missing or unreadable";
    // One known name shows that the second field really was the column of token names; the size
    // alone would not.
    ASSERT_TRUE(tokens.contains(QStringLiteral("hamflathand")));
    auto rows = gateway.SQLSelect(
        QStringLiteral("SELECT gloss,pos,hamnosys,mouthing,allowSRC,allowGOL,allowLOC,signID FROM sign"), true);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->fieldCount(), 8);
    QSet<QString> flagForms;
    QSet<QString> parts;
    while (!rows->atEnd()) {
        // The notation is a list of tokens joined by commas. An empty notation splits into one
        // empty text, which is not in the set, so a sign without a notation fails here as well.
        for (const QString &token : rows->field(QStringLiteral("hamnosys")).split(QLatin1Char(',')))
            EXPECT_TRUE(tokens.contains(token)) << token.toStdString();
        EXPECT_FALSE(rows->field(1).isEmpty());
        // Fields count from 1 in the order of the select: 2 is pos, and 5 to 7 are the three
        // flags.
        parts.insert(rows->field(2));
        for (int i = 5; i <= 7; ++i)
            flagForms.insert(rows->field(i));
        rows->moveNext();
    }
    rows->close();
    // Comparing whole sets works both ways: no other value may occur, and each of these must occur
    // at least once.
    EXPECT_EQ(parts,
        (QSet<QString> { QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("Adj"), QStringLiteral("Adv"),
            QStringLiteral("Interj") }));
    EXPECT_EQ(flagForms, (QSet<QString> { QStringLiteral("0"), QStringLiteral("1") }));

    QSet<QString> handshapes;
    auto classifiers = gateway.SQLSelect(QStringLiteral("select name, hamnosys from classifier"), true);
    ASSERT_NE(classifiers, nullptr);
    // section(',', 0, 0) keeps the first token, so "hamflathand,hamextfingeru" adds "hamflathand".
    // The set drops repeats, and the check below counts distinct first tokens.
    for (; !classifiers->atEnd(); classifiers->moveNext())
        handshapes.insert(classifiers->field(2).section(QLatin1Char(','), 0, 0));
    EXPECT_GE(handshapes.size(), 5);

    EXPECT_EQ(SAMPA::sampa(QStringLiteral("hello")), QStringLiteral("h@\"l@U"));
    // The apostrophe would end a text pasted into a statement, and the é in the next word is
    // outside ASCII; both must reach the query intact.
    EXPECT_EQ(SAMPA::sampa(QStringLiteral("don't")), QStringLiteral("d@Unt"));
    EXPECT_EQ(SAMPA::sampa(QStringLiteral("café")), QStringLiteral("\"k{feI"));
    // A word that is not in the table gives an empty text, and as the last check shows, no
    // message.
    EXPECT_EQ(SAMPA::sampa(QStringLiteral("no such word")), QString());
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST(LocalLexicon, ShippedSampleFilesImportIntoTheShippedLexicon)
{
    TestFolder folder(TestFolder::Contents::ProgramData);
    RecordingPrompter prompter;
    LexiconGateway gateway;
    CurrentGatewayScope current(&gateway);
    ASSERT_TRUE(gateway.attempt(localSettings(QStringLiteral("SignData.rsd"))));
    // The count must be the same after the import: one that added to the old rows instead of
    // replacing them would raise it.
    const QString before = gateway.SQLValue(QStringLiteral("select count(*) from sampa"));
    SAMPA::ImportSampa();
    EXPECT_TRUE(prompter.events().isEmpty()) << prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(gateway.SQLValue(QStringLiteral("select count(*) from sampa")), before);
    // "sampa.txt" is Latin-1.
    EXPECT_EQ(SAMPA::sampa(QStringLiteral("naïve")), QStringLiteral("naI\"i:v"));
}

TEST(LocalLexicon, EmptyConnectionFileGoesStraightToTheDialog)
{
    TestFolder folder(TestFolder::Contents::ProgramData);
    // The file exists but says nothing. That differs from having no file: SignData.rsd lies in
    // this folder too, yet it is not opened by default.
    folder.write(QStringLiteral("DatabaseConnection.txt"), "");
    RecordingPrompter prompter;
    // The function runs in place of the person at the dialog, and what it returns becomes the
    // dialog's result.
    prompter.queueModal([](QDialog *dialog) {
        auto *connect = qobject_cast<DBConnect *>(dialog);
        // The ASSERT macros return without a value and cannot be used in a function returning int,
        // so the null case is left by hand after an EXPECT.
        EXPECT_NE(connect, nullptr);
        if (!connect)
            return 0;
        // It opens on the local type with nothing of the file in it.
        EXPECT_EQ(connect->dbType, QStringLiteral("REALSqlDatabase"));
        EXPECT_TRUE(connect->keeptrying);
        // A local lexicon needs a name alone, so the fields for host, port, user and password are
        // disabled.
        EXPECT_TRUE(connect->EditFieldDBName->isEnabled());
        EXPECT_FALSE(connect->EditFieldHost->isEnabled());
        EXPECT_FALSE(connect->EditFieldPort->isEnabled());
        EXPECT_FALSE(connect->EditFieldUser->isEnabled());
        EXPECT_FALSE(connect->EditFieldPassword->isEnabled());
        EXPECT_TRUE(connect->EditFieldDBName->text().isEmpty());
        return cancelDialog(dialog);
    });
    LexiconGateway gateway;
    EXPECT_FALSE(LexiconConnector::Connect2DB(gateway));
    const QList<RecordingPrompter::Event> expected { { Kind::Modal, QStringLiteral("DBConnect") },
        { Kind::Message, QStringLiteral("Not connected to the Database") } };
    EXPECT_EQ(prompter.events(), expected);
    EXPECT_FALSE(gateway.EditorData().isValid()); // no attempt at all
    EXPECT_TRUE(gateway.DatabaseType().isEmpty());
    EXPECT_TRUE(gateway.databasereference().isEmpty());
}

TEST(LocalLexicon, FailedLocalAttemptInTheDialogAsksForTheNameAgain)
{
    TestFolder folder;
    RecordingPrompter prompter;
    // The queued functions are used in order: the first names a file that does not exist, the
    // second meets the dialog when it comes back and cancels it.
    prompter.queueModal(
        [](QDialog *dialog) { return answerDialog(dialog, localSettings(QStringLiteral("lexicon.rsd"))); });
    prompter.queueModal([](QDialog *dialog) {
        auto *connect = qobject_cast<DBConnect *>(dialog);
        EXPECT_EQ(connect->EditFieldDBName->text(), QStringLiteral("lexicon.rsd"));
        return cancelDialog(dialog);
    });
    LexiconGateway gateway;
    EXPECT_FALSE(LexiconConnector::Connect2DB(gateway));
    const QStringList messages = prompter.messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.at(0).startsWith(QStringLiteral("Connection to \"lexicon.rsd\" failed! ")));
    EXPECT_TRUE(messages.at(0).endsWith(QStringLiteral("\rPlease enter the database name.")));
    // The opening part has 36 characters and the closing part 32, together 68, so a size above 70
    // means at least three characters between them.
    EXPECT_GT(messages.at(0).size(), 70); // the client's own text stands between them
    EXPECT_EQ(messages.at(1), QStringLiteral("Not connected to the Database"));
    // The beep belongs to a failed attempt from the connection file; a failure in the dialog is
    // told by a message instead.
    EXPECT_EQ(prompter.beeps(), 0);
    // A missing file is a failed connection, never a new empty lexicon.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("lexicon.rsd"))));
    // The failed attempt's connection object stays; it refuses every query.
    EXPECT_TRUE(gateway.EditorData().isValid());
    EXPECT_FALSE(gateway.EditorData().isOpen());
    EXPECT_TRUE(gateway.DatabaseType().isEmpty());
    // Drops the messages of the connection, so that the list below holds the query's alone.
    prompter.clear();
    EXPECT_EQ(gateway.SQLSelect(QStringLiteral("select 1"), true), nullptr);
    EXPECT_EQ(prompter.messages(),
        QStringList { QStringLiteral("Error in SQLSelect: Not connected to the Database: select 1") });
}

TEST(LocalLexicon, FailedDirectAttemptBeepsOnceThenTheDialogConnects)
{
    TestFolder folder(TestFolder::Contents::ProgramData);
    // The type is in lower case and must still be recognised: the beep expected below comes from
    // an attempt, and an unknown type makes none.
    folder.write(
        QStringLiteral("DatabaseConnection.txt"), "database Type=realsqldatabase\ndatabase Name=missing.rsd\n");
    RecordingPrompter prompter;
    prompter.queueModal(
        [](QDialog *dialog) { return answerDialog(dialog, localSettings(QStringLiteral("SignData.rsd"))); });
    LexiconGateway gateway;
    EXPECT_TRUE(LexiconConnector::Connect2DB(gateway));
    // The order matters: the beep comes before the dialog, and no message stands between them, so
    // the direct attempt's error text is not shown.
    const QList<RecordingPrompter::Event> expected { { Kind::Beep, QString() },
        { Kind::Modal, QStringLiteral("DBConnect") } };
    EXPECT_EQ(prompter.events(), expected);
    EXPECT_EQ(gateway.DatabaseType(), QStringLiteral("REALSqlDatabase"));
    EXPECT_EQ(gateway.databasereference(), QStringLiteral("SignData.rsd"));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("missing.rsd"))));
}

TEST(LocalLexicon, ConnectionFileNamesTheLocalFile)
{
    TestFolder folder(TestFolder::Contents::ProgramData);
    // The blank and the # must arrive unchanged. In a file URI an unescaped # starts the fragment,
    // which would cut this name to "lex 2".
    ASSERT_TRUE(
        QFile::copy(folder.filePath(QStringLiteral("SignData.rsd")), folder.filePath(QStringLiteral("lex 2#.rsd"))));
    // Lines end in CR LF here; a CR kept on the value would make it the name of a file that does
    // not exist.
    folder.write(
        QStringLiteral("DatabaseConnection.txt"), "Database type=REALSqlDatabase\r\ndatabase name=lex 2#.rsd\r\n");
    RecordingPrompter prompter;
    LexiconGateway gateway;
    EXPECT_TRUE(LexiconConnector::Connect2DB(gateway));
    EXPECT_TRUE(prompter.events().isEmpty());
    EXPECT_EQ(gateway.DatabaseType(), QStringLiteral("REALSqlDatabase"));
    EXPECT_EQ(gateway.databasereference(), QStringLiteral("lex 2#.rsd"));
    // Reading a known row shows that the copy was really opened, where the reference above only
    // repeats the name.
    EXPECT_EQ(
        gateway.SQLValue(QStringLiteral("select gloss from sign where signID=?"), { 1 }), QStringLiteral("HELLO"));
}

TEST(LocalLexicon, UnknownTypeMakesNoAttemptAndNoBeep)
{
    TestFolder folder(TestFolder::Contents::ProgramData);
    folder.write(QStringLiteral("DatabaseConnection.txt"), "database Type=Oracle\n");
    RecordingPrompter prompter;
    prompter.queueModal(cancelDialog);
    LexiconGateway gateway;
    EXPECT_FALSE(LexiconConnector::Connect2DB(gateway));
    // No beep and no connection object together show that the type was turned down before an
    // attempt, unlike the missing file, which does beep.
    EXPECT_EQ(prompter.beeps(), 0);
    EXPECT_FALSE(gateway.EditorData().isValid());
}

TEST(LocalLexicon, AFileThatIsNoDatabaseFailsTheAttempt)
{
    TestFolder folder;
    // The content is not empty and lacks the header of an SQLite file. An empty file would be
    // another case, since SQLite accepts it as a database without tables.
    folder.write(QStringLiteral("notes.rsd"), QByteArray(4096, 'x'));
    LexiconGateway gateway;
    EXPECT_FALSE(gateway.attempt(localSettings(QStringLiteral("notes.rsd"))));
    EXPECT_FALSE(gateway.connectionErrorMessage().isEmpty());
    EXPECT_TRUE(gateway.DatabaseType().isEmpty());
}

TEST(LocalLexicon, AFileWithoutTheSignTableIsNoLexicon)
{
    TestFolder folder;
    folder.write(QStringLiteral("notes.rsd"), QByteArray(4096, 'x'));
    // SQLite opens a file of no bytes as an empty database, so opening it proves nothing; it is
    // the missing sign table that must refuse it.
    folder.write(QStringLiteral("empty.rsd"), QByteArray());
    {
        // The inner block ends both connections before the gateway opens the files and before
        // their bytes are compared.
        Direct other(QStringLiteral("QSQLITE"), folder.filePath(QStringLiteral("other.rsd")));
        ASSERT_TRUE(other.exec(QStringLiteral("CREATE TABLE sampa (written TEXT, spoken TEXT)")));
        Direct upper(QStringLiteral("QSQLITE"), folder.filePath(QStringLiteral("upper.rsd")));
        ASSERT_TRUE(upper.exec(QStringLiteral("CREATE TABLE SIGN (signID INTEGER, gloss TEXT)")));
    }
    LexiconGateway gateway;
    ASSERT_FALSE(gateway.attempt(localSettings(QStringLiteral("notes.rsd"))));
    // Kept as the reference: a database without the sign table must be refused in the same words
    // as a file that is no database.
    const QString notADatabase = gateway.connectionErrorMessage();
    for (const QString &name : { QStringLiteral("empty.rsd"), QStringLiteral("other.rsd") }) {
        // The bytes are compared before and after, because a refused attempt must not write to the
        // file, not even to turn the empty one into a proper database.
        const QByteArray before = folder.read(name);
        EXPECT_FALSE(gateway.attempt(localSettings(name))) << name.toStdString();
        EXPECT_EQ(gateway.connectionErrorMessage(), notADatabase) << name.toStdString();
        EXPECT_FALSE(gateway.isConnected());
        EXPECT_TRUE(gateway.DatabaseType().isEmpty());
        EXPECT_EQ(folder.read(name), before) << name.toStdString();
    }
    // Table names are read in any letter case.
    EXPECT_TRUE(gateway.attempt(localSettings(QStringLiteral("upper.rsd"))))
        << gateway.connectionErrorMessage().toStdString();

    // Named in the dialog, it is refused like any file that is no database.
    RecordingPrompter prompter;
    prompter.queueModal(
        [](QDialog *dialog) { return answerDialog(dialog, localSettings(QStringLiteral("empty.rsd"))); });
    // The refusal brings the dialog back, and this second answer ends the exchange.
    prompter.queueModal(cancelDialog);
    // A gateway of its own, because the first one is connected to upper.rsd by now.
    LexiconGateway dialogGateway;
    EXPECT_FALSE(LexiconConnector::Connect2DB(dialogGateway));
    // Stops the test here when there is no message, since first() must not be called on an empty
    // list.
    ASSERT_FALSE(prompter.messages().isEmpty());
    EXPECT_EQ(prompter.messages().first(),
        QStringLiteral("Connection to \"empty.rsd\" failed! ") + notADatabase
            + QStringLiteral("\rPlease enter the database name."));
    EXPECT_EQ(folder.read(QStringLiteral("empty.rsd")), QByteArray());
}

TEST(LocalLexicon, DialogThatReturnsWithoutAnAnswerCountsAsCancel)
{
    TestFolder folder;
    RecordingPrompter prompter; // no script: the dialog comes back unanswered
    LexiconGateway gateway;
    EXPECT_FALSE(LexiconConnector::Connect2DB(gateway));
    EXPECT_EQ(prompter.messages(), QStringList { QStringLiteral("Not connected to the Database") });
}

TEST(LocalLexicon, RowSetReadsFieldsByNumberAndName)
{
    TestFolder folder(TestFolder::Contents::ProgramData);
    RecordingPrompter prompter;
    LexiconGateway gateway;
    ASSERT_TRUE(gateway.attempt(localSettings(QStringLiteral("SignData.rsd"))));
    // The alias gives the NULL column a name, and the bound 2 limits the result to two rows, so
    // the end is reached after two moves.
    auto rows = gateway.SQLSelect(QStringLiteral("select signID, gloss, NULL as blank from sign where signID<=? "
                                                 "order by signID"),
        true, { 2 });
    ASSERT_NE(rows, nullptr) << prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rows->fieldCount(), 3);
    EXPECT_EQ(rows->columnName(2), QStringLiteral("gloss"));
    EXPECT_EQ(rows->field(1), QStringLiteral("1"));
    // Names are matched in any letter case: the query wrote gloss.
    EXPECT_EQ(rows->field(QStringLiteral("GLOSS")), QStringLiteral("HELLO"));
    EXPECT_EQ(rows->field(3), QString());
    // Numbers run from 1 to fieldCount(), here 3, so 0 and 4 lie just outside on either side. An
    // unknown name raises a different exception than a number out of range.
    EXPECT_THROW(rows->field(0), OutOfBoundsException);
    EXPECT_THROW(rows->field(4), OutOfBoundsException);
    EXPECT_THROW(rows->field(QStringLiteral("nope")), NilObjectException);
    rows->moveNext();
    EXPECT_EQ(rows->field(2), QStringLiteral("THANK-YOU"));
    rows->moveNext();
    EXPECT_TRUE(rows->atEnd());
    // Column 1 exists, but past the last row there is nothing to read, so a valid number raises
    // too. Callers have to test atEnd() before reading a field.
    EXPECT_THROW(rows->field(1), OutOfBoundsException);
    rows->moveNext(); // stays at the end
    EXPECT_TRUE(rows->atEnd());

    // A query that finds nothing is an empty row set, not none, and no message.
    auto none = gateway.SQLSelect(QStringLiteral("select gloss from sign where signID=?"), true, { -7 });
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->atEnd());
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST(LocalLexicon, SampaImportWithoutGatewayRaises)
{
    // Sets the current gateway to none for the length of the test, so the result does not depend
    // on what was current before. The import raises here, where a gateway that is merely not
    // connected reports an error instead.
    CurrentGatewayScope none(nullptr);
    EXPECT_THROW(SAMPA::ImportSampa(), NilObjectException);
}
