// The lexicon's write actions when the store fails inside their
// transaction: a commit that fails, a BEGIN that fails, a deadlock or a full
// disk that ends the transaction, a local file replaced under the program, an
// answer lost after a write went out, a connection lost between two
// statements, a lock held for a moment. Whatever happens, the store holds
// what the user is told it holds, marks stay on every row not stored, and the
// next action works.

#include "FreshStore.h"
#include "OtherClient.h"
#include "UpdateDBFixture.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/Maintenance.h"
#include "signentry/SignInsertion.h"
#include "support/SmallDisk.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace LexiconTestSupport;
using namespace std::chrono_literals;
using Fault = LexiconGateway::Fault;

namespace {

const QStringList Edited { QStringLiteral("HAND"), QStringLiteral("HAUS"), QStringLiteral("HAUT") };
// The mouthings of signs 1 (HAUS), 2 (HAND) and 3 (HAUT) as stored before.
const QStringList Before { QStringLiteral("haUs"), QStringLiteral("hant"), QString() };
const QStringList Saved { QStringLiteral("new"), QStringLiteral("new"), QStringLiteral("new") };

class TransactionFaultsTest : public UpdateDBFixture
{
protected:
    void SetUp() override
    {
        UpdateDBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        search(QStringLiteral("ha"));
        ASSERT_EQ(glosses().size(), 4) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    }

    void TearDown() override
    {
        m_gateway.setFaultSeam({});
        UpdateDBFixture::TearDown();
    }

    void saveChanges(const QStringList &rows)
    {
        select(rows);
        window->UpdateSign->click();
    }

    // As a new connection reads them: one that began before may see the
    // file it had open, not the one at the path.
    QStringList storedMouthings() const
    {
        if (GetParam() == Store::Local) {
            Direct fresh(QStringLiteral("QSQLITE"), m_folder->filePath(QStringLiteral("lexicon.rsd")));
            return fresh.column(QStringLiteral("select mouthing from sign where signID in (1, 2, 3) order by signID"));
        }
        return m_direct->column(QStringLiteral("select mouthing from sign where signID in (1, 2, 3) order by signID"));
    }

    QString onlyMessage() const
    {
        const QStringList messages = m_prompter.messages();
        EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
        return messages.value(0);
    }

    // The edited rows saved by a Save Changes without faults, nothing asked.
    void expectTheNextSaveStores()
    {
        m_gateway.setFaultSeam({});
        m_prompter.clear();
        saveChanges(Edited);
        EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(storedMouthings(), Saved);
        EXPECT_EQ(markedRows(), QStringList());
    }

    // The fault at the first call whose statement begins with the text.
    void failAt(const QString &statement, Fault fault, bool answered = false)
    {
        m_gateway.setFaultSeam(
            [statement, fault, answered, done = false](const LexiconGateway::FaultPoint &point) mutable {
                if (done || point.answered != answered || !point.statement.startsWith(statement, Qt::CaseInsensitive))
                    return Fault::None;
                done = true;
                return fault;
            });
    }
};

class ServerTransactionFaultsTest : public TransactionFaultsTest
{ };

class LocalTransactionFaultsTest : public TransactionFaultsTest
{ };

// PostgreSQL undoes a row that a deadlock ends under its savepoint.
class MySQLTransactionFaultsTest : public TransactionFaultsTest
{ };

} // namespace

TEST_P(LocalTransactionFaultsTest, ACommitAnotherProgramKeepsBusyEndsTheTransaction)
{
    editMouthing({ QStringLiteral("HAUS") });
    // Another program reads the file in a transaction: the commit waits for
    // it, then gives up.
    auto other = std::make_unique<Direct>(QStringLiteral("QSQLITE"), m_folder->filePath(QStringLiteral("lexicon.rsd")));
    ASSERT_TRUE(other->exec({ QStringLiteral("BEGIN"), QStringLiteral("SELECT count(*) FROM sign") }))
        << other->error().toStdString();
    saveChanges({ QStringLiteral("HAUS") });
    EXPECT_TRUE(onlyMessage().startsWith(LexiconGateway::busyMessage())) << onlyMessage().toStdString();
    EXPECT_EQ(markedRows(), QStringList { QStringLiteral("HAUS") });
    ASSERT_TRUE(other->exec(QStringLiteral("COMMIT"))) << other->error().toStdString();
    // The program holds nothing open: another program reads the file.
    EXPECT_EQ(other->value(QStringLiteral("SELECT mouthing FROM sign WHERE signID = 1")), QStringLiteral("haUs"))
        << other->error().toStdString();
    other.reset();

    editMouthing(Edited);
    expectTheNextSaveStores();
}

TEST_P(ServerTransactionFaultsTest, AFailedCommitLeavesNoTransactionOpen)
{
    editMouthing(Edited);
    failAt(QStringLiteral("COMMIT"), Fault::Busy);
    saveChanges(Edited);
    EXPECT_TRUE(onlyMessage().contains(LexiconGateway::busyMessage())) << onlyMessage().toStdString();
    EXPECT_EQ(markedRows(), Edited);
    EXPECT_EQ(storedMouthings(), Before);
    // No row is held by the program: another client writes them at once.
    OtherClient other(GetParam());
    other.run({ GetParam() == Store::MySQL ? QStringLiteral("SET SESSION innodb_lock_wait_timeout = 2")
                                           : QStringLiteral("SET lock_timeout = '2s'"),
        QStringLiteral("UPDATE sign SET mouthing = mouthing WHERE signID IN (1, 2, 3)") });
    EXPECT_TRUE(other.finished()) << other.error().toStdString();
    expectTheNextSaveStores();
}

TEST_P(TransactionFaultsTest, AnImportWhoseBeginFailsWritesNothing)
{
    // Its third line repeats a signID, which the table refuses.
    m_folder->write(QStringLiteral("import1.txt"), "10\tA\n11\tB\n10\tC\n");
    const QStringList rows = signRows();
    failAt(QStringLiteral("BEGIN"), Fault::Busy);
    m_prompter.queueAnswer(true);
    EXPECT_FALSE(Maintenance::ImportSigns());
    EXPECT_EQ(signRows(), rows);
    EXPECT_EQ(m_prompter.messages(),
        QStringList { LexiconGateway::busyMessage() + QStringLiteral(". Nothing was imported.") });

    // Without the fault the refused line rolls the import back.
    m_gateway.setFaultSeam({});
    m_prompter.clear();
    m_prompter.queueAnswer(true);
    EXPECT_FALSE(Maintenance::ImportSigns());
    EXPECT_EQ(signRows(), rows);
    m_folder->write(QStringLiteral("import1.txt"), "10\tA\n11\tB\n12\tC\n");
    m_prompter.clear();
    m_prompter.queueAnswer(true);
    EXPECT_TRUE(Maintenance::ImportSigns());
    EXPECT_EQ(m_prompter.messages(), QStringList { QStringLiteral("3 signs were imported.") });
    EXPECT_EQ(signRows().size(), 3);
}

TEST_P(ServerTransactionFaultsTest, AConnectionLostBetweenTwoStatementsIsNotOpenedAgainInsideTheTransaction)
{
    editMouthing(Edited);
    // The connection goes before the second row.
    int updates = 0;
    m_gateway.setFaultSeam([&updates](const LexiconGateway::FaultPoint &point) {
        if (point.answered || !point.statement.startsWith(QLatin1String("update")))
            return Fault::None;
        return ++updates == 2 ? Fault::Lost : Fault::None;
    });
    saveChanges(Edited);
    const QString message = onlyMessage();
    EXPECT_TRUE(message.contains(LexiconGateway::connectionLostMessage())) << message.toStdString();
    EXPECT_EQ(markedRows(), Edited);
    EXPECT_EQ(storedMouthings(), Before);
    expectTheNextSaveStores();
}

TEST_P(ServerTransactionFaultsTest, AnInsertWhoseAnswerWasLostIsFoundAndNotSentAgain)
{
    const SignInsertion::Entry entry { QStringLiteral("NEU"), QStringLiteral("N"), QStringLiteral("hamfist"),
        QStringLiteral("noi"), true, false, true };
    const auto copies
        = [this] { return m_direct->value(QStringLiteral("select count(*) from sign where gloss = 'NEU'")); };
    for (const Fault fault : { Fault::AnswerLost, Fault::ConnectionDropped }) {
        SCOPED_TRACE(fault == Fault::AnswerLost ? "answer lost" : "connection dropped");
        ASSERT_TRUE(m_direct->exec(QStringLiteral("delete from sign where gloss = 'NEU'")));
        failAt(QStringLiteral("insert"), fault, true);
        const SignInsertion::Outcome outcome = SignInsertion::insert(&m_gateway, entry);
        EXPECT_TRUE(outcome.stored) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(QLatin1String("The change was stored all the same")))
            << outcome.message.toStdString();
        EXPECT_EQ(copies(), QStringLiteral("1"));
    }

    // The answer lost, and the store cannot be asked since: the user is told
    // that it may be stored.
    ASSERT_TRUE(m_direct->exec(QStringLiteral("delete from sign where gloss = 'NEU'")));
    int calls = 0;
    m_gateway.setFaultSeam([&calls](const LexiconGateway::FaultPoint &point) {
        if (point.statement.startsWith(QLatin1String("insert")))
            return point.answered ? Fault::AnswerLost : Fault::None;
        return !point.answered && calls++ > 0 ? Fault::Busy : Fault::None;
    });
    const SignInsertion::Outcome unknown = SignInsertion::insert(&m_gateway, entry);
    EXPECT_FALSE(unknown.stored);
    EXPECT_TRUE(unknown.message.contains(LexiconGateway::outcomeUnknownMessage())) << unknown.message.toStdString();
    EXPECT_EQ(copies(), QStringLiteral("1"));

    // The next insert works.
    m_gateway.setFaultSeam({});
    EXPECT_EQ(SignInsertion::insert(&m_gateway, { QStringLiteral("NEU2"), {}, {}, {} }).message, QString());
    EXPECT_EQ(m_direct->value(QStringLiteral("select count(*) from sign where gloss = 'NEU2'")), QStringLiteral("1"));
}

TEST_P(ServerTransactionFaultsTest, ADeleteOrDuplicateWhoseAnswerWasLostSaysWhatWasDone)
{
    select({ QStringLiteral("HAUT") });
    failAt(QStringLiteral("insert"), Fault::AnswerLost, true);
    window->DuplicateSign->click();
    EXPECT_TRUE(onlyMessage().contains(QLatin1String("The change was stored all the same (duplicate HAUT)")))
        << onlyMessage().toStdString();
    EXPECT_EQ(m_direct->value(QStringLiteral("select count(*) from sign where gloss = 'HAUT'")), QStringLiteral("2"));

    m_prompter.clear();
    search(QStringLiteral("hallo"));
    select({ QStringLiteral("HALLO") });
    failAt(QStringLiteral("delete"), Fault::ConnectionDropped, true);
    window->DeleteSign->click();
    const QStringList messages = m_prompter.messages();
    ASSERT_EQ(messages.size(), 2) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(messages.at(0), QStringLiteral("8"));
    EXPECT_TRUE(messages.at(1).contains(QLatin1String("The change was stored all the same (delete HALLO)")))
        << messages.at(1).toStdString();
    EXPECT_EQ(m_direct->value(QStringLiteral("select count(*) from sign where signID = 8")), QStringLiteral("0"));
}

TEST_P(ServerTransactionFaultsTest, ALockHeldForAMomentIsWaitedFor)
{
    editMouthing(Edited);
    OtherClient other(GetParam());
    other.run({ GetParam() == Store::MySQL ? QStringLiteral("START TRANSACTION") : QStringLiteral("BEGIN"),
        QStringLiteral("UPDATE sign SET mouthing = mouthing WHERE signID IN (1, 2, 3)") });
    ASSERT_TRUE(other.finished()) << other.error().toStdString();
    other.run({ QStringLiteral("ROLLBACK") }, 1500ms);
    expectTheNextSaveStores();
    EXPECT_TRUE(other.finished()) << other.error().toStdString();
}

TEST_P(MySQLTransactionFaultsTest, TheSaveThatADeadlockEndsStoresNothing)
{
    editMouthing(Edited);
    // The other client holds HAND (2) and more rows than the program will
    // have written, so that the server gives up the program's transaction.
    // One row a statement: a statement that scans the small table would
    // lock every row.
    OtherClient other(GetParam());
    QStringList held { QStringLiteral("START TRANSACTION") };
    for (int signID : { 2, 4, 5, 6, 7 })
        held.append(QStringLiteral("UPDATE sign SET mouthing = 'other' WHERE signID = %1").arg(signID));
    other.run(held);
    ASSERT_TRUE(other.finished()) << other.error().toStdString();
    // Saved in list order: HAUS (1), then HAND (2), held, then HAUT. Once the
    // program waits for HAND, the other client asks for HAUS.
    m_gateway.setFaultSeam([&other, updates = 0](const LexiconGateway::FaultPoint &point) mutable {
        if (!point.answered && point.statement.startsWith(QLatin1String("update")) && ++updates == 2)
            other.run({ QStringLiteral("UPDATE sign SET mouthing = 'other' WHERE signID = 1") }, 500ms);
        return Fault::None;
    });
    saveChanges(Edited);
    ASSERT_TRUE(other.finished()) << other.error().toStdString();
    other.run({ QStringLiteral("ROLLBACK") });
    ASSERT_TRUE(other.finished()) << other.error().toStdString();
    const QString message = onlyMessage();
    EXPECT_TRUE(message.contains(QLatin1String("Deadlock"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String("(update HAND)"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String("(update HAUS)"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QLatin1String("1 more row was not saved."))) << message.toStdString();
    EXPECT_EQ(markedRows(), Edited);
    EXPECT_EQ(storedMouthings(), Before);
    expectTheNextSaveStores();
}

TEST_P(LocalTransactionFaultsTest, AFullDiskStoresNoRowOfTheSave)
{
    SmallDisk disk(m_folder->filePath(QStringLiteral("disk")), 512 * 1024);
    if (!disk.isMounted()) {
        if (::geteuid() == 0 && TestServers::serversRequired())
            FAIL() << "A small file system could not be mounted: " << disk.error().toStdString();
        GTEST_SKIP() << "A small file system cannot be mounted here: " << disk.error().toStdString();
    }
    // The lexicon on the small disk, with 600 more signs, and a page cache
    // small enough that the save writes pages while its rows go out.
    const QString path = m_folder->filePath(QStringLiteral("disk/lexicon.rsd"));
    ASSERT_TRUE(QFile::copy(m_folder->filePath(QStringLiteral("lexicon.rsd")), path));
    {
        Direct fill(QStringLiteral("QSQLITE"), path);
        QStringList statements { QStringLiteral("BEGIN") };
        for (int signID = 100; signID < 700; ++signID)
            statements.append(QStringLiteral("insert into sign(signID, gloss, allowSRC, allowGOL, allowLOC) "
                                             "values (%1, 'HA%1', 0, 0, 0)")
                                  .arg(signID));
        statements.append(QStringLiteral("COMMIT"));
        ASSERT_TRUE(fill.exec(statements)) << fill.error().toStdString();
    }
    ConnectionSettings settings = m_settings;
    settings.name = path;
    ASSERT_TRUE(m_gateway.attempt(settings)) << m_gateway.connectionErrorMessage().toStdString();
    m_gateway.SQLExecute(QStringLiteral("PRAGMA cache_size = 8"));
    search(QStringLiteral("ha"));
    const int rows = window->signList->ListCount();
    ASSERT_EQ(rows, 604);
    for (int row = 0; row < rows; ++row) {
        window->signList->setCell(row, UpdateDB::MouthingColumn, QString(400, QLatin1Char('m')));
        window->signList->listModel()->setChanged(row, true);
    }
    ASSERT_TRUE(disk.fill(48 * 1024));
    m_prompter.clear();
    window->signList->SelectAll();
    window->UpdateSign->click();

    const QString message = onlyMessage();
    EXPECT_TRUE(message.contains(QLatin1String("database or disk is full"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QLatin1String("no transaction is active"))) << message.toStdString();
    m_gateway.close();
    Direct stored(QStringLiteral("QSQLITE"), path);
    EXPECT_EQ(
        stored.value(QStringLiteral("select count(*) from sign where length(mouthing) = 400")), QStringLiteral("0"));
    int marked = 0;
    for (int row = 0; row < rows; ++row)
        marked += window->hasChanges(row) ? 1 : 0;
    EXPECT_EQ(marked, rows);
}

TEST_P(LocalTransactionFaultsTest, AFileReplacedOrDeletedUnderTheProgramIsNeverCalledSaved)
{
    const QString path = m_folder->filePath(QStringLiteral("lexicon.rsd"));
    const QString copy = m_folder->filePath(QStringLiteral("copy.rsd"));
    ASSERT_TRUE(QFile::copy(path, copy));
    enum class Deed { Replace, Delete };
    struct Moment
    {
        const char *name;
        QString statement;
        bool answered;
    };
    const Moment moments[] = { { "between two rows", QStringLiteral("update"), true },
        { "after the commit", QStringLiteral("COMMIT"), true } };
    for (const Moment &moment : moments) {
        for (const Deed deed : { Deed::Replace, Deed::Delete }) {
            SCOPED_TRACE(std::string(moment.name) + (deed == Deed::Replace ? ", replaced" : ", deleted"));
            editMouthing(Edited);
            bool done = false;
            m_gateway.setFaultSeam([&](const LexiconGateway::FaultPoint &point) {
                if (!done && point.answered == moment.answered && point.statement.startsWith(moment.statement)) {
                    done = true;
                    // Another program puts a copy of the old file in its place,
                    // or deletes it.
                    if (deed == Deed::Replace) {
                        QFile::copy(copy, path + QStringLiteral(".new"));
                        ::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                            QFile::encodeName(path).constData());
                    } else {
                        QFile::remove(path);
                    }
                }
                return Fault::None;
            });
            m_prompter.clear();
            saveChanges(Edited);
            EXPECT_TRUE(onlyMessage().contains(LexiconGateway::fileMovedMessage())) << onlyMessage().toStdString();
            EXPECT_EQ(markedRows(), Edited);
            if (deed == Deed::Delete) {
                // The next action says that the file is gone, then finds it back.
                m_prompter.clear();
                saveChanges(Edited);
                EXPECT_TRUE(onlyMessage().startsWith(LexiconGateway::fileUnreachableMessage()))
                    << onlyMessage().toStdString();
                EXPECT_EQ(markedRows(), Edited);
                ASSERT_TRUE(QFile::copy(copy, path));
            }
            EXPECT_EQ(storedMouthings(), Before);
            expectTheNextSaveStores();
            // Back to the old values for the next round.
            ASSERT_TRUE(QFile::remove(path) && QFile::copy(copy, path));
            m_gateway.setFaultSeam({});
            search(QStringLiteral("ha"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, TransactionFaultsTest, testing::Values(Store::Local, Store::MySQL, Store::PostgreSQL), storeName);
INSTANTIATE_TEST_SUITE_P(
    Stores, ServerTransactionFaultsTest, testing::Values(Store::MySQL, Store::PostgreSQL), storeName);
INSTANTIATE_TEST_SUITE_P(Stores, LocalTransactionFaultsTest, testing::Values(Store::Local), storeName);
INSTANTIATE_TEST_SUITE_P(Stores, MySQLTransactionFaultsTest, testing::Values(Store::MySQL), storeName);
